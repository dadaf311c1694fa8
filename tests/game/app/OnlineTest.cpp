// The whole game with its online services over loopback: the local server inside the process logs a new player
// in, a purchase reaches the top bar and the shop, a finished level reaches the server and is still there after
// a restart, a start screen shows the server's ranking, the daily prize is taken once, --offline (or a server that
// cannot start) plays offline without asking anybody, and --demo-services hands the phone facade its stand-ins.
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "GameFixture.h"
#include "engine/display/TextField.h"
#include "game/Factories.h"
#include "game/map/CoinBonus.h"
#include "game/map/DailyBonus.h"
#include "game/map/MapScene.h"
#include "game/play/GameScene.h"
#include "game/screens/Shop.h"
#include "game/screens/SplashScreen.h"
#include "game/screens/TopBar.h"

namespace fs = std::filesystem;
using Launch = GameFixture::Launch;

namespace {

// The game with every screen over the real atlases, its options and the server's players in `data`.
class OnlineGame {
public:
    OnlineGame() {
        for (const std::string name : {"menu", "wins", "items"}) {
            for (const auto& file : fs::directory_iterator(ASSETS_DIR)) {
                const std::string base = file.path().filename().string();
                if (base == name + ".xml" || (base.rfind(name, 0) == 0 && file.path().extension() == ".png"))
                    fs::copy_file(file.path(), game.folder.path() / base, fs::copy_options::overwrite_existing);
            }
        }
        game.factories = game::gameFactories();
    }

    void start(std::vector<std::string> arguments = {}, const std::string& device = "android", int width = 1280,
               int height = 720) {
        game.start(Launch{device, width, height, std::move(arguments), data, width != 1280 || height != 720});
        ASSERT_TRUE(game.runUntilStarted()) << app().startup.failure();
    }
    void stop() { game.game.reset(); }
    game::App& app() { return game.app(); }
    connection::Online& online() { return app().online.connection(); }

    // Moves the game on until `done` holds or `seconds` of real time have passed; the server answers meanwhile.
    bool runUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            game.advance(0.05);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    bool loggedIn() {
        return runUntil([this] { return app().startup.userPlaceLoaded && !app().isOffline && idle(); });
    }
    bool idle() { return online().client.pending() == 0; }
    // Logged in, and past the splash screen on the bare map.
    bool onTheMap() {
        start();
        if (!loggedIn()) return false;
        game.advance(2);
        auto* splash = dynamic_cast<screens::SplashScreen*>(app().overlays.splashScreen.get());
        if (!splash) return false;
        splash->hide();
        return true;
    }

