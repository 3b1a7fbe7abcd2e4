#include "preview/sensitivity.h"

#include <limits>

#include "model/rounding.h"
#include "model/text_fields.h"

namespace velmira {

std::string sensitivityText(double barValue) {
    return std::to_string(static_cast<std::int64_t>(roundHalfEven(barValue)));
}

double hidingLength(double barValue) {
    if (barValue >= kMaxSensitivity) return std::numeric_limits<double>::infinity();
    return barValue * 0.01;
}

double sensitivityMillimetres(double barValue) {
    constexpr double kMillimetresPerUnit = 20;
    return barValue * 0.01 * kMillimetresPerUnit;
}

std::optional<TypedSensitivity> sensitivityFromText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::int32_t number = StrToInt(text);
    if (number > kMaxSensitivity) return TypedSensitivity{"1000", kMaxSensitivity};
    if (number < 0) return TypedSensitivity{"0", 0};
    return TypedSensitivity{std::string(text), number};
}

}  // namespace velmira
