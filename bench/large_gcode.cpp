#include "large_gcode.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmira {
namespace {

constexpr int kLayers = 300;
constexpr int kTools = 2;
// A printing move such as "G1 X112.345 Y98.765 E1234.56789" with its line end.
constexpr std::size_t kBytesPerMove = 32;

// Positions in micrometres: integer arithmetic keeps the file the same on
// every machine.
struct Position {
    std::int64_t x;
    std::int64_t y;
};

class CuraLikeWriter {
  public:
    CuraLikeWriter(const std::filesystem::path& file, int movesPerIsland)
        : out_(file, std::ios::binary), movesPerIsland_(movesPerIsland) {
        if (!out_) throw std::runtime_error("cannot write " + file.string());
        text_.reserve(kFlushSize + 4096);
    }

    void write() {
        header();
        for (int layer = 0; layer < kLayers; ++layer) {
            line(";LAYER:" + std::to_string(layer));
            if (layer == 1) line("M106 S255");
            // Cura starts a layer with the tool that ended the previous one.
            const int first = layer % kTools == 0 ? 0 : 1;
            for (int i = 0; i < kTools; ++i) island(layer, (first + i) % kTools);
        }
        footer();
        flush();
        out_.close();
        if (!out_) throw std::runtime_error("the G-code file could not be written");
    }

  private:
    void header() {
        for (const char* text : {";FLAVOR:Marlin",
                                 ";TIME:86400",
                                 ";Filament used: 48.123m, 47.456m",
                                 ";Layer height: 0.2",
                                 ";MINX:60",
                                 ";MINY:80",
                                 ";MINZ:0.3",
                                 ";MAXX:190",
                                 ";MAXY:130",
                                 ";MAXZ:60.1",
                                 "",
                                 ";Generated with Cura_SteamEngine 5.4.0",
                                 "T0",
                                 "M140 S60",
                                 "M105",
                                 "M190 S60",
                                 "M104 S210",
                                 "M104 T1 S210",
                                 "M105",
                                 "M109 S210",
                                 "M109 T1 S210",
                                 "M82 ;absolute extrusion mode",
                                 "G28 ;Home",
                                 "G1 Z15.0 F6000 ;Move the platform down 15mm",
                                 "G92 E0",
                                 "G1 F200 E3",
                                 "G92 E0",
                                 "G1 F1500 E-6.5",
                                 ";LAYER_COUNT:300"}) {
            line(text);
        }
    }

    void footer() {
        for (const char* text : {";TIME_ELAPSED:86400.0", "G1 F1500 E-6.5", "M140 S0", "M107",
                                 "G91", "G1 Z1 F300", "G90", "M84", "M82 ;absolute extrusion mode",
                                 "M104 S0", "M104 T1 S0", ";End of Gcode"}) {
            line(text);
        }
    }

    // One tool's part of a layer: a 40 mm square object per tool, side by side.
    void island(int layer, int tool) {
        if (tool != tool_) {
            line("G1 F1500 E" + decimal(e_[tool_] - 6.5, 5));
            line(tool == 0 ? "T0" : "T1");
            tool_ = tool;
            line("G92 E0");
            line("G1 F1500 E" + decimal(e_[tool_], 5));
        }
        const std::int64_t left = tool == 0 ? 60'000 : 150'000;
        const std::int64_t bottom = 80'000;
        // Walls breathe a little from layer to layer, as a real model's would.
        const std::int64_t side = 40'000 + (layer % 50) * 100;
        const std::int64_t z = 300 + layer * 200;

        travel({left, bottom}, z);
        const int outer = movesPerIsland_ * 3 / 10;
        const int inner = movesPerIsland_ / 10;
        const int skin = movesPerIsland_ / 2;
        const int fill = movesPerIsland_ - outer - inner - skin;
        line(";TYPE:WALL-INNER");
        line(tool == 0 ? ";MESH:left.stl" : ";MESH:right.stl");
        square({left + 400, bottom + 400}, side - 800, inner);
        line(";TYPE:WALL-OUTER");
        square({left, bottom}, side, outer);
        line(";TYPE:SKIN");
        zigzag({left + 800, bottom + 800}, side - 1600, skin);
        line(";TYPE:FILL");
        crossings({left + 1200, bottom + 1200}, side - 2400, fill);
    }

