/*
 * Takes the application from its first frame to a playable game as a chain of callbacks. After the
 * loading screen's own files comes a first queue, which ends with the map on screen, then a second
 * queue with an optional level file beside it. When both of these have ended, the player's state
 * is taken from the server's record or from the stored options, and startGame builds the overlays
 * and picks the first action. Flags such as secondPending_, levelsPending_, gameLoaded_ and
 * started_ let the steps finish in different orders without running the game's start twice. A
 * required file that fails sets failure_ and ends the chain.
 */
#include "game/Startup.h"

#include <cmath>
#include <random>

#include <fmt/format.h>

#include "engine/xml/Xml.h"
#include "game/App.h"
#include "game/core/OfflineRefill.h"
#include "game/levels/LevelArray.h"
#include "game/levels/LevelCheck.h"
#include "game/screens/TopBar.h"
#include "platform/Log.h"

namespace game {

namespace {

// Upper limits for stored lives and coins; like the limit on seconds below, they fit a 32-bit int,
// whose largest value is 2147483647.
constexpr int mostLives = 999, mostCoins = 1000000000;
constexpr int mostSeconds = 2000000000;  // any later stored time is absurd
// The first number is included and the second is not, so a level file can replace levels 1 to
// 1999.
constexpr int firstEditedLevel = 1, pastEditedLevels = 2000;
constexpr int levelsPerPage = 30;

std::string percent(double fraction) {
    // Adding one half before floor rounds to the nearest whole percent: 0.125 gives 12.5, then 13,
    // shown as "Loading 13%".
    return fmt::format("Loading {}%", static_cast<int>(std::floor(fraction * 100 + 0.5)));
}

}  // namespace

Startup::Startup(App& app, bool sizeGiven) : app_(app), animations_(app.engine.clock()), sizeGiven_(sizeGiven) {}

// Computed afresh for each queue, so the second one sees any change in the player's levels since
// the first.
core::QueueFacts Startup::facts() const {
    return {app_.player.levelLast(), app_.player.levelMax, app_.mode.isMobile, app_.holyday,
            app_.language.localeFor(deviceLanguage()) == "jp_JP"};
}

std::string Startup::deviceLanguage() const {
    // The device's first language is taken; an empty list falls back to American English.
    const auto& languages = app_.platform.device().languages;
    return languages.empty() ? "en_US" : languages.front();
}

void Startup::consoleLine(const char* line) {
    auto& page = app_.platform.page();
    if (page.available() && app_.mode.enableConsole) page.console(line);
}

// Only registers the files; nothing is loaded until the caller calls load().
void Startup::enqueue(const std::vector<core::AssetEntry>& queue) {
    using Hold = engine::AssetLoader::Hold;
    for (const core::AssetEntry& entry : queue)
        app_.engine.assets().enqueue(entry.file, entry.packed ? Hold::Packed : Hold::Decoded);
}

// Returns false at the first error that may not be ignored. An error is matched to its queue entry
// by looking for the file's name in the message, and is ignored only if that entry is not
// required. A message that names no optional entry therefore counts as fatal.
bool Startup::checkErrors(const std::vector<core::AssetEntry>& queue, const std::vector<std::string>& errors) {
    for (const std::string& error : errors) {
        const bool optional = std::any_of(queue.begin(), queue.end(), [&](const core::AssetEntry& entry) {
            return !entry.required && error.find(entry.file) != std::string::npos;
        });
        if (optional) continue;  // the loader has said so in the log
        // A game without its pictures, fonts or sounds cannot go on: say which file, and stop here.
        failure_ = error;
        platform::logError("cannot start: {}", error);
        app_.loading.putLogoBack();
        app_.loading.showLogo(true);
        app_.loading.setError(fmt::format("Cannot load {}", error));
        // The title says it too, for when the file at fault is the font of the loading screen.
        app_.platform.window().setTitle(fmt::format("Tobrello: cannot load {}", error));
        return false;
    }
    return true;
}

void Startup::addedHandler() {
    // The scale follows the width alone: a stage 1460 wide gives 2.
    app_.view.iScale = app_.engine.stage().stageWidth() / 730;
    orientation();
    consoleLine("-load-");
    // Up to level 30 the map page keeps its initial value; from level 31 it is worked out from the
    // last level. This must be settled before firstQueueDone makes the map from mapN0.
    if (app_.player.levelLast() > levelsPerPage) mapN0 = currentMapN = core::mapPageOf(app_.player.levelLast());
    // After the loading screen's files, whose font is not loaded again: a second copy would hold the GPU's
    // memory for good.
    loadingScreen_ = app_.loading.whenLoaded([this] { loadFirstQueue(); });
}

void Startup::loadFirstQueue() {
    auto queue = core::firstQueue(facts());
    const auto& assets = app_.engine.assets();
    std::erase_if(queue, [&](const core::AssetEntry& entry) {
        return assets.font(engine::AssetLoader::nameOf(entry.file)) != nullptr;
    });
    enqueue(queue);
    // The queue is copied into the completion callback, which can run after this method has
    // returned and its local is gone.
    app_.engine.assets().load([this](double r) { showProgress(r); },
                              [this, queue](const std::vector<std::string>& errors) {
                                  if (checkErrors(queue, errors)) firstQueueDone();
                              });
}

void Startup::orientation() {
    const auto& stage = app_.engine.stage();
    // A square stage counts as upright, since the width must be strictly greater.
    const bool wide = stage.stageWidth() > stage.stageHeight();
    // Stored on the first run from the shape the game starts in, and kept for good; a size asked for on the
    // command line is a new choice of shape, which is kept from then on.
    if (sizeGiven_) app_.options.set("landscape", wide ? "1" : "0");
    // On a phone the stored choice wins over the present shape: with "1" stored and a stage of 800
    // by 1200, landscape is true and wide is false, so the window is asked to turn to landscape.
    const bool landscape = app_.options.get("landscape", wide ? "1" : "0") == "1";
    if (app_.mode.isMobile && landscape != wide) {
        app_.platform.window().setOrientation(landscape ? platform::Orientation::Landscape
                                                        : platform::Orientation::Portrait);
    }
}

void Startup::chooseLanguage(const std::string& tag) {
    app_.language.changeLanguage(tag);
    consoleLine("-changeLanguage-");
}

// There is one handle for this, so a new call replaces a handler that is still waiting. `what` is
// kept as a bare pointer and must outlive the wait, as the string literals passed here do.
void Startup::logWhenShown(const char* what, std::function<void()> then) {
    shownMoment_ = app_.engine.onDrawn([this, what, then = std::move(then)] {
        platform::logInfo("{} shown {:.2f} s after the start", what, app_.platform.clock().now());
        // Copied to a local first, because the reset below destroys the handler together with its
        // captured `then`. After that reset no capture may be touched.
        auto next = then;
        shownMoment_.reset();  // this handler with it
        if (next) next();
    });
}

void Startup::showProgress(double fraction) {
    // The loading screen's second line is cleared once, when the first progress arrives, and not
    // at every later step.
    if (!progressShown_) {
        progressShown_ = true;
        app_.loading.clearSecondLine();
    }
    app_.loading.setProgress(percent(fraction));
}

void Startup::firstQueueDone() {
    firstLoaded_ = true;
    auto& assets = app_.engine.assets();
    // The atlas has just come with the first queue.
    menuAtlas = assets.atlas("menu");
    app_.messageBar.create(*app_.root, assets.atlas("wins"));
    // Chosen before the scene is made and before the connection message below is looked up in that
    // language.
    chooseLanguage(deviceLanguage());
    app_.showScene(app_.makeMap(mapN0));
    // The map waits before the second queue loads; once it is on screen, that queue's pictures decode meanwhile,
    // beside the frames.
    logWhenShown("first map frame", [this] {
        std::vector<std::string> files;
        // Packed entries are left out; only files that will be held decoded are worth decoding
        // ahead.
        for (const core::AssetEntry& entry : secondQueueNow())
            if (!entry.packed) files.push_back(entry.file);
        prefetch_ = app_.engine.assets().prefetch(files);
    });
    app_.fade();
    app_.loading.removeAdvert();
    app_.loading.showLogo(false);
    app_.showError(app_.language.languageTexts("connectionFB"), false);
    app_.onResize();
    // The second load waits for this delay, which gives the map time to appear and the prefetch
    // time to begin.
    animations_.delay(secondQueueDelay, [this] { loadInterface(); });
}

// Reports which border atlases (border2 to border7) and which shared pictures are already in
// memory, and lets core::secondQueue decide from that. It is called for the prefetch and again for
// the load, so the load sees what has arrived in between.
std::vector<core::AssetEntry> Startup::secondQueueNow() const {
    std::set<std::string, std::less<>> loaded;
    const auto& assets = app_.engine.assets();
    for (int page = 2; page <= 7; ++page) {
        const std::string name = fmt::format("border{}", page);
        if (assets.atlas(name)) loaded.insert(name);
    }
    for (const char* picture : {"gameback2", "texture", "textures"}) {
        if (assets.hasTexture(picture)) loaded.insert(picture);
    }
    return core::secondQueue(facts(), loaded);
}

void Startup::loadInterface() {
    const auto queue = secondQueueNow();
    enqueue(queue);
    // The level file is fetched beside the queue, and whichever ends last calls secondQueueDone.
    // If the files finish first, levelsPending_ is still true and the reply goes on; if the reply
    // comes first, secondPending_ makes it leave that to the files.
    downloadLevels();
    secondPending_ = true;
    app_.engine.assets().load([this](double r) { app_.loading.setProgress(percent(r)); },
                              [this, queue](const std::vector<std::string>& errors) {
                                  secondPending_ = false;
                                  // The prefetch has served its purpose once the load is over,
                                  // whether or not it succeeded.
                                  prefetch_.reset();
                                  if (!checkErrors(queue, errors)) return;
                                  if (!levelsPending_) secondQueueDone();
                              });
}

void Startup::downloadLevels() {
    const std::string& host = app_.settings.text("level_host");
    // On an early return levelsPending_ stays false, so the second queue goes on without waiting
    // for a level file.
    if (!app_.mode.testServer || app_.mode.debug || app_.parameters.contains("levels") || host.empty()) return;
    std::random_device seed;
    platform::HttpRequest request;
    // The random number makes the address differ at each start, so that a cache on the way does
    // not answer with an older file.
    request.url = fmt::format("{}/levels/levels.xml?{}", host, std::uniform_real_distribution<>(0, 1)(seed));
    levelsPending_ = true;
    levelsRequest_ = app_.platform.http().request(std::move(request), [this](platform::HttpResponse response) {
        levelsPending_ = false;
        if (response.ok()) {
            // Only kept here; startGame parses it later, before any level is started. After a
            // failed request the text stays empty and the built-in levels are played.
            levelsDocument_ = std::move(response.body);
        } else {
            platform::logWarning("level file: {} {}", response.status, response.error);
        }
        if (!secondPending_ && failure_.empty() && !gameLoaded_) secondQueueDone();
    });
}

void Startup::secondQueueDone() {
    // Set first, because startGame, reached through decideStart below, returns at once while this
    // is false.
    gameLoaded_ = true;
    app_.hideError(0);
    app_.loading.removeLogoAndButtons();
    app_.loading.hideLayer();
    consoleLine("-loaded-");
    app_.trackPageview("/game loaded");
    if (app_.enableSound) {
        if (auto click = app_.engine.assets().sound("click")) click->play(false, clickVolume);
    }
    menuAtlas = app_.engine.assets().atlas("menu");
    if (!app_.currentScene()) app_.showScene(app_.makeMap(mapN0));
    decideStart();
}

void Startup::decideStart() {
    const bool codeGiven = app_.parameters.contains("replay") || app_.parameters.contains("position");
    // The player's record may have arrived while files were still loading; the game then starts
    // from it, and the local values are not read.
    if (userPlaceLoaded) {
        startGame();
    } else if (app_.mode.debug || codeGiven || app_.mode.isMobile || app_.isOffline) {
        startLocal();
    } else {
        // A web page waits for the player's record, a connection failure or a failed login.
        app_.loading.setProgress("Connect to server");
    }
}

void Startup::startLocal() {
    // With neither a server token nor a social id there is no account to ask about, so the game is
    // offline and the time server's answer is used to refill lives.
    if (app_.player.serverToken.empty() && app_.player.fb_id.empty()) {
        app_.isOffline = true;
        getServerTime();
    }
    auto& options = app_.options;
    const std::string lifesKey = options.userKey(app_.player.fb_id, "_lifes");
    const std::string coinsKey = options.userKey(app_.player.fb_id, "_coins");
    // Called for its side effect: the default is stored if the key is new, so the reads below find
    // a value. A new player has 5 lives and no coins.
    options.get(lifesKey, "5");
    options.get(coinsKey, "0");
    app_.player.setLifes(options.integer(lifesKey, core::Player::fullLives, mostLives));
    app_.player.setCoins(options.integer(coinsKey, 0, mostCoins));
    // Marks the player's data as present, since no server record is going to deliver it on this
    // path.
    userPlaceLoaded = userStatLoaded = true;
    startGame();
}

void Startup::getServerTime() {
    const std::string& host = app_.settings.text("game_host");
    if (host.empty()) return;
    platform::HttpRequest request;
    // The setting must end with a slash, as the file name is appended directly; "level_host" is
    // used without one.
    request.url = host + "time.php";
    timeRequest_ = app_.platform.http().request(std::move(request), [this](platform::HttpResponse response) {
        // A failed request, or a reply without a time, leaves the lives and the stored moment as
        // they were.
        if (!response.ok()) return;
        const auto values = core::parseQuery(response.body);
        const auto time = values.find("time");
        if (time == values.end()) return;
        const int serverTime = levels::levelValue(time->second);
        auto& options = app_.options;
        const std::string timeKey = options.userKey(app_.player.fb_id, "_time");
        options.get(timeKey, "0");
        const int lastTime = options.integer(timeKey, 0, mostSeconds);
        const auto refill = core::OfflineRefill::compute(app_.player.lifes(), lastTime, serverTime);
        if (!refill) return;
        auto& topBar = app_.overlays.topBar;
        // The reply can come before or after the overlays are made. With a top bar and time still
        // to run, the bar gets both the countdown and the lives; otherwise the lives go straight
        // to the player.
        if (refill->countdown > 0 && topBar) {
            topBar->setRegeneration(static_cast<int>(refill->countdown), refill->lifes);
        } else {
            app_.player.setLifes(refill->lifes);
        }
        if (refill->redraw && topBar) topBar->updateLifes();
        // Lives and moment are stored as a pair, so that the next start does not grant the same
        // waiting time again.
        options.set(options.userKey(app_.player.fb_id, "_lifes"), std::to_string(refill->lifes));
        options.set(timeKey, std::to_string(refill->storedTime));
    });
}

// A document that does not parse is dropped whole, while a bad entry in a good document is skipped
// alone. If a level appears twice, the later valid entry replaces the earlier.
void Startup::applyLevelsDocument(const std::string& text) {
    if (text.empty()) return;
    const xml::Document document = xml::parse(text);
    if (!document.ok()) {
        platform::logWarning("level file: {}", document.error);
        return;
    }
    for (const xml::Element& element : document.root->children) {
        const std::string_view name = element.name;
        const int number = name.starts_with("level") ? levels::levelValue(name.substr(5)) : 0;
        // The number must be written in its plain form: "level7" gives 7 and passes, "level07"
        // also gives 7 but "07" differs from "7". Names without the prefix give 0 and are stopped
        // by the first test, before substr(5) could throw on a name shorter than five letters.
        if (number < firstEditedLevel || number >= pastEditedLevels || name.substr(5) != std::to_string(number)) {
            platform::logWarning("level file: {} names no level", element.name);
            continue;
        }
        levels::LevelArray level = levels::parseLevelArray(element.text);
        if (const std::string problem = levels::checkLevel(level); !problem.empty()) {
            platform::logWarning("level file: {}: {}; the built-in level is played", element.name, problem);
            continue;
        }
        app_.handOver.levelEdited[number] = std::move(level);
    }
}

void Startup::startGame() {
    // Runs once, and only after both loads. A call that comes too early is not lost if
    // userPlaceLoaded is set, as decideStart then calls again.
    if (started_ || !gameLoaded_) return;
    started_ = true;
    if (!app_.language.loaded()) chooseLanguage(app_.language.language());
    for (int tab = core::ShopCatalogue::livesTab; tab <= core::ShopCatalogue::extrasTab; ++tab) {
        // The names are filled in before createItems builds the shop from these items.
        for (core::ShopItem& item : app_.shop.tab(tab))
            item.itemString = app_.language.languageTexts("shopItem-" + item.itemName);
    }
    // Before firstAction, which may start or edit one of the levels replaced here.
    if (app_.mode.testServer || app_.mode.debug) applyLevelsDocument(levelsDocument_);
    auto& assets = app_.engine.assets();
    // Both atlases are needed by createOverlays: the kit hands out the items atlas, and the
    // message bar may be made from the other.
    itemsAtlas = assets.atlas("items");
    winsAtlas = assets.atlas("wins");
    createOverlays();
    if (auto& topBar = app_.overlays.topBar) {
        // Online, the server's remaining time starts the countdown. Offline, the stored moment is
        // used, and only if no countdown runs yet and lives are missing.
        const connection::UserRecord& record = app_.online.connection().client.user_info;
        if (!app_.isOffline && record.life_regeneration_remain > 0)
            topBar->setRegeneration(record.life_regeneration_remain, record.life);
        if (!topBar->countingDown() && app_.isOffline && app_.player.lifes() < core::Player::fullLives)
            resumeCountdown(*topBar);
        topBar->updateLifes();
    }
    if (auto& shop = app_.overlays.shopBar) {
        shop->createItems();
        shop->changeTab(shop->currentTab());
    }
    firstAction();
    // Asked after firstAction, which may have replaced the map with a level, a replay or the
    // editor.
    if (app_.currentScene() && app_.currentScene()->isMap()) startOnMap();
    connection::Online& online = app_.online.connection();
    if (!app_.isOffline) online.calls.soap_getLevel(app_.player.levelLast());
    if (app_.parameters.contains("gift")) online.rewards.showGiftBonus(giftCoins);
    app_.onResize();
}

void Startup::resumeCountdown(core::TopBarRole& topBar) {
    // Offline the server cannot say how far the countdown has come: the stored moment does, and the lives
    // that came meanwhile are given.
    const auto refill = app_.nextLife.carryOn(app_.player.lifes());
    if (!refill) {
        // Nothing stored to carry on from: a full offline wait begins with the present lives.
        topBar.setRegeneration(App::offlineRegenerationTime, app_.player.lifes());
    } else if (refill->countdown > 0) {
        // The stored countdown is based on lifeSeconds, the displayed one on
        // offlineRegenerationTime, so their difference is taken off. A countdown still at
        // lifeSeconds thus shows exactly offlineRegenerationTime, the same as a fresh one.
        const int shownExtra = static_cast<int>(core::OfflineRefill::lifeSeconds) - App::offlineRegenerationTime;
        topBar.setRegeneration(static_cast<int>(refill->countdown) - shownExtra, refill->lifes);
    } else {
        app_.player.setLifes(refill->lifes);
    }
}

void Startup::createOverlays() {
    auto& overlays = app_.overlays;
    auto& factories = app_.factories;
    auto& context = app_.context;
    auto& root = *app_.root;
    // A factory may return nothing, in which case nothing is added. Otherwise the order of these
    // calls is the stacking order, with later children drawn above earlier ones.
    auto add = [&](auto made) {
        if (made) root.addChild(made);
        return made;
    };
    // Has to be first: its factory starts the set of services that the other screens are made
    // from.
    if (factories.topBar) overlays.topBar = add(factories.topBar(context));
    if (overlays.topBar) {
        // Connected here, before startGame sets any countdown, so that nextLife is told of the
        // first one too.
        overlays.topBar->onCountdown = [this](int seconds, int lifes) {
            app_.nextLife.countdownStarted(seconds, lifes);
        };
    }
    if (factories.startScreen) overlays.startScreen = add(factories.startScreen(context));
    if (factories.endScreen) overlays.endScreen = add(factories.endScreen(context));
    if ((app_.mode.isMobile || app_.mode.isLocal) && factories.splashScreen)
        overlays.splashScreen = factories.splashScreen(context);
    if ((app_.mode.isAndroid || app_.mode.isLocal) && app_.online.loyaltyOffered()) {
        app_.rewardsButton.make(root, menuAtlas, [this] { app_.online.connection().rewards.onGiftizHandler(); });
    }
    if (app_.music.enableMusic && !app_.music.playing()) app_.music.startMusic();
    // Made earlier but added only now, which puts it above the rewards button.
    if (overlays.splashScreen) root.addChild(overlays.splashScreen);
    if (factories.dailyButton) overlays.bonusButton = add(factories.dailyButton(context));
    if (factories.shop) {
        overlays.shopBar = add(factories.shop(context));
        if (overlays.shopBar) {
            overlays.shopBar->setPivotY(-50);
            overlays.shopBar->setVisible(false);
        }
    }
    if (!app_.messageBar.exists()) app_.messageBar.create(root, winsAtlas);
    // The bar usually dates from firstQueueDone and would otherwise lie beneath the overlays just
    // added.
    app_.messageBar.bringToFront();
}

void Startup::firstAction() {
    auto& handOver = app_.handOver;
    std::string historyCode, positionCode;
    // A replay takes precedence over a position when both are given.
    if (auto replay = app_.parameters.find("replay"); replay != app_.parameters.end()) {
        historyCode = replay->second;
    } else if (auto position = app_.parameters.find("position"); position != app_.parameters.end()) {
        positionCode = position->second;
    }
    // The order of the tests is the priority. Zero means no level is handed over, whereas for
    // editLevel a negative number means none, so 0 is valid there.
    if (handOver.startLevelN != 0) {
        if (app_.currentScene()) app_.currentScene()->setVisible(true);
        app_.startLevel(handOver.startLevelN, true);
    } else if (!historyCode.empty()) {
        app_.startReplay(historyCode);
    } else if (!positionCode.empty()) {
        app_.startPosition(positionCode);
    } else if (firstRun) {
        // A player the server has just registered starts on the map.
    } else if (handOver.editLevel >= 0) {
        app_.showEditor(handOver.editLevel);
    }
}

// Expects a current scene that is a map, which startGame has checked.
void Startup::startOnMap() {
    // Coins for invited friends who joined are shown as they are paid: the award adds them back on the map.
    connection::UserRecord& record = app_.online.connection().client.user_info;
    if (record.bonus_for_invite > 0) {
        if (auto& topBar = app_.overlays.topBar) topBar->updateCoins(-record.bonus_for_invite);
        app_.player.inviteBonusN = record.bonus_for_invite;
        // Cleared once handed to the player, so that the same coins are not announced again.
        record.bonus_for_invite = 0;
    }
    // The splash screen takes over the dimmed map on phones and installed builds; in a page the top bar's
    // arrival releases it. Without either part in the build the map is simply released.
    auto slideTopBarIn = [this] {
        // A top bar of another type gives null here and is treated as a missing one.
        if (auto bar = std::dynamic_pointer_cast<screens::TopBar>(app_.overlays.topBar)) {
            bar->showTopBar();
        } else {
            app_.unfade();
        }
    };
    if (app_.mode.isMobile || app_.mode.isLocal) {
        // The callbacks hold their own copy of slideTopBarIn, as they run after this method has
        // returned, and the overlays are looked up only then.
        animations_.delay(splashDelay, [this, slideTopBarIn] {
            if (app_.overlays.splashScreen) {
                app_.overlays.splashScreen->show();
                logWhenShown("splash screen");
            } else {
                slideTopBarIn();
            }
        });
    } else {
        animations_.delay(topBarDelay, slideTopBarIn);
    }
    // The page's running effects stay where the page put them, over the map and under every pop-up: the
    // petals and the snow keep falling behind a start screen or the shop.
    app_.transitionInfo = true;
    app_.currentScene()->checkLevel();
}

}  // namespace game
