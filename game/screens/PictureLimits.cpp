/*
 * Reads a picture's claimed width and height straight from its leading bytes, and refuses data
 * whose length or claimed sides are out of bounds. The check looks at emptiness and byte count
 * first, then tries the PNG reader and, when that finds no PNG header, the JPEG reader. Both
 * readers test the buffer's length before they index into it, and they keep no state between
 * calls.
 */
#include "game/screens/PictureLimits.h"

#include <array>

#include <fmt/format.h>

namespace screens {

namespace {

constexpr std::array<uint8_t, 8> pngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t pngWidthAt = 16, pngHeaderEnd = 24;
constexpr uint8_t jpegMark = 0xff, jpegStart = 0xd8, jpegEnd = 0xd9, jpegScan = 0xda;
constexpr uint8_t sofFirst = 0xc0, sofLast = 0xcf;
constexpr uint8_t notFrames[] = {0xc4, 0xc8, 0xcc};  // tables and an extension, not frame headers

// Does no range check: the caller makes sure that `at + bytes` stays within the buffer. The two
// bytes 0x01 0x02 give 258.
uint32_t bigEndian(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | b[at + i];
    return value;
}

std::optional<PixelSize> pngSize(const std::vector<uint8_t>& b) {
    if (b.size() < pngHeaderEnd) return std::nullopt;
    for (size_t i = 0; i < pngSignature.size(); ++i) {
        if (b[i] != pngSignature[i]) return std::nullopt;
    }
    // Clearing the top bit keeps the value from turning negative as an int.
    return PixelSize{static_cast<int>(bigEndian(b, pngWidthAt, 4) & 0x7fffffff),
                     static_cast<int>(bigEndian(b, pngWidthAt + 4, 4) & 0x7fffffff)};
}

bool isFrameHeader(uint8_t marker) {
    if (marker < sofFirst || marker > sofLast) return false;
    for (uint8_t other : notFrames) {
        if (marker == other) return false;
    }
    return true;
}

std::optional<PixelSize> jpegSize(const std::vector<uint8_t>& b) {
    if (b.size() < 4 || b[0] != jpegMark || b[1] != jpegStart) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != jpegMark) return std::nullopt;
        const uint8_t marker = b[at + 1];
        if (marker == jpegMark) {  // fill byte
            ++at;
            continue;
        }
        if (marker == jpegEnd || marker == jpegScan) return std::nullopt;
        const size_t length = bigEndian(b, at + 2, 2);
        if (isFrameHeader(marker)) {
            // The height at +5 comes before the width at +7, so nine bytes from the marker must be
            // there.
            if (at + 9 > b.size()) return std::nullopt;
            return PixelSize{static_cast<int>(bigEndian(b, at + 7, 2)), static_cast<int>(bigEndian(b, at + 5, 2))};
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next marker at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelSize> claimedPictureSize(const std::vector<uint8_t>& bytes) {
    if (auto size = pngSize(bytes)) return size;
    return jpegSize(bytes);
}

std::string checkPictureBytes(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return "no picture data";
    if (bytes.size() > PictureLimits::maxBytes) return fmt::format("picture of {} bytes is too long", bytes.size());
    const std::optional<PixelSize> size = claimedPictureSize(bytes);
    if (!size) return "not a PNG or JPEG picture";
    // A side of zero is refused here too, with the same message.
    if (size->width <= 0 || size->height <= 0 || size->width > PictureLimits::maxSide ||
        size->height > PictureLimits::maxSide)
        return fmt::format("picture of {} x {} pixels is too large", size->width, size->height);
    return "";
}

}  // namespace screens
