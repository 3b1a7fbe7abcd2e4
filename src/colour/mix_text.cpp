#include "colour/mix_text.h"

#include <cstdint>

#include "model/rounding.h"

namespace velmira {
namespace {

// Through an integer, so that a share just below zero reads "0", not "-0".
std::string wholeNumber(double share) {
    return std::to_string(static_cast<std::int64_t>(roundHalfEven(share)));
}

}  // namespace

std::string wholeMixText(const coloreMYC& mix) {
    return "(" + wholeNumber(mix.M) + "," + wholeNumber(mix.Y) + "," + wholeNumber(mix.C) + ")";
}

}  // namespace velmira
