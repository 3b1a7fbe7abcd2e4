#include "model/text_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace velmira {
namespace {

struct SplitCase {
    std::string input;
    char separator;
    int field;
    std::string expected;
};

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, TakesTheNumberedField) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(split(c.input, c.separator, c.field), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SplitTest,
    testing::Values(SplitCase{"G1 X10.5 Y3", 'X', 2, "10.5 Y3"},
                    SplitCase{"10.5 Y3", ' ', 1, "10.5"}, SplitCase{";LAYER:12", ':', 2, "12"},
                    SplitCase{"a,b,c", ',', 3, "c"}, SplitCase{"a,b,", ',', 3, ""},
                    SplitCase{"a,,b", ',', 2, ""}, SplitCase{"abc", ',', 1, "abc"},
                    SplitCase{"abc", ',', 2, ""}, SplitCase{"", ' ', 1, ""},
                    SplitCase{"abc", ',', 0, ""}, SplitCase{"abc", ',', -3, ""},
                    SplitCase{" 10", ' ', 1, ""}));

struct NumberCase {
    std::string text;
    double expected;
};

class StrToSingleTest : public testing::TestWithParam<NumberCase> {};

TEST_P(StrToSingleTest, ReadsEitherSeparator) {
    EXPECT_EQ(strTosingle(GetParam().text), static_cast<float>(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, StrToSingleTest,
    testing::Values(NumberCase{"12.5", 12.5}, NumberCase{"12,5", 12.5}, NumberCase{"-0.25", -0.25},
                    NumberCase{"-.5", -0.5}, NumberCase{".5", 0.5}, NumberCase{"7.", 7},
                    NumberCase{"0.10", 0.1}, NumberCase{"100", 0}, NumberCase{"", 0},
                    NumberCase{"PE:SKIN", 0}, NumberCase{"1.2.3", 1.2},
                    NumberCase{"2147.483647", 2147.483647},
                    // Fractions of ten digits or more divide by the right power of ten.
                    NumberCase{"0.1234567891", 0.1234567891},
                    NumberCase{"0.00000000005", 0.00000000005}));

class StrToSingleErrorTest : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(StrToSingleErrorTest, NamesTheJoinedText) {
    const auto& [text, joined] = GetParam();
    try {
        strTosingle(text);
        FAIL() << text << " converted";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.text(), joined);
        EXPECT_EQ(std::string(error.what()), "'" + joined + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(Malformed, StrToSingleErrorTest,
                         testing::Values(std::pair{"1,5.25", "1,525"}, std::pair{":2.3", ":23"},
                                         std::pair{"12.5mm", "125mm"},
                                         std::pair{"2147.483648", "2147483648"}));

TEST(ConversionErrorTest, ShowsLongOrControlTextsSafely) {
    const std::string megabyte(1'000'000, '7');
    const std::pair<std::string, std::string> cases[] = {
        {megabyte, "'" + megabyte.substr(0, 40) + "...' is not a valid integer value"},
        {"5\x1b[2J\r\x7f\xe8", "'5\\x1b[2J\\x0d\\x7f\xe8' is not a valid integer value"},
    };
    for (const auto& [text, message] : cases) {
        const ConversionError error(text);
        EXPECT_EQ(std::string(error.what()), message);
        EXPECT_EQ(error.text(), text);
    }
}

TEST(StrToIntTest, AcceptsSignedDecimalsWithin32Bits) {
    EXPECT_EQ(StrToInt("0"), 0);
    EXPECT_EQ(StrToInt("+17"), 17);
    EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(StrToInt("2147483647"), INT32_MAX);
    EXPECT_EQ(StrToInt("007"), 7);
}

TEST(StrToIntTest, RefusesEverythingElse) {
    for (const char* text : {"", "-", "+", "--1", "+-1", " 1", "1 ", "0x10", "1.0", "2147483648",
                             "-2147483649", "99999999999999999999999"}) {
        EXPECT_THROW(StrToInt(text), ConversionError) << text;
    }
}

}  // namespace
}  // namespace velmira
