#include "operations/given_operation.h"

#include <charconv>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "model/text_fields.h"

namespace velmira {
namespace {

// The whole text as a number that starts with a digit: no sign, no blanks.
template <typename Number, typename... Format>
std::optional<Number> unsignedNumber(std::string_view text, Format... format) {
    Number number{};
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), number, format...);
    const bool startsWithDigit = !text.empty() && text.front() >= '0' && text.front() <= '9';
    if (!startsWithDigit || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// "2.4mm": digits with an optional "." and decimals, rounded to a single as
// the loader rounds a Z, so that "0.3mm" picks a layer at Z0.3.
std::optional<float> millimetres(std::string_view text) {
    if (!text.ends_with("mm")) return std::nullopt;
    text.remove_suffix(2);
    const std::optional<double> value = unsignedNumber<double>(text, std::chars_format::fixed);
    if (!value || *value > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

// The two ends of a range that reads as `form`, the lower first.
template <typename Number>
std::pair<Number, Number> ends(std::string_view text, std::optional<Number> low,
                               std::optional<Number> high, const char* form, const char* kind) {
    if (!low || !high) throw std::invalid_argument(quoted(text) + " is not " + form);
    if (*low > *high) {
        throw std::invalid_argument("the " + std::string(kind) + " " + std::string(text) +
                                    " ends before it starts");
    }
    return {*low, *high};
}

}  // namespace

GivenRange readRange(std::string_view text) {
    const std::size_t dash = text.find('-');
    const std::string_view from = text.substr(0, dash);
    const std::string_view to = dash == std::string_view::npos ? "" : text.substr(dash + 1);
    GivenRange range;
    range.text = std::string(text);
    if (from.ends_with("mm") || to.ends_with("mm")) {
        const auto [low, high] = ends(text, millimetres(from), millimetres(to),
                                      "a range FROMmm-TOmm of heights in millimetres", "range");
        range.heights = HeightRange{low, high};
        return range;
    }
    const auto [da, A] =
        ends(text, unsignedNumber<std::int32_t>(from), unsignedNumber<std::int32_t>(to),
             "a layer range FROM-TO of whole numbers", "layer range");
    range.layers = {da, A};
    return range;
}

GivenRange layerRange(LayerRange layers) {
    return {.text = std::to_string(layers.da) + "-" + std::to_string(layers.A),
            .layers = layers,
            .heights = std::nullopt};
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
