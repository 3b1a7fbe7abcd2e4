#include "model/gcode_text.h"

#include <algorithm>
#include <cstring>

namespace velmira {

GcodeText::GcodeText(std::string bytes) : bytes_(std::move(bytes)) {
    if (bytes_.empty()) return;
    const char* const begin = bytes_.data();
    const char* const end = begin + bytes_.size();
    // Counting first keeps the offsets at their final size: no regrowth peak.
    starts_.reserve(static_cast<std::size_t>(std::count(begin, end, '\n')) + 2);
    starts_.push_back(0);
    for (const char* p = begin; p != end;) {
        const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        p = lf ? static_cast<const char*>(lf) + 1 : end;
        starts_.push_back(static_cast<std::uint64_t>(p - begin));
    }
}

std::string_view GcodeText::operator[](std::size_t index) const {
    std::size_t first = starts_[index];
    std::size_t last = starts_[index + 1];
    if (last > first && bytes_[last - 1] == '\n') {
        --last;
        if (last > first && bytes_[last - 1] == '\r') --last;
    }
    return std::string_view(bytes_).substr(first, last - first);
}

}  // namespace velmira
