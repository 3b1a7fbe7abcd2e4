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
    Turn arc = Turn::none;
    std::optional<float> I = std::nullopt, J = std::nullopt, R = std::nullopt;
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
    EXPECT_EQ(move->arc, c.arc);
    EXPECT_EQ(move->I, c.I);
    EXPECT_EQ(move->J, c.J);
    EXPECT_EQ(move->R, c.R);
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
                             1.234e-21f, 1.2345678901234568e26f, none},
                    MoveCase{"G2 X10.5 Y5 I-2.5 J3 E0.12 F1800", false, 10.5f, 5.0f, none,
                             Turn::clockwise, -2.5f, 3.0f, none},
                    MoveCase{"G03 X1 Y2 Z0.4 R-5,5", false, 1.0f, 2.0f, 0.4f,
                             Turn::counterClockwise, none, none, -5.5f},
                    MoveCase{"G3 I5 P1 ; a whole circle", false, none, none, none,
                             Turn::counterClockwise, 5.0f, none, none},
                    MoveCase{"G02 J Z1", false, none, none, 1.0f, Turn::clockwise},
                    // A line move has no centre: its letters stay unread, even malformed.
                    MoveCase{"G1 X1 I5 J5mm R3", false, 1.0f, none, none}));

TEST(ReadMoveTest, OtherLinesAreNoMoves) {
    for (const char* line :
         {"", ";G1 X5 Y5", "g1 X5", "G10 X5", "G1X5 Y5", "G92 X5 Y5", "G4 P5", "G003 X1", "G20",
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
                    std::pair{"G1 X1e5", "1e5"}, std::pair{"G2 X1 I1.5.2", "1.5.2"},
                    std::pair{"G3 X1 R5mm", "5mm"},
                    // Beyond single precision: no position on any printer.
                    std::pair{"G1 X" + std::string(40, '9'), std::string(40, '9')}));

TEST(RelativeMovesTest, ReadsG90AndG91Alone) {
    const std::pair<std::string, std::optional<bool>> cases[] = {
        {"G90", false},         {"G91", true},           {"  G91\t; offsets", true},
        {"G91;", true},         {"G90.1", std::nullopt}, {"G910", std::nullopt},
        {";G91", std::nullopt}, {"g91", std::nullopt},   {"G1 X1", std::nullopt},
        {"", std::nullopt}};
    for (const auto& [line, relative] : cases) EXPECT_EQ(relativeMoves(line), relative) << line;
}

}  // namespace
}  // namespace velmira
