#pragma once

#include <cstddef>
#include <cstdint>

#include "model/working_state.h"

namespace velmira {

// The part of a layer range that the file has, and the points it holds.
struct LayerSpan {
    std::int32_t da = 0;    // first layer, within 0..L
    std::int32_t A = 0;     // last layer, within 0..L
    std::size_t first = 0;  // index into punti of its first point
    std::size_t end = 0;    // one past its last point; equal to `first` when empty

    std::size_t size() const { return end - first; }
    bool empty() const { return end == first; }
};

// The points of layers da to A, in file order. The range is cut to the file's
// layers 0..L, so typed numbers never index outside the toolpath; a reversed
// range, or one with no layer of the file in it, is empty. Points before
// layer 0 (a raft) are never in a span; the closing point is in every span
// that reaches the last layer.
LayerSpan layerSpan(const Toolpath& toolpath, std::int32_t da, std::int32_t A);

}  // namespace velmira
