// A screen kit over test doubles: a shell and services that record what is asked of them, HTTP that
// answers when told, a store in memory, the stage, the clock and the timers stepped by hand.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/display/TextField.h"
#include "engine/display/Touch.h"
#include "game/screens/ScreenKit.h"

namespace screens::testing {

// Each write is visible to the next read at once, so flush has nothing to do. Keys become
// std::string for the lookup because this map's default comparator takes no string_view.
class MemoryStore : public platform::Store {
public:
    // A missing key gives nullopt, which stays distinct from a key stored with an empty text.
    std::optional<std::string> get(std::string_view key) const override {
        auto found = values.find(std::string(key));
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void set(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }
    void remove(std::string_view key) override { values.erase(std::string(key)); }
    void flush() override {}
    std::map<std::string, std::string> values;
};

// Requests wait in `pending` until a test calls answer, so the test decides when, in which order
// and with what reply a callback runs.
class FakeHttp : public platform::Http {
public:
    struct Pending {
        platform::HttpRequest request;
        std::function<void(platform::HttpResponse)> done;
        // Shared by the queue entry and the handle's function, since either may outlive the other.
        std::shared_ptr<bool> alive;
    };
    platform::Handle request(platform::HttpRequest request, std::function<void(platform::HttpResponse)> done) override {
        auto alive = std::make_shared<bool>(true);
        pending.push_back({std::move(request), std::move(done), alive});
        // Cancelling only clears the flag; the entry stays in `pending` until answer reaches it
        // and passes over it.
        return platform::Handle([alive] { *alive = false; });
    }
    // Answers the oldest request that is still wanted; false when none is.
    bool answer(platform::HttpResponse reply) {
        // With a cancelled request A before a live request B, A is dropped unanswered, B gets the
        // reply and the result is true. A queue of cancelled requests alone is emptied and gives
        // false.
        while (!pending.empty()) {
            Pending next = std::move(pending.front());
            // Taken out before its callback runs, so a callback may send another request; that one
            // joins the queue and waits for the next answer.
            pending.erase(pending.begin());
            if (!*next.alive) continue;
            next.done(std::move(reply));
            return true;
        }
        return false;
    }
    std::vector<Pending> pending;
};

// Calls are kept as one text each, the name and then its arguments, in the order they came.
// Methods with an empty body leave no trace, so a test cannot tell whether they were called.
class FakeShell : public core::Shell {
public:
    // The call is recorded even when `acceptLevels` is false and the level is refused. Level 5
    // with the flag set reads "startLevel 5 screen".
    bool startLevel(int level, bool screen) override {
        calls.push_back("startLevel " + std::to_string(level) + (screen ? " screen" : ""));
        return acceptLevels;
    }
    void showLevel() override { calls.push_back("showLevel"); }
    void showMap(int page) override { calls.push_back("showMap " + std::to_string(page)); }
    void showEditor(int) override {}
    void finishLevel(const core::LevelResult&) override {}
    void openShop(int tab) override { calls.push_back("openShop " + std::to_string(tab)); }
    // Goes to `messages` and not to `calls`, so `called` does not find it.
    void showError(const std::string& message, bool) override { messages.push_back(message); }
    void hideError(double) override {}
    void showNoLives() override { calls.push_back("showNoLives"); }
    void showGamesBanner(const std::string& text) override { calls.push_back("showGamesBanner " + text); }
    void startReplay(const std::string&) override {}
    void startPosition(const std::string&) override {}
    void fade(core::FadeLook) override { ++fades; }
    void unfade() override { ++unfades; }
    void trackPageview(const std::string&) override {}
    void trackEvent(const std::string& category, const std::string& action, const std::string& label) override {
        events.push_back(category + "/" + action + "/" + label);
    }
    // Compares whole texts, arguments included: "showMap 2" does not match "showMap". Neither
    // order nor repetition matters.
    bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

