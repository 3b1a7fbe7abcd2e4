#pragma once

#include <array>
#include <cstdint>

#include "model/records.h"

namespace velmira {

// The screen colours of the first, second and third filament.
using Filaments = std::array<coloreRGB, 3>;

// How the three filaments are shown on screen: as the painter's red, yellow
// and blue, as the printer's magenta, yellow and cyan, or in the colours of
// the user's own filaments.
class Palette {
  public:
    enum class Kind : std::uint8_t { RYB, MYC, Own };

    static const Palette RYB;
    static const Palette MYC;
    static constexpr Palette own(const Filaments& filaments) { return {Kind::Own, filaments}; }

    constexpr Kind kind() const { return kind_; }
    // The own palette's filaments; RYB and MYC have none.
    constexpr const Filaments& filaments() const { return filaments_; }

    friend bool operator==(const Palette&, const Palette&) = default;

  private:
    constexpr Palette(Kind kind, const Filaments& filaments) : kind_(kind), filaments_(filaments) {}

    Kind kind_;
    Filaments filaments_;
};

inline constexpr Palette Palette::RYB{Palette::Kind::RYB, {}};
inline constexpr Palette Palette::MYC{Palette::Kind::MYC, {}};

coloreRGB MYCToRGB(const coloreMYC& c, const Palette& palette);

// The screen colour packed as opaque ARGB: the one road from a mix to the screen.
TAlphaColor MYCToAlphaColor(const coloreMYC& c, const Palette& palette);

// The mix of layer `incremento` in a gradient that has `colore1` at
// `dalLayer` and `colore2` at `AlLayer`, moving in whole percent steps.
// Within the range no share passes the end colour's; outside it the steps
// go on. Equal layers give `colore1`.
coloreMYC gradiente(const coloreMYC& colore1, const coloreMYC& colore2, std::int32_t dalLayer,
                    std::int32_t AlLayer, std::int32_t incremento);

}  // namespace velmira
