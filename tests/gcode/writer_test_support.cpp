#include "writer_test_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string_view>

#include "gcode/writer.h"

namespace velmira {

std::vector<std::string> writtenLines(const Toolpath& toolpath, const MixTable& mixes) {
    std::ostringstream out;
    scrivi_gcode(toolpath, mixes, out);
    const std::string text = out.str();
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "no CR LF after the last line: " << text.substr(start);
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::vector<std::string> withMixesCollapsed(const std::vector<std::string>& lines) {
    constexpr std::size_t kWeightStart = std::string_view("M163 S0 P").size();
    std::vector<std::string> collapsed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool block = i + 3 < lines.size() && lines[i].starts_with("M163 S0 P") &&
                           lines[i + 1].starts_with("M163 S1 P") &&
                           lines[i + 2].starts_with("M163 S2 P") && lines[i + 3] == "M164 S0";
        if (!block) {
            collapsed.push_back(lines[i]);
            continue;
        }
        collapsed.push_back("mix " + lines[i].substr(kWeightStart) + " " +
                            lines[i + 1].substr(kWeightStart) + " " +
                            lines[i + 2].substr(kWeightStart));
        i += 3;
    }
    return collapsed;
}

}  // namespace velmira
