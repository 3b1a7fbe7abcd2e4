#include "gcode/firmware.h"

#include <algorithm>

#include "gcode/weight_text.h"

namespace velmira {

std::optional<Firmware> firmwareNamed(std::string_view name) {
    if (name == "marlin") return Firmware::marlin;
    if (name == "reprap") return Firmware::reprap;
    return std::nullopt;
}

std::optional<std::string> reprapRatios(const coloreMYC& mix) {
    const double m = std::max(mix.M, 0.0);
    const double y = std::max(mix.Y, 0.0);
    const double c = std::max(mix.C, 0.0);
    const double sum = m + y + c;
    if (sum <= 0) return std::nullopt;
    // The weight text writes a percentage as a fraction of 1.
    return testo_peso(m / sum * 100) + ":" + testo_peso(y / sum * 100) + ":" +
           testo_peso(c / sum * 100);
}

}  // namespace velmira
