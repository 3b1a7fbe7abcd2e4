#include "operations/layer_span.h"

#include <gtest/gtest.h>

#include "support/toolpath_builder.h"

namespace velmira {
namespace {

// A raft point, layers 0 to 4 of which 3 has no points, and the closing point.
const Toolpath kToolpath = toolpathOf(
    {{-1, 0}, {0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {4, 0}, {4, 1}, {5, 0}}, 4);

struct SpanCase {
    std::int32_t da;
    std::int32_t A;
    std::size_t first;
    std::size_t end;
};

void PrintTo(const SpanCase& c, std::ostream* os) { *os << "layers " << c.da << ".." << c.A; }

class LayerSpanTest : public testing::TestWithParam<SpanCase> {};

TEST_P(LayerSpanTest, HoldsThePointsOfTheLayersTheFileHas) {
    const SpanCase& c = GetParam();
    const LayerSpan span = layerSpan(kToolpath, c.da, c.A);
    if (c.first == c.end) {
        EXPECT_TRUE(span.empty()) << span.first << ".." << span.end;
    } else {
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.end, c.end);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, LayerSpanTest,
    testing::Values(SpanCase{0, 4, 1, 10},  // the whole file, closing point included
                    SpanCase{1, 2, 3, 7}, SpanCase{2, 2, 5, 7}, SpanCase{2, 3, 5, 7},
                    SpanCase{3, 3, 7, 7},  // a layer without points
                    SpanCase{3, 4, 7, 10},
                    // Numbers beyond the file's layers are cut to them.
                    SpanCase{-3, 1, 1, 5}, SpanCase{2, 99, 5, 10}, SpanCase{-3, 99, 1, 10},
                    // Reversed, or with no layer of the file in it.
                    SpanCase{4, 2, 0, 0}, SpanCase{1, 0, 0, 0}, SpanCase{7, 9, 0, 0},
                    SpanCase{-5, -1, 0, 0}));

TEST(LayerSpanTest, IsEmptyWithoutALoadedFile) { EXPECT_TRUE(layerSpan(Toolpath{}, 0, 0).empty()); }

TEST(LayerSpanTest, ReportsTheLayersItWasCutTo) {
    const LayerSpan span = layerSpan(kToolpath, -3, 99);
    EXPECT_EQ(span.da, 0);
    EXPECT_EQ(span.A, 4);
}

}  // namespace
}  // namespace velmira
