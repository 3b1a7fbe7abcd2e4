#include "preview/segments.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "preview/sensitivity.h"

namespace velmira {
namespace {

// The colour of the segment that starts at a point: the point's own mix,
// or inside the range the working colour or gradient of the previewed tool.
// Neighbouring points nearly always share their mix and layer, so the last
// result of each kind is kept; the conversions are pure, so reusing one
// gives exactly what converting again would.
class SegmentColour {
  public:
    explicit SegmentColour(const PreviewInputs& p)
        : p_(p),
          previewedTool_(p.gradient ? p.gradientTool : p.solidTarget),
          first_(MYCToAlphaColor(p.colore_uno, p.palette)),
          second_(MYCToAlphaColor(p.colore_due, p.palette)),
          lastLayer_(p.firstLayer),
          lastGradient_(MYCToAlphaColor(gradientAt(p.firstLayer), p.palette)),
          lastMix_(base_rosso),
          lastOwn_(MYCToAlphaColor(base_rosso, p.palette)) {}

    TAlphaColor operator()(const Punto& a) {
        const bool previewed = (previewedTool_ == 0 || previewedTool_ == 1) &&
                               a.estrusore == previewedTool_ && p_.firstLayer <= a.Layer &&
                               a.Layer <= p_.lastLayer;
        if (!previewed) return own(a.colore);
        if (!p_.gradient) return a.estrusore == 0 ? first_ : second_;
        return gradientColour(a.Layer);
    }

  private:
    coloreMYC gradientAt(std::int32_t layer) const {
        return gradiente(p_.colore_uno, p_.colore_due, p_.firstLayer, p_.lastLayer, layer);
    }

    TAlphaColor gradientColour(std::int32_t layer) {
        if (layer != lastLayer_) {
            lastLayer_ = layer;
            lastGradient_ = MYCToAlphaColor(gradientAt(layer), p_.palette);
        }
        return lastGradient_;
    }

    TAlphaColor own(const coloreMYC& mix) {
        if (!(mix == lastMix_)) {
            lastMix_ = mix;
            lastOwn_ = MYCToAlphaColor(mix, p_.palette);
        }
        return lastOwn_;
    }

    const PreviewInputs& p_;
    const int previewedTool_;
    const TAlphaColor first_;   // colore_uno on screen
    const TAlphaColor second_;  // colore_due on screen
    std::int32_t lastLayer_;
    TAlphaColor lastGradient_;
    coloreMYC lastMix_;
    TAlphaColor lastOwn_;
};

}  // namespace

bool hasSegment(std::span<const Punto> punti) {
    return punti.size() > 1 &&
           std::any_of(punti.begin() + 1, punti.end(), [](const Punto& p) { return !p.start; });
}

std::vector<std::uint32_t> visibleSegments(std::span<const Punto> punti, float sensitivity) {
    // Only the horizontal length counts: a move straight up is never hidden.
    const double limit = hidingLength(sensitivity);
    std::vector<std::uint32_t> ends;
    for (std::size_t i = 1; i < punti.size(); ++i) {
        if (punti[i].start) continue;
        const TPoint3D& a = punti[i - 1].Coordinate;
        const TPoint3D& b = punti[i].Coordinate;
        const double dx = static_cast<double>(b.X) - static_cast<double>(a.X);
        const double dy = static_cast<double>(b.Y) - static_cast<double>(a.Y);
        if (std::sqrt(dx * dx + dy * dy) < limit) ends.push_back(static_cast<std::uint32_t>(i));
    }
    return ends;
}

std::vector<Segment> segmenti_anteprima(std::span<const Punto> punti, const PreviewInputs& inputs) {
    SegmentColour colourOf(inputs);
    std::vector<Segment> segments;
    for (std::uint32_t i : visibleSegments(punti, inputs.sensitivity)) {
        const Punto& a = punti[i - 1];
        segments.push_back({a.Coordinate, punti[i].Coordinate, colourOf(a)});
    }
    return segments;
}

void previewColours(std::span<const Punto> punti, const PreviewInputs& inputs,
                    std::span<TAlphaColor> colours) {
    if (colours.size() != punti.size())
        throw std::invalid_argument("previewColours: one colour per point is needed");
    SegmentColour colourOf(inputs);
    for (std::size_t i = 0; i < punti.size(); ++i) colours[i] = colourOf(punti[i]);
}

std::vector<std::uint32_t> visibleStrips(std::span<const std::uint32_t> ends) {
    std::vector<std::uint32_t> strips;
    strips.reserve(ends.size() + ends.size() / 4 + 2);
    for (std::size_t k = 0; k < ends.size(); ++k) {
        if (k == 0 || ends[k - 1] != ends[k] - 1) {
            if (k != 0) strips.push_back(kStripEnd);
            strips.push_back(ends[k] - 1);
        }
        strips.push_back(ends[k]);
    }
    return strips;
}

}  // namespace velmira
