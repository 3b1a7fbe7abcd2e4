#pragma once

#include <filesystem>
#include <ostream>

#include "gcode/firmware.h"
#include "gcode/weight_text.h"
#include "model/mix_table.h"
#include "model/working_state.h"

namespace velmira {

// Writes the copy of the toolpath's lines with the mixing blocks inserted,
// every line ended by CR LF, in the firmware's language: each layer and tool
// prints its mix of `mixes` (entries 0..L + 1). The blocks set the mix of
// the printer's tool 0, so a printer that the start code left on another
// tool is put back on tool 0 before the first block. The lines of a loaded
// file always convert; a layer or move number that does not throws
// ConversionError.
void scrivi_gcode(const Toolpath& toolpath, const MixTable& mixes, std::ostream& out,
                  Firmware firmware = Firmware::marlin);

// Writes the copy to `file`. The text goes to a temporary file beside it,
// which replaces `file` only once complete: on any error nothing is left
// behind and an existing `file` is untouched. Throws FileError.
void salva_gcode(const Toolpath& toolpath, const MixTable& mixes,
                 const std::filesystem::path& file, Firmware firmware = Firmware::marlin);

}  // namespace velmira
