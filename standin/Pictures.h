// Profile pictures of the local server: each social id gets a round face of its own colours, the same every
// time, as a PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standin {

constexpr int mostPictureSize = 4096;
// The PNG of a social id's picture, `size` pixels square; a size outside 1 to mostPictureSize is refused with
// std::invalid_argument.
std::string profilePicture(const std::string& id, int size = 100);
// PNG bytes of RGBA rows, top row first.
std::string encodePng(int width, int height, const std::vector<uint8_t>& rgba);
// Whether `id` may name a picture (letters, digits, '-' and '_', at most 64).
bool pictureIdAllowed(const std::string& id);

}  // namespace standin
