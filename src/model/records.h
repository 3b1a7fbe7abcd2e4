#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/layer_range.h"

namespace velmira {

// One mix of the three filaments fed into the single nozzle, in percent.
struct coloreMYC {
    double M = 0;
    double Y = 0;
    double C = 0;

    friend bool operator==(const coloreMYC&, const coloreMYC&) = default;
};

// A screen colour.
struct coloreRGB {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    friend bool operator==(const coloreRGB&, const coloreRGB&) = default;
};

struct TPoint3D {
    float X = 0;
    float Y = 0;
    float Z = 0;

    friend bool operator==(const TPoint3D&, const TPoint3D&) = default;
};

// 32-bit ARGB, alpha in the top byte.
using TAlphaColor = std::uint32_t;

// The pure first, second and third filament.
inline constexpr coloreMYC base_rosso{100, 0, 0};
inline constexpr coloreMYC base_giallo{0, 100, 0};
inline constexpr coloreMYC base_blu{0, 0, 100};

// The mix a point of this tool prints with before any operation touches it.
constexpr coloreMYC startColour(std::uint8_t estrusore) {
    return estrusore == 0 ? base_rosso : base_giallo;
}

// One point of the toolpath. Coordinates are in view units of 20 mm. The
// small members come last: no padding between them keeps a point at 48
// bytes, and files reach millions of points.
struct Punto {
    TPoint3D Coordinate;
    std::int32_t Layer = 0;
    coloreMYC colore;
    std::uint8_t estrusore = 0;
    bool start = false;  // reached by a travel: no segment leads into it
};
static_assert(sizeof(Punto) == 48);

// One colouring operation as the user added it.
struct operazione {
    std::uint8_t comboestrusore = 0;  // tool a gradient recolours
    coloreMYC Colore1;                // solid colour of tool 0, or gradient start
    coloreMYC colore2;                // solid colour of tool 1, or gradient end
    std::uint8_t combocolore = 0;     // solid: target tool; gradient: colour being edited
    std::int32_t layer_inizio = 0;
    std::int32_t Layer_fine = 0;  // inclusive
    bool checkGradiente = false;
    // The range as a recipe or the command line gave it, which decides the
    // layers it paints; none for a range typed in the editor, whose layers
    // are layer_inizio to Layer_fine.
    std::optional<GivenRange> given;

    friend bool operator==(const operazione&, const operazione&) = default;
};

using Lista_operazioni = std::vector<operazione>;

}  // namespace velmira
