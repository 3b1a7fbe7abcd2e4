#include "gcode/mix_walk.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

#include "gcode/move_words.h"

namespace velmira {
namespace {

constexpr std::string_view kBlanks = " \t";

// The first word of a line's command part and the words after it.
struct Command {
    std::string_view verb;
    std::string_view words;
};

// The first character that is not a blank, or NUL. Called on every line of
// a file: most lines begin at once with their command.
char firstLetter(std::string_view line) {
    for (const char c : line) {
        if (c != ' ' && c != '\t') return c;
    }
    return '\0';
}

Command commandOf(std::string_view line) {
    line = line.substr(0, line.find(';'));
    const std::size_t start = line.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find_first_of(kBlanks), line.size());
    return {line.substr(0, end), line.substr(end)};
}

// The text after `letter` in the first of `words` that starts with it.
std::optional<std::string_view> parameter(std::string_view words, char letter) {
    for (;;) {
        const std::size_t start = words.find_first_not_of(kBlanks);
        if (start == std::string_view::npos) return std::nullopt;
        words.remove_prefix(start);
        const std::size_t end = std::min(words.find_first_of(kBlanks), words.size());
        if (words[0] == letter) return words.substr(1, end - 1);
        words.remove_prefix(end);
    }
}

// The whole text as a number; none when any of it is not.
template <typename Number>
std::optional<Number> numberOf(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// The number after `letter`: `absent` when the line has no such word, none
// when the word holds no number.
template <typename Number>
std::optional<Number> numberAfter(std::string_view words, char letter,
                                  std::optional<Number> absent) {
    const std::optional<std::string_view> text = parameter(words, letter);
    return text ? numberOf<Number>(*text) : absent;
}

std::optional<std::uint8_t> toolNumber(std::string_view text) {
    const std::optional<unsigned> number = numberOf<unsigned>(text);
    if (!number || *number > std::numeric_limits<std::uint8_t>::max()) return std::nullopt;
    return static_cast<std::uint8_t>(*number);
}

// Weights as percentages of their sum. A firmware drives no input backwards,
// and cannot extrude a mix without any filament: that one is unknown.
std::optional<coloreMYC> asPercentages(const std::array<double, 3>& weights) {
    const double m = std::max(weights[0], 0.0);
    const double y = std::max(weights[1], 0.0);
    const double c = std::max(weights[2], 0.0);
    const double sum = m + y + c;
    if (!(sum > 0)) return std::nullopt;
    return coloreMYC{m / sum * 100, y / sum * 100, c / sum * 100};
}

// "0.6:0.3:0.1": the first three ratios, those not given being 0; none
// unless each given is a number.
std::optional<std::array<double, 3>> ratiosOf(std::string_view text) {
    std::array<double, 3> ratios{};
    for (std::size_t i = 0; i < ratios.size() && !text.empty(); ++i) {
        const std::size_t end = std::min(text.find(':'), text.size());
        const std::optional<double> ratio = numberOf<double>(text.substr(0, end));
        if (!ratio) return std::nullopt;
        ratios[i] = *ratio;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return ratios;
}

// A G1 that extrudes while it moves in X or Y; travels as the dialect has them.
bool printsAt(SlicerDialect dialect, const std::optional<MoveLine>& move) {
    return move && !isTravel(dialect, *move) && move->extrudes && (move->X || move->Y);
}

// The verb of a mixing command; empty for any other line.
std::string_view mixingVerb(std::string_view line) {
    if (firstLetter(line) != 'M') return {};
    const std::string_view verb = commandOf(line).verb;
    const bool mixing = verb == "M163" || verb == "M164" || verb == "M165" || verb == "M567";
    return mixing ? verb : std::string_view();
}

// Velmira's copy follows a move that prints at a new height with a mix two
// points off the layer's own (see mix_cambio_altezza). A layer's first move
// printed in it stands for the mix before it: else a copy loaded and saved
// again would drift by two points at each save. Such a mix is the one stored
// right after a move that prints with a Z word, staged weights between.
class HeightChangeMixes {
  public:
    explicit HeightChangeMixes(SlicerDialect dialect) : dialect_(dialect) {}

    // `line` ran, reading as `move`; the printer extruded `was` before it, `now` after.
    void ran(std::string_view line, const std::optional<MoveLine>& move,
             const std::optional<coloreMYC>& was, const std::optional<coloreMYC>& now) {
        const std::string_view verb = mixingVerb(line);
        if (verb == "M163") return;
        if (!verb.empty()) {
            changed_ = afterNewHeight_ ? std::optional(Change{was, now}) : std::nullopt;
            afterNewHeight_ = false;
            return;
        }
        afterNewHeight_ = move && !isTravel(dialect_, *move) && move->Z;
    }

    std::optional<coloreMYC> standingFor(const std::optional<coloreMYC>& extruded) const {
        return changed_ && extruded == changed_->to ? changed_->from : extruded;
    }

  private:
    struct Change {
        std::optional<coloreMYC> from;
        std::optional<coloreMYC> to;
    };

    const SlicerDialect dialect_;
    bool afterNewHeight_ = false;
    std::optional<Change> changed_;
};

}  // namespace

bool isMixingCommand(std::string_view line) { return !mixingVerb(line).empty(); }

std::optional<std::uint8_t> toolSelectedBy(std::string_view line) {
    // Most lines are moves: only a line that starts with T is read further.
    if (firstLetter(line) != 'T') return std::nullopt;
    const std::string_view verb = commandOf(line).verb;
    if (!verb.starts_with('T')) return std::nullopt;
    return toolNumber(verb.substr(1));
}

void MixingFirmware::run(std::string_view line) {
    // Only M and T commands concern the mix; most lines are moves.
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos || (line[first] != 'M' && line[first] != 'T')) return;
    const auto [verb, words] = commandOf(line);
    if (verb == "M163") {
        // Marlin takes a missing S or P as 0.
        const auto input = numberAfter<unsigned>(words, 'S', 0u);
        const auto weight = numberAfter<double>(words, 'P', 0.0);
        if (input && weight && *input < staged_.size()) staged_[*input] = *weight;
    } else if (verb == "M164") {
        const std::optional<std::string_view> tool = parameter(words, 'S');
        if (!tool) {
            store(selected_, staged_);
        } else if (const std::optional<std::uint8_t> number = toolNumber(*tool)) {
            store(*number, staged_);
        }
    } else if (verb == "M165") {
        // Marlin stages the factors given and 0 for the others; none given
        // leaves the mix alone.
        std::array<double, 3> factors{};
        bool given = false;
        constexpr char kInputs[] = {'A', 'B', 'C'};
        for (std::size_t i = 0; i < factors.size(); ++i) {
            const std::optional<std::string_view> text = parameter(words, kInputs[i]);
            if (!text) continue;
            const std::optional<double> factor = numberOf<double>(*text);
            if (!factor) return;
            factors[i] = *factor;
            given = true;
        }
        if (!given) return;
        staged_ = factors;
        store(selected_, staged_);
    } else if (verb == "M567") {
        const std::optional<std::string_view> tool = parameter(words, 'P');
        const std::optional<std::string_view> ratios = parameter(words, 'E');
        if (!tool || !ratios) return;
        const std::optional<std::uint8_t> number = toolNumber(*tool);
        const std::optional<std::array<double, 3>> mix = ratiosOf(*ratios);
        if (number && mix) store(*number, *mix);
    } else if (verb.starts_with('T')) {
        if (const std::optional<std::uint8_t> tool = toolNumber(verb.substr(1))) selected_ = *tool;
    }
}

void MixingFirmware::store(std::uint8_t tool, const std::array<double, 3>& weights) {
    const std::optional<coloreMYC> mix = asPercentages(weights);
    if (mix != mixes_[tool]) ++changes_;
    mixes_[tool] = mix;
}

LineKind MixWalk::run(std::string_view line, std::string_view before) {
    const DialectLine meaning = classifyLine(dialect_, line, before);
    if (meaning.kind == LineKind::layerStart) {
        layer_ = numbering_.number(meaning);
    } else if (meaning.kind == LineKind::toolChange) {
        slicerTool_ = meaning.tool;
    }
    firmware_.run(line);
    return meaning.kind;
}

FileMixes walkFileMixes(SlicerDialect dialect, const GcodeText& lines, std::int32_t lastLayer) {
    const std::size_t length = static_cast<std::size_t>(std::max(lastLayer, 0)) + 2;
    // Of each layer 0..lastLayer and tool: whether it printed yet, and in which mix.
    std::vector<std::array<bool, 2>> printed(length - 1);
    std::vector<std::array<std::optional<coloreMYC>, 2>> first(length - 1);

    MixWalk walk(dialect);
    HeightChangeMixes heightChanges(dialect);
    std::string_view before;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::optional<coloreMYC> was = walk.firmware().extruded();
        const LineKind kind = walk.run(line, before);
        before = line;
        // Raft layers keep layer 0's mixes; only a layer's first printing
        // move of each tool is read.
        const std::optional<std::int32_t> layer = walk.layer();
        const bool inTable = layer && *layer >= 0 && *layer <= lastLayer;
        bool* const done =
            inTable ? &printed[static_cast<std::size_t>(*layer)][walk.slicerTool()] : nullptr;
        // As the loader reads it: a line of another kind is no move.
        const bool read = kind == LineKind::other &&
                          ((done && !*done) || line.find('Z') != std::string_view::npos);
        // Assigned, not initialised from a conditional, which GCC 12's
        // optimiser reads as a payload used uninitialised.
        std::optional<MoveLine> move;
        if (read) move = readMove(line);
        heightChanges.ran(line, move, was, walk.firmware().extruded());
        if (!done || *done || !printsAt(dialect, move)) continue;
        *done = true;
        first[static_cast<std::size_t>(*layer)][walk.slicerTool()] =
            heightChanges.standingFor(walk.firmware().extruded());
    }

    FileMixes mixes{.table = startMixes(lastLayer), .changes = walk.firmware().mixChanges()};
    std::array<coloreMYC, 2> carried{startColour(0), startColour(1)};
    for (std::size_t entry = 0; entry < length; ++entry) {
        for (std::uint8_t tool = 0; tool < 2; ++tool) {
            if (entry < first.size() && first[entry][tool]) carried[tool] = *first[entry][tool];
            mixOfTool(mixes.table[entry], tool) = carried[tool];
        }
    }
    return mixes;
}

}  // namespace velmira
