#include "support/firmware_walk.h"

#include <algorithm>
#include <cmath>

#include "gcode/mix_walk.h"
#include "gcode/move_words.h"

namespace velmira {

std::vector<PrintedMove> printedMoves(std::string_view copy, SlicerDialect dialect) {
    std::vector<PrintedMove> moves;
    MixWalk walk(dialect);
    float z = 0;
    std::string_view before;
    std::size_t number = 0;
    for (std::size_t start = 0; start < copy.size();) {
        std::size_t end = copy.find('\n', start);
        if (end == std::string_view::npos) end = copy.size();
        std::string_view line = copy.substr(start, end - start);
        start = end + 1;
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);

        walk.run(line, before);
        before = line;
        const std::optional<MoveLine> move = readMove(line);
        if (!move) continue;
        z = move->Z.value_or(z);
        if (!move->travel && move->extrudes && movesAcross(*move)) {
            moves.push_back({number, walk.layer(), walk.slicerTool(),
                             walk.firmware().selectedTool(), walk.firmware().extruded(), z});
        }
    }
    return moves;
}

namespace {

// What a mixing firmware extrudes: no drive runs backwards, and the shares
// are parts of the one move's filament.
coloreMYC asExtruded(const coloreMYC& mix) {
    const coloreMYC clamped{std::max(mix.M, 0.0), std::max(mix.Y, 0.0), std::max(mix.C, 0.0)};
    const double sum = clamped.M + clamped.Y + clamped.C;
    return {clamped.M / sum * 100, clamped.Y / sum * 100, clamped.C / sum * 100};
}

}  // namespace

bool closeTo(const coloreMYC& printed, const coloreMYC& wanted) {
    const double tolerance = 2.0001 / (wanted.M + wanted.Y + wanted.C) * 100;
    const coloreMYC a = asExtruded(printed);
    const coloreMYC b = asExtruded(wanted);
    return std::abs(a.M - b.M) <= tolerance && std::abs(a.Y - b.Y) <= tolerance &&
           std::abs(a.C - b.C) <= tolerance;
}

}  // namespace velmira
