#include "colour/lab.h"

#include <lcms2.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace velmira {
namespace {

// coloreRGB arrays are read as lcms2's packed 8-bit RGB.
static_assert(sizeof(coloreRGB) == 3);

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleter>;

// sRGB to Lab, made once. Without its one-colour cache a transform keeps no
// state between calls, so threads can share it; unoptimised, the 8-bit input
// is not rounded through a 16-bit table on its way to the doubles.
Transform makeSrgbToLab() {
    const Profile srgb(cmsCreate_sRGBProfile());
    const Profile lab(cmsCreateLab4Profile(nullptr));
    if (!srgb || !lab) throw std::runtime_error("Little CMS cannot make the sRGB and Lab profiles");
    Transform transform(cmsCreateTransform(srgb.get(), TYPE_RGB_8, lab.get(), TYPE_Lab_DBL,
                                           INTENT_RELATIVE_COLORIMETRIC,
                                           cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE));
    if (!transform) throw std::runtime_error("Little CMS cannot convert sRGB to Lab");
    return transform;
}

void* srgbToLab() {
    static const Transform transform = makeSrgbToLab();
    return transform.get();
}

cmsCIELab asCms(const Lab& lab) { return {lab.L, lab.a, lab.b}; }

}  // namespace

std::vector<Lab> labOf(std::span<const coloreRGB> colours) {
    std::vector<cmsCIELab> converted(colours.size());
    cmsDoTransform(srgbToLab(), colours.data(), converted.data(),
                   static_cast<cmsUInt32Number>(colours.size()));
    std::vector<Lab> labs(colours.size());
    std::transform(converted.begin(), converted.end(), labs.begin(), [](const cmsCIELab& lab) {
        return Lab{lab.L, lab.a, lab.b};
    });
    return labs;
}

Lab labOf(const coloreRGB& colour) { return labOf(std::span(&colour, 1)).front(); }

double deltaE2000(const Lab& first, const Lab& second) {
    const cmsCIELab a = asCms(first);
    const cmsCIELab b = asCms(second);
    return cmsCIE2000DeltaE(&a, &b, 1, 1, 1);
}

}  // namespace velmira
