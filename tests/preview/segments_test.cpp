#include "preview/segments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmira {
namespace {

constexpr coloreMYC kOwn{10, 20, 70};  // what the points carry
constexpr coloreMYC kFirst{100, 0, 0};
constexpr coloreMYC kSecond{0, 0, 100};

Punto point(float x, float y, float z, std::uint8_t tool = 0, std::int32_t layer = 0,
            bool start = false) {
    return {{x, y, z}, layer, kOwn, tool, start};
}

TAlphaColor onScreen(const coloreMYC& mix, Palette palette = Palette::RYB) {
    return MYCToAlphaColor(mix, palette);
}

TEST(SegmentiAnteprima, NoPointsOrOnePointDrawNothing) {
    const PreviewInputs inputs;
    EXPECT_TRUE(segmenti_anteprima({}, inputs).empty());
    const std::vector<Punto> one{point(0, 0, 0)};
    EXPECT_TRUE(segmenti_anteprima(one, inputs).empty());
}

TEST(SegmentiAnteprima, ATravelLeavesAGapAndTheFirstPointEndsNoSegment) {
    const std::vector<Punto> punti{point(0, 0, 0), point(0.01f, 0, 0),
                                   point(0.02f, 0, 0, 0, 0, true), point(0.03f, 0, 0),
                                   point(0.04f, 0, 0, 0, 0, true)};
    const std::vector<Segment> segments = segmenti_anteprima(punti, PreviewInputs{});
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].start, punti[0].Coordinate);
    EXPECT_EQ(segments[0].end, punti[1].Coordinate);
    EXPECT_EQ(segments[1].start, punti[2].Coordinate);
    EXPECT_EQ(segments[1].end, punti[3].Coordinate);
}

// A file of travels only, as an empty file closed by its last position, has
// nothing to colour; the first point ends no segment even if not a start.
TEST(HasSegment, NeedsAPointReachedByAPrintingMove) {
    const Punto travel = point(0, 0, 0, 0, 0, true);
    const Punto printed = point(0.5f, 0, 0);
    EXPECT_FALSE(hasSegment({}));
    EXPECT_FALSE(hasSegment(std::vector<Punto>{printed}));
    EXPECT_FALSE(hasSegment(std::vector<Punto>{printed, travel, travel}));
    EXPECT_TRUE(hasSegment(std::vector<Punto>{travel, printed}));
    EXPECT_TRUE(hasSegment(std::vector<Punto>{travel, travel, printed, travel}));
}

TEST(SegmentiAnteprima, SegmentTakesLayerToolAndMixOfItsStartPoint) {
    PreviewInputs inputs;
    inputs.colore_uno = kFirst;
    inputs.firstLayer = 5;
    inputs.lastLayer = 9;

    std::vector<Punto> punti{point(0, 0, 0, 0, 4), point(0.01f, 0, 0, 0, 5)};
    punti[1].colore = kSecond;
    ASSERT_EQ(segmenti_anteprima(punti, inputs).size(), 1u);
    EXPECT_EQ(segmenti_anteprima(punti, inputs)[0].colour, onScreen(kOwn));

    std::swap(punti[0].Layer, punti[1].Layer);
    EXPECT_EQ(segmenti_anteprima(punti, inputs)[0].colour, onScreen(kFirst));
}

struct FilterCase {
    float sensitivity;
    TPoint3D end;  // the segment starts at the origin
    bool visible;
};

class LengthFilter : public testing::TestWithParam<FilterCase> {};

