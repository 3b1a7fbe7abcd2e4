#include "ui/colour_editor_panel.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QScopedValueRollback>

#include "ui/colour_patch.h"
#include "ui/controls.h"
#include "ui/drop_down_list.h"
#include "ui/float_slider.h"

namespace velmira {

ColourEditorPanel::ColourEditorPanel(const WorkingState& state, QWidget* window)
    : QWidget(window), state_(state) {
    redBox_ =
        createControl<ColourPatch>(this, "rosso", {8, 125, 50, 50}, ColourPatch::Outline::None);
    yellowBox_ =
        createControl<ColourPatch>(this, "giallo", {71, 125, 50, 50}, ColourPatch::Outline::None);
    blueBox_ =
        createControl<ColourPatch>(this, "blu", {134, 125, 50, 50}, ColourPatch::Outline::None);

    // The amount above each bar changes with it, so it gets the box's width
    // rather than the width of its first text.
    redAmount_ = createCentredLabel(this, "Label3", {8, 183, 50, 16}, QString());
    yellowAmount_ = createCentredLabel(this, "Label4", {67, 183, 50, 16}, QString());
    blueAmount_ = createCentredLabel(this, "Label5", {134, 183, 50, 16}, QString());

    redBar_ = createScrollBar(this, "bar_rosso", {16, 205, 18, 237}, Qt::Vertical, 0, 100);
    yellowBar_ = createScrollBar(this, "bar_giallo", {81, 205, 18, 237}, Qt::Vertical, 0, 100);
    blueBar_ = createScrollBar(this, "bar_blu", {151, 205, 18, 237}, Qt::Vertical, 0, 100);
    connect(redBar_, &FloatSlider::valueChanged, this, [this] { barChanged(MovedBar::Rosso); });
    connect(yellowBar_, &FloatSlider::valueChanged, this, [this] { barChanged(MovedBar::Giallo); });
    connect(blueBar_, &FloatSlider::valueChanged, this, [this] { barChanged(MovedBar::Blu); });

    // The two working colours read as one pair, meeting below the middle bar.
    firstColourText_ = createControl<QLabel>(this, "Label7", {16, 450, 78, 16}, QString());
    firstColourText_->setFont(labelFont(11));
    firstColourText_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    secondColourText_ = createControl<QLabel>(this, "Label18", {97, 450, 80, 16}, QString());
    secondColourText_->setFont(labelFont(11));

    firstColour_ =
        createControl<ColourPatch>(this, "Colore_1", {31, 472, 57, 40}, ColourPatch::Outline::None);
    secondColour_ =
        createControl<ColourPatch>(this, "Colore_2", {96, 472, 56, 40}, ColourPatch::Outline::None);
    // The caption's design text ends in a blank; the text after a hover does not.
    const auto hint = [this](const coloreMYC& mix) {
        emit captionHint(QString::fromStdString(previewHoverText(mix)));
    };
    const auto hintEnds = [this] { emit captionHint(QString::fromUtf8(kPreviewLabel)); };
    connect(firstColour_, &ColourPatch::mouseMoved, this,
            [this, hint] { hint(state_.colore_uno); });
    connect(firstColour_, &ColourPatch::mouseLeft, this, hintEnds);
    connect(secondColour_, &ColourPatch::mouseMoved, this,
            [this, hint] { hint(state_.colore_due); });
    connect(secondColour_, &ColourPatch::mouseLeft, this, hintEnds);

    addColourActions(firstColour_, 0);
    addColourActions(secondColour_, 1);

    targetList_ = createControl<DropDownList>(this, "ComboColore", {32, 520, 121, 22});
    targetList_->addItems({QStringLiteral("Estrusore 1"), QStringLiteral("Estrusore 2")});
    targetList_->setEnabled(false);
    connect(targetList_, &DropDownList::popupClosed, this, [this] {
        showWorkingColours();
        loadEditedColour();
    });
    connect(targetList_, &QComboBox::currentIndexChanged, this, &ColourEditorPanel::targetChanged);

    fitToControls(this);
    loadEditedColour();
}

int ColourEditorPanel::target() const { return targetList_->currentIndex(); }

void ColourEditorPanel::setTarget(int index) { targetList_->setCurrentIndex(index); }

void ColourEditorPanel::showTargets(const QStringList& items) { targetList_->replaceItems(items); }

void ColourEditorPanel::startForFile(const QStringList& targets) {
    showTargets(targets);
    targetList_->setEnabled(true);
}

// The bars hold doubles; the editor works on the single precision values a
// scroll bar has.
BarValues ColourEditorPanel::bars() const {
    return {static_cast<float>(redBar_->value()), static_cast<float>(yellowBar_->value()),
            static_cast<float>(blueBar_->value())};
}

void ColourEditorPanel::editWorkingColour(int workingColour) {
    if (workingColour < targetList_->count()) setTarget(workingColour);
}

void ColourEditorPanel::showMatch(int workingColour, const ColourMatch& match) {
    matches_[workingColour] = match;
    std::string tip = matchText(match);
    if (outOfReach(match)) tip += "\n" + outOfReachText(match);
    workingPatch(workingColour)->setToolTip(QString::fromStdString(tip));
}

// Every colour on screen goes through the palette. A match reached its
// colour in the palette before.
void ColourEditorPanel::usePalette(Palette palette) {
    if (palette != palette_) {
        forgetMatch(0);
        forgetMatch(1);
    }
    palette_ = palette;
    redBox_->setColour(screenColour(base_rosso));
    yellowBox_->setColour(screenColour(base_giallo));
    blueBox_->setColour(screenColour(base_blu));
    showWorkingColours();
}

void ColourEditorPanel::showWorkingColours() {
    for (int k : {0, 1}) {
        if (matches_[k] && matches_[k]->mix != workingColour(k)) forgetMatch(k);
    }
    firstColour_->setColour(screenColour(state_.colore_uno));
    secondColour_->setColour(screenColour(state_.colore_due));
    emit workingColoursShown();
}

// The guard keeps the bars' own handlers from taking it as an edit.
void ColourEditorPanel::loadEditedColour() {
    const QScopedValueRollback<bool> guard(updating_, true);
    const BarValues values = barsFromMix(workingColour(target()));
    redBar_->setValue(values.rosso);
    yellowBar_->setValue(values.giallo);
    blueBar_->setValue(values.blu);
    showLabels();
}

void ColourEditorPanel::showLabels() {
    const std::string separator = QLocale().decimalPoint().toStdString();
    firstColourText_->setText(
        QString::fromStdString(colourLabelText(state_.colore_uno, separator)));
    secondColourText_->setText(
        QString::fromStdString(colourLabelText(state_.colore_due, separator)));

    const BarValues values = bars();
    redAmount_->setText(QString::fromStdString(amountLabelText(values.rosso)));
    yellowAmount_->setText(QString::fromStdString(amountLabelText(values.giallo)));
    blueAmount_->setText(QString::fromStdString(amountLabelText(values.blu)));
}

QColor ColourEditorPanel::screenColour(const coloreMYC& mix) const {
    return QColor::fromRgba(MYCToAlphaColor(mix, palette_));
}

// No room for a visible control: the working colours' own menu.
void ColourEditorPanel::addColourActions(ColourPatch* patch, int workingColour) {
    patch->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* choose = new QAction(QStringLiteral("Scegli colore..."), patch);
    auto* filaments = new QAction(QStringLiteral("Filamenti..."), patch);
    patch->addActions({choose, filaments});
    const auto ask = [this, workingColour] { emit colourAsked(workingColour); };
    connect(choose, &QAction::triggered, this, ask);
    connect(patch, &ColourPatch::doubleClicked, this, ask);
    connect(filaments, &QAction::triggered, this, &ColourEditorPanel::filamentsAsked);
}

const coloreMYC& ColourEditorPanel::workingColour(int index) const {
    return index == 0 ? state_.colore_uno : state_.colore_due;
}

ColourPatch* ColourEditorPanel::workingPatch(int index) const {
    return index == 0 ? firstColour_ : secondColour_;
}

void ColourEditorPanel::forgetMatch(int workingColour) {
    matches_[workingColour].reset();
    workingPatch(workingColour)->setToolTip(QString());
}

void ColourEditorPanel::barChanged(MovedBar moved) {
    if (updating_) return;
    const QScopedValueRollback<bool> guard(updating_, true);
    emit barMoved(moved);
}

}  // namespace velmira
