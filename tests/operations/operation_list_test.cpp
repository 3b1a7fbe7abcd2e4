#include "operations/operation_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "operations/given_operation.h"
#include "support/print_records.h"
#include "support/toolpath_builder.h"

namespace velmira {
namespace {

constexpr coloreMYC verde{0, 50, 50};
constexpr coloreMYC viola{50, 0, 50};
constexpr coloreMYC arancio{50, 50, 0};

// A raft point, layers 0 to 4 with points of both tools, and the closing point.
Toolpath twoTools() {
    return toolpathOf({{-1, 0},
                       {0, 0},
                       {0, 1},
                       {0, 0},
                       {1, 0},
                       {1, 1},
                       {1, 0},
                       {2, 0},
                       {2, 1},
                       {3, 0},
                       {3, 1},
                       {4, 0},
                       {4, 1},
                       {4, 0},
                       {5, 0}},
                      4);
}

Toolpath oneTool() { return toolpathOf({{0, 0}, {1, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 4); }

SceltaOperazione solid(std::uint8_t combocolore, std::int32_t da, std::int32_t A) {
    return {.combocolore = combocolore, .range = {da, A}};
}

SceltaOperazione gradient(std::uint8_t estrusore, std::int32_t da, std::int32_t A) {
    return {.comboestrusore = estrusore, .checkGradiente = true, .range = {da, A}};
}

std::vector<coloreMYC> pointColours(const WorkingState& state) {
    std::vector<coloreMYC> all;
    for (const Punto& p : state.toolpath.punti) all.push_back(p.colore);
    return all;
}

class OperationListTest : public testing::Test {
  protected:
    OperationListTest() { openToolpath(state, twoTools()); }

    WorkingState state;

    void add(const coloreMYC& uno, const coloreMYC& due, const SceltaOperazione& scelta) {
        state.colore_uno = uno;
        state.colore_due = due;
        aggiungi(state, operazioneScelta(state, scelta));
    }

    // The one colour that every point of this layer and tool has.
    coloreMYC at(std::int32_t layer, std::uint8_t estrusore) const {
        const coloreMYC* found = nullptr;
        for (const Punto& p : state.toolpath.punti) {
            if (p.Layer != layer || p.estrusore != estrusore) continue;
            if (found && *found != p.colore) ADD_FAILURE() << "layer " << layer << " is mixed";
            found = &p.colore;
        }
        if (!found) ADD_FAILURE() << "no point of tool " << int{estrusore} << " in layer " << layer;
        return found ? *found : coloreMYC{-1, -1, -1};
    }

    std::vector<coloreMYC> colours() const { return pointColours(state); }
};

TEST_F(OperationListTest, SolidPaintsOnlyTheChosenTool) {
    add(verde, viola, solid(1, 1, 3));
    for (std::int32_t layer : {1, 2, 3}) {
        EXPECT_EQ(at(layer, 1), viola) << layer;
        EXPECT_EQ(at(layer, 0), base_rosso) << layer;
    }
    EXPECT_EQ(at(0, 1), base_giallo);
    EXPECT_EQ(at(4, 1), base_giallo);

    add(verde, viola, solid(0, 2, 2));
    EXPECT_EQ(at(1, 0), base_rosso);
    EXPECT_EQ(at(2, 0), verde);
    EXPECT_EQ(at(3, 0), base_rosso);
}

TEST_F(OperationListTest, AddStoresTheEditorChoicesWithTheWorkingColours) {
    add(verde, viola, gradient(1, 2, 4));
    add(arancio, verde, solid(0, 0, 1));
    ASSERT_EQ(state.operazioni.size(), 2u);
    EXPECT_EQ(state.operazioni[0], (operazione{.comboestrusore = 1,
                                               .Colore1 = verde,
                                               .colore2 = viola,
                                               .combocolore = 0,
                                               .layer_inizio = 2,
                                               .Layer_fine = 4,
                                               .checkGradiente = true,
                                               .given = std::nullopt}));
    EXPECT_EQ(state.operazioni[1].Colore1, arancio);
    EXPECT_FALSE(state.operazioni[1].checkGradiente);
}

// A gradient starts in colour 1 and reaches colour 2 one layer past its
// range; the closing point, past the last layer, is in colour 2.
TEST_F(OperationListTest, GradientReachesColourTwoOneLayerPastTheRange) {
    add(base_rosso, base_blu, gradient(0, 0, 4));
    for (std::int32_t layer = 0; layer <= 4; ++layer) {
        const double step = 20.0 * layer;
        EXPECT_EQ(at(layer, 0), (coloreMYC{100 - step, 0, step})) << layer;
        EXPECT_EQ(at(layer, 1), base_giallo) << layer;
    }
    EXPECT_EQ(at(5, 0), base_blu);

    add(arancio, viola, gradient(1, 3, 3));
    EXPECT_EQ(at(3, 1), arancio);
}

// Modifica and Rimuovi leave exactly the colours of the entries that remain.
TEST_F(OperationListTest, ChangingOrRemovingAnEntryLeavesTheColoursOfTheRest) {
    add(verde, arancio, solid(1, 0, 4));
    add(viola, verde, solid(0, 0, 1));
    add(verde, viola, solid(0, 1, 3));
    EXPECT_EQ(at(0, 0), viola);
    EXPECT_EQ(at(1, 0), verde);

    state.colore_uno = arancio;
    modifica(state, 2, operazioneScelta(state, solid(0, 3, 3)));
    EXPECT_EQ(at(1, 0), viola);  // the second entry's again
    EXPECT_EQ(at(2, 0), base_rosso);
    EXPECT_EQ(at(3, 0), arancio);
    for (std::int32_t layer = 0; layer <= 4; ++layer) EXPECT_EQ(at(layer, 1), arancio) << layer;

    rimuovi(state, 2);
    EXPECT_EQ(at(0, 0), viola);
    EXPECT_EQ(at(1, 0), viola);
    EXPECT_EQ(at(3, 0), base_rosso);
    EXPECT_EQ(at(3, 1), arancio);

    rimuovi(state, 0);
    for (std::int32_t layer = 0; layer <= 4; ++layer) EXPECT_EQ(at(layer, 1), base_giallo) << layer;
    EXPECT_EQ(state.operazioni.size(), 1u);
}

TEST_F(OperationListTest, RemovingTheFirstOfThreeMovesTheOthersUp) {
    add(verde, viola, solid(0, 0, 1));
    add(viola, viola, solid(0, 2, 3));
    add(arancio, viola, solid(0, 4, 4));
    const Lista_operazioni before = state.operazioni;

    rimuovi(state, 0);
    EXPECT_EQ(state.operazioni, (Lista_operazioni{before[1], before[2]}));
    EXPECT_EQ(at(0, 0), base_rosso);
    EXPECT_EQ(at(4, 0), arancio);

    rimuovi(state, 1);
    EXPECT_EQ(state.operazioni, (Lista_operazioni{before[1]}));
    EXPECT_EQ(at(4, 0), base_rosso);

    rimuovi(state, 0);
    EXPECT_TRUE(state.operazioni.empty());
    EXPECT_EQ(at(2, 0), base_rosso);
}

// A change paints as Aggiungi paints: whichever entry it is, the colours are
// those of adding the list as it now stands to a fresh file.
TEST_F(OperationListTest, AnySequenceOfChangesGivesTheColoursOfItsList) {
    const std::vector<SceltaOperazione> choices{solid(0, 0, 4),    solid(1, 1, 2),
                                                gradient(0, 1, 3), gradient(1, 0, 4),
                                                solid(0, 3, 7),    gradient(0, 2, 2)};
    const std::vector<coloreMYC> mixes{verde, viola, arancio, base_blu};
    std::uint32_t seed = 7;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1103515245 + 12345;
        return (seed >> 16) % below;
    };
    for (int step = 0; step < 200; ++step) {
        state.colore_uno = mixes[next(4)];
        state.colore_due = mixes[next(4)];
        const SceltaOperazione& choice = choices[next(choices.size())];
        const std::size_t entries = state.operazioni.size();
        switch (entries == 0 ? 0 : next(5)) {
            case 0:
            case 1: aggiungi(state, operazioneScelta(state, choice)); break;
            case 2: modifica(state, next(entries), operazioneScelta(state, choice)); break;
            case 3: rimuovi(state, next(entries)); break;
            default: if (next(4) == 0) svuota(state);
        }
        WorkingState fresh;
        openToolpath(fresh, twoTools());
        for (const operazione& entry : state.operazioni) aggiungi(fresh, entry);
        ASSERT_EQ(pointColours(state), pointColours(fresh)) << "step " << step;
        ASSERT_EQ(state.mixes, fresh.mixes) << "step " << step;
    }
}

TEST_F(OperationListTest, OneToolFileGetsTheSameColoursFromModifyAsFromAdd) {
    openToolpath(state, oneTool());
    add(verde, viola, solid(0, 1, 3));
    const std::vector<coloreMYC> added = colours();

    modifica(state, 0, operazioneScelta(state, solid(0, 1, 3)));
    EXPECT_EQ(colours(), added);
    EXPECT_EQ(at(2, 0), verde);
}

TEST_F(OperationListTest, GradientOnAToolWithoutPointsInTheRangeChangesNoPoint) {
    openToolpath(state, oneTool());
    const std::vector<coloreMYC> before = colours();
    add(verde, viola, gradient(1, 0, 4));
    EXPECT_EQ(colours(), before);
    EXPECT_EQ(state.operazioni.size(), 1u);
}

TEST_F(OperationListTest, ReversedOrOutsideRangePaintsNothingButKeepsTheEntry) {
    const std::vector<coloreMYC> before = colours();
    add(verde, viola, solid(0, 3, 1));
    add(verde, viola, gradient(0, 7, 9));
    modifica(state, 0, operazioneScelta(state, solid(0, 4, 2)));
    EXPECT_EQ(colours(), before);
    EXPECT_EQ(state.operazioni.size(), 2u);
}

TEST_F(OperationListTest, RangeBeyondTheFileIsCutToItsLayers) {
    add(base_rosso, base_blu, gradient(0, -3, 99));
    // The gradient runs over the layers the file has, 0 to 4, to layer 5.
    EXPECT_EQ(at(0, 0), base_rosso);
    EXPECT_EQ(at(4, 0), (coloreMYC{20, 0, 80}));
    EXPECT_EQ(at(5, 0), base_blu);
    EXPECT_EQ(state.operazioni[0].layer_inizio, -3);
    EXPECT_EQ(state.operazioni[0].Layer_fine, 99);
}

// A raft prints in layer 0's mix, and shows so.
TEST_F(OperationListTest, RaftPointsShowTheMixOfLayerZero) {
    add(verde, viola, solid(0, 0, 1));
    EXPECT_EQ(at(-1, 0), verde);
    add(arancio, viola, solid(0, 1, 4));
    EXPECT_EQ(at(-1, 0), verde);
}

TEST_F(OperationListTest, ClearPutsEveryStartColourBack) {
    add(verde, viola, solid(0, 0, 4));
    add(verde, viola, gradient(1, 1, 3));
    state.colore_due = arancio;
    modifica(state, 1, operazioneScelta(state, solid(1, 0, 4)));

    svuota(state);
    EXPECT_TRUE(state.operazioni.empty());
    for (const Punto& p : state.toolpath.punti)
        EXPECT_EQ(p.colore, startColour(p.estrusore)) << "layer " << p.Layer;
    EXPECT_EQ(state.mixes, startMixes(4));
}

// A range in millimetres keeps its form through Modifica as long as the
// editor's layers are left as they were, so that it fits a re-sliced model.
TEST_F(OperationListTest, ModifyKeepsARangeGivenInMillimetresUntilTheLayersChange) {
    operazione given = operazioneScelta(state, solid(0, 1, 2));
    given.given = readRange("0.4mm-0.6mm");
    aggiungi(state, given);

    state.colore_uno = arancio;
    modifica(state, 0, operazioneScelta(state, solid(0, 1, 2)));
    ASSERT_TRUE(state.operazioni[0].given);
    EXPECT_EQ(state.operazioni[0].given->text, "0.4mm-0.6mm");
    EXPECT_EQ(state.operazioni[0].Colore1, arancio);

    modifica(state, 0, operazioneScelta(state, solid(0, 1, 3)));
    EXPECT_FALSE(state.operazioni[0].given);
}

// Files of millions of points are painted in parts side by side; a part
// must give every point of a layer the same mix as a single pass would,
// wherever the parts divide the layers (here within layer 2).
TEST_F(OperationListTest, LargeToolpathsArePaintedAsSmallOnes) {
    openToolpath(state, largeToolpath(4, 100'000));
    add(base_rosso, base_blu, gradient(0, 0, 4));
    add(verde, viola, solid(1, 1, 3));
    for (std::int32_t layer = 0; layer <= 4; ++layer) {
        const double step = 20.0 * layer;
        EXPECT_EQ(at(layer, 0), (coloreMYC{100 - step, 0, step})) << layer;
        EXPECT_EQ(at(layer, 1), layer >= 1 && layer <= 3 ? viola : base_giallo) << layer;
    }

    rimuovi(state, 0);
    for (std::int32_t layer = 0; layer <= 4; ++layer) EXPECT_EQ(at(layer, 0), base_rosso) << layer;
    EXPECT_EQ(at(2, 1), viola);

    svuota(state);
    for (std::int32_t layer = 0; layer <= 4; ++layer) {
        EXPECT_EQ(at(layer, 0), base_rosso) << layer;
        EXPECT_EQ(at(layer, 1), base_giallo) << layer;
    }
}

TEST_F(OperationListTest, LoadBackMakesTheEntryColoursTheWorkingColours) {
    add(verde, viola, gradient(1, 2, 4));
    add(arancio, verde, solid(1, 0, 1));
    const operazione& entry = richiama(state, 0);
    EXPECT_EQ(state.colore_uno, verde);
    EXPECT_EQ(state.colore_due, viola);
    EXPECT_EQ(&entry, &state.operazioni[0]);
}

TEST_F(OperationListTest, AnEntryThatDoesNotExistChangesNothing) {
    add(verde, viola, solid(0, 0, 4));
    const Lista_operazioni entries = state.operazioni;
    const std::vector<coloreMYC> before = colours();

    EXPECT_THROW(modifica(state, 1, operazioneScelta(state, solid(1, 0, 4))), std::out_of_range);
    EXPECT_THROW(rimuovi(state, 1), std::out_of_range);
    EXPECT_THROW(richiama(state, 1), std::out_of_range);
    EXPECT_EQ(state.operazioni, entries);
    EXPECT_EQ(colours(), before);
}

}  // namespace
}  // namespace velmira
