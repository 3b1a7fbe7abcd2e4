#include "model/gcode_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmira {
namespace {

std::vector<std::string> linesOf(std::string bytes) {
    GcodeText text(std::move(bytes));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < text.size(); ++i) lines.emplace_back(text[i]);
    return lines;
}

TEST(GcodeTextTest, SplitsAtLineFeedsAndDropsTheCarriageReturnBeforeThem) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(linesOf(""), Lines{});
    EXPECT_EQ(linesOf("\n"), Lines{""});
    EXPECT_EQ(linesOf("G28\r\nT0\n;LAYER:0"), (Lines{"G28", "T0", ";LAYER:0"}));
    EXPECT_EQ(linesOf("a\r\r\n\n"), (Lines{"a\r", ""}));
    // A carriage return that ends no line is part of it.
    EXPECT_EQ(linesOf("a\rb\r"), Lines{"a\rb\r"});
}

TEST(GcodeTextTest, KeepsEveryByte) {
    const std::string bytes{"\xe8\x00\xff;\x01", 5};
    EXPECT_EQ(linesOf(bytes + "\n"), std::vector<std::string>{bytes});
}

}  // namespace
}  // namespace velmira
