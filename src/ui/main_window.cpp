#include "ui/main_window.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <exception>

#include "colour/colour_editor.h"
#include "colour/strip.h"
#include "preview/segments.h"
#include "ui/colour_editor_panel.h"
#include "ui/colour_strip_panel.h"
#include "ui/combo_items.h"
#include "ui/layer_range_panel.h"
#include "ui/operation_list_panel.h"
#include "ui/top_band_panel.h"
#include "ui/view_panel.h"

namespace velmira {

namespace {

const QSize kDesignSize(1108, 568);

}  // namespace

TForm1::TForm1(std::unique_ptr<Dialogs> userDialogs, QWidget* parent)
    : QWidget(parent), dialogs(std::move(userDialogs)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velmira - 2.0"));
    // Every control has its place in a client area of this size; a larger
    // window gives the extra room to the 3D view.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, kDesignSize,
                                    QGuiApplication::primaryScreen()->availableGeometry()));
    setAcceptDrops(true);

    // In the order of the design, which is the order the focus moves in.
    topBand = new TopBandPanel(this);
    colourEditor = new ColourEditorPanel(stato, this);
    layerRange = new LayerRangePanel(this);
    operationList = new OperationListPanel(this);
    view = new ViewPanel(this);
    colourStrip = new ColourStripPanel(this);
    growth.follow(view, {0, 0}, {1, 1});
    growth.follow(colourStrip, {0.5, 1});  // stays centred under the view

    connect(topBand, &TopBandPanel::loadClicked, this, &TForm1::loadClick);
    connect(topBand, &TopBandPanel::saveClicked, this, &TForm1::SalvaClick);
    connectColours();
    connectOperationList();
    connectView();
    usePalette();
}

void TForm1::connectColours() {
    // With all three amounts at 0 there is no mix to take: the colour stays
    // and only the labels follow the bars.
    connect(colourEditor, &ColourEditorPanel::barMoved, this, [this](MovedBar moved) {
        if (applyBars(stato, colourEditor->target(), colourEditor->bars(), moved))
            colourEditor->showWorkingColours();
        colourEditor->showLabels();
    });
    connect(colourStrip, &ColourStripPanel::swatchChosen, this, [this](int swatch) {
        selezione_colore(stato, colourStrip->position(), swatch, colourEditor->target());
        colourEditor->showWorkingColours();
        colourEditor->loadEditedColour();
    });
    connect(colourEditor, &ColourEditorPanel::captionHint, topBand, &TopBandPanel::showCaption);
    connect(topBand, &TopBandPanel::paletteChanged, this, &TForm1::usePalette);
    connect(topBand, &TopBandPanel::gradientToggled, this, [this](bool gradient) {
        colourEditor->showTargets(gradient ? gradientColours()
                                           : solidColourTargets(stato.toolpath.num_estrusori));
        // Item 0 is colour 1 in both modes, so the editor shows colour 1 again.
        colourEditor->loadEditedColour();
    });
}

// Every input of the preview asks for a frame here, whoever changed it.
void TForm1::connectView() {
    view->setPreviewSource([this] { return previewInputs(); });
    connect(layerRange, &LayerRangePanel::rangeChanged, view, &ViewPanel::redraw);
    connect(topBand, &TopBandPanel::gradientToggled, view, &ViewPanel::redraw);
    connect(topBand, &TopBandPanel::gradientToolPicked, view, &ViewPanel::redraw);
    connect(colourEditor, &ColourEditorPanel::targetChanged, view, &ViewPanel::redraw);
    // The view previews the working colours the editor shows, in its palette.
    connect(colourEditor, &ColourEditorPanel::workingColoursShown, view, &ViewPanel::redraw);
}

PreviewInputs TForm1::previewInputs() const {
    const LayerRange shown = layerRange->shownRange();
    return {.colore_uno = stato.colore_uno,
            .colore_due = stato.colore_due,
            .firstLayer = shown.da,
            .lastLayer = shown.A,
            .gradient = topBand->gradient(),
            .solidTarget = colourEditor->target(),
            .gradientTool = topBand->gradientTool(),
            .sensitivity = view->sensitivity(),
            .palette = topBand->colourPalette()};
}

// Every colour on screen goes through the palette, so all of them repaint.
void TForm1::usePalette() {
    colourStrip->usePalette(topBand->colourPalette());
    colourEditor->usePalette(topBand->colourPalette());
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    growth.apply((event->size() - kDesignSize).expandedTo({0, 0}));
}

void TForm1::reportFailures(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        dialogs->showError(this, QString::fromLocal8Bit(error.what()));
    }
}

}  // namespace velmira
