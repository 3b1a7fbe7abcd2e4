#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "gcode/reader.h"
#include "gcode/writer.h"
#include "io/path_text.h"
#include "operations/operation_list.h"
#include "support/firmware_walk.h"
#include "support/scratch_folder.h"

namespace velmira {
namespace {

const std::filesystem::path kFixtures = VELMIRA_FIXTURES;
const std::filesystem::path kDual = kFixtures / "dual.gcode";

std::string mixingCopy(const WorkingState& state) {
    std::ostringstream out;
    scrivi_gcode(state.toolpath, state.mixes, out);
    return out.str();
}

struct InfoCase {
    std::string file;
    std::string lines;
    std::string lastLayer;
    std::string extruders;
    std::string dialect;
    std::string heights;
    std::string mixes = "0";

    friend void PrintTo(const InfoCase& c, std::ostream* os) { *os << c.file; }
};

class CliInfo : public testing::TestWithParam<InfoCase> {};

TEST_P(CliInfo, PrintsOneLineOfJson) {
    const InfoCase& c = GetParam();
    const std::filesystem::path file = kFixtures / c.file;
    const CliResult result = runCliWith({file.string(), "--info"});
    EXPECT_EQ(result.status, kExitDone);
    EXPECT_EQ(result.err, "");
    const std::string points = std::to_string(carica_gcode(file).punti.size());
    EXPECT_EQ(result.out, R"({"lines":)" + c.lines + R"(,"points":)" + points +
                              R"(,"last_layer":)" + c.lastLayer + R"(,"extruders":)" + c.extruders +
                              R"(,"dialect":")" + c.dialect + R"(","height_mm":)" + c.heights +
                              R"(,"mixes":)" + c.mixes + "}\n");
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CliInfo,
    testing::Values(InfoCase{"vase.gcode", "44348", "159", "1", "cura", "[0.3,32.1]"},
                    InfoCase{"dual.gcode", "19599", "59", "2", "cura", "[0.3,12.1]"},
                    // The raft's layers have no heights of their own.
                    InfoCase{"raft.gcode", "7265", "29", "1", "cura", "[1.66,7.24]"},
                    // 40 layer changes
                    InfoCase{"prusa_vase.gcode", "9224", "39", "1", "prusaslicer", "[0.35,12.05]"},
                    InfoCase{"simplify3d.gcode", "702", "14", "1", "simplify3d", "[0.2,3]"},
                    InfoCase{"ideamaker.gcode", "701", "14", "2", "ideamaker", "[0.2,3]"},
                    // A mix for each layer from 5 to 25, each another.
                    InfoCase{"colormix.gcode", "7348", "29", "1", "cura", "[1.66,7.24]", "21"}));

// Each colouring must be the window's Add with the editor set as the
// command line says; the file written is compared with that Add's save.
struct WindowCase {
    std::string name;
    std::vector<std::string> colourings;
    std::function<void(WorkingState&)> window;

    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

class CliColouring : public testing::TestWithParam<WindowCase> {};

TEST_P(CliColouring, WritesWhatTheWindowWouldSave) {
    const WindowCase& c = GetParam();
    const ScratchFolder scratch;
    std::vector<std::string> args{kDual.string(), "-o", (scratch / "out.gcode").string()};
    args.insert(args.end(), c.colourings.begin(), c.colourings.end());

    const CliResult result = runCliWith(args);
    ASSERT_EQ(result.status, kExitDone) << result.err;
    EXPECT_EQ(result.out, "");

    WorkingState window;
    openToolpath(window, carica_gcode(kDual));
    c.window(window);
    EXPECT_TRUE(readBytes(scratch / "out.gcode") == mixingCopy(window));
}

INSTANTIATE_TEST_SUITE_P(
    DualFixture, CliColouring,
    testing::Values(
        WindowCase{"NoColouring", {}, [](WorkingState&) {}},
        WindowCase{"SolidFirstTool",
                   {"--solid", "3-20:T0:10,20,70"},
                   [](WorkingState& s) {
                       s.colore_uno = {10, 20, 70};
                       aggiungi(s, operazioneScelta(s, {.combocolore = 0, .range = {3, 20}}));
                   }},
        WindowCase{"SolidSecondTool",
                   {"--solid", "3-20:T1:10,20,70"},
                   [](WorkingState& s) {
                       s.colore_due = {10, 20, 70};
                       aggiungi(s, operazioneScelta(s, {.combocolore = 1, .range = {3, 20}}));
                   }},
        WindowCase{"GradientFirstTool",
                   {"--gradient", "0-59:T0:0,0,100:100,0,0"},
                   [](WorkingState& s) {
                       s.colore_uno = {0, 0, 100};
                       s.colore_due = {100, 0, 0};
                       aggiungi(
                           s,
                           operazioneScelta(
                               s, {.comboestrusore = 0, .checkGradiente = true, .range = {0, 59}}));
                   }},
        // The later colouring paints over the earlier one where they overlap.
        WindowCase{"OverlapInOrder",
                   {"--solid", "10-30:T1:0,0,100", "--gradient", "0-15:T1:50,50,0:0,50,50"},
                   [](WorkingState& s) {
                       s.colore_due = {0, 0, 100};
                       aggiungi(s, operazioneScelta(s, {.combocolore = 1, .range = {10, 30}}));
                       s.colore_uno = {50, 50, 0};
                       s.colore_due = {0, 50, 50};
                       aggiungi(
                           s,
                           operazioneScelta(
                               s, {.comboestrusore = 1, .checkGradiente = true, .range = {0, 15}}));
                   }}),
    [](const auto& info) { return info.param.name; });

// The mix block before each change to T1: in the dual fixture T1 takes over
// once in every even layer.
std::vector<std::string> mixBeforeEachSecondTool(const std::string& copy) {
    std::vector<std::string> lines;
    std::istringstream in(copy);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<std::string> mixes;
    for (std::size_t i = 4; i < lines.size(); ++i) {
        if (lines[i] != ";T1\r") continue;
        mixes.push_back(lines[i - 4] + lines[i - 3] + lines[i - 2] + lines[i - 1]);
    }
    return mixes;
}

TEST(CliGradient, StepsThroughTheRangeAndStopsShortOfTheEndMix) {
    const ScratchFolder scratch;
    const CliResult result = runCliWith({kDual.string(), "--gradient", "0-9:T1:100,0,0:0,0,100",
                                         "-o", (scratch / "out.gcode").string()});
    ASSERT_EQ(result.status, kExitDone) << result.err;

    const std::vector<std::string> mixes =
        mixBeforeEachSecondTool(readBytes(scratch / "out.gcode"));
    ASSERT_GE(mixes.size(), 6u);
    const auto block = [](const std::string& m, const std::string& y, const std::string& c) {
        return "M163 S0 P" + m + "\rM163 S1 P" + y + "\rM163 S2 P" + c + "\rM164 S0\r";
    };
    // Layers 0, 2, 4, 6 and 8 of 0 to 9, then layer 10 outside the range.
    EXPECT_EQ(mixes[0], block("1.0", "0.0", "0.0"));
    EXPECT_EQ(mixes[1], block("0.8", "0.0", "0.2"));
    EXPECT_EQ(mixes[2], block("0.6", "0.0", "0.4"));
    EXPECT_EQ(mixes[3], block("0.4", "0.0", "0.6"));
    EXPECT_EQ(mixes[4], block("0.2", "0.0", "0.8"));
    EXPECT_EQ(mixes[5], block("0.0", "1.0", "0.0"));
}

// A slicer's post-processing step hands over one file to change in place.
TEST(CliOutput, CanReplaceTheInput) {
    const ScratchFolder scratch;
    const std::filesystem::path file = scratch / "part.gcode";
    std::filesystem::copy_file(kDual, file);

    const CliResult result =
        runCliWith({file.string(), "--solid", "0-59:T0:0,100,0", "-o", file.string(), "--info"});
    ASSERT_EQ(result.status, kExitDone) << result.err;

    WorkingState window;
    openToolpath(window, carica_gcode(kDual));
    window.colore_uno = {0, 100, 0};
    aggiungi(window, operazioneScelta(window, {.combocolore = 0, .range = {0, 59}}));
    EXPECT_TRUE(readBytes(file) == mixingCopy(window));
    // The figures are those of the file as it was read.
    EXPECT_TRUE(result.out.starts_with(R"({"lines":19599,)")) << result.out;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 1);
}

// Arguments come in UTF-8. Names beyond ASCII reach the disk with the
// letters typed, on Windows too, where the system's code page would garble
// them; messages quote them as typed.
TEST(CliOutput, KeepsTheLettersOfFileNames) {
    const ScratchFolder scratch;
    const std::filesystem::path input = scratch.path() / pathFromUtf8("stampa \xc3\xa8.gcode");
    const std::filesystem::path output = scratch.path() / pathFromUtf8("copia \xe2\x82\xac.gcode");
    const std::filesystem::path recipe = scratch.path() / pathFromUtf8("ricetta \xc3\xbc.json");
    std::filesystem::copy_file(kDual, input);

    CliResult result = runCliWith({utf8Name(input), "--solid", "0-59:T0:0,100,0", "-o",
                                   utf8Name(output), "--save-recipe", utf8Name(recipe)});
    ASSERT_EQ(result.status, kExitDone) << result.err;
    std::set<std::u16string> names;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
        names.insert(entry.path().filename().u16string());
    }
    EXPECT_EQ(names, (std::set<std::u16string>{u"stampa \u00e8.gcode", u"copia \u20ac.gcode",
                                               u"ricetta \u00fc.json"}));

