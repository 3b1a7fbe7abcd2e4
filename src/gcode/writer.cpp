#include "gcode/writer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gcode/dialect.h"
#include "gcode/height_change.h"
#include "gcode/mix_walk.h"
#include "gcode/move_words.h"
#include "io/replacing_file.h"

namespace velmira {
namespace {

// Gathers the output into large chunks: a stream call per line would cost
// more than the copying itself on files of millions of lines.
class ChunkedLines {
  public:
    explicit ChunkedLines(std::ostream& out) : out_(out) { chunk_.reserve(kChunkSize); }

    void line(std::string_view head, std::string_view tail = {}) {
        chunk_.append(head).append(tail).append("\r\n");
        if (chunk_.size() >= kChunkSize) flush();
    }

    void flush() {
        out_.write(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
        chunk_.clear();
    }

  private:
    static constexpr std::size_t kChunkSize = std::size_t{1} << 20;
    std::ostream& out_;
    std::string chunk_;
};

// The copy of the lines with the mix blocks, and the state the lines so far left.
class MixingCopy {
  public:
    MixingCopy(const Toolpath& toolpath, const MixTable& mixes, std::ostream& out,
               Firmware firmware)
        : dialect_(toolpath.dialect),
          table_(mixes),
          out_(out),
          firmware_(firmware),
          holdsMixing_(!toolpath.fileMixes.empty()) {}

    // `before` is the line before `line` in the input.
    void copy(std::string_view line, std::string_view before) {
        // The input's own mixing commands would override the copy's; an
        // earlier copy's return to tool 0 is written again where it is due.
        if (isMixingCommand(line) || line == kBackToToolZero) return;
        const DialectLine meaning = classifyLine(dialect_, line, before);
        const bool layerMixChosen =
            meaning.kind == LineKind::layerStart && enterLayer(numbering_.number(meaning));

        const bool toolLine = meaning.kind == LineKind::toolChange;
        // From the first layer on, tool changes are left to the mixes: the
        // line is kept as a comment behind the mix of the new tool. So is the
        // selection of a virtual tool of the file's own mixes, which would
        // take the printer off the tool the copy's mixes go to.
        const std::optional<std::uint8_t> selected = toolSelectedBy(line);
        const bool commentOut = layer_ >= 0 && (toolLine || (holdsMixing_ && selected));
        if (selected && !commentOut) printerOffToolZero_ = *selected != 0;
        if (toolLine) {
            tool_ = meaning.tool;
            // A header count can name a layer past the table; it reads the last entry.
            const std::size_t entry =
                std::min(static_cast<std::size_t>(lastLayer_), table_.size() - 1);
            mix_ = mixOfTool(table_[entry], tool_);
            if (commentOut) mixBlock(currentMix());
        }
        if (isRaftLine(dialect_, line)) {
            mix_ = mixOfTool(table_[0], tool_);
            mixBlock(currentMix());
        }

        // The tool mark of an earlier copy is a comment already.
        out_.line(commentOut && !line.starts_with(';') ? ";" : "", line);
        // Cura moves to a layer's height before its layer line, so the next
        // height move may come only at the end of the layer: the mix has to
        // follow the layer start itself.
        if (layerMixChosen) mixBlock(currentMix());

        // A commented move is no move; neither is anything before the first layer.
        if (layer_ >= 0 && line.find(';') == std::string_view::npos) afterMove(line);
    }

    void finish() { out_.flush(); }

  private:
    // Whether the layer chose a mix of its own from the table.
    bool enterLayer(std::int32_t number) {
        layer_ = number;
        if (number < 0) return false;  // a raft layer: no mixes until the next layer
        lastLayer_ = number;
        // A layer past the table (a header count) keeps the mix it finds.
        if (static_cast<std::size_t>(number) >= table_.size()) return false;
        mix_ = mixOfTool(table_[number], tool_);
        return true;
    }

    void afterMove(std::string_view line) {
        // Only a height gets a block; most moves carry none, and are not read.
        // An arc's height (a helix, a spiral lift) gets none either.
        if (line.find('Z') == std::string_view::npos) return;
        const std::optional<MoveLine> move = readMove(line);
        if (!move || !move->Z || move->arc != Turn::none) return;
        if (isTravel(dialect_, *move)) {
            travelHeight_ = *move->Z;
            mixBlock(currentMix());
        } else if (*move->Z != travelHeight_) {
            mixBlock(mix_cambio_altezza(currentMix()));
        } else {
            mixBlock(currentMix());
        }
    }

    // Before any layer or tool line chose one, a tool prints its start colour.
    coloreMYC currentMix() const { return mix_.value_or(startColour(tool_)); }

    void mixBlock(const coloreMYC& mix) {
        // Mixing firmware keeps a mix per tool, and the blocks set tool 0's:
        // a printer left on another tool would never print them.
        if (printerOffToolZero_) {
            out_.line(kBackToToolZero);
            printerOffToolZero_ = false;
        }
        if (firmware_ == Firmware::reprap) {
            // A mix with no filament left cannot be printed: the tool keeps its last one.
            std::string& ratios = reprapRatios_[tool_];
            if (std::optional<std::string> scaled = reprapRatios(mix)) ratios = std::move(*scaled);
            out_.line("M567 P0 E", ratios);
            return;
        }
        out_.line("M163 S0 P", testo_peso(mix.M));
        out_.line("M163 S1 P", testo_peso(mix.Y));
        out_.line("M163 S2 P", testo_peso(mix.C));
        out_.line("M164 S0");
    }

    const SlicerDialect dialect_;
    const MixTable& table_;
    ChunkedLines out_;
    const Firmware firmware_;
    const bool holdsMixing_;
    std::array<std::string, 2> reprapRatios_{*reprapRatios(startColour(0)),
                                             *reprapRatios(startColour(1))};
    LayerNumbering numbering_;
    std::int32_t layer_ = -1;     // of the latest layer line; negative until the first
    std::int32_t lastLayer_ = 0;  // of the latest layer line that was not a raft layer
    std::uint8_t tool_ = 0;
    bool printerOffToolZero_ = false;  // a tool line before the first layer chose another
    std::optional<coloreMYC> mix_;
    float travelHeight_ = 0;
};

}  // namespace

void scrivi_gcode(const Toolpath& toolpath, const MixTable& mixes, std::ostream& out,
                  Firmware firmware) {
    MixingCopy copy(toolpath, mixes, out, firmware);
    const GcodeText& righe = toolpath.righe_gcode;
    std::string_view before;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const std::string_view line = righe[i];
        copy.copy(line, before);
        before = line;
    }
    copy.finish();
}

void salva_gcode(const Toolpath& toolpath, const MixTable& mixes, const std::filesystem::path& file,
                 Firmware firmware) {
    replaceFile(file, [&](std::ostream& out) { scrivi_gcode(toolpath, mixes, out, firmware); });
}

}  // namespace velmira
