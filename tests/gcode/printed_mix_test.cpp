#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "gcode/layer_table.h"
#include "gcode/reader.h"
#include "gcode/writer.h"
#include "operations/operation_list.h"
#include "support/firmware_walk.h"

namespace velmira {
namespace {

const std::filesystem::path kFixtures = VELMIRA_FIXTURES;

// The height-change mix moves at most two points of a share.
bool closeTo(const coloreMYC& printed, const coloreMYC& wanted) {
    constexpr double kTolerance = 2.0001;
    return std::abs(printed.M - wanted.M) <= kTolerance &&
           std::abs(printed.Y - wanted.Y) <= kTolerance &&
           std::abs(printed.C - wanted.C) <= kTolerance;
}

std::string describe(const coloreMYC& mix) {
    std::ostringstream text;
    text << mix.M << "," << mix.Y << "," << mix.C;
    return text.str();
}

struct PrintedMixCase {
    std::string name;
    std::string file;
    std::function<void(WorkingState&)> colour;
    SlicerDialect dialect = SlicerDialect::cura;  // how the walk counts the file's layers

    friend void PrintTo(const PrintedMixCase& c, std::ostream* os) { *os << c.name; }
};

class PrintedMixTest : public testing::TestWithParam<PrintedMixCase> {};

// Every printing move of tool t in layer n, from layer 0 on, runs with the
// mix the layer table gives (n, t): no layer prints in its neighbour's mix.
TEST_P(PrintedMixTest, EveryLayerPrintsInItsOwnMix) {
    WorkingState state;
    state.toolpath = carica_gcode(kFixtures / GetParam().file);
    GetParam().colour(state);
    const std::vector<ordine_layer> table = tabella_layer(state.toolpath);
    std::ostringstream copy;
    scrivi_gcode(state.toolpath, copy);

    std::set<std::int32_t> layersChecked;
    std::size_t wrong = 0;
    for (const PrintedMove& move : printedMoves(copy.str(), GetParam().dialect)) {
        if (!move.layer || *move.layer < 0) continue;  // the header and the raft
        const coloreMYC wanted = mixOfTool(table.at(*move.layer), move.tool);
        layersChecked.insert(*move.layer);
        if (move.mix && closeTo(*move.mix, wanted)) continue;
        if (++wrong > 5) continue;
        ADD_FAILURE() << "line " << move.line << ", layer " << *move.layer << ", T"
                      << int{move.tool} << ": prints "
                      << (move.mix ? describe(*move.mix) : "no mix") << ", wants "
                      << describe(wanted);
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(layersChecked.size(), static_cast<std::size_t>(state.toolpath.ultimo_layer) + 1);
}

void solid(WorkingState& state, std::uint8_t tool, coloreMYC mix, std::int32_t da, std::int32_t A) {
    editedColour(state, tool) = mix;
    aggiungi(state, {.combocolore = tool, .da = da, .A = A});
}

void gradient(WorkingState& state, std::uint8_t tool, coloreMYC from, coloreMYC to, std::int32_t da,
              std::int32_t A) {
    state.colore_uno = from;
    state.colore_due = to;
    aggiungi(state, {.comboestrusore = tool, .checkGradiente = true, .da = da, .A = A});
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, PrintedMixTest,
    testing::Values(PrintedMixCase{"VaseSolidAndGradient", "vase.gcode",
                                   [](WorkingState& s) {
                                       solid(s, 0, {0, 0, 100}, 5, 10);
                                       gradient(s, 0, {100, 0, 0}, {0, 30, 70}, 40, 120);
                                   }},
                    // Layer 0 follows six raft layers: it must not print in the printer's last mix.
                    PrintedMixCase{"RaftSolidAndGradient", "raft.gcode",
                                   [](WorkingState& s) {
                                       solid(s, 0, {0, 0, 100}, 0, 3);
                                       gradient(s, 0, {0, 100, 0}, {50, 0, 50}, 8, 20);
                                   }},
                    PrintedMixCase{"DualBothTools", "dual.gcode",
                                   [](WorkingState& s) {
                                       solid(s, 0, {0, 0, 100}, 5, 10);
                                       gradient(s, 1, {100, 0, 0}, {0, 0, 100}, 0, 59);
                                       solid(s, 1, {20, 60, 20}, 30, 35);
                                   }},
                    // PrusaSlicer moves to a layer's height after its layer
                    // change, with a G1 that travels.
                    PrintedMixCase{"PrusaSlicerVase", "prusa_vase.gcode",
                                   [](WorkingState& s) {
                                       solid(s, 0, {0, 0, 100}, 5, 10);
                                       gradient(s, 0, {100, 0, 0}, {0, 30, 70}, 15, 35);
                                   },
                                   SlicerDialect::prusaSlicer},
                    PrintedMixCase{"PrusaSlicerBlock", "prusa_block.gcode",
                                   [](WorkingState& s) {
                                       solid(s, 0, {0, 0, 100}, 0, 3);
                                       gradient(s, 0, {0, 100, 0}, {50, 0, 50}, 4, 19);
                                   },
                                   SlicerDialect::prusaSlicer},
                    // Every move of a spiral rises: each is a height change.
                    PrintedMixCase{"PrusaSlicerSpiral", "prusa_spiral.gcode",
                                   [](WorkingState& s) {
                                       solid(s, 0, {0, 0, 100}, 5, 10);
                                       gradient(s, 0, {100, 0, 0}, {0, 30, 70}, 12, 39);
                                   },
                                   SlicerDialect::prusaSlicer},
                    PrintedMixCase{"PrusaSlicerBothTools", "prusa_dual.gcode",
                                   [](WorkingState& s) {
                                       solid(s, 0, {0, 0, 100}, 2, 6);
                                       gradient(s, 1, {100, 0, 0}, {0, 0, 100}, 0, 19);
                                       solid(s, 1, {20, 60, 20}, 10, 12);
                                   },
                                   SlicerDialect::prusaSlicer},
                    PrintedMixCase{"Simplify3D", "simplify3d.gcode",
                                   [](WorkingState& s) {
                                       solid(s, 0, {0, 0, 100}, 0, 4);
                                       gradient(s, 0, {0, 100, 0}, {50, 0, 50}, 5, 14);
                                   },
                                   SlicerDialect::simplify3d},
                    PrintedMixCase{"IdeaMakerBothTools", "ideamaker.gcode",
                                   [](WorkingState& s) {
                                       solid(s, 0, {0, 0, 100}, 2, 6);
                                       gradient(s, 1, {100, 0, 0}, {0, 0, 100}, 0, 14);
                                   },
                                   SlicerDialect::ideaMaker}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmira
