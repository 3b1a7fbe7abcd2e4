// What the 3D view reads from the window's controls, and what asks it for a frame.
#include <QCheckBox>
#include <QRadioButton>

#include "ui/colour_strip_panel.h"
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
    for (DropDownList* combo : {ComboColore, Combo_estrusore})
        connect(combo, &QComboBox::currentIndexChanged, this, &TForm1::redrawView);
}

ParametriAnteprima TForm1::previewInputs() const {
    ParametriAnteprima p;
    p.colore_uno = stato.colore_uno;
    p.colore_due = stato.colore_due;
    const LayerRange shown = layerRange->shownRange();
    p.da_layer = shown.da;
    p.a_layer = shown.A;
    p.gradiente = Check_gradiente->isChecked();
    p.combo_colore = ComboColore->currentIndex();
    p.combo_estrusore = Combo_estrusore->currentIndex();
    p.sensibilita = view->sensitivity();
    p.tavolozza = tavolozza();
    return p;
}

}  // namespace velmira
