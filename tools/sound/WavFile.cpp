/*
 * Writes a 44-byte header, then left and right samples in turn, sixteen bits each.
 */
#include "tools/sound/WavFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace sound {
namespace {

// Writes the low byte first, as WAV wants, whatever the machine's own byte order.
void put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 255));
}

}  // namespace

void writeWav(const std::string& path, const Signal& signal) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", path));
    uint32_t data = uint32_t(signal.frames() * 4);
    out.write("RIFF", 4);
    // This size leaves out the 8 bytes up to its own end, hence 36 of the header's 44.
    put(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // integer samples
    put(out, 2, 2);
    put(out, sampleRate, 4);
    put(out, sampleRate * 4, 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, data, 4);
    for (size_t i = 0; i < signal.frames(); ++i) {
        // Clamping keeps the result within int16_t: 1.2 becomes 32767 and -1.2 becomes -32767.
        for (float s : {signal.left[i], signal.right[i]})
            put(out, uint32_t(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)))), 2);
    }
}

}  // namespace sound
