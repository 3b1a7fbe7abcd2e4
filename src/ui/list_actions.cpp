// The operation list's actions on the working state.
#include <QStringList>
#include <algorithm>
#include <vector>

#include "operations/operation_list.h"
#include "operations/painting.h"
#include "operations/recipe_file.h"
#include "operations/recipe_records.h"
#include "ui/colour_editor_panel.h"
#include "ui/file_names.h"
#include "ui/layer_range_panel.h"
#include "ui/main_window.h"
#include "ui/operation_list_panel.h"
#include "ui/top_band_panel.h"
#include "ui/view_panel.h"

namespace velmira {

namespace {

const QString kPleaseWait = QStringLiteral("ATTENDI...");

std::uint8_t itemIndex(int index) { return static_cast<std::uint8_t>(std::max(index, 0)); }

}  // namespace

void TForm1::connectOperationList() {
    connect(operationList, &OperationListPanel::hasEntries, topBand, &TopBandPanel::setSaveEnabled);
    connect(operationList, &OperationListPanel::lineChosen, this, &TForm1::loadBack);
    connect(operationList, &OperationListPanel::loadListClicked, this, &TForm1::loadList);
    connect(operationList, &OperationListPanel::addClicked, this, [this] {
        reportFailures([this] {
            const BusyLabel busy = view->busy(kPleaseWait);
            appendEntry(operazioneScelta(stato, chosenOperation()));
        });
    });
    connect(operationList, &OperationListPanel::changeClicked, this, [this](int line) {
        reportFailures([this, line] {
            const BusyLabel busy = view->busy(kPleaseWait);
            velmira::modifica(stato, static_cast<std::size_t>(line),
                              operazioneScelta(stato, chosenOperation()));
            endListAction();
        });
    });
    connect(operationList, &OperationListPanel::removeClicked, this, [this](int line) {
        reportFailures([this, line] {
            const BusyLabel busy = view->busy(kPleaseWait);
            velmira::rimuovi(stato, static_cast<std::size_t>(line));
            operationList->removeLine(line);
            endListAction();
        });
    });
    connect(operationList, &OperationListPanel::clearClicked, this, [this] {
        reportFailures([this] {
            const BusyLabel busy = view->busy(kPleaseWait);
            velmira::svuota(stato);
            operationList->clearLines();
            endListAction();
        });
    });
    // The list as a recipe file. What the list holds is what the batch tool
    // would save for the same operations.
    connect(operationList, &OperationListPanel::saveListClicked, this, [this] {
        reportFailures([this] {
            const QString fileName = dialogs->saveListName(this);
            if (fileName.isEmpty()) return;
            saveRecipe(recipeOf(stato.operazioni), toPath(fileName));
        });
    });
}

// Each action repaints the points from the list, which the view is told so
// that it recolours them and redraws.
void TForm1::endListAction() {
    QStringList ranges;
    for (const operazione& entry : stato.operazioni)
        ranges << QString::fromStdString(paintedLayersText(entry, stato.toolpath));
    operationList->showRanges(ranges);
    operationList->endAction();
    view->showRecoloured();
}

void TForm1::appendEntry(const operazione& entry) {
    velmira::aggiungi(stato, entry);
    operationList->appendLine();
    endListAction();
}

// Puts the entry back into the editor. Every control is moved with its
// panel's guard up, so none of their handlers changes the entry's values;
// the boxes are filled from the bars, which hold only layers of this file.
void TForm1::loadBack(int line) {
    reportFailures([this, line] {
        const operazione e = richiama(stato, static_cast<std::size_t>(line));
        layerRange->showRange({e.layer_inizio, e.Layer_fine});
        // Switching the mode refills the combos, so their indices come after it.
        topBand->setGradient(e.checkGradiente);
        topBand->setGradientTool(e.comboestrusore);
        colourEditor->setTarget(e.combocolore);
        colourEditor->showWorkingColours();
        colourEditor->loadEditedColour();
        operationList->lineLoadedBack();
    });
}

// Replaces the list with a recipe's operations, each added as Aggiungi adds
// it. The recipe is read and fitted to the file first, so one that fails
// leaves the list and the colours as they were.
void TForm1::loadList() {
    reportFailures([this] {
        const QString fileName = dialogs->openListName(this);
        if (fileName.isEmpty()) return;
        const std::filesystem::path file = toPath(fileName);
        std::vector<std::string> warnings;
        const Lista_operazioni records = OperationRecorder().recordRecipe(
            readRecipe(file), stato.toolpath, file.string(), warnings);
        replaceList(records, warnings);
    });
}

void TForm1::replaceList(const Lista_operazioni& records,
                         const std::vector<std::string>& warnings) {
    {
        const BusyLabel busy = view->busy(kPleaseWait);
        velmira::replaceList(stato, records);
        operationList->clearLines();
        for (std::size_t line = 0; line < records.size(); ++line) operationList->appendLine();
        endListAction();
    }
    if (warnings.empty()) return;
    QStringList lines;
    for (const std::string& warning : warnings) lines << QString::fromLocal8Bit(warning);
    dialogs->showError(this, lines.join(QLatin1Char('\n')));
}

// Throws before anything changes when a box holds a text it marks as
// refused: not a whole number, or a range the bars cannot show.
SceltaOperazione TForm1::chosenOperation() const {
    const LayerRange range = layerRange->checkedRange();
    return {.combocolore = itemIndex(colourEditor->target()),
            .comboestrusore = itemIndex(topBand->gradientTool()),
            .checkGradiente = topBand->gradient(),
            .range = range};
}

}  // namespace velmira
