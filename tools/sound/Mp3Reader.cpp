/*
 * Decodes a whole MP3 held in memory through libmpg123. The bytes are fed once, then read out
 * block by block as float pairs and split into the two sides until the decoder has nothing left.
 */
#include "tools/sound/Mp3Reader.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <mpg123.h>

namespace sound {
namespace {

struct DecoderDeleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};

}  // namespace

Signal decodeMp3(const std::vector<uint8_t>& bytes) {
    mpg123_init();
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, DecoderDeleter> decoder(mpg123_new(nullptr, &error));
    mpg123_handle* h = decoder.get();
    if (!h) throw std::runtime_error("the MP3 decoder could not start");
    mpg123_param(h, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // Clearing the formats first leaves the one set next as the sole output, which the pairwise
    // copy below relies on.
    mpg123_format_none(h);
    mpg123_format(h, sampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open_feed(h) != MPG123_OK || mpg123_feed(h, bytes.data(), bytes.size()) != MPG123_OK)
        throw std::runtime_error("the MP3 decoder took no data");
    Signal out;
    std::vector<float> block(4608);
    for (;;) {
        size_t done = 0;
        int status = mpg123_read(h, block.data(), block.size() * sizeof(float), &done);
        for (size_t i = 0; i + 1 < done / sizeof(float); i += 2) {
            out.left.push_back(block[i]);
            out.right.push_back(block[i + 1]);
        }
        // A new format is only a notice, and a read that gave data may have more behind it. With
        // all bytes already fed, a call for more input means the end.
        if (status == MPG123_NEW_FORMAT || (status == MPG123_OK && done > 0)) continue;
        if (status == MPG123_NEED_MORE || status == MPG123_DONE || status == MPG123_OK) break;
        throw std::runtime_error(fmt::format("the MP3 decoder failed: {}", mpg123_plain_strerror(status)));
    }
    return out;
}

}  // namespace sound
