#include "preview/segments.h"

#include <cmath>
#include <stdexcept>

namespace velmira {
namespace {

// The colour of the segment that starts at a point: the point's own mix,
// or inside the range the working colour or gradient of the previewed tool.
// Neighbouring points nearly always share their mix and layer, so the last
// result of each kind is kept; the conversions are pure, so reusing one
// gives exactly what converting again would.
class ColoreSegmento {
  public:
    explicit ColoreSegmento(const PreviewInputs& p)
        : p_(p),
          estrusore_anteprima_(p.gradiente ? p.combo_estrusore : p.combo_colore),
          uno_(MYCToAlphaColor(p.colore_uno, p.tavolozza)),
          due_(MYCToAlphaColor(p.colore_due, p.tavolozza)),
          ultimo_layer_(p.da_layer),
          ultimo_gradiente_(MYCToAlphaColor(gradiente_di(p.da_layer), p.tavolozza)),
          ultimo_mix_(base_rosso),
          ultimo_proprio_(MYCToAlphaColor(base_rosso, p.tavolozza)) {}

    TAlphaColor operator()(const Punto& a) {
        const bool anteprima = (estrusore_anteprima_ == 0 || estrusore_anteprima_ == 1) &&
                               a.estrusore == estrusore_anteprima_ && p_.da_layer <= a.Layer &&
                               a.Layer <= p_.a_layer;
        if (!anteprima) return proprio(a.colore);
        if (!p_.gradiente) return a.estrusore == 0 ? uno_ : due_;
        return del_gradiente(a.Layer);
    }

  private:
    coloreMYC gradiente_di(std::int32_t layer) const {
        return gradiente(p_.colore_uno, p_.colore_due, p_.da_layer, p_.a_layer, layer);
    }

    TAlphaColor del_gradiente(std::int32_t layer) {
        if (layer != ultimo_layer_) {
            ultimo_layer_ = layer;
            ultimo_gradiente_ = MYCToAlphaColor(gradiente_di(layer), p_.tavolozza);
        }
        return ultimo_gradiente_;
    }

    TAlphaColor proprio(const coloreMYC& mix) {
        if (!(mix == ultimo_mix_)) {
            ultimo_mix_ = mix;
            ultimo_proprio_ = MYCToAlphaColor(mix, p_.tavolozza);
        }
        return ultimo_proprio_;
    }

    const PreviewInputs& p_;
    const int estrusore_anteprima_;
    const TAlphaColor uno_;
    const TAlphaColor due_;
    std::int32_t ultimo_layer_;
    TAlphaColor ultimo_gradiente_;
    coloreMYC ultimo_mix_;
    TAlphaColor ultimo_proprio_;
};

}  // namespace

std::vector<std::uint32_t> visibleSegments(std::span<const Punto> punti, float sensibilita) {
    // Only the horizontal length counts: a move straight up is never hidden.
    const double limite = static_cast<double>(sensibilita) * 0.01;
    std::vector<std::uint32_t> fine;
    for (std::size_t i = 1; i < punti.size(); ++i) {
        if (punti[i].start) continue;
        const TPoint3D& a = punti[i - 1].Coordinate;
        const TPoint3D& b = punti[i].Coordinate;
        const double dx = static_cast<double>(b.X) - static_cast<double>(a.X);
        const double dy = static_cast<double>(b.Y) - static_cast<double>(a.Y);
        if (std::sqrt(dx * dx + dy * dy) < limite) fine.push_back(static_cast<std::uint32_t>(i));
    }
    return fine;
}

std::vector<Segment> segmenti_anteprima(std::span<const Punto> punti,
                                        const PreviewInputs& parametri) {
    ColoreSegmento colore(parametri);
    std::vector<Segment> segmenti;
    for (std::uint32_t i : visibleSegments(punti, parametri.sensibilita)) {
        const Punto& a = punti[i - 1];
        segmenti.push_back({a.Coordinate, punti[i].Coordinate, colore(a)});
    }
    return segmenti;
}

void previewColours(std::span<const Punto> punti, const PreviewInputs& parametri,
                    std::span<TAlphaColor> colori) {
    if (colori.size() != punti.size())
        throw std::invalid_argument("previewColours: one colour per point is needed");
    ColoreSegmento colore(parametri);
    for (std::size_t i = 0; i < punti.size(); ++i) colori[i] = colore(punti[i]);
}

std::vector<std::uint32_t> visibleStrips(std::span<const std::uint32_t> fine) {
    std::vector<std::uint32_t> strisce;
    strisce.reserve(fine.size() + fine.size() / 4 + 2);
    for (std::size_t k = 0; k < fine.size(); ++k) {
        if (k == 0 || fine[k - 1] != fine[k] - 1) {
            if (k != 0) strisce.push_back(kStripEnd);
            strisce.push_back(fine[k] - 1);
        }
        strisce.push_back(fine[k]);
    }
    return strisce;
}

}  // namespace velmira
