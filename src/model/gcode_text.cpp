#include "model/gcode_text.h"

#include <algorithm>
#include <cstring>

namespace velmira {
namespace {

// Files reach millions of lines, so both passes below matter to every load.
// Byte-sized counts over blocks of 64 let the compiler compare many bytes at
// once, where std::count widens each comparison to a full-sized counter.
std::size_t countOf(char wanted, const char* bytes, std::size_t size) {
    constexpr std::size_t kBlock = 64;
    std::size_t count = 0;
    std::size_t i = 0;
    for (; i + kBlock <= size; i += kBlock) {
        unsigned char inBlock = 0;
        for (std::size_t k = i; k < i + kBlock; ++k) inBlock += bytes[k] == wanted;
        count += inBlock;
    }
    for (; i < size; ++i) count += bytes[i] == wanted;
    return count;
}

ByteBuffer copyOf(std::string_view bytes) {
    ByteBuffer copy(bytes.size());
    std::copy(bytes.begin(), bytes.end(), copy.data());
    return copy;
}

}  // namespace

GcodeText::GcodeText(std::string_view bytes) : GcodeText(copyOf(bytes)) {}

GcodeText::GcodeText(ByteBuffer bytes) : bytes_(std::move(bytes)) {
    if (bytes_.size() == 0) return;
    const char* const begin = bytes_.data();
    const char* const end = begin + bytes_.size();
    // Counting first keeps the offsets at their final size: no regrowth peak,
    // and the loop below writes them without push_back's checks.
    std::size_t lineEnds = countOf('\n', begin, bytes_.size());
    if (lineEnds == 0) {
        lineEnds = countOf('\r', begin, bytes_.size());
        if (lineEnds != 0) lineEnd_ = '\r';
    }
    starts_.resize(lineEnds + 2);
    std::uint64_t* next = starts_.data();
    *next++ = 0;
    for (const char* p = begin; p != end;) {
        const void* found = std::memchr(p, lineEnd_, static_cast<std::size_t>(end - p));
        p = found ? static_cast<const char*>(found) + 1 : end;
        *next++ = static_cast<std::uint64_t>(p - begin);
    }
    // Room was left for a last line without a line end.
    starts_.resize(static_cast<std::size_t>(next - starts_.data()));
}

std::string_view GcodeText::operator[](std::size_t index) const {
    const char* const bytes = bytes_.data();
    std::size_t first = starts_[index];
    std::size_t last = starts_[index + 1];
    if (last > first && bytes[last - 1] == lineEnd_) {
        --last;
        if (last > first && bytes[last - 1] == '\r') --last;
    }
    return std::string_view(bytes + first, last - first);
}

}  // namespace velmira
