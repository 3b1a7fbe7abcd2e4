#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gcode/reader.h"
#include "gcode/writer.h"
#include "operations/operation_list.h"
#include "support/firmware_walk.h"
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

// The inserted lines leave the toolpath of a saved file as it was: its tool
// changes are comments now, which the loader still takes for tool changes.
void expectSameToolpath(const Toolpath& saved, const Toolpath& original) {
    ASSERT_EQ(saved.punti.size(), original.punti.size());
    for (std::size_t i = 0; i < saved.punti.size(); ++i) {
        ASSERT_EQ(saved.punti[i].Coordinate, original.punti[i].Coordinate) << i;
        ASSERT_EQ(saved.punti[i].Layer, original.punti[i].Layer) << i;
        ASSERT_EQ(saved.punti[i].start, original.punti[i].start) << i;
        ASSERT_EQ(saved.punti[i].estrusore, original.punti[i].estrusore) << i;
    }
    EXPECT_EQ(saved.inizio_layer, original.inizio_layer);
    EXPECT_EQ(saved.layerHeights, original.layerHeights);
    EXPECT_EQ(saved.lastLayer, original.lastLayer);
    EXPECT_EQ(saved.num_estrusori, original.num_estrusori);
    EXPECT_EQ(saved.dialect, original.dialect);
}

std::string savedCopy(const WorkingState& state, Firmware firmware) {
    std::ostringstream copy;
    scrivi_gcode(state.toolpath, state.mixes, copy, firmware);
    return copy.str();
}

// A solid on T0, a gradient over the rest of its layers, and one on T1 where
// the file has it.
void colour(WorkingState& state) {
    const std::int32_t last = state.toolpath.lastLayer;
    state.colore_uno = {0, 0, 100};
    aggiungi(state, operazioneScelta(state, {.range = {0, last / 3}}));
    state.colore_uno = {100, 0, 0};
    state.colore_due = {0, 30, 70};
    aggiungi(state,
             operazioneScelta(state, {.checkGradiente = true, .range = {last / 3 + 1, last}}));
    if (state.toolpath.num_estrusori == 1) return;
    state.colore_uno = {0, 100, 0};
    state.colore_due = {50, 0, 50};
    aggiungi(state, operazioneScelta(
                        state, {.comboestrusore = 1, .checkGradiente = true, .range = {0, last}}));
}

// Percentages of the one move's filament, as the firmware extrudes a mix.
coloreMYC asShares(const coloreMYC& mix) {
    const double sum = mix.M + mix.Y + mix.C;
    return {mix.M / sum * 100, mix.Y / sum * 100, mix.C / sum * 100};
}

// The weights are written to four decimals of a fraction. No layer line
// selects the entry past the last layer: after it the printer keeps the last
// layer's mixes.
void expectMixesRead(const MixTable& read, const MixTable& written) {
    ASSERT_EQ(read.size(), written.size());
    EXPECT_EQ(read.back(), read[read.size() - 2]);
    constexpr double kRounding = 0.02;
    for (std::size_t entry = 0; entry + 1 < read.size(); ++entry) {
        for (const std::uint8_t tool : {0, 1}) {
            const coloreMYC a = mixOfTool(read[entry], tool);
            const coloreMYC b = asShares(mixOfTool(written[entry], tool));
            ASSERT_TRUE(std::abs(a.M - b.M) < kRounding && std::abs(a.Y - b.Y) < kRounding &&
                        std::abs(a.C - b.C) < kRounding)
                << "entry " << entry << ", T" << int{tool} << ": " << a.M << "," << a.Y << ","
                << a.C << " read, " << b.M << "," << b.Y << "," << b.C << " written";
        }
    }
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
        salva_gcode(toolpath, startMixes(toolpath.lastLayer), file);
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
    salva_gcode(toolpath, startMixes(toolpath.lastLayer), folder / "out.gcode");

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
        const std::string& line = input[i];
        const bool toolLine = (line.starts_with("T0") || line.starts_with("T1")) &&
                              (line.size() == 2 || line[2] == ' ' || line[2] == ';');
        // Tool changes reach the printer only before the first layer.
        const std::string expected = toolLine && layerSeen ? ";" + input[i] : input[i];
        ASSERT_EQ(output[j], expected) << "output line " << j + 1 << ", input line " << i + 1;
        ++i;
    }
    EXPECT_EQ(i, input.size());
    EXPECT_GE(blocks, static_cast<std::size_t>(toolpath.lastLayer));  // a height change each
    expectSameToolpath(carica_gcode(folder / "out.gcode"), toolpath);
}

