#include "operations/mix_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operations/given_operation.h"
#include "operations/painting.h"
#include "support/print_records.h"
#include "support/toolpath_builder.h"

namespace velmira {
namespace {

constexpr coloreMYC verde{0, 50, 50};
constexpr coloreMYC viola{50, 0, 50};

operazione solid(std::uint8_t tool, std::int32_t da, std::int32_t A, coloreMYC mix) {
    operazione record;
    record.combocolore = tool;
    record.layer_inizio = da;
    record.Layer_fine = A;
    (tool == 0 ? record.Colore1 : record.colore2) = mix;
    return record;
}

operazione gradient(std::uint8_t tool, std::int32_t da, std::int32_t A, coloreMYC from,
                    coloreMYC to) {
    return {.comboestrusore = tool,
            .Colore1 = from,
            .colore2 = to,
            .combocolore = 0,
            .layer_inizio = da,
            .Layer_fine = A,
            .checkGradiente = true,
            .given = std::nullopt};
}

operazione inMillimetres(operazione record, const std::string& range) {
    record.given = readRange(range);
    return record;
}

// Layers 0..9 at heights that go up to 0.8 mm twice, as two objects printed
// one after the other do; layer 4 prints nothing.
Toolpath twoObjects() {
    Toolpath toolpath = toolpathOf({{0, 0}, {9, 0}}, 9);
    toolpath.layerHeights = {0.2f, 0.4f, 0.6f, 0.8f, std::nullopt, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    return toolpath;
}

// The record's fields mean other things in each mode: this is what they paint.
TEST(PaintingTest, DecodesTheRecordOfEachMode) {
    struct Case {
        operazione record;
        Painting painting;
    };
    const Case cases[] = {
        {solid(0, 1, 2, verde), {.gradient = false, .tool = 0, .from = verde, .to = {}}},
        {solid(1, 1, 2, viola), {.gradient = false, .tool = 1, .from = viola, .to = {}}},
        {gradient(1, 1, 2, verde, viola), {.gradient = true, .tool = 1, .from = verde, .to = viola}},
    };
    for (const Case& c : cases) {
        const Painting painting = paintingOf(c.record);
        EXPECT_EQ(painting.gradient, c.painting.gradient);
        EXPECT_EQ(painting.tool, c.painting.tool);
        EXPECT_EQ(painting.from, c.painting.from);
        EXPECT_EQ(painting.to, c.painting.to);
    }
}

TEST(PaintingTest, PicksTheLayersOfTheFile) {
    const Toolpath file = twoObjects();
    struct Case {
        operazione record;
        std::vector<LayerRange> layers;
        std::string text;
    };
    const Case cases[] = {
        {solid(0, 2, 5, verde), {{2, 5}}, "2-5: layers 2-5"},
        {solid(0, -3, 99, verde), {{0, 9}}, "-3-99: layers 0-9"},
        {solid(0, 5, 2, verde), {}, "5-2: no layer of the file"},
        {solid(0, 10, 12, verde), {}, "10-12: no layer of the file"},
        // One object after the other: a run each, and the empty layer 4 breaks none.
        {inMillimetres(solid(0, 1, 7, verde), "0.4mm-0.6mm"),
         {{1, 2}, {6, 7}},
         "0.4mm-0.6mm: layers 1-2 and 6-7 (the print passes those heights 2 times; each run "
         "is coloured on its own)"},
        {inMillimetres(solid(0, 3, 9, verde), "0.8mm-1mm"), {{3, 3}, {8, 9}}, ""},
        {inMillimetres(solid(0, 0, 3, verde), "0mm-0.8mm"), {{0, 3}, {5, 8}}, ""},
        {inMillimetres(solid(0, 0, 3, verde), "0mm-2mm"), {{0, 3}, {5, 9}}, ""},
        {inMillimetres(solid(0, 9, 9, verde), "1mm-2mm"), {{9, 9}}, "1mm-2mm: layers 9-9"},
        {inMillimetres(solid(0, 0, 0, verde), "3mm-4mm"), {}, "3mm-4mm: no layer of the file"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paintedLayers(c.record, file), c.layers) << c.text;
        if (!c.text.empty()) {
            EXPECT_EQ(paintedLayersText(c.record, file), c.text);
        }
    }
}

// Cura prints the first layer over a raft a little higher than the next:
// that step down is the same object. An object of two layers printed before
// the next steps down from its second.
TEST(PaintingTest, OnlyTheStepAfterTheFirstLayerIsNoNewObject) {
    Toolpath raft = toolpathOf({{0, 0}, {4, 0}}, 4);
    raft.layerHeights = {std::nullopt, 1.25f, 1.23f, 1.43f, 1.63f};
    EXPECT_EQ(paintedLayers(inMillimetres(solid(0, 0, 4, verde), "1.2mm-2.1mm"), raft),
              (std::vector<LayerRange>{{1, 4}}));
    Toolpath thinFirst = toolpathOf({{0, 0}, {4, 0}}, 4);
    thinFirst.layerHeights = {0.35f, 0.65f, 0.35f, 0.65f, 0.95f};
    EXPECT_EQ(paintedLayers(inMillimetres(solid(0, 0, 4, verde), "0.3mm-1mm"), thinFirst),
              (std::vector<LayerRange>{{0, 1}, {2, 4}}));
}

// Every layer of every tool gets its mix, whether or not the tool has a
// point there: the table is the list's, not the points'.
TEST(MixTableTest, AppliesTheListInOrderToEveryLayerOfTheTool) {
    const Toolpath file = toolpathOf({{0, 0}, {3, 0}}, 3);  // no point of T1 at all
    const MixTable table = mixTable(file, {solid(1, 0, 3, viola), solid(1, 2, 2, verde),
                                           gradient(0, 1, 2, base_rosso, base_blu)});
    // Past the last layer, only an operation that reaches it paints.
    const MixTable expected{{base_rosso, viola},
                            {base_rosso, viola},
                            {{50, 0, 50}, verde},
                            {base_rosso, viola},
                            {base_rosso, viola}};
    EXPECT_EQ(table, expected);
    EXPECT_EQ(mixTable(file, {}), startMixes(3));
}

TEST(MixTableTest, ColoursEachRunOfARangeInMillimetresOnItsOwn) {
    const Toolpath file = twoObjects();
    const MixTable table =
        mixTable(file, {inMillimetres(gradient(0, 0, 9, base_rosso, base_blu), "0.2mm-0.4mm"),
                        inMillimetres(solid(1, 0, 9, verde), "0.6mm-0.6mm")});
    const std::vector<coloreMYC> tool0{base_rosso, {50, 0, 50}, base_rosso, base_rosso, base_rosso,
                                       base_rosso, {50, 0, 50}, base_rosso, base_rosso, base_rosso};
    const std::vector<coloreMYC> tool1{base_giallo, base_giallo, verde,       base_giallo,
                                       base_giallo, base_giallo, base_giallo, verde,
                                       base_giallo, base_giallo};
    for (std::size_t layer = 0; layer < tool0.size(); ++layer) {
        EXPECT_EQ(table[layer].E0, tool0[layer]) << layer;
        EXPECT_EQ(table[layer].E1, tool1[layer]) << layer;
    }
}

// A file that prints mixes of its own is the base the list builds on.
TEST(MixTableTest, BuildsOnTheMixesTheFileSets) {
    Toolpath file = toolpathOf({{0, 0}, {2, 0}}, 2);
    file.fileMixes = {{verde, viola}, {viola, verde}, {verde, verde}, {verde, verde}};
    const MixTable table = mixTable(file, {solid(0, 1, 1, base_blu)});
    EXPECT_EQ(table, (MixTable{{verde, viola}, {base_blu, verde}, {verde, verde}, {verde, verde}}));
}

}  // namespace
}  // namespace velmira