    TempFolder folderForData;
    std::string data = (folderForData.path() / "player").string();
    GameFixture game;
};

// Every text drawn in a display tree.
void collectTexts(const engine::DisplayObject& object, std::vector<std::string>& texts) {
    if (auto* field = dynamic_cast<const engine::TextField*>(&object)) texts.push_back(field->text());
    if (auto* container = dynamic_cast<const engine::Container*>(&object)) {
        for (const auto& child : container->children()) collectTexts(*child, texts);
    }
}

bool shows(const engine::DisplayObject& object, const std::string& text) {
    std::vector<std::string> texts;
    collectTexts(object, texts);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A socket that holds a loopback port, so that nobody else can listen on it.
class Listener {
public:
    Listener() {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at);
        listen(fd_, 1);
        socklen_t size = sizeof at;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size);
        port_ = ntohs(at.sin_port);
    }
    ~Listener() { close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

// Whether something listens on the loopback port of an address "http://127.0.0.1:N/".
bool listening(const std::string& address) {
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    close(fd);
    return connected;
}

}  // namespace

TEST(Online, AnEmptyDataFolderLogsANewPlayerInAtTheLocalServer) {
    // A page waits for the record before it starts; the others start at once and take the record in place.
    for (const char* device : {"android", "ios", "web", "developer"}) {
        OnlineGame game;
        game.start({}, device);
        game::App& app = game.app();
        ASSERT_TRUE(app.standIns.serverRunning()) << device;
        const std::string address = app.standIns.address();
        EXPECT_EQ(app.settings.text("game_host"), address);
        EXPECT_EQ(app.settings.text("picture_address"), address + "pictures/{id}.png");
        ASSERT_TRUE(game.loggedIn()) << device;
        EXPECT_FALSE(app.player.serverToken.empty()) << device;
        EXPECT_GT(std::stoll(app.player.serverId), app.settings.integer("developer_server_id_threshold"));
        EXPECT_EQ(app.player.lifes(), 5) << device;
        EXPECT_EQ(app.player.coins(), 30) << device;
        EXPECT_EQ(app.player.levelLast(), 1) << device;
        EXPECT_TRUE(shows(*app.overlays.topBar, "30")) << device;
        EXPECT_TRUE(fs::exists(fs::path(game.data) / "game.sqlite"));
        // The server ends with the game, and nothing listens on its port any more.
        EXPECT_TRUE(listening(address));
        game.stop();
        EXPECT_FALSE(listening(address)) << device;
    }
}

TEST(Online, APurchaseReachesTheTopBarAndTheShop) {
    OnlineGame game;
    game.start();
    ASSERT_TRUE(game.loggedIn());
    game::App& app = game.app();
    app.openShop(core::ShopCatalogue::boostersTab);
    auto* shop = dynamic_cast<screens::Shop*>(app.overlays.shopBar.get());
    ASSERT_TRUE(shop && shop->visible());
    const core::ShopItem& destroy = app.shop.tab(core::ShopCatalogue::boostersTab)[0];
    ASSERT_EQ(destroy.itemName, "destroy1");
    const int price = std::stoi(destroy.buttonString);
    shop->buyItem(0);
    EXPECT_FALSE(shop->touchable());  // until the server answers
    EXPECT_TRUE(shows(*app.overlays.topBar, std::to_string(30 - price)));
    ASSERT_TRUE(game.runUntil([&] { return game.idle(); }));
    EXPECT_TRUE(shop->touchable());
    EXPECT_EQ(app.player.boosters.at("destroy1").n, 1);
    EXPECT_EQ(shop->countText(core::ShopCatalogue::boostersTab, 0), "1");
    // The server took the coins as well: a new login gets the same count.
    game.stop();
    game.start();
    ASSERT_TRUE(game.loggedIn());
    EXPECT_EQ(game.app().player.coins(), 30 - price);
    EXPECT_EQ(game.app().player.boosters.at("destroy1").n, 1);
}

TEST(Online, AFinishedLevelReachesTheServer) {
    OnlineGame game;
    game.start();
    ASSERT_TRUE(game.loggedIn());
    game::App& app = game.app();
    game.game.advance(2);  // the splash screen has come
    ASSERT_TRUE(app.startLevel(1, false));
    app.showLevel();
    EXPECT_EQ(app.player.lifes(), 4);
    ASSERT_TRUE(game.runUntil([&] { return game.idle(); }));
    // As the level scene ends a won level: the next one opens, then the result goes.
    app.player.setLevelLast(2);
    core::LevelResult won{1, true, 1500, 2};
    won.history = "1|1|18|2|12";
    app.finishLevel(won);
    EXPECT_EQ(app.player.lifes(), 5);
    ASSERT_TRUE(game.runUntil([&] { return game.idle(); }));
    EXPECT_TRUE(game.online().results.offlineGames.empty());
    EXPECT_FALSE(app.isOffline);

    // A new run of the same installation gets the result back from the server.
    game.stop();
    game.start();
    ASSERT_TRUE(game.loggedIn());
    const core::Player& player = game.app().player;
    EXPECT_EQ(player.levelLast(), 2);
    ASSERT_NE(player.progress.find(1), nullptr);
    EXPECT_EQ(player.progress.find(1)->score, 1500);
    EXPECT_EQ(player.progress.find(1)->stars, 2);
    EXPECT_EQ(player.lifes(), 5);
}

TEST(Online, AStartScreenShowsTheServersRanking) {
    OnlineGame game;
    game.start();
    ASSERT_TRUE(game.loggedIn());
    game.game.advance(2);
    constexpr int played = 4;
    for (int level = 1; level <= played; ++level) {
        ASSERT_TRUE(game.app().startLevel(level, false)) << level;
        game.app().showLevel();
        game.app().player.setLevelLast(level + 1);
        core::LevelResult won{level, true, 2000 + level * 100, 3};
        won.history = "1|1|18|2|12";
        game.app().finishLevel(won);
        ASSERT_TRUE(game.runUntil([&] { return game.idle(); })) << level;
        game.app().showMap(0);
    }
    // A new run knows no ranking of level 4 until the start screen asks the server for it.
    game.stop();
    game.start();
    ASSERT_TRUE(game.loggedIn());
    game::App& app = game.app();
    game.game.advance(2);
    EXPECT_EQ(app.ratings.find(played), nullptr);
    ASSERT_TRUE(app.startLevel(played, true));
    ASSERT_TRUE(game.runUntil([&] { return game.idle() && app.ratings.find(played); }));
    const auto& rows = *app.ratings.find(played);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, 2400);
    game.game.advance(0.1);
    EXPECT_TRUE(shows(*app.overlays.startScreen, "2400"));
}

