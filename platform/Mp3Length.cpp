/*
 * Adds up the playing time of an MP3 by walking its frame headers, without decoding any sound. The
 * walk starts after an ID3 tag, if there is one, and each header gives both the frame's duration
 * and the distance to the next. It ends at the first place that holds no valid header, such as the
 * end of the data or a trailing tag.
 */
#include "platform/Mp3Length.h"

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

// Kilobits per second by bitrate index; rows: MPEG-1 layer I, II, III, then MPEG-2 layer I, layers II and III.
constexpr int bitrates[5][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
};
// Hertz by version bits (2.5, reserved, 2, 1) and rate index.
constexpr int sampleRates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

struct Frame {
    size_t bytes = 0;
    int samples = 0, rate = 0;
};

std::optional<Frame> frameAt(std::span<const uint8_t> data, size_t at) {
    if (at + 4 > data.size() || data[at] != 0xFF || (data[at + 1] & 0xE0) != 0xE0) return std::nullopt;
    int version = (data[at + 1] >> 3) & 3, layer = 4 - ((data[at + 1] >> 1) & 3);  // layer 1 to 3; 4 is reserved
    int bitrateIndex = data[at + 2] >> 4, rateIndex = (data[at + 2] >> 2) & 3, padding = (data[at + 2] >> 1) & 1;
    if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;
    bool mpeg1 = version == 3;
    int row = mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
    long bitrate = bitrates[row][bitrateIndex] * 1000L;
    Frame frame;
    frame.rate = sampleRates[version][rateIndex];
    frame.samples = layer == 1 ? 384 : (layer == 3 && !mpeg1 ? 576 : 1152);
    frame.bytes =
        layer == 1 ? (12 * bitrate / frame.rate + padding) * 4 : frame.samples / 8 * bitrate / frame.rate + padding;
    return frame;
}

size_t id3Size(std::span<const uint8_t> data) {
    if (data.size() < 10 || !std::equal(data.begin(), data.begin() + 3, "ID3")) return 0;
    size_t size = 0;
    // Seven bits to a byte, high byte first: 0, 0, 2, 1 gives 2 * 128 + 1 = 257, so without a
    // footer the sound starts at 267.
    for (int i = 6; i < 10; ++i) size = size << 7 | (data[i] & 0x7F);
    return 10 + size + ((data[5] & 0x10) ? 10 : 0);
}

// An encoder's summary frame ("Xing" or "Info") holds no sound.
bool isSummary(std::span<const uint8_t> frame) {
    std::string_view text(reinterpret_cast<const char*>(frame.data()), std::min<size_t>(frame.size(), 64));
    return text.find("Xing") != std::string_view::npos || text.find("Info") != std::string_view::npos;
}

}  // namespace

std::optional<double> mp3Seconds(std::span<const uint8_t> bytes) {
    size_t at = id3Size(bytes);
    auto first = frameAt(bytes, at);
    // A sync pattern can turn up by chance in other data, so a second header must follow the first
    // frame unless the data ends there.
    if (!first || (at + first->bytes < bytes.size() && !frameAt(bytes, at + first->bytes))) return std::nullopt;
    double seconds = 0;
    bool firstFrame = true;
    while (auto frame = frameAt(bytes, at)) {
        // The last frame may be cut short; it still counts with its full duration.
        auto body = bytes.subspan(at, std::min(frame->bytes, bytes.size() - at));
        if (!(firstFrame && isSummary(body))) seconds += static_cast<double>(frame->samples) / frame->rate;
        firstFrame = false;
        at += frame->bytes;
    }
    return seconds;
}

}  // namespace platform
