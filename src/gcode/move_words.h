#pragma once

#include <optional>
#include <string_view>

namespace velmira {

// The coordinates a G0 or G1 line moves to. A coordinate the line does not
// give is empty: the machine keeps its previous value.
struct MoveLine {
    bool travel = false;    // G0: the nozzle moves without printing
    bool extrudes = false;  // the line has an E word, even a bare letter
    std::optional<float> X;
    std::optional<float> Y;
    std::optional<float> Z;
};

// Reads `line` as a move: its command part (the text before the first ";",
// blanks trimmed) begins with the word G0, G00, G1 or G01. Any other line
// gives nothing. A coordinate word is X, Y or Z followed by a decimal number
// with "." or "," as separator; integers count, a bare letter is no word,
// and of a letter given twice the last wins. A malformed number ("X12.5mm")
// throws ConversionError naming its text. An E word is only noted.
std::optional<MoveLine> readMove(std::string_view line);

}  // namespace velmira
