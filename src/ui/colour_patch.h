#pragma once

#include <QColor>
#include <QWidget>

namespace velmira {

// A plain area of one colour: the colour boxes, the two working-colour
// previews and the strip's swatches. Swatches draw a thin outline so that
// neighbours of close colours stay apart. Previews and swatches spell out
// their mix while the pointer moves over them, so every move is reported.
class ColourPatch : public QWidget {
    Q_OBJECT

  public:
    enum class Outline { None, Thin };

    explicit ColourPatch(Outline outline, QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

  signals:
    void mouseMoved();
    void mouseLeft();
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    Outline outline_;
    QColor colour_ = Qt::white;
};

}  // namespace velmira
