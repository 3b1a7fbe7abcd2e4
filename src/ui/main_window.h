#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "colour/colour_editor.h"
#include "colour/mixing.h"
#include "colour/strip.h"
#include "model/working_state.h"
#include "operations/operation_list.h"
#include "preview/anteprima.h"
#include "ui/dialogs.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QToolButton;

namespace velmira {

class ColourEditorPanel;
class ColourStripPanel;
class DropDownList;
class LayerRangePanel;
class OperationListPanel;
class FloatSlider;
class ViewPanel;

// The main window. Controls and handlers carry the names users and the
// documentation know them by; each handler is a thin binding around an
// action on the working state.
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

    // Mode of the operation being edited.
    void Check_gradienteChange();

  protected:
    // A single local file dropped on the window is loaded.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Each lays out one area of the window with the controls' first states.
    void createTopBand();

    // The colour editor's edits, the strip's swatches and the palette.
    void connectColours();
    void usePalette();
    void showLoadedFile();
    // Every handler that changes what the view shows ends here.
    void redrawView();

    // The operation the editor controls describe. Throws, before anything
    // changes, when a layer box holds a text it marks as refused.
    SceltaOperazione chosenOperation() const;

    // The operation list's actions on the working state.
    void connectOperationList();
    void addOperation();
    void changeOperation(int line);
    void removeOperation(int line);
    void clearOperations();
    void loadBack(int line);
    void saveList();
    void loadList();
    // Appends an entry and its line, as Aggiungi does.
    void appendEntry(const operazione& entry);
    void endListAction();

    // What the view reads at every frame, and what asks it for one.
    void connectView();
    ParametriAnteprima previewInputs() const;

    Tavolozza tavolozza() const;

    // Handlers end here: an error is shown to the user and the window goes on.
    void reportFailures(const std::function<void()>& action);

    std::unique_ptr<Dialogs> dialogs;
    WorkingState stato;

    // Top left band.
    QTextBrowser* WebBrowser1;
    QLabel* Label2;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QCheckBox* Check_gradiente;
    QPushButton* load;
    QLabel* Label1;
    QLabel* Label14;
    DropDownList* Combo_estrusore;
    QPushButton* Salva;

    ColourEditorPanel* colourEditor;

    LayerRangePanel* layerRange;

    OperationListPanel* operationList;

    ViewPanel* view;
    ColourStripPanel* colourStrip;
};

}  // namespace velmira
