/*
 * Checks each way into a level and fills app_.handOver with what is to be played. startReplay()
 * and startPosition() decode and check their code first, then clear the old flags, set their own
 * and call showLevel(); a failed check goes through refuse() instead. startLevel() prepares the
 * level and pays for it, but leaves showing it to its caller.
 */
#include "game/LevelStarts.h"

#include <fmt/format.h>

#include "game/App.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/LevelHeader.h"
#include "game/levels/MoveHistory.h"
#include "platform/Log.h"

namespace game {

namespace {

// Asked of unpackPosition(), so that the reads at the fixed places below stay inside the unpacked
// values.
constexpr size_t minimumPositionValues = 85;
constexpr const char* badCode = "Wrong position";
constexpr int positionEngine = 0, positionLevel = 1, positionVersion = 3;

}  // namespace

// The edited level is handed to the search too, so a code may name it as well as a built-in one.
bool LevelStarts::knownLevel(int level) const {
    return levels::Levels::builtIn().find(level, &app_.handOver.levelEdited) != nullptr;
}

// The player sees only the message; the reason goes to the log. The flags are cleared before the
// map opens, so no half-prepared replay or position is left behind.
void LevelStarts::refuse(const std::string& message, const std::string& why) {
    platform::logWarning("{}: {}", message, why);
    app_.showError(message);
    app_.handOver.clearFlags();
    app_.showMap(1);
}

bool LevelStarts::startLevel(int level, bool screen) {
    auto& player = app_.player;
    // Refused before anything is changed, so the caller can simply ask again later.
    if (player.levelLast1 != 0 || app_.shopOpen() || app_.transitionScene) return false;
    connection::Online& online = app_.online.connection();
    // The two video marks are reset in the connection and, under the player's own key, in the
    // options, so that both agree.
    online.badVideo = online.badVideo2 = false;
    for (const char* mark : {"_badVideo", "_badVideo2"})
        app_.options.set(app_.options.userKey(player.fb_id, mark), std::nullopt);
    app_.rewardsButton.hide();
    // This branch costs no life and tells the server nothing; that is left to a call without the
    // screen.
    if (screen) {
        if (auto& startScreen = app_.overlays.startScreen) {
            startScreen->show(level);
            return true;
        }
        // With neither a start screen nor a logo on the stage there is nothing to wait on, and the
        // start is refused.
        if (!app_.loading.logoOnStage()) return false;
        // Asked for while the assets load: the start screen opens once play starts.
        app_.loading.showLogo(true);
        if (app_.currentScene()) app_.currentScene()->setVisible(false);
        app_.handOver.startLevelN = level;
        return true;
    }
    app_.particles.removeParticles();
    if (!app_.mode.isMobile && !app_.mode.debug && player.fb_id.empty() && app_.online.facade())
        app_.online.facade()->doLogin();
    app_.trackPageview(fmt::format("/level {}", level));
    app_.handOver.level = level;
    if (auto& topBar = app_.overlays.topBar) topBar->updateLevel();
    // A debug run asks the server for no game and loses no life.
    if (!app_.mode.debug) {
        online.results.soap_requestGame(level);
        // The half hour of a life spent from full lives begins now, even before any countdown shows it.
        if (player.lifes() >= core::Player::fullLives) app_.nextLife.lifeSpent();
        // The life goes only after the test for full lives, which would fail on the lowered count.
        // With a top bar the change is left to updateLifes(); without one the count is lowered and
        // stored here.
        if (auto& topBar = app_.overlays.topBar) {
            topBar->updateLifes(-1);
        } else {
            player.setLifes(player.lifes() - 1);
            app_.options.set(app_.options.userKey(player.fb_id, "_lifes"), std::to_string(player.lifes()));
        }
    }
    return true;
}

void LevelStarts::startReplay(const std::string& code) {
    std::string error;
    auto history = levels::readReplayCode(code, error);
    // A replay code that cannot be played is refused as a position code is, with the same message.
    if (!history) return refuse(badCode, error);
    if (!knownLevel(history->level)) return refuse(badCode, fmt::format("no level {}", history->level));
    const levels::LevelHeader header =
        levels::readHeader(*levels::Levels::builtIn().find(history->level, &app_.handOver.levelEdited));
    // A code that does not fit the board ends the replay there: the moves before it play, then the player goes on.
    for (size_t i = 0; i < history->codes.size(); ++i) {
        const std::string& move = history->codes[i];
        if (levels::MoveCode::read(move)->fits(header.levelWidth, header.levelHeight)) continue;
        platform::logWarning("replay: move {} lies off the board; the replay ends before it", move);
        // Drops the bad move and all after it: if the move at index 2 does not fit, those at 0 and
        // 1 remain.
        history->codes.resize(i);
        break;
    }
    auto& handOver = app_.handOver;
    handOver.clearFlags();
    handOver.flagReplay = true;
    // A debug run leaves out the last historyBack moves. Sizes are unsigned, so a shorter history
    // is caught by the comparison and gives 0; a plain subtraction would wrap to a huge count.
    if (app_.mode.debug) {
        const size_t keep = history->codes.size() > core::LevelHandOver::historyBack
                                ? history->codes.size() - core::LevelHandOver::historyBack
                                : 0;
        history->codes.resize(keep);
    }
    handOver.level = history->level;
    handOver.levelVersion = history->levelVersion;
    // The seed goes in first, as text, and the moves follow in order: seed 7 with moves a and b
    // adds 7, a, b.
    handOver.historyPlay.push_back(std::to_string(history->seed));
    handOver.historyPlay.insert(handOver.historyPlay.end(), history->codes.begin(), history->codes.end());
    if (auto& topBar = app_.overlays.topBar) topBar->updateLevel();
    app_.showLevel();
}

void LevelStarts::startPosition(const std::string& code) {
    auto position = levels::unpackPosition(code, minimumPositionValues);
    if (!position) return refuse(badCode, "the code cannot be read or is too short");
    const int engineVersion = (*position)[positionEngine];
    // Outside debug runs a positive engine version must match this one; 0 and below are let
    // through.
    if (!app_.mode.debug && engineVersion > 0 && engineVersion != core::LevelHandOver::versionEngine)
        return refuse("Wrong engine", fmt::format("the code is of engine {}", engineVersion));
    if (const std::string problem = levels::checkPosition(*position); !problem.empty()) return refuse(badCode, problem);
    const int level = (*position)[positionLevel];
    if (!knownLevel(level)) return refuse(badCode, fmt::format("no level {}", level));
    auto& handOver = app_.handOver;
    handOver.clearFlags();
    handOver.flagPosition = true;
    handOver.level = level;
    handOver.levelVersion = (*position)[positionVersion];
    // Moved only now, since the level and its version are read from the values above.
    handOver.historyPosition = std::move(*position);
    if (auto& topBar = app_.overlays.topBar) topBar->updateLevel();
    app_.showLevel();
}

}  // namespace game
