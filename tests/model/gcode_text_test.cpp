#include "model/gcode_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace velmira {
namespace {

GcodeText textIn(std::string_view bytes, std::size_t parts) {
    ByteBuffer buffer(bytes.size());
    std::copy(bytes.begin(), bytes.end(), buffer.data());
    return GcodeText(std::move(buffer), parts);
}

std::vector<std::string> linesOf(const GcodeText& text) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < text.size(); ++i) lines.emplace_back(text[i]);
    return lines;
}

std::vector<std::string> linesOf(std::string_view bytes) { return linesOf(GcodeText(bytes)); }

TEST(GcodeTextTest, SplitsAtLineFeedsAndDropsTheCarriageReturnBeforeThem) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(linesOf(""), Lines{});
    EXPECT_EQ(linesOf("\n"), Lines{""});
    EXPECT_EQ(linesOf("G28\r\nT0\n;LAYER:0"), (Lines{"G28", "T0", ";LAYER:0"}));
    EXPECT_EQ(linesOf("a\r\r\n\n"), (Lines{"a\r", ""}));
    // Where line feeds end the lines, a carriage return that ends none is part of one.
    EXPECT_EQ(linesOf("a\rb\r\n"), Lines{"a\rb"});
}

TEST(GcodeTextTest, SplitsAtCarriageReturnsWhenTheFileHasNoLineFeed) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(linesOf(";LAYER:0\rG1 X1 Y1\r\rT1"), (Lines{";LAYER:0", "G1 X1 Y1", "", "T1"}));
    EXPECT_EQ(linesOf("a\rb\r"), (Lines{"a", "b"}));
}

TEST(GcodeTextTest, KeepsEveryByte) {
    const std::string bytes{"\xe8\x00\xff;\x01", 5};
    EXPECT_EQ(linesOf(bytes + "\n"), std::vector<std::string>{bytes});
}

// Line feeds are counted in blocks, in parts of the text, before the lines
// are indexed: a miscount at a block's or a part's edge, or in the tail
// after the last whole block, would lose lines or write past the index.
// Parts of every size are met, empty ones and a split within "\r\n" too;
// each part looks for NUL bytes in its own bytes.
TEST(GcodeTextTest, SplitsTextsOfEveryLengthAroundTheCountingBlocks) {
    const std::string alphabet{"\n\r\na\x8a\x00", 6};
    for (std::size_t length = 1; length <= 200; ++length) {
        for (std::size_t seed = 0; seed < 12; ++seed) {
            std::string bytes;
            for (std::size_t i = 0; i < length; ++i) {
                bytes += alphabet[(seed * 7 + i * i * 13 + seed * i / 3) % alphabet.size()];
            }
            // Lines end at line feeds, or at carriage returns in a text with no line feed.
            const char lineEnd = bytes.find('\n') == std::string::npos ? '\r' : '\n';
            std::vector<std::string> expected;
            std::size_t start = 0;
            for (std::size_t lf; (lf = bytes.find(lineEnd, start)) != std::string::npos;
                 start = lf + 1) {
                std::string line = bytes.substr(start, lf - start);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                expected.push_back(line);
            }
            if (start < bytes.size()) expected.push_back(bytes.substr(start));
            for (const std::size_t parts : {1, 2, 3, 7}) {
                const GcodeText text = textIn(bytes, parts);
                ASSERT_EQ(linesOf(text), expected)
                    << testing::PrintToString(bytes) << " in " << parts << " parts";
                ASSERT_EQ(text.holdsNul(), bytes.find('\0') != std::string::npos)
                    << testing::PrintToString(bytes) << " in " << parts << " parts";
            }
        }
    }
}

// A toolpath moved away must not leave behind a text that claims lines.
TEST(GcodeTextTest, ATextMovedFromIsEmpty) {
    GcodeText text(std::string_view("G28\nT0\n"));
    const GcodeText taken(std::move(text));
    EXPECT_EQ(linesOf(taken), (std::vector<std::string>{"G28", "T0"}));
    EXPECT_TRUE(text.empty());  // NOLINT(bugprone-use-after-move): what is tested
    GcodeText assigned;
    assigned = GcodeText(std::string_view("M164\n"));
    EXPECT_EQ(linesOf(assigned), std::vector<std::string>{"M164"});
}

}  // namespace
}  // namespace velmira
