#include "model/byte_buffer.h"

#include "model/huge_pages.h"

namespace velmira {

ByteBuffer::ByteBuffer(std::size_t size) : bytes_(new char[size]), size_(size) {
    adviseHugePages(bytes_.get(), size_);
}

}  // namespace velmira
