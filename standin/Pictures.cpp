/*
 * Draws a cartoon face from a hash of an id and encodes it as a PNG in memory. The hash alone
 * picks the colours and the mouth, so nothing has to be stored to repeat a picture. Soft-edged
 * discs are blended over a background in a 100-unit square, each layer covering the ones before
 * it. The finished rows go to the stb writer, whose callback appends the bytes to a string;
 * ready-made RGBA rows take the same way out.
 */
#include "standin/Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace standin {

namespace {

struct Rgb {
    float r, g, b;
};

// Tile, lacquer, gold, green and indigo backgrounds; skin and hair tones from the game's palette.
constexpr std::array<Rgb, 6> backgrounds = {{{0.65f, 0.78f, 0.82f},
                                             {0.89f, 0.32f, 0.24f},
                                             {1.0f, 0.79f, 0.24f},
                                             {0.37f, 0.76f, 0.21f},
                                             {0.25f, 0.38f, 0.62f},
                                             {0.97f, 0.33f, 0.60f}}};
constexpr std::array<Rgb, 4> skins = {
    {{1.0f, 0.87f, 0.74f}, {0.91f, 0.71f, 0.43f}, {0.79f, 0.52f, 0.27f}, {0.55f, 0.35f, 0.22f}}};
constexpr std::array<Rgb, 4> hairs = {
    {{0.17f, 0.19f, 0.25f}, {0.30f, 0.15f, 0.10f}, {0.91f, 0.55f, 0.10f}, {0.50f, 0.40f, 0.52f}}};
constexpr Rgb ink = {0.23f, 0.10f, 0.09f};

// FNV-1a over the id's bytes, wrapping at 32 bits. Reading them as unsigned char keeps bytes above
// 127 from being sign-extended. Changing this function changes the faces of existing ids.
uint32_t hashOf(const std::string& id) {
    uint32_t h = 2166136261u;
    for (unsigned char c : id) h = (h ^ c) * 16777619u;
    return h;
}

// How much of a pixel lies inside a disc, with a one-pixel soft edge.
float disc(float x, float y, float cx, float cy, float radius) {
    // The added half puts half coverage exactly on the rim: for radius 4, a distance of 3.5 gives
    // 1, 4 gives 0.5 and 4.5 gives 0. The distances are in the caller's units, so a 200-pixel
    // picture has an edge two pixels wide.
    return std::clamp(radius - std::hypot(x - cx, y - cy) + 0.5f, 0.0f, 1.0f);
}

Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void appendPng(void* context, void* data, int size) {
    auto& out = *static_cast<std::string*>(context);
    out.append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::string encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::string png;
    // The casts widen the product before it can overflow an int. Too few bytes give an empty
    // string, because the writer would read past the buffer; surplus bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return png;
    stbi_write_png_to_func(appendPng, &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

bool pictureIdAllowed(const std::string& id) {
    // The empty check is needed because all_of holds for an empty range. Dots and slashes are
    // outside the ranges, so an id cannot lead to another folder.
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::string profilePicture(const std::string& id, int size) {
    if (size < 1 || size > mostPictureSize)
        throw std::invalid_argument("a profile picture is 1 to " + std::to_string(mostPictureSize) +
                                    " pixels square, not " + std::to_string(size));
    const uint32_t h = hashOf(id);
    // Each feature takes its own part of the hash: 0x1234 gives background 4 (4660 % 6), skin 3,
    // hair 2 and a smile.
    const Rgb back = backgrounds[h % backgrounds.size()];
    const Rgb skin = skins[(h >> 4) % skins.size()];
    const Rgb hair = hairs[(h >> 8) % hairs.size()];
    const bool smile = (h >> 12) & 1;
    const float s = static_cast<float>(size) / 100;
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size) * 3);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const float x = (px + 0.5f) / s, y = (py + 0.5f) / s;
            // Light from the upper left over the background.
            Rgb c = mix(back, {1, 1, 1}, std::clamp(0.25f - (x + y) / 800, 0.0f, 1.0f));
            c = mix(c, ink, disc(x, y, 50, 60, 34));   // the face's outline
            c = mix(c, skin, disc(x, y, 50, 60, 31));  // the face
            // Only the part of the disc above y 46 is kept, so the hair ends in a straight fringe
            // and leaves the eyes at 62 free.
            const float hairShape = disc(x, y, 50, 44, 30) * (y < 46 ? 1.0f : 0.0f);
            c = mix(c, hair, hairShape);                          // hair over the brow
            c = mix(c, {1, 1, 1}, 0.5f * disc(x, y, 38, 34, 4));  // gloss
            c = mix(c, ink, disc(x, y, 39, 62, 4));               // eyes
            c = mix(c, ink, disc(x, y, 61, 62, 4));
            const float mouth = smile ? disc(x, y, 50, 72, 8) * (y > 74 ? 1.0f : 0.0f) : disc(x, y, 50, 76, 3);
            c = mix(c, ink, mouth);
            c = mix(c, {0.97f, 0.45f, 0.45f}, 0.35f * (disc(x, y, 32, 72, 6) + disc(x, y, 68, 72, 6)));
            uint8_t* p = &pixels[(static_cast<size_t>(py) * static_cast<size_t>(size) + static_cast<size_t>(px)) * 3];
            p[0] = static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
            p[1] = static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
            p[2] = static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
        }
    }
    std::string png;
    stbi_write_png_to_func(appendPng, &png, size, size, 3, pixels.data(), size * 3);
    return png;
}

}  // namespace standin
