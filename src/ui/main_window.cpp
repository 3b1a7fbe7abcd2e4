#include "ui/main_window.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <exception>

#include "ui/colour_patch.h"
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
    createColourEditor();
    layerRange = new LayerRangePanel(this);
    operationList = new OperationListPanel(this);
    view = new ViewPanel(this);
    colourStrip = new ColourStripPanel(this);
    connect(colourStrip, &ColourStripPanel::swatchChosen, this, &TForm1::selezione_colore);
    connectView();
    connectOperationList();
    connect(operationList, &OperationListPanel::hasEntries, Salva, &QPushButton::setEnabled);

    FormCreate();
}

Tavolozza TForm1::tavolozza() const {
    return RadioButton1->isChecked() ? Tavolozza::RYB : Tavolozza::MYC;
}

QColor TForm1::screenColour(const coloreMYC& mix) const {
    return QColor::fromRgba(MYCToAlphaColor(mix, tavolozza()));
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
