#include "platform/native/NativeBrowser.h"

#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/Http.h"
#include "platform/Log.h"

extern char** environ;

namespace platform {

NativeBrowser::NativeBrowser(std::string opener) : opener_(std::move(opener)) {}

bool NativeBrowser::open(const std::string& url) {
    if (!isWebAddress(url)) {
        logWarning("not opening {}: only http and https addresses are opened", url);
        return false;
    }
    std::string program = opener_, address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed) {
        logWarning("cannot start {} to open {}: {}", program, url, std::strerror(failed));
        return false;
    }
    // The opener may run as long as the browser does; a thread of its own reaps it.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace platform
