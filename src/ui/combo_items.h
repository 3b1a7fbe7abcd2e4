#pragma once

#include <QStringList>

namespace velmira {

// The items of ComboColore in solid mode: one target per tool, each painted
// with its own working colour.
QStringList solidColourTargets(int num_estrusori);

// The items of ComboColore in gradient mode: which end the colour editor edits.
QStringList gradientColours();

// The items of Combo_estrusore: the tools a gradient can paint.
QStringList gradientTools(int num_estrusori);

}  // namespace velmira
