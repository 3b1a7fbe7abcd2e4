#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmira {

// How an arc turns, seen from above: G2 clockwise, G3 counter-clockwise.
enum class Turn : std::uint8_t { none, clockwise, counterClockwise };

// The coordinates a G0, G1, G2 or G3 line moves to. A coordinate the line
// does not give is empty: the machine keeps its previous value.
struct MoveLine {
    bool travel = false;    // G0: the nozzle moves without printing
    // The line has an E word, even a bare letter, whose value is not negative.
    // A negative E retracts: PrusaSlicer's wipe on relative E moves across
    // while it retracts, and prints nothing.
    bool extrudes = false;
    Turn arc = Turn::none;  // G2, G3: the move follows an arc to its end
    std::optional<float> X;
    std::optional<float> Y;
    std::optional<float> Z;
    // An arc's centre as offsets from its start (I, J), or its radius (R),
    // negative for the way round longer than half a circle.
    std::optional<float> I;
    std::optional<float> J;
    std::optional<float> R;
};

// Reads `line` as a move: its command part (the text before the first ";",
// blanks trimmed) begins with the word G0, G00, G1 or G01, or with G2, G02,
// G3 or G03 for an arc. Any other line gives nothing. A coordinate word is
// X, Y or Z, and on an arc also I, J or R, followed by a decimal number with
// "." or "," as separator; integers count, a bare letter is no word, and of a
// letter given twice the last wins. A malformed number ("X12.5mm") throws
// ConversionError naming its text. An E word is only noted.
std::optional<MoveLine> readMove(std::string_view line);

// Whether the nozzle moves in X or Y: an arc given a centre but no end runs
// a whole circle back to its start.
inline bool movesAcross(const MoveLine& move) {
    return move.X || move.Y || (move.arc != Turn::none && (move.I || move.J));
}

// What a G90 (false) or G91 (true) line sets: whether the coordinates of the
// moves after it are offsets from where the nozzle is. Nothing for other lines.
std::optional<bool> relativeMoves(std::string_view line);

}  // namespace velmira
