#include "VirtualDisplay.h"

#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {
namespace {

constexpr int startTries = 3;
constexpr int startLimitMs = 10000;

// An X server of this program's own. The server picks a free display itself and says which once it takes
// connections, so programs that start theirs side by side never meet on one, nor on one that is going away.
class VirtualServer {
public:
    VirtualServer() {
        for (int i = 0; i < startTries && pid_ <= 0; ++i) start();
        if (pid_ <= 0) why_ = "no virtual X server could be started (is Xvfb installed?)";
    }
    ~VirtualServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& why() const { return why_; }

private:
    void start() {
        int pipe[2];
        if (::pipe(pipe) != 0) return;
        const std::string fd = std::to_string(pipe[1]);
        const char* args[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x720x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        pid_t pid = 0;
        const int failed = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(args), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipe[1]);
        const std::string number = failed ? "" : readNumber(pipe[0]);
        close(pipe[0]);
        if (failed) return;
        if (number.empty()) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        pid_ = pid;
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    // The display's number as the server writes it, up to its newline; empty when it ends or takes too long.
    static std::string readNumber(int fd) {
        std::string number;
        pollfd wait{fd, POLLIN, 0};
        while (poll(&wait, 1, startLimitMs) > 0) {
            char c = 0;
            if (read(fd, &c, 1) != 1) return {};
            if (c == '\n') return number;
            if (c < '0' || c > '9') return {};
            number += c;
        }
        return {};
    }

    pid_t pid_ = 0;
    std::string why_;
};

bool xvfbInstalled() {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string folder = rest.substr(0, colon);
        if (!folder.empty() && access((folder + "/Xvfb").c_str(), X_OK) == 0) return true;
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    }
    return false;
}

}  // namespace

std::optional<std::string> missingDisplay() {
    // A display of our own where we can have one: on a shared one, other programs' windows take the focus away.
    static const bool own = xvfbInstalled();
    if (own) {
        static VirtualServer server;
        if (server.why().empty()) return std::nullopt;
    }
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return std::nullopt;
    return std::string("no display, and no virtual X server could be started (is Xvfb installed?)");
}

bool displayRequired() {
    const char* value = std::getenv("TOBRELLO_REQUIRE_DISPLAY");
    return value && std::string(value) == "1";
}

}  // namespace testing_support