    std::filesystem::remove(recipe);
    result = runCliWith({utf8Name(input), "--recipe", utf8Name(recipe), "-o", utf8Name(output)});
    EXPECT_EQ(result.err, "velmira-cli: " + utf8Name(recipe) + ": No such file or directory\n");
}

TEST(CliOutput, SpeaksRepRapFirmwareWhenAsked) {
    const ScratchFolder scratch;
    const CliResult result =
        runCliWith({kDual.string(), "--solid", "3-20:T1:10,20,70", "--firmware", "reprap", "-o",
                    (scratch / "out.gcode").string()});
    ASSERT_EQ(result.status, kExitDone) << result.err;

    WorkingState window;
    openToolpath(window, carica_gcode(kDual));
    window.colore_due = {10, 20, 70};
    aggiungi(window, operazioneScelta(window, {.combocolore = 1, .range = {3, 20}}));
    std::ostringstream reprap;
    scrivi_gcode(window.toolpath, window.mixes, reprap, Firmware::reprap);
    EXPECT_TRUE(readBytes(scratch / "out.gcode") == reprap.str());
    EXPECT_EQ(reprap.str().find("M163"), std::string::npos);
}

const std::vector<std::string> kTwoColourings{"--solid", "3-20:T1:10,20,70", "--gradient",
                                              "0-59:T0:12.5,37.5,50:0,0,100"};

// The copy the colourings alone write.
std::string copyOf(const std::vector<std::string>& colourings, const ScratchFolder& scratch) {
    std::vector<std::string> args{kDual.string(), "-o", (scratch / "expected.gcode").string()};
    args.insert(args.end(), colourings.begin(), colourings.end());
    const CliResult result = runCliWith(args);
    EXPECT_EQ(result.status, kExitDone) << result.err;
    return readBytes(scratch / "expected.gcode");
}

// A colour asked for prints as the mix matched to it, with a line on stderr
// that tells which mix that is and how near it comes.
struct ColourCase {
    std::string name;
    std::vector<std::string> options;
    std::string err;
    std::vector<std::string> sameAs;  // the colourings as mixes