// A copy loaded again reads as the mixes it was written with; saved with the
// same colouring it is the same copy, its own mixing commands given way to
// the new ones.
TEST_P(FixtureTest, ACopyLoadedAndSavedAgainIsTheSameCopy) {
    for (const Firmware firmware : {Firmware::marlin, Firmware::reprap}) {
        WorkingState state;
        openToolpath(state, carica_gcode(kFixtures / GetParam().file));
        EXPECT_TRUE(state.toolpath.fileMixes.empty());
        colour(state);
        const std::string copy = savedCopy(state, firmware);

        Toolpath read = leggi_gcode(GcodeText(copy), "copy.gcode", 1);
        expectSameToolpath(read, state.toolpath);
        // Tool marks and mixing commands on either side of where parts begin.
        for (const std::size_t parts : {2, 5, 13, 64}) {
            const Toolpath inParts = leggi_gcode(GcodeText(copy), "copy.gcode", parts);
            EXPECT_EQ(toolpathDifference(read, inParts), std::nullopt) << parts;
            EXPECT_EQ(inParts.fileMixes, read.fileMixes) << parts;
        }
        EXPECT_GT(read.mixChanges, 0u);
        expectMixesRead(read.fileMixes, state.mixes);
        WorkingState again;
        openToolpath(again, std::move(read));
        colour(again);
        EXPECT_TRUE(savedCopy(again, firmware) == copy)
            << (firmware == Firmware::marlin ? "Marlin" : "RepRapFirmware");
    }
}

// A file coloured by Cura's ColorMix script, saved again: the copy holds
// Velmira's mixing commands only, and from the first layer on the printer
// stays on the virtual tool they set, in a mix they set.
TEST(ColouredFileTest, AColorMixFileSavedAgainHoldsTheCopysMixesOnly) {
    WorkingState state;
    openToolpath(state, carica_gcode(kFixtures / "colormix.gcode"));
    for (const Firmware firmware : {Firmware::marlin, Firmware::reprap}) {
        const std::string copy = savedCopy(state, firmware);
        std::size_t weights = 0, stores = 0, marks = 0;
        for (const std::string& line : crlfLines(copy)) {
            weights += line.starts_with("M163 ");
            stores += line == "M164 S0" || line.starts_with("M567 P0 E");
            marks += line == ";T2";
            EXPECT_FALSE(line.starts_with("M164 S2") || line == "T2") << line;
        }
        EXPECT_EQ(weights, firmware == Firmware::marlin ? 3 * stores : 0);
        EXPECT_EQ(marks, 21u);
        for (const PrintedMove& move : printedMoves(copy)) {
            if (!move.layer || *move.layer < 0) continue;
            ASSERT_EQ(int{move.virtualTool}, 0) << "line " << move.line;
            ASSERT_TRUE(move.mix.has_value()) << "line " << move.line;
        }
    }
}

// The printing moves of two copies of one file, move by move, print the same
// mixes, wherever `wanted` prints a known one (before a file sets a mix the
// printer prints what the last job left, and the copy sets one).
void expectSamePrint(const std::string& copy, const std::string& wanted, SlicerDialect dialect) {
    const std::vector<PrintedMove> moves = printedMoves(copy, dialect);
    const std::vector<PrintedMove> wantedMoves = printedMoves(wanted, dialect);
    ASSERT_EQ(moves.size(), wantedMoves.size());
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const PrintedMove& move = moves[i];
        if (!move.layer || *move.layer < 0) continue;
        const std::optional<coloreMYC>& want = wantedMoves[i].mix;
        if (!want || (move.mix && closeTo(*move.mix, *want))) continue;
        if (++wrong <= 3) ADD_FAILURE() << "copy line " << move.line << ", layer " << *move.layer;
    }
    EXPECT_EQ(wrong, 0u);
}

