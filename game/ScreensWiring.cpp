/*
 * Builds one set per application, holding the services and the kit that the screens are
 * constructed with, and registers factories that hand the kit out. The top bar's factory starts
 * the set, so it has to run before the others, which look the set up through kitOf. Calls from a
 * screen pass through the kit to AppServices, which reads the App and its online connection anew
 * each time. One static pointer keeps the set, which counts as current only while its application
 * and its top bar exist.
 */
#include "game/ScreensWiring.h"

#include <random>

#include "game/App.h"
#include "game/MapWiring.h"
#include "game/map/MapScene.h"
#include "game/screens/EndScreen.h"
#include "game/screens/Shop.h"
#include "game/screens/SplashScreen.h"
#include "game/screens/StartScreen.h"
#include "game/screens/TopBar.h"
#include "platform/Log.h"

namespace game {

namespace {

// What the screens ask of the application: the state of the run, and the online services, which send nothing
// without a server token and offer the social buttons only where there is a facade.
class AppServices : public screens::ScreenServices {
public:
    explicit AppServices(App& app) : app_(app) {}

    std::shared_ptr<core::Scene> currentScene() const override { return app_.currentScene(); }
    int currentMapN() const override { return app_.startup.currentMapN; }
    bool isOffline() const override { return app_.isOffline; }
    bool transitionScene() const override { return app_.transitionScene; }
    void setTransitionScene(bool running) override { app_.transitionScene = running; }
    std::string levelHost() const override { return app_.settings.text("level_host"); }

    void soap_getLevel(int level, bool current) override { online().calls.soap_getLevel(level, current); }
    void soap_buyItem(const std::string& itemId) override { online().calls.soap_buyItem(itemId); }
    void soap_getLifeRegenerationRemain() override { online().calls.soap_getLifeRegenerationRemain(); }
    void soap_auth() override { online().login.soap_auth(); }

    bool hasSocial() const override { return app_.online.facade() != nullptr; }
    void openSession() override {
        // Without a facade the call does nothing; hasSocial tells a screen beforehand whether
        // there is one.
        if (connection::Facade* facade = app_.online.facade()) facade->openSession();
    }
    void wallPost(const std::string& text, const std::string& replay, int prize) override {
        if (connection::Facade* facade = app_.online.facade()) facade->wallPost(text, replay, prize);
    }
    void loadInvite() override { online().loadInvite(); }
    void openFanPage() override {
        const std::string& address = app_.settings.text("fan_page");
        // With no address configured nothing opens. Otherwise a hosting page opens the window
        // itself, and the system browser is used only where there is no page.
        if (address.empty()) return;
        if (app_.platform.page().available()) {
            app_.platform.page().call("openWindow", {address});
        } else {
            app_.platform.browser().open(address);
        }
    }

    void showDailyButton() override { online().rewards.showDailyButton(); }
    void hideDailyButton() override { online().rewards.hideDailyButton(); }
    void showGiftizButton() override {
        // The slide in is requested only once Startup::createOverlays has made the button.
        if (app_.rewardsButton.exists()) online().rewards.showGiftizButton();
    }
    void hideGiftizButton() override { app_.rewardsButton.hide(); }
    bool videoBannerShown() const override { return app_.online.videoOfferUp(); }

    // Returns a reference, so a caller can both read and set the level through it. Where
    // appMapState() gives no state, walk_ takes its place and keeps the value between calls.
    int& transitionLevel() override {
        if (map::MapState* state = appMapState()) return state->transitionLevel;
        return walk_;
    }
    void placeAvatar() override {
        if (auto* page = mapScene()) page->placeAvatar();
    }
    void onMapReady() override {
        if (auto* page = mapScene()) page->onMapReady();
    }
    // Empty when the current scene is not a map or has no map object yet, so a caller must check
    // before using the place. One scale is enough, because moveMap sets the scale with a single
    // value.
    std::optional<MapPlace> mapPlace() const override {
        auto* page = mapScene();
        if (!page || !page->map) return std::nullopt;
        return MapPlace{page->map->x(), page->map->y(), page->map->scaleX()};
    }
    void moveMap(float y, float scale) override {
        auto* page = mapScene();
        if (!page || !page->map) return;
        // Position and scale come first, since onResize and parallax run on the map as it then
        // stands. The filter's cache is cleared last, so that it does not keep a picture from
        // before the move.
        page->map->setY(y);
        page->map->setScale(scale);
        page->map->onResize();
        page->parallax();
        if (auto filter = page->filter()) filter->clearCache();
    }

private:
    // Null both when there is no scene and when the scene is of another type, so the callers need
    // just one test.
    map::MapScene* mapScene() const { return dynamic_cast<map::MapScene*>(app_.currentScene().get()); }
    connection::Online& online() const { return app_.online.connection(); }

