#include "gcode/arc_chords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace velmira {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

MoveLine arcLine(const std::string& line) {
    const std::optional<MoveLine> move = readMove(line);
    EXPECT_TRUE(move && move->arc != Turn::none) << line;
    return move.value_or(MoveLine{});
}

struct ArcCase {
    std::string name;
    Place from;
    std::string line;  // in absolute coordinates
    Place centre;
    double radius;
    double turns;  // signed: counter-clockwise positive
    std::size_t chords;

    friend void PrintTo(const ArcCase& c, std::ostream* os) { *os << c.name; }
};

class ArcChordsTest : public testing::TestWithParam<ArcCase> {};

// Every chord ends on the circle, turning the way the command says, none
// longer than 1 mm and at least 72 to a circle; a helix rises evenly; the
// last chord ends exactly where the line ends.
TEST_P(ArcChordsTest, FollowsTheCircle) {
    const ArcCase& c = GetParam();
    const MoveLine move = arcLine(c.line);
    const Place to{move.X.value_or(static_cast<float>(c.from.x)),
                   move.Y.value_or(static_cast<float>(c.from.y)),
                   move.Z.value_or(static_cast<float>(c.from.z))};
    const ArcChords chords(c.from, to, move);
    ASSERT_EQ(chords.count(), c.chords);

    double swept = 0;
    Place previous = c.from;
    for (std::size_t i = 1; i <= chords.count(); ++i) {
        const Place end = chords.end(i);
        EXPECT_NEAR(std::hypot(end.x - c.centre.x, end.y - c.centre.y), c.radius, 1e-9) << i;
        EXPECT_LE(std::hypot(end.x - previous.x, end.y - previous.y), 1.0 + 1e-9) << i;
        const double part = static_cast<double>(i) / static_cast<double>(chords.count());
        EXPECT_NEAR(end.z, c.from.z + (to.z - c.from.z) * part, 1e-12) << i;
        swept += std::remainder(std::atan2(end.y - c.centre.y, end.x - c.centre.x) -
                                    std::atan2(previous.y - c.centre.y, previous.x - c.centre.x),
                                kTurn);
        previous = end;
    }
    EXPECT_NEAR(swept / kTurn, c.turns, 1e-9);
    const Place last = chords.end(chords.count());
    EXPECT_TRUE(last.x == to.x && last.y == to.y && last.z == to.z);
}

// The more of the two counts wins: a quarter circle of radius 10 is 16 mm
// long, but a quarter of 72 chords is 18.
INSTANTIATE_TEST_SUITE_P(
    Arcs, ArcChordsTest,
    testing::Values(
        ArcCase{
            "QuarterCounterClockwise", {10, 0, 0}, "G3 X0 Y10 I-10 J0", {0, 0, 0}, 10, 0.25, 18},
        ArcCase{"ThreeQuartersClockwise", {10, 0, 0}, "G2 X0 Y10 I-10", {0, 0, 0}, 10, -0.75, 54},
        ArcCase{"WholeCircleWithoutEnd", {0, 0, 0}, "G2 I5", {5, 0, 0}, 5, -1, 72},
        ArcCase{"WholeCircleBackToItsStart", {3, 4, 0}, "G3 X3 Y4 J-4", {3, 0, 0}, 4, 1, 72},
        // A positive radius takes the short way round, a negative one the long way.
        ArcCase{"RadiusShortWay", {10, 0, 0}, "G2 X0 Y10 R10", {10, 10, 0}, 10, -0.25, 18},
        ArcCase{"RadiusLongWay", {10, 0, 0}, "G2 X0 Y10 R-10", {0, 0, 0}, 10, -0.75, 54},
        ArcCase{"CounterClockwiseRadius", {10, 0, 0}, "G3 X0 Y10 R10", {0, 0, 0}, 10, 0.25, 18},
        // Shorter than half the way from start to end: half a circle over it.
        ArcCase{"RadiusTooShort", {0, 0, 0}, "G3 X4 Y0 R1", {2, 0, 0}, 2, 0.5, 36},
        ArcCase{
            "LongArcOfMillimetreChords", {40, 0, 0}, "G3 X-40 Y0 I-40", {0, 0, 0}, 40, 0.5, 126},
        ArcCase{"Helix", {10, 0, 0.2}, "G3 X0 Y10 Z0.6 I-10", {0, 0, 0}, 10, 0.25, 18},
        ArcCase{"SpiralLift",
                {5, 5, 1},
                "G2 Z1.4 I0.75 J0.5",
                {5.75, 5.5, 0},
                std::hypot(0.75, 0.5),
                -1,
                72}),
    [](const auto& info) { return info.param.name; });

TEST(ArcChordsTest, AHugeArcGetsLongerChordsRatherThanMoreOfThem) {
    const ArcChords chords({0, 0, 0}, {0, 0, 0}, arcLine("G3 I1000"));
    ASSERT_EQ(chords.count(), 256u);
    const Place first = chords.end(1);
    EXPECT_NEAR(std::hypot(first.x, first.y), 2 * 1000 * std::sin(kTurn / 2 / 256), 1e-9);
}

// What a firmware refuses is one chord to the line's end.
TEST(ArcChordsTest, AnArcWithoutACentreIsOneChord) {
    for (const char* line : {"G2 X5 Y5", "G3 X5 Y5 I0 J0", "G2 X5 Y5 R0", "G3 Z1 R3",
                             "G2 X20 Y0 I-10"}) {  // the end straight out from the start
        const MoveLine move = arcLine(line);
        const Place to{move.X.value_or(10), move.Y.value_or(0), move.Z.value_or(0)};
        const ArcChords chords({10, 0, 0}, to, move);
        ASSERT_EQ(chords.count(), 1u) << line;
        const Place end = chords.end(1);
        EXPECT_TRUE(end.x == to.x && end.y == to.y && end.z == to.z) << line;
    }
}

}  // namespace
}  // namespace velmira
