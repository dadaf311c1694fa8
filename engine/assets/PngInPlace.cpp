/*
 * Turns an 8-bit RGBA PNG into pixels within the one block its data inflates to. The header
 * decides first whether the file is of this kind; then the chunks are walked to gather the
 * compressed data, which is inflated into rows that each start with a filter byte. Going from the
 * top down, each row is unfiltered against the finished row above and moved over the gaps.
 * decodePicture checks the picture's size before it calls this, which keeps the int sizes passed
 * to the inflater in range.
 */
#include "engine/assets/PngInPlace.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#define STBI_NO_STDIO
#include <stb_image.h>

namespace engine {

namespace {

constexpr uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t lengthAndType = 8, checksum = 4, headerLength = 13, channels = 4;
constexpr uint8_t eightBits = 8, rgbaColour = 6;

enum Filter : uint8_t { None, Sub, Up, Average, Paeth, Filters };

uint32_t bigEndian(const uint8_t* p) {
    // Each byte is widened before its shift: as a plain int, a first byte of 0x80 or more would
    // run into the sign bit.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Picks the neighbour (a left, b above, c above left) nearest to a + b - c, ties going to a, then
// b. For 10, 20, 12 the target is 18, the distances are 8, 2 and 6, and b wins.
uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

// Undoes one row's filter where it lies; `prior` is the row above, already undone (zeros for the first). The
// first pixel has no left neighbour, which counts as zero.
void unfilter(uint8_t filter, uint8_t* row, const uint8_t* prior, size_t length) {
    switch (filter) {
        case Sub:
            // Runs forwards, since the left neighbour must already be undone when it is added.
            for (size_t i = channels; i < length; ++i) row[i] = uint8_t(row[i] + row[i - channels]);
            break;
        case Up:
            for (size_t i = 0; i < length; ++i) row[i] = uint8_t(row[i] + prior[i]);
            break;
        case Average:
            for (size_t i = 0; i < channels; ++i) row[i] = uint8_t(row[i] + (prior[i] >> 1));
            // The sum is an int, so 200 + 100 halves to 150 instead of wrapping at 256 first.
            for (size_t i = channels; i < length; ++i) row[i] = uint8_t(row[i] + ((row[i - channels] + prior[i]) >> 1));
            break;
        case Paeth:
            // With left and corner zero the predictor comes out as the byte above, so that is
            // added directly.
            for (size_t i = 0; i < channels; ++i) row[i] = uint8_t(row[i] + prior[i]);
            for (size_t i = channels; i < length; ++i)
                row[i] = uint8_t(row[i] + paeth(row[i - channels], prior[i], prior[i - channels]));
            break;
        default: break;
    }
}

DecodedPicture failed(std::string error) {
    DecodedPicture out;
    out.error = std::move(error);
    return out;
}

}  // namespace

std::optional<DecodedPicture> PngInPlace::decode(const std::vector<uint8_t>& bytes) {
    const size_t start = sizeof(signature);
    // 8 + 8 + 13 bytes must be there before the header fields, up to fields[12], are read.
    if (bytes.size() < start + lengthAndType + headerLength ||
        !std::equal(std::begin(signature), std::end(signature), bytes.begin()))
        return std::nullopt;
    const uint8_t* header = bytes.data() + start;
    if (bigEndian(header) != headerLength || std::memcmp(header + 4, "IHDR", 4) != 0) return std::nullopt;
    const uint8_t* fields = header + lengthAndType;
    const uint32_t width = bigEndian(fields), height = bigEndian(fields + 4);
    // Bit depth, colour type, compression, filter method, interlace.
    if (fields[8] != eightBits || fields[9] != rgbaColour || fields[10] != 0 || fields[11] != 0 || fields[12] != 0)
        return std::nullopt;

    // The picture data, in one piece: the baker writes a single chunk, other writers several.
    std::vector<std::string_view> parts;
    for (size_t at = start; at + lengthAndType <= bytes.size();) {
        const size_t length = bigEndian(bytes.data() + at);
        const std::string_view type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
        // The loop condition keeps this subtraction from wrapping below zero.
        if (length > bytes.size() - at - lengthAndType)
            return failed("a PNG whose chunk claims more bytes than the file holds");
        const char* data = reinterpret_cast<const char*>(bytes.data() + at + lengthAndType);
        if (type == "IDAT") parts.emplace_back(data, length);
        if (type == "IEND") break;
        // Any other chunk that matters to the pixels is the general decoder's to read.
        if (type != "IHDR" && type != "IDAT" && !(type[0] & 0x20)) return std::nullopt;
        at += lengthAndType + length + checksum;
    }
    if (parts.empty()) return failed("picture cannot be decoded: a PNG without picture data");
    std::string joined;
    if (parts.size() > 1)
        for (std::string_view part : parts) joined += part;
    // A lone part is used where it lies in `bytes`; only several parts cost a joined copy.
    const std::string_view compressed = parts.size() > 1 ? std::string_view(joined) : parts.front();

    const size_t rowBytes = size_t(width) * channels, stride = rowBytes + 1, rows = height;
    int inflated = 0;
    auto* raw = reinterpret_cast<uint8_t*>(
        stbi_zlib_decode_malloc_guesssize(compressed.data(), int(compressed.size()), int(rows * stride), &inflated));
    if (!raw) return failed(std::string("picture cannot be decoded: ") + stbi_failure_reason());
    // Owns the block from here on, so each later error return frees it; `raw` stays as a plain
    // pointer into it.
    Pixels block = Pixels::adopt(raw, size_t(inflated));
    // More data than needed is accepted and cut off by truncate; less would have the loop read
    // past the end.
    if (block.size() < rows * stride) return failed("picture cannot be decoded: a PNG short of pixels");

    const std::vector<uint8_t> zeros(rowBytes, 0);
    for (size_t y = 0; y < rows; ++y) {
        // For a picture 2 pixels wide, rowBytes is 8 and stride 9: row 1 is read at offset 10 and
        // moved to 8. The row above then ends at 8, so it never overlaps the row being undone.
        uint8_t* row = raw + y * stride + 1;
        const uint8_t filter = row[-1];
        if (filter >= Filters) return failed("picture cannot be decoded: a PNG row of an unknown filter");
        // The row above has moved down to its place already.
        unfilter(filter, row, y == 0 ? zeros.data() : raw + (y - 1) * rowBytes, rowBytes);
        // Source and target overlap, which memcpy does not allow.
        std::memmove(raw + y * rowBytes, row, rowBytes);
    }
    // Drops the room the filter bytes took, one byte a row. The block may move here, so `raw` must
    // not be used afterwards.
    block.truncate(rows * rowBytes);
    DecodedPicture out;
    out.width = int(width);
    out.height = int(height);
    out.rgba = std::move(block);
    return out;
}

}  // namespace engine
