#include "preview/sensibilita.h"

#include <gtest/gtest.h>

#include "model/text_fields.h"

namespace velmira {
namespace {

struct TestoCase {
    std::string digitato;
    std::string mostrato;
    std::int32_t valore;
};

class SensibilitaDaTesto : public testing::TestWithParam<TestoCase> {};

TEST_P(SensibilitaDaTesto, ClampsInTheTextBeforeSettingTheBar) {
    const std::optional<SensibilitaDigitata> esito = sensibilita_da_testo(GetParam().digitato);
    ASSERT_TRUE(esito.has_value());
    EXPECT_EQ(esito->testo, GetParam().mostrato);
    EXPECT_EQ(esito->valore, GetParam().valore);
}

INSTANTIATE_TEST_SUITE_P(Texts, SensibilitaDaTesto,
                         testing::Values(TestoCase{"12", "12", 12}, TestoCase{"1500", "1000", 1000},
                                         TestoCase{"1000", "1000", 1000}, TestoCase{"-3", "0", 0},
                                         TestoCase{"0", "0", 0}, TestoCase{"007", "007", 7}));

TEST(SensibilitaDaTesto, EmptyTextChangesNothing) {
    EXPECT_FALSE(sensibilita_da_testo("").has_value());
}

TEST(SensibilitaDaTesto, TextThatIsNoWholeNumberIsRefused) {
    for (const char* testo : {"-", "1.5", "dieci", " 12", "99999999999"})
        EXPECT_THROW(sensibilita_da_testo(testo), ConversionError) << testo;
    try {
        sensibilita_da_testo("1.5");
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'1.5' is not a valid integer value");
    }
}

TEST(TestoSensibilita, RoundsTheBarHalfToEven) {
    EXPECT_EQ(testo_sensibilita(10), "10");
    EXPECT_EQ(testo_sensibilita(12.5), "12");
    EXPECT_EQ(testo_sensibilita(13.5), "14");
    EXPECT_EQ(testo_sensibilita(999.7), "1000");
}

}  // namespace
}  // namespace velmira
