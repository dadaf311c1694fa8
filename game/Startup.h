// Start-up, from the moment the application is on the stage to the moment the player can play: the two
// asset queues with their progress line, the language, the dimmed first map page, the start of play with
// the stored values or with the player's record, and the offline refill of lives.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Group.h"
#include "engine/assets/Atlas.h"
#include "game/core/AssetQueues.h"
#include "game/core/Overlays.h"
#include "platform/Handle.h"

namespace game {

class App;

class Startup {
public:
    // The map waits this long, dimmed, before the second queue loads.
    static constexpr double secondQueueDelay = 1.5;
    static constexpr double splashDelay = 0.9, topBarDelay = 0.5;
    static constexpr float clickVolume = 0.01f;
    static constexpr int giftCoins = 1;  // the gift award of a launch with `gift`

    // `sizeGiven`: the window's size was asked for, so its shape is the orientation to keep.
    Startup(App& app, bool sizeGiven);

    void addedHandler();
    // Plays with the values stored on the device.
    void startLocal();
    // Builds the overlays and starts play; does nothing once they exist, or before the assets are in.
    void startGame();
    // The offline refill of lives from the time service's clock.
    void getServerTime();

    bool gameLoaded() const { return gameLoaded_; }
    bool firstQueueLoaded() const { return firstLoaded_; }
    bool started() const { return started_; }
    bool userPlaceLoaded = false;
    bool userStatLoaded = false;
    bool firstRun = false;
    int mapN0 = 1;
    int currentMapN = 1;
    // The file that could not be loaded, with why; empty while all is well.
    const std::string& failure() const { return failure_; }

    engine::AtlasPtr menuAtlas, winsAtlas, itemsAtlas;

private:
    core::QueueFacts facts() const;
    // The device's first language, which the texts follow unless a launch parameter forces one.
    std::string deviceLanguage() const;
    void enqueue(const std::vector<core::AssetEntry>& queue);
    bool checkErrors(const std::vector<core::AssetEntry>& queue, const std::vector<std::string>& errors);
    void chooseLanguage(const std::string& tag);
    void showProgress(double fraction);
    void loadFirstQueue();
    void firstQueueDone();
    // The second queue, less what is in already.
    std::vector<core::AssetEntry> secondQueueNow() const;
    void loadInterface();
    void secondQueueDone();
    void decideStart();
    void downloadLevels();
    void applyLevelsDocument(const std::string& text);
    void orientation();
    void createOverlays();
    // An offline start's countdown, carried on from the stored moment.
    void resumeCountdown(core::TopBarRole& topBar);
    void firstAction();
    void startOnMap();
    void consoleLine(const char* line);
    // Logs the moment the next frame is on screen, in seconds since the program started; then `then`.
    void logWhenShown(const char* what, std::function<void()> then = {});

    App& app_;
    engine::animation::Group animations_;
    bool firstLoaded_ = false, gameLoaded_ = false, started_ = false;
    bool progressShown_ = false;
    bool sizeGiven_ = false;
    std::string failure_;
    std::string levelsDocument_;
    bool levelsPending_ = false, secondPending_ = false;
    platform::Handle levelsRequest_, timeRequest_, shownMoment_, prefetch_, loadingScreen_;
};

}  // namespace game
