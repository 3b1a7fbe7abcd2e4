#include <QCheckBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <optional>

#include "ui/colour_editor_panel.h"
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
    colourEditor->showTargets(gradiente ? gradientColours()
                                        : solidColourTargets(stato.toolpath.num_estrusori));
    Combo_estrusore->setCurrentIndex(0);
    // Item 0 is colour 1 in both modes, so the editor shows colour 1 again.
    colourEditor->loadEditedColour();
}

}  // namespace velmira