    friend void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }
};

const std::string kWhiteBlackRed = "#ffffff,#000000,#e02020";

class CliColourTarget : public testing::TestWithParam<ColourCase> {};

TEST_P(CliColourTarget, WritesTheMatchedMixAndSaysHowNearItIs) {
    const ColourCase& c = GetParam();
    const ScratchFolder scratch;
    std::vector<std::string> args{kDual.string(), "-o", (scratch / "out.gcode").string()};
    args.insert(args.end(), c.options.begin(), c.options.end());

    const CliResult result = runCliWith(args);
    ASSERT_EQ(result.status, kExitDone) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
    EXPECT_TRUE(readBytes(scratch / "out.gcode") == copyOf(c.sameAs, scratch));
}

INSTANTIATE_TEST_SUITE_P(
    Colours, CliColourTarget,
    testing::Values(
        ColourCase{"OrangeInRYB",
                   {"--solid", "10-20:T0:#ff8000"},
                   "#ff8000 -> 56,44,0 (#ff903f, dE 4.6)\n",
                   {"--solid", "10-20:T0:56,44,0"}},
        ColourCase{"GradientInMYC",
                   {"--gradient", "0-30:T1:#FF8000:#f1c27d", "--palette", "myc"},
                   "#ff8000 -> 37,63,0 (#ffa15e, dE 8.8)\n"
                   "#f1c27d -> 29,60,11 (#e3b566, dE 4.0)\n",
                   {"--gradient", "0-30:T1:37,63,0:29,60,11"}},
        ColourCase{"GreyOfWhiteAndBlackFilament",
                   {"--palette", kWhiteBlackRed, "--gradient", "0-30:T0:#808080:100,0,0"},
                   "#808080 -> 50,50,0 (#808080, dE 0.0)\n",
                   {"--gradient", "0-30:T0:50,50,0:100,0,0"}},
        ColourCase{"BlueOutOfReach",
                   {"--palette", kWhiteBlackRed, "--solid", "1-2:T1:#0000ff"},
                   "#0000ff -> 27,72,1 (#474747, dE 33.2)\n"
                   "velmira-cli: warning: #0000ff is out of reach of these filaments: the "
                   "nearest mix is dE 33.2 away\n",
                   {"--solid", "1-2:T1:27,72,1"}},
        // Every colour gets its line, the same one twice too.
        ColourCase{"EachColourInTurn",
                   {"--solid", "1-2:T0:#ff8000", "--solid", "3-4:T0:10,20,70", "--solid",
                    "5-6:T0:#ff8000"},
                   "#ff8000 -> 56,44,0 (#ff903f, dE 4.6)\n#ff8000 -> 56,44,0 (#ff903f, dE 4.6)\n",
                   {"--solid", "1-2:T0:56,44,0", "--solid", "3-4:T0:10,20,70", "--solid",
                    "5-6:T0:56,44,0"}},
        ColourCase{"PaletteWithoutColours", {"--palette", "myc"}, "", {}}),
    [](const auto& info) { return info.param.name; });

