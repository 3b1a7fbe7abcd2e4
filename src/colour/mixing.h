#pragma once

#include <cstdint>

#include "model/records.h"

namespace velmira {

// How the three filaments are shown on screen: as the painter's red, yellow
// and blue, or as the printer's magenta, yellow and cyan.
enum class Palette { RYB, MYC };

coloreRGB MYCToRGB(const coloreMYC& c, Palette palette);

// The screen colour packed as opaque ARGB: the one road from a mix to the screen.
TAlphaColor MYCToAlphaColor(const coloreMYC& c, Palette palette);

// The mix of layer `incremento` in a gradient that has `colore1` at
// `dalLayer` and `colore2` at `AlLayer`, moving in whole percent steps.
// Within the range no share passes the end colour's; outside it the steps
// go on. Equal layers give `colore1`.
coloreMYC gradiente(const coloreMYC& colore1, const coloreMYC& colore2, std::int32_t dalLayer,
                    std::int32_t AlLayer, std::int32_t incremento);

}  // namespace velmira