    // The outline of a square in `moves` printing moves, from its corner.
    void square(Position corner, std::int64_t side, int moves) {
        travel(corner);
        const std::int64_t perimeter = 4 * side;
        for (int i = 1; i <= moves; ++i) {
            const std::int64_t along = perimeter * i / moves;
            const std::int64_t edge = std::min<std::int64_t>(along / side, 3);
            const std::int64_t rest = along - edge * side;
            const Position corners[] = {{corner.x + rest, corner.y},
                                        {corner.x + side, corner.y + rest},
                                        {corner.x + side - rest, corner.y + side},
                                        {corner.x, corner.y + side - rest}};
            print(corners[edge]);
        }
    }

    // Rows 0.4 mm apart, each cut into short segments as over a curved surface.
    void zigzag(Position corner, std::int64_t side, int moves) {
        const int rows = std::max<int>(1, static_cast<int>(side / 400));
        const int segments = std::max(1, moves / rows - 1);
        travel(corner);
        for (int row = 0; row < rows; ++row) {
            const std::int64_t y = corner.y + row * 400;
            if (row > 0) print({position_.x, y});
            const bool rightwards = row % 2 == 0;
            for (int s = 1; s <= segments; ++s) {
                const std::int64_t along = side * s / segments;
                print({rightwards ? corner.x + along : corner.x + side - along, y});
            }
        }
    }

    // Diagonal infill lines, each reached by a travel.
    void crossings(Position corner, std::int64_t side, int moves) {
        for (int i = 0; i < moves / 2; ++i) {
            const std::int64_t offset = side * i / std::max(1, moves / 2);
            travel({corner.x + offset, corner.y});
            print({corner.x, corner.y + offset});
        }
    }

    void travel(Position to, std::int64_t z) {
        position_ = to;
        line("G0 F6000 X" + millimetres(to.x) + " Y" + millimetres(to.y) + " Z" + millimetres(z));
    }

    void travel(Position to) {
        position_ = to;
        line("G0 F6000 X" + millimetres(to.x) + " Y" + millimetres(to.y));
    }

    void print(Position to) {
        const double dx = static_cast<double>(to.x - position_.x);
        const double dy = static_cast<double>(to.y - position_.y);
        // 0.033 mm of filament per mm of line, measured along the larger axis:
        // close enough for a benchmark and free of library rounding.
        e_[tool_] += std::max(std::abs(dx), std::abs(dy)) * 0.033 / 1000;
        position_ = to;
        line("G1 X" + millimetres(to.x) + " Y" + millimetres(to.y) + " E" + decimal(e_[tool_], 5));
    }

    static std::string millimetres(std::int64_t micrometres) {
        return decimal(static_cast<double>(micrometres) / 1000, 3);
    }

    static std::string decimal(double value, int places) {
        char text[32];
        const auto end =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, places).ptr;
        return std::string(text, end);
    }

    void line(std::string_view text) {
        text_.append(text).push_back('\n');
        if (text_.size() >= kFlushSize) flush();
    }

    void flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

    static constexpr std::size_t kFlushSize = std::size_t{1} << 20;
    std::ofstream out_;
    std::string text_;
    const int movesPerIsland_;
    int tool_ = 0;
    double e_[kTools] = {0, 0};
    Position position_{0, 0};
};

}  // namespace

void writeLargeGcode(const std::filesystem::path& file, std::size_t targetBytes) {
    const auto movesPerIsland = static_cast<int>(
        std::max<std::size_t>(40, targetBytes / (kBytesPerMove * kLayers * kTools)));
    CuraLikeWriter(file, movesPerIsland).write();
}

}  // namespace velmira
