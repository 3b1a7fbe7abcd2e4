#include "colour/mixing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>

#include "support/print_records.h"

namespace velmira {
namespace {

struct ScreenColourCase {
    Palette palette;
    coloreMYC mix;
    coloreRGB rgb;
    TAlphaColor packed;
};

void PrintTo(const ScreenColourCase& c, std::ostream* os) {
    constexpr const char* kNames[] = {"RYB ", "MYC ", "own "};
    *os << kNames[static_cast<int>(c.palette.kind())];
    PrintTo(c.mix, os);
}

class ScreenColourTest : public testing::TestWithParam<ScreenColourCase> {};

TEST_P(ScreenColourTest, ConvertsAndPacksOpaque) {
    const ScreenColourCase& c = GetParam();
    const coloreRGB rgb = MYCToRGB(c.mix, c.palette);
    EXPECT_EQ(+rgb.R, +c.rgb.R);
    EXPECT_EQ(+rgb.G, +c.rgb.G);
    EXPECT_EQ(+rgb.B, +c.rgb.B);
    EXPECT_EQ(MYCToAlphaColor(c.mix, c.palette), c.packed);
}

constexpr Palette RYB = Palette::RYB;
constexpr Palette MYC = Palette::MYC;

INSTANTIATE_TEST_SUITE_P(
    RYBCube, ScreenColourTest,
    testing::Values(ScreenColourCase{RYB, {0, 0, 0}, {255, 255, 255}, 0xFFFFFFFF},
                    ScreenColourCase{RYB, {100, 0, 0}, {255, 0, 0}, 0xFFFF0000},
                    ScreenColourCase{RYB, {0, 100, 0}, {255, 255, 0}, 0xFFFFFF00},
                    ScreenColourCase{RYB, {0, 0, 100}, {42, 95, 153}, 0xFF2A5F99},
                    ScreenColourCase{RYB, {100, 100, 0}, {255, 128, 0}, 0xFFFF8000},
                    ScreenColourCase{RYB, {100, 0, 100}, {128, 0, 128}, 0xFF800080},
                    ScreenColourCase{RYB, {0, 100, 100}, {0, 168, 51}, 0xFF00A833},
                    ScreenColourCase{RYB, {100, 100, 100}, {51, 24, 0}, 0xFF331800},
                    ScreenColourCase{RYB, {50, 50, 0}, {255, 159, 64}, 0xFFFF9F40},
                    ScreenColourCase{RYB, {50, 0, 50}, {170, 88, 134}, 0xFFAA5886},
                    ScreenColourCase{RYB, {0, 50, 50}, {138, 193, 115}, 0xFF8AC173},
                    ScreenColourCase{RYB, {50, 50, 50}, {155, 116, 73}, 0xFF9B7449}));

// 50 gives 127.5 before rounding: half to even makes it 128.
INSTANTIATE_TEST_SUITE_P(
    Subtractive, ScreenColourTest,
    testing::Values(ScreenColourCase{MYC, {0, 0, 0}, {255, 255, 255}, 0xFFFFFFFF},
                    ScreenColourCase{MYC, {100, 0, 0}, {255, 0, 255}, 0xFFFF00FF},
                    ScreenColourCase{MYC, {0, 100, 0}, {255, 255, 0}, 0xFFFFFF00},
                    ScreenColourCase{MYC, {0, 0, 100}, {0, 255, 255}, 0xFF00FFFF},
                    ScreenColourCase{MYC, {50, 50, 0}, {255, 128, 128}, 0xFFFF8080},
                    ScreenColourCase{MYC, {33, 33, 34}, {168, 171, 171}, 0xFFA8ABAB},
                    ScreenColourCase{MYC, {100, 100, 100}, {0, 0, 0}, 0xFF000000}));

// White, orange and grey filaments: the corners are white, each filament
// and the channel-by-channel products of the filaments a mix holds.
constexpr Palette kOwn = Palette::own({coloreRGB{255, 255, 255}, {255, 128, 0}, {128, 128, 128}});

INSTANTIATE_TEST_SUITE_P(
    OwnFilaments, ScreenColourTest,
    testing::Values(ScreenColourCase{kOwn, {0, 0, 0}, {255, 255, 255}, 0xFFFFFFFF},
                    ScreenColourCase{kOwn, {0, 100, 0}, {255, 128, 0}, 0xFFFF8000},
                    ScreenColourCase{kOwn, {0, 0, 100}, {128, 128, 128}, 0xFF808080},
                    // 128 * 128 / 255 = 64.25
                    ScreenColourCase{kOwn, {0, 100, 100}, {128, 64, 0}, 0xFF804000},
                    ScreenColourCase{kOwn, {100, 100, 100}, {128, 64, 0}, 0xFF804000},
                    // On the way from orange to grey: (255 + 128) / 2 = 191.5
                    // and (128 + 64.25) / 2 = 96.125, with the white corner's
                    // share gone.
                    ScreenColourCase{kOwn, {0, 100, 50}, {192, 96, 0}, 0xFFC06000},
                    ScreenColourCase{kOwn, {50, 50, 0}, {255, 192, 128}, 0xFFFFC080}));

// An extrapolated gradient can leave 0..100; the channel must not wrap round.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, ScreenColourTest,
    testing::Values(ScreenColourCase{MYC, {-10, 0, 110}, {0, 255, 255}, 0xFF00FFFF},
                    ScreenColourCase{RYB, {-50, 0, 0}, {255, 255, 255}, 0xFFFFFFFF},
                    ScreenColourCase{kOwn, {0, 150, 0}, {255, 64, 0}, 0xFFFF4000}));

// Magenta, yellow and cyan filaments filter light as the MYC palette says.
TEST(OwnPalette, OfMagentaYellowCyanShowsEveryWholeMixAsTheMYCPalette) {
    const Palette own = Palette::own({coloreRGB{255, 0, 255}, {255, 255, 0}, {0, 255, 255}});
    for (int M = 0; M <= 100; ++M) {
        for (int Y = 0; M + Y <= 100; ++Y) {
            const coloreMYC mix{double(M), double(Y), double(100 - M - Y)};
            const coloreRGB mine = MYCToRGB(mix, own);
            const coloreRGB myc = MYCToRGB(mix, Palette::MYC);
            for (const auto channel : {&coloreRGB::R, &coloreRGB::G, &coloreRGB::B}) {
                ASSERT_LE(std::abs(mine.*channel - myc.*channel), 1) << M << "," << Y;
            }
        }
    }
}

struct GradientCase {
    coloreMYC colore1;
    coloreMYC colore2;
    std::int32_t dalLayer;
    std::int32_t AlLayer;
    std::int32_t incremento;
    coloreMYC expected;
};

void PrintTo(const GradientCase& c, std::ostream* os) {
    *os << "layer " << c.incremento << " of " << c.dalLayer << ".." << c.AlLayer << " from ";
    PrintTo(c.colore1, os);
    *os << " to ";
    PrintTo(c.colore2, os);
}

class GradientTest : public testing::TestWithParam<GradientCase> {};

TEST_P(GradientTest, MovesInWholePercentSteps) {
    const GradientCase& c = GetParam();
    EXPECT_EQ(gradiente(c.colore1, c.colore2, c.dalLayer, c.AlLayer, c.incremento), c.expected);
}

constexpr coloreMYC rosso{100, 0, 0};
constexpr coloreMYC blu{0, 0, 100};

INSTANTIATE_TEST_SUITE_P(
    Steps, GradientTest,
    testing::Values(GradientCase{rosso, blu, 0, 10, 0, {100, 0, 0}},
                    GradientCase{rosso, blu, 0, 10, 3, {70, 0, 30}},
                    GradientCase{rosso, blu, 0, 10, 5, {50, 0, 50}},
                    GradientCase{rosso, blu, 0, 10, 10, {0, 0, 100}},
                    GradientCase{rosso, blu, 0, 3, 1, {67, 0, 33}},
                    GradientCase{rosso, blu, 0, 3, 2, {33, 0, 67}},
                    // 12.5 and 37.5 percent round half to even.
                    GradientCase{rosso, blu, 0, 8, 1, {88, 0, 12}},
                    GradientCase{rosso, blu, 0, 8, 3, {62, 0, 38}},
                    // Half-way moves: -12.5 gives -12, 12.5 gives 12.
                    GradientCase{{50, 50, 0}, {0, 50, 50}, 2, 6, 3, {38, 50, 12}},
                    GradientCase{{40, 30, 30}, {41, 29, 30}, 0, 2, 1, {40, 30, 30}},
                    GradientCase{rosso, {0, 50, 50}, 0, 2, 1, {50, 25, 25}},
                    // No renormalisation: this mix adds up to 99.
                    GradientCase{rosso, {0, 50, 50}, 0, 4, 1, {75, 12, 12}},
                    // The unrounded first colour is added back after rounding the move.
                    GradientCase{{10.25, 0, 89.75}, {0, 0, 100}, 0, 2, 1, {5.25, 0, 94.75}},
                    // Rounded moves stop at the end colour's shares: -0.25 and
                    // 100.25 would be weights no printer can mix.
                    GradientCase{{20.75, 29.25, 50}, blu, 0, 10, 10, {0, 0.25, 100}},
                    GradientCase{{0.25, 0, 99.75}, rosso, 0, 4, 4, {100, 0, 0}}));

INSTANTIATE_TEST_SUITE_P(
    OutsideTheRange, GradientTest,
    testing::Values(GradientCase{rosso, blu, 0, 10, -2, {120, 0, -20}},
                    GradientCase{rosso, blu, 0, 10, 12, {-20, 0, 120}},
                    // Equal layers would divide by zero; they give the first colour.
                    GradientCase{rosso, blu, 5, 5, 5, {100, 0, 0}},
                    GradientCase{rosso, blu, 5, 5, 9, {100, 0, 0}},
                    // Layer numbers far apart must not overflow the difference.
                    GradientCase{rosso, blu, -2'000'000'000, 2'000'000'000, 0, {50, 0, 50}}));

}  // namespace
}  // namespace velmira
