#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "model/working_state.h"

namespace velmira {

// A file that cannot be read or written, or a line that does not convert.
// The message names the file and, where there is one, the line:
// "part.gcode:12: ':953' is not a valid integer value".
class GcodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Layer numbers above this end the load: the layer index has one entry per
// layer number, so a damaged number must not make it allocate gigabytes.
inline constexpr std::int32_t kMaxLayerNumber = 1'000'000;

// Builds the toolpath of the given lines. `fileName` only names the file in
// error messages.
Toolpath leggi_gcode(GcodeText righe, const std::string& fileName);

// Reads the file and builds its toolpath.
Toolpath carica_gcode(const std::filesystem::path& file);

}  // namespace velmira
