/*
 * Opens addresses through a small shell script in place of the system's opener and reads back what
 * the script received. A second case covers the addresses that are refused and an opener that
 * cannot be started.
 */
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/native/NativeBrowser.h"

namespace fs = std::filesystem;

// The opener stands in for xdg-open: it writes down how many arguments it got and the first one.
TEST(NativeBrowser, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    TempFolder folder;
    auto opener = folder / "opener";
    auto record = folder / "record";
    // The script writes to a .part file and then renames it, so the record appears only when
    // complete.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > " << record << ".part\nmv " << record
                          << ".part " << record << "\n";
    fs::permissions(opener, fs::perms::owner_all);
    platform::NativeBrowser browser(opener);

    // A shell would expand this and create the file "pwned". It uses ${IFS} since an address with
    // a blank is refused.
    std::string address = "https://fan.test/?q=$(touch${IFS}" + (folder / "pwned") + ");x=`id`&y='\"";
    ASSERT_TRUE(browser.open(address));
    // The script runs as its own process, so wait up to 500 * 10 ms = 5 s.
    for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + address + "\n");
    EXPECT_FALSE(fs::exists(folder / "pwned"));
}

TEST(NativeBrowser, RefusesWhatIsNotAWebAddressAndAMissingOpener) {
    LogCapture log;
    platform::NativeBrowser browser("/nonexistent/opener");
    for (auto url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://a.test/ -x"}) {
        EXPECT_FALSE(browser.open(url)) << url;
    }
    EXPECT_FALSE(browser.open("https://fan.test/"));
    EXPECT_TRUE(log.has("cannot start"));
}