// The recipe keeps the mix chosen and the colour beside it; read again, in
// another palette, it applies that mix without matching anew.
TEST(CliRecipe, KeepsTheColourAskedForAndNeverMatchesAgain) {
    const ScratchFolder scratch;
    const std::string recipe = (scratch / "r.json").string();
    const CliResult saved =
        runCliWith({kDual.string(), "--solid", "10-20:T0:#ff8000", "--save-recipe", recipe});
    ASSERT_EQ(saved.status, kExitDone) << saved.err;
    EXPECT_NE(readBytes(recipe).find(R"("target": "#ff8000")"), std::string::npos);

    const CliResult applied = runCliWith({kDual.string(), "--palette", "myc", "--recipe", recipe,
                                          "-o", (scratch / "out.gcode").string()});
    ASSERT_EQ(applied.status, kExitDone) << applied.err;
    EXPECT_EQ(applied.err, "");
    EXPECT_TRUE(readBytes(scratch / "out.gcode") ==
                copyOf({"--solid", "10-20:T0:56,44,0"}, scratch));
}

// A recipe saved from the command line, applied again, writes the same bytes,
// whether to a copy or over the input as a slicer calls the tool.
TEST(CliRecipe, SavedAndAppliedAgainGivesTheSameCopy) {
    const ScratchFolder scratch;
    const std::string recipe = (scratch / "r.json").string();
    std::vector<std::string> save{kDual.string(), "--save-recipe", recipe};
    save.insert(save.end(), kTwoColourings.begin(), kTwoColourings.end());
    const CliResult saved = runCliWith(save);
    ASSERT_EQ(saved.status, kExitDone) << saved.err;
    EXPECT_EQ(saved.err, "");
    const std::string expected = copyOf(kTwoColourings, scratch);

    const CliResult applied =
        runCliWith({kDual.string(), "--recipe", recipe, "-o", (scratch / "a.gcode").string()});
    ASSERT_EQ(applied.status, kExitDone) << applied.err;
    EXPECT_TRUE(readBytes(scratch / "a.gcode") == expected);

    const std::filesystem::path inPlace = scratch / "part.gcode";
    std::filesystem::copy_file(kDual, inPlace);
    const CliResult replaced = runCliWith({"--recipe", recipe, "--in-place", inPlace.string()});
    ASSERT_EQ(replaced.status, kExitDone) << replaced.err;
    EXPECT_EQ(replaced.err, "");
    EXPECT_TRUE(readBytes(inPlace) == expected);

    // Saving again what was read gives the same recipe, byte for byte.
    const std::string again = (scratch / "again.json").string();
    ASSERT_EQ(runCliWith({kDual.string(), "--recipe", recipe, "--save-recipe", again}).status,
              kExitDone);
    EXPECT_EQ(readBytes(again), readBytes(recipe));
}

// Later operations paint over earlier ones, so the recipe's place among the
// colourings shows in the copy.
TEST(CliRecipe, AppliesItsOperationsWhereItStandsInTheOrder) {
    const ScratchFolder scratch;
    const std::string recipe = (scratch / "r.json").string();
    ASSERT_EQ(runCliWith({kDual.string(), "--gradient", "0-30:T1:100,0,0:0,0,100", "--save-recipe",
                          recipe})
                  .status,
              kExitDone);
    const std::vector<std::string> solid{"--solid", "10-20:T1:0,100,0"};

    for (const bool recipeFirst : {true, false}) {
        std::vector<std::string> args{kDual.string(), "-o", (scratch / "out.gcode").string()};
        std::vector<std::string> same{"--gradient", "0-30:T1:100,0,0:0,0,100"};
        if (recipeFirst) {
            args.insert(args.end(), {"--recipe", recipe});
            args.insert(args.end(), solid.begin(), solid.end());
            same.insert(same.end(), solid.begin(), solid.end());
        } else {
            args.insert(args.end(), solid.begin(), solid.end());
            args.insert(args.end(), {"--recipe", recipe});
            same.insert(same.begin(), solid.begin(), solid.end());
        }
        ASSERT_EQ(runCliWith(args).status, kExitDone);
        EXPECT_TRUE(readBytes(scratch / "out.gcode") == copyOf(same, scratch)) << recipeFirst;
    }
}

// A re-sliced model may have fewer layers: the recipe still applies, cut.
TEST(CliRecipe, CutsRangesPastTheLastLayerWithAWarning) {
    const ScratchFolder scratch;
    const std::string recipe = (scratch / "r.json").string();
    writeBytes(recipe, R"({"version": 1, "operations": [
        {"type": "solid", "tool": "T0", "range": "70-80", "mix": {"M": 0, "Y": 0, "C": 100}},
        {"type": "gradient", "tool": "T1", "range": "40-200",
         "from": {"M": 0, "Y": 0, "C": 100}, "to": {"M": 100, "Y": 0, "C": 0}}]})");

    const CliResult result =
        runCliWith({kDual.string(), "--recipe", recipe, "-o", (scratch / "out.gcode").string()});

    ASSERT_EQ(result.status, kExitDone) << result.err;
    EXPECT_EQ(result.err,
              "velmira-cli: warning: " + recipe +
                  ": operation 1: skipped: the layers 70-80 lie past the file's last layer, 59\n"
                  "velmira-cli: warning: " +
                  recipe +
                  ": operation 2: the layers 40-200 are cut to 40-59, the file's last layer "
                  "being 59\n");
    EXPECT_TRUE(readBytes(scratch / "out.gcode") ==
                copyOf({"--gradient", "40-59:T1:0,0,100:100,0,0"}, scratch));
}