std::size_t mixingCommands(const std::string& copy) {
    std::size_t count = 0;
    for (const std::string& line : crlfLines(copy))
        count += line.starts_with("M163") || line.starts_with("M164") || line.starts_with("M567");
    return count;
}

// A copy opened again and coloured once more prints its first colouring
// with the second on top, as one save of both would; its mixing commands
// are as many as that save's, and with nothing added it prints what it did.
TEST_P(FixtureTest, ACopyColouredAgainPrintsBothColouringsInOrder) {
    const std::int32_t last = carica_gcode(kFixtures / GetParam().file).lastLayer;
    const auto second = [last](WorkingState& state) {
        state.colore_uno = {30, 30, 40};
        aggiungi(state, operazioneScelta(state, {.range = {last / 4, last / 2}}));
    };
    for (const Firmware firmware : {Firmware::marlin, Firmware::reprap}) {
        WorkingState both;
        openToolpath(both, carica_gcode(kFixtures / GetParam().file));
        colour(both);
        const std::string first = savedCopy(both, firmware);
        second(both);
        const std::string wanted = savedCopy(both, firmware);

        WorkingState again;
        openToolpath(again, leggi_gcode(GcodeText(first), "first.gcode"));
        expectSamePrint(savedCopy(again, firmware), first, both.toolpath.dialect);
        second(again);
        const std::string copy = savedCopy(again, firmware);
        expectSamePrint(copy, wanted, both.toolpath.dialect);
        EXPECT_EQ(mixingCommands(copy), mixingCommands(wanted));
        svuota(again);
        expectSamePrint(savedCopy(again, firmware), first, both.toolpath.dialect);
    }
}

// A file another program coloured prints the same saved with an empty list,
// on Velmira's mixing commands alone.
TEST(ColouredFileTest, AColorMixFileSavedWithoutColouringPrintsWhatItPrinted) {
    const std::string original = readBytes(kFixtures / "colormix.gcode");
    WorkingState state;
    openToolpath(state, carica_gcode(kFixtures / "colormix.gcode"));
    for (const Firmware firmware : {Firmware::marlin, Firmware::reprap})
        expectSamePrint(savedCopy(state, firmware), original, SlicerDialect::cura);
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
                    FixtureCase{"prusa_arcs.gcode", 3175, 39, 1},
                    FixtureCase{"prusa_verbose_dual.gcode", 2224, 19, 2, ";LAYER", 800},
                    FixtureCase{"prusa_wipe.gcode", 2469, 19, 1, ";LAYER", 800},
                    FixtureCase{"simplify3d.gcode", 702, 14, 1, "; layer ", 200},
                    FixtureCase{"ideamaker.gcode", 701, 14, 2, ";LAYER", 200}),
    [](const auto& info) { return info.param.file.substr(0, info.param.file.find('.')); });

// PrusaSlicer names each layer's height in the ";Z:" line after its layer
// change: every layer that prints lies there, whatever the wipes, lifts and
// tool changes between the two. The spiral's layers rise as they print.
TEST(PrusaSlicerFileTest, EachLayerLiesAtTheHeightItsLayerChangeNames) {
    for (const char* file :
         {"prusa_vase.gcode", "prusa_block.gcode", "prusa_block_0.1mm.gcode",
          "prusa_block_0.3mm.gcode", "prusa_dual.gcode", "prusa_arcs.gcode",
          "prusa_perimeters_t1_tower.gcode", "prusa_all_t1.gcode", "prusa_sequential.gcode",
          "prusa_verbose_dual.gcode", "prusa_wipe.gcode"}) {
        const Toolpath toolpath = carica_gcode(kFixtures / file);
        const std::vector<std::string> lines = linesOf(toolpath);
        std::vector<float> named;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i] == ";LAYER_CHANGE" && lines[i + 1].starts_with(";Z:")) {
                named.push_back(std::stof(lines[i + 1].substr(3)));
            }
        }
        ASSERT_EQ(named.size(), toolpath.layerHeights.size()) << file;
        for (std::size_t layer = 0; layer < named.size(); ++layer) {
            const std::optional<float>& height = toolpath.layerHeights[layer];
            if (height) {
                EXPECT_EQ(*height, named[layer]) << file << ", layer " << layer;
            }
        }
    }
}

