#include "model/gcode_text.h"

#include <cstring>

namespace velmira {
namespace {

// Files reach millions of lines, so both passes below matter to every load.
// Byte-sized counts over blocks of 64 let the compiler compare many bytes at
// once, where std::count widens each comparison to a full-sized counter.
std::size_t countLineFeeds(const char* bytes, std::size_t size) {
    constexpr std::size_t kBlock = 64;
    std::size_t count = 0;
    std::size_t i = 0;
    for (; i + kBlock <= size; i += kBlock) {
        unsigned char inBlock = 0;
        for (std::size_t k = i; k < i + kBlock; ++k) inBlock += bytes[k] == '\n';
        count += inBlock;
    }
    for (; i < size; ++i) count += bytes[i] == '\n';
    return count;
}

}  // namespace

GcodeText::GcodeText(std::string bytes) : bytes_(std::move(bytes)) {
    if (bytes_.empty()) return;
    const char* const begin = bytes_.data();
    const char* const end = begin + bytes_.size();
    // Counting first keeps the offsets at their final size: no regrowth peak,
    // and the loop below writes them without push_back's checks.
    starts_.resize(countLineFeeds(begin, bytes_.size()) + 2);
    std::uint64_t* next = starts_.data();
    *next++ = 0;
    for (const char* p = begin; p != end;) {
        const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        p = lf ? static_cast<const char*>(lf) + 1 : end;
        *next++ = static_cast<std::uint64_t>(p - begin);
    }
    // Room was left for a last line without a line feed.
    starts_.resize(static_cast<std::size_t>(next - starts_.data()));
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
