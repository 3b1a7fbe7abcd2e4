#include "operations/given_operation.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "model/text_fields.h"

namespace velmira {
namespace {

// Digits only: no sign, no blanks.
std::optional<std::int32_t> wholeNumber(std::string_view text) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool startsWithDigit = !text.empty() && text.front() >= '0' && text.front() <= '9';
    if (!startsWithDigit || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

LayerRange readLayerRange(std::string_view text) {
    const std::size_t dash = text.find('-');
    const std::optional<std::int32_t> da = wholeNumber(text.substr(0, dash));
    const std::optional<std::int32_t> A =
        dash == std::string_view::npos ? std::nullopt : wholeNumber(text.substr(dash + 1));
    if (!da || !A) {
        throw std::invalid_argument(quoted(text) +
                                    " is not a layer range FROM-TO of whole numbers");
    }
    if (*da > *A) {
        throw std::invalid_argument("the layer range " + std::string(text) +
                                    " ends before it starts");
    }
    return {*da, *A};
}

std::string layerRangeText(std::int32_t da, std::int32_t A) {
    return std::to_string(da) + "-" + std::to_string(A);
}

std::uint8_t readTool(std::string_view text) {
    if (text != "T0" && text != "T1") {
        throw std::invalid_argument("the tool must be T0 or T1, not " + quoted(text));
    }
    return text == "T0" ? 0 : 1;
}

std::string toolText(std::uint8_t tool) { return tool == 0 ? "T0" : "T1"; }

std::string mixProblem(const coloreMYC& mix) {
    for (const double share : {mix.M, mix.Y, mix.C}) {
        // Written so that NaN fails too.
        if (!(share >= 0 && share <= 100)) return "a share lies outside 0..100";
    }
    if (mix.M + mix.Y + mix.C == 0) return "the mix has no filament in it";
    return {};
}

}  // namespace velmira
