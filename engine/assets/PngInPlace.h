// Decodes the PNGs the baker writes (8 bits a channel, RGBA, not interlaced) in the block that the compressed
// data inflates into: each row is unfiltered where it lies and moved down over the filter bytes, so that a large
// atlas page needs the memory of its pixels once rather than twice.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/PictureDecoder.h"

namespace engine {

class PngInPlace {
public:
    // The decoded picture, or nothing when the file is of another kind (any other PNG, a JPEG), for the general
    // decoder. A file of this kind that is damaged gives its error.
    static std::optional<DecodedPicture> decode(const std::vector<uint8_t>& bytes);
};

}  // namespace engine
