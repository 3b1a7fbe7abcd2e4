#include "gcode/height_change.h"

#include <array>
#include <utility>

namespace velmira {

coloreMYC mix_cambio_altezza(const coloreMYC& mix) {
    // Ranked and shifted in single precision: the last decimal of a weight
    // can depend on it.
    struct Max {
        double coloreMYC::*colore;
        float valore;
    };
    std::array<Max, 3> ranked{{{&coloreMYC::M, static_cast<float>(mix.M)},
                               {&coloreMYC::Y, static_cast<float>(mix.Y)},
                               {&coloreMYC::C, static_cast<float>(mix.C)}}};
    // Exchange sort, descending; equal shares keep their M, Y, C order.
    for (std::size_t i = 0; i < 2; ++i) {
        for (std::size_t j = i + 1; j < 3; ++j) {
            if (ranked[j].valore > ranked[i].valore) std::swap(ranked[i], ranked[j]);
        }
    }
    ranked[0].valore -= 1;
    ranked[1].valore -= 1;
    ranked[2].valore += 2;

    coloreMYC shifted;
    for (const Max& share : ranked) shifted.*share.colore = share.valore;

    if (mix.M == 100) shifted = {mix.M - 2, mix.Y + 1, mix.C + 1};
    if (mix.Y == 100) shifted = {mix.M + 1, mix.Y - 2, mix.C + 1};
    if (mix.C == 100) shifted = {mix.M + 1, mix.Y + 1, mix.C - 2};
    return shifted;
}

}  // namespace velmira
