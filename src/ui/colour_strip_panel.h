#pragma once

#include <QWidget>
#include <array>

#include "colour/mixing.h"
#include "colour/strip.h"

class QLabel;
class QToolButton;

namespace velmira {

class ColourPatch;
class FloatSlider;

// The colour strip below the view: a bar that slides along the spectrum, its
// two arrows and the swatches it shows, each spelling out its mix under the
// pointer in the caption. A double-clicked swatch is offered to the editor.
class ColourStripPanel : public QWidget {
    Q_OBJECT

  public:
    explicit ColourStripPanel(QWidget* window);

    // Where the bar stands along the spectrum.
    double position() const;

  public slots:
    // Paints the swatches as the palette shows them.
    void usePalette(Palette palette);

  signals:
    // Swatch 0 is Rectangle1.
    void swatchChosen(int swatch);

  private:
    void paintSwatches();
    void barMoved();
    void stepBackClicked();
    void stepOnClicked();

    Palette palette_ = Palette::RYB;
    QLabel* caption_;
    FloatSlider* bar_;
    QToolButton* backArrow_;
    std::array<ColourPatch*, kSwatchCount> swatches_;  // Rectangle1 to Rectangle26
    QToolButton* onArrow_;
};

}  // namespace velmira