// In millimetres, as in the view.
double distance(const TPoint3D& a, const TPoint3D& b) {
    return std::hypot(a.X - b.X, a.Y - b.Y) * 20;
}

double distanceToSegment(const TPoint3D& p, const TPoint3D& a, const TPoint3D& b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length = dx * dx + dy * dy;
    const double t =
        length == 0 ? 0 : std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length, 0.0, 1.0);
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy)) * 20;
}

// What a layer's points draw: each point, and the segment that leads into it
// unless a travel reached it.
struct LayerDrawing {
    std::vector<std::pair<TPoint3D, TPoint3D>> pieces;
    double length = 0;  // mm
};

LayerDrawing drawingOf(const Toolpath& toolpath, std::int32_t layer) {
    LayerDrawing drawing;
    // The last layer's span ends with the closing point, past the print.
    const std::int32_t end = toolpath.inizio_layer[layer + 1] - (layer == toolpath.lastLayer);
    for (std::int32_t i = toolpath.inizio_layer[layer]; i < end; ++i) {
        const Punto& p = toolpath.punti[i];
        const bool segment = !p.start && i > 0;
        const TPoint3D& from = segment ? toolpath.punti[i - 1].Coordinate : p.Coordinate;
        drawing.pieces.emplace_back(from, p.Coordinate);
        if (segment) drawing.length += distance(from, p.Coordinate);
    }
    return drawing;
}

// The cylinder's file with the slicer's moves fitted into arcs draws what the
// file of those moves draws, at the same heights: every point of it on their
// path (arcs bulge out of the moves' chords by 0.03 mm at most, and follow
// them within 0.05 mm), and as much of each layer's walls and skins.
TEST(ArcFileTest, DrawsTheArcsWhereTheSlicersMovesRan) {
    const Toolpath arcs = carica_gcode(kFixtures / "prusa_arcs.gcode");
    const Toolpath moves = carica_gcode(kFixtures / "prusa_vase.gcode");
    ASSERT_EQ(arcs.lastLayer, moves.lastLayer);
    EXPECT_EQ(arcs.layerHeights, moves.layerHeights);
    for (std::int32_t layer = 0; layer <= arcs.lastLayer; ++layer) {
        const LayerDrawing drawn = drawingOf(moves, layer);
        const LayerDrawing arcsDrawn = drawingOf(arcs, layer);
        EXPECT_NEAR(arcsDrawn.length, drawn.length, drawn.length * 0.01) << "layer " << layer;
        double farthest = 0;
        for (const auto& [from, to] : arcsDrawn.pieces) {
            double nearest = std::numeric_limits<double>::infinity();
            for (const auto& [a, b] : drawn.pieces) {
                nearest = std::min(nearest, distanceToSegment(to, a, b));
            }
            farthest = std::max(farthest, nearest);
            ASSERT_EQ(to.Z, drawn.pieces.front().second.Z) << "layer " << layer;
        }
        EXPECT_LT(farthest, 0.08) << "layer " << layer;
    }
    // The end code lifts the nozzle 0.2 and 10 mm in a relative section, then
    // presents the print at X0 Y200; the view's origin is the first travel of
    // the first layer, to 86.534, 87.147.
    const TPoint3D& end = arcs.punti.back().Coordinate;
    EXPECT_NEAR(end.X * 20 + 86.534, 0, 1e-4);
    EXPECT_NEAR(end.Y * 20 + 87.147, 200, 1e-4);
    EXPECT_NEAR(end.Z * 20, *arcs.layerHeights.back() + 10.2, 1e-4);
}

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
