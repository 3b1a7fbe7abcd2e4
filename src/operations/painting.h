#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/layer_range.h"
#include "model/working_state.h"

namespace velmira {

// What an operation record paints. The record's fields mean different
// things in solid and in gradient mode; this is the one place that reads
// them: a solid gives `tool` the mix `from`, a gradient moves `tool` from
// `from` to `to`.
struct Painting {
    bool gradient = false;
    std::uint8_t tool = 0;
    coloreMYC from;
    coloreMYC to;  // a gradient's end; a solid has none
};

Painting paintingOf(const operazione& record);

// The layers the record paints on the file, as runs of consecutive layers
// cut to its layers 0..L: a range in millimetres picks the file's layers at
// those heights, any other its layers layer_inizio to Layer_fine. Empty
// when none of them is the file's.
std::vector<LayerRange> paintedLayers(const operazione& record, const Toolpath& toolpath);

// The record's range as given and the layers it paints on the file, for a
// tooltip or a note: "3mm-5mm: layers 15-25". A range that picks layers in
// more than one run says so, since each run is coloured as a range of its own.
std::string paintedLayersText(const operazione& record, const Toolpath& toolpath);

}  // namespace velmira
