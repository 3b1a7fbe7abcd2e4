#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "gcode/reader.h"
#include "gcode/writer.h"
#include "operations/operation_list.h"
#include "support/firmware_walk.h"

namespace velmira {
namespace {

const std::filesystem::path kFixtures = VELMIRA_FIXTURES;

// RepRapFirmware does not scale: the ratios of every mix line must add up to 1.
void expectRatiosAddUpToOne(const std::string& copy) {
    std::istringstream lines(copy);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("M567 P0 E")) continue;
        std::istringstream ratios(line.substr(9));
        double sum = 0;
        for (std::string ratio; std::getline(ratios, ratio, ':');) sum += std::stod(ratio);
        ASSERT_NEAR(sum, 1.0, 0.0002) << line;
    }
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

class PrintedMixTest : public testing::TestWithParam<std::tuple<PrintedMixCase, Firmware>> {};

// Every printing move of tool t in layer n, from layer 0 on, runs with the
// mix the list gives (n, t): no layer prints in its neighbour's mix.
TEST_P(PrintedMixTest, EveryLayerPrintsInItsOwnMix) {
    const auto& [c, firmware] = GetParam();
    WorkingState state;
    openToolpath(state, carica_gcode(kFixtures / c.file));
    c.colour(state);
    const MixTable& table = state.mixes;
    std::ostringstream copy;
    scrivi_gcode(state.toolpath, table, copy, firmware);
    if (firmware == Firmware::reprap) expectRatiosAddUpToOne(copy.str());

    std::set<std::int32_t> layersChecked;
    std::size_t wrong = 0;
    for (const PrintedMove& move : printedMoves(copy.str(), c.dialect)) {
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
    EXPECT_EQ(layersChecked.size(), static_cast<std::size_t>(state.toolpath.lastLayer) + 1);
}

void solid(WorkingState& state, std::uint8_t tool, coloreMYC mix, std::int32_t da, std::int32_t A) {
    editedColour(state, tool) = mix;
    aggiungi(state, operazioneScelta(state, {.combocolore = tool, .range = {da, A}}));
}

void gradient(WorkingState& state, std::uint8_t tool, coloreMYC from, coloreMYC to, std::int32_t da,
              std::int32_t A) {
    state.colore_uno = from;
    state.colore_due = to;
    aggiungi(state, operazioneScelta(state, {.comboestrusore = tool,
                                             .checkGradiente = true,
                                             .range = {da, A}}));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, PrintedMixTest,
    testing::Combine(
        testing::Values(
            PrintedMixCase{"VaseSolidAndGradient", "vase.gcode",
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
            // Walls fitted into arcs print in their layer's mix too.
            PrintedMixCase{"PrusaSlicerArcs", "prusa_arcs.gcode",
                           [](WorkingState& s) {
                               solid(s, 0, {0, 0, 100}, 5, 10);
                               gradient(s, 0, {100, 0, 0}, {0, 30, 70}, 15, 35);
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
                           SlicerDialect::ideaMaker},
            // T0 prints only infill and the wipe tower in most layers.
            PrintedMixCase{"PrusaSlicerInfillOnItsOwnTool", "prusa_perimeters_t1_tower.gcode",
                           [](WorkingState& s) {
                               gradient(s, 0, {0, 0, 100}, {100, 0, 0}, 0, 49);
                               solid(s, 1, {20, 30, 50}, 10, 30);
                           },
                           SlicerDialect::prusaSlicer},
            // The start code leaves the printer on T1.
            PrintedMixCase{"PrusaSlicerWhollyOnTheSecondTool", "prusa_all_t1.gcode",
                           [](WorkingState& s) {
                               gradient(s, 1, {0, 0, 100}, {100, 0, 0}, 0, 19);
                           },
                           SlicerDialect::prusaSlicer},
            // Its tool lines carry a comment: "T1 ; change extruder".
            PrintedMixCase{"PrusaSlicerVerboseToolLines", "prusa_verbose_dual.gcode",
                           [](WorkingState& s) {
                               gradient(s, 0, {0, 0, 100}, {100, 0, 0}, 0, 19);
                               solid(s, 1, {20, 30, 50}, 5, 15);
                           },
                           SlicerDialect::prusaSlicer},
            // Each layer change wipes as it retracts, on absolute E.
            PrintedMixCase{"PrusaSlicerWipes", "prusa_wipe.gcode",
                           [](WorkingState& s) {
                               solid(s, 0, {0, 0, 100}, 2, 6);
                               gradient(s, 0, {100, 0, 0}, {0, 30, 70}, 7, 19);
                           },
                           SlicerDialect::prusaSlicer},
            PrintedMixCase{"PrusaSlicerCompleteObjects", "prusa_sequential.gcode",
                           [](WorkingState& s) {
                               solid(s, 0, {0, 0, 100}, 20, 50);
                               gradient(s, 0, {100, 0, 0}, {0, 30, 70}, 0, 65);
                           },
                           SlicerDialect::prusaSlicer},
            PrintedMixCase{"CuraOneAtATime", "cura_one_at_a_time.gcode",
                           [](WorkingState& s) {
                               gradient(s, 0, {100, 0, 0}, {0, 30, 70}, 0, 49);
                           }},
            PrintedMixCase{"CuraSupportOnTheSecondTool", "cura_support_t1.gcode",
                           [](WorkingState& s) {
                               gradient(s, 1, {0, 0, 100}, {100, 0, 0}, 0, 39);
                               solid(s, 0, {20, 30, 50}, 5, 15);
                           }},
            PrintedMixCase{"CuraSkirtOnTheFirstTool", "cura_skirt_t0.gcode",
                           [](WorkingState& s) {
                               solid(s, 0, {0, 0, 100}, 0, 49);
                               gradient(s, 1, {100, 0, 0}, {0, 30, 70}, 0, 49);
                           }},
            // Coloured before by another program: the list builds on its mixes.
            PrintedMixCase{"ColorMixFile", "colormix.gcode",
                           [](WorkingState& s) { solid(s, 0, {0, 0, 100}, 10, 12); }}),
        testing::Values(Firmware::marlin, Firmware::reprap)),
    [](const auto& info) {
        const bool marlin = std::get<Firmware>(info.param) == Firmware::marlin;
        return std::get<PrintedMixCase>(info.param).name + (marlin ? "Marlin" : "RepRapFirmware");
    });

}  // namespace
}  // namespace velmira
