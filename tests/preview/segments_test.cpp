#include "preview/segments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmira {
namespace {

constexpr coloreMYC kProprio{10, 20, 70};  // what the points carry
constexpr coloreMYC kUno{100, 0, 0};
constexpr coloreMYC kDue{0, 0, 100};

Punto punto(float x, float y, float z, std::uint8_t estrusore = 0, std::int32_t layer = 0,
            bool start = false) {
    return {{x, y, z}, layer, kProprio, estrusore, start};
}

TAlphaColor schermo(const coloreMYC& mix, Tavolozza tavolozza = Tavolozza::RYB) {
    return MYCToAlphaColor(mix, tavolozza);
}

TEST(SegmentiAnteprima, NoPointsOrOnePointDrawNothing) {
    const PreviewInputs parametri;
    EXPECT_TRUE(segmenti_anteprima({}, parametri).empty());
    const std::vector<Punto> uno{punto(0, 0, 0)};
    EXPECT_TRUE(segmenti_anteprima(uno, parametri).empty());
}

TEST(SegmentiAnteprima, ATravelLeavesAGapAndTheFirstPointEndsNoSegment) {
    const std::vector<Punto> punti{punto(0, 0, 0), punto(0.01f, 0, 0),
                                   punto(0.02f, 0, 0, 0, 0, true), punto(0.03f, 0, 0),
                                   punto(0.04f, 0, 0, 0, 0, true)};
    const std::vector<Segment> segmenti = segmenti_anteprima(punti, PreviewInputs{});
    ASSERT_EQ(segmenti.size(), 2u);
    EXPECT_EQ(segmenti[0].inizio, punti[0].Coordinate);
    EXPECT_EQ(segmenti[0].fine, punti[1].Coordinate);
    EXPECT_EQ(segmenti[1].inizio, punti[2].Coordinate);
    EXPECT_EQ(segmenti[1].fine, punti[3].Coordinate);
}

TEST(SegmentiAnteprima, SegmentTakesLayerToolAndMixOfItsStartPoint) {
    PreviewInputs parametri;
    parametri.colore_uno = kUno;
    parametri.da_layer = 5;
    parametri.a_layer = 9;

    std::vector<Punto> punti{punto(0, 0, 0, 0, 4), punto(0.01f, 0, 0, 0, 5)};
    punti[1].colore = kDue;
    ASSERT_EQ(segmenti_anteprima(punti, parametri).size(), 1u);
    EXPECT_EQ(segmenti_anteprima(punti, parametri)[0].colore, schermo(kProprio));

    std::swap(punti[0].Layer, punti[1].Layer);
    EXPECT_EQ(segmenti_anteprima(punti, parametri)[0].colore, schermo(kUno));
}

struct FiltroCase {
    float sensibilita;
    TPoint3D fine;  // the segment starts at the origin
    bool visibile;
};

class FiltroLunghezza : public testing::TestWithParam<FiltroCase> {};

TEST_P(FiltroLunghezza, HidesSegmentsNotShorterThanTheLimit) {
    const FiltroCase& c = GetParam();
    const std::vector<Punto> punti{punto(0, 0, 0), punto(c.fine.X, c.fine.Y, c.fine.Z)};
    PreviewInputs parametri;
    parametri.sensibilita = c.sensibilita;
    EXPECT_EQ(segmenti_anteprima(punti, parametri).size(), c.visibile ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, FiltroLunghezza,
    testing::Values(FiltroCase{100, {1, 0, 0}, false},  // the limit itself is hidden
                    FiltroCase{100, {0.5f, 0, 0}, true},
                    FiltroCase{100, {0, -1, 0}, false},  // either horizontal axis
                    FiltroCase{100, {0.6f, 0.8f, 0}, false},
                    FiltroCase{100, {0.5f, 0.5f, 40}, true},  // height does not count
                    FiltroCase{0, {0, 0, 1}, false},          // sensitivity 0 draws nothing
                    FiltroCase{0.001f, {0, 0, 1}, true},      // a vertical move has length 0
                    FiltroCase{12.5f, {0.124f, 0, 0}, true},  // fractions of the bar count
                    FiltroCase{1000, {9.99f, 0, 0}, true}, FiltroCase{1000, {10, 0, 0}, false}));

struct ColoreCase {
    std::string nome;
    bool gradiente;
    int combo_colore;
    int combo_estrusore;
    std::uint8_t estrusore;
    std::int32_t layer;
    coloreMYC atteso;
};

class ColoreAnteprima : public testing::TestWithParam<ColoreCase> {};

// Range 0 to 10, working colours kUno and kDue, points carrying kProprio.
TEST_P(ColoreAnteprima, PreviewsTheChosenToolInsideTheRange) {
    const ColoreCase& c = GetParam();
    PreviewInputs parametri;
    parametri.colore_uno = kUno;
    parametri.colore_due = kDue;
    parametri.da_layer = 0;
    parametri.a_layer = 10;
    parametri.gradiente = c.gradiente;
    parametri.combo_colore = c.combo_colore;
    parametri.combo_estrusore = c.combo_estrusore;
    const std::vector<Punto> punti{punto(0, 0, 0, c.estrusore, c.layer),
                                   punto(0.01f, 0, 0, c.estrusore, c.layer)};

    const std::vector<Segment> segmenti = segmenti_anteprima(punti, parametri);
    ASSERT_EQ(segmenti.size(), 1u);
    EXPECT_EQ(segmenti[0].colore, schermo(c.atteso));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ColoreAnteprima,
    testing::Values(ColoreCase{"SolidTool0FirstLayer", false, 0, 1, 0, 0, kUno},
                    ColoreCase{"SolidTool0LastLayer", false, 0, 1, 0, 10, kUno},
                    ColoreCase{"SolidTool0AboveRange", false, 0, 0, 0, 11, kProprio},
                    ColoreCase{"SolidTool0BelowRange", false, 0, 0, 0, -1, kProprio},
                    ColoreCase{"SolidTool0LeavesTool1", false, 0, 0, 1, 5, kProprio},
                    ColoreCase{"SolidTool1", false, 1, 0, 1, 5, kDue},
                    ColoreCase{"SolidTool1LeavesTool0", false, 1, 0, 0, 5, kProprio},
                    ColoreCase{"SolidNothingChosen", false, -1, 0, 0, 5, kProprio},
                    ColoreCase{"GradientFirstLayer", true, 1, 0, 0, 0, kUno},
                    ColoreCase{"GradientMiddleLayer", true, 1, 0, 0, 5, coloreMYC{50, 0, 50}},
                    ColoreCase{"GradientLastLayerReachesSecondColour", true, 1, 0, 0, 10, kDue},
                    ColoreCase{"GradientAboveRange", true, 0, 0, 0, 11, kProprio},
                    ColoreCase{"GradientLeavesOtherTool", true, 0, 0, 1, 5, kProprio},
                    ColoreCase{"GradientTool1", true, 0, 1, 1, 5, coloreMYC{50, 0, 50}},
                    ColoreCase{"GradientNothingChosen", true, 0, -1, 0, 5, kProprio}),
    [](const testing::TestParamInfo<ColoreCase>& info) { return info.param.nome; });

TEST(SegmentiAnteprima, PaletteChangesEveryColourWithoutTouchingThePoints) {
    const std::vector<Punto> punti{punto(0, 0, 0, 0, 20), punto(0.01f, 0, 0, 0, 20)};
    PreviewInputs parametri;
    parametri.tavolozza = Tavolozza::MYC;
    EXPECT_EQ(segmenti_anteprima(punti, parametri)[0].colore, schermo(kProprio, Tavolozza::MYC));
    EXPECT_NE(schermo(kProprio, Tavolozza::MYC), schermo(kProprio, Tavolozza::RYB));
}

TEST(SegmentiAnteprima, GradientOverASingleLayerStillDrawsTheWholeFrame) {
    std::vector<Punto> punti;
    for (int i = 0; i < 6; ++i) punti.push_back(punto(i * 0.01f, 0, 0, 0, i % 3));
    PreviewInputs parametri;
    parametri.gradiente = true;
    parametri.da_layer = 1;
    parametri.a_layer = 1;
    EXPECT_EQ(segmenti_anteprima(punti, parametri).size(), 5u);
}

// A toolpath mixing both tools, many layers and mixes, travels and long moves.
std::vector<Punto> toolpath_misto() {
    const coloreMYC mixes[] = {kProprio, kUno, kDue, base_giallo, {33, 33, 34}};
    std::vector<Punto> punti;
    for (int i = 0; i < 3000; ++i) {
        const float passo = i % 41 == 0 ? 3.0f : 0.02f * static_cast<float>(i % 7);
        const float x = punti.empty() ? 0 : punti.back().Coordinate.X + passo;
        Punto p = punto(x, static_cast<float>(i % 13) * 0.01f, static_cast<float>(i / 100) * 0.01f,
                        static_cast<std::uint8_t>(i / 70 % 2), i / 100, i % 37 == 0);
        p.colore = mixes[i / 9 % 5];
        punti.push_back(p);
    }
    return punti;
}

class BufferPerRenderer : public testing::TestWithParam<PreviewInputs> {};

// The view draws from an index list and a colour per point; that must be
// exactly the frame segmenti_anteprima describes.
TEST_P(BufferPerRenderer, AgreesWithTheFrame) {
    const std::vector<Punto> punti = toolpath_misto();
    const PreviewInputs& parametri = GetParam();

    const std::vector<Segment> frame = segmenti_anteprima(punti, parametri);
    const std::vector<std::uint32_t> visibili = visibleSegments(punti, parametri.sensibilita);
    std::vector<TAlphaColor> colori(punti.size());
    previewColours(punti, parametri, colori);

    std::vector<Segment> da_strisce;
    const std::vector<std::uint32_t> strisce = visibleStrips(visibili);
    for (std::size_t k = 1; k < strisce.size(); ++k) {
        const std::uint32_t a = strisce[k - 1], b = strisce[k];
        if (a == kStripEnd || b == kStripEnd) continue;
        da_strisce.push_back({punti[a].Coordinate, punti[b].Coordinate, colori[a]});
    }
    EXPECT_EQ(da_strisce, frame);
}

// Neighbouring points share their conversions; a point coloured on its own
// must come out the same as inside the whole run.
TEST_P(BufferPerRenderer, ColourOfAPointDoesNotDependOnItsNeighbours) {
    const std::vector<Punto> punti = toolpath_misto();
    std::vector<TAlphaColor> colori(punti.size());
    previewColours(punti, GetParam(), colori);
    for (std::size_t i = 0; i < punti.size(); ++i) {
        TAlphaColor da_solo = 0;
        previewColours({&punti[i], 1}, GetParam(), {&da_solo, 1});
        ASSERT_EQ(colori[i], da_solo) << "point " << i;
    }
}

PreviewInputs con(bool gradiente, int combo, std::int32_t da, std::int32_t a, float sensibilita,
                  Tavolozza tavolozza) {
    PreviewInputs p;
    p.colore_uno = kUno;
    p.colore_due = {0, 50, 50};
    p.gradiente = gradiente;
    (gradiente ? p.combo_estrusore : p.combo_colore) = combo;
    p.da_layer = da;
    p.a_layer = a;
    p.sensibilita = sensibilita;
    p.tavolozza = tavolozza;
    return p;
}

INSTANTIATE_TEST_SUITE_P(Modes, BufferPerRenderer,
                         testing::Values(con(false, 0, 3, 17, 10, Tavolozza::RYB),
                                         con(false, 1, 0, 29, 1000, Tavolozza::MYC),
                                         con(true, 0, 2, 25, 50, Tavolozza::RYB),
                                         con(true, 1, 8, 8, 10, Tavolozza::MYC),
                                         con(true, -1, 0, 29, 0, Tavolozza::RYB)));

TEST(StrisceVisibili, JoinsConsecutiveSegments) {
    const std::vector<std::uint32_t> fine{1, 2, 3, 6, 8, 9};
    const std::vector<std::uint32_t> attese{0, 1, 2, 3, kStripEnd, 5, 6, kStripEnd, 7, 8, 9};
    EXPECT_EQ(visibleStrips(fine), attese);
    EXPECT_TRUE(visibleStrips({}).empty());
}

TEST(ColoriAnteprima, RefusesABufferOfTheWrongSize) {
    const std::vector<Punto> punti{punto(0, 0, 0), punto(1, 0, 0)};
    std::vector<TAlphaColor> colori(1);
    EXPECT_THROW(previewColours(punti, PreviewInputs{}, colori), std::invalid_argument);
}

}  // namespace
}  // namespace velmira
