#include "colour/strip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "support/print_records.h"

namespace velmira {
namespace {

double shareMoved(const coloreMYC& a, const coloreMYC& b) {
    return std::abs(a.M - b.M) + std::abs(a.Y - b.Y) + std::abs(a.C - b.C);
}

TEST(StripTest, RunsOnceRoundTheTwoFilamentMixesInOnePercentSteps) {
    EXPECT_EQ(spettro[0], (coloreMYC{100, 0, 0}));
    EXPECT_EQ(spettro[100], (coloreMYC{0, 100, 0}));
    EXPECT_EQ(spettro[101], (coloreMYC{0, 99, 1}));
    EXPECT_EQ(spettro[200], (coloreMYC{0, 0, 100}));
    EXPECT_EQ(spettro[201], (coloreMYC{1, 0, 99}));
    EXPECT_EQ(spettro[299], (coloreMYC{99, 0, 1}));

    std::set<std::tuple<double, double, double>> seen;
    for (std::size_t i = 0; i < spettro.size(); ++i) {
        const coloreMYC& mix = spettro[i];
        EXPECT_EQ(mix.M + mix.Y + mix.C, 100) << "entry " << i;
        EXPECT_TRUE(mix.M == 0 || mix.Y == 0 || mix.C == 0) << "entry " << i;
        // Each entry moves one percent from the one before, closing the loop.
        EXPECT_EQ(shareMoved(mix, spettro[(i + 1) % spettro.size()]), 2) << "entry " << i;
        EXPECT_TRUE(seen.emplace(mix.M, mix.Y, mix.C).second) << "entry " << i << " repeats";
    }
}

struct SwatchCase {
    double barValue;
    int swatch;
    coloreMYC expected;
};

class SwatchTest : public testing::TestWithParam<SwatchCase> {};

TEST_P(SwatchTest, ShowsTheEntryAtPositionPlusSwatch) {
    const SwatchCase& c = GetParam();
    EXPECT_EQ(swatchMix(c.barValue, c.swatch), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SwatchTest,
    testing::Values(SwatchCase{0, 0, {100, 0, 0}}, SwatchCase{0, 25, {75, 25, 0}},
                    SwatchCase{100, 0, {0, 100, 0}}, SwatchCase{100, 1, {0, 99, 1}},
                    SwatchCase{274, 25, {99, 0, 1}}, SwatchCase{50, 2, {48, 52, 0}},
                    // A fractional value rounds half to even.
                    SwatchCase{12.5, 0, {88, 12, 0}}, SwatchCase{13.5, 0, {86, 14, 0}},
                    // A value past the bar's ends stays on the strip.
                    SwatchCase{-3, 0, {100, 0, 0}}, SwatchCase{280, 25, {99, 0, 1}}));

TEST(SwatchTest, RefusesASwatchBeyondTheWindow) {
    EXPECT_THROW(swatchMix(0, -1), std::out_of_range);
    EXPECT_THROW(swatchMix(274, kSwatchCount), std::out_of_range);
}

struct ArrowCase {
    double barValue;
    double back;
    double on;
    bool backEnabled;
    bool onEnabled;
};

class ArrowTest : public testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowTest, StepsOneRoundedAndStopsAtTheEnds) {
    const ArrowCase& c = GetParam();
    EXPECT_EQ(stepBack(c.barValue), c.back);
    EXPECT_EQ(stepOn(c.barValue), c.on);
    EXPECT_EQ(canStepBack(c.barValue), c.backEnabled);
    EXPECT_EQ(canStepOn(c.barValue), c.onEnabled);
}

INSTANTIATE_TEST_SUITE_P(Values, ArrowTest,
                         testing::Values(ArrowCase{0, 0, 1, false, true},
                                         ArrowCase{274, 273, 274, true, false},
                                         ArrowCase{12.5, 12, 14, true, true},
                                         ArrowCase{0.4, 0, 1, true, true},
                                         ArrowCase{273.6, 273, 274, true, true}));

TEST(SwatchHoverTest, SpellsTheMixInWholeShares) {
    EXPECT_EQ(swatchHoverText(swatchMix(0, 0)), "Colori di base  ->  (100,0,0)");
    EXPECT_EQ(swatchHoverText({33.5, 66.5, -0.2}), "Colori di base  ->  (34,66,0)");
}

TEST(SelezioneColoreTest, SetsOnlyTheColourTheSelectorPicks) {
    WorkingState state;
    selezione_colore(state, 0, 2, 1);
    EXPECT_EQ(state.colore_uno, base_rosso);
    EXPECT_EQ(state.colore_due, (coloreMYC{98, 2, 0}));

    selezione_colore(state, 100, 0, 0);
    EXPECT_EQ(state.colore_uno, base_giallo);
    EXPECT_EQ(state.colore_due, (coloreMYC{98, 2, 0}));
}

}  // namespace
}  // namespace velmira
