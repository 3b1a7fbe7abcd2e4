#include "ui/main_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <exception>

#include "colour/strip.h"
#include "ui/colour_editor_panel.h"
#include "ui/colour_strip_panel.h"
#include "ui/float_slider.h"
#include "ui/layer_range_panel.h"
#include "ui/operation_list_panel.h"
#include "ui/view_panel.h"

namespace velmira {

TForm1::TForm1(std::unique_ptr<Dialogs> userDialogs, QWidget* parent)
    : QWidget(parent), dialogs(std::move(userDialogs)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velmira - 2.0"));
    // Every control has a fixed place, so the client area has a fixed size.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(1108, 568),
                                    QGuiApplication::primaryScreen()->availableGeometry()));
    setAcceptDrops(true);

    createTopBand();
    colourEditor = new ColourEditorPanel(stato, this);
    layerRange = new LayerRangePanel(this);
    operationList = new OperationListPanel(this);
    view = new ViewPanel(this);
    colourStrip = new ColourStripPanel(this);
    connectView();
    connectOperationList();
    connect(operationList, &OperationListPanel::hasEntries, Salva, &QPushButton::setEnabled);
    connectColours();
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
    connect(colourEditor, &ColourEditorPanel::captionHint, Label1, &QLabel::setText);
    connect(RadioButton1, &QRadioButton::toggled, this, &TForm1::usePalette);
}

// Every colour on screen goes through the palette, so all of them repaint.
void TForm1::usePalette() {
    colourStrip->usePalette(tavolozza());
    colourEditor->usePalette(tavolozza());
}

Tavolozza TForm1::tavolozza() const {
    return RadioButton1->isChecked() ? Tavolozza::RYB : Tavolozza::MYC;
}

void TForm1::redrawView() { view->redraw(); }

void TForm1::reportFailures(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        dialogs->showError(this, QString::fromLocal8Bit(error.what()));
    }
}

}  // namespace velmira
