// Decodes PNG and JPEG bytes into straight-alpha RGBA rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Pixels.h"

namespace engine {

struct DecodedPicture {
    int width = 0, height = 0;
    Pixels rgba;
    std::string error;  // empty when decoded
};

DecodedPicture decodePicture(const std::vector<uint8_t>& bytes);
// The size of the picture that decodePicture would give, read from the file's header, or the error it would
// give for a file that is no picture or too large; no pixels.
DecodedPicture pictureSize(const std::vector<uint8_t>& bytes);

}  // namespace engine
