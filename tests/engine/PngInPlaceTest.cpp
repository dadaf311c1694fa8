// The decoder of the baker's PNGs, which unfilters in the inflated block: every filter gives the picture back
// exactly, data split over several chunks too; other kinds of picture go to the general decoder; damage is named.
#include <cstdlib>
#include <cstring>
#include <random>

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "engine/assets/PictureDecoder.h"
#include "engine/assets/PngInPlace.h"

// Checks the in-place decoder by a round trip: known pixels are made into a PNG, decoded and
// compared byte for byte. PNGs come from stb's writer with a chosen filter, or are put together by
// hand from stored rows where a test needs split data or damage; the compressor declared here
// serves the second way. An empty result from PngInPlace::decode means the picture is of another
// kind, while a result with an error means a damaged one of its own kind. decodePicture is the
// general entry and must agree in both cases.
extern "C" unsigned char* stbi_zlib_compress(unsigned char* data, int length, int* outLength, int quality);

namespace {

// The writer's callback; the context is the vector being filled. It appends, so the output may
// arrive in one piece or several.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// Noise with runs and flat stretches, so that every filter has something to predict.
std::vector<uint8_t> picture(int w, int h, int channels, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> pixels(size_t(w) * h * channels);
    // Bytes go in groups of seven: every third group is a slow ramp and the two after it are
    // noise. Bytes 0 to 6 are all 0, 7 to 20 are random, then 21 gives 1 and 22 to 27 give 2.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i / 7) % 3 == 0 ? uint8_t(i / 11) : uint8_t(random());
    return pixels;
}

// The forced filter is a global of the writer, so it is set just for this call and then returned
// to -1, which lets the writer choose a filter for each row.
std::vector<uint8_t> pngOf(const std::vector<uint8_t>& pixels, int w, int h, int channels, int filter) {
    stbi_write_force_png_filter = filter;
    std::vector<uint8_t> png;
    stbi_write_png_to_func(appendBytes, &png, w, h, channels, pixels.data(), w * channels);
    stbi_write_force_png_filter = -1;
    return png;
}

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    // Highest byte first, as PNG stores its numbers: 258 becomes 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    // The length counts the data alone, without the type or the checksum.
    putBigEndian(out, uint32_t(data.size()));
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, 0);  // the checksum, which neither decoder reads
}

// An RGBA PNG from rows as they are stored (a filter byte before each), the compressed data cut into `parts`.
std::vector<uint8_t> pngOfRows(int w, int h, std::vector<uint8_t> rows, int parts = 1) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, uint32_t(w));
    putBigEndian(header, uint32_t(h));
    // Eight bits a channel, colour type 6 (RGBA), then the standard compression and filter methods
    // and no interlacing. With the two sizes this makes the 13 bytes of an IHDR.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", header);
    int length = 0;
    unsigned char* packed = stbi_zlib_compress(rows.data(), int(rows.size()), &length, 8);
    const std::vector<uint8_t> data(packed, packed + length);
    // The compressor allocates the block and leaves it to the caller, so it is freed once copied.
    std::free(packed);
    // A chunk with no picture data ahead of the IDATs, which a decoder has to step over.
    chunk(out, "tEXt", {'n', 'o', 't', 'e', 0, 'x'});
    // Rounded up, so there are never more chunks than asked for: 100 bytes in 13 parts make steps
    // of 8, twelve full and a last one of 4. `parts` must be at least 1.
    const size_t step = (data.size() + size_t(parts) - 1) / size_t(parts);
    for (size_t at = 0; at < data.size(); at += step)
        chunk(out, "IDAT", {data.begin() + long(at), data.begin() + long(std::min(data.size(), at + step))});
    chunk(out, "IEND", {});
    return out;
}

}  // namespace

TEST(PngInPlace, EveryFilterGivesThePictureBackExactly) {
    struct Size {
        int w, h;
    };
    // The five PNG filters: none, sub, up, average and Paeth.
    for (int filter = 0; filter < 5; ++filter) {
        // A single pixel has no neighbour to the left or above, so there the filters must predict
        // from zeros.
        for (Size size : {Size{1, 1}, Size{3, 5}, Size{64, 33}, Size{257, 2}}) {
            const auto pixels = picture(size.w, size.h, 4, unsigned(filter * 100 + size.w));
            const auto decoded = engine::PngInPlace::decode(pngOf(pixels, size.w, size.h, 4, filter));
            ASSERT_TRUE(decoded.has_value());
            ASSERT_EQ(decoded->error, "") << filter;
            EXPECT_EQ(decoded->width, size.w);
            EXPECT_EQ(decoded->height, size.h);
            EXPECT_EQ(decoded->rgba.toVector(), pixels) << "filter " << filter << ", " << size.w << " x " << size.h;
        }
    }
}

