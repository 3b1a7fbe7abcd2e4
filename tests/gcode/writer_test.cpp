#include "gcode/writer.h"

#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gcode/firmware.h"
#include "gcode/height_change.h"
#include "writer_test_support.h"

namespace velmira {
namespace {

using Lines = std::vector<std::string>;

Toolpath toolpathOfLines(std::string text, std::int32_t lastLayer) {
    Toolpath toolpath;
    toolpath.righe_gcode = GcodeText(std::move(text));
    toolpath.lastLayer = lastLayer;
    return toolpath;
}

TEST(WeightTextTest, WritesFourDecimalsAtMostWithAPoint) {
    const std::vector<std::pair<double, std::string>> cases{
        {100, "1.0"},   {0, "0.0"},      {50, "0.5"},           {98, "0.98"},
        {5, "0.05"},    {12.5, "0.125"}, {66.666667, "0.6667"}, {33.333333, "0.3333"},
        {0.004, "0.0"}, {0.005, "0.0"},  {0.015625, "0.0002"},  {101, "1.01"},
        {250, "2.5"},   {-1, "-0.01"},   {-0.004, "0.0"}};
    for (const auto& [percentage, text] : cases)
        EXPECT_EQ(testo_peso(percentage), text) << percentage;
}

// RepRapFirmware extrudes each ratio as given: they must add up to 1.
TEST(ReprapRatiosTest, ScalesTheSharesToOneAndNeverRunsADriveBackwards) {
    const std::vector<std::pair<coloreMYC, std::optional<std::string>>> cases{
        {{60, 30, 10}, "0.6:0.3:0.1"},
        {{100, 0, 0}, "1.0:0.0:0.0"},
        {{33.3, 33.3, 33.3}, "0.3333:0.3333:0.3333"},
        {{25, 25, 49}, "0.2525:0.2525:0.4949"},  // a gradient step that misses 100
        {{-1, -1, 2}, "0.0:0.0:1.0"},
        {{59, 29, 12}, "0.59:0.29:0.12"},
        {{0, 0, 0}, std::nullopt},
        {{-1, -2, 0}, std::nullopt}};
    for (const auto& [mix, ratios] : cases) {
        EXPECT_EQ(reprapRatios(mix), ratios) << mix.M << " " << mix.Y << " " << mix.C;
    }
}

TEST(HeightChangeMixTest, ShiftsTwoPointsToTheSmallestShare) {
    const std::vector<std::pair<coloreMYC, coloreMYC>> cases{
        {{60, 30, 10}, {59, 29, 12}},
        {{20, 20, 60}, {22, 19, 59}},  // C ranks first, M falls
                                       // behind Y
        {{30, 40, 30}, {29, 39, 32}},
        {{100, 0, 0}, {98, 1, 1}},
        {{0, 100, 0}, {1, 98, 1}},
        {{0, 0, 100}, {1, 1, 98}},
        {{0, 0, 0}, {-1, -1, 2}}};
    for (const auto& [mix, shifted] : cases) {
        EXPECT_EQ(mix_cambio_altezza(mix), shifted) << mix.M << " " << mix.Y << " " << mix.C;
    }
}

TEST(WriterTest, InsertsMixesIntoTwoToolLayers) {
    const Toolpath toolpath = toolpathOfLines(
        "G28\nT0\n;LAYER:0\nG0 F600 X10 Y10 Z0.3\nG1 X20 Y10 E1\nG1 F600 Z0.5\nT1\n"
        "G1 X10 Y20 E2\n;LAYER:1\nG0 X10 Y10 Z0.5\nG1 X20 Y10 E3 Z0.5\nT0\nG1 X30 Y10 E4 Z0.7\n",
        1);
    const MixTable mixes{{{100, 0, 0}, {25, 25, 50}},
                         {{60, 30, 10}, {0, 0, 100}},
                         {{60, 30, 10}, {0, 0, 100}}};
    EXPECT_EQ(writtenLines(toolpath, mixes), (Lines{"G28",
                                             "T0",
                                             ";LAYER:0",
                                             "M163 S0 P1.0",
                                             "M163 S1 P0.0",
                                             "M163 S2 P0.0",
                                             "M164 S0",
                                             "G0 F600 X10 Y10 Z0.3",
                                             "M163 S0 P1.0",
                                             "M163 S1 P0.0",
                                             "M163 S2 P0.0",
                                             "M164 S0",
                                             "G1 X20 Y10 E1",
                                             "G1 F600 Z0.5",
                                             "M163 S0 P0.98",
                                             "M163 S1 P0.01",
                                             "M163 S2 P0.01",
                                             "M164 S0",
                                             "M163 S0 P0.25",
                                             "M163 S1 P0.25",
                                             "M163 S2 P0.5",
                                             "M164 S0",
                                             ";T1",
                                             "G1 X10 Y20 E2",
                                             ";LAYER:1",
                                             "M163 S0 P0.0",
                                             "M163 S1 P0.0",
                                             "M163 S2 P1.0",
                                             "M164 S0",
                                             "G0 X10 Y10 Z0.5",
                                             "M163 S0 P0.0",
                                             "M163 S1 P0.0",
                                             "M163 S2 P1.0",
                                             "M164 S0",
                                             "G1 X20 Y10 E3 Z0.5",
                                             "M163 S0 P0.0",
                                             "M163 S1 P0.0",
                                             "M163 S2 P1.0",
                                             "M164 S0",
                                             "M163 S0 P0.6",
                                             "M163 S1 P0.3",
                                             "M163 S2 P0.1",
                                             "M164 S0",
                                             ";T0",
                                             "G1 X30 Y10 E4 Z0.7",
                                             "M163 S0 P0.59",
                                             "M163 S1 P0.29",
                                             "M163 S2 P0.12",
                                             "M164 S0"}));
}

TEST(WriterTest, WritesOneRepRapFirmwareLineWhereMarlinGetsABlock) {
    const Toolpath toolpath =
        toolpathOfLines(";LAYER:0\nG0 Z0.3\nT1\nG1 X1 Y1 E1\n;LAYER:1\nT0\nG0 Z0.7\n", 1);
    // T1 in layer 0 has no filament at all.
    const MixTable mixes{{{60, 30, 10}, {0, 0, 0}},
                         {{25, 25, 25}, {0, 0, 0}},
                         {{25, 25, 25}, {0, 0, 0}}};
    std::ostringstream out;
    scrivi_gcode(toolpath, mixes, out, Firmware::reprap);
    // A mix with no filament keeps the tool's last line: T1's start colour.
    EXPECT_EQ(out.str(),
              ";LAYER:0\r\nM567 P0 E0.6:0.3:0.1\r\nG0 Z0.3\r\nM567 P0 E0.6:0.3:0.1\r\n"
              "M567 P0 E0.0:1.0:0.0\r\n;T1\r\nG1 X1 Y1 E1\r\n;LAYER:1\r\nM567 P0 E0.0:1.0:0.0\r\n"
              "M567 P0 E0.3333:0.3333:0.3333\r\n;T0\r\nG0 Z0.7\r\n"
              "M567 P0 E0.3333:0.3333:0.3333\r\n");
}

struct CopyCase {
    std::string name;
    std::string input;
    Lines output;  // each mix block as "mix <S0> <S1> <S2>"
    SlicerDialect dialect = SlicerDialect::cura;
    bool holdsMixing = false;  // the input sets mixes of its own
};

class CopyRuleTest : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyRuleTest, CopiesEveryLineWithItsMixBlocks) {
    Toolpath toolpath = toolpathOfLines(GetParam().input, 2);
    toolpath.dialect = GetParam().dialect;
    if (GetParam().holdsMixing) toolpath.fileMixes = startMixes(toolpath.lastLayer);
    const MixTable mixes{{{60, 30, 10}, {0, 0, 100}},
                         {{20, 20, 60}, {0, 0, 100}},
                         {{20, 20, 60}, {0, 0, 100}},
                         {{20, 20, 60}, {0, 0, 100}}};
    EXPECT_EQ(withMixesCollapsed(writtenLines(toolpath, mixes)), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CopyRuleTest,
    testing::Values(
        CopyCase{"HeightBeforeOtherWords",
                 ";LAYER:0\nG1 Z0.5 F300\n",
                 {";LAYER:0", "mix 0.6 0.3 0.1", "G1 Z0.5 F300", "mix 0.59 0.29 0.12"}},
        CopyCase{"IntegralHeights",
                 ";LAYER:0\nG0 Z1\nG1 X5 Z1.0\nG1 X6 Z2\n",
                 {";LAYER:0", "mix 0.6 0.3 0.1", "G0 Z1", "mix 0.6 0.3 0.1", "G1 X5 Z1.0",
                  "mix 0.6 0.3 0.1", "G1 X6 Z2", "mix 0.59 0.29 0.12"}},
        CopyCase{"MovesWithoutHeightOrWithAComment",
                 ";LAYER:0\nG1 X5 Y5\nG0 Z0.3 ; travel\nG1 Z0.4;\nM117 Z0.5\n",
                 {";LAYER:0", "mix 0.6 0.3 0.1", "G1 X5 Y5", "G0 Z0.3 ; travel", "G1 Z0.4;",
                  "M117 Z0.5"}},
        CopyCase{"OnlyLayerCommentsAreLayers",
                 ";LAYER:1 end\nM117 LAYER x\nG0 Z0.3\n",
                 {";LAYER:1 end", "mix 0.2 0.2 0.6", "M117 LAYER x", "G0 Z0.3", "mix 0.2 0.2 0.6"}},
        CopyCase{"BeforeTheFirstLayer",
                 "T0\nG0 Z0.3\n;RAFT\nT1\n",
                 {"T0", "G0 Z0.3", "mix 0.6 0.3 0.1", ";RAFT", "T1"}},
        // The blocks set tool 0's mix: a printer that the start code put on
        // another tool goes back to tool 0 before the first one.
        CopyCase{"PrinterLeftOnAnotherTool",
                 "T1\nG28\n;LAYER:0\nG0 Z0.3\n;LAYER:1\nT1\n",
                 {"T1", "G28", ";LAYER:0", "T0 ; the mixes below are tool 0's", "mix 0.0 0.0 1.0",
                  "G0 Z0.3", "mix 0.0 0.0 1.0", ";LAYER:1", "mix 0.0 0.0 1.0", "mix 0.0 0.0 1.0",
                  ";T1"}},
        CopyCase{"PrinterBackOnToolZeroBeforeTheFirstLayer",
                 "T1\nG28\nT0\n;LAYER:0\n",
                 {"T1", "G28", "T0", ";LAYER:0", "mix 0.6 0.3 0.1"}},
        CopyCase{"RaftLayerPausesTheMixes",
                 ";LAYER:0\nT1\n;LAYER:-1\nG0 Z0.3\nT0\n;LAYER:1\nT0\n",
                 {";LAYER:0", "mix 0.6 0.3 0.1", "mix 0.0 0.0 1.0", ";T1", ";LAYER:-1", "G0 Z0.3",
                  "T0", ";LAYER:1", "mix 0.2 0.2 0.6", "mix 0.2 0.2 0.6", ";T0"}},
        CopyCase{"LayerPastTheTable",
                 ";LAYER:0\nT1\n;LAYER_COUNT:80\nG0 Z0.3\nT0\n",
                 {";LAYER:0", "mix 0.6 0.3 0.1", "mix 0.0 0.0 1.0", ";T1", ";LAYER_COUNT:80",
                  "G0 Z0.3", "mix 0.0 0.0 1.0", "mix 0.2 0.2 0.6", ";T0"}},
        CopyCase{
            "NoMixChosenYet",
            ";LAYER_COUNT:80\nG0 Z0.3\nG1 Z0.4\n",
            {";LAYER_COUNT:80", "G0 Z0.3", "mix 1.0 0.0 0.0", "G1 Z0.4", "mix 0.98 0.01 0.01"}},
        CopyCase{"LineBytesKept", "G1 X1 ;\xe8\x01\r\r\n\n", {"G1 X1 ;\xe8\x01\r", ""}},
        // Arcs are copied as they are and their heights get no block; a
        // height in a relative section is taken as written.
        CopyCase{"ArcsAndRelativeSections",
                 ";LAYER:0\nG2 X5 Y5 I1 J1 Z0.7 E1\nG3 I-1 Z0.9 E2\nG91\nG1 Z1\nG90\n",
                 {";LAYER:0", "mix 0.6 0.3 0.1", "G2 X5 Y5 I1 J1 Z0.7 E1", "G3 I-1 Z0.9 E2", "G91",
                  "G1 Z1", "mix 0.59 0.29 0.12", "G90"}},
        // Layer changes are counted; the G1 to the new height travels, so it
        // keeps the layer's mix. Other slicers' lines are plain comments.
        CopyCase{"PrusaSlicerLayerChanges",
                 ";LAYER_CHANGE\n;Z:0.2\nG1 Z.2 F7800\nG1 X5 Z0.3 E1\n;LAYER:0\n;RAFT\n"
                 ";LAYER_CHANGE\nT1\n",
                 {";LAYER_CHANGE", "mix 0.6 0.3 0.1", ";Z:0.2", "G1 Z.2 F7800", "mix 0.6 0.3 0.1",
                  "G1 X5 Z0.3 E1", "mix 0.59 0.29 0.12", ";LAYER:0", ";RAFT", ";LAYER_CHANGE",
                  "mix 0.2 0.2 0.6", "mix 0.0 0.0 1.0", ";T1"},
                 SlicerDialect::prusaSlicer},
        CopyCase{"Simplify3DLayers",
                 "; layer 1, Z = 0.2\nG1 Z0.2 F1000\n; layer end\n; layer 2, Z = 0.4\nT1\n",
                 {"; layer 1, Z = 0.2", "mix 0.6 0.3 0.1", "G1 Z0.2 F1000", "mix 0.6 0.3 0.1",
                  "; layer end", "; layer 2, Z = 0.4", "mix 0.2 0.2 0.6", "mix 0.0 0.0 1.0", ";T1"},
                 SlicerDialect::simplify3d},
        // ideaMaker travels with G0 only, and its raft layers are numbered ones.
        CopyCase{"IdeaMakerLayers",
                 ";LAYER:0\n;TYPE:RAFT\nG0 Z0.3\n;LAYER:1\nG1 Z0.5\n",
                 {";LAYER:0", "mix 0.6 0.3 0.1", ";TYPE:RAFT", "G0 Z0.3", "mix 0.6 0.3 0.1",
                  ";LAYER:1", "mix 0.2 0.2 0.6", "G1 Z0.5", "mix 0.22 0.19 0.59"},
                 SlicerDialect::ideaMaker},
        // A copy written before: its mixing commands give way to the new
        // ones, and its tool marks switch tools and stay as they are.
        CopyCase{"EarlierCopy",
                 "M163 S0 P1.0\nM163 S1 P0.0\nM163 S2 P0.0\nM164 S0\nT1\n;LAYER:0\n"
                 "M163 S0 P0.0\nM163 S1 P0.0\nM163 S2 P1.0\nM164 S0\n;T1\nG1 X1 Y1 E1\n"
                 "M567 P0 E0.5:0.5:0.0\n;T0\nM165 A1\n",
                 {"T1", ";LAYER:0", "T0 ; the mixes below are tool 0's", "mix 0.0 0.0 1.0",
                  "mix 0.0 0.0 1.0", ";T1", "G1 X1 Y1 E1", "mix 0.6 0.3 0.1", ";T0"}},
        // Virtual tools of the file's own mixes would take the printer off
        // the one the copy's mixes go to; from the first layer on they are
        // comments, as tool changes are.
        CopyCase{
            "FilesOwnVirtualTools",
            "T2\n;LAYER:0\nM163 S0 P0.5\nM163 S1 P0.5\nM164 S2\nT2\nT3 ; note\nT1\n",
            {"T2", ";LAYER:0", "T0 ; the mixes below are tool 0's", "mix 0.6 0.3 0.1", ";T2",
             ";T3 ; note", "mix 0.0 0.0 1.0", ";T1"},
            SlicerDialect::cura,
            true},
        // A tool line may carry a comment or words; it is kept whole behind
        // the semicolon.
        CopyCase{"ToolLinesWithAComment",
                 ";LAYER:0\nT1 ; change extruder\nT0\t\n",
                 {";LAYER:0", "mix 0.6 0.3 0.1", "mix 0.0 0.0 1.0", ";T1 ; change extruder",
                  "mix 0.6 0.3 0.1", ";T0\t"}},
        // A copy saved again returns to tool 0 once, where its new mixes begin.
        CopyCase{"CopyOfACopyLeftOnAnotherTool",
                 "T1\n;LAYER:0\nT0 ; the mixes below are tool 0's\nM164 S0\nG0 Z0.3\n",
                 {"T1", ";LAYER:0", "T0 ; the mixes below are tool 0's", "mix 0.0 0.0 1.0",
                  "G0 Z0.3", "mix 0.0 0.0 1.0"}},
        // Without mixing commands a third tool is the slicer's: it stays.
        CopyCase{"SlicersThirdTool", ";LAYER:0\nT2\n", {";LAYER:0", "mix 0.6 0.3 0.1", "T2"}}),
    [](const auto& info) { return info.param.name; });

// Separators for a locale that writes decimal commas.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(WriterTest, WritesDecimalPointsUnderADecimalCommaLocale) {
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    const Toolpath toolpath = toolpathOfLines(";LAYER:0\nG0 Z0.3\n", 0);
    const MixTable mixes{{{12.5, 37.5, 50}, {0, 100, 0}}, {{12.5, 37.5, 50}, {0, 100, 0}}};
    const Lines written = withMixesCollapsed(writtenLines(toolpath, mixes));
    std::locale::global(previous);
    EXPECT_EQ(written,
              (Lines{";LAYER:0", "mix 0.125 0.375 0.5", "G0 Z0.3", "mix 0.125 0.375 0.5"}));
}

}  // namespace
}  // namespace velmira
