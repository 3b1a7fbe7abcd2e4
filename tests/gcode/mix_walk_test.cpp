#include "gcode/mix_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gcode/reader.h"

namespace velmira {
namespace {

const std::filesystem::path kFixtures = VELMIRA_FIXTURES;

std::string describe(const std::optional<coloreMYC>& mix) {
    if (!mix) return "unknown";
    std::ostringstream text;
    text << mix->M << "," << mix->Y << "," << mix->C;
    return text.str();
}

// Percentages worked out from weights differ from the written ones by rounding only.
bool sameMix(const std::optional<coloreMYC>& a, const std::optional<coloreMYC>& b) {
    constexpr double kRounding = 1e-9;
    if (!a || !b) return a.has_value() == b.has_value();
    return std::abs(a->M - b->M) < kRounding && std::abs(a->Y - b->Y) < kRounding &&
           std::abs(a->C - b->C) < kRounding;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct FirmwareCase {
    std::string name;
    std::string lines;
    std::uint8_t selected;
    std::optional<coloreMYC> extruded;
    std::size_t changes;

    friend void PrintTo(const FirmwareCase& c, std::ostream* os) { *os << c.name; }
};

class MixingFirmwareTest : public testing::TestWithParam<FirmwareCase> {};

TEST_P(MixingFirmwareTest, ExtrudesTheMixOfTheSelectedVirtualTool) {
    const FirmwareCase& c = GetParam();
    MixingFirmware firmware;
    for (const std::string& line : linesOf(c.lines)) firmware.run(line);
    EXPECT_EQ(int{firmware.selectedTool()}, int{c.selected});
    EXPECT_TRUE(sameMix(firmware.extruded(), c.extruded))
        << describe(firmware.extruded()) << " instead of " << describe(c.extruded);
    EXPECT_EQ(firmware.mixChanges(), c.changes);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MixingFirmwareTest,
    testing::Values(
        // What the last job left is not known.
        FirmwareCase{"NothingSetIsUnknown", "G28\nG1 X1 Y1 E1\n", 0, std::nullopt, 0},
        FirmwareCase{"MarlinBlock", "M163 S0 P0.6\nM163 S1 P0.3\nM163 S2 P0.1\nM164 S0\n", 0,
                     coloreMYC{60, 30, 10}, 1},
        FirmwareCase{"WeightsAreShares", "M163 S0 P3\nM163 S1 P1\nM164 S0\n", 0,
                     coloreMYC{75, 25, 0}, 1},
        FirmwareCase{"AnotherToolsMixIsNotPrinted", "M163 S0 P1\nM164 S2\n", 0, std::nullopt, 1},
        FirmwareCase{"ColorMixBlock", "M163 S0 P0.75\nM163 S1 P0.25\nM164 S2\nT2\n", 2,
                     coloreMYC{75, 25, 0}, 1},
        FirmwareCase{"CommentedToolLinesDoNotReachThePrinter", "M163 S2 P1\nM164 S1\n;T1\n; T1\n",
                     0, std::nullopt, 1},
        FirmwareCase{"ToolLineWithAComment", "M567 P1 E0:1:0\nT1 ; switch\n", 1,
                     coloreMYC{0, 100, 0}, 1},
        FirmwareCase{"StoreWithoutToolGoesToTheSelected", "T3\nM163 S2 P1\nM164\n", 3,
                     coloreMYC{0, 0, 100}, 1},
        // The weights staged stay staged after a store.
        FirmwareCase{"StagedWeightsStay", "M163 S0 P1\nM164 S0\nM163 S1 P1\nM164 S1\nT1\n", 1,
                     coloreMYC{50, 50, 0}, 2},
        FirmwareCase{"MarlinDirectMixClearsWhatItDoesNotGive", "M163 S2 P1\nM165 A0.2 B0.8\n", 0,
                     coloreMYC{20, 80, 0}, 1},
        FirmwareCase{"MarlinDirectMixWithoutFactorsKeepsTheMix", "M165 A1\nM165\n", 0,
                     coloreMYC{100, 0, 0}, 1},
        FirmwareCase{"RepRapFirmwareRatios", "M567 P0 E0.6:0.3:0.1\n", 0, coloreMYC{60, 30, 10}, 1},
        FirmwareCase{"RatiosNotGivenAreZero", "M567 P0 E1:1\n", 0, coloreMYC{50, 50, 0}, 1},
        FirmwareCase{"NoInputRunsBackwards", "M163 S0 P-1\nM163 S1 P1\nM164 S0\n", 0,
                     coloreMYC{0, 100, 0}, 1},
        // No filament at all cannot be extruded: what prints is not known.
        FirmwareCase{"NoFilamentIsNoMix", "M567 P0 E1:0:0\nM567 P0 E0:0:0\n", 0, std::nullopt, 2},
        FirmwareCase{"TheSameMixAgainIsNoChange",
                     "M567 P0 E1:0:0\nM567 P0 E1:0:0\nM567 P0 E0:1:0\n", 0, coloreMYC{0, 100, 0},
                     2},
        FirmwareCase{"MalformedCommandsChangeNothing",
                     "M567 P0 E1:0:0\nM567 P0 E0.5:x\nM567 E0:1:0\nM567 P0\nM567 P300 E0:1:0\n"
                     "Tx\nT300\nT-1\nM164 Sx\n",
                     0, coloreMYC{100, 0, 0}, 1},
        FirmwareCase{"MalformedWeightsAreNotStaged",
                     "M163 S0 Px\nM163 S7 P1\nM163 S-1 P1\nM163 S1 P1\nM164 S0\n", 0,
                     coloreMYC{0, 100, 0}, 1},
        FirmwareCase{"BlanksAndComments", "  M163 S1 P1 ; yellow\n\tM164 S0\n;M164 S1\nM1640\n", 0,
                     coloreMYC{0, 100, 0}, 1}),
    [](const auto& info) { return info.param.name; });

TEST(MixWalkTest, KnowsMixingCommandsAndToolSelections) {
    const std::pair<std::string, bool> mixing[] = {
        {"M163 S0 P1", true},      {"  M567 P0 E1:0:0", true}, {"M165", true},
        {"M164 S0 ; store", true}, {";M164 S0", false},        {"M1630", false},
        {"M117 M163", false},      {"G1 X1 ; M163", false},    {"", false}};
    for (const auto& [line, is] : mixing) EXPECT_EQ(isMixingCommand(line), is) << line;

    const std::pair<std::string, std::optional<std::uint8_t>> tools[] = {{"T2", 2},
                                                                         {"T12 ; mix", 12},
                                                                         {" T0", 0},
                                                                         {";T2", std::nullopt},
                                                                         {"T", std::nullopt},
                                                                         {"T2.5", std::nullopt},
                                                                         {"T256", std::nullopt},
                                                                         {"G1 T2", std::nullopt},
                                                                         {"T-1", std::nullopt}};
    for (const auto& [line, tool] : tools) EXPECT_EQ(toolSelectedBy(line), tool) << line;
}

struct FileMixesCase {
    std::string name;
    std::string text;
    std::int32_t lastLayer;
    std::vector<coloreMYC> t0;  // entries 0..lastLayer + 1
    std::vector<coloreMYC> t1;  // empty: the start colour throughout
    std::size_t changes;
    SlicerDialect dialect = SlicerDialect::cura;

    friend void PrintTo(const FileMixesCase& c, std::ostream* os) { *os << c.name; }
};

class FileMixesTest : public testing::TestWithParam<FileMixesCase> {};

TEST_P(FileMixesTest, EachLayerAndToolStartsInTheMixOfItsFirstPrintingMove) {
    const FileMixesCase& c = GetParam();
    const FileMixes mixes = walkFileMixes(c.dialect, GcodeText(c.text), c.lastLayer);
    ASSERT_EQ(mixes.table.size(), static_cast<std::size_t>(c.lastLayer) + 2);
    for (std::size_t entry = 0; entry < mixes.table.size(); ++entry) {
        const coloreMYC t1 = c.t1.empty() ? base_giallo : c.t1.at(entry);
        EXPECT_TRUE(sameMix(mixes.table[entry].E0, c.t0.at(entry)))
            << "T0 in entry " << entry << ": " << describe(mixes.table[entry].E0);
        EXPECT_TRUE(sameMix(mixes.table[entry].E1, t1))
            << "T1 in entry " << entry << ": " << describe(mixes.table[entry].E1);
    }
    EXPECT_EQ(mixes.changes, c.changes);
}

constexpr coloreMYC kHalf{50, 50, 0};

INSTANTIATE_TEST_SUITE_P(
    Files, FileMixesTest,
    testing::Values(
        // A later mix of the layer waits for the next layer's first move.
        FileMixesCase{"FirstPrintingMoveOnly",
                      ";LAYER:0\nG0 X1 Y1\nM567 P0 E0.5:0.5:0\nG1 X2 Y2 E2\nG1 E3\n"
                      "M567 P0 E0:1:0\nG1 X3 Y3 E3\n;LAYER:1\nG1 X4 Y4 E4\n",
                      1,
                      {kHalf, base_giallo, base_giallo},
                      {},
                      2},
        // The start code's prime line and the raft are not layer 0.
        FileMixesCase{"RaftAndStartCodeAreNotLayerZero",
                      "M567 P0 E0:0:1\nG1 X1 Y1 E1\n;LAYER:-1\nG1 X2 Y2 E2\n;LAYER:0\n"
                      "M567 P0 E0.5:0.5:0\nG1 X3 Y3 E3\n",
                      0,
                      {kHalf, kHalf},
                      {},
                      2},
        // A copy's tool marks switch the slicer's tool; the printer stays on
        // virtual tool 0. T0 prints nothing in layer 1 and keeps its mix.
        FileMixesCase{"CopysToolMarks",
                      ";LAYER:0\nM163 S0 P0.2\nM163 S1 P0.2\nM163 S2 P0.6\nM164 S0\nG1 X1 Y1 E1\n"
                      "M163 S0 P0.0\nM163 S1 P0.0\nM163 S2 P1.0\nM164 S0\n;T1\nG1 X2 Y2 E2\n"
                      ";LAYER:1\nM163 S0 P0.5\nM163 S1 P0.5\nM163 S2 P0.0\nM164 S0\nG1 X3 Y3 E3\n",
                      1,
                      {{20, 20, 60}, {20, 20, 60}, {20, 20, 60}},
                      {{0, 0, 100}, kHalf, kHalf},
                      3},
        // The printer is on virtual tool 1 while the mixes go to tool 0: what
        // T1 prints is not known, so it starts in its start colour.
        FileMixesCase{"PrinterLeftOnAnotherTool",
                      "T1\n;LAYER:0\nM163 S2 P1\nM164 S0\nG1 X1 Y1 E1\n;LAYER:1\nM567 P1 E0.5:0.5\n"
                      "G1 X2 Y2 E2\n",
                      1,
                      {base_rosso, base_rosso, base_rosso},
                      {base_giallo, kHalf, kHalf},
                      2},
        // ColorMix stores its mix in virtual tool 2 and selects it: the
        // printer stays on it in the layers after.
        FileMixesCase{"ColorMixVirtualTool",
                      ";LAYER:0\nG1 X1 Y1 E1\n;LAYER:1\nM163 S0 P0.75\nM163 S1 P0.25\nM164 S2\nT2\n"
                      "G1 X2 Y2 E2\n;LAYER:2\nG1 X3 Y3 E3\n",
                      2,
                      {base_rosso, {75, 25, 0}, {75, 25, 0}, {75, 25, 0}},
                      {},
                      1},
        // A G1 without E travels.
        FileMixesCase{"PrusaSlicerCountedLayers",
                      ";LAYER_CHANGE\nM567 P0 E0:1:0\nG1 X1 Y1 F600\nM567 P0 E0:0:1\nG1 X2 Y2 E1\n"
                      ";LAYER_CHANGE\nM567 P0 E0.5:0.5:0\nG1 X3 Y3 E2\n",
                      1,
                      {base_blu, kHalf, kHalf},
                      {},
                      3,
                      SlicerDialect::prusaSlicer},
        // The copy marks a height change with a mix two points off the
        // layer's, stored right after the move: a first move printed in it
        // stands for the mix before. A tool's own mix after it is no such mix.
        FileMixesCase{"HeightChangeMix",
                      ";LAYER:0\nM567 P0 E0:1:0\nG1 F600 Z0.3\nM163 S0 P0.01\nM163 S1 P0.98\n"
                      "M163 S2 P0.01\nM164 S0\nG0 X2 Y2\nG1 X3 Y3 E1\nG1 X4 Y4 Z0.5 E2\n"
                      "M567 P0 E0.01:0.01:0.98\nM567 P0 E0.5:0.5:0\n;T1\nG1 X5 Y5 E3\n",
                      0,
                      {base_giallo, base_giallo},
                      {kHalf, kHalf},
                      4},
        // Layers past the last one (a header count) are not in the table.
        FileMixesCase{"LayerPastTheLast",
                      ";LAYER:1\nM567 P0 E0:0:1\nG1 X1 Y1 E1\n;LAYER:0\nM567 P0 E0:1:0\n"
                      "G1 X2 Y2 E2\n",
                      0,
                      {{0, 100, 0}, {0, 100, 0}},
                      {},
                      2}),
    [](const auto& info) { return info.param.name; });

// colormix.gcode is raft.gcode as Cura's ColorMix script leaves it: a blend
// of the first two inputs from 100:0 on layer 5 to 0:100 on layer 25, stored
// in virtual tool 2 after each of those layer lines.
TEST(MixWalkTest, ReadsTheMixesOfAColorMixFile) {
    const Toolpath toolpath = carica_gcode(kFixtures / "colormix.gcode");
    ASSERT_EQ(toolpath.lastLayer, 29);
    ASSERT_EQ(toolpath.fileMixes.size(), 31u);
    for (std::int32_t layer = 0; layer <= 30; ++layer) {
        const double first = 100 - 5 * std::clamp(layer - 5, 0, 20);
        const coloreMYC wanted = layer < 5 ? base_rosso : coloreMYC{first, 100 - first, 0};
        EXPECT_TRUE(sameMix(toolpath.fileMixes[layer].E0, wanted))
            << "layer " << layer << ": " << describe(toolpath.fileMixes[layer].E0);
        EXPECT_EQ(toolpath.fileMixes[layer].E1, base_giallo) << layer;
    }
    EXPECT_EQ(toolpath.mixChanges, 21u);
    EXPECT_EQ(toolpath.num_estrusori, 1);
}

}  // namespace
}  // namespace velmira
