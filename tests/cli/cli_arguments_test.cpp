#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cli/cli_plan.h"
#include "cli_test_support.h"
#include "support/print_records.h"
#include "support/scratch_folder.h"

namespace velmira {
namespace {

const std::filesystem::path kFixtures = VELMIRA_FIXTURES;

TEST(CliArguments, KeepsColouringsInCommandLineOrderWhereverTheOptionsStand) {
    const CliPlan plan =
        parseArguments({"--gradient", "0-59:T1:100,0,0:0,0,100", "part.gcode", "-o", "out.gcode",
                        "--info", "--solid", "3-7:T0:12.5,37.5,50"});
    EXPECT_FALSE(plan.help);
    EXPECT_EQ(plan.input, "part.gcode");
    EXPECT_EQ(plan.output, "out.gcode");
    EXPECT_TRUE(plan.info);
    ASSERT_EQ(plan.operations.size(), 2u);

    const auto& gradient = std::get<Colouring>(plan.operations[0]);
    EXPECT_TRUE(gradient.gradient);
    EXPECT_EQ(gradient.range.layers, (LayerRange{0, 59}));
    EXPECT_EQ(gradient.tool, 1);
    EXPECT_EQ(gradient.first, (coloreMYC{100, 0, 0}));
    EXPECT_EQ(gradient.second, (coloreMYC{0, 0, 100}));

    const auto& solid = std::get<Colouring>(plan.operations[1]);
    EXPECT_FALSE(solid.gradient);
    EXPECT_EQ(solid.range.layers, (LayerRange{3, 7}));
    EXPECT_EQ(solid.tool, 0);
    EXPECT_EQ(solid.first, (coloreMYC{12.5, 37.5, 50}));
}

// Millimetres wait for the file to pick their layers; the text is kept for a recipe.
TEST(CliArguments, ReadsRangesInMillimetres) {
    const CliPlan plan =
        parseArguments({"part.gcode", "-o", "out.gcode", "--gradient",
                        "2.4mm-10mm:T0:100,0,0:0,0,100", "--solid", "0mm-0.3mm:T0:0,0,100"});
    ASSERT_EQ(plan.operations.size(), 2u);
    const auto& gradient = std::get<Colouring>(plan.operations[0]);
    EXPECT_EQ(gradient.range.text, "2.4mm-10mm");
    EXPECT_EQ(gradient.range.heights, (HeightRange{2.4f, 10.0f}));
    const auto& solid = std::get<Colouring>(plan.operations[1]);
    EXPECT_EQ(solid.range.heights, (HeightRange{0.0f, 0.3f}));
}

TEST(CliArguments, WritesMarlinUnlessTheFirmwareIsNamed) {
    EXPECT_EQ(parseArguments({"part.gcode", "-o", "out.gcode"}).firmware, Firmware::marlin);
    EXPECT_EQ(parseArguments({"part.gcode", "--firmware", "reprap", "-o", "out.gcode"}).firmware,
              Firmware::reprap);
    EXPECT_EQ(parseArguments({"--firmware", "marlin", "part.gcode", "--info"}).firmware,
              Firmware::marlin);
}

// The palette may come after the colours, so they wait for it unmatched.
TEST(CliArguments, KeepsColoursAskedForInPlaceOfMixes) {
    const CliPlan plan =
        parseArguments({"part.gcode", "-o", "out.gcode", "--solid", "10-20:T0:#FF8000",
                        "--gradient", "0-99:T1:#ffffff:20,30,50", "--palette", "myc"});
    ASSERT_EQ(plan.operations.size(), 2u);
    const auto& solid = std::get<Colouring>(plan.operations[0]);
    EXPECT_EQ(solid.firstTarget, (coloreRGB{255, 128, 0}));
    const auto& gradient = std::get<Colouring>(plan.operations[1]);
    EXPECT_EQ(gradient.firstTarget, (coloreRGB{255, 255, 255}));
    EXPECT_EQ(gradient.secondTarget, std::nullopt);
    EXPECT_EQ(gradient.second, (coloreMYC{20, 30, 50}));
    EXPECT_EQ(plan.palette, Palette::MYC);
}

TEST(CliArguments, MatchesInTheRYBPaletteUnlessAnotherIsNamed) {
    EXPECT_EQ(parseArguments({"part.gcode", "--info"}).palette, Palette::RYB);
    EXPECT_EQ(parseArguments({"part.gcode", "--info", "--palette", "ryb"}).palette, Palette::RYB);
    EXPECT_EQ(parseArguments({"part.gcode", "--info", "--palette", "myc"}).palette, Palette::MYC);
    EXPECT_EQ(
        parseArguments({"--palette", "#ffffff,#000000,#E02020", "part.gcode", "--info"}).palette,
        Palette::own({coloreRGB{255, 255, 255}, {0, 0, 0}, {224, 32, 32}}));
}

TEST(CliArguments, HelpAndVersionWinOverEverythingAfterThem) {
    for (const auto& [option, printed] : {std::pair{"--help", "Usage: velmira-cli INPUT"},
                                          std::pair{"--version", "velmira-cli "}}) {
        const CliResult result = runCliWith({"part.gcode", option, "--bogus"});
        EXPECT_EQ(result.status, kExitDone) << option;
        EXPECT_TRUE(result.out.starts_with(printed)) << result.out;
        EXPECT_EQ(result.err, "") << option;
    }
}

struct MixCase {
    std::string text;
    coloreMYC mix;

