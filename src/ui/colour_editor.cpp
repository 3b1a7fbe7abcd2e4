#include <QLabel>
#include <QLocale>
#include <QScopedValueRollback>

#include "ui/colour_patch.h"
#include "ui/drop_down_list.h"
#include "ui/float_slider.h"
#include "ui/main_window.h"

namespace velmira {

void TForm1::bar_rossoChange() { barChange(MovedBar::Rosso); }
void TForm1::bar_gialloChange() { barChange(MovedBar::Giallo); }
void TForm1::bar_bluChange() { barChange(MovedBar::Blu); }

// With all three amounts at 0 there is no mix to take: the colour stays and
// only the labels follow the bars.
void TForm1::barChange(MovedBar moved) {
    if (aggiornamento) return;
    aggiornamento = true;
    if (applyBars(stato, ComboColore->currentIndex(), barValues(), moved)) {
        showWorkingColours();
        redrawView();
    }
    etichetta();
    aggiornamento = false;
}

void TForm1::ComboColoreClosePopup() {
    showWorkingColours();
    loadEditedColour();
}

void TForm1::Colore_1MouseMove() {
    Label1->setText(QString::fromStdString(previewHoverText(stato.colore_uno)));
}

void TForm1::Colore_2MouseMove() {
    Label1->setText(QString::fromStdString(previewHoverText(stato.colore_due)));
}

// The design text ends in a blank; the text after a hover does not.
void TForm1::Colore_1MouseLeave() { Label1->setText(QString::fromUtf8(kPreviewLabel)); }
void TForm1::Colore_2MouseLeave() { Label1->setText(QString::fromUtf8(kPreviewLabel)); }

void TForm1::etichetta() {
    const std::string separator = QLocale().decimalPoint().toStdString();
    Label7->setText(QString::fromStdString(colourLabelText(stato.colore_uno, separator)));
    Label18->setText(QString::fromStdString(colourLabelText(stato.colore_due, separator)));

    const BarValues bars = barValues();
    Label3->setText(QString::fromStdString(amountLabelText(bars.rosso)));
    Label4->setText(QString::fromStdString(amountLabelText(bars.giallo)));
    Label5->setText(QString::fromStdString(amountLabelText(bars.blu)));
}

void TForm1::showWorkingColours() {
    Colore_1->setColour(screenColour(stato.colore_uno));
    Colore_2->setColour(screenColour(stato.colore_due));
}

// Puts the colour being edited on the bars as it is, without scaling it;
// the guard keeps the bars' own handlers from taking it as an edit. Loading
// an operation back calls this with the guard already up, and it stays up.
void TForm1::loadEditedColour() {
    const QScopedValueRollback<bool> guard(aggiornamento, true);
    const BarValues bars = barsFromMix(editedColour(stato, ComboColore->currentIndex()));
    bar_rosso->setValue(bars.rosso);
    bar_giallo->setValue(bars.giallo);
    bar_blu->setValue(bars.blu);
    etichetta();
}

// The bars hold doubles; the editor works on the single precision values a
// scroll bar has.
BarValues TForm1::barValues() const {
    return {static_cast<float>(bar_rosso->value()), static_cast<float>(bar_giallo->value()),
            static_cast<float>(bar_blu->value())};
}

}  // namespace velmira
