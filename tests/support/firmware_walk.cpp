#include "support/firmware_walk.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace velmira {
namespace {

// The words of a command line up to its comment, such as "G1" "X10" "E0.5".
std::vector<std::string_view> wordsOf(std::string_view line) {
    line = line.substr(0, line.find(';'));
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        const std::size_t end = line.find_first_of(" \t");
        words.push_back(line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    }
    return words;
}

template <typename Number>
std::optional<Number> numberOf(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::string_view> word(const std::vector<std::string_view>& words, char letter) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i][0] == letter) return words[i].substr(1);
    }
    return std::nullopt;
}

// "0.6:0.3:0.1" as percentages; none unless it is three numbers.
std::optional<coloreMYC> ratiosOf(std::string_view text) {
    std::array<double, 3> ratios{};
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        const std::size_t end = i + 1 < ratios.size() ? text.find(':') : text.size();
        const auto ratio = numberOf<double>(text.substr(0, end));
        if (!ratio || end == std::string_view::npos) return std::nullopt;
        ratios[i] = *ratio * 100;
        text.remove_prefix(std::min(text.size(), end + 1));
    }
    return coloreMYC{ratios[0], ratios[1], ratios[2]};
}

// The layer a line starts, if it starts one; `layer` is the latest.
std::optional<std::int32_t> layerStartedBy(std::string_view line, SlicerDialect dialect,
                                           std::optional<std::int32_t> layer) {
    switch (dialect) {
        case SlicerDialect::cura:
        case SlicerDialect::ideaMaker:
            if (line.starts_with(";LAYER:")) return numberOf<std::int32_t>(line.substr(7));
            break;
        case SlicerDialect::prusaSlicer:
            if (line == ";LAYER_CHANGE") return layer ? *layer + 1 : 0;
            break;
        case SlicerDialect::simplify3d:
            if (line.starts_with("; layer ") && line != "; layer end") {
                const std::string_view number = line.substr(8, line.find(',') - 8);
                if (const auto n = numberOf<std::int32_t>(number)) return *n - 1;
            }
            break;
    }
    return std::nullopt;
}

}  // namespace

std::vector<PrintedMove> printedMoves(std::string_view copy, SlicerDialect dialect) {
    std::vector<PrintedMove> moves;
    std::optional<std::int32_t> layer;
    std::uint8_t tool = 0;
    std::array<double, 3> staged{};
    std::optional<coloreMYC> active;
    float z = 0;

    std::size_t number = 0;
    for (std::size_t start = 0; start < copy.size();) {
        std::size_t end = copy.find('\n', start);
        if (end == std::string_view::npos) end = copy.size();
        std::string_view line = copy.substr(start, end - start);
        start = end + 1;
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);

        if (const auto started = layerStartedBy(line, dialect, layer)) {
            layer = started;
            continue;
        }
        if (line == "T0" || line == ";T0") tool = 0;
        if (line == "T1" || line == ";T1") tool = 1;

        const std::vector<std::string_view> words = wordsOf(line);
        if (words.empty()) continue;
        if (words[0] == "M163") {
            const auto input = numberOf<int>(word(words, 'S').value_or(""));
            const auto weight = numberOf<double>(word(words, 'P').value_or(""));
            if (input && weight && *input >= 0 && *input < 3) staged[*input] = *weight * 100;
        } else if (words[0] == "M164" && word(words, 'S') == "0") {
            active = coloreMYC{staged[0], staged[1], staged[2]};
        } else if (words[0] == "M567" && word(words, 'P') == "0") {
            active = ratiosOf(word(words, 'E').value_or(""));
        } else if (words[0] == "G0" || words[0] == "G1" || words[0] == "G2" || words[0] == "G3") {
            if (const auto height = word(words, 'Z')) z = numberOf<float>(*height).value_or(z);
            // An arc with a centre and no end runs a whole circle.
            const bool arc = words[0] == "G2" || words[0] == "G3";
            const bool across = word(words, 'X') || word(words, 'Y') ||
                                (arc && (word(words, 'I') || word(words, 'J')));
            if (words[0] != "G0" && across && word(words, 'E'))
                moves.push_back({number, layer, tool, active, z});
        }
    }
    return moves;
}

}  // namespace velmira
