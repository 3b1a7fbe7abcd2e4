#pragma once

#include <QColor>
#include <QWidget>

namespace velmira {

// A plain area of one colour: the colour boxes, the two working-colour
// previews and the strip's swatches. Swatches draw a thin outline so that
// neighbours of close colours stay apart.
class ColourPatch : public QWidget {
    Q_OBJECT

public:
    enum class Outline { None, Thin };

    explicit ColourPatch(Outline outline, QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Outline outline_;
    QColor colour_ = Qt::white;
};

}  // namespace velmira
