#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "model/working_state.h"

namespace velmira {

// Writes the copy of the toolpath's lines with the mixing blocks inserted,
// every line ended by CR LF.
void scrivi_gcode(const Toolpath& toolpath, std::ostream& out);

// Writes the copy to `file`. The text goes to a temporary file beside it,
// which replaces `file` only once complete: on any error nothing is left
// behind and an existing `file` is untouched. Throws GcodeError.
void salva_gcode(const Toolpath& toolpath, const std::filesystem::path& file);

// A mixing weight: the percentage as a fraction with at most four decimals,
// "." as separator whatever the locale (100 -> "1.0", 12.5 -> "0.125").
std::string testo_peso(double percentuale);

}  // namespace velmira
