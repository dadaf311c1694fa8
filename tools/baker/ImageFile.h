// PNG and JPEG bytes of an Image, and back.
#pragma once

#include <string>
#include <string_view>

#include "tools/baker/Image.h"

namespace baker {

std::string encodePng(const Image& image);
// Alpha is dropped: the picture is laid on black first.
std::string encodeJpeg(const Image& image, int quality);
// An empty Image when the bytes are no picture stb can read.
Image decodePicture(std::string_view bytes);

}  // namespace baker