TEST(PngInPlace, DataInSeveralChunksAndChunksBesideItReadAlike) {
    const int w = 40, h = 9;
    std::vector<uint8_t> rows;
    const auto pixels = picture(w, h, 4, 7);
    for (int y = 0; y < h; ++y) {
        // Filter 0 stores a row as it is, so the pixels can be copied in unchanged.
        rows.push_back(0);
        rows.insert(rows.end(), pixels.begin() + long(y * w * 4), pixels.begin() + long((y + 1) * w * 4));
    }
    // The cuts fall at arbitrary bytes of one compressed stream, so the chunks can't be inflated
    // separately.
    for (int parts : {1, 2, 13}) {
        const auto decoded = engine::PngInPlace::decode(pngOfRows(w, h, rows, parts));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->rgba.toVector(), pixels) << parts;
    }
}

TEST(PngInPlace, OtherPicturesGoToTheGeneralDecoderAndComeOutTheSame) {
    const int w = 21, h = 6;
    // Grey, grey with alpha, and RGB: PNGs in good order, but not the RGBA kind decoded in place.
    for (int channels : {1, 2, 3}) {
        const auto pixels = picture(w, h, channels, unsigned(channels));
        const auto png = pngOf(pixels, w, h, channels, -1);
        EXPECT_FALSE(engine::PngInPlace::decode(png).has_value()) << channels;
        const engine::DecodedPicture decoded = engine::decodePicture(png);
        ASSERT_EQ(decoded.error, "") << channels;
        const std::vector<uint8_t> rgba = decoded.rgba.toVector();
        ASSERT_EQ(rgba.size(), size_t(w * h * 4));
        for (size_t i = 0; i < size_t(w * h); ++i) {
            // Grey fills the three colours; an alpha channel of its own comes last.
            const uint8_t first = pixels[i * size_t(channels)];
            EXPECT_EQ(rgba[i * 4], first);
            EXPECT_EQ(rgba[i * 4 + 3], channels == 2 ? pixels[i * 2 + 1] : 255);
        }
    }
    EXPECT_FALSE(engine::PngInPlace::decode({0xFF, 0xD8, 0xFF}).has_value());  // the start of a JPEG
}

TEST(PngInPlace, DamageIsNamed) {
    const int w = 4, h = 3;
    std::vector<uint8_t> rows(size_t(h) * (w * 4 + 1), 9);
    // The fill of 9 is no valid filter, so the byte before each row of 16 is set to 0: positions
    // 0, 17 and 34.
    for (int y = 0; y < h; ++y) rows[size_t(y) * (w * 4 + 1)] = 0;
    struct Case {
        const char* what;
        std::vector<uint8_t> png;
        const char* error;
    };
    auto unknownFilter = rows;
    // Position 17 is the second row's filter byte, and 5 is the first number past the known
    // filters.
    unknownFilter[size_t(w * 4 + 1)] = 5;
    // 48 of the 51 bytes: the stream inflates well but its last row lacks three.
    const std::vector<uint8_t> shortRows(rows.begin(), rows.end() - 3);
    auto noData = pngOfRows(w, h, rows);
    // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13 and checksum
    // 4.
    noData.resize(8 + 25);  // the signature and the header only
    for (const Case& c : {Case{"unknown filter", pngOfRows(w, h, unknownFilter), "unknown filter"},
                          Case{"rows missing", pngOfRows(w, h, shortRows), "short of pixels"},
                          Case{"no picture data", noData, "without picture data"}}) {
        const auto decoded = engine::PngInPlace::decode(c.png);
        // Damage still gives a result, since an empty one would say that the picture belongs to
        // the general decoder.
        ASSERT_TRUE(decoded.has_value()) << c.what;
        EXPECT_NE(decoded->error.find(c.error), std::string::npos) << c.what << ": " << decoded->error;
        EXPECT_TRUE(decoded->rgba.empty());
        // The general entry says the same.
        EXPECT_EQ(engine::decodePicture(c.png).error, decoded->error) << c.what;
    }
}
