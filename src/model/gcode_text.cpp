#include "model/gcode_text.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "model/parallel_parts.h"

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
    indexLines(partsFor(bytes_.size()));
}

GcodeText::GcodeText(ByteBuffer bytes, std::size_t parts) : bytes_(std::move(bytes)) {
    indexLines(parts);
}

void GcodeText::indexLines(std::size_t parts) {
    if (bytes_.size() == 0) return;
    const char* const begin = bytes_.data();
    const std::size_t size = bytes_.size();
    // Each part counts the line ends in its bytes, and looks for a NUL while
    // they are at hand; then it writes the offsets after its line ends from
    // where those of the parts before it leave off.
    std::vector<std::size_t> lineEnds(parts + 1);
    std::vector<char> nulFound(parts);
    runInParts(parts, [&](std::size_t part) {
        const std::size_t first = partBegin(size, parts, part);
        const std::size_t length = partBegin(size, parts, part + 1) - first;
        lineEnds[part + 1] = countOf('\n', begin + first, length);
        nulFound[part] = std::memchr(begin + first, '\0', length) != nullptr;
    });
    holdsNul_ = std::ranges::find(nulFound, 1) != nulFound.end();
    if (std::reduce(lineEnds.begin(), lineEnds.end()) == 0) {
        // Old Mac files are small: their carriage returns are indexed in one part.
        const std::size_t returns = countOf('\r', begin, size);
        if (returns != 0) lineEnd_ = '\r';
        parts = 1;
        lineEnds = {0, returns};
    }
    std::partial_sum(lineEnds.begin(), lineEnds.end(), lineEnds.begin());
    // Counting first keeps the offsets at their final size: no regrowth
    // peak, and the parts write them without push_back's checks. Room is
    // left for a last line without a line end.
    starts_ = std::make_unique_for_overwrite<std::uint64_t[]>(lineEnds.back() + 2);
    starts_[0] = 0;
    runInParts(parts, [&](std::size_t part) {
        const char* p = begin + partBegin(size, parts, part);
        const char* const end = begin + partBegin(size, parts, part + 1);
        std::uint64_t* next = starts_.get() + lineEnds[part] + 1;
        while (const void* found = std::memchr(p, lineEnd_, static_cast<std::size_t>(end - p))) {
            p = static_cast<const char*>(found) + 1;
            *next++ = static_cast<std::uint64_t>(p - begin);
        }
    });
    const bool endsWithLineEnd = begin[size - 1] == lineEnd_;
    size_ = lineEnds.back() + (endsWithLineEnd ? 0 : 1);
    starts_[size_] = size;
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
