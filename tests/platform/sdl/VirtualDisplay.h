// A display for tests that open windows: the one in DISPLAY, else a virtual X server started for this test program
// on a free display between 10 and 99, and stopped when the program ends.
#pragma once

#include <optional>
#include <string>

namespace testing_support {

// Why there is no display, or nullopt when DISPLAY names one (possibly just started).
std::optional<std::string> missingDisplay();
// Whether a test without a display fails rather than skips (TOBRELLO_REQUIRE_DISPLAY=1, as the checks set it).
bool displayRequired();

}  // namespace testing_support

// Ends the test, skipped or failed as displayRequired() says, with `why`.
#define SKIP_OR_FAIL(why)                                      \
    do {                                                       \
        if (testing_support::displayRequired()) FAIL() << why; \
        GTEST_SKIP() << why;                                   \
    } while (false)

#define REQUIRE_DISPLAY()                                                             \
    do {                                                                              \
        if (auto missing = testing_support::missingDisplay()) SKIP_OR_FAIL(*missing); \
    } while (false)
