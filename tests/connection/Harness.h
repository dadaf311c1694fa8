// One installation of the game as the online services see it, without a window: its own data folder, the
// headless platform (real HTTP over loopback), the shared state App would hold, and a host that records what
// the services ask of the application. A Device can be dropped and made again on the same folder: a restart.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "connection/Online.h"
#include "connection/PhoneFacade.h"
#include "engine/animation/Clock.h"
#include "game/core/Overlays.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/native/FileStore.h"

namespace harness {

// A scene that is a map page or a level, as the services ask.
class StubScene : public core::Scene {
public:
    StubScene(engine::animation::Clock& clock, bool map) : core::Scene(clock), map_(map) {}
    bool isMap() const override { return map_; }
    bool isLevel() const override { return !map_; }
    void checkLevel() override { ++checked; }
    int checked = 0;

private:
    bool map_;
};

// The top bar's lives countdown as the services drive it.
class StubTopBar : public core::TopBarRole {
public:
    explicit StubTopBar(core::Player& player) : player_(player) {}
    void showLevel() override {}
    void hideLevel() override {}
    void updateLevel() override {}
    void updateLifes(int delta) override { player_.setLifes(std::max(0, player_.lifes() + delta)); }
    void updateCoins(int delta) override { player_.setCoins(std::max(0, player_.coins() + delta)); }
    void setRegeneration(int seconds, int lifes) override {
        player_.setLifes(lifes);
        countdown = seconds;
    }
    bool countingDown() const override { return countdown > 0; }
    void showCoins() override {}
    void hideCoins() override {}
    void hideHelp() override {}
    int countdown = 0;

private:
    core::Player& player_;
};

// A shop and a start screen that are there and do nothing, for what only asks whether they are.
class StubShop : public core::ShopRole {
public:
    void createItems() override {}
    void changeTab(int) override {}
    int currentTab() const override { return 1; }
};

class StubStart : public core::StartScreenRole {
public:
    void show(int) override {}
};

struct Shell : core::Shell {
    bool startLevel(int, bool) override { return true; }
    void showLevel() override {}
    void showMap(int) override {}
    void showEditor(int) override {}
    void finishLevel(const core::LevelResult&) override {}
    void openShop(int) override {}
    void showError(const std::string& message, bool) override { messages.push_back(message); }
    void hideError(double) override { ++hidden; }
    void showNoLives() override {}
    void showGamesBanner(const std::string&) override {}
    void startReplay(const std::string&) override {}
    void startPosition(const std::string&) override {}
    void fade(core::FadeLook) override {}
    void unfade() override {}
    void trackPageview(const std::string&) override {}
    void trackEvent(const std::string& c, const std::string& a, const std::string& l) override {
        events.push_back(c + "/" + a + "/" + l);
    }
    std::vector<std::string> messages, events;
    int hidden = 0;
};

struct Host : connection::Host {
    bool gameLoaded() const override { return loaded; }
    bool userPlaceLoaded() const override { return placeLoaded; }
    void setUserPlaceLoaded() override { placeLoaded = true; }
    void startLocal() override {
        ++localStarts;
        placeLoaded = true;
        startGame();
    }
    void startGame() override {
        if (!started) ++gameStarts;
        started = true;
    }
    bool gameStarted() const override { return started; }
    void markFirstRun() override { firstRun = true; }
    bool offline() const override { return isOffline; }
    void setOffline(bool value) override { isOffline = value; }
    long long nowMillis() const override { return millis; }
    core::Scene* currentScene() const override { return scene.get(); }
    void showLock() override { ++locksShown; }
    void ratingsArrived(int level) override { ratingsFor.push_back(level); }
    void setShopTouchable(bool touchable) override { shopTouchable = touchable; }
    bool startScreenVisible() const override { return startScreen; }
    bool endScreenVisible() const override { return endScreen; }
    bool levelEnded() const override { return ended; }
    void stopMusic() override { music = false; }
    void startMusic() override { music = true; }
    void hideStartScreen() override { startScreen = false; }
    bool splashVisible() const override { return splash; }
    void splashShowConnect() override { ++connectOffered; }
    void openVideoAward(int coins) override { videoAwards.push_back(coins); }
    void openDailyPrize(const std::string& id, const std::string& name) override {
        dailyPrizes.push_back(id + ":" + name);
    }
    int addShopRow(int, const std::string&, const std::string&, std::function<void()> call) override {
        shopRow = std::move(call);
        return ++shopRows;
    }
    void removeShopRow(int, int) override { --shopRows, shopRow = nullptr; }

