/*
 * Turns key presses and releases into actions on the running level. A press goes down one chain of
 * tests in keyDown and the first match returns, so the order of the tests decides which
 * combination of a letter wins. Most handlers reach the board through the scene and change its
 * counters, pieces or history in place, then mark the HUD's numbers for redrawing or store a new
 * snapshot. The keys that act on a piece use the stage point last given to setPointer.
 */
#include "game/play/LevelKeys.h"

#include <cmath>

#include "game/board/CardType.h"
#include "game/board/CardUtil.h"
#include "game/core/AssetQueues.h"
#include "game/levels/CompressURL.h"
#include "game/levels/LevelHeader.h"
#include "game/levels/MoveHistory.h"
#include "game/levels/SavedGoals.h"
#include "game/play/GameScene.h"
#include "platform/Log.h"

namespace play {

namespace {

namespace keys = platform::keys;
constexpr int S = 'S', V = 'V', C = 'C', M = 'M', A = 'A', E = 'E', F = 'F', Z = 'Z', T = 'T', H = 'H', P = 'P',
              B = 'B', Four = '4', Five = '5';
constexpr double slowMotion = 0.05, shuffleAfter = 2;
constexpr int boostersTab = 2, announcedShuffle = -100000, antiAliased = 2;

namespace CardType = board::CardType;

// The next kind of the piece-change key without modifiers: colour → shuriken → knife → bomb → plate → colour.
// `remembered` is the colour a plate goes back to.
int nextSpecial(int& remembered, int own) {
    // Tested first, as a plate goes back to a stored colour. A piece new to the caller's map has 0
    // stored, and then colour 1 is taken.
    if (own == CardType::Plate) return remembered > 0 ? remembered : 1;
    // Kinds from 91 up to iron run in a ring of their own, back to 91 after iron, and leave the
    // remembered colour alone.
    if (own >= 91 && own <= 93) return own + 1;
    if (own >= 94 && own < CardType::Iron) return CardType::Iron;
    if (own == CardType::Iron) return 91;
    // The last digit is the colour. Colour 3 goes 3, 23, 33, 43, plate and back to 3; the 3 that
    // is needed at the end is taken from 43 % 10 just before the plate replaces it.
    remembered = own % 10;
    if (own > 40) return CardType::Plate;
    if (own > 20) return own + 10;
    return own + 20;
}

// With Alt: the next obstacle.
int nextObstacle(int own) {
    if (own == CardType::Blowfish) return CardType::Fish;
    // Every kind below 90 enters at 91 and loses its colour: 23 becomes 91, then 92, 93 and 94.
    // Iron leads on to blowfish, and blowfish to fish.
    if (own < 90) return 91;
    if (own <= 93) return own + 1;
    if (own == CardType::Iron) return CardType::Blowfish;
    return CardType::Iron;
}

// Two cage layers on the piece's cell, behind and in front of it.
void cage(board::Board& b, const board::CardPtr& piece) {
    auto back = std::make_shared<board::Half>("cage_back");
    auto front = std::make_shared<board::Half>("cage_front");
    back->x = front->x = piece->x;
    back->y = front->y = piece->y;
    // The grids and the piece share the same two halves, so a change to one is seen from both
    // sides.
    b.cageBacks.at(piece->ty, piece->tx) = back;
    b.cageFronts.at(piece->ty, piece->tx) = front;
    piece->cageBack = back;
    piece->cageFront = front;
    ++b.n.cageN;
    // Counted while `type` still names the fish; below it becomes Caged.
    if (piece->type == CardType::Fish) ++b.n.fishCaged;
    // The kind must be kept before Caged overwrites it: changePiece reads and changes a caged
    // piece through type0.
    piece->type0 = piece->type;
    piece->type = CardType::Caged;
    piece->isArea = false;
}

}  // namespace

std::string LevelKeys::versionLine() {
    return "v. " + std::string(core::AssetVersions::program) + "\ntranslation " +
           std::string(core::AssetVersions::translation) + " assets " + std::string(core::AssetVersions::assets);
}

bool LevelKeys::developer() const {
    return scene_.ctx_.mode.enableKeys;
}

bool LevelKeys::developerIdentity() const {
    // An empty setting matches nobody. Without that test it would equal the empty id of a player
    // who has none.
    const std::string& id = scene_.ctx_.settings.text("developer_social_id");
    return !id.empty() && scene_.ctx_.player.fb_id == id;
}

void LevelKeys::redrawCounts(bool pulse) {
    HudNumbers& numbers = scene_.numbers();
    // Only goals that have a slot in the HUD are marked for redrawing.
    for (size_t goal = 0; goal < 3; ++goal) numbers.targetChanged[goal] = scene_.hud().slotOf(int(goal)) >= 0;
    numbers.movesChanged = true;
    // A pulse already asked for stays: a call with false does not cancel it.
    numbers.movesScale = numbers.movesScale || pulse;
}

void LevelKeys::keyDown(const platform::KeyEvent& key) {
    board::Board& b = scene_.board();
    const bool dev = developer();
    const int code = key.code;
    if (code == S && dev) return speed(key.shift);
    if (code == V && key.shift && developerIdentity()) return;
    if (code == V) return scene_.ctx_.shell.showError(versionLine());
    if (code == keys::Digit0 && dev) return goalsToOne();
    if (code == Four && dev) {
        b.level.movesCounter = 4;
        return redrawCounts(false);
    }
    // Plain 5 adds a move and pulses the number, Shift+5 takes one away without a pulse.
    if (code == Five && dev) {
        b.level.movesCounter += key.shift ? -1 : 1;
        return redrawCounts(!key.shift);
    }
    // The lock is set before the belt runs, so a second press of C does nothing until the board is
    // unlocked again.
    if (code == C && dev && !b.locked) {
        b.swap.releaseAll();
        b.hintCounter = 0;
        b.locked = true;
        return b.settle.runConveyer();
    }
    if (code == keys::Equals && key.shift && dev) return plusMark();
    if (code == M && dev) return changePiece(key);
    if (code == A && key.ctrl) {
        if (scene_.services_.hideBanners) scene_.services_.hideBanners();
        return;
    }
    if (code == A && key.shift && dev) return shuffle();
    // Reached by every A that the two tests above did not take, Shift+A outside the developer mode
    // included. The setting starts at 2, so the first press turns it to 0.
    if (code == A) {
        antiAliasing_ = antiAliasing_ == 0 ? antiAliased : 0;
        return scene_.ctx_.engine.setAntiAliasing(antiAliasing_);
    }
    if (code == E && dev) return editor(key.shift);
    if (code == F && key.shift) return scene_.ctx_.engine.showStatistics(!scene_.ctx_.engine.statisticsShown());
    if (code == Z && dev) return undo(key.shift);
    // Must stand before plain T, which would otherwise take Shift+T as a time bomb.
    if (code == T && key.shift && dev) {
        b.locked = true;
        return b.goals.startTea();
    }
    if (code == T && dev) return timeBomb();
    if (code == H && dev) return hint(key);
    // The test for a stored position guards back(), which an empty list does not allow.
    if (code == P && dev && !b.historyPositions.empty()) return copy(levels::packPosition(b.historyPositions.back()));
    if (code == B) return copy(levels::CompressURL::pack(b.historyCurrent));
    const bool android = scene_.ctx_.mode.isAndroid;
    if (code == keys::Backspace || code == keys::Escape || (code == keys::Back && android)) return back();
    if (code == keys::Search && dev) {
        clearGoals();
        if (!scene_.ctx_.player.fb_id.empty()) scene_.ctx_.shell.openShop(boostersTab);
        return;
    }
    if (code == keys::Menu) return menu();
}

void LevelKeys::keyUp(const platform::KeyEvent& key) {
    // For the developer identity slow motion lasts as long as S is held. A speed chosen with
    // Shift+S stays if Shift is still down when S is released.
    if (key.code == S && !key.shift && developerIdentity()) {
        scene_.ctx_.engine.setTimeScale(1);
        if (key.alt) scene_.paused = !scene_.paused;
        return;
    }
    if ((key.code == F && key.ctrl) || key.code == keys::F11) {
        platform::Window& window = scene_.ctx_.engine.platform().window();
        window.setFullScreen(!window.fullScreen());
    }
}

void LevelKeys::speed(bool faster) {
    engine::Engine& engine = scene_.ctx_.engine;
    if (!faster) return engine.setTimeScale(slowMotion);
    // Steps through 1 to 10 and wraps: 9 becomes 10, and 10 becomes 0 + 1 = 1. From slow motion,
    // 0.05 becomes 1.05.
    engine.setTimeScale(std::fmod(engine.timeScale(), 10.0) + 1);
    platform::logInfo("time scale {}", engine.timeScale());
}

void LevelKeys::back() {
    const Services& services = scene_.services_;
    core::GameContext& ctx = scene_.ctx_;
    // What lies on top takes the key, one thing for each press: the end screen, then the shop, the
    // promotion and the help. The end screen must be both present and visible, or the tests below
    // go on.
    if (screens::EndScreen* end = scene_.endScreen(); scene_.over() && end && end->visible())
        return end->onCloseHandler();
    if (scene_.waitShop) return ctx.shell.openShop(0);
    if (services.promoShown && services.promoShown()) {
        if (services.hidePromo) services.hidePromo();
        return;
    }
    if (screens::TopBar* bar = scene_.topBar(); scene_.waitHelp && bar) return bar->onHelpHandler();
    // Reached only when nothing above took the key, so a press that closes something never ends
    // the level as well.
    scene_.createGameOver();
}

void LevelKeys::menu() {
    const Services& services = scene_.services_;
    if (scene_.over()) {
        // The promotion is the fallback: it comes up only when no interstitial was shown.
        if (services.showInterstitial && services.showInterstitial()) return;
        if (services.showPromo) services.showPromo();
        return;
    }
    if (screens::TopBar* bar = scene_.topBar()) bar->onHelpHandler();
}

void LevelKeys::clearGoals() {
    board::Board& b = scene_.board();
    b.n.sousN = 0;
    for (board::Goal& goal : b.level.goals) goal.counter = 0;
    redrawCounts(false);
}

void LevelKeys::goalsToOne() {
    clearGoals();
    // Set after clearGoals, which would wipe it. One goal with a count of 1 is left, and 4 moves
    // to reach it.
    scene_.board().level.goals[0].counter = 1;
    scene_.board().level.movesCounter = 4;
    redrawCounts(false);
}

void LevelKeys::changePiece(const platform::KeyEvent& key) {
    board::Board& b = scene_.board();
    const board::CardPtr piece = scene_.pieceAt(pointer_);
    if (!piece || piece->type <= 0) return;
    // A caged piece has Caged as its type, so its real kind comes from type0.
    const bool caged = piece->type == CardType::Caged;
    const int own = caged ? piece->type0 : piece->type;
    // Tested before Alt and Shift alone, as those branches would also match the three keys
    // together. This one toggles the cage and leaves the kind as it is.
    if (key.ctrl && key.alt && key.shift) {
        if (caged)
            b.obstacles.destroyCage(piece);
        else
            cage(b, piece);
        b.createLinks();
    } else {
        int kind = own;
        if (key.alt) {
            kind = nextObstacle(own);
        } else if (key.shift) {
            if (own < 60) kind = own / 10 * 10 + own % b.level.typesCounter + 1;
        } else {
            // The map entry is passed by reference, so nextSpecial both reads and stores the
            // colour of this very piece.
            kind = nextSpecial(remembered_[piece.get()], own);
        }
        if (caged) {
            // Only the kind inside and the look change; `type` stays Caged, so the cage remains.
            piece->type0 = kind;
            piece->takeLook(kind);
        } else {
            b.pieces.change(piece, kind, false);
        }
        if (key.alt) b.createLinks();
        // The 100 gives kinds up to 899 a fixed width of three digits: kind 3 is written as 103,
        // kind 91 as 191.
        b.historyCurrent += std::to_string(100 + kind);
    }
    b.historyPositions.back() = b.snapshots.getPosition();
}

void LevelKeys::plusMark() {
    board::Board& b = scene_.board();
    const board::CardPtr piece = scene_.pieceAt(pointer_);
    if (!piece) return;
    if (piece->plus) {
        piece->plus = nullptr;
        piece->timeBomb = false;
    } else {
        b.pieces.addPlus(piece);
    }
    // The last position is overwritten, not followed by a new one, so the change belongs to the
    // current move and undo needs no extra step for it.
    if (!b.historyPositions.empty()) b.historyPositions.back() = b.snapshots.getPosition();
}

void LevelKeys::timeBomb() {
    board::Board& b = scene_.board();
    const board::CardPtr piece = scene_.pieceAt(pointer_);
    if (!piece) return;
    if (piece->timeBomb) {
        piece->plus = nullptr;
        piece->timeBomb = false;
        piece->takeLook(piece->type);
        --b.n.timebombN;
        return;
    }
    // The count before the call shows whether addTimer counted the bomb itself. It is raised here
    // only if the piece got a bomb and the count did not move, so one bomb is never counted twice.
    const int bombs = b.n.timebombN;
    b.pieces.addTimer(piece, lastBombTime);
    if (piece->timeBomb && b.n.timebombN == bombs) ++b.n.timebombN;
}

void LevelKeys::undo(bool toStart) {
    board::Board& b = scene_.board();
    b.waitTea = false;
    b.waitConveyer = false;
    // The last entry is the present position, so undo takes the one before: with 4 stored, index
    // 2. With two or fewer, or an empty entry there, the board keeps its position and only the
    // view is rebuilt.
    const size_t n = b.historyPositions.size();
    if (toStart)
        b.snapshots.restorePosition(0);
    else if (n > 2 && !b.historyPositions[n - 2].empty())
        b.snapshots.restorePosition(n - 2);
    // A restored position is a new build: its cells, sauce and belts are drawn anew.
    scene_.view().build(b);
}

void LevelKeys::hint(const platform::KeyEvent& key) {
    board::Board& b = scene_.board();
    // Shift steps from -1 to 0, 1, 2 and on, a plain H goes back to -1, and Ctrl keeps the number
    // and logs the board check.
    if (key.shift) {
        ++hintN;
    } else if (key.ctrl) {
        platform::logInfo("stable board: {}", board::CardUtil::cardCheckMoves(b.items, b.level.width, b.level.height));
    } else {
        hintN = -1;
    }
    b.hintCounter = 0;
    b.shuffle.showHint(true, hintN);
}

void LevelKeys::shuffle() {
    board::Board& b = scene_.board();
    b.hintCounter = announcedShuffle;
    b.touchable = false;
    scene_.onShuffleAnnounced();
    // The callback holds the board by reference and waits in that board's own timeline. Touches
    // are off from the announcement on, so the player cannot move in between.
    b.timeline.after(shuffleAfter, [&b] { b.shuffle.autoShuffle(true); });
}

void LevelKeys::copy(const std::string& text) {
    scene_.ctx_.engine.platform().clipboard().setText(text);
}

void LevelKeys::editor(bool save) {
    // Saving comes first, so the edited array is in the hand-over before the editor opens.
    if (save) saveMission();
    scene_.ctx_.shell.showEditor(scene_.board().level.level);
}

void LevelKeys::saveMission() {
    board::Board& b = scene_.board();
    levels::LevelHeader header;
    header.levelType = b.level.levelType;
    // Only the saved header gets the higher version; the board being played keeps its own.
    header.levelVersion = b.level.levelVersion + 1;
    header.typesCounter = b.level.typesCounter;
    header.seedCounter = b.level.seedCounter;
    header.movesCounter = b.level.movesCounter;
    for (size_t g = 0; g < header.goals.size(); ++g)
        header.goals[g] = {b.level.goals[g].type, b.level.goals[g].counter};
    // The goals still to reach, as the editor's save stores them.
    if (!levels::normalisePlayedGoals(header)) return;
    // When the goals are refused above, nothing is stored, and an array saved earlier for this
    // level stays.
    header.starScores = b.level.stars;
    header.levelWidth = b.level.width;
    header.levelHeight = b.level.height;
    const std::vector<int> position = b.snapshots.getPosition(true);
    levels::LevelArray array(16, 0);
    levels::writeHeader(header, array);
    // The position brings a header of its own. It is skipped, because the 16 numbers written by
    // writeHeader take its place in front of the cells.
    array.insert(array.end(), position.begin() + board::Snapshots::HeaderLength, position.end());
    scene_.ctx_.handOver.levelEdited[b.level.level] = std::move(array);
}

}  // namespace play
