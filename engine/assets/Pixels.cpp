#include "engine/assets/Pixels.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace engine {

void Pixels::Free::operator()(uint8_t* block) const {
    std::free(block);
}

Pixels::Pixels(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return;
    void* block = std::malloc(bytes.size());
    if (!block) throw std::bad_alloc();
    std::memcpy(block, bytes.data(), bytes.size());
    *this = adopt(block, bytes.size());
}

Pixels Pixels::adopt(void* block, size_t size) {
    Pixels pixels;
    pixels.block_.reset(static_cast<uint8_t*>(block));
    pixels.size_ = block ? size : 0;
    return pixels;
}

void Pixels::truncate(size_t size) {
    if (size >= size_) return;
    if (size == 0) {
        *this = Pixels();
        return;
    }
    // Shrinking in place never fails in practice; if it did, the block stays as it was, only longer.
    if (void* shrunk = std::realloc(block_.get(), size)) {
        static_cast<void>(block_.release());
        block_.reset(static_cast<uint8_t*>(shrunk));
    }
    size_ = size;
}

}  // namespace engine
