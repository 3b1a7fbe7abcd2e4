#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/working_state.h"
#include "ui/dialogs.h"
#include "ui/growth.h"

class QDragEnterEvent;
class QDropEvent;
class QResizeEvent;

namespace velmira {

class ColourEditorPanel;
class ColourStripPanel;
class LayerRangePanel;
class OperationListPanel;
class TopBandPanel;
class ViewPanel;
struct PreviewInputs;
struct SceltaOperazione;

// The main window: it builds the panels, places them and wires their signals
// to the working state, which only it changes.
class TForm1 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm1(std::unique_ptr<Dialogs> userDialogs = std::make_unique<QtDialogs>(),
                    QWidget* parent = nullptr);

    const WorkingState& workingState() const { return stato; }

  public slots:
    void loadClick();
    // What "Load Gcode", a file dropped on the window and the command line end in.
    void loadFile(const QString& fileName);
    void SalvaClick();

  protected:
    // A single local file dropped on the window is loaded.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Past its design size the window gives the extra room to the 3D view.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void connectColours();
    void connectOperationList();
    // What the view reads at every frame, and what asks it for one.
    void connectView();
    PreviewInputs previewInputs() const;
    void usePalette();
    void showLoadedFile();
    // The operation the editor describes. Throws, before anything changes,
    // when a layer box holds a text it marks as refused.
    SceltaOperazione chosenOperation() const;
    void appendEntry(const operazione& entry);
    void endListAction();
    void loadBack(int line);
    void loadList();
    // Puts the records in the list, each added as Aggiungi adds it, and
    // shows the warnings of fitting them to the file.
    void replaceList(const Lista_operazioni& records, const std::vector<std::string>& warnings);
    // Handlers end here: an error is shown to the user and the window goes on.
    void reportFailures(const std::function<void()>& action);

    std::unique_ptr<Dialogs> dialogs;
    WorkingState stato;
    QString loadedFile;
    TopBandPanel* topBand;
    ColourEditorPanel* colourEditor;
    LayerRangePanel* layerRange;
    OperationListPanel* operationList;
    ViewPanel* view;
    ColourStripPanel* colourStrip;
    Growth growth;
};

}  // namespace velmira
