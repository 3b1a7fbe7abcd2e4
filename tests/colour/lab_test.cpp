#include "colour/lab.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/reference_colour.h"

namespace velmira {
namespace {

struct DifferenceCase {
    Lab first;
    Lab second;
    double expected;
};

// Pairs from the published CIEDE2000 test data, chosen for the terms that
// are easy to get wrong: the blue region's rotation term, hues on either
// side of 0 degrees, a neutral colour against a chromatic one, large
// lightness differences.
class DeltaE2000Test : public testing::TestWithParam<DifferenceCase> {};

TEST_P(DeltaE2000Test, MatchesThePublishedData) {
    const DifferenceCase& c = GetParam();
    EXPECT_NEAR(deltaE2000(c.first, c.second), c.expected, 5e-5);
    EXPECT_NEAR(deltaE2000(c.second, c.first), c.expected, 5e-5);
    // The test's own formula, used to check matches by brute force.
    EXPECT_NEAR(referenceDeltaE2000(c.first, c.second), c.expected, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(
    SharmaWuDalal, DeltaE2000Test,
    testing::Values(
        DifferenceCase{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        DifferenceCase{{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        DifferenceCase{{50, 0, 0}, {50, -1, 2}, 2.3669},
        DifferenceCase{{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        DifferenceCase{{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        DifferenceCase{{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
        DifferenceCase{{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
        DifferenceCase{{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        DifferenceCase{{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        DifferenceCase{{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        DifferenceCase{{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        DifferenceCase{{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373}));

TEST(LabOf, AgreesWithTheFormulasOfSrgbAndLab) {
    const std::vector<coloreRGB> colours{
        {255, 255, 255}, {0, 0, 0},     {255, 0, 0},    {0, 255, 0},     {0, 0, 255},
        {255, 255, 0},   {0, 255, 255}, {255, 0, 255},  {128, 128, 128}, {5, 5, 5},
        {241, 194, 125}, {141, 85, 36}, {30, 144, 255}, {42, 95, 153},   {10, 200, 90}};
    const std::vector<Lab> labs = labOf(colours);
    ASSERT_EQ(labs.size(), colours.size());
    for (std::size_t k = 0; k < colours.size(); ++k) {
        SCOPED_TRACE(k);
        const Lab expected = referenceLab(colours[k]);
        EXPECT_NEAR(labs[k].L, expected.L, 0.05);
        EXPECT_NEAR(labs[k].a, expected.a, 0.05);
        EXPECT_NEAR(labs[k].b, expected.b, 0.05);
        // One colour alone goes the same way as many.
        EXPECT_EQ(labOf(colours[k]).L, labs[k].L);
    }
    // Screen white is the white the differences are measured against.
    EXPECT_NEAR(labs[0].L, 100, 0.01);
    EXPECT_NEAR(labs[0].a, 0, 0.01);
    EXPECT_NEAR(labs[0].b, 0, 0.01);
}

}  // namespace
}  // namespace velmira