TEST_P(LengthFilter, HidesSegmentsNotShorterThanTheLimit) {
    const FilterCase& c = GetParam();
    const std::vector<Punto> punti{point(0, 0, 0), point(c.end.X, c.end.Y, c.end.Z)};
    PreviewInputs inputs;
    inputs.sensitivity = c.sensitivity;
    EXPECT_EQ(segmenti_anteprima(punti, inputs).size(), c.visible ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LengthFilter,
    testing::Values(FilterCase{100, {1, 0, 0}, false},  // the limit itself is hidden
                    FilterCase{100, {0.5f, 0, 0}, true},
                    FilterCase{100, {0, -1, 0}, false},  // either horizontal axis
                    FilterCase{100, {0.6f, 0.8f, 0}, false},
                    FilterCase{100, {0.5f, 0.5f, 40}, true},  // height does not count
                    FilterCase{0, {0, 0, 1}, false},          // sensitivity 0 draws nothing
                    FilterCase{0.001f, {0, 0, 1}, true},      // a vertical move has length 0
                    FilterCase{12.5f, {0.124f, 0, 0}, true},  // fractions of the bar count
                    FilterCase{999, {9.98f, 0, 0}, true}, FilterCase{999, {10, 0, 0}, false},
                    // The maximum hides nothing, however long: a wall across a large bed.
                    FilterCase{1000, {10, 0, 0}, true}, FilterCase{1000, {60, 45, 0}, true}));

struct ColourCase {
    std::string name;
    bool gradient;
    int solidTarget;
    int gradientTool;
    std::uint8_t tool;
    std::int32_t layer;
    coloreMYC expected;
};

class PreviewColour : public testing::TestWithParam<ColourCase> {};

// Range 0 to 10, working colours kFirst and kSecond, points carrying kOwn.
TEST_P(PreviewColour, PreviewsTheChosenToolInsideTheRange) {
    const ColourCase& c = GetParam();
    PreviewInputs inputs;
    inputs.colore_uno = kFirst;
    inputs.colore_due = kSecond;
    inputs.firstLayer = 0;
    inputs.lastLayer = 10;
    inputs.gradient = c.gradient;
    inputs.solidTarget = c.solidTarget;
    inputs.gradientTool = c.gradientTool;
    const std::vector<Punto> punti{point(0, 0, 0, c.tool, c.layer),
                                   point(0.01f, 0, 0, c.tool, c.layer)};

    const std::vector<Segment> segments = segmenti_anteprima(punti, inputs);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].colour, onScreen(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PreviewColour,
    testing::Values(ColourCase{"SolidTool0FirstLayer", false, 0, 1, 0, 0, kFirst},
                    ColourCase{"SolidTool0LastLayer", false, 0, 1, 0, 10, kFirst},
                    ColourCase{"SolidTool0AboveRange", false, 0, 0, 0, 11, kOwn},
                    ColourCase{"SolidTool0BelowRange", false, 0, 0, 0, -1, kOwn},
                    ColourCase{"SolidTool0LeavesTool1", false, 0, 0, 1, 5, kOwn},
                    ColourCase{"SolidTool1", false, 1, 0, 1, 5, kSecond},
                    ColourCase{"SolidTool1LeavesTool0", false, 1, 0, 0, 5, kOwn},
                    ColourCase{"SolidNothingChosen", false, -1, 0, 0, 5, kOwn},
                    ColourCase{"GradientFirstLayer", true, 1, 0, 0, 0, kFirst},
                    ColourCase{"GradientMiddleLayer", true, 1, 0, 0, 5, coloreMYC{50, 0, 50}},
                    ColourCase{"GradientLastLayerReachesSecondColour", true, 1, 0, 0, 10, kSecond},
                    ColourCase{"GradientAboveRange", true, 0, 0, 0, 11, kOwn},
                    ColourCase{"GradientLeavesOtherTool", true, 0, 0, 1, 5, kOwn},
                    ColourCase{"GradientTool1", true, 0, 1, 1, 5, coloreMYC{50, 0, 50}},
                    ColourCase{"GradientNothingChosen", true, 0, -1, 0, 5, kOwn}),
    [](const testing::TestParamInfo<ColourCase>& info) { return info.param.name; });

TEST(SegmentiAnteprima, PaletteChangesEveryColourWithoutTouchingThePoints) {
    const std::vector<Punto> punti{point(0, 0, 0, 0, 20), point(0.01f, 0, 0, 0, 20)};
    PreviewInputs inputs;
    inputs.palette = Palette::MYC;
    EXPECT_EQ(segmenti_anteprima(punti, inputs)[0].colour, onScreen(kOwn, Palette::MYC));
    EXPECT_NE(onScreen(kOwn, Palette::MYC), onScreen(kOwn, Palette::RYB));
}

TEST(SegmentiAnteprima, GradientOverASingleLayerStillDrawsTheWholeFrame) {
    std::vector<Punto> punti;
    for (int i = 0; i < 6; ++i) punti.push_back(point(i * 0.01f, 0, 0, 0, i % 3));
    PreviewInputs inputs;
    inputs.gradient = true;
    inputs.firstLayer = 1;
    inputs.lastLayer = 1;
    EXPECT_EQ(segmenti_anteprima(punti, inputs).size(), 5u);
}

// A toolpath mixing both tools, many layers and mixes, travels and long moves.
std::vector<Punto> mixedToolpath() {
    const coloreMYC mixes[] = {kOwn, kFirst, kSecond, base_giallo, {33, 33, 34}};
    std::vector<Punto> punti;
    for (int i = 0; i < 3000; ++i) {
        const float step = i % 41 == 0 ? 3.0f : 0.02f * static_cast<float>(i % 7);
        const float x = punti.empty() ? 0 : punti.back().Coordinate.X + step;
        Punto p = point(x, static_cast<float>(i % 13) * 0.01f, static_cast<float>(i / 100) * 0.01f,
                        static_cast<std::uint8_t>(i / 70 % 2), i / 100, i % 37 == 0);
        p.colore = mixes[i / 9 % 5];
        punti.push_back(p);
    }
    return punti;
}

class RendererBuffers : public testing::TestWithParam<PreviewInputs> {};

// The view draws from an index list and a colour per point; that must be
// exactly the frame segmenti_anteprima describes.
TEST_P(RendererBuffers, AgreesWithTheFrame) {
    const std::vector<Punto> punti = mixedToolpath();
    const PreviewInputs& inputs = GetParam();

    const std::vector<Segment> frame = segmenti_anteprima(punti, inputs);
    const std::vector<std::uint32_t> visible = visibleSegments(punti, inputs.sensitivity);
    std::vector<TAlphaColor> colours(punti.size());
    previewColours(punti, inputs, colours);

    std::vector<Segment> fromStrips;
    const std::vector<std::uint32_t> strips = visibleStrips(visible);
    for (std::size_t k = 1; k < strips.size(); ++k) {
        const std::uint32_t a = strips[k - 1], b = strips[k];
        if (a == kStripEnd || b == kStripEnd) continue;
        fromStrips.push_back({punti[a].Coordinate, punti[b].Coordinate, colours[a]});
    }
    EXPECT_EQ(fromStrips, frame);
}

// Neighbouring points share their conversions; a point coloured on its own
// must come out the same as inside the whole run.
TEST_P(RendererBuffers, ColourOfAPointDoesNotDependOnItsNeighbours) {
    const std::vector<Punto> punti = mixedToolpath();
    std::vector<TAlphaColor> colours(punti.size());
    previewColours(punti, GetParam(), colours);
    for (std::size_t i = 0; i < punti.size(); ++i) {
        TAlphaColor alone = 0;
        previewColours({&punti[i], 1}, GetParam(), {&alone, 1});
        ASSERT_EQ(colours[i], alone) << "point " << i;
    }
}

PreviewInputs inputsWith(bool gradient, int tool, std::int32_t first, std::int32_t last,
                         float sensitivity, Palette palette) {
    PreviewInputs p;
    p.colore_uno = kFirst;
    p.colore_due = {0, 50, 50};
    p.gradient = gradient;
    (gradient ? p.gradientTool : p.solidTarget) = tool;
    p.firstLayer = first;
    p.lastLayer = last;
    p.sensitivity = sensitivity;
    p.palette = palette;
    return p;
}

INSTANTIATE_TEST_SUITE_P(Modes, RendererBuffers,
                         testing::Values(inputsWith(false, 0, 3, 17, 10, Palette::RYB),
                                         inputsWith(false, 1, 0, 29, 1000, Palette::MYC),
                                         inputsWith(true, 0, 2, 25, 50, Palette::RYB),
                                         inputsWith(true, 1, 8, 8, 10, Palette::MYC),
                                         inputsWith(true, -1, 0, 29, 0, Palette::RYB)));

TEST(VisibleStrips, JoinsConsecutiveSegments) {
    const std::vector<std::uint32_t> ends{1, 2, 3, 6, 8, 9};
    const std::vector<std::uint32_t> expected{0, 1, 2, 3, kStripEnd, 5, 6, kStripEnd, 7, 8, 9};
    EXPECT_EQ(visibleStrips(ends), expected);
    EXPECT_TRUE(visibleStrips({}).empty());
}

TEST(PreviewColours, RefusesABufferOfTheWrongSize) {
    const std::vector<Punto> punti{point(0, 0, 0), point(1, 0, 0)};
    std::vector<TAlphaColor> colours(1);
    EXPECT_THROW(previewColours(punti, PreviewInputs{}, colours), std::invalid_argument);
}

}  // namespace
}  // namespace velmira
