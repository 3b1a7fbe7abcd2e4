#include "gcode/reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace velmira {
namespace {

Toolpath load(std::string text) { return leggi_gcode(GcodeText(std::move(text)), "part.gcode"); }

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
    EXPECT_EQ(toolpath.ultimo_layer, 0);
    EXPECT_EQ(toolpath.num_estrusori, 1);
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
    EXPECT_EQ(toolpath.ultimo_layer, 1);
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
        EXPECT_EQ(toolpath.punti[i].colore, colore_iniziale(tools[i])) << i;
    }
    EXPECT_EQ(describe(toolpath.punti[0]), "0.0000 0.0000 0.0000 L0 start");
    EXPECT_EQ(toolpath.num_estrusori, 2);  // once a T1 is seen, also after going back to T0
    EXPECT_EQ(load("T0\n T1\nT1 \n").num_estrusori, 1);
}

struct LayerCase {
    std::string name;
    std::string text;
    std::vector<std::int32_t> pointLayers;  // the closing point's last
    std::vector<std::int32_t> inizio_layer;
    std::int32_t ultimo_layer;
};

class LayerIndexTest : public testing::TestWithParam<LayerCase> {};

TEST_P(LayerIndexTest, IndexesTheFirstPointOfEachLayer) {
    const LayerCase& c = GetParam();
    const Toolpath toolpath = load(c.text);
    std::vector<std::int32_t> layers;
    for (const Punto& p : toolpath.punti) layers.push_back(p.Layer);
    EXPECT_EQ(layers, c.pointLayers);
    EXPECT_EQ(toolpath.inizio_layer, c.inizio_layer);
    EXPECT_EQ(toolpath.ultimo_layer, c.ultimo_layer);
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

TEST_P(ReaderErrorTest, NamesFileAndLine) {
    const auto& [text, message] = GetParam();
    try {
        load(text);
        FAIL() << text << " loaded";
    } catch (const GcodeError& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, ReaderErrorTest,
    testing::Values(
        std::pair{"G28\n;LAYER:x\n", "part.gcode:2: 'x' is not a valid integer value"},
        std::pair{";LAYER\n", "part.gcode:1: '' is not a valid integer value"},
        std::pair{";LAYER:2.5\n", "part.gcode:1: '2.5' is not a valid integer value"},
        std::pair{";LAYER:0\r\nG1 X12.5mm Y1\r\n",
                  "part.gcode:2: '12.5mm' is not a valid integer value"},
        std::pair{";LAYER:2147483648\n", "part.gcode:1: '2147483648' is not a valid integer value"},
        std::pair{";LAYER:1000001\n",
                  "part.gcode:1: layer number 1000001 is out of range (at most 1000000)"},
        std::pair{";LAYER:0\n;LAYER_COUNT:2147483647\n",
                  "part.gcode:2: layer number 2147483647 is out of range (at most 1000000)"},
        std::pair{std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                  "part.gcode:3: the line holds a NUL byte: this is not a text G-code file"}));

}  // namespace
}  // namespace velmira
