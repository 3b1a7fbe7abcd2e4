#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "operations/given_operation.h"

class QLabel;
class QLineEdit;

namespace velmira {

class FloatSlider;

// The range of layers an operation paints: two bars, counted from the top,
// and the two boxes "Da:" and "A:" that follow them. A typed pair reaches the
// bars once it is a range they can show; a box whose text they do not show is
// marked with the reason.
class LayerRangePanel : public QWidget {
    Q_OBJECT

  public:
    explicit LayerRangePanel(QWidget* window);

    // The range the bars show, which the view previews.
    LayerRange shownRange() const;
    // The range as typed; throws ConversionError unless both are whole numbers.
    LayerRange typedRange() const;
    // The same, throwing first the reason of a box marked as refused.
    LayerRange checkedRange() const;

    // A file's layers, 0 to `last`: the bars span them and the range all of
    // them. The bars and the boxes tell the height of the layer they stand
    // for, from `heights` (none for a layer that prints nothing).
    void showFileLayers(std::int32_t last, std::vector<std::optional<float>> heights);
    // Puts a range on the bars and in the boxes, as a loaded-back entry has it.
    void showRange(const LayerRange& range);

  signals:
    // A bar moved, whoever moved it.
    void rangeChanged();

  private:
    void startBarMoved();
    void endBarMoved();
    void startTyped();
    void endTyped();
    void moveBarsToTypedRange();
    void showRangeInBoxes();
    void markBoxes();
    // Why each box's text is refused, the first box first; empty for a text taken.
    std::pair<QString, QString> boxProblems() const;
    // "Layer 52: Z 10.60 mm", in the user's decimal separator.
    QString layerHint(std::int32_t layer) const;

    // Set while the panel moves its own controls.
    bool updating_ = false;
    std::vector<std::optional<float>> heights_;  // of the loaded file's layers
    QLabel* caption_;
    QLabel* startBarCaption_;
    QLabel* endBarCaption_;
    FloatSlider* startBar_;
    FloatSlider* endBar_;
    QLabel* startBoxCaption_;
    QLineEdit* startBox_;
    QLabel* endBoxCaption_;
    QLineEdit* endBox_;
};

}  // namespace velmira
