#include "preview/sensitivity.h"

#include <gtest/gtest.h>

#include "model/text_fields.h"

namespace velmira {
namespace {

struct TextCase {
    std::string typed;
    std::string shown;
    std::int32_t value;
};

class SensitivityFromText : public testing::TestWithParam<TextCase> {};

TEST_P(SensitivityFromText, ClampsInTheTextBeforeSettingTheBar) {
    const std::optional<TypedSensitivity> result = sensitivityFromText(GetParam().typed);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->text, GetParam().shown);
    EXPECT_EQ(result->value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, SensitivityFromText,
                         testing::Values(TextCase{"12", "12", 12}, TextCase{"1500", "1000", 1000},
                                         TextCase{"1000", "1000", 1000}, TextCase{"-3", "0", 0},
                                         TextCase{"0", "0", 0}, TextCase{"007", "007", 7}));

TEST(SensitivityFromText, EmptyTextChangesNothing) {
    EXPECT_FALSE(sensitivityFromText("").has_value());
}

TEST(SensitivityFromText, TextThatIsNoWholeNumberIsRefused) {
    for (const char* text : {"-", "1.5", "dieci", " 12", "99999999999"})
        EXPECT_THROW(sensitivityFromText(text), ConversionError) << text;
    try {
        sensitivityFromText("1.5");
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'1.5' is not a valid integer value");
    }
}

TEST(SensitivityText, RoundsTheBarHalfToEven) {
    EXPECT_EQ(sensitivityText(10), "10");
    EXPECT_EQ(sensitivityText(12.5), "12");
    EXPECT_EQ(sensitivityText(13.5), "14");
    EXPECT_EQ(sensitivityText(999.7), "1000");
}

}  // namespace
}  // namespace velmira
