/*
 * Encodes a signal as variable bit rate MP3 with LAME, then writes the finished header over the
 * first frame. For a loop, the input is first extended on both sides with the loop's own end and
 * start, and the header's delay and padding are raised by the same amounts. That change needs the
 * header already in the output, and it must renew the header's checksum, which covers the altered
 * bytes.
 */
#include "tools/sound/Mp3Writer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <lame/lame.h>

namespace sound {
namespace {

constexpr int vbrQuality = 3;    // about 170 kbit/s: clean for plucked strings and cymbals
constexpr size_t wrap = 1152;    // frames of the loop's other end coded on each side: one whole MP3 frame
constexpr int fieldMost = 4095;  // delay and padding are twelve bits each

// Where the header's fields sit in the coder's first frame.
struct TagLayout {
    size_t trim = 0;  // three bytes: twelve bits of delay, twelve of padding
    size_t crc = 0;   // two bytes, over every byte of the frame before them
};

// Looks near the start for the Xing or Info mark, steps over the optional fields that its flags
// announce, and expects the LAME extension right behind them. The layout is filled only when this
// returns true.
bool findTag(const std::vector<uint8_t>& bytes, TagLayout& layout) {
    constexpr size_t searched = 64;
    for (size_t at = 4; at + 8 < std::min(bytes.size(), searched); ++at) {
        bool xing = std::equal(bytes.begin() + long(at), bytes.begin() + long(at) + 4, "Xing");
        bool info = std::equal(bytes.begin() + long(at), bytes.begin() + long(at) + 4, "Info");
        if (!xing && !info) continue;
        uint32_t flags =
            uint32_t(bytes[at + 4]) << 24 | uint32_t(bytes[at + 5]) << 16 | bytes[at + 6] << 8 | bytes[at + 7];
        // With all four flags set the fields take 4 + 4 + 100 + 4 = 112 bytes, so a mark at 36
        // puts the extension at 36 + 8 + 112 = 156, the trim at 177 and the checksum at 190.
        size_t extension =
            at + 8 + (flags & 1 ? 4 : 0) + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
        if (extension + 36 > bytes.size()) return false;
        if (!std::equal(bytes.begin() + long(extension), bytes.begin() + long(extension) + 4, "LAME")) return false;
        layout = {extension + 21, extension + 34};
        return true;
    }
    return false;
}

// Works bit by bit from the lowest bit up, starting at 0: each step shifts one bit out and folds
// the polynomial in when that bit was 1.
uint16_t crc16(const uint8_t* data, size_t size) {
    uint16_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}

void lengthenTrim(std::vector<uint8_t>& bytes, int before, int after) {
    TagLayout layout;
    if (!findTag(bytes, layout)) throw std::runtime_error("the MP3 coder wrote no header to hold the loop's trim");
    uint16_t stored = uint16_t(bytes[layout.crc] << 8 | bytes[layout.crc + 1]);
    // Comparing before any byte changes shows that the offsets fit this header; a mismatch stops
    // here instead of overwriting something else.
    if (crc16(bytes.data(), layout.crc) != stored)
        throw std::runtime_error("the MP3 coder's header is not laid out as expected");
    Mp3Trim trim;
    readMp3Trim(bytes, trim);
    trim.delay += before;
    trim.padding += after;
    if (trim.delay > fieldMost || trim.padding > fieldMost)
        throw std::runtime_error(
            fmt::format("a trim of {} and {} frames does not fit the header", trim.delay, trim.padding));
    // Two twelve-bit numbers share three bytes: a delay of 1728 (0x6C0) and a padding of 1300
    // (0x514) become 6C 05 14.
    bytes[layout.trim] = uint8_t(trim.delay >> 4);
    bytes[layout.trim + 1] = uint8_t((trim.delay & 15) << 4 | trim.padding >> 8);
    bytes[layout.trim + 2] = uint8_t(trim.padding & 255);
    uint16_t crc = crc16(bytes.data(), layout.crc);
    bytes[layout.crc] = uint8_t(crc >> 8);
    bytes[layout.crc + 1] = uint8_t(crc & 255);
}

struct LameDeleter {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

}  // namespace

// Undoes the packing of lengthenTrim. When no header is found, the caller's trim keeps the values
// it had.
bool readMp3Trim(const std::vector<uint8_t>& bytes, Mp3Trim& trim) {
    TagLayout layout;
    if (!findTag(bytes, layout)) return false;
    trim.delay = bytes[layout.trim] << 4 | bytes[layout.trim + 1] >> 4;
    trim.padding = (bytes[layout.trim + 1] & 15) << 8 | bytes[layout.trim + 2];
    return true;
}

std::vector<uint8_t> encodeMp3(const Signal& signal, bool loop) {
    std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
    lame_global_flags* gf = lame.get();
    lame_set_in_samplerate(gf, sampleRate);
    lame_set_out_samplerate(gf, sampleRate);
    lame_set_num_channels(gf, 2);
    lame_set_mode(gf, JOINT_STEREO);
    lame_set_VBR(gf, vbr_default);
    lame_set_VBR_q(gf, vbrQuality);
    lame_set_bWriteVbrTag(gf, 1);
    if (lame_init_params(gf) < 0) throw std::runtime_error("the MP3 coder refused its settings");

    Signal input;
    size_t before = 0, after = 0;
    if (loop) {
        // A loop shorter than one MP3 frame lends all it has, and the same count goes into the
        // trim afterwards.
        before = after = std::min(wrap, signal.frames());
        Signal end;
        end.left.assign(signal.left.end() - long(before), signal.left.end());
        end.right.assign(signal.right.end() - long(before), signal.right.end());
        input.mix(end, 0);
        input.mix(signal, before);
        Signal start;
        start.left.assign(signal.left.begin(), signal.left.begin() + long(after));
        start.right.assign(signal.right.begin(), signal.right.begin() + long(after));
        input.mix(start, before + signal.frames());
    } else {
        input = signal;
    }

    size_t frames = input.frames();
    // LAME's worst case is 1.25 bytes a frame plus 7200; the second 7200 leaves room for the
    // flush, which writes behind the encoded data.
    std::vector<uint8_t> out(frames * 5 / 4 + 7200 * 2);
    int written = lame_encode_buffer_ieee_float(gf, input.left.data(), input.right.data(), int(frames), out.data(),
                                                int(out.size()));
    if (written < 0) throw std::runtime_error(fmt::format("the MP3 coder failed ({})", written));
    int flushed = lame_encode_flush(gf, out.data() + written, int(out.size()) - written);
    if (flushed < 0) throw std::runtime_error(fmt::format("the MP3 coder failed to finish ({})", flushed));
    out.resize(size_t(written + flushed));

    // The coder left room for its header in the first frame; the header is known only now.
    std::vector<uint8_t> tag(8192);
    size_t tagSize = lame_get_lametag_frame(gf, tag.data(), tag.size());
    if (tagSize == 0 || tagSize > out.size()) throw std::runtime_error("the MP3 coder gave no header");
    std::copy(tag.begin(), tag.begin() + long(tagSize), out.begin());
    if (loop) lengthenTrim(out, int(before), int(after));
    return out;
}

}  // namespace sound