    App& app_;
    int walk_ = 0;  // without a map in the build
};

// The kit and the services of one application.
struct ScreenSet {
    // The kit's functions capture `this`, so a set must stay where it was built; currentSet holds
    // it by pointer and never copies it.
    explicit ScreenSet(App& app_)
        : app(app_),
          services(app_),
          kit{app_,
              services,
              app_.engine.clock(),
              app_.engine.timers(),
              app_.platform.http(),
              app_.settings,
              app_.mode,
              app_.options,
              app_.player,
              app_.shop,
              app_.ratings,
              app_.language,
              app_.sprites,
              app_.music,
              app_.handOver,
              app_.overlays,
              app_.view,
              {},
              {},
              app_.engine.stage()} {
        kit.atlas = [this](std::string_view name) {
            // Once Startup::startGame has stored the items atlas, that one is served; until then
            // the name goes to the asset loader like any other.
            if (name == "items" && app.startup.itemsAtlas) return app.startup.itemsAtlas;
            return app.engine.assets().atlas(name);
        };
        kit.sound = [this](std::string_view name) { return app.engine.assets().sound(name); };
        kit.soundOn = [this] { return app.enableSound; };
        kit.setSoundOn = [this](bool on) { app.enableSound = on; };
        kit.setCursor = [this](platform::Cursor cursor) { app.platform.window().setCursor(cursor); };
        kit.pressKey = [this](const platform::KeyEvent& key) {
            engine::Event event(engine::EventType::Key, true);
            // The event carries just a pointer to the caller's key, so a handler must not keep it
            // after the dispatch.
            event.key = &key;
            app.engine.stage().dispatch(event);
        };
        // The platform's clock counts from the start of the program, as unlimited lives are timed.
        kit.programMillis = [this] { return app.platform.clock().now() * 1000; };
        kit.pageConsole = [this](std::string_view line) {
            if (app.platform.page().available()) app.platform.page().console(std::string(line));
        };
        // One generator serves every call and gives values from 0 up to, but not including, 1.
        kit.random = [this] { return std::uniform_real_distribution<double>(0, 1)(generator); };
        kit.holyday = app_.holyday;
        boosters = app_.player.boostersChanged.listen([this] { redrawBoosters(); });
    }

    // A purchase or a record changed the boosters held: the shop shows the new counts, and so does the start
    // screen while it is up.
    void redrawBoosters() const {
        // The shop is updated even while hidden, the start screen only while visible. Either cast
        // gives null when the overlay is missing or of another type.
        if (auto* shop = dynamic_cast<screens::Shop*>(app.overlays.shopBar.get())) shop->updateBoosters();
        auto* start = dynamic_cast<screens::StartScreen*>(app.overlays.startScreen.get());
        if (start && start->visible()) start->updateBoosters();
    }

    App& app;
    // Declared before the kit, which is built from it: members are initialised in the order of
    // declaration.
    AppServices services;
    std::mt19937 generator{std::random_device{}()};
    screens::ScreenKit kit;
    // Weak, so that the set does not keep the bar alive: its expiry is how screenKit learns that
    // the application's screens are gone.
    std::weak_ptr<screens::TopBar> topBar;
    // Declared last and so destroyed first, which ends the listening before the members its
    // handler uses go away.
    platform::Handle boosters;
};

// The set of the application running now. A new application makes its top bar first, which starts a new
// set; the set counts as gone once its top bar is (the application that made it has ended).
std::shared_ptr<ScreenSet>& currentSet() {
    static std::shared_ptr<ScreenSet> set;
    return set;
}

// The context is not consulted: the set is found through App::instance(), so an application has to
// exist when a factory runs.
screens::ScreenKit& kitOf(core::GameContext&) {
    auto& set = currentSet();
    if (!screenKit()) set = std::make_shared<ScreenSet>(*App::instance());
    return set->kit;
}

}  // namespace

screens::ScreenKit* screenKit() {
    auto& set = currentSet();
    // The address comparison catches a set left by an earlier application while a newer one is
    // already running.
    if (!set || !App::instance() || &set->app != App::instance() || set->topBar.expired()) return nullptr;
    return &set->kit;
}

void addScreens(core::Factories& factories) {
    factories.topBar = [](core::GameContext&) {
        auto& set = currentSet();
        // The set is replaced even if one exists, and before the bar is made, because the bar's
        // constructor takes the kit. Storing the bar in the set afterwards is what makes
        // screenKit() return this kit to the other factories.
        set = std::make_shared<ScreenSet>(*App::instance());
        auto bar = std::make_shared<screens::TopBar>(set->kit);
        set->topBar = bar;
        return bar;
    };
    factories.startScreen = [](core::GameContext& context) {
        return std::make_shared<screens::StartScreen>(kitOf(context));
    };
    factories.endScreen = [](core::GameContext& context) {
        return std::make_shared<screens::EndScreen>(kitOf(context));
    };
    factories.shop = [](core::GameContext& context) { return std::make_shared<screens::Shop>(kitOf(context)); };
    factories.splashScreen = [](core::GameContext& context) {
        return std::make_shared<screens::SplashScreen>(kitOf(context));
    };
}

}  // namespace game
