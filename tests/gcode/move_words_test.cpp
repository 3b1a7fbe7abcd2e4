#include "gcode/move_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/text_fields.h"

namespace velmira {
namespace {

struct MoveCase {
    std::string line;
    bool travel;
    std::optional<float> X, Y, Z;
};

class ReadMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(ReadMoveTest, ReadsTheCoordinateWords) {
    const MoveCase& c = GetParam();
    const std::optional<MoveLine> move = readMove(c.line);
    ASSERT_TRUE(move) << c.line;
    EXPECT_EQ(move->travel, c.travel);
    EXPECT_EQ(move->X, c.X);
    EXPECT_EQ(move->Y, c.Y);
    EXPECT_EQ(move->Z, c.Z);
}

constexpr std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Moves, ReadMoveTest,
    testing::Values(MoveCase{"G0 F3600 X133.701 Y134.061 Z0.3", true, 133.701f, 134.061f, 0.3f},
                    MoveCase{"G1 X150 Y-20 E3", false, 150.0f, -20.0f, none},
                    MoveCase{"G01 X1,5 Y+2.", false, 1.5f, 2.0f, none},
                    MoveCase{"  G00\tX.5\t", true, 0.5f, none, none},
                    MoveCase{"G1 Z0.5 F300 ; lift X12.5mm", false, none, none, 0.5f},
                    MoveCase{"G1 X1 Y1 X2", false, 2.0f, 1.0f, none},
                    MoveCase{"G1 X Y E0.5", false, none, none, none},
                    // A bare letter does not hide the word after it.
                    MoveCase{"G1 Z X1 F Y2", false, 1.0f, 2.0f, none},
                    MoveCase{"G0", true, none, none, none},
                    // Digits past a double's precision neither overflow nor shift the value.
                    MoveCase{"G1 X0.000000000000000000001234 Y123456789012345678901234567", false,
                             1.234e-21f, 1.2345678901234568e26f, none}));

TEST(ReadMoveTest, OtherLinesAreNoMoves) {
    for (const char* line : {"", ";G1 X5 Y5", "g1 X5", "G10 X5", "G1X5 Y5", "G2 X5 Y5",
                             "M205 X8 Y8", "G28 X0 Y0", "T0", ";TYPE:WALL-OUTER", ";MINX:95.3"}) {
        EXPECT_FALSE(readMove(line)) << line;
    }
}

class MalformedMoveTest : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(MalformedMoveTest, NamesTheNumberText) {
    const auto& [line, text] = GetParam();
    try {
        readMove(line);
        FAIL() << line << " was read";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.text(), text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, MalformedMoveTest,
    testing::Values(std::pair{"G1 X12.5mm", "12.5mm"}, std::pair{"G1 X1,5.25", "1,5.25"},
                    std::pair{"G1 X--1", "--1"}, std::pair{"G0 Y.", "."}, std::pair{"G1 Z-", "-"},
                    std::pair{"G1 X1e5", "1e5"},
                    // Beyond single precision: no position on any printer.
                    std::pair{"G1 X" + std::string(40, '9'), std::string(40, '9')}));

}  // namespace
}  // namespace velmira
