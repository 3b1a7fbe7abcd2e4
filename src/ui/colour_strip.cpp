#include <QLabel>
#include <QToolButton>

#include "ui/colour_patch.h"
#include "ui/colour_strip_panel.h"
#include "ui/drop_down_list.h"
#include "ui/float_slider.h"
#include "ui/main_window.h"

namespace velmira {

void TForm1::selezione_colore(int N) {
    velmira::selezione_colore(stato, colourStrip->position(), N, ComboColore->currentIndex());
    showWorkingColours();
    redrawView();
    loadEditedColour();
}

// Every colour on screen goes through the palette, so all of them repaint.
void TForm1::RadioButton1Change() { repaintColourDisplays(); }
void TForm1::RadioButton2Change() { repaintColourDisplays(); }

void TForm1::repaintColourDisplays() {
    colourStrip->usePalette(tavolozza());
    paintBaseBoxes();
    showWorkingColours();
    redrawView();
}

void TForm1::paintBaseBoxes() {
    rosso->setColour(screenColour(base_rosso));
    giallo->setColour(screenColour(base_giallo));
    blu->setColour(screenColour(base_blu));
}

}  // namespace velmira
