#include "fuzz/gcode_file_check.h"

#include <charconv>
#include <optional>
#include <sstream>
#include <string>

#include "fuzz/fuzz_finding.h"
#include "gcode/reader.h"
#include "gcode/writer.h"
#include "operations/operation_list.h"
#include "support/toolpath_difference.h"

namespace velmira {
namespace {

const std::string kFileName = "fuzz.gcode";

void require(bool kept, const std::string& promise) {
    if (!kept) throw FuzzFinding(promise);
}

// "fuzz.gcode:<line>: <reason>", with a line the file has.
void checkRefusal(std::string_view message, std::size_t lineCount) {
    const std::string quoted = "'" + std::string(message) + "'";
    require(message.starts_with(kFileName + ":"), "the error names no file: " + quoted);
    message.remove_prefix(kFileName.size() + 1);
    std::size_t line = 0;
    const auto [end, failure] =
        std::from_chars(message.data(), message.data() + message.size(), line);
    const std::string_view reason = message.substr(static_cast<std::size_t>(end - message.data()));
    require(failure == std::errc{} && line >= 1 && line <= lineCount && reason.starts_with(": "),
            "the error names no line of the file: " + quoted);
}

void checkIndex(const Toolpath& toolpath, std::size_t lineCount) {
    require(toolpath.righe_gcode.size() == lineCount, "lines were lost or added");
    require(toolpath.lastLayer >= 0 && toolpath.lastLayer <= kMaxLayerNumber,
            "the last layer is out of range");
    require(toolpath.inizio_layer.size() == static_cast<std::size_t>(toolpath.lastLayer) + 2,
            "the layer index does not cover layers 0..L + 1");
    require(static_cast<std::size_t>(toolpath.inizio_layer.back()) == toolpath.punti.size(),
            "the layer index does not end with the point count");
}

std::string saved(const Toolpath& toolpath, const MixTable& mixes) {
    std::ostringstream out;
    try {
        scrivi_gcode(toolpath, mixes, out);
    } catch (const std::exception& error) {
        throw FuzzFinding(std::string("a loaded file did not save: ") + error.what());
    }
    return std::move(out).str();
}

// The mix blocks are lines of their own that no reading looks at, so the
// saved file loads back to the same points. Tool changes become comments,
// so the tools are not compared.
void checkLoadsBack(const Toolpath& original, const std::string& savedBytes) {
    Toolpath reloaded;
    try {
        reloaded = leggi_gcode(GcodeText(savedBytes), kFileName);
    } catch (const GcodeError& error) {
        throw FuzzFinding(std::string("a saved file did not load: ") + error.what());
    }
    require(reloaded.inizio_layer == original.inizio_layer,
            "the saved file has another layer index");
    require(reloaded.punti.size() == original.punti.size(),
            "the saved file has another point count");
    for (std::size_t i = 0; i < reloaded.punti.size(); ++i) {
        const Punto& a = reloaded.punti[i];
        const Punto& b = original.punti[i];
        require(a.Coordinate == b.Coordinate && a.Layer == b.Layer && a.start == b.start,
                "the saved file moves point " + std::to_string(i));
    }
}

// A mix the firmware can print: every share within 0..100, adding up to
// 100 give or take the one point a gradient's rounding may cost.
void checkMixes(const Toolpath& toolpath) {
    for (const Punto& p : toolpath.punti) {
        const coloreMYC& c = p.colore;
        const bool shares =
            c.M >= 0 && c.M <= 100 && c.Y >= 0 && c.Y <= 100 && c.C >= 0 && c.C <= 100;
        const double sum = c.M + c.Y + c.C;
        require(shares && sum >= 99 && sum <= 101, "a point got an unprintable mix");
    }
}

// The ranges reach past both ends of the file: the operations cut them.
// The colour editor gives unrounded shares, so the colours have fractions.
void checkOperations(WorkingState state) {
    const std::int32_t last = state.toolpath.lastLayer;
    state.colore_uno = {20.6, 29.4, 50};
    state.colore_due = {0, 0, 100};
    aggiungi(state, operazioneScelta(state, {.combocolore = 1, .range = {-1, last / 2}}));
    aggiungi(state, operazioneScelta(state, {.comboestrusore = 0,
                                             .checkGradiente = true,
                                             .range = {last / 3, last + 1}}));
    checkMixes(state.toolpath);
    saved(state.toolpath, state.mixes);
}

// Read in parts side by side, wherever the parts begin, the file gives what
// one reading in file order gives: the same toolpath, or the same refusal.
void checkReadInParts(std::string_view bytes, const Toolpath* single, std::string_view refusal) {
    for (const std::size_t parts : {2, 3, 7}) {
        const std::string inParts = " read in " + std::to_string(parts) + " parts";
        try {
            const Toolpath read = leggi_gcode(GcodeText(bytes), kFileName, parts);
            require(single != nullptr, "a refused file loaded" + inParts);
            const std::optional<std::string> difference = toolpathDifference(*single, read);
            require(!difference, "another toolpath" + inParts + ": " + difference.value_or(""));
        } catch (const GcodeError& error) {
            require(single == nullptr && error.what() == refusal,
                    "another refusal" + inParts + ": " + error.what());
        }
    }
}

}  // namespace

void checkGcodeFile(std::string_view bytes) {
    GcodeText righe{std::string(bytes)};
    const std::size_t lineCount = righe.size();
    Toolpath toolpath;
    try {
        toolpath = leggi_gcode(std::move(righe), kFileName, 1);
    } catch (const GcodeError& error) {
        checkRefusal(error.what(), lineCount);
        checkReadInParts(bytes, nullptr, error.what());
        return;
    }
    checkReadInParts(bytes, &toolpath, {});
    checkIndex(toolpath, lineCount);
    checkLoadsBack(toolpath, saved(toolpath, startMixes(toolpath.lastLayer)));
    WorkingState state;
    openToolpath(state, std::move(toolpath));
    checkOperations(std::move(state));
}

}  // namespace velmira
