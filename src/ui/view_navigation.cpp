// What the 3D view reads from the window's controls, and what asks it for a frame.
#include <QCheckBox>
#include <QRadioButton>

#include "ui/colour_editor_panel.h"
#include "ui/drop_down_list.h"
#include "ui/float_slider.h"
#include "ui/layer_range_panel.h"
#include "ui/main_window.h"
#include "ui/view_panel.h"

namespace velmira {

void TForm1::connectView() {
    view->setPreviewSource([this] { return previewInputs(); });

    // Whatever handler moves these, the next frame must show it.
    connect(layerRange, &LayerRangePanel::rangeChanged, this, &TForm1::redrawView);
    connect(Check_gradiente, &QCheckBox::toggled, this, &TForm1::redrawView);
    connect(Combo_estrusore, &QComboBox::currentIndexChanged, this, &TForm1::redrawView);
    connect(Combo_estrusore, &DropDownList::popupClosed, this, &TForm1::redrawView);
    connect(colourEditor, &ColourEditorPanel::targetChanged, this, &TForm1::redrawView);
    // The view previews the working colours the editor shows, in its palette.
    connect(colourEditor, &ColourEditorPanel::workingColoursShown, this, &TForm1::redrawView);
}

ParametriAnteprima TForm1::previewInputs() const {
    ParametriAnteprima p;
    p.colore_uno = stato.colore_uno;
    p.colore_due = stato.colore_due;
    const LayerRange shown = layerRange->shownRange();
    p.da_layer = shown.da;
    p.a_layer = shown.A;
    p.gradiente = Check_gradiente->isChecked();
    p.combo_colore = colourEditor->target();
    p.combo_estrusore = Combo_estrusore->currentIndex();
    p.sensibilita = view->sensitivity();
    p.tavolozza = tavolozza();
    return p;
}

}  // namespace velmira
