#include <QLabel>
#include <QToolButton>

#include "ui/colour_patch.h"
#include "ui/drop_down_list.h"
#include "ui/float_slider.h"
#include "ui/main_window.h"

namespace velmira {

void TForm1::color_barChange() {
    paintSwatches();
    Button1->setEnabled(canStepBack(color_bar->value()));
    Button8->setEnabled(canStepOn(color_bar->value()));
}

// At either end the bar refuses the step, so only the arrow changes.
void TForm1::Button1Click() {
    color_bar->setValue(stepBack(color_bar->value()));
    Button1->setEnabled(canStepBack(color_bar->value()));
}

void TForm1::Button8Click() {
    color_bar->setValue(stepOn(color_bar->value()));
    Button8->setEnabled(canStepOn(color_bar->value()));
}

void TForm1::RectangleMouseMove(int k) {
    Label17->setText(QString::fromStdString(swatchHoverText(swatchMix(color_bar->value(), k - 1))));
}

void TForm1::RectangleMouseLeave() { Label17->setText(QString::fromUtf8(kSwatchLabel)); }

void TForm1::RectangleDblClick(int k) { selezione_colore(k - 1); }

void TForm1::selezione_colore(int N) {
    velmira::selezione_colore(stato, color_bar->value(), N, ComboColore->currentIndex());
    showWorkingColours();
    redrawView();
    loadEditedColour();
}

// Every colour on screen goes through the palette, so all of them repaint.
void TForm1::RadioButton1Change() { repaintColourDisplays(); }
void TForm1::RadioButton2Change() { repaintColourDisplays(); }

void TForm1::repaintColourDisplays() {
    paintSwatches();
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
