#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "model/byte_buffer.h"

namespace velmira {

// The lines of a G-code file, kept byte for byte in one buffer. Files reach
// millions of lines, so a line is an offset rather than a string of its own.
// A line ends at a line feed; a carriage return just before it is not part
// of the line. A file without any line feed that has carriage returns ends
// its lines there, as old Mac tools wrote them, rather than being one line.
class GcodeText {
  public:
    GcodeText() = default;
    explicit GcodeText(ByteBuffer bytes);
    // Indexes the lines in `parts` parts, each on a thread of its own; the
    // constructor above takes as many as pay on this machine.
    GcodeText(ByteBuffer bytes, std::size_t parts);
    // A text moved from is empty.
    GcodeText(GcodeText&& other) noexcept { *this = std::move(other); }
    GcodeText& operator=(GcodeText&& other) noexcept {
        bytes_ = std::move(other.bytes_);
        starts_ = std::move(other.starts_);
        size_ = std::exchange(other.size_, 0);
        lineEnd_ = other.lineEnd_;
        holdsNul_ = std::exchange(other.holdsNul_, false);
        return *this;
    }
    // Copies the text: for texts built in memory rather than read from a file.
    explicit GcodeText(std::string_view bytes);

    std::size_t size() const { return size_; }
    bool empty() const { return size() == 0; }
    std::size_t byteCount() const { return bytes_.size(); }
    std::string_view operator[](std::size_t index) const;
    // Whether a byte is NUL, which no text file holds.
    bool holdsNul() const { return holdsNul_; }

  private:
    void indexLines(std::size_t parts);

    ByteBuffer bytes_;
    // Each line's first byte, then the end. Left unset until the index is
    // built in parts: zeroing it first would touch every page on one thread.
    std::unique_ptr<std::uint64_t[]> starts_;
    std::size_t size_ = 0;
    char lineEnd_ = '\n';
    bool holdsNul_ = false;
};

}  // namespace velmira
