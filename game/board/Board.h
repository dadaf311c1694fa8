// The board of one level: its pieces and features, the rules that resolve a move, and the frame loop
// that drives them. It is made of small parts that share this state; it reports outward through its
// listener only and knows nothing of the scene, the HUD or a window.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/board/Blasts.h"
#include "game/board/BoardEffects.h"
#include "game/board/BoardListener.h"
#include "game/board/Builder.h"
#include "game/board/Card.h"
#include "game/board/CardUtil.h"
#include "game/board/Cutters.h"
#include "game/board/DrawOrder.h"
#include "game/board/Features.h"
#include "game/board/Goals.h"
#include "game/board/Gravity.h"
#include "game/board/LevelState.h"
#include "game/board/Matches.h"
#include "game/board/Obstacles.h"
#include "game/board/Pieces.h"
#include "game/board/RandomTable.h"
#include "game/board/SettleChain.h"
#include "game/board/Shuffle.h"
#include "game/board/Snapshots.h"
#include "game/board/Swap.h"
#include "game/board/Timeline.h"

namespace board {

// How the scene runs the board; the scene sets these, the board only reads them.
struct BoardSettings {
    bool sound = true;
    bool software = false;   // software rendering: no blast clips, finished saws vanish at once
    bool offline = false;    // out of moves or time ends the level without the continue offer
    bool valentine = false;  // the holiday theme whose white pieces give hearts
    bool showPlaceholders = false;
    bool mobile = true;             // drags measured from the touch-down point only
    bool replayOrPosition = false;  // the seed is not chosen again
    double allBottom = 800;         // board-unit y of the stage's bottom edge
    double iScale = 1;
};

class Board {
public:
    explicit Board(BoardListener& listener, BoardEffects* effects = nullptr);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
    ~Board();

    // One frame of the level: `seconds` of frame time, `timeScale` the global time scale.
    void frame(double seconds, double scale = 1);
    // One sub-step of the resolve loop with step factor dt; false when the frame's work ends here.
    bool subStep(double dt);

    // The hinted move of the current board: the first longest move of the search, or none.
    std::optional<std::vector<int>> hintedMove() const;

    // Sets a level up from its array as the level scene does: header, board, first position, display.
    // The start resolves at once (the board is locked) except on level 1.
    void startLevel(const std::vector<int>& levelArray, int levelNumber);
    // The same with the seed of a recorded play, whose move codes then play back one by one.
    void startReplay(const std::vector<int>& levelArray, int levelNumber, int seed, std::deque<std::string> moveCodes);
    // Starts from a board position (a snapshot of 21 header values and a level body): the table is drawn
    // from the initial seed and the read index taken from the position. False, and nothing built, when
    // the position is too short for the board it names.
    bool startPosition(const std::vector<int>& snapshot, int levelNumber);
    // The header's rules once the board stands: a lone sauce goal makes a sauce level, whose goal counts the
    // sauce cells; a score level's goal is the score to reach; a timed level with a goal gets its plus marks.
    void applyStartRules();
    // The level is over; `noMoves` when a shuffle found no arrangement with a move.
    void gameOver();
    // The next move code of a replay.
    void replayNext();
    // The replay stops: the board goes to the player, or the level to its end when moves or time are spent.
    void endReplay();

    // State, shared by the parts.
    LevelState level;
    Counters n;
    Bounds bounds;
    BoardSettings settings;
    RandomTable random;
    Timeline timeline;
    BoardListener& listener;
    BoardEffects& effects;

    Grid<CardPtr> items;
    Grid<std::optional<Sous>> souses;
    Grid<HalfPtr> cageFronts, cageBacks;
    Grid<std::optional<PortalPair>> portals;
    Grid<FallLink> links;
    Grid<std::optional<SpawnRule>> creates;
    std::optional<SpawnRule> createsGlobal;
    std::vector<ConveyerPtr> conveyers;
    std::vector<FloorItem> floor;  // bottom first
    std::vector<int> portalArr, fallArr;

    std::deque<CardPtr> destroyed, activated, armed;
    std::vector<CardPtr> saws, teaRolls;
    std::vector<HalfPtr> halfs;
    DrawOrder order;               // what lies over what, for the display side to mirror
    std::vector<CardPtr> display;  // the pieces of `order`, bottom first, as the last frame left them

    int builds = 0;  // boards built so far: a display redraws the floor when it changes
    bool locked = false, swapping = false, touchable = true;
    int currentStep = 0, currentNoDown = 0;
    bool noDown = false;
    bool frameCut = false;  // the frame's work ended early
    int drawN = 1;
    double currentTime = 0;  // ms since the board began, read at the start of the frame
    double timeScale = 1;    // the global time scale of the current frame
    bool waitTea = false, waitFish = false, waitTimebomb = false, waitConveyer = false;
    bool waitChance = false, waitExit = false, waitTutorial = false;
    int teaStep = 0, teaStepNext = 0, fishState = 0, conveyerState = 0;
    int teaSince = 0;  // currentStep when the tea phase began
    int plusCounter = 0;
    bool plusReady = false;
    bool noMoves = false;
    int hintCounter = 0;
    std::vector<CardPtr> hintCards;
    bool flagDestroy = false, flagSwap = false;
    std::string historyCurrent;
    std::vector<std::vector<int>> historyPositions;
    std::optional<std::deque<std::string>> historyPlay;

    Pieces pieces;
    Goals goals;
    Builder builder;
    Snapshots snapshots;
    Matches matches;
    Obstacles obstacles;
    Cutters cutters;
    Blasts blasts;
    Gravity gravity;
    SettleChain settle;
    Shuffle shuffle;
    Swap swap;

    // The player may move now: the board takes touches, nothing moves on it, and the level is not ending, not
    // waiting on the continue offer and not replaying.
    bool awaitsMove() const {
        return touchable && !locked && !swapping && !waitExit && !waitChance && !waitTea && !historyPlay;
    }

    // Helpers shared by the parts.
    CardPtr at(int row, int column) const;
    bool inside(int row, int column) const { return items.contains(row, column); }
    // Puts a piece that is not on display yet among the pieces (by default on top of them).
    void show(const CardPtr& card, DrawOrder::Place place = DrawOrder::Place::UnderMarker);
    void createLinks();
    bool checkTopFall(int row, int column) const;
    // A flying fragment, drawn at a place or just over or under another picture.
    void addHalf(const HalfPtr& half, DrawOrder::Place place);
    void addHalf(const HalfPtr& half, const Drawn& other, bool over);
    void float_(double x, double y, int points, int colourKind);
    // Plays a sound when sound is on and, for a throttled one, `interval` ms have passed since `last`.
    void sound(const std::string& name, double* last = nullptr, double interval = 0);

private:
    // Drops from the drawing order what left the display, and lists the pieces drawn.
    void refreshDisplay();
    // The move history's first fields: level, level version, engine version and seed.
    std::string historyHeader(int levelNumber) const;

    double clock_ = 0;
    class NoEffects : public BoardEffects {};
    NoEffects noEffects_;
};

}  // namespace board
