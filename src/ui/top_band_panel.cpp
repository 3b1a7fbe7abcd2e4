#include "ui/top_band_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QUrl>

#include "ui/controls.h"
#include "ui/drop_down_list.h"

namespace velmira {

TopBandPanel::TopBandPanel(QWidget* window) : QWidget(window) {
    banner_ = createControl<QTextBrowser>(this, "WebBrowser1", {8, 8, 401, 65});
    banner_->setFrameShape(QFrame::NoFrame);
    banner_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    banner_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    banner_->setOpenLinks(false);
    banner_->setSource(QUrl(QStringLiteral("qrc:/velmira/banner.html")));

    paletteCaption_ =
        createFittedLabel(this, "Label2", QStringLiteral("Tavolozza"), {8, 79}, labelFont());
    rybButton_ =
        createControl<QRadioButton>(this, "RadioButton1", {64, 81, 57, 19}, QStringLiteral("RYB"));
    rybButton_->setChecked(true);
    mycButton_ =
        createControl<QRadioButton>(this, "RadioButton2", {112, 80, 57, 19}, QStringLiteral("MYC"));

    gradientBox_ = createControl<QCheckBox>(this, "Check_gradiente", {176, 80, 89, 19},
                                            QStringLiteral("Gradiente"));
    gradientBox_->setFont(labelFont());
    gradientBox_->setEnabled(false);

    loadButton_ =
        createControl<QPushButton>(this, "load", {280, 80, 129, 22}, QStringLiteral("Load Gcode"));

    // The trailing blank is part of the design text; the hover texts replace it.
    caption_ =
        createCentredLabel(this, "Label1", {16, 103, 153, 14}, QStringLiteral("Tutti i colori "));

    toolCaption_ =
        createFittedLabel(this, "Label14", QStringLiteral("Estrusore"), {184, 103}, labelFont());
    toolList_ = createControl<DropDownList>(this, "Combo_estrusore", {192, 120, 65, 22});
    toolList_->setEnabled(false);

    saveButton_ = createControl<QPushButton>(this, "Salva", {280, 112, 129, 22},
                                             QStringLiteral("Salva Gcode"));
    saveButton_->setEnabled(false);

    fitToControls(this);

    // The button that becomes checked tells; from the own palette no other
    // button is unchecked on the way.
    for (QRadioButton* button : {rybButton_, mycButton_}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) emit paletteChanged();
        });
    }
    connect(gradientBox_, &QCheckBox::toggled, this, &TopBandPanel::modeToggled);
    connect(loadButton_, &QPushButton::clicked, this, &TopBandPanel::loadClicked);
    connect(toolList_, &QComboBox::currentIndexChanged, this, &TopBandPanel::gradientToolPicked);
    connect(toolList_, &DropDownList::popupClosed, this, &TopBandPanel::gradientToolPicked);
    connect(saveButton_, &QPushButton::clicked, this, &TopBandPanel::saveClicked);
}

Palette TopBandPanel::colourPalette() const {
    if (rybButton_->isChecked()) return Palette::RYB;
    if (mycButton_->isChecked()) return Palette::MYC;
    return Palette::own(ownFilaments_);
}

void TopBandPanel::useOwnPalette(const Filaments& filaments) {
    ownFilaments_ = filaments;
    // Exclusive buttons refuse to uncheck the last one checked.
    for (QRadioButton* button : {rybButton_, mycButton_}) {
        const QSignalBlocker quiet(button);
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    emit paletteChanged();
}

bool TopBandPanel::gradient() const { return gradientBox_->isChecked(); }

void TopBandPanel::setGradient(bool on) { gradientBox_->setChecked(on); }

int TopBandPanel::gradientTool() const { return toolList_->currentIndex(); }

void TopBandPanel::setGradientTool(int index) { toolList_->setCurrentIndex(index); }

void TopBandPanel::startForFile(const QStringList& tools) {
    toolList_->replaceItems(tools);
    gradientBox_->setChecked(false);
    gradientBox_->setEnabled(true);
    toolList_->setEnabled(false);
}

void TopBandPanel::showCaption(const QString& text) { caption_->setText(text); }

void TopBandPanel::setSaveEnabled(bool enabled) { saveButton_->setEnabled(enabled); }

// Only a gradient picks a tool, and each mode starts at the first.
void TopBandPanel::modeToggled(bool gradient) {
    toolList_->setEnabled(gradient);
    toolList_->setCurrentIndex(0);
    emit gradientToggled(gradient);
}

}  // namespace velmira
