/*
 * Builds a clock whose zero is the start of the process: processAge() works out the age from
 * /proc, and the constructor sets the steady clock's origin back by it.
 */
#include "platform/native/SteadyClock.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace platform {

namespace {
// The start time is the 22nd field of /proc/self/stat, after the name in parentheses (which may hold blanks).
constexpr int startTimeField = 22, firstFieldAfterName = 3;
}  // namespace

double processAge() {
    std::ifstream file("/proc/self/stat");
    std::string stat;
    if (!std::getline(file, stat)) return 0;
    // The last parenthesis is sought because the name may itself hold one.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return 0;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    // Skips fields 3 to 21, so that the next read gets the 22nd.
    for (int i = firstFieldAfterName; i < startTimeField && fields >> field;) ++i;
    unsigned long long startTicks = 0;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!(fields >> startTicks) || ticksPerSecond <= 0) return 0;
    // Start ticks count from boot with suspended time included, as this clock does. With 100 ticks
    // a second, 12345 ticks are 123.45 s; at 125 s since boot the age is 1.55 s.
    timespec boot{};
    if (clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return 0;
    const double age = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9 -
                       static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
    return age > 0 ? age : 0;
}

SteadyClock::SteadyClock()
    : start_(std::chrono::steady_clock::now() - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                    std::chrono::duration<double>(processAge()))) {}

double SteadyClock::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

int64_t SteadyClock::wallMillis() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace platform