    bool acceptLevels = true;
    std::vector<std::string> calls, messages, events;
    int fades = 0, unfades = 0;
};

// Questions are answered from the public fields, which a test sets beforehand; requests to the
// server or the social network are only recorded and never change those fields.
class FakeServices : public ScreenServices {
public:
    std::shared_ptr<core::Scene> currentScene() const override { return scene; }
    int currentMapN() const override { return mapN; }
    bool isOffline() const override { return offline; }
    bool transitionScene() const override { return transition; }
    void setTransitionScene(bool running) override { transition = running; }
    std::string levelHost() const override { return host; }
    // The flag is left out of the record, so both forms read alike.
    void soap_getLevel(int level, bool) override { calls.push_back("getLevel " + std::to_string(level)); }
    void soap_buyItem(const std::string& id) override { calls.push_back("buyItem " + id); }
    void soap_getLifeRegenerationRemain() override { calls.push_back("getLifeRegenerationRemain"); }
    void soap_auth() override { calls.push_back("auth"); }
    bool hasSocial() const override { return social; }
    void openSession() override { calls.push_back("openSession"); }
    void wallPost(const std::string& text, const std::string&, int) override { calls.push_back("wallPost " + text); }
    void loadInvite() override { calls.push_back("loadInvite"); }
    void openFanPage() override { calls.push_back("openFanPage"); }
    void showDailyButton() override {}
    void hideDailyButton() override {}
    void showGiftizButton() override {}
    void hideGiftizButton() override {}
    bool videoBannerShown() const override { return false; }
    // Hands out a reference, so whatever the screens write lands in `walk`, where a test can read
    // it.
    int& transitionLevel() override { return walk; }
    void placeAvatar() override { calls.push_back("placeAvatar"); }
    void onMapReady() override { calls.push_back("onMapReady"); }
    std::optional<MapPlace> mapPlace() const override { return map; }
    // Keeps the x of a place already set and takes 0 when there is none: moveMap(30, 2) on an
    // empty place gives {0, 30, 2}. Afterwards mapPlace has a value.
    void moveMap(float y, float scale) override { map = MapPlace{map ? map->x : 0, y, scale}; }
    bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

    std::shared_ptr<core::Scene> scene;
    std::optional<MapPlace> map;
    int mapN = 1, walk = 0;
    bool offline = false, transition = false, social = false;
    std::string host = "http://127.0.0.1:9/";
    std::vector<std::string> calls;
};

// The texts the screens read, in English.
inline const std::string englishTexts =
    "<locale><levelOrderSushiRed>Collect NNN red</levelOrderSushiRed>"
    "<levelOrderSushiBlack>Collect NNN black</levelOrderSushiBlack>"
    "<levelSojaMessage>Remove all soy</levelSojaMessage><orderScores>Get NNN scores</orderScores>"
    "<orderDestroyFish>Kill all fishes</orderDestroyFish><level1Message>This is a tutorial</level1Message>"
    "<notEnoughCoins>Not enough coins</notEnoughCoins><maxItemsError>You reach your limit</maxItemsError>"
    "<connectForShop>Log in with Facebook to continue</connectForShop><level>Level</level>"
    "<lastLevelText>Come back soon</lastLevelText><levelWin>Level NNN cleared!</levelWin>"
    "<levelFail>Level NNN failed...</levelFail><popUpTextInviteFriends>Invite friends</popUpTextInviteFriends>"
    "</locale>";

// Members are built in the order they are declared, and several take earlier ones: `options` the
// store, `language` the English texts, `sprites` the font and the language. `kit` refers to nearly
// all of them, so it stays last, built after them and destroyed before them.
class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture() {
        // The pictures whose sizes the tests depend on, at their real sizes.
        for (const auto& [name, w, h] : {std::tuple{"paneltop", 640, 50}, {"like", 104, 40}, {"heart", 56, 50}})
            items->add(name, engine::Texture::fromPixels(w, h, std::vector<uint8_t>(size_t(w) * h * 4, 255)));
        // Only "items" has pictures; any other atlas name gives null unless a test replaces this
        // function.
        kit.atlas = [this](std::string_view name) { return name == "items" ? items : nullptr; };
        // Reads the field at each call, so a test can switch the sound in the middle.
        kit.soundOn = [this] { return soundOn; };
        kit.setSoundOn = [this](bool on) { soundOn = on; };
        kit.programMillis = [this] { return millis; };
        // Values queued in `randoms` are used up first, then it is 0.25 for good.
        kit.random = [this] { return randoms.empty() ? 0.25 : next(); };
        kit.pressKey = [this](const platform::KeyEvent& key) { keys.push_back(key); };
        language.changeLanguage("en_US");
        // Starts the timers at the same 0 as `now`; run later passes them absolute times, not
        // steps.
        timers.update(0);
    }
    // Needs a non-empty `randoms`, since front on an empty vector is undefined; the kit's random
    // function checks this first.
    double next() {
        const double value = randoms.front();
        randoms.erase(randoms.begin());
        return value;
    }
    // Moves the animation clock and the real-time timers on by `seconds`, in frames of 1/60 s.
    void run(double seconds) {
        // The last frame is shortened to what is left: 0.04 s runs as two full frames and one of
        // about 0.0067 s. The 1e-9 bound keeps a rounding remainder from adding one more tiny
        // frame.
        for (double left = seconds; left > 1e-9; left -= 1.0 / 60) {
            const double step = std::min(left, 1.0 / 60);
            // Moved first, so that the timers and touches of this frame see the same moment; the
            // clock takes the step itself.
            now += step;
            clock.advance(step);
            timers.update(now);
            stage->touches().advance(now);
        }
    }
    // Queued and handled before it returns, with no time passing. The id is always 0, so
    // successive phases belong to one touch.
    void touch(platform::TouchPhase phase, float x, float y, bool mouse = true) {
        stage->touches().enqueue({.id = 0, .phase = phase, .x = x, .y = y, .mouse = mouse});
        stage->touches().advance(now);
    }
    void tap(float x, float y) {
        touch(platform::TouchPhase::Began, x, y);
        touch(platform::TouchPhase::Ended, x, y);
    }
    // The kit with other texts and fonts (those the game ships, say).
    ScreenKit kitWith(const core::Language& texts, const core::TextSprites& fonts) {
        // Shares the fixture's player, services and stage, so effects of a screen on this kit show
        // in the same fields. `texts` and `fonts` must outlive the result. The atlas and sound
        // functions are those of the moment, so set them on `kit` before calling this.
        ScreenKit other{shell,   services, clock, timers, http,     settings, mode, options,   player,    shop,
                        ratings, texts,    fonts, music,  handOver, overlays, view, kit.atlas, kit.sound, *stage};
        other.soundOn = kit.soundOn;
        other.random = kit.random;
        return other;
    }
    // Finds the first text field among the direct children only. Null, a sprite that is no
    // container and one without a field all give "", the same as a field with empty text.
    static std::string textOf(const engine::DisplayPtr& sprite) {
        auto container = std::dynamic_pointer_cast<engine::Container>(sprite);
        if (!container) return "";
        for (const auto& child : container->children()) {
            if (auto field = std::dynamic_pointer_cast<engine::TextField>(child)) return field->text();
        }
        return "";
    }