// A recipe in millimetres paints the same heights of a model sliced at any
// layer height, as the printer runs the copy.
TEST(CliRecipe, InMillimetresColoursTheSameHeightsAtAnyLayerHeight) {
    const ScratchFolder scratch;
    const std::string recipe = (scratch / "r.json").string();
    writeBytes(recipe, R"({"version": 1, "operations": [
        {"type": "solid", "tool": "T0", "range": "2mm-4mm", "mix": {"M": 0, "Y": 0, "C": 100}}]})");

    for (const char* file : {"prusa_block_0.1mm.gcode", "prusa_block_0.3mm.gcode"}) {
        const std::filesystem::path copy = scratch / "out.gcode";
        const CliResult result =
            runCliWith({(kFixtures / file).string(), "--recipe", recipe, "-o", copy.string()});
        ASSERT_EQ(result.status, kExitDone) << result.err;
        EXPECT_EQ(result.err, "");

        std::size_t inside = 0;
        std::size_t outside = 0;
        for (const PrintedMove& move : printedMoves(readBytes(copy), SlicerDialect::prusaSlicer)) {
            if (!move.layer) continue;
            const bool blue = move.mix && *move.mix == coloreMYC{0, 0, 100};
            const bool wanted = move.z >= 2 && move.z <= 4;
            (wanted ? inside : outside) += 1;
            ASSERT_EQ(blue, wanted) << file << " line " << move.line << " at Z" << move.z;
        }
        EXPECT_GT(inside, 0u) << file;
        EXPECT_GT(outside, 0u) << file;
    }
}

