#include "colour/mixing.h"

#include <algorithm>
#include <array>

#include "model/rounding.h"

namespace velmira {
namespace {

// A corner of the colour cube: which filaments it holds and the screen
// colour there, each channel from 0 to 1.
struct CubeCorner {
    bool rosso, giallo, blu;
    double R, G, B;
};

using ColourCube = std::array<CubeCorner, 8>;

// The sums are added in this order; keep it, it decides the half-way roundings.
constexpr ColourCube kRYBCube{{
    {false, false, false, 1, 1, 1},           // white
    {true, false, false, 1, 0, 0},            // red
    {false, false, true, 0.163, 0.373, 0.6},  // blue
    {true, false, true, 0.5, 0, 0.5},         // violet
    {false, true, false, 1, 1, 0},            // yellow
    {true, true, false, 1, 0.5, 0},           // orange
    {false, true, true, 0, 0.66, 0.2},        // green
    {true, true, true, 0.2, 0.094, 0},        // near-black
}};

// The RYB cube's corners in its order, each coloured as its filaments
// filter white light together: no filament leaves white, and every one
// present multiplies each channel by its own.
ColourCube ownCube(const Filaments& filaments) {
    ColourCube cube = kRYBCube;
    for (CubeCorner& corner : cube) {
        const std::array<bool, 3> holds{corner.rosso, corner.giallo, corner.blu};
        corner.R = corner.G = corner.B = 1;
        for (std::size_t k = 0; k < filaments.size(); ++k) {
            if (!holds[k]) continue;
            corner.R *= filaments[k].R / 255.0;
            corner.G *= filaments[k].G / 255.0;
            corner.B *= filaments[k].B / 255.0;
        }
    }
    return cube;
}

// Mixes outside 0..100 (an extrapolated gradient) saturate instead of
// wrapping round to the opposite end of the channel.
std::uint8_t toChannel(double value) {
    return static_cast<std::uint8_t>(std::clamp(roundHalfEven(value), 0.0, 255.0));
}

// Trilinear: each corner weighs as much as the mix is near it.
coloreRGB cubeToRGB(const coloreMYC& c, const ColourCube& cube) {
    const double m = c.M / 100;
    const double y = c.Y / 100;
    const double b = c.C / 100;
    double R = 0, G = 0, B = 0;
    for (const CubeCorner& corner : cube) {
        const double weight =
            (corner.rosso ? m : 1 - m) * (corner.giallo ? y : 1 - y) * (corner.blu ? b : 1 - b);
        R += weight * corner.R;
        G += weight * corner.G;
        B += weight * corner.B;
    }
    return {toChannel(R * 255), toChannel(G * 255), toChannel(B * 255)};
}

// Each filament takes away the light of one screen channel.
coloreRGB mycToRGB(const coloreMYC& c) {
    return {toChannel((100 - c.C) * 255 / 100), toChannel((100 - c.M) * 255 / 100),
            toChannel((100 - c.Y) * 255 / 100)};
}

}  // namespace

coloreRGB MYCToRGB(const coloreMYC& c, const Palette& palette) {
    switch (palette.kind()) {
        case Palette::Kind::RYB:
            return cubeToRGB(c, kRYBCube);
        case Palette::Kind::MYC:
            return mycToRGB(c);
        case Palette::Kind::Own:
            return cubeToRGB(c, ownCube(palette.filaments()));
    }
    return {};
}

TAlphaColor MYCToAlphaColor(const coloreMYC& c, const Palette& palette) {
    const coloreRGB rgb = MYCToRGB(c, palette);
    return 0xFF000000u | TAlphaColor{rgb.R} << 16 | TAlphaColor{rgb.G} << 8 | rgb.B;
}

coloreMYC gradiente(const coloreMYC& colore1, const coloreMYC& colore2, std::int32_t dalLayer,
                    std::int32_t AlLayer, std::int32_t incremento) {
    if (AlLayer == dalLayer) return colore1;
    // 64-bit differences: far-apart layer numbers must not overflow.
    const double passo = roundHalfEven(static_cast<double>(std::int64_t{incremento} - dalLayer) /
                                       static_cast<double>(std::int64_t{AlLayer} - dalLayer) * 100);
    const auto muovi = [passo](double da, double a) {
        const double mosso = roundHalfEven(passo * (a - da) / 100) + da;
        if (passo < 0 || passo > 100) return mosso;
        // A share with a fraction could step past the end colour's by less
        // than a point (0.6 moving to 0 reaches -0.4), and a negative or
        // above-100 weight is no mix a printer can make. It stops there.
        return std::clamp(mosso, std::min(da, a), std::max(da, a));
    };
    return {muovi(colore1.M, colore2.M), muovi(colore1.Y, colore2.Y), muovi(colore1.C, colore2.C)};
}

}  // namespace velmira
