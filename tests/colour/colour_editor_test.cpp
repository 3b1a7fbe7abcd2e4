#include "colour/colour_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "support/print_records.h"

namespace velmira {
namespace {

BarValues barsOfAmounts(float a, float b, float c) { return {100 - a, 100 - b, 100 - c}; }

struct AmountsCase {
    BarValues bars;
    coloreMYC mix;
    std::string label;
    std::string hover;
};

void PrintTo(const AmountsCase& c, std::ostream* os) {
    *os << "amounts " << 100 - c.bars.rosso << ", " << 100 - c.bars.giallo << ", "
        << 100 - c.bars.blu;
}

class AmountsTest : public testing::TestWithParam<AmountsCase> {};

TEST_P(AmountsTest, ScaleToOneHundredWhicheverBarMoved) {
    const AmountsCase& c = GetParam();
    for (MovedBar moved : {MovedBar::Rosso, MovedBar::Giallo, MovedBar::Blu}) {
        SCOPED_TRACE(static_cast<int>(moved));
        const std::optional<coloreMYC> mix = mixFromBars(c.bars, moved);
        ASSERT_TRUE(mix.has_value());
        EXPECT_DOUBLE_EQ(mix->M, c.mix.M);
        EXPECT_DOUBLE_EQ(mix->Y, c.mix.Y);
        EXPECT_DOUBLE_EQ(mix->C, c.mix.C);
        EXPECT_EQ(colourLabelText(*mix, "."), c.label);
        EXPECT_EQ(previewHoverText(*mix), c.hover);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, AmountsTest,
    testing::Values(
        AmountsCase{barsOfAmounts(100, 0, 0), {100, 0, 0}, "(100,0,0)", "Colore %  ->  (100,0,0)"},
        AmountsCase{barsOfAmounts(10, 10, 0), {50, 50, 0}, "(50,50,0)", "Colore %  ->  (50,50,0)"},
        AmountsCase{
            barsOfAmounts(20, 50, 30), {20, 50, 30}, "(20,50,30)", "Colore %  ->  (20,50,30)"},
        AmountsCase{barsOfAmounts(30, 30, 30),
                    {100.0 / 3, 100.0 / 3, 100.0 / 3},
                    "(33.3,33.3,33.3)",
                    "Colore %  ->  (33,33,33)"},
        AmountsCase{barsOfAmounts(70, 20, 20),
                    {700.0 / 11, 200.0 / 11, 200.0 / 11},
                    "(63.6,18.2,18.2)",
                    "Colore %  ->  (64,18,18)"},
        AmountsCase{barsOfAmounts(1, 2, 3),
                    {100.0 / 6, 100.0 / 3, 50},
                    "(16.7,33.3,50)",
                    "Colore %  ->  (17,33,50)"}));

TEST(AmountsTest, TheMovedBarDecidesWhichShareTakesTheRemainder) {
    // Amounts 1, 1, 1: the two divided shares are 100 / 3 and the remainder
    // 100 - 200 / 3, which differs from 100 / 3 in the last bit.
    const BarValues bars = barsOfAmounts(1, 1, 1);
    const double divided = 100.0 / 3;
    const double remainder = 100 - (divided + divided);
    ASSERT_NE(divided, remainder);

    EXPECT_EQ(mixFromBars(bars, MovedBar::Rosso), (coloreMYC{divided, divided, remainder}));
    EXPECT_EQ(mixFromBars(bars, MovedBar::Giallo), (coloreMYC{remainder, divided, divided}));
    EXPECT_EQ(mixFromBars(bars, MovedBar::Blu), (coloreMYC{divided, remainder, divided}));
}

TEST(ApplyBarsTest, EditsOnlyTheSelectedColour) {
    WorkingState state;
    EXPECT_TRUE(applyBars(state, 1, barsOfAmounts(10, 10, 0), MovedBar::Giallo));
    EXPECT_EQ(state.colore_uno, base_rosso);
    EXPECT_EQ(state.colore_due, (coloreMYC{50, 50, 0}));

    EXPECT_TRUE(applyBars(state, 0, barsOfAmounts(0, 0, 5), MovedBar::Blu));
    EXPECT_EQ(state.colore_uno, base_blu);
    EXPECT_EQ(state.colore_due, (coloreMYC{50, 50, 0}));
}

TEST(ApplyBarsTest, NoAmountAtAllLeavesTheColourAsItWas) {
    const BarValues allAtZero = barsOfAmounts(0, 0, 0);
    for (MovedBar moved : {MovedBar::Rosso, MovedBar::Giallo, MovedBar::Blu}) {
        EXPECT_EQ(mixFromBars(allAtZero, moved), std::nullopt);
        WorkingState state;
        state.colore_uno = {20, 30, 50};
        EXPECT_FALSE(applyBars(state, 0, allAtZero, moved));
        EXPECT_EQ(state.colore_uno, (coloreMYC{20, 30, 50}));
    }
}

TEST(BarsFromMixTest, ShowsEachShareAsItsAmount) {
    EXPECT_EQ(barsFromMix({25, 25, 50}), (BarValues{75, 75, 50}));
    // No renormalisation: a mix that does not add up to 100 keeps its shares.
    EXPECT_EQ(barsFromMix({75, 12, 12}), (BarValues{25, 88, 88}));
}

struct NumberCase {
    double value;
    std::string expected;
};

class AmountLabelTest : public testing::TestWithParam<NumberCase> {};

TEST_P(AmountLabelTest, IsTheWholeAmountRoundedHalfToEven) {
    EXPECT_EQ(amountLabelText(static_cast<float>(GetParam().value)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(BarValues, AmountLabelTest,
                         testing::Values(NumberCase{0, "100%"}, NumberCase{100, "0%"},
                                         NumberCase{49.5, "50%"}, NumberCase{48.5, "52%"},
                                         NumberCase{70.3, "30%"}));

class ColourLabelTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ColourLabelTest, ShowsOneDecimalRoundedHalfToEven) {
    const double share = GetParam().value;
    const std::string& number = GetParam().expected;
    EXPECT_EQ(colourLabelText({share, share, share}, "."),
              "(" + number + "," + number + "," + number + ")");
}

INSTANTIATE_TEST_SUITE_P(Shares, ColourLabelTest,
                         testing::Values(NumberCase{100, "100"}, NumberCase{0, "0"},
                                         NumberCase{100.0 / 3, "33.3"},
                                         NumberCase{200.0 / 3, "66.7"}, NumberCase{0.25, "0.2"},
                                         NumberCase{0.75, "0.8"}, NumberCase{12.04, "12"},
                                         NumberCase{99.96, "100"}));

TEST(ColourLabelTest, WritesTheLocaleSeparatorBetweenLiteralCommas) {
    const coloreMYC third{100.0 / 3, 100.0 / 3, 100.0 / 3};
    EXPECT_EQ(colourLabelText(third, ","), "(33,3,33,3,33,3)");
    // Some locales separate decimals with a character of several bytes.
    EXPECT_EQ(colourLabelText({12.5, 37.5, 50}, "\u066b"), "(12\u066b5,37\u066b5,50)");
}

}  // namespace
}  // namespace velmira
