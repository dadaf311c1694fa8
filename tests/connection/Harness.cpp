/*
 * Drives the online services in tests without a window: a Device builds the state they share,
 * boot() creates and starts them, and settle() and passTime() move them on. Replies and timers run
 * inside those two calls, on the caller's thread. Two clocks are in play: settle() limits its wait
 * by real time, while the timers and the host's milliseconds follow now_, which moves when
 * passTime() is given more than zero. boot() has to come before settle() and play(), as both use
 * the services through online.
 */
#include "Harness.h"

#include "connection/ResultQueue.h"
#include "game/levels/CompressURL.h"
#include "platform/Log.h"
#include "standin/SamplePeople.h"

namespace harness {

void TestSocial::logIn() {
    if (!listener_) return;
    if (outcome == Outcome::Success) {
        // Set before the callback, so a listener that asks for the access token from inside it
        // already gets one.
        in_ = true;
        listener_->onLoggedIn();
    } else if (outcome == Outcome::Cancel) {
        listener_->onLoginCancelled();
    } else {
        listener_->onLoginFailed(failure);
    }
}

std::string TestSocial::accessToken() const {
    return in_ ? standin::sampleAccessToken(id_) : "";
}

LogLines::LogLines() {
    platform::setTraceEnabled(true);
    // The sink holds its own share of the list, so it does not depend on the address of this
    // object.
    platform::setLogSink([lines = lines_](platform::LogLevel, std::string_view line) { lines->emplace_back(line); });
}

LogLines::~LogLines() {
    platform::setLogSink(nullptr);
    platform::setTraceEnabled(false);
}

bool LogLines::contains(const std::string& text) const {
    for (const std::string& line : *lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

platform::PlatformConfig Device::config(const std::string& folder, const DeviceSetup& setup) {
    platform::PlatformConfig config;
    config.device = platform::deviceFactsFor(setup.kind, {"en-US"});
    config.dataFolder = folder;
    config.assetFolder = setup.assetFolder;
    return config;
}

Device::Device(std::string folder, std::string hostAddress, DeviceSetup setup)
    : platform(config(folder, setup)),
      mode(core::RunMode::derive(platform.device(), settings, parameters)),
      options(platform.store(), mode.appId),
      ratings(core::Ratings::withSamples(settings)),
      language([](std::string_view) -> const std::string* { return nullptr; }, "", "en_US"),
      setup_(std::move(setup)),
      hostAddress_(std::move(hostAddress)) {
    if (setup_.topBar) overlays.topBar = std::make_shared<StubTopBar>(player);
    host.scene = std::make_shared<StubScene>(clock, true);
}

Device::~Device() {
    // The services go first, so whatever they store up to their end is still covered by the flush.
    online.reset();
    platform.store().flush();
}

void Device::boot() {
    // As App reads its stored options: the last social id, its token and its queued results.
    player.levelMax = options.integer(options.appKey("_levelMax"), mode.levelMax, 10000);
    // The social id is read first because the token and server id are stored under keys made from
    // it.
    player.fb_id = options.get(options.appKey("_fb_id"), "").value_or("");
    player.serverToken = options.get(options.userKey(player.fb_id, "_token"), "").value_or("");
    player.serverId = options.get(options.userKey(player.fb_id, "_server_id"), "").value_or("");
    connection::Context context{platform, shell,  host, settings, mode,     parameters, options,
                                handOver, player, shop, ratings,  language, overlays,   timers};
    online = std::make_unique<connection::Online>(context, hostAddress_, setup_.services());
    online->randomSource = setup_.random;
    online->start();
}

bool Device::settle(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        platform.deliver();
        // Zero seconds runs the timers already due without moving now_. Pending calls are counted
        // after this, since a reply or a timer may have sent another.
        passTime(0);
        if (online->client.pending() == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void Device::passTime(double seconds) {
    now_ += seconds;
    host.millis = static_cast<long long>(now_ * 1000);
    timers.update(now_);
}

void Device::play(int level, bool win, int score, int stars) {
    handOver.level = level;
    // The level begins: a life goes, and the server hears of it before the level ends.
    if (auto& topBar = overlays.topBar) topBar->updateLifes(-1);
    online->results.soap_requestGame(level);
    settle();
    // A replay never lowers the mark: winning level 2 with the mark at 2 gives 3, and winning
    // level 1 afterwards leaves 3.
    if (win) player.setLevelLast(std::max(player.levelLast(), level + 1));
    core::LevelResult result;
    result.level = level;
    result.win = win;
    result.score = score;
    result.stars = stars;
    result.history = std::to_string(1000 + level) + "|12|34";
    // The result is handed over without waiting for its reply, so the caller settles before
    // checking what the server answered.
    online->results.finishLevel(result);
}

}  // namespace harness
