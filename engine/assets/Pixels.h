// The RGBA bytes of a picture, in one block of the C allocator's: the block a decoder hands back becomes one
// without a copy, which for the large atlas pages saves as much memory again as the picture itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Pixels {
public:
    Pixels() = default;
    // A copy of `bytes`.
    explicit Pixels(const std::vector<uint8_t>& bytes);
    // Takes over `block` of `size` bytes, which malloc or realloc gave (null for none).
    static Pixels adopt(void* block, size_t size);

    uint8_t* data() { return block_.get(); }
    const uint8_t* data() const { return block_.get(); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    uint8_t& operator[](size_t i) { return block_.get()[i]; }
    uint8_t operator[](size_t i) const { return block_.get()[i]; }
    std::vector<uint8_t> toVector() const { return {data(), data() + size_}; }
    // Keeps the first `size` bytes and gives the rest back to the allocator.
    void truncate(size_t size);

private:
    struct Free {
        void operator()(uint8_t* block) const;
    };
    std::unique_ptr<uint8_t, Free> block_;
    size_t size_ = 0;
};

}  // namespace engine
