#pragma once

#include "model/mix_table.h"
#include "model/working_state.h"

namespace velmira {

// What the list prints: the file's own mixes, or the tools' start colours
// where it sets none, with every operation applied in order over its
// layers, as "Aggiungi" applies one. A gradient starts on its first layer
// and reaches its end mix one layer past its last; the entry past the
// file's last layer follows an operation that reaches that layer.
MixTable mixTable(const Toolpath& toolpath, const Lista_operazioni& operazioni);

}  // namespace velmira