    friend void PrintTo(const MixCase& c, std::ostream* os) { *os << c.text; }
};

class CliMixText : public testing::TestWithParam<MixCase> {};

TEST_P(CliMixText, ReadsTheShares) {
    const Colouring colouring = parseColouring("--solid", "0-1:T0:" + GetParam().text);
    EXPECT_EQ(colouring.first, GetParam().mix);
}

INSTANTIATE_TEST_SUITE_P(Accepted, CliMixText,
                         testing::Values(MixCase{"100,0,0", {100, 0, 0}},
                                         MixCase{"0.5,99.5,0", {0.5, 99.5, 0}},
                                         MixCase{".5,99.50,0", {0.5, 99.5, 0}},
                                         MixCase{"33.3,33.3,33.3", {33.3, 33.3, 33.3}},
                                         MixCase{"33.4,33.4,33.3", {33.4, 33.4, 33.3}},
                                         MixCase{"60,50,0", {60, 50, 0}},
                                         MixCase{"0,0,0.1", {0, 0, 0.1}}));

// Every wrong command line ends with status 2, a message that says what is
// wrong and a hint to --help, and leaves no output file behind, even when it
// is only found wrong once the file is loaded.
struct UsageCase {
    std::string name;
    std::string input;  // a fixture, or none
    std::vector<std::string> options;
    std::string message;

    friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class CliUsageError : public testing::TestWithParam<UsageCase> {};

TEST_P(CliUsageError, EndsWithStatusTwoAndWritesNothing) {
    const UsageCase& c = GetParam();
    const ScratchFolder scratch;
    std::vector<std::string> args;
    if (!c.input.empty()) args.push_back((kFixtures / c.input).string());
    for (const std::string& option : c.options) {
        args.push_back(option == "OUT" ? (scratch / "out.gcode").string() : option);
    }

    const CliResult result = runCliWith(args);
    EXPECT_EQ(result.status, kExitUsage);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("velmira-cli: ")) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_TRUE(result.err.ends_with("Try 'velmira-cli --help' for the usage.\n")) << result.err;
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Rejected, CliUsageError,
    testing::Values(
        UsageCase{"NoArguments", "", {}, "no INPUT file given"},
        UsageCase{"NoInput", "", {"--info"}, "no INPUT file given"},
        UsageCase{"NothingToDo", "dual.gcode", {}, "nothing to do: give --info or -o OUTPUT"},
        UsageCase{"ColouringWithoutOutput",
                  "dual.gcode",
                  {"--info", "--solid", "0-5:T0:0,0,100"},
                  "the colourings need -o OUTPUT"},
        UsageCase{"RecipeWithoutOutput",
                  "dual.gcode",
                  {"--recipe", "r.json"},
                  "the colourings need -o OUTPUT, --in-place or --save-recipe"},
        UsageCase{"InPlaceAndOutput",
                  "dual.gcode",
                  {"--in-place", "-o", "OUT"},
                  "--in-place writes over INPUT, so -o OUTPUT cannot go with it"},
        UsageCase{"RecipeSavedTwice",
                  "dual.gcode",
                  {"--save-recipe", "OUT", "--save-recipe", "OUT"},
                  "--save-recipe is given twice"},
        UsageCase{"UnknownOption", "dual.gcode", {"--colour", "x"}, "unknown option '--colour'"},
        UsageCase{"TwoInputs", "dual.gcode", {"other.gcode", "--info"}, "one INPUT only"},
        UsageCase{"OutputTwice", "dual.gcode", {"-o", "OUT", "-o", "OUT"}, "-o is given twice"},
        UsageCase{"MissingValue", "dual.gcode", {"-o", "OUT", "--solid"}, "--solid needs a value"},
        UsageCase{"SolidWithTwoMixes",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "0-5:T0:100,0,0:0,0,100"},
                  "--solid 0-5:T0:100,0,0:0,0,100: expected FROM-TO:TOOL:M,Y,C"},
        UsageCase{"GradientWithOneMix",
                  "dual.gcode",
                  {"-o", "OUT", "--gradient", "0-5:T0:100,0,0"},
                  "expected FROM-TO:TOOL:M,Y,C:M,Y,C"},
        UsageCase{"SingleLayer",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "5:T0:100,0,0"},
                  "'5' is not a layer range FROM-TO of whole numbers"},
        UsageCase{"NegativeLayer",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "-1-5:T0:100,0,0"},
                  "'-1-5' is not a layer range"},
        UsageCase{"SignedLayer",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "+1-5:T0:100,0,0"},
                  "'+1-5' is not a layer range"},
        UsageCase{"LayerPast32Bits",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "0-4294967296:T0:100,0,0"},
                  "is not a layer range"},
        UsageCase{"ReversedRange",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "7-3:T0:100,0,0"},
                  "the layer range 7-3 ends before it starts"},
        UsageCase{"UnknownTool",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "0-5:T2:100,0,0"},
                  "the tool must be T0 or T1, not 'T2'"},
        UsageCase{
            "LowerCaseTool", "dual.gcode", {"-o", "OUT", "--solid", "0-5:t0:100,0,0"}, "not 't0'"},
        UsageCase{"ShareOver100",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "0-5:T0:101,0,0"},
                  "'101,0,0' is not a mix M,Y,C of three shares from 0 to 100"},
        UsageCase{"NegativeShare",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "0-5:T0:-5,55,50"},
                  "'-5,55,50' is not a mix"},
        UsageCase{"DecimalComma",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "0-5:T0:12,5,37.5,50"},
                  "'12,5,37.5,50' is not a mix"},
        UsageCase{"ShareWithUnit",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "0-5:T0:50%,50,0"},
                  "'50%,50,0' is not a mix"},
        UsageCase{"NotANumber",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "0-5:T0:nan,50,50"},
                  "'nan,50,50' is not a mix"},
        UsageCase{"EmptyShare",
                  "dual.gcode",
                  {"-o", "OUT", "--gradient", "0-5:T0:100,0,0:50,,50"},
                  "'50,,50' is not a mix"},
        UsageCase{"NoFilamentAtAll",
                  "dual.gcode",
                  {"-o", "OUT", "--gradient", "0-5:T0:100,0,0:0,0,0"},
                  "the mix 0,0,0 has no filament in it"},
        // Found only once the file is loaded; the first colouring fits and
        // must not have been written out on its own.
        UsageCase{"PastTheLastLayer",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "0-5:T0:0,0,100", "--solid", "50-60:T0:0,0,100"},
                  "--solid 50-60:T0:0,0,100: layer 60 is past the last layer of "},
        UsageCase{"MillimetresOnOneEnd",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "2mm-10:T0:100,0,0"},
                  "'2mm-10' is not a range FROMmm-TOmm of heights in millimetres"},
        UsageCase{"MillimetresWithADecimalComma",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "2,4mm-10mm:T0:100,0,0"},
                  "'2,4mm-10mm' is not a range FROMmm-TOmm"},
        UsageCase{"ReversedMillimetres",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "10mm-2.4mm:T0:100,0,0"},
                  "the range 10mm-2.4mm ends before it starts"},
        UsageCase{"NoLayerAtThoseHeights",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "0-5:T0:0,0,100", "--solid", "40mm-50mm:T0:100,0,0"},
                  "--solid 40mm-50mm:T0:100,0,0: no layer lies within 40mm-50mm: the file's "
                  "layers lie from 0.3 to 12.1 mm"},
        UsageCase{"ColourOfFiveDigits",
                  "dual.gcode",
                  {"-o", "OUT", "--solid", "0-5:T0:#12345"},
                  "--solid 0-5:T0:#12345: '#12345' is not a colour #rrggbb of six hex digits"},
        UsageCase{"ColourNotInHex",
                  "dual.gcode",
                  {"-o", "OUT", "--gradient", "0-5:T0:#ffffff:#gggggg"},
                  "--gradient 0-5:T0:#ffffff:#gggggg: '#gggggg' is not a colour #rrggbb"},
        UsageCase{"PaletteOfTwoColours",
                  "dual.gcode",
                  {"-o", "OUT", "--palette", "#ff0000,#00ff00"},
                  "--palette: three filament colours #rrggbb,#rrggbb,#rrggbb are needed, but "
                  "'#ff0000,#00ff00' has 2"},
        UsageCase{"PaletteWithABadColour",
                  "dual.gcode",
                  {"-o", "OUT", "--palette", "#ff0000,#00ff00,#00f"},
                  "--palette: '#00f' is not a colour #rrggbb of six hex digits"},
        UsageCase{"UnknownPalette",
                  "dual.gcode",
                  {"-o", "OUT", "--palette", "RYB"},
                  "--palette is ryb, myc or three colours #rrggbb,#rrggbb,#rrggbb, not 'RYB'"},
        UsageCase{"PaletteTwice",
                  "dual.gcode",
                  {"-o", "OUT", "--palette", "ryb", "--palette", "myc"},
                  "--palette is given twice"},
        UsageCase{"UnknownFirmware",
                  "dual.gcode",
                  {"-o", "OUT", "--firmware", "klipper"},
                  "--firmware is marlin or reprap, not 'klipper'"},
        UsageCase{"SecondToolOnASingleToolFile",
                  "vase.gcode",
                  {"-o", "OUT", "--gradient", "0-5:T1:100,0,0:0,0,100"},
                  "vase.gcode has no T1 line, so it prints with T0 only"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmira
