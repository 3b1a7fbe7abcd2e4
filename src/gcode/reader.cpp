#include "gcode/reader.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "gcode/dialect.h"
#include "gcode/move_words.h"
#include "gcode/whole_file.h"

namespace velmira {
namespace {

// One load: the toolpath being built and the machine state the lines so far left.
class ToolpathReader {
  public:
    // Reserving a bound of the point count up front spares the copy peak of
    // regrowth; pages that no point reaches are never touched, so a loose
    // bound costs address space only. A tighter one would cost a pass over
    // every line.
    ToolpathReader(std::size_t maxPoints, SlicerDialect dialect) : dialect_(dialect) {
        toolpath_.num_estrusori = 1;
        toolpath_.dialect = dialect;
        toolpath_.punti.reserve(maxPoints);
    }

    void read(std::string_view line) {
        const DialectLine meaning = classifyLine(dialect_, line);
        switch (meaning.kind) {
            case LineKind::layerStart:
                // A layer start is nothing else: no tool, move or marker.
                startLayer(numbering_.number(meaning));
                break;
            case LineKind::toolChange:
                tool_ = meaning.tool;
                colour_ = startColour(tool_);
                if (tool_ == 1) toolpath_.num_estrusori = 2;
                break;
            case LineKind::region:
                collecting_ = meaning.collecting;
                // The region starts where the nozzle is now: no segment leads into it.
                if (meaning.startsAtNozzle) addPoint(x_, y_, layer_, true);
                break;
            case LineKind::other:
                if (const std::optional<MoveLine> move = readMove(line)) this->move(*move);
                break;
        }
    }

    bool layerStarted() const { return layerStarted_; }

    Toolpath finish(GcodeText righe) && {
        // A file whose layers are all negative (raft only) closes as if its
        // last layer were 0, so the index never gets a negative size.
        const std::int32_t last = std::max(layer_, 0);
        addPoint(x_, y_, last + 1, true);
        toolpath_.inizio_layer.resize(static_cast<std::size_t>(last) + 2);
        toolpath_.inizio_layer.back() = pointCount();
        toolpath_.layerHeights.resize(static_cast<std::size_t>(last) + 1);
        toolpath_.lastLayer = last;
        toolpath_.righe_gcode = std::move(righe);
        return std::move(toolpath_);
    }

  private:
    void startLayer(std::int32_t number) {
        if (number > kMaxLayerNumber) {
            throw GcodeError("layer number " + std::to_string(number) +
                             " is out of range (at most " + std::to_string(kMaxLayerNumber) + ")");
        }
        layer_ = number;
        layerStarted_ = true;
        // Raft layers are negative; they share the index of layer 0 and
        // have no height of their own.
        heightPending_ = false;
        if (number < 0) return;
        toolpath_.inizio_layer.resize(static_cast<std::size_t>(number) + 1);
        toolpath_.inizio_layer.back() = pointCount();
        toolpath_.layerHeights.resize(static_cast<std::size_t>(number) + 1);
        toolpath_.layerHeights.back().reset();
        heightPending_ = true;
    }

    void move(const MoveLine& move) {
        x_ = move.X.value_or(x_);
        y_ = move.Y.value_or(y_);
        z_ = move.Z.value_or(z_);
        const bool travel = isTravel(dialect_, move);
        // Where the first travel goes becomes the origin of the view.
        if (travel && !originTaken_ &&
            (!originNeedsLayer(dialect_) || (layerStarted_ && (move.X || move.Y)))) {
            x0_ = x_;
            y0_ = y_;
            originTaken_ = true;
        }
        if (collecting_ && (move.X || move.Y)) addPoint(x_, y_, layer_, travel);
        // The layer's first printing move gives its height.
        if (heightPending_ && !travel && move.extrudes && (move.X || move.Y)) {
            toolpath_.layerHeights.back() = z_;
            heightPending_ = false;
        }
    }

    void addPoint(float x, float y, std::int32_t layer, bool start) {
        Punto point;
        point.Coordinate = {toViewUnits(x - static_cast<double>(x0_)),
                            toViewUnits(y - static_cast<double>(y0_)), toViewUnits(z_)};
        point.estrusore = tool_;
        point.Layer = layer;
        point.colore = colour_;
        point.start = start;
        toolpath_.punti.push_back(point);
    }

    // One view unit is 20 mm of print.
    static float toViewUnits(double millimetres) { return static_cast<float>(millimetres / 20); }

    // The index counts in 32 bits; leggi_gcode refuses files that could overflow it.
    std::int32_t pointCount() const { return static_cast<std::int32_t>(toolpath_.punti.size()); }

    const SlicerDialect dialect_;
    Toolpath toolpath_;
    LayerNumbering numbering_;
    std::int32_t layer_ = 0;
    bool layerStarted_ = false;
    std::uint8_t tool_ = 0;
    coloreMYC colour_ = base_rosso;
    float x_ = 0, y_ = 0, z_ = 0;
    float x0_ = 0, y0_ = 0;
    bool originTaken_ = false;
    bool collecting_ = false;
    bool heightPending_ = false;  // the latest layer from 0 on has not printed yet
};

// G-code is text; a NUL byte means an image, an archive or binary G-code was
// picked, and its "lines" would be copied as garbage. The index notes a NUL
// as it goes, which costs far less than a search per line; the line is only
// looked for when there is one.
void refuseBinary(const GcodeText& righe, const std::string& fileName) {
    if (!righe.holdsNul()) return;
    std::size_t i = 0;
    while (righe[i].find('\0') == std::string_view::npos) ++i;
    throw GcodeError(fileName + ":" + std::to_string(i + 1) +
                     ": the line holds a NUL byte: this is not a text G-code file");
}

// A file that prints but has no layer start comes from a slicer, or a
// printer profile, whose layer marks Velmira does not know (OrcaSlicer marks
// those of Bambu printers otherwise): all of it would be one layer. A file
// that prints nothing has no layers to lose and loads, and so does a Cura
// file, as it always did. Only such files are searched for a printing move,
// so that other loads are spared the test.
void refuseUnknownLayers(const ToolpathReader& reader, std::optional<SlicerDialect> named,
                         const GcodeText& righe, const std::string& fileName) {
    if (named == SlicerDialect::cura || reader.layerStarted()) return;
    std::size_t i = 0;
    for (; i < righe.size(); ++i) {
        // Every line converted once already.
        const std::optional<MoveLine> move = readMove(righe[i]);
        if (move && move->extrudes && (move->X || move->Y)) break;
    }
    if (i == righe.size()) return;
    throw GcodeError(fileName + ":" + std::to_string(i + 1) +
                     ": this move prints, but the file has no layer marks Velmira knows: it reads "
                     "G-code from " +
                     std::string(kSlicersRead));
}

}  // namespace

Toolpath leggi_gcode(GcodeText righe, const std::string& fileName) {
    refuseBinary(righe, fileName);
    // Every point but the closing one comes from a line of its own.
    const std::size_t pointBound = righe.size() + 1;
    if (pointBound > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw GcodeError(fileName + ": too many lines for one toolpath");
    }
    const std::optional<SlicerDialect> named = headerDialect(righe);
    ToolpathReader reader(pointBound, named.value_or(SlicerDialect::cura));
    for (std::size_t i = 0; i < righe.size(); ++i) {
        try {
            reader.read(righe[i]);
        } catch (const std::runtime_error& error) {
            // Conversion and range errors learn where they happened.
            throw GcodeError(fileName + ":" + std::to_string(i + 1) + ": " + error.what());
        }
    }
    refuseUnknownLayers(reader, named, righe, fileName);
    return std::move(reader).finish(std::move(righe));
}

Toolpath carica_gcode(const std::filesystem::path& file) {
    return leggi_gcode(GcodeText(readWholeFile(file)), file.string());
}

}  // namespace velmira
