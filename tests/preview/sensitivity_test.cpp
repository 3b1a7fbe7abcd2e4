#include "preview/sensitivity.h"

#include <gtest/gtest.h>

#include "model/text_fields.h"

namespace velmira {
namespace {

struct TestoCase {
    std::string digitato;
    std::string shown;
    std::int32_t value;
};

class SensibilitaDaTesto : public testing::TestWithParam<TestoCase> {};

TEST_P(SensibilitaDaTesto, ClampsInTheTextBeforeSettingTheBar) {
    const std::optional<TypedSensitivity> result = sensitivityFromText(GetParam().digitato);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->text, GetParam().shown);
    EXPECT_EQ(result->value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, SensibilitaDaTesto,
                         testing::Values(TestoCase{"12", "12", 12}, TestoCase{"1500", "1000", 1000},
                                         TestoCase{"1000", "1000", 1000}, TestoCase{"-3", "0", 0},
                                         TestoCase{"0", "0", 0}, TestoCase{"007", "007", 7}));

TEST(SensibilitaDaTesto, EmptyTextChangesNothing) {
    EXPECT_FALSE(sensitivityFromText("").has_value());
}

TEST(SensibilitaDaTesto, TextThatIsNoWholeNumberIsRefused) {
    for (const char* text : {"-", "1.5", "dieci", " 12", "99999999999"})
        EXPECT_THROW(sensitivityFromText(text), ConversionError) << text;
    try {
        sensitivityFromText("1.5");
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'1.5' is not a valid integer value");
    }
}

TEST(TestoSensibilita, RoundsTheBarHalfToEven) {
    EXPECT_EQ(sensitivityText(10), "10");
    EXPECT_EQ(sensitivityText(12.5), "12");
    EXPECT_EQ(sensitivityText(13.5), "14");
    EXPECT_EQ(sensitivityText(999.7), "1000");
}

}  // namespace
}  // namespace velmira
