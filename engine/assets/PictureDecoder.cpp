#include "engine/assets/PictureDecoder.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "engine/assets/PngInPlace.h"

// The decoder's blocks become the pictures' own (Pixels), which free them with free().
#define STBI_MALLOC std::malloc
#define STBI_REALLOC std::realloc
#define STBI_FREE std::free
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace engine {

namespace {

constexpr uint8_t markerStart = 0xFF, startOfImage = 0xD8, endOfImage = 0xD9, startOfScan = 0xDA;
constexpr uint8_t huffmanTables = 0xC4, firstRestart = 0xD0, lastRestart = 0xD7, temporary = 0x01;
constexpr uint8_t baselineFrame = 0xC0, extendedFrame = 0xC1, progressiveFrame = 0xC2;
constexpr size_t countsPerTable = 16, mostSymbols = 256, tableIds = 4;

// What the decoder takes on trust in a JPEG's Huffman tables, checked before it sees the file: a table holds at
// most 256 symbols (it writes them into a table of that size), and a scan decodes only with tables defined before
// it (the decoder's tables are not cleared, so an undefined one is whatever the memory held). The markers are
// walked as the decoder walks them, the data of each scan skipped up to the next marker.
class JpegTables {
public:
    explicit JpegTables(const std::vector<uint8_t>& bytes) : b_(bytes) {}

    bool safe() {
        // The decoder takes fill bytes before the start marker too.
        size_t at = 0;
        while (at < b_.size() && b_[at] == markerStart) ++at;
        if (at == 0 || at >= b_.size() || b_[at] != startOfImage) return true;  // no JPEG
        bool framed = false;
        for (++at; at + 1 < b_.size();) {
            if (b_[at] != markerStart) {
                // Before the frame header the decoder takes other bytes for padding and reads on; after it, it
                // stops here too.
                if (framed) return true;
                ++at;
                continue;
            }
            while (at < b_.size() && b_[at] == markerStart) ++at;
            if (at >= b_.size()) return true;
            const uint8_t marker = b_[at++];
            if (marker == endOfImage) return true;
            framed = framed || marker == baselineFrame || marker == extendedFrame || marker == progressiveFrame;
            if ((marker >= firstRestart && marker <= lastRestart) || marker == temporary) continue;
            const size_t length = size_t(byteAt(at)) << 8 | byteAt(at + 1);
            if (marker == progressiveFrame) progressive_ = true;
            if (marker == huffmanTables && !tables(at, length)) return false;
            if (marker == startOfScan && !scan(at)) return false;
            at = std::max(std::min(b_.size(), at + length), at + 2);
            if (marker == startOfScan) at = nextMarker(at);
        }
        return true;
    }

private:
    uint8_t byteAt(size_t i) const { return i < b_.size() ? b_[i] : uint8_t{0}; }

    // As the decoder reads them: tables while the segment has length left, even past its end.
    bool tables(size_t at, size_t length) {
        size_t table = at + 2;
        for (long left = long(length) - 2; left > 0;) {
            const uint8_t kind = byteAt(table);
            if ((kind >> 4) > 1 || (kind & 15) >= tableIds) return true;  // the decoder refuses the file here
            size_t symbols = 0;
            for (size_t i = 0; i < countsPerTable; ++i) symbols += byteAt(table + 1 + i);
            if (symbols > mostSymbols) return false;
            defined_[kind >> 4][kind & 15] = true;
            table += 1 + countsPerTable + symbols;
            left -= long(1 + countsPerTable + symbols);
        }
        return true;
    }

    // The tables a scan decodes with: both for a sequential frame; in a progressive one the DC table for a first
    // DC scan, the AC table for an AC scan (a DC refinement reads plain bits).
    bool scan(size_t at) const {
        const size_t components = byteAt(at + 2), after = at + 3 + 2 * components;
        const bool dc = byteAt(after) == 0, firstPass = (byteAt(after + 2) >> 4) == 0;
        for (size_t c = 0; c < components; ++c) {
            const uint8_t selectors = byteAt(at + 4 + 2 * c);
            const size_t dcTable = selectors >> 4, acTable = selectors & 15;
            if (dcTable >= tableIds || acTable >= tableIds) return true;  // refused by the decoder
            const bool needsDc = !progressive_ || (dc && firstPass), needsAc = !progressive_ || !dc;
            if ((needsDc && !defined_[0][dcTable]) || (needsAc && !defined_[1][acTable])) return false;
        }
        return true;
    }

    // The scan's data runs to the next marker that is no stuffed byte and no restart.
    size_t nextMarker(size_t at) const {
        while (at + 1 < b_.size() && !(b_[at] == markerStart && b_[at + 1] != 0 && b_[at + 1] != markerStart &&
                                       (b_[at + 1] < firstRestart || b_[at + 1] > lastRestart)))
            ++at;
        return at;
    }

    const std::vector<uint8_t>& b_;
    bool defined_[2][tableIds] = {};
    bool progressive_ = false;
};

// Whether every chunk of a PNG claims no more bytes than the file holds: the decoder sets room aside for a
// picture chunk's claimed length before it reads it, so a short file could ask for gigabytes.
bool pngChunksFit(const std::vector<uint8_t>& b) {
    static constexpr uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr size_t header = 8, lengthAndType = 8, checksum = 4;
    if (b.size() < header || !std::equal(std::begin(signature), std::end(signature), b.begin())) return true;
    for (size_t at = header; at + lengthAndType <= b.size();) {
        const size_t length = size_t(b[at]) << 24 | size_t(b[at + 1]) << 16 | size_t(b[at + 2]) << 8 | b[at + 3];
        if (length > b.size() - at - lengthAndType) return false;
        at += lengthAndType + length + checksum;
    }
    return true;
}

}  // namespace

DecodedPicture pictureSize(const std::vector<uint8_t>& bytes, const PictureLimits& limits) {
    DecodedPicture out;
    if (bytes.empty()) {
        out.error = "no picture data";
        return out;
    }
    if (bytes.size() > std::min(limits.maxBytes, size_t(INT_MAX))) {
        out.error = "picture of " + std::to_string(bytes.size()) + " bytes is too long";
        return out;
    }
    if (!JpegTables(bytes).safe()) {
        out.error = "a JPEG whose Huffman tables are damaged";
        return out;
    }
    if (!pngChunksFit(bytes)) {
        out.error = "a PNG whose chunk claims more bytes than the file holds";
        return out;
    }
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels)) {
        out.error = std::string("not a PNG or JPEG picture: ") + stbi_failure_reason();
        return out;
    }
    if (w <= 0 || h <= 0 || w > limits.maxSide || h > limits.maxSide || int64_t{w} * h > limits.maxPixels) {
        out.error = "picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too large";
        return out;
    }
    out.width = w;
    out.height = h;
    return out;
}

DecodedPicture decodePicture(const std::vector<uint8_t>& bytes, const PictureLimits& limits) {
    DecodedPicture out = pictureSize(bytes, limits);
    if (!out.error.empty()) return out;
    if (auto picture = PngInPlace::decode(bytes)) return std::move(*picture);
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) {
        out.error = std::string("picture cannot be decoded: ") + stbi_failure_reason();
        return out;
    }
    out.width = w;
    out.height = h;
    // The decoder's block is the picture's: malloc gave it (the decoder's allocator, above).
    out.rgba = Pixels::adopt(pixels, size_t(w) * size_t(h) * 4);
    return out;
}

}  // namespace engine