    // A wide stage; tests of upright layouts have to resize it themselves.
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>(1280, 720);
    engine::AtlasPtr items = std::make_shared<engine::Atlas>();
    engine::animation::Clock clock;
    engine::animation::Timers timers;
    double now = 0, millis = 0;
    FakeHttp http;
    FakeShell shell;
    FakeServices services;
    core::Settings settings = core::Settings::defaults();
    core::RunMode mode;
    MemoryStore store;
    core::Options options{store, "tobrello"};
    core::Player player;
    core::ShopCatalogue shop;
    core::Ratings ratings;
    std::string english = englishTexts;
    // Texts exist for "en_US" alone. The function hands out a pointer to `english`, so changing
    // that string changes what a later load reads.
    core::Language language{[this](std::string_view name) { return name == "en_US" ? &english : nullptr; }, "en_US",
                            "en"};
    engine::text::FontPtr gold = std::make_shared<engine::text::BitmapFont>("gold", 20, 24, 18);
    // Every font name gets the one made above, so text sizes here are not those of the shipped
    // fonts.
    core::TextSprites sprites{[this](std::string_view) { return gold; }, language};
    // No track is ever found, whatever name is asked for.
    core::Music music{clock, [](std::string_view) { return nullptr; }};
    core::LevelHandOver handOver;
    core::Overlays overlays;
    core::ViewScale view{1280.0f / 730};
    bool soundOn = true;
    std::vector<double> randoms;
    std::vector<platform::KeyEvent> keys;
    // The atlas and sound functions start empty; the constructor fills in the atlas, and a test
    // that wants sounds assigns its own.
    ScreenKit kit{shell,   services, clock,   timers, http,     settings, mode, options, player, shop,
                  ratings, language, sprites, music,  handOver, overlays, view, {},      {},     *stage};
};

}  // namespace screens::testing
