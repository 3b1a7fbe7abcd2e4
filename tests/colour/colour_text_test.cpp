#include "colour/colour_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace velmira {
namespace {

TEST(HexColour, ReadsEitherCaseAndWritesLowerCase) {
    EXPECT_EQ(readHexColour("#ff8000"), (coloreRGB{255, 128, 0}));
    EXPECT_EQ(readHexColour("#1E90fF"), (coloreRGB{30, 144, 255}));
    EXPECT_EQ(readHexColour("#000000"), (coloreRGB{0, 0, 0}));
    EXPECT_EQ(hexText({30, 144, 255}), "#1e90ff");
    EXPECT_EQ(hexText({0, 10, 255}), "#000aff");
}

struct RefusedText {
    std::string text;
    std::string message;

    friend void PrintTo(const RefusedText& c, std::ostream* os) { *os << c.text; }
};

class HexColourRefused : public testing::TestWithParam<RefusedText> {};

TEST_P(HexColourRefused, SaysWhatIsWrong) {
    try {
        readHexColour(GetParam().text);
        FAIL() << "read";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadText, HexColourRefused,
    testing::Values(RefusedText{"#12345", "'#12345' is not a colour #rrggbb of six hex digits"},
                    RefusedText{"#gggggg", "'#gggggg' is not a colour #rrggbb of six hex digits"},
                    RefusedText{"ff8000", "'ff8000' is not a colour #rrggbb of six hex digits"},
                    RefusedText{"#ff80001", "'#ff80001' is not a colour #rrggbb of six hex digits"},
                    RefusedText{"#+f8000", "'#+f8000' is not a colour #rrggbb of six hex digits"},
                    RefusedText{"", "'' is not a colour #rrggbb of six hex digits"}));

TEST(Filaments, ReadThreeColoursAndWriteThemBack) {
    const Filaments filaments = readFilaments("#ffffff,#000000,#E02020");
    EXPECT_EQ(filaments, (Filaments{coloreRGB{255, 255, 255}, {0, 0, 0}, {224, 32, 32}}));
    EXPECT_EQ(filamentsText(filaments), "#ffffff,#000000,#e02020");
}

TEST(Filaments, RefuseAnotherNumberOfColoursOrABadOne) {
    const auto message = [](const char* text) {
        try {
            readFilaments(text);
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("read");
    };
    EXPECT_EQ(message("#ff0000,#00ff00"),
              "three filament colours #rrggbb,#rrggbb,#rrggbb are needed, but "
              "'#ff0000,#00ff00' has 2");
    EXPECT_EQ(message("#ff0000,#00ff00,#0000ff,#ffffff"),
              "three filament colours #rrggbb,#rrggbb,#rrggbb are needed, but "
              "'#ff0000,#00ff00,#0000ff,#ffffff' has 4");
    EXPECT_EQ(message("#ff0000,#00ff00,blue"), "'blue' is not a colour #rrggbb of six hex digits");
}

}  // namespace
}  // namespace velmira
