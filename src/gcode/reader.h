#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "gcode/gcode_error.h"
#include "model/working_state.h"

namespace velmira {

// Layer numbers above this end the load: the layer index has one entry per
// layer number, so a damaged number must not make it allocate gigabytes.
inline constexpr std::int32_t kMaxLayerNumber = 1'000'000;

// Builds the toolpath of the given lines. `fileName` only names the file in
// error messages.
Toolpath leggi_gcode(GcodeText righe, const std::string& fileName);
// The same toolpath, read in `parts` parts side by side; the one above
// takes as many as pay on this machine.
Toolpath leggi_gcode(GcodeText righe, const std::string& fileName, std::size_t parts);

// Reads the file and builds its toolpath.
Toolpath carica_gcode(const std::filesystem::path& file);

}  // namespace velmira
