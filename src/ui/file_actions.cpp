#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <filesystem>

#include "gcode/reader.h"
#include "gcode/writer.h"
#include "operations/operation_list.h"
#include "operations/recipe_records.h"
#include "preview/segments.h"
#include "ui/busy_label.h"
#include "ui/colour_editor_panel.h"
#include "ui/combo_items.h"
#include "ui/file_names.h"
#include "ui/firmware_choice.h"
#include "ui/layer_range_panel.h"
#include "ui/main_window.h"
#include "ui/operation_list_panel.h"
#include "ui/top_band_panel.h"
#include "ui/view_panel.h"

namespace velmira {

namespace {

// The file a drag carries, or an empty text unless it is exactly one local file.
QString draggedFile(const QMimeData* data) {
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

}  // namespace

void TForm1::loadClick() {
    const QString fileName = dialogs->openFileName(this);
    if (!fileName.isEmpty()) loadFile(fileName);
}

// Read into a toolpath of its own: a file that fails to load, that has
// nothing to colour, or whose loading the user cancels leaves the previous
// one, its operations and every control as they were.
void TForm1::loadFile(const QString& fileName) {
    reportFailures([this, &fileName] {
        Toolpath letto;
        {
            const BusyLabel busy = view->busy(QStringLiteral("CARICAMENTO FILE..."));
            letto = carica_gcode(toPath(fileName));
        }
        if (!hasSegment(letto.punti)) {
            view->showNotice(
                QStringLiteral("NIENTE DA COLORARE IN %1").arg(QFileInfo(fileName).fileName()));
            return;
        }
        const KeepList keep =
            stato.operazioni.empty() ? KeepList::no : dialogs->keepOperations(this);
        if (keep == KeepList::cancel) return;
        // The list goes on as a recipe would, fitted to the new file first:
        // one that does not fit ends the load before anything changes.
        std::vector<std::string> warnings;
        Lista_operazioni kept;
        if (keep == KeepList::yes)
            kept = OperationRecorder().recordRecipe(recipeOf(stato.operazioni), letto,
                                                    "Lista Operazioni", warnings);
        openToolpath(stato, std::move(letto));
        loadedFile = fileName;
        showLoadedFile();
        if (keep == KeepList::yes) replaceList(kept, warnings);
        // A copy coloured before shows its colours; the list builds on them.
        if (stato.toolpath.mixChanges > 0) {
            view->showNotice(
                QStringLiteral("MISCELE GIÀ PRESENTI IN %1").arg(QFileInfo(fileName).fileName()));
        }
    });
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!draggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString fileName = draggedFile(event->mimeData());
    if (fileName.isEmpty()) return;
    event->acceptProposedAction();
    // Loaded once the drop has returned, so the file manager is not held up
    // for the length of the load.
    QTimer::singleShot(0, this, [this, fileName] { loadFile(fileName); });
}

// The dialog proposes a copy beside the loaded file, for the printer of the
// last save; a finished save is confirmed over the view, without a dialog.
void TForm1::SalvaClick() {
    reportFailures([this] {
        const GcodeTarget target =
            dialogs->saveGcodeTarget(this, {copyFileName(loadedFile), lastChosenFirmware()});
        if (target.fileName.isEmpty()) return;
        keepChosenFirmware(target.firmware);
        {
            const BusyLabel busy = view->busy(QStringLiteral("SALVATAGGIO FILE..."));
            salva_gcode(stato.toolpath, stato.mixes, toPath(target.fileName), target.firmware);
        }
        view->showNotice(
            QStringLiteral("FILE SALVATO: %1").arg(QFileInfo(target.fileName).fileName()));
    });
}

// Sets the controls up for a freshly loaded file: the range spans all of its
// layers, the choices match its tools, and the operation list starts empty.
void TForm1::showLoadedFile() {
    view->showToolpath(stato.toolpath.punti);
    layerRange->showFileLayers(stato.toolpath.lastLayer, stato.toolpath.layerHeights);
    colourEditor->startForFile(solidColourTargets(stato.toolpath.num_estrusori));
    // Back to solid mode, which lists the same targets again.
    topBand->startForFile(gradientTools(stato.toolpath.num_estrusori));
    operationList->startForFile();
}

}  // namespace velmira
