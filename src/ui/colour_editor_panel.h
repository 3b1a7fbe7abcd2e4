#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "colour/colour_editor.h"
#include "colour/colour_match.h"
#include "colour/mixing.h"
#include "model/working_state.h"

class QLabel;

namespace velmira {

class ColourPatch;
class DropDownList;
class FloatSlider;

// The colour editor: the three base colours with a bar each for its amount,
// the two working colours as numbers and patches, and the list that picks
// which of them the bars edit. It shows the working colours of the state it
// is given; the window changes them.
class ColourEditorPanel : public QWidget {
    Q_OBJECT

  public:
    ColourEditorPanel(const WorkingState& state, QWidget* window);

    // The item of ComboColore, which the bars edit: 0 is the first colour.
    int target() const;
    void setTarget(int index);
    // Lists what the bars may edit; the first item becomes current.
    void showTargets(const QStringList& items);
    // A freshly loaded file: the list of targets, open to choose from.
    void startForFile(const QStringList& targets);
    // The amounts as the editor's arithmetic takes them.
    BarValues bars() const;
    // Lets the bars edit working colour 0 or 1, where the list offers it.
    void editWorkingColour(int workingColour);
    // Names in the working colour's tooltip the colour asked for, the one
    // reached and how far apart they are, until the colour changes.
    void showMatch(int workingColour, const ColourMatch& match);

  public slots:
    void usePalette(Palette palette);
    void showWorkingColours();
    // Puts the colour being edited on the bars as it is, without scaling it.
    void loadEditedColour();
    // The working colours as numbers, and each bar's amount.
    void showLabels();

  signals:
    // The user moved a bar; a bar moved by the panel itself stays silent.
    void barMoved(MovedBar moved);
    void targetChanged();
    void workingColoursShown();
    // What the caption over the editor says: a working colour's mix under
    // the pointer, or its own text again.
    void captionHint(const QString& text);
    // "Scegli colore..." or a double-click on working colour 0 or 1.
    void colourAsked(int workingColour);
    // "Filamenti..." on either working colour.
    void filamentsAsked();

  private:
    QColor screenColour(const coloreMYC& mix) const;
    void barChanged(MovedBar moved);
    void addColourActions(ColourPatch* patch, int workingColour);
    // Working colour 0 or 1, and its patch.
    const coloreMYC& workingColour(int index) const;
    ColourPatch* workingPatch(int index) const;
    // A match is told about only while its colour stands.
    void forgetMatch(int workingColour);

    const WorkingState& state_;
    Palette palette_ = Palette::RYB;
    // Set while the bars move, so that their handlers stand still.
    bool updating_ = false;
    ColourPatch* redBox_;
    ColourPatch* yellowBox_;
    ColourPatch* blueBox_;
    QLabel* redAmount_;
    QLabel* yellowAmount_;
    QLabel* blueAmount_;
    FloatSlider* redBar_;
    FloatSlider* yellowBar_;
    FloatSlider* blueBar_;
    QLabel* firstColourText_;
    QLabel* secondColourText_;
    ColourPatch* firstColour_;
    ColourPatch* secondColour_;
    DropDownList* targetList_;
    std::array<std::optional<ColourMatch>, 2> matches_;
};

}  // namespace velmira
