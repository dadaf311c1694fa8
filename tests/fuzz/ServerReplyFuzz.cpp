// Replies of a game server as anyone might send them, through the real client: the transport, the parsers and
// what the game does with each reply. The first byte picks the method and the HTTP status; the rest is the body.
// Whatever comes, nothing breaks and the player's numbers stay within their bounds.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "../connection/Harness.h"
#include "platform/Log.h"

namespace {

struct Client {
    Client() {
        platform::setLogSink([](platform::LogLevel, std::string_view) {});
        device.platform.fakeHttp([this](const platform::HttpRequest&) { return reply; });
        device.boot();
        device.online->results.offlineGames = {"3|100|1|abc"};
    }
    // No data folder: the options live in memory.
    harness::Device device{"", "http://127.0.0.1:9/"};
    platform::HttpResponse reply;
};

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Client client;
    if (size == 0) return 0;
    harness::Device& device = client.device;
    const int method = data[0] % connection::methodCount;
    constexpr int statuses[] = {200, 200, 200, 500, 502};
    client.reply = platform::HttpResponse{statuses[(data[0] / connection::methodCount) % 5],
                                          std::string(reinterpret_cast<const char*>(data + 1), size - 1), ""};
    if (device.player.serverToken.empty()) device.player.serverToken = "token";
    device.online->client.getMethod(static_cast<connection::Method>(method), {{{"token", "token"}}});
    device.platform.deliver();
    device.passTime(61);
    const core::Player& player = device.player;
    check(player.lifes() >= 0 && player.lifes() <= 1000);
    check(player.coins() >= 0);
    check(player.levelLast() >= 1 && player.levelLast() <= player.levelMax + 1);
    check(player.lockedLevel >= 0 && player.lockedLevel <= 10000);
    return 0;
}
