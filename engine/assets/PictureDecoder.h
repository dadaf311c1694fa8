// Decodes PNG and JPEG bytes into straight-alpha RGBA rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct DecodedPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string error;  // empty when decoded
};

DecodedPicture decodePicture(const std::vector<uint8_t>& bytes);

}  // namespace engine