    bool loaded = true, placeLoaded = false, started = false, firstRun = false, isOffline = false;
    bool shopTouchable = true, startScreen = false, splash = false, endScreen = false, ended = false, music = true;
    int localStarts = 0, gameStarts = 0, locksShown = 0, connectOffered = 0, shopRows = 0;
    long long millis = 0;
    std::shared_ptr<core::Scene> scene;
    std::vector<int> ratingsFor, videoAwards;
    std::vector<std::string> dailyPrizes;
    std::function<void()> shopRow;
};

// A social client whose login succeeds as `id` (or is cancelled, or fails), with the sample network's token.
class TestSocial : public platform::SocialClient {
public:
    enum class Outcome { Success, Cancel, Failure };
    explicit TestSocial(std::string id) : id_(std::move(id)) {}
    void setListener(platform::SocialListener* listener) override { listener_ = listener; }
    void initialise(const std::string&, const std::string&) override {
        if (in_ && listener_) listener_->onLoggedIn();
    }
    bool loggedIn() const override { return in_; }
    void logIn() override;
    void logOut() override { in_ = false; }
    std::string accessToken() const override;
    void requestProfile(std::function<void(std::optional<platform::SocialProfile>)> done) override {
        done(in_ ? std::optional<platform::SocialProfile>({id_, "Sample Player"}) : std::nullopt);
    }
    void gameRequest(const std::string&, const std::string&, const std::vector<std::string>& to) override {
        requests.push_back(to);
    }
    void share(const std::string&, const std::string& text, const std::string&, const std::string&) override {
        shares.push_back(text);
    }
    Outcome outcome = Outcome::Success;
    std::string failure = "network down";
    std::vector<std::vector<std::string>> requests;
    std::vector<std::string> shares;

private:
    std::string id_;
    bool in_ = false;
    platform::SocialListener* listener_ = nullptr;
};

// Every line the program logs while it lives, trace lines included.
class LogLines {
public:
    LogLines();
    ~LogLines();
    bool contains(const std::string& text) const;

private:
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

// What a Device is: its device kind and whether it has the overlays.
struct DeviceSetup {
    std::string kind = "android";
    bool topBar = true;
    std::string assetFolder;         // the baked assets, for tests that draw
    std::function<double()> random;  // the online services' random draws, when a test fixes them
    std::function<platform::PhoneServices()> services = [] { return platform::PhoneServices::withoutAccount(); };
};

class Device {
public:
    Device(std::string folder, std::string hostAddress, DeviceSetup setup = {});
    ~Device();

    // What App's constructor does: reads the stored player, then starts the online services.
    void boot();
    // Delivers answers until no call waits (or `seconds` of real time pass); false on the time limit.
    bool settle(double seconds = 5);
    // Runs the real-time timers `seconds` later than the last run.
    void passTime(double seconds);
    // A level was played to its end (as the level scene reports it, having raised the level on a win).
    void play(int level, bool win, int score, int stars);

    platform::HeadlessPlatform platform;
    core::Settings settings = core::Settings::defaults();
    core::LaunchParameters parameters;
    core::RunMode mode;
    core::Options options;
    core::LevelHandOver handOver;
    core::Player player;
    core::ShopCatalogue shop;
    core::Ratings ratings;
    core::Language language;
    core::Overlays overlays;
    engine::animation::Clock clock;
    engine::animation::Timers timers;
    Shell shell;
    Host host;
    std::unique_ptr<connection::Online> online;

private:
    static platform::PlatformConfig config(const std::string& folder, const DeviceSetup& setup);
    DeviceSetup setup_;
    std::string hostAddress_;
    double now_ = 0;
};

}  // namespace harness
