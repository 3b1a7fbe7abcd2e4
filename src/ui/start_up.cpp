#include <QComboBox>
#include <QLabel>

#include "ui/colour_patch.h"
#include "ui/colour_strip_panel.h"
#include "ui/drop_down_list.h"
#include "ui/float_slider.h"
#include "ui/main_window.h"

namespace velmira {

// Fills in the colours, the strip and the colour editor. The order matters:
// the editor's bars are moved while the guard is set, and the colour labels
// are written only after it is cleared.
void TForm1::FormCreate() {
    aggiornamento = true;

    Colore_1->setColour(screenColour(base_rosso));
    Colore_2->setColour(screenColour(base_giallo));
    stato.colore_uno = base_rosso;
    stato.colore_due = base_giallo;
    ComboColore->setCurrentIndex(0);
    colourStrip->usePalette(tavolozza());

    paintBaseBoxes();

    // A bar shows the amount of its filament upside down: value 0 is 100 %.
    bar_rosso->setValue(100 - stato.colore_uno.M);
    bar_giallo->setValue(100 - stato.colore_uno.Y);
    bar_blu->setValue(100 - stato.colore_uno.C);

    aggiornamento = false;

    Label7->setText(QStringLiteral("(100,0,0)"));
    Label18->setText(QStringLiteral("(0,100,0)"));
}

}  // namespace velmira
