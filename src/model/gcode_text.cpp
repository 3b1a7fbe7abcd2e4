#include "model/gcode_text.h"

#include <algorithm>
#include <cstring>

namespace velmira {

GcodeText::GcodeText(std::string bytes) : bytes_(std::move(bytes)) {
    if (bytes_.empty()) return;
    const char* const begin = bytes_.data();
    const char* const end = begin + bytes_.size();
    // Counting first keeps the offsets at their final size: no regrowth peak.
    auto lineEnds = static_cast<std::size_t>(std::count(begin, end, '\n'));
    if (lineEnds == 0) {
        lineEnds = static_cast<std::size_t>(std::count(begin, end, '\r'));
        if (lineEnds != 0) lineEnd_ = '\r';
    }
    starts_.reserve(lineEnds + 2);
    starts_.push_back(0);
    for (const char* p = begin; p != end;) {
        const void* found = std::memchr(p, lineEnd_, static_cast<std::size_t>(end - p));
        p = found ? static_cast<const char*>(found) + 1 : end;
        starts_.push_back(static_cast<std::uint64_t>(p - begin));
    }
}

std::string_view GcodeText::operator[](std::size_t index) const {
    std::size_t first = starts_[index];
    std::size_t last = starts_[index + 1];
    if (last > first && bytes_[last - 1] == lineEnd_) {
        --last;
        if (last > first && bytes_[last - 1] == '\r') --last;
    }
    return std::string_view(bytes_).substr(first, last - first);
}

}  // namespace velmira
