#include "colour/colour_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "colour/colour_text.h"
#include "support/print_records.h"
#include "support/reference_colour.h"

namespace velmira {
namespace {

struct NamedPalette {
    std::string name;
    Palette palette;

    friend void PrintTo(const NamedPalette& p, std::ostream* os) { *os << p.name; }
};

coloreRGB hex(const char* text) { return readHexColour(text); }

// Greys, skin tones, saturated primaries and secondaries, black and white.
const std::vector<coloreRGB> kTargets{
    hex("#000000"), hex("#404040"), hex("#808080"), hex("#c0c0c0"), hex("#ffffff"), hex("#ffdbac"),
    hex("#f1c27d"), hex("#e0ac69"), hex("#c68642"), hex("#8d5524"), hex("#ff0000"), hex("#00ff00"),
    hex("#0000ff"), hex("#ffff00"), hex("#00ffff"), hex("#ff00ff"), hex("#ff8000")};

const Palette kMagentaYellowCyan = Palette::own({hex("#ff00ff"), hex("#ffff00"), hex("#00ffff")});

// Every whole-percent mix, in an order of its own, measured by the test's
// own formulas.
struct ReferenceMix {
    coloreMYC mix;
    Lab lab;
};

std::vector<ReferenceMix> referenceMixes(const Palette& palette) {
    std::vector<ReferenceMix> mixes;
    for (int C = 100; C >= 0; --C) {
        for (int M = 0; M <= 100 - C; ++M) {
            const coloreMYC mix{double(M), double(100 - C - M), double(C)};
            mixes.push_back({mix, referenceLab(MYCToRGB(mix, palette))});
        }
    }
    return mixes;
}

class MatchInPalette : public testing::TestWithParam<NamedPalette> {};

TEST_P(MatchInPalette, IsAsNearAsTheBestMixFoundByBruteForce) {
    const Palette& palette = GetParam().palette;
    const MixMatcher matcher(palette);
    const std::vector<ReferenceMix> mixes = referenceMixes(palette);
    ASSERT_EQ(mixes.size(), 5151u);

    for (const coloreRGB& target : kTargets) {
        SCOPED_TRACE(hexText(target));
        const Lab wanted = referenceLab(target);
        double best = 1e9;
        for (const ReferenceMix& candidate : mixes)
            best = std::min(best, referenceDeltaE2000(wanted, candidate.lab));

        const ColourMatch match = matcher.nearest(target);
        EXPECT_EQ(match.target, target);
        EXPECT_EQ(match.mix.M + match.mix.Y + match.mix.C, 100);
        for (const double share : {match.mix.M, match.mix.Y, match.mix.C})
            EXPECT_EQ(share, std::round(share));
        EXPECT_EQ(match.reached, MYCToRGB(match.mix, palette));
        const double distance = referenceDeltaE2000(wanted, referenceLab(match.reached));
        EXPECT_LE(distance, best + 0.5);
        EXPECT_NEAR(match.distance, distance, 0.1);
    }
}

TEST_P(MatchInPalette, GivesTheSameMixEveryTime) {
    const MixMatcher first(GetParam().palette);
    const MixMatcher second(GetParam().palette);
    for (const coloreRGB& target : kTargets) {
        SCOPED_TRACE(hexText(target));
        const coloreMYC mix = first.nearest(target).mix;
        EXPECT_EQ(first.nearest(target).mix, mix);
        EXPECT_EQ(second.nearest(target).mix, mix);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, MatchInPalette,
    testing::Values(NamedPalette{"RYB", Palette::RYB}, NamedPalette{"MYC", Palette::MYC},
                    NamedPalette{"WhiteBlackRed",
                                 Palette::own({hex("#ffffff"), hex("#000000"), hex("#e02020")})},
                    NamedPalette{"RealFilaments",
                                 Palette::own({hex("#d02070"), hex("#f0d000"), hex("#00a0e0")})}),
    [](const auto& info) { return info.param.name; });

// The first and second filament alike: red is reached with either alone.
TEST(MatchTies, GoToTheMixWithTheLeastFirstShare) {
    const MixMatcher matcher(Palette::own({hex("#ff0000"), hex("#ff0000"), hex("#0000ff")}));
    const ColourMatch match = matcher.nearest(hex("#ff0000"));
    EXPECT_EQ(match.mix, (coloreMYC{0, 100, 0}));
    EXPECT_EQ(match.distance, 0);
}

TEST(MatchInMagentaYellowCyanFilaments, GivesTheMixOfTheMYCPaletteOrOneAsNear) {
    const MixMatcher myc(Palette::MYC);
    const MixMatcher own(kMagentaYellowCyan);
    for (const coloreRGB& target : kTargets) {
        SCOPED_TRACE(hexText(target));
        const ColourMatch inMyc = myc.nearest(target);
        const ColourMatch inOwn = own.nearest(target);
        if (inOwn.mix == inMyc.mix) continue;
        // Screen colours a step apart move the distance by far less than this.
        EXPECT_NEAR(inOwn.distance, inMyc.distance, 0.5);
    }
}

TEST(MatchReach, EndsAboveTenFromTheColourAskedFor) {
    const MixMatcher whiteBlackRed(Palette::own({hex("#ffffff"), hex("#000000"), hex("#e02020")}));
    EXPECT_FALSE(outOfReach(whiteBlackRed.nearest(hex("#808080"))));
    EXPECT_FALSE(outOfReach(whiteBlackRed.nearest(hex("#f0a0a0"))));
    EXPECT_TRUE(outOfReach(whiteBlackRed.nearest(hex("#0000ff"))));
    EXPECT_TRUE(outOfReach(whiteBlackRed.nearest(hex("#00ff00"))));

    ColourMatch match{hex("#0000ff"), {0, 100, 0}, hex("#000000"), kReachLimit};
    EXPECT_FALSE(outOfReach(match));
    match.distance = 10.01;
    EXPECT_TRUE(outOfReach(match));
}

TEST(MatchText, NamesTargetMixColourReachedAndDistance) {
    ColourMatch match{hex("#FF8000"), {0, 62, 38}, hex("#f7901a"), 4.06};
    EXPECT_EQ(matchText(match), "#ff8000 -> 0,62,38 (#f7901a, dE 4.1)");
    match.distance = 0;
    EXPECT_EQ(matchText(match), "#ff8000 -> 0,62,38 (#f7901a, dE 0.0)");
    match.distance = 23.449;
    EXPECT_EQ(outOfReachText(match),
              "#ff8000 is out of reach of these filaments: the nearest mix is dE 23.4 away");
}

}  // namespace
}  // namespace velmira
