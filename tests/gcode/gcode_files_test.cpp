#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "gcode/reader.h"
#include "gcode/writer.h"
#include "support/scratch_folder.h"
#include "support/toolpath_difference.h"

namespace velmira {
namespace {

const std::filesystem::path kFixtures = VELMIRA_FIXTURES;

std::vector<std::string> linesOf(const Toolpath& toolpath) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < toolpath.righe_gcode.size(); ++i) {
        lines.emplace_back(toolpath.righe_gcode[i]);
    }
    return lines;
}

std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    EXPECT_EQ(start, bytes.size()) << "the last line has no CR LF";
    return lines;
}

// The inserted lines leave the toolpath of a saved file as it was. Its tool
// changes are comments now, so the tools are not compared.
void expectSameToolpath(const Toolpath& saved, const Toolpath& original) {
    ASSERT_EQ(saved.punti.size(), original.punti.size());
    for (std::size_t i = 0; i < saved.punti.size(); ++i) {
        ASSERT_EQ(saved.punti[i].Coordinate, original.punti[i].Coordinate) << i;
        ASSERT_EQ(saved.punti[i].Layer, original.punti[i].Layer) << i;
        ASSERT_EQ(saved.punti[i].start, original.punti[i].start) << i;
    }
    EXPECT_EQ(saved.inizio_layer, original.inizio_layer);
}

