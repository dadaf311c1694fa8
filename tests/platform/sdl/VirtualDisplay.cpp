/*
 * Gives the tests an X display: the one DISPLAY names, or else an Xvfb started by this process.
 * The server is a static made on the first call that needs it, and its constructor tries display
 * numbers until one comes up and is written to DISPLAY. Later calls then find that variable set.
 * The static's destructor stops the server at normal program exit.
 */
#include "VirtualDisplay.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {
namespace {

// Numbers 10 to 99 are tried, which leaves the low ones to ordinary desktops.
constexpr int firstDisplay = 10, displayCount = 90;
constexpr auto startLimit = std::chrono::seconds(10);
constexpr auto pollStep = std::chrono::milliseconds(20);

class VirtualServer {
public:
    VirtualServer() {
        // Start at a number of our own, so that test programs running side by side rarely try the same one.
        int offset = static_cast<int>(getpid() % displayCount);
        // Process 12345 has offset 15, so it begins at 25, goes up to 99 and wraps round to 10. A
        // pid_ above 0 ends the search.
        for (int i = 0; i < displayCount && pid_ <= 0; ++i) start(firstDisplay + (offset + i) % displayCount);
        if (pid_ <= 0) why_ = "no display, and no virtual X server could be started (is Xvfb installed?)";
    }
    ~VirtualServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& why() const { return why_; }

private:
    void start(int number) {
        std::string display = ":" + std::to_string(number);
        // An X server keeps this lock file for its display, so a number in use is passed over
        // without starting anything.
        if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) return;
        const char* args[] = {"Xvfb", display.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr};
        pid_t pid = 0;
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        int failed = posix_spawnp(&pid, "Xvfb", &quiet, nullptr, const_cast<char**>(args), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (failed) return;
        auto socket = "/tmp/.X11-unix/X" + std::to_string(number);
        // Up to 500 steps of 20 ms. An ended child is looked for before the socket, because the
        // socket may belong to another server that holds this number.
        for (auto waited = std::chrono::milliseconds(0); waited < startLimit; waited += pollStep) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) return;  // it would not start there (taken after all)
            if (std::filesystem::exists(socket)) {
                pid_ = pid;
                setenv("DISPLAY", display.c_str(), 1);
                return;
            }
            std::this_thread::sleep_for(pollStep);
        }
        // A server that is still not ready is killed and collected, so that it does not linger
        // while the next number is tried.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    pid_t pid_ = 0;
    std::string why_;
};

}  // namespace

std::optional<std::string> missingDisplay() {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return std::nullopt;
    // Constructed once, so a failure is remembered too: later calls return the same reason without
    // searching again.
    static VirtualServer server;
    if (!server.why().empty()) return server.why();
    return std::nullopt;
}

bool displayRequired() {
    const char* value = std::getenv("TOBRELLO_REQUIRE_DISPLAY");
    return value && std::string(value) == "1";
}

}  // namespace testing_support
