// Sound files as a damaged asset folder might hold them: the length read from the frame headers is a
// finite, non-negative number of seconds, or none.
#include <cmath>
#include <cstdint>
#include <span>

#include "Broken.h"
#include "platform/Mp3Length.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto seconds = platform::mp3Seconds(std::span<const uint8_t>(data, size));
    if (seconds && (!std::isfinite(*seconds) || *seconds < 0)) fuzz::broken("a sound of no real length");
    return 0;
}