std::string loadError(const std::filesystem::path& file) {
    try {
        carica_gcode(file);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "loaded";
}

std::string saveError(const Toolpath& toolpath, const std::filesystem::path& file) {
    try {
        salva_gcode(toolpath, file);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "saved";
}

struct FixtureCase {
    std::string file;
    std::size_t lines;
    std::int32_t lastLayer;
    std::uint8_t extruders;
    std::string layerMark = ";LAYER";  // what the slicer's layer starts hold
    std::size_t minPoints = 1000;
};

class FixtureTest : public testing::TestWithParam<FixtureCase> {};

TEST_P(FixtureTest, LoadsEveryLineAndIndexesEveryLayer) {
    const FixtureCase& c = GetParam();
    const Toolpath toolpath = carica_gcode(kFixtures / c.file);
    EXPECT_EQ(toolpath.righe_gcode.size(), c.lines);
    EXPECT_EQ(toolpath.lastLayer, c.lastLayer);
    EXPECT_EQ(toolpath.num_estrusori, c.extruders);

    const std::vector<std::int32_t>& index = toolpath.inizio_layer;
    ASSERT_EQ(index.size(), static_cast<std::size_t>(c.lastLayer) + 2);
    ASSERT_EQ(index.back(), static_cast<std::int32_t>(toolpath.punti.size()));
    EXPECT_GT(toolpath.punti.size(), c.minPoints);
    // Raft points come before layer 0; then each layer's points sit in its span.
    for (std::int32_t i = 0; i < index[0]; ++i) EXPECT_LT(toolpath.punti[i].Layer, 0) << i;
    for (std::int32_t layer = 0; layer <= c.lastLayer; ++layer) {
        ASSERT_LT(index[layer], index[layer + 1]) << "layer " << layer << " has no points";
        for (std::int32_t i = index[layer]; i < index[layer + 1] - (layer == c.lastLayer); ++i) {
            ASSERT_EQ(toolpath.punti[i].Layer, layer) << "point " << i;
        }
    }
    EXPECT_EQ(toolpath.punti.back().Layer, c.lastLayer + 1);
}

TEST_P(FixtureTest, SavesEveryLineInOrderBetweenMixBlocks) {
    const Toolpath toolpath = carica_gcode(kFixtures / GetParam().file);
    ScratchFolder folder;
    salva_gcode(toolpath, folder / "out.gcode");

    const std::vector<std::string> input = linesOf(toolpath);
    const std::vector<std::string> output = crlfLines(readBytes(folder / "out.gcode"));
    std::size_t i = 0;
    std::size_t blocks = 0;
    bool layerSeen = false;
    for (std::size_t j = 0; j < output.size(); ++j) {
        if (output[j].starts_with("M163 S0 P")) {
            ASSERT_LT(j + 3, output.size());
            EXPECT_TRUE(output[j + 1].starts_with("M163 S1 P") &&
                        output[j + 2].starts_with("M163 S2 P") && output[j + 3] == "M164 S0")
                << "output line " << j + 1;
            j += 3;
            ++blocks;
            continue;
        }
        ASSERT_LT(i, input.size()) << "output line " << j + 1 << " is extra: " << output[j];
        layerSeen = layerSeen || input[i].find(GetParam().layerMark) != std::string::npos;
        const bool toolLine = input[i] == "T0" || input[i] == "T1";
        // Tool changes reach the printer only before the first layer.
        const std::string expected = toolLine && layerSeen ? ";" + input[i] : input[i];
        ASSERT_EQ(output[j], expected) << "output line " << j + 1 << ", input line " << i + 1;
        ++i;
    }
    EXPECT_EQ(i, input.size());
    EXPECT_GE(blocks, static_cast<std::size_t>(toolpath.lastLayer));  // a height change each
    expectSameToolpath(carica_gcode(folder / "out.gcode"), toolpath);
}

// Read in parts side by side, wherever the parts begin, a slicer's file
// gives the toolpath of one reading in file order.
TEST_P(FixtureTest, ReadsTheSameToolpathInAnyNumberOfParts) {
    const std::string bytes = readBytes(kFixtures / GetParam().file);
    const Toolpath single = leggi_gcode(GcodeText(bytes), GetParam().file, 1);
    for (const std::size_t parts : {2, 3, 5, 8, 13, 64, 200}) {
        EXPECT_EQ(toolpathDifference(single, leggi_gcode(GcodeText(bytes), GetParam().file, parts)),
                  std::nullopt)
            << parts << " parts";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SlicerFiles, FixtureTest,
    testing::Values(FixtureCase{"vase.gcode", 44348, 159, 1},
                    FixtureCase{"raft.gcode", 7265, 29, 1}, FixtureCase{"dual.gcode", 19599, 59, 2},
                    FixtureCase{"prusa_vase.gcode", 9224, 39, 1},
                    FixtureCase{"prusa_block.gcode", 2184, 19, 1, ";LAYER", 800},
                    FixtureCase{"prusa_spiral.gcode", 2935, 39, 1},
                    FixtureCase{"prusa_dual.gcode", 2213, 19, 2, ";LAYER", 800},
                    FixtureCase{"simplify3d.gcode", 702, 14, 1, "; layer ", 200},
                    FixtureCase{"ideamaker.gcode", 701, 14, 2, ";LAYER", 200}),
    [](const auto& info) { return info.param.file.substr(0, info.param.file.find('.')); });

// Both the file and the line are named, whichever of them fails.
TEST(LoadFileTest, NamesTheFileAndTheReason) {
    ScratchFolder folder;
    const std::string name = (folder / "part.gcode").string();
    EXPECT_EQ(loadError(name), name + ": No such file or directory");
    writeBytes(name, "G28\n;LAYER:x\n");
    EXPECT_EQ(loadError(name), name + ":2: 'x' is not a valid integer value");
}

// A line that does not convert fails the save midway: the folder stays as
// it was, the previous print included.
TEST(SaveTest, ALineThatDoesNotConvertLeavesTheFolderAsItWas) {
    ScratchFolder folder;
    writeBytes(folder / "out.gcode", "the previous print\r\n");
    const auto before = snapshot(folder.path());
    Toolpath damaged;
    damaged.righe_gcode = GcodeText("G28\n;LAYER:0\n;LAYER:x\n");
    EXPECT_EQ(saveError(damaged, folder / "out.gcode"), "'x' is not a valid integer value");
    EXPECT_EQ(snapshot(folder.path()), before);
}

}  // namespace
}  // namespace velmira
