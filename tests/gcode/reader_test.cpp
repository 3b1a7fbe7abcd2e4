#include "gcode/reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "support/toolpath_difference.h"

namespace velmira {
namespace {

Toolpath load(std::string_view text, std::size_t parts = 1) {
    return leggi_gcode(GcodeText(text), "part.gcode", parts);
}

// Part counts whose parts begin at every line of the short texts below.
constexpr std::size_t kPartCounts[] = {2, 3, 4, 7};

// A point as "x y z layer start", coordinates in view units to 1e-4.
std::string describe(const Punto& p) {
    char text[96];
    std::snprintf(text, sizeof text, "%.4f %.4f %.4f L%d%s", p.Coordinate.X, p.Coordinate.Y,
                  p.Coordinate.Z, p.Layer, p.start ? " start" : "");
    return text;
}

std::vector<std::string> describe(const std::vector<Punto>& points) {
    std::vector<std::string> lines;
    for (const Punto& p : points) lines.push_back(describe(p));
    return lines;
}

TEST(ReaderTest, EmptyFileHoldsOnlyTheClosingPoint) {
    const Toolpath toolpath = load("");
    EXPECT_TRUE(toolpath.righe_gcode.empty());
    ASSERT_EQ(toolpath.punti.size(), 1u);
    EXPECT_EQ(describe(toolpath.punti[0]), "0.0000 0.0000 0.0000 L1 start");
    EXPECT_EQ(toolpath.punti[0].estrusore, 0);
    EXPECT_EQ(toolpath.punti[0].colore, base_rosso);
    EXPECT_EQ(toolpath.inizio_layer, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(toolpath.lastLayer, 0);
    EXPECT_EQ(toolpath.num_estrusori, 1);
}

// A layer's height is where its first printing move runs: not a travel, a
// retraction or a move before the layer starts, and never a raft layer's.
TEST(ReaderTest, KeepsTheHeightOfEachLayersFirstPrintingMove) {
    const Toolpath toolpath = load(
        "G1 X1 Y1 E1 Z9\n"  // a prime line before the first layer
        ";LAYER:-1\n"
        "G1 X2 Y2 E2 Z0.2\n"
        ";LAYER:0\n"
        "G0 X3 Y3 Z0.3\n"
        "G1 E3 Z0.35\n"
        "G1 X4 Y4 E4\n"
        "G1 X5 Y5 E5 Z0.4\n"
        ";LAYER:1\n"
        "G0 X6 Y6 Z0.6\n"
        ";LAYER:2\n"
        "G1 Z0.8\n"
        "G1 X7 E6\n");
    EXPECT_EQ(toolpath.layerHeights,
              (std::vector<std::optional<float>>{0.35f, std::nullopt, 0.8f}));
}

TEST(ReaderTest, CollectsTheMovesOfOuterWallsAndSkins) {
    const Toolpath toolpath = load(
        ";FLAVOR:Marlin\n"
        ";MINX:2.14748e+06\n"
        ";MAXX:124.7\r\n"
        "G1 X90 Y40\n"
        "G0 F3600 X100 Y50 Z0.3\n"  // the first travel: the origin
        ";TYPE:SKIRT\n"
        "G1 X110 Y50 E1\n"
        ";TYPE:WALL-OUTER\n"  // starts where the nozzle is
        "G1 X120 Y60 E2\n"
        "M205 X8 Y8\n"
        "G1 X130 E3\n"
        "G1 E4\n"
        ";TYPE:FILL\n"
        "G1 X140 Y70 E4\n"
        ";TYPE:SKIN\n"
        "G0 X150 Y80\n"
        "G1 X160 Y90 E5 ; X1,5.25\n"
        ";LAYER:1\n"
        "G0 X100 Y50 Z0.5\n"
        ";TYPE:WALL-INNER\n"
        "G1 X105 Y50 E6");
    EXPECT_EQ(describe(toolpath.punti),
              (std::vector<std::string>{
                  "0.5000 0.0000 0.0150 L0 start", "1.0000 0.5000 0.0150 L0",
                  "1.5000 0.5000 0.0150 L0", "2.5000 1.5000 0.0150 L0 start",
                  "3.0000 2.0000 0.0150 L0", "0.0000 0.0000 0.0250 L1 start",
                  "0.2500 0.0000 0.0250 L2 start",  // closing
              }));
    EXPECT_EQ(toolpath.inizio_layer, (std::vector<std::int32_t>{0, 5, 7}));
    EXPECT_EQ(toolpath.lastLayer, 1);
    ASSERT_EQ(toolpath.righe_gcode.size(), 21u);
    EXPECT_EQ(toolpath.righe_gcode[2], ";MAXX:124.7");
}

TEST(ReaderTest, ToolLinesSwitchToolAndStartColour) {
    const Toolpath toolpath = load(
        ";TYPE:WALL-OUTER\n"  // on the first line: starts at the running 0, 0, 0
        "T1\n"
        "G1 X1.0 Y1.0\n"
        "T0\n"
        "G1 X2 Y2\n"
        " T1\n"  // blanks make it no tool line
        "G1 X3 Y3\n");
    ASSERT_EQ(toolpath.punti.size(), 5u);
    const std::vector<std::uint8_t> tools{0, 1, 0, 0, 0};
    for (std::size_t i = 0; i < tools.size(); ++i) {
        EXPECT_EQ(toolpath.punti[i].estrusore, tools[i]) << i;
        EXPECT_EQ(toolpath.punti[i].colore, startColour(tools[i])) << i;
    }
    EXPECT_EQ(describe(toolpath.punti[0]), "0.0000 0.0000 0.0000 L0 start");
    EXPECT_EQ(toolpath.num_estrusori, 2);  // once a T1 is seen, also after going back to T0
    EXPECT_EQ(load("T0\n T1\nT10\nT1X\n").num_estrusori, 1);
}

// Words or a comment may follow the tool, as in PrusaSlicer's verbose
// G-code; the copy's own return to tool 0 is no tool line.
TEST(ReaderTest, ToolLinesWithMoreAfterTheTool) {
    for (const std::string line : {"T1 ; change extruder", "T1;", "T1\t", "T1 P0"}) {
        const Toolpath toolpath = load(";TYPE:WALL-OUTER\n" + line + "\nG1 X1 Y1\n");
        EXPECT_EQ(toolpath.num_estrusori, 2) << line;
        EXPECT_EQ(toolpath.punti.back().estrusore, 1) << line;
    }
    const Toolpath back =
        load(";TYPE:WALL-OUTER\nT1\nT0 ; the mixes below are tool 0's\nG1 X1 Y1\n");
    EXPECT_EQ(back.punti.back().estrusore, 1);
}

// A copy keeps its tool lines as comments right behind its mix blocks: it
// reloads with the tools of the file it came from, in any number of parts.
TEST(ReaderTest, TheCopysToolMarksSwitchTool) {
    const std::string text =
        ";LAYER:0\n;TYPE:WALL-OUTER\nG1 X1 Y1\nM163 S2 P1.0\nM164 S0\n;T1\nG1 X2 Y2\n"
        "M567 P0 E1.0:0.0:0.0\n;T0\nG1 X3 Y3\n;LAYER:1\nM164 S0\n;T1\nG1 X4 Y4\n"
        ";T0\nG1 X5 Y5\nM164 S2\n;T0\nG1 X6 Y6\n";
    const Toolpath toolpath = load(text);
    std::vector<int> tools;
    for (const Punto& point : toolpath.punti) {
        tools.push_back(point.estrusore);
        EXPECT_EQ(point.colore, startColour(point.estrusore));
    }
    // Where the line before is no mix block of the copy's, a ";T0" is a comment.
    EXPECT_EQ(tools, (std::vector<int>{0, 0, 1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(toolpath.num_estrusori, 2);
    for (const std::size_t parts : kPartCounts) {
        EXPECT_EQ(toolpathDifference(toolpath, load(text, parts)), std::nullopt) << parts;
    }
}

// Only a file that holds mixing commands is walked for the mixes it prints;
// the command may lie in any part of it.
TEST(ReaderTest, KeepsTheMixesOfAFileThatSetsThem) {
    const std::string slicers = ";LAYER:0\nG1 X1 Y1 E1\n;LAYER:1\nG1 X2 Y2 E2\nM117 M163\n";
    const Toolpath plain = load(slicers);
    EXPECT_TRUE(plain.fileMixes.empty());
    EXPECT_EQ(plain.mixChanges, 0u);

    // A layer line is nothing else, even a move's text before it.
    const std::string mixing =
        slicers + "G1 X3 Y3 E3\nG0 Xa Z5 ;LAYER:2\nM567 P0 E0:0:1\nG1 X4 Y4 E4\n";
    for (const std::size_t parts :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}}) {
        const Toolpath toolpath = load(mixing, parts);
        EXPECT_EQ(toolpath.fileMixes, (MixTable{{base_rosso, base_giallo},
                                                {base_rosso, base_giallo},
                                                {base_blu, base_giallo},
                                                {base_blu, base_giallo}}))
            << parts;
        EXPECT_EQ(toolpath.mixChanges, 1u) << parts;
    }
}

struct LayerCase {
    std::string name;
    std::string text;
    std::vector<std::int32_t> pointLayers;  // the closing point's last
    std::vector<std::int32_t> inizio_layer;
    std::int32_t lastLayer;
};

class LayerIndexTest : public testing::TestWithParam<LayerCase> {};

TEST_P(LayerIndexTest, IndexesTheFirstPointOfEachLayer) {
    const LayerCase& c = GetParam();
    const Toolpath toolpath = load(c.text);
    std::vector<std::int32_t> layers;
    for (const Punto& p : toolpath.punti) layers.push_back(p.Layer);
    EXPECT_EQ(layers, c.pointLayers);
    EXPECT_EQ(toolpath.inizio_layer, c.inizio_layer);
    EXPECT_EQ(toolpath.lastLayer, c.lastLayer);
    // Read in parts, wherever they begin: layers that go back down cut the
    // index back as they do in one reading.
    for (const std::size_t parts : kPartCounts) {
        EXPECT_EQ(toolpathDifference(toolpath, load(c.text, parts)), std::nullopt) << parts;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LayerIndexTest,
    testing::Values(
        LayerCase{"NoLayerLines", ";TYPE:SKIN\nG1 X1 Y1\nG1 X2 Y2\n", {0, 0, 1}, {0, 3}, 0},
        LayerCase{"HeaderCountCutBack",
                  ";LAYER_COUNT:80\n;LAYER:0\n;TYPE:SKIN\nG1 X1 Y1\n",
                  {0, 1},
                  {0, 2},
                  0},
        LayerCase{"HeaderCountOnly", ";LAYER_COUNT:3\n", {4}, {0, 0, 0, 0, 1}, 3},
        LayerCase{"TextAfterTheNumber", ";LAYER:1 end\n", {2}, {0, 0, 1}, 1},
        // Raft layers carry their negative number and leave the index alone.
        LayerCase{"RaftLayers",
                  ";LAYER:-2\n;TYPE:SKIN\nG1 X1 Y1\n;LAYER:0\nG1 X2 Y2\n;LAYER:1\nG1 X3 Y3\n",
                  {-2, 0, 1, 2},
                  {1, 2, 4},
                  1},
        // Ending in a raft layer closes as if the last layer were 0.
        LayerCase{
            "LastLayerNegative", ";LAYER:2\n;LAYER:-1\n;TYPE:SKIN\nG1 X1 Y1\n", {-1, 1}, {0, 2}, 0},
        LayerCase{"LargestLayerNumber",
                  ";LAYER:1000000\n",
                  {1'000'001},
                  [] {
                      std::vector<std::int32_t> index(1'000'002, 0);
                      index.back() = 1;
                      return index;
                  }(),
                  1'000'000}),
    [](const auto& info) { return info.param.name; });

class ReaderErrorTest : public testing::TestWithParam<std::pair<std::string, std::string>> {};

// Read in parts too: the first line that cannot be read is named, however
// many lines after it cannot be read either and wherever the parts begin.
TEST_P(ReaderErrorTest, NamesFileAndLine) {
    const auto& [text, message] = GetParam();
    for (const std::size_t parts :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}}) {
        try {
            load(text, parts);
            ADD_FAILURE() << text << " loaded in " << parts << " parts";
        } catch (const GcodeError& error) {
            EXPECT_EQ(std::string(error.what()), message) << parts << " parts";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, ReaderErrorTest,
    testing::Values(
        std::pair{"G28\n;LAYER:x\n", "part.gcode:2: 'x' is not a valid integer value"},
        std::pair{";LAYER:0\nG1 X1\nG1 X2\nG1 Xa\nG1 X3\nG1 X4\n;LAYER:y\nG1 X5\n",
                  "part.gcode:4: 'a' is not a valid integer value"},
        std::pair{";LAYER\n", "part.gcode:1: '' is not a valid integer value"},
        std::pair{";LAYER:2.5\n", "part.gcode:1: '2.5' is not a valid integer value"},
        std::pair{";LAYER:0\r\nG1 X12.5mm Y1\r\n",
                  "part.gcode:2: '12.5mm' is not a valid integer value"},
        std::pair{";LAYER:0\nG3 X1 Y1 R1,5mm E1\n",
                  "part.gcode:2: '1,5mm' is not a valid integer value"},
        // Offsets that add up beyond any position: a float would turn infinite.
        std::pair{"G1 X1\nG91\nG1 X3" + std::string(38, '0') + "\nG1 Y1\nG1 X3" +
                      std::string(38, '0') + "\n",
                  "part.gcode:5: the relative moves add up to a position beyond single precision"},
        std::pair{";TYPE:SKIN\nG2 I3" + std::string(38, '0') + " E1\n",
                  "part.gcode:2: the arc runs beyond single precision"},
        std::pair{";LAYER:2147483648\n", "part.gcode:1: '2147483648' is not a valid integer value"},
        std::pair{";LAYER:1000001\n",
                  "part.gcode:1: layer number 1000001 is out of range (at most 1000000)"},
        std::pair{";LAYER:0\n;LAYER_COUNT:2147483647\n",
                  "part.gcode:2: layer number 2147483647 is out of range (at most 1000000)"},
        std::pair{std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                  "part.gcode:3: the line holds a NUL byte: this is not a text G-code file"},
        std::pair{"; G-Code generated by Simplify3D(R) Version 4.1.2\n; layer x, Z = 0.2\n",
                  "part.gcode:2: 'x' is not a valid integer value"},
        std::pair{"; G-Code generated by Simplify3D(R)\n; layer -2147483648, Z = 0.2\n",
                  "part.gcode:2: '-2147483648' is not a valid integer value"},
        // A slicer that marks its layers some other way: all would be one layer.
        std::pair{"; BambuStudio 01.08.04.51\nG28\n; CHANGE_LAYER\nG1 X5 E1\nG1 X6 Y1 E2\n",
                  "part.gcode:4: this move prints, but the file has no layer marks Velmira "
                  "knows: it reads G-code from Cura, PrusaSlicer, SuperSlicer, OrcaSlicer, "
                  "Simplify3D and ideaMaker"},
        // A known slicer whose printer profile marks layers otherwise.
        std::pair{"; generated by OrcaSlicer 2.0.0\n; CHANGE_LAYER\nG1 X5 Y5 E1\n",
                  "part.gcode:3: this move prints, but the file has no layer marks Velmira "
                  "knows: it reads G-code from Cura, PrusaSlicer, SuperSlicer, OrcaSlicer, "
                  "Simplify3D and ideaMaker"}));

struct DialectCase {
    std::string name;
    std::string text;
    SlicerDialect dialect;
    std::vector<std::string> points;  // the closing point last
    std::vector<std::int32_t> inizio_layer;
    std::uint8_t extruders;

    friend void PrintTo(const DialectCase& c, std::ostream* os) { *os << c.name; }
};

class DialectReadTest : public testing::TestWithParam<DialectCase> {};

// Each slicer's layers, regions, travels and tools give the points a Cura
// file of the same moves gives.
TEST_P(DialectReadTest, ReadsTheSlicersOwnLines) {
    const DialectCase& c = GetParam();
    const Toolpath toolpath = load(c.text);
    EXPECT_EQ(toolpath.dialect, c.dialect);
    EXPECT_EQ(describe(toolpath.punti), c.points);
    EXPECT_EQ(toolpath.inizio_layer, c.inizio_layer);
    EXPECT_EQ(toolpath.lastLayer, static_cast<std::int32_t>(c.inizio_layer.size()) - 2);
    EXPECT_EQ(toolpath.num_estrusori, c.extruders);
}

INSTANTIATE_TEST_SUITE_P(
    Slicers, DialectReadTest,
    testing::Values(
        // The start code's G1 travels before any layer: the view's origin
        // is the first travel of the print.
        DialectCase{"PrusaSlicer",
                    "; generated by PrusaSlicer 2.5.0 on 2026-12-12 at 19:56:09 UTC\n"
                    "G28 ; home all axes\nG1 Z5 F5000 ; lift nozzle\nG1 X5 Y5 E1\n"
                    ";LAYER_CHANGE\n;Z:0.2\n;HEIGHT:0.2\nG1 Z.2 F7800\nG1 X100 Y50 F7800\n"
                    ";TYPE:Perimeter\nG1 X110 Y50 E1\nG1 X120 Y60 F7800\n"
                    ";TYPE:External perimeter\nG1 X130 Y60 E2\nG1 X130 Y70 F7800\n"
                    "G1 X140 Y70 E3\n;TYPE:Internal infill\nG1 X150 Y80 E4\n"
                    ";LAYER_CHANGE\n;Z:0.4\n;HEIGHT:0.2\nG1 Z.4 F7800\nT1\n"
                    ";TYPE:Top solid infill\nG1 X160 Y90 E5\n",
                    SlicerDialect::prusaSlicer,
                    {"1.0000 0.5000 0.0100 L0 start", "1.5000 0.5000 0.0100 L0",
                     "1.5000 1.0000 0.0100 L0 start", "2.0000 1.0000 0.0100 L0",
                     "2.5000 1.5000 0.0200 L1 start", "3.0000 2.0000 0.0200 L1",
                     "3.0000 2.0000 0.0200 L2 start"},
                    {0, 4, 7},
                    2},
        DialectCase{"Simplify3D",
                    "; G-Code generated by Simplify3D(R) Version 4.1.2\nG28\n"
                    "; layer 1, Z = 0.200\nG1 Z0.200 F1000\nG1 X100 Y50 F4800\n"
                    "; feature outer perimeter\nG1 X110 Y50 E1\n; feature infill\n"
                    "G1 X120 Y50 E2\n; layer end\n; layer 2, Z = 0.400\nG1 Z0.4 F1000\n"
                    "; feature solid layer\nG1 X130 Y60 E3\n",
                    SlicerDialect::simplify3d,
                    {"0.0000 0.0000 0.0100 L0 start", "0.5000 0.0000 0.0100 L0",
                     "1.0000 0.0000 0.0200 L1 start", "1.5000 0.5000 0.0200 L1",
                     "1.5000 0.5000 0.0200 L2 start"},
                    {0, 2, 5},
                    1},
        // A G1 without E prints here: only G0 travels.
        DialectCase{
            "IdeaMaker",
            ";Sliced by ideaMaker 4.4.1.6300, Marlin\nT0\n;LAYER:0\n;Z:0.300\n"
            "G0 F6000 X100 Y50 Z0.3\n;TYPE:WALL-OUTER\nG1 X110 Y50 E1\n"
            "G1 X120 Y50 F1000\n;TYPE:SOLID-FILL\nG0 X130 Y50\nG1 X130 Y60 E2\n"
            ";TYPE:FILL\nG1 X140 Y60 E3\n;LAYER:1\n",
            SlicerDialect::ideaMaker,
            {"0.0000 0.0000 0.0150 L0 start", "0.5000 0.0000 0.0150 L0", "1.0000 0.0000 0.0150 L0",
             "1.0000 0.0000 0.0150 L0 start", "1.5000 0.0000 0.0150 L0 start",
             "1.5000 0.5000 0.0150 L0", "2.0000 0.5000 0.0150 L2 start"},
            {0, 6, 7},
            1},
        // A Cura header is enough: such a file is one layer.
        DialectCase{"CuraWithoutLayerLines",
                    ";FLAVOR:Marlin\nG0 X100 Y50\n;TYPE:SKIN\nG1 X120 Y50 E1\n",
                    SlicerDialect::cura,
                    {"1.0000 0.0000 0.0000 L0", "1.0000 0.0000 0.0000 L1 start"},
                    {0, 2},
                    1},
        // A file that prints nothing loads whatever wrote it.
        DialectCase{"UnknownWithoutPrinting",
                    "; BambuStudio\nG28\nG1 X5 Y5\n",
                    SlicerDialect::cura,
                    {"0.2500 0.2500 0.0000 L1 start"},
                    {0, 1},
                    1}),
    [](const auto& info) { return info.param.name; });

// Layers whose first printing move is an arc take its height; an arc with
// a radius but no end is refused by firmware and prints nothing.
TEST(ReaderTest, ArcsGiveTheirLayersHeights) {
    const std::string text =
        ";LAYER:0\nG0 X10 Y0 Z0.3\nG2 X0 Y10 I-10 Z0.35 E1\nG1 X5 E2\n"
        ";LAYER:1\nG0 X10 Y0 Z0.6\nG3 I-10 E2\n"
        ";LAYER:2\nG0 Z0.8\nG2 R5 E3\nG1 X5 Z0.85 E4\n";
    const Toolpath toolpath = load(text);
    EXPECT_EQ(toolpath.layerHeights, (std::vector<std::optional<float>>{0.35f, 0.6f, 0.85f}));
    for (const std::size_t parts : kPartCounts) {
        EXPECT_EQ(toolpathDifference(toolpath, load(text, parts)), std::nullopt) << parts;
    }
}

struct ArcReadCase {
    std::string name;
    std::string lines;  // from 110, 100 at 0.2 mm, in an outer wall
    double centreX, centreY, radius;
    double turns;  // counter-clockwise positive
    double endX, endY, endZ;

    friend void PrintTo(const ArcReadCase& c, std::ostream* os) { *os << c.name; }
};

class ArcReadTest : public testing::TestWithParam<ArcReadCase> {};

// An arc is drawn along its circle as the firmware cuts it, and the wall
// goes on from its end: no gap where the arc runs, no jump after it.
TEST_P(ArcReadTest, DrawsTheArcAlongItsCircle) {
    const ArcReadCase& c = GetParam();
    const std::string text =
        "; generated by PrusaSlicer 2.6.0\n;LAYER_CHANGE\n;Z:0.2\nG1 Z.2 F7800\n"
        "G1 X110 Y100 F7800\n;TYPE:External perimeter\n" +
        c.lines + "\nG1 X120 Y100 E9\n";
    const Toolpath toolpath = load(text);
    // The view's origin is the travel to 110, 100.
    const auto millimetres = [](const Punto& p) {
        return std::array<double, 3>{p.Coordinate.X * 20.0 + 110, p.Coordinate.Y * 20.0 + 100,
                                     p.Coordinate.Z * 20.0};
    };
    const std::vector<Punto>& points = toolpath.punti;
    ASSERT_GE(points.size(), 4u);
    EXPECT_EQ(describe(points.front()), "0.0000 0.0000 0.0100 L0 start");
    // The wall goes on from the arc's end to 120, 100.
    Punto wallGoesOn;
    wallGoesOn.Coordinate = {0.5f, 0, static_cast<float>(c.endZ / 20)};
    EXPECT_EQ(describe(points[points.size() - 2]), describe(wallGoesOn));

    const std::size_t lastChord = points.size() - 3;
    const double startZ = 0.2;
    double swept = 0;
    for (std::size_t i = 1; i <= lastChord; ++i) {
        const auto [x, y, z] = millimetres(points[i]);
        const auto [px, py, pz] = millimetres(points[i - 1]);
        EXPECT_NEAR(std::hypot(x - c.centreX, y - c.centreY), c.radius, 1e-4) << i;
        EXPECT_LE(std::hypot(x - px, y - py), 1.0001) << i;
        EXPECT_NEAR(z, startZ + (c.endZ - startZ) * static_cast<double>(i) / lastChord, 1e-5) << i;
        EXPECT_FALSE(points[i].start) << i;
        EXPECT_EQ(points[i].Layer, 0) << i;
        swept += std::remainder(
            std::atan2(y - c.centreY, x - c.centreX) - std::atan2(py - c.centreY, px - c.centreX),
            2 * std::numbers::pi);
    }
    EXPECT_NEAR(swept / (2 * std::numbers::pi), c.turns, 1e-5);
    const auto [endX, endY, endZ] = millimetres(points[lastChord]);
    EXPECT_NEAR(endX, c.endX, 1e-5);
    EXPECT_NEAR(endY, c.endY, 1e-5);
    EXPECT_EQ(toolpath.layerHeights,
              (std::vector<std::optional<float>>{static_cast<float>(c.endZ)}));
    for (const std::size_t parts : kPartCounts) {
        EXPECT_EQ(toolpathDifference(toolpath, load(text, parts)), std::nullopt) << parts;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arcs, ArcReadTest,
    testing::Values(
        ArcReadCase{"CentreGiven", "G3 X100 Y110 I-10 J0 E1", 100, 100, 10, 0.25, 100, 110, 0.2},
        ArcReadCase{"RadiusGiven", "G2 X100 Y110 R-10 E1", 100, 100, 10, -0.75, 100, 110, 0.2},
        ArcReadCase{"WholeCircle", "G2 I-10 E1", 100, 100, 10, -1, 110, 100, 0.2},
        ArcReadCase{"Helix", "G3 X100 Y110 I-10 Z0.6 E1", 100, 100, 10, 0.25, 100, 110, 0.6},
        ArcReadCase{"RelativeEnd", "G91\nG3 X-10 Y10 I-10 E1\nG90", 100, 100, 10, 0.25, 100, 110,
                    0.2},
        ArcReadCase{"RelativeHelix", "G91\nG2 I-10 Z0.4 E1\nG90", 100, 100, 10, -1, 110, 100, 0.6}),
    [](const auto& info) { return info.param.name; });

// Of a travel only its end is drawn, and it starts a new segment.
TEST(ReaderTest, AnArcThatTravelsLeavesItsEndOnly) {
    const Toolpath toolpath = load(
        "; generated by PrusaSlicer 2.6.0\n;LAYER_CHANGE\nG1 Z.2\nG1 X110 Y100\n"
        ";TYPE:External perimeter\nG3 X100 Y110 I-10 F7800\nG1 X100 Y120 E1\n");
    EXPECT_EQ(
        describe(toolpath.punti),
        (std::vector<std::string>{"0.0000 0.0000 0.0100 L0 start", "-0.5000 0.5000 0.0100 L0 start",
                                  "-0.5000 1.0000 0.0100 L0", "-0.5000 1.0000 0.0100 L1 start"}));
}

struct RelativeCase {
    std::string name;
    std::string text;
    std::vector<std::string> points;  // the closing point last

    friend void PrintTo(const RelativeCase& c, std::ostream* os) { *os << c.name; }
};

class RelativeMovesTest : public testing::TestWithParam<RelativeCase> {};

// Between G91 and G90 the coordinates are offsets from where the nozzle is,
// and the positions after such a section are the nozzle's. Read in parts
// that begin anywhere, the same.
TEST_P(RelativeMovesTest, KeepsThePositionsAfterTheSection) {
    const RelativeCase& c = GetParam();
    const Toolpath toolpath = load(c.text);
    EXPECT_EQ(describe(toolpath.punti), c.points);
    for (const std::size_t parts : kPartCounts) {
        EXPECT_EQ(toolpathDifference(toolpath, load(c.text, parts)), std::nullopt) << parts;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, RelativeMovesTest,
    testing::Values(
        // A common end code: retract and lift, wipe, lift more, present the print.
        RelativeCase{"EndCode",
                     ";FLAVOR:Marlin\n;LAYER:0\nG0 X100 Y50 Z0.3\n;TYPE:SKIN\nG1 X110 Y50 E1\n"
                     "G91 ;Relative positioning\nG1 E-2 Z0.2 F2400\nG1 X5 Y5 F3000\nG1 Z10\n"
                     "G90 ;Absolute positioning\nG1 X0 Y200\n",
                     {"0.5000 0.0000 0.0150 L0", "0.7500 0.2500 0.0250 L0",
                      "-5.0000 7.5000 0.5250 L0", "-5.0000 7.5000 0.5250 L1 start"}},
        // The first G0 gives the view's origin, wherever the offsets took it.
        RelativeCase{"OriginInStartCode",
                     ";FLAVOR:Marlin\nG28\nG1 X50 Y50\nG91\nG0 X10 Y-10\nG90\n;LAYER:0\n"
                     ";TYPE:SKIN\nG1 X70 Y40 E1\n",
                     {"0.5000 0.0000 0.0000 L0", "0.5000 0.0000 0.0000 L1 start"}},
        // A part that begins after the layer line finds all it needs behind
        // it before the G91: a guess that took the offsets as positions
        // would be right about everything but the section.
        RelativeCase{"SectionBehindTheLayerStart",
                     "G1 X0 Y0 Z0\nG91\n;LAYER:0\nG1 X0 Y0 Z0\n;TYPE:SKIN\nG1 X1 Y1\nG1 X1 Y1\n",
                     {"0.0500 0.0500 0.0000 L0", "0.1000 0.1000 0.0000 L0",
                      "0.1000 0.1000 0.0000 L1 start"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmira
