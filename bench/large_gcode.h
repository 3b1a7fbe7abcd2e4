#pragma once

#include <cstddef>
#include <filesystem>

namespace velmira {

// Writes a Cura-like G-code file of about `targetBytes`: two tools printing
// in every one of 300 layers, each with inner and outer walls, skin and
// infill, so that most moves are outer walls and skin and become toolpath
// points. The same size always gives the same bytes.
void writeLargeGcode(const std::filesystem::path& file, std::size_t targetBytes);

}  // namespace velmira
