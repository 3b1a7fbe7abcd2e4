#include "operations/operation_list.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "operations/recipe_file.h"
#include "operations/recipe_records.h"
#include "ui/busy_label.h"
#include "ui/drop_down_list.h"
#include "ui/file_names.h"
#include "ui/float_slider.h"
#include "ui/layer_bar.h"
#include "ui/layer_range_panel.h"
#include "ui/layer_text.h"
#include "ui/main_window.h"
#include "ui/view_panel.h"

namespace velmira {

namespace {

const QString kAttendi = QStringLiteral("ATTENDI...");

// Line p of the list shows entry p of the operations, counting from 1.
QString lineText(int position) { return QStringLiteral("Operazione %1").arg(position + 1); }

std::uint8_t itemIndex(const QComboBox* combo) {
    return static_cast<std::uint8_t>(std::max(combo->currentIndex(), 0));
}

}  // namespace

// Each action leaves no line selected and Modifica and rimuovi off: only
// loading a line back turns them on, so they act on the entry the editor
// shows. Each changes the points' colours in place, which the view is told
// so that it recolours them and redraws.
void TForm1::endListAction() {
    list_operazioni->clearSelection();
    rimuovi->setEnabled(false);
    Modifica->setEnabled(false);
    view->showRecoloured();
}

// Clearing and saving need at least one operation.
void TForm1::enableForEntries() {
    const bool any = list_operazioni->count() > 0;
    svuota->setEnabled(any);
    Salva->setEnabled(any);
    SalvaLista->setEnabled(any);
}

void TForm1::appendEntry(const operazione& entry) {
    velmira::aggiungi(stato, entry);
    list_operazioni->addItem(lineText(list_operazioni->count()));
    enableForEntries();
    endListAction();
}

// The buttons rimuovi and svuota hide the core's actions of the same names,
// which are therefore called by their full names.

void TForm1::AggiungiClick() {
    reportFailures([this] {
        const BusyLabel busy = view->busy(kAttendi);
        appendEntry(operazioneScelta(stato, sceltaCorrente()));
    });
}

void TForm1::ModificaClick() {
    const int k = selectedLine();
    if (k < 0) return;
    reportFailures([this, k] {
        const BusyLabel busy = view->busy(kAttendi);
        velmira::modifica(stato, static_cast<std::size_t>(k),
                          operazioneScelta(stato, sceltaCorrente()));
        endListAction();
    });
}

void TForm1::rimuoviClick() {
    const int k = selectedLine();
    if (k < 0) return;
    reportFailures([this, k] {
        const BusyLabel busy = view->busy(kAttendi);
        // The range in the boxes is reset, which is the entry's own unless
        // the user has changed it since loading it back.
        const LayerRange typed = layerRange->typedRange();
        velmira::rimuovi(stato, static_cast<std::size_t>(k), typed.da, typed.A);
        {
            // Qt selects a neighbour as the line goes: no choice of the user's to load back.
            const QSignalBlocker quiet(list_operazioni);
            delete list_operazioni->takeItem(k);
            list_operazioni->clearSelection();
        }
        for (int line = k; line < list_operazioni->count(); ++line)
            list_operazioni->item(line)->setText(lineText(line));
        enableForEntries();
        endListAction();
    });
}

void TForm1::svuotaClick() {
    reportFailures([this] {
        const BusyLabel busy = view->busy(kAttendi);
        velmira::svuota(stato);
        list_operazioni->clear();
        enableForEntries();
        endListAction();
    });
}

// Puts the selected entry back into the editor. Every control is moved with
// the guard set, so none of their handlers changes the entry's values; the
// boxes are filled last, from the bars, which hold only layers of this file.
void TForm1::list_operazioniItemClick() {
    const int k = selectedLine();
    if (k < 0) return;
    reportFailures([this, k] {
        {
            const QScopedValueRollback<bool> guard(aggiornamento, true);
            const operazione e = richiama(stato, static_cast<std::size_t>(k));
            layerRange->showRange({e.layer_inizio, e.Layer_fine});
            // Switching the mode refills the combos, so their indices come after it.
            Check_gradiente->setChecked(e.checkGradiente);
            Combo_estrusore->setCurrentIndex(e.comboestrusore);
            ComboColore->setCurrentIndex(e.combocolore);
            showWorkingColours();
            loadEditedColour();
        }
        rimuovi->setEnabled(true);
        Modifica->setEnabled(true);
        redrawView();
    });
}

// The list as a recipe file. What the list holds is what the batch tool
// would save for the same operations.
void TForm1::SalvaListaClick() {
    reportFailures([this] {
        const QString fileName = dialogs->saveListName(this);
        if (fileName.isEmpty()) return;
        saveRecipe(recipeOf(stato.operazioni), toPath(fileName));
    });
}

// Replaces the list with a recipe's operations, each added as Aggiungi adds
// it. The recipe is read and fitted to the file first, so one that fails
// leaves the list and the colours as they were.
void TForm1::CaricaListaClick() {
    reportFailures([this] {
        const QString fileName = dialogs->openListName(this);
        if (fileName.isEmpty()) return;
        const std::filesystem::path file = toPath(fileName);
        std::vector<std::string> warnings;
        const Lista_operazioni records = OperationRecorder().recordRecipe(
            readRecipe(file), stato.toolpath, file.string(), warnings);
        {
            const BusyLabel busy = view->busy(kAttendi);
            velmira::svuota(stato);
            list_operazioni->clear();
            for (const operazione& entry : records) appendEntry(entry);
            enableForEntries();
            endListAction();
        }
        if (warnings.empty()) return;
        QStringList lines;
        for (const std::string& warning : warnings) lines << QString::fromLocal8Bit(warning);
        dialogs->showError(this, lines.join(QLatin1Char('\n')));
    });
}

// Throws before anything changes when a box holds a text it marks as
// refused: not a whole number, or a range the bars cannot show.
SceltaOperazione TForm1::sceltaCorrente() const {
    const LayerRange range = layerRange->checkedRange();
    return {.combocolore = itemIndex(ComboColore),
            .comboestrusore = itemIndex(Combo_estrusore),
            .checkGradiente = Check_gradiente->isChecked(),
            .da = range.da,
            .A = range.A};
}

int TForm1::selectedLine() const {
    const QList<QListWidgetItem*> selected = list_operazioni->selectedItems();
    return selected.isEmpty() ? -1 : list_operazioni->row(selected.first());
}

}  // namespace velmira
