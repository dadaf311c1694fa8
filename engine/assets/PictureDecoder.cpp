#include "engine/assets/PictureDecoder.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace engine {

namespace {
// Larger than any texture a GPU of ours takes; a file that claims more is broken or hostile.
constexpr int maxSide = 8192;

constexpr uint8_t markerStart = 0xFF, startOfImage = 0xD8, endOfImage = 0xD9, startOfScan = 0xDA;
constexpr uint8_t huffmanTables = 0xC4, firstRestart = 0xD0, lastRestart = 0xD7, temporary = 0x01;
constexpr size_t countsPerTable = 16, mostSymbols = 256;

// Whether every Huffman table of a JPEG holds at most 256 symbols. The decoder writes the symbols into
// tables of that size without checking, so a file that claims more must never reach it. The markers are
// walked as the decoder walks them, the data of each scan skipped up to the next marker.
bool huffmanTablesFit(const std::vector<uint8_t>& b) {
    if (b.size() < 2 || b[0] != markerStart || b[1] != startOfImage) return true;  // no JPEG
    size_t at = 2;
    while (at + 1 < b.size()) {
        if (b[at] != markerStart) return true;  // the decoder stops here too
        while (at < b.size() && b[at] == markerStart) ++at;
        if (at >= b.size()) return true;
        const uint8_t marker = b[at++];
        if (marker == endOfImage) return true;
        if ((marker >= firstRestart && marker <= lastRestart) || marker == temporary) continue;
        if (at + 2 > b.size()) return true;
        const size_t length = size_t(b[at]) << 8 | b[at + 1];
        const size_t end = std::min(b.size(), at + length);
        if (marker == huffmanTables) {
            // As the decoder reads them: tables while the segment has length left, even past its end.
            auto byteAt = [&b](size_t i) { return i < b.size() ? b[i] : uint8_t{0}; };
            size_t table = at + 2;
            for (long left = long(length) - 2; left > 0;) {
                size_t symbols = 0;
                for (size_t i = 0; i < countsPerTable; ++i) symbols += byteAt(table + 1 + i);
                if (symbols > mostSymbols) return false;
                table += 1 + countsPerTable + symbols;
                left -= long(1 + countsPerTable + symbols);
            }
        }
        at = std::max(end, at + 2);
        if (marker != startOfScan) continue;
        // The scan's data runs to the next marker that is no stuffed byte and no restart.
        while (at + 1 < b.size() && !(b[at] == markerStart && b[at + 1] != 0 && b[at + 1] != markerStart &&
                                      (b[at + 1] < firstRestart || b[at + 1] > lastRestart)))
            ++at;
    }
    return true;
}

}  // namespace

DecodedPicture decodePicture(const std::vector<uint8_t>& bytes) {
    DecodedPicture out;
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) {
        out.error = "no picture data";
        return out;
    }
    if (!huffmanTablesFit(bytes)) {
        out.error = "a JPEG whose Huffman tables are damaged";
        return out;
    }
    int w = 0, h = 0, channels = 0;
    auto* data = bytes.data();
    int size = int(bytes.size());
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
        out.error = std::string("not a PNG or JPEG picture: ") + stbi_failure_reason();
        return out;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        out.error = "picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too large";
        return out;
    }
    unsigned char* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels) {
        out.error = std::string("picture cannot be decoded: ") + stbi_failure_reason();
        return out;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
    stbi_image_free(pixels);
    return out;
}

}  // namespace engine