TEST(Online, TheDailyPrizeOpensFromItsButtonAndIsTakenAtTheServer) {
    OnlineGame game;
    game.start();
    ASSERT_TRUE(game.loggedIn());
    game::App& app = game.app();
    game.game.advance(2);  // the splash screen shows, and the prize's button with it
    ASSERT_FALSE(app.player.dailyBonusId.empty());
    const auto& button = app.overlays.bonusButton;
    ASSERT_TRUE(button && button->visible());
    // Its picture lies up and left of its origin.
    const engine::Point at = button->localToGlobal({-button->width() / 4, -button->height() / 4});
    game.game.platform->tap(at.x, at.y);
    game.game.advance(0.1);
    auto* popup = [&]() -> engine::DisplayObject* {
        for (const auto& child : app.engine.stage().children())
            if (dynamic_cast<map::DailyBonus*>(child.get())) return child.get();
        return nullptr;
    }();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(app.overlays.splashScreen->visible());
    EXPECT_TRUE(game.runUntil([&] { return game.idle(); }));
    // Taken once: the next run has no prize waiting.
    game.stop();
    game.start();
    ASSERT_TRUE(game.loggedIn());
    EXPECT_TRUE(game.app().player.dailyBonusId.empty());
}

TEST(Online, TheNoLivesBannersHeartOpensTheShopForAGuestWithAServerToken) {
    OnlineGame game;
    ASSERT_TRUE(game.onTheMap());
    game::App& app = game.app();
    ASSERT_TRUE(app.player.fb_id.empty());
    app.overlays.topBar->updateLifes(-app.player.lifes());
    app.showNoLives();
    game.game.advance(1.5);  // the banner has risen
    const auto& heart = app.messageBar.banner();
    ASSERT_TRUE(heart);
    const engine::Rect at = heart->bounds(nullptr);
    game.game.platform->tap(at.x + at.width / 2, at.y + at.height / 2);
    game.game.advance(1.5);
    EXPECT_FALSE(app.messageBar.bannerUp());
    auto* shop = dynamic_cast<screens::Shop*>(app.overlays.shopBar.get());
    ASSERT_TRUE(shop && shop->visible()) << "no login asked for: " << game.game.messageText();
    EXPECT_EQ(shop->currentTab(), core::ShopCatalogue::livesTab);
    EXPECT_FALSE(app.currentScene()->touchable()) << "the shop holds the map";
    EXPECT_FALSE(app.overlays.splashScreen->visible());
}

TEST(Online, TheLoyaltyButtonLeavesTheMapsBackButtonFree) {
    for (const auto& [w, h] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}, {720, 1280}, {768, 1024}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        OnlineGame game;
        game.start({"--demo-services"}, "android", w, h);
        ASSERT_TRUE(game.loggedIn());
        game.game.advance(3);  // the splash screen, and the button beside it
        const auto& button = game.app().rewardsButton.button();
        ASSERT_TRUE(button && button->visible());
        auto* page = dynamic_cast<map::MapScene*>(game.app().currentScene().get());
        ASSERT_TRUE(page && page->backButton->visible());
        const engine::Rect gift = button->bounds(nullptr), back = page->backButton->bounds(nullptr);
        EXPECT_FALSE(gift.intersects(back))
            << gift.x << "," << gift.y << " " << gift.width << "x" << gift.height << " over " << back.x << "," << back.y
            << " " << back.width << "x" << back.height;
        EXPECT_GE(gift.x, 0);
        EXPECT_LE(gift.y + gift.height, static_cast<float>(h) + 0.5f);
    }
}

TEST(Online, TheSplashThatTheShopAsksForLetsPlayOnAfterAFailedLogin) {
    // Without a server a guest has no token: the shop offers the login on the splash screen, over the top bar.
    OnlineGame game;
    game.start({"--offline"}, "ios", 1024, 768);
    game::App& app = game.app();
    game.game.advance(2);
    auto* splash = dynamic_cast<screens::SplashScreen*>(app.overlays.splashScreen.get());
    ASSERT_TRUE(splash && splash->visible());
    const auto tap = [&](const engine::ButtonPtr& button) {
        const engine::Rect at = button->bounds(nullptr);
        game.game.platform->tap(at.x + at.width / 2, at.y + at.height / 2);
        game.game.advance(2);
    };
    tap(splash->playButton());
    ASSERT_FALSE(splash->visible());
    ASSERT_TRUE(app.overlays.topBar->visible());
    app.openShop(core::ShopCatalogue::livesTab);
    game.game.advance(2);
    ASSERT_TRUE(splash->visible());
    EXPECT_FALSE(app.currentScene()->touchable());
    tap(splash->connectButton());  // no social account here: the login fails
    ASSERT_TRUE(splash->visible());
    tap(splash->playButton());
    EXPECT_FALSE(splash->visible());
    EXPECT_TRUE(app.currentScene()->touchable());
    EXPECT_FALSE(app.currentScene()->filter());
}

