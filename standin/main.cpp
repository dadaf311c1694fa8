// The local server by itself: tobrello-server --port N --data DIR [--settings FILE], on loopback, until it is
// stopped with a signal.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "game/core/Settings.h"
#include "standin/LocalServer.h"
#include "standin/ServerSettings.h"

namespace {

// The type C++ lets a signal handler write while the program's normal flow reads it.
volatile std::sig_atomic_t stopping = 0;

void onSignal(int) {
    stopping = 1;
}

// Returns the exit code 2, so main can return the call itself; a server that fails to start gives
// 1 instead.
int usage(const char* why) {
    std::fprintf(stderr, "tobrello-server: %s\nusage: tobrello-server --port N --data DIR [--settings FILE]\n", why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Stays -1 when --port is not given, which the range check below then refuses.
    int port = -1;
    std::string data, settingsFile;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each argument needs a value, so this comes before the name is looked at: an unknown name
        // in last place is reported as missing its value.
        if (i + 1 >= argc) return usage(("missing the value of " + arg).c_str());
        if (arg == "--port") {
            try {
                port = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                // std::stoi throws both for text without a number and for one too large for an
                // int; both end here.
                return usage("the port is not a number");
            }
        } else if (arg == "--data") {
            data = argv[++i];
        } else if (arg == "--settings") {
            settingsFile = argv[++i];
        } else {
            return usage(("unknown argument " + arg).c_str());
        }
    }
    if (port < 0 || port > 65535) return usage("give --port from 0 to 65535");
    if (data.empty()) return usage("give the data folder with --data");
    // The defaults come first, so a settings file need only name what it changes.
    core::Settings settings = core::Settings::defaults();
    if (!settingsFile.empty()) {
        std::ifstream file(settingsFile);
        if (!file) return usage((settingsFile + " cannot be read").c_str());
        std::stringstream text;
        text << file.rdbuf();
        if (const std::string error = settings.override(text.str(), settingsFile); !error.empty())
            return usage(error.c_str());
    }
    standin::ServerConfig config =
        standin::serverConfig([&](std::string_view key) { return settings.text(key); },
                              [&](std::string_view key) { return settings.integer(key); }, data);
    config.port = port;
    standin::LocalServer server(std::move(config));
    if (const std::string error = server.start(); !error.empty()) {
        std::fprintf(stderr, "tobrello-server: %s\n", error.c_str());
        return 1;
    }
    // Printed only once the server has started, and flushed because output to a pipe is buffered
    // and a waiting reader would not see the address.
    std::printf("%s\n", server.address().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Reached within about 100 ms of a signal, since the handler only sets the flag and the loop
    // above polls it.
    server.stop();
    return 0;
}
