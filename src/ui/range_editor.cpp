#include <QCheckBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <optional>

#include "ui/combo_items.h"
#include "ui/drop_down_list.h"
#include "ui/float_slider.h"
#include "ui/layer_bar.h"
#include "ui/layer_text.h"
#include "ui/main_window.h"
#include "ui/rejected_text.h"

namespace velmira {

void TForm1::Check_gradienteChange() {
    const bool gradiente = Check_gradiente->isChecked();
    Combo_estrusore->setEnabled(gradiente);
    ComboColore->clear();
    ComboColore->addItems(gradiente ? gradientColours()
                                    : solidColourTargets(stato.toolpath.num_estrusori));
    ComboColore->setCurrentIndex(0);
    Combo_estrusore->setCurrentIndex(0);
    redrawView();

    // Item 0 is colour 1 in both modes, so the editor shows colour 1 again.
    loadEditedColour();
}

void TForm1::Combo_estrusoreClosePopup() { redrawView(); }

}  // namespace velmira