TEST(Online, ThePetalsOverTheMapAreDimmedWithItUnderTheShopAndThePrizes) {
    OnlineGame game;
    ASSERT_TRUE(game.onTheMap());
    game::App& app = game.app();
    ASSERT_FALSE(app.particles.empty()) << "page 1 has its petals";
    const engine::DisplayPtr petals = app.particles.effects().front()->display();
    ASSERT_FALSE(petals->filter());
    for (const core::FadeLook look : {core::FadeLook::Default, core::FadeLook::Dark}) {
        app.fade(look);
        ASSERT_TRUE(petals->filter());
        EXPECT_EQ(petals->filter()->kind(), app.currentScene()->filter()->kind());
        EXPECT_FALSE(petals->filter()->cached()) << "they keep falling";
        EXPECT_TRUE(petals->visible());
        app.unfade();
        EXPECT_FALSE(petals->filter());
    }
}

TEST(Online, AVideoAwardThatClosesOverTheSplashLeavesTheMapDimmedAndHeld) {
    OnlineGame game;
    game.start();
    ASSERT_TRUE(game.loggedIn());
    game::App& app = game.app();
    game.game.advance(2);  // the splash screen shows over the dimmed map
    auto* splash = dynamic_cast<screens::SplashScreen*>(app.overlays.splashScreen.get());
    ASSERT_TRUE(splash && splash->visible());
    const int coins = app.player.coins();
    game.online().rewards.showSupersonicBonus(3);
    game.game.advance(1.5);  // risen, and its disc can be taken
    const auto award = [&]() -> map::CoinBonus* {
        for (const auto& child : app.engine.stage().children())
            if (auto* found = dynamic_cast<map::CoinBonus*>(child.get())) return found;
        return nullptr;
    };
    ASSERT_NE(award(), nullptr);
    award()->finish();
    game.game.advance(2);
    ASSERT_EQ(award(), nullptr) << "faded out and closed";
    EXPECT_EQ(app.player.coins(), coins + 3);
    const auto& map = app.currentScene();
    EXPECT_TRUE(map->filter()) << "the splash still dims the map";
    EXPECT_FALSE(map->touchable()) << "and holds it";
    splash->hide();
    EXPECT_TRUE(map->touchable());
    EXPECT_FALSE(map->filter());
}

TEST(Online, WithoutAServerTheGamePlaysOfflineAndAsksNobody) {
    // --offline leaves the server out; a server that cannot listen on its port is left out with a warning.
    Listener taken;
    for (const bool offline : {true, false}) {
        OnlineGame game;
        std::vector<std::string> asked;
        game.game.http = [&](const platform::HttpRequest& request) {
            asked.push_back(request.url);
            return platform::HttpResponse{0, "", "no network here"};
        };
        ASSERT_EQ(game.game.settings.set("local_server_port", std::to_string(taken.port())), "");
        game.start(offline ? std::vector<std::string>{"--offline"} : std::vector<std::string>{});
        game::App& app = game.app();
        EXPECT_FALSE(app.standIns.serverRunning()) << offline;
        EXPECT_EQ(app.settings.text("game_host"), "");
        game.game.advance(2);
        EXPECT_TRUE(app.isOffline);
        EXPECT_TRUE(app.player.serverToken.empty());
        EXPECT_EQ(app.player.lifes(), 5);
        EXPECT_EQ(app.player.coins(), 0);
        EXPECT_TRUE(asked.empty()) << asked.front();
        EXPECT_EQ(fs::exists(fs::path(game.data) / "game.sqlite"), !offline);
    }
}