// Millimetres that pick no layer are a range that does not fit the file,
// in a recipe as on the command line.
TEST(CliRecipe, InMillimetresPickingNoLayerIsRefused) {
    const ScratchFolder scratch;
    const std::string recipe = (scratch / "r.json").string();
    writeBytes(recipe, R"({"version": 1, "operations": [
        {"type": "solid", "tool": "T0", "range": "0-5", "mix": {"M": 0, "Y": 0, "C": 100}},
        {"type": "solid", "tool": "T0", "range": "20mm-30mm", "mix": {"M": 0, "Y": 0, "C": 100}}]})");
    const CliResult result =
        runCliWith({kDual.string(), "--recipe", recipe, "-o", (scratch / "out.gcode").string()});
    EXPECT_EQ(result.status, kExitUsage);
    EXPECT_NE(
        result.err.find(recipe + ": operation 2: no layer lies within 20mm-30mm: the file's layers "
                                 "lie from 0.3 to 12.1 mm"),
        std::string::npos)
        << result.err;
    EXPECT_FALSE(std::filesystem::exists(scratch / "out.gcode"));
}

// Status 1: the message names the file, and the line where there is one.
struct FileCase {
    std::string name;
    std::string inputText;  // written to in.gcode; empty: no input file
    std::string output;     // relative to the scratch folder
    std::string message;

    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class CliFileError : public testing::TestWithParam<FileCase> {};

TEST_P(CliFileError, EndsWithStatusOneAndNamesTheFile) {
    const FileCase& c = GetParam();
    const ScratchFolder scratch;
    const std::filesystem::path input = scratch / "in.gcode";
    if (!c.inputText.empty()) writeBytes(input, c.inputText);

    const CliResult result =
        runCliWith({input.string(), "--info", "-o", (scratch / c.output).string()});
    EXPECT_EQ(result.status, kExitFileFailed);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "velmira-cli: " + (scratch / c.message).string() + "\n");
    EXPECT_FALSE(std::filesystem::exists(scratch / c.output));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CliFileError,
    testing::Values(FileCase{"MissingInput", "", "out.gcode",
                             "in.gcode: No such file or directory"},
                    FileCase{"MalformedMove", ";LAYER:0\nG0 X1 Y1\nG1 X12.5mm Y3\n", "out.gcode",
                             "in.gcode:3: '12.5mm' is not a valid integer value"},
                    FileCase{"OutputFolderMissing", ";LAYER:0\nG0 X1 Y1\n", "gone/out.gcode",
                             "gone/out.gcode: No such file or directory"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmira
