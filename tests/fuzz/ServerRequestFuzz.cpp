// Requests to the local server as anyone on the machine might send them: any body goes to the method handlers
// over a database of one player, whose token stands wherever the input says "@T". Nothing breaks, and every
// answer is a reply or a fault.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "standin/GameMethods.h"

namespace {

struct Server {
    Server() : store(":memory:", 1001), methods(store, config) {
        config.lockLevels = {3};
        config.now = [] { return int64_t{1800000000}; };
        const standin::PlayerRow player = store.create(1800000000);
        token = store.issueToken(player.id, 1800000000);
    }
    standin::ServerConfig config;
    standin::GameStore store;
    standin::GameMethods methods;
    std::string token;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Server server;
    std::string body(reinterpret_cast<const char*>(data), size);
    for (size_t at = body.find("@T"); at != std::string::npos; at = body.find("@T", at + server.token.size()))
        body.replace(at, 2, server.token);
    const standin::GameMethods::Answer answer = server.methods.answer(body);
    if (answer.body.find("Envelope") == std::string::npos) std::abort();
    return 0;
}
