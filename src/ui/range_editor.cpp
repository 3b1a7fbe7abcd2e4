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

namespace {

// Why a layer box's text is not the layer its bar shows; empty when it is.
QString layerBoxProblem(const QLineEdit* box, const FloatSlider* bar,
                        std::optional<std::int32_t> typed, std::optional<std::int32_t> da,
                        std::optional<std::int32_t> A) {
    if (typed == layerShown(*bar)) return {};
    if (!typed) return notAWholeNumber(box);
    if (!da || !A) return QStringLiteral("Manca un numero valido nell'altro campo");
    if (*da >= *A) return QStringLiteral("Da deve essere minore di A");
    return QStringLiteral("Fuori dai layer del file (0-%1)").arg(bar->maximum());
}

}  // namespace

void TForm1::bar_daChange() {
    if (!aggiornamento) {
        const QScopedValueRollback<bool> guard(aggiornamento, true);
        const std::int32_t start = layerShown(*bar_da);
        if (start >= layerShown(*bar_A)) showLayer(*bar_A, start + 1.0);
        showRangeInBoxes();
    }
    // The view previews the range the bars show, so it follows them even
    // while code moves them.
    redrawView();
}

void TForm1::bar_AChange() {
    if (!aggiornamento) {
        const QScopedValueRollback<bool> guard(aggiornamento, true);
        std::int32_t end = layerShown(*bar_A);
        // A range ends at layer 1 at the lowest, so that a start fits below it.
        if (end == 0) {
            showLayer(*bar_A, 1);
            end = 1;
        }
        if (end <= layerShown(*bar_da)) showLayer(*bar_da, end - 1.0);
        showRangeInBoxes();
    }
    redrawView();
}

// A typed pair reaches the bars only when both are numbers and the start lies
// below the end; anything else stays as typed, marked, until it is fixed.
// Corrections are made with the guard clear, so the corrected text runs
// through the handler again before the bars take the texts as they stand.
void TForm1::Edit2ChangeTracking() {
    if (aggiornamento || Edit2->text().isEmpty()) return;
    const std::optional<std::int32_t> da = typedLayerIfWhole(Edit2);
    const std::optional<std::int32_t> A = typedLayerIfWhole(Edit3);
    if (!da || !A || *da >= *A) return;

    if (*da < 0) Edit2->setText(QStringLiteral("0"));
    moveBarsToTypedRange();
    redrawView();
}

void TForm1::Edit3ChangeTracking() {
    if (aggiornamento || Edit3->text().isEmpty()) return;
    const std::optional<std::int32_t> da = typedLayerIfWhole(Edit2);
    const std::optional<std::int32_t> A = typedLayerIfWhole(Edit3);
    if (!da || !A || *A <= *da) return;

    if (*A < 1) Edit3->setText(QStringLiteral("1"));
    if (typedLayer(Edit3) > bar_A->maximum())
        Edit3->setText(QString::number(bar_A->maximum(), 'f', 0));
    moveBarsToTypedRange();
    redrawView();
}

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

void TForm1::moveBarsToTypedRange() {
    const QScopedValueRollback<bool> guard(aggiornamento, true);
    // Both texts are whole numbers here: read and checked, or corrected.
    showLayer(*bar_da, typedLayer(Edit2));
    showLayer(*bar_A, typedLayer(Edit3));
}

void TForm1::showRangeInBoxes() {
    Edit2->setText(QString::number(layerShown(*bar_da)));
    Edit3->setText(QString::number(layerShown(*bar_A)));
}

std::pair<QString, QString> TForm1::layerBoxProblems() const {
    const std::optional<std::int32_t> da = typedLayerIfWhole(Edit2);
    const std::optional<std::int32_t> A = typedLayerIfWhole(Edit3);
    return {layerBoxProblem(Edit2, bar_da, da, da, A), layerBoxProblem(Edit3, bar_A, A, da, A)};
}

void TForm1::markLayerBoxes() {
    const auto [da, A] = layerBoxProblems();
    markRejectedText(Edit2, da);
    markRejectedText(Edit3, A);
}

}  // namespace velmira