TEST(Online, ARestartCarriesTheNextLifeCountdownOnWithOrWithoutTheServer) {
    const auto realNow = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const auto topBar = [](OnlineGame& game) {
        return dynamic_cast<screens::TopBar*>(game.app().overlays.topBar.get());
    };
    // The headless clock runs ahead of the real one; the next run's clock starts at the real one again, so the
    // stored moment is moved back by the lead, as if the run's time had passed for real.
    const auto restartOffline = [&](OnlineGame& game) {
        const int64_t lead = game.game.platform->clock().wallMillis() / 1000 - realNow();
        const int64_t stored = std::stoll(game.game.platform->store().get("tobrello_time").value_or("0"));
        game.stop();
        game.game.stored = {{"tobrello_time", std::to_string(stored - lead)}};
        game.start({"--offline"});
        game.game.advance(0.5);
    };
    OnlineGame game;
    game.start();
    ASSERT_TRUE(game.loggedIn());
    // As three lost levels and the server's reply after them start it.
    topBar(game)->updateLifes(-3);
    topBar(game)->setRegeneration(1000, 2);
    game.game.advance(5);
    const int left = topBar(game)->lifeTime;
    restartOffline(game);
    ASSERT_TRUE(game.app().isOffline);
    EXPECT_EQ(game.app().player.lifes(), 2);
    EXPECT_NEAR(topBar(game)->lifeTime, left, 3) << "not begun again at 30 minutes";
    // A life spent from full lives counts from the level's start, even when the game ends inside the level.
    topBar(game)->updateLifes(3);
    game.game.advance(2);
    ASSERT_TRUE(game.app().startLevel(1, false));
    game.app().showLevel();
    game.game.advance(60);
    restartOffline(game);
    EXPECT_EQ(game.app().player.lifes(), 4);
    EXPECT_NEAR(topBar(game)->lifeTime, 1800 - 60, 3);
    game.stop();

    // The lives that came while the game was closed, and what is left of the half hour under way.
    struct Case {
        int lifes;
        int64_t ago;                           // since the stored moment; 0 stores none
        int expectedLifes, expectedCountdown;  // 0: none runs
    };
    for (const Case& c : {Case{2, 600, 2, 1200}, Case{2, 2000, 3, 1600}, Case{1, 20000, 5, 0}, Case{2, 0, 2, 1800}}) {
        SCOPED_TRACE(std::to_string(c.lifes) + " lives, " + std::to_string(c.ago) + " s ago");
        OnlineGame offline;
        offline.game.stored = {{"tobrello_lifes", std::to_string(c.lifes)}};
        if (c.ago > 0) offline.game.stored.push_back({"tobrello_time", std::to_string(realNow() - c.ago)});
        offline.start({"--offline"});
        EXPECT_EQ(offline.app().player.lifes(), c.expectedLifes);
        auto* bar = topBar(offline);
        EXPECT_EQ(bar->countingDown(), c.expectedCountdown > 0);
        if (c.expectedCountdown > 0) {
            EXPECT_NEAR(bar->lifeTime, c.expectedCountdown, 3);
        }
        EXPECT_EQ(offline.game.platform->store().get("tobrello_lifes"), std::to_string(c.expectedLifes));
    }
}

TEST(Online, ScenesHearWhetherTheGameIsOffline) {
    // The level reads it through its context: offline, moves or time running out end it without the offer.
    for (const bool offline : {false, true}) {
        OnlineGame game;
        game.start(offline ? std::vector<std::string>{"--offline"} : std::vector<std::string>{});
        game::App& app = game.app();
        if (!offline) {
            ASSERT_TRUE(game.loggedIn());
        }
        game.game.advance(2);
        EXPECT_EQ(app.context.isOffline, offline);
        ASSERT_TRUE(app.startLevel(1, false)) << offline;
        app.showLevel();
        game.game.advance(0.1);
        auto level = std::dynamic_pointer_cast<play::GameScene>(app.currentScene());
        ASSERT_TRUE(level) << offline;
        EXPECT_EQ(level->board().settings.offline, offline);
        // A connection lost while the level plays reaches it on its next frame. (The other way needs a server
        // found again: a run without one goes back to offline on its own, as soon as it next looks.)
        if (offline) continue;
        // The level's ranking, asked for at its start, would set the game online again when its reply comes.
        ASSERT_TRUE(game.runUntil([&] { return game.idle(); }));
        app.isOffline = true;
        game.game.advance(0.1);
        EXPECT_TRUE(level->board().settings.offline);
    }
}

TEST(Online, DemoServicesStandInForThePhone) {
    struct Case {
        std::vector<std::string> arguments;
        bool demo;
    };
    for (const Case& c : {Case{{}, false}, Case{{"--demo-services"}, true}}) {
        OnlineGame game;
        game.start(c.arguments);
        ASSERT_TRUE(game.loggedIn());
        // The stand-ins' push service hands over a token a moment later, and the server registers it.
        game.runUntil([&] { return !game.app().player.deviceToken.empty() && game.idle(); }, 2);
        EXPECT_EQ(game.app().player.deviceToken.starts_with("<demo:"), c.demo);
        // Without a loyalty service there is no button that would open one.
        EXPECT_EQ(game.app().rewardsButton.exists(), c.demo);
    }
}
