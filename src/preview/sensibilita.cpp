#include "preview/sensibilita.h"

#include "model/rounding.h"
#include "model/text_fields.h"

namespace velmira {

std::string testo_sensibilita(double valore_barra) {
    return std::to_string(static_cast<std::int64_t>(roundHalfEven(valore_barra)));
}

double millimetri_sensibilita(double valore_barra) {
    constexpr double kMillimetriPerUnita = 20;
    return valore_barra * 0.01 * kMillimetriPerUnita;
}

std::optional<SensibilitaDigitata> sensibilita_da_testo(std::string_view testo) {
    if (testo.empty()) return std::nullopt;
    const std::int32_t numero = StrToInt(testo);
    if (numero > kSensibilitaMassima) return SensibilitaDigitata{"1000", kSensibilitaMassima};
    if (numero < 0) return SensibilitaDigitata{"0", 0};
    return SensibilitaDigitata{std::string(testo), numero};
}

}  // namespace velmira
