#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "colour/mixing.h"
#include "model/records.h"

namespace velmira {

// What the toolpath preview reads besides the points: the working colours
// and the operation being edited, as the window's controls hold them.
struct PreviewInputs {
    coloreMYC colore_uno = base_rosso;
    coloreMYC colore_due = base_giallo;
    std::int32_t firstLayer = 0;  // first layer of the range being edited
    std::int32_t lastLayer = 0;   // last layer of that range, included
    bool gradient = false;        // gradient mode, else solid mode
    int solidTarget = 0;          // solid mode: tool 0 or 1 takes its working colour; -1 none
    int gradientTool = 0;         // gradient mode: tool that previews the gradient; -1 none
    float sensitivity = 10;       // segments at least sensitivity / 100 units long are hidden,
                                  // none at the maximum (hidingLength)
    Palette palette = Palette::RYB;

    friend bool operator==(const PreviewInputs&, const PreviewInputs&) = default;
};

struct Segment {
    TPoint3D start;
    TPoint3D end;
    TAlphaColor colour;

    friend bool operator==(const Segment&, const Segment&) = default;
};

// Whether any segment runs between the points. Without one the file prints
// no wall and no skin, and has nothing to colour.
bool hasSegment(std::span<const Punto> punti);

// The segments of one frame in drawing order. A segment runs from point i - 1
// to point i unless point i starts a new path, takes the colour of the point
// it starts from (or the preview's, inside the range), and is hidden when its
// horizontal length is not below the sensitivity's limit (hidingLength).
std::vector<Segment> segmenti_anteprima(std::span<const Punto> punti, const PreviewInputs& inputs);

// The same frame split for a renderer that keeps buffers between frames.
// Which segments show depends only on the positions and the sensitivity, and
// their colours never on the sensitivity, so each is redone only when its own
// inputs change.

// The end point index i of every segment that passes the length filter, in
// drawing order; the segment starts at point i - 1.
std::vector<std::uint32_t> visibleSegments(std::span<const Punto> punti, float sensitivity);

// colours[i] := the colour of the segment that starts at point i, for every
// point; colours must have as many entries as punti. Allocates nothing.
void previewColours(std::span<const Punto> punti, const PreviewInputs& inputs,
                    std::span<TAlphaColor> colours);

// Separates the strips of visibleStrips.
inline constexpr std::uint32_t kStripEnd = 0xFFFFFFFF;

// The visible segments (as visibleSegments gives them) joined into strips
// of point indices: runs of consecutive segments share their points, which
// halves the vertices a renderer processes. Strips are separated by
// kStripEnd; segment k of a strip runs from its point k to point k + 1.
std::vector<std::uint32_t> visibleStrips(std::span<const std::uint32_t> ends);

}  // namespace velmira
