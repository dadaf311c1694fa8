// A display for tests that open windows or draw through GL: a virtual X server of the test program's own, started
// on first use and stopped when the program ends; without Xvfb, the display in DISPLAY.
#pragma once

#include <optional>
#include <string>

namespace testing_support {

// Why there is no display, or nullopt when DISPLAY names one (this program's own, once it is started).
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
