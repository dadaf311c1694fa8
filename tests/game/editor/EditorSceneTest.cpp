// The editor in the whole game: opening a level, painting with touches and drags, the brush and arrow
// keys over the board and the panels, slow motion, and key E with its play, clipboard line and upload.
#include <algorithm>

#include "EditorFixture.h"
#include "game/board/CardType.h"
#include "game/editor/LevelUpload.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/Levels.h"

using editor::Cell;

namespace {
constexpr int Up = platform::keys::Up, Down = platform::keys::Down;
constexpr int level12 = 12;  // a sauce goal over nine cells, packs round them

// The built-in level's own header, so that the tests follow the catalogue when its values are tuned.
levels::LevelHeader builtInHeader() {
    return levels::readHeader(*levels::Levels::builtIn().find(level12));
}
}  // namespace

TEST_F(EditorFixture, OpensALevelAsItsEditedCopy) {
    start(level12);
    ASSERT_TRUE(editor() && scene().opened());
    const levels::LevelArray& array = app().handOver.levelEdited.at(level12);
    EXPECT_EQ(array, *levels::Levels::builtIn().find(level12));
    EXPECT_EQ(scene().board().sousN, 9);
    EXPECT_EQ(scene().plan().shape, editor::EditorPlan::Shape::Wide);
    // Every cell of the board can be touched, with or without a piece.
    EXPECT_EQ(scene().view().cellOf(scene().hitTest(scene().globalToLocal(cellPoint({0, 0}))).get()), (Cell{0, 0}));
    // Painting writes the cell into the copy at once.
    key('1' + 1);  // brush 2: a cell without a piece
    tap(cellPoint({0, 0}));
    EXPECT_EQ(cell({0, 0}), 90);
    // A level without an array opens the map with a message.
    app().showEditor(555);
    advance(0.1);
    EXPECT_EQ(message(), "Level 555 does not exist");
    EXPECT_TRUE(app().currentScene()->isMap());
}

TEST_F(EditorFixture, DragsPaintEveryCellTheyCross) {
    start(level12);
    key('8');  // the belt brush
    drag({{3, 3}, {3, 4}, {4, 4}, {4, 3}, {3, 3}});
    const auto& belts = scene().board().belts().list();
    ASSERT_EQ(belts.size(), 4u);
    EXPECT_FALSE(scene().board().belts().first());
    // The loop turns eleven more steps, 0.05 s apart.
    EXPECT_GT(scene().view().beltSteps(), 0);
    advance(1);
    EXPECT_LT(scene().view().beltSteps(), 0);
    // A drag that leaves the board over a panel paints nothing there.
    key('3', true);  // a pack of three layers
    const engine::Point panel = centreOf(*scene().panels().movesPanel());
    platform->touch(
        {.id = 0, .phase = platform::TouchPhase::Began, .x = cellPoint({8, 3}).x, .y = cellPoint({8, 3}).y});
    step();
    platform->touch({.id = 0, .phase = platform::TouchPhase::Moved, .x = panel.x, .y = panel.y});
    step();
    platform->touch(
        {.id = 0, .phase = platform::TouchPhase::Moved, .x = cellPoint({8, 4}).x, .y = cellPoint({8, 4}).y});
    step();
    platform->touch(
        {.id = 0, .phase = platform::TouchPhase::Ended, .x = cellPoint({8, 4}).x, .y = cellPoint({8, 4}).y});
    step();
    EXPECT_EQ(cell({8, 3}), 93);
    EXPECT_EQ(cell({8, 4}), 93);
    EXPECT_EQ(scene().fields().header.movesCounter, builtInHeader().movesCounter);
}

TEST_F(EditorFixture, ArrowKeysOverPanelsAndCells) {
    start(level12);
    editor::EditorPanels& panels = scene().panels();
    const levels::LevelHeader& header = scene().fields().header;
    const int moves = builtInHeader().movesCounter + 1;
    keyAt(centreOf(*panels.movesPanel()), Up);
    EXPECT_EQ(header.movesCounter, moves);
    keyAt(centreOf(*panels.coloursPicture()), Up);
    keyAt(centreOf(*panels.coloursPicture()), Up);
    EXPECT_EQ(header.typesCounter, 6);
    // Goal 2's type by its picture, its amount right of it; Down at 0 stays 0.
    const engine::Point goal2 = centreOf(*panels.goalImage(1));
    keyAt(goal2, Up);
    EXPECT_EQ(header.goals[1].type, 1);
    const engine::Point amount2{goal2.x + 40 * scene().plan().unit, goal2.y};
    keyAt(amount2, Down);
    EXPECT_EQ(header.goals[1].counter, 0);
    const auto number = panels.goalNumber(1);
    keyAt(amount2, Up);
    keyAt(amount2, Up);
    keyAt(amount2, Up);
    EXPECT_EQ(header.goals[1].counter, 3);
    // The number is drawn anew in the frame of the change.
    EXPECT_NE(panels.goalNumber(1), number);
    // A cell steps through the pieces; a pack goes on to the next.
    keyAt(cellPoint({2, 2}), Down);
    EXPECT_EQ(cell({2, 2}), 92);
    // Over nothing touchable the keys do nothing.
    keyAt({2, 700}, Up);
    EXPECT_EQ(header.movesCounter, moves);
    // A tap on a goal's picture changes its type.
    tap(centreOf(*panels.goalImage(0)));
    EXPECT_EQ(header.goals[0].type, 20);
}

TEST_F(EditorFixture, BrushKeysMarksAndPortals) {
    start(level12);
    key(editor::EditorKeys::PageUp);
    EXPECT_EQ(scene().currentBrush(), 21);
    key(editor::EditorKeys::Home);
    EXPECT_EQ(scene().currentBrush(), 61);
    key('6', true);
    EXPECT_EQ(scene().currentBrush(), -1);
    tap(cellPoint({3, 3}));
    EXPECT_TRUE(scene().board().at({3, 3}).piece->timeBomb);
    // Shift and = leave a bomb alone, and put a mark on another piece.
    keyAt(cellPoint({3, 3}), platform::keys::Equals, true);
    EXPECT_EQ(scene().board().at({3, 3}).piece->plus->texture, "bombfire");
    keyAt(cellPoint({3, 4}), platform::keys::Equals, true);
    ASSERT_TRUE(scene().board().at({3, 4}).piece->plus);
    // Portals over cells with pieces.
    keyAt(cellPoint({4, 4}), editor::EditorKeys::OpenBracket);
    keyAt(cellPoint({5, 5}), editor::EditorKeys::CloseBracket);
    ASSERT_TRUE(scene().board().portals().entranceAt({4, 4}));
    EXPECT_EQ(scene().board().portals().entranceAt({4, 4})->exit->cell, (Cell{5, 5}));
    EXPECT_TRUE(scene().view().portalClip({5, 5}, true)->playing());
    keyAt(cellPoint({5, 5}), editor::EditorKeys::CloseBracket, false, true);
    EXPECT_FALSE(scene().view().portalClip({5, 5}, true));
    key(editor::EditorKeys::B);
    EXPECT_EQ(clipboard(), "0");
}

TEST_F(EditorFixture, SaveAndPlayCopiesAndUploads) {
    start(level12);
    key('1', true);  // a pack of one layer
    tap(cellPoint({0, 3}));
    key(editor::EditorKeys::E);
    EXPECT_TRUE(app().currentScene()->isLevel());
    const std::string line = clipboard();
    const levels::LevelHeader built = builtInHeader();
    const std::string start = "public static var level12:Array = [1,  " + std::to_string(built.levelVersion + 1) +
                              ", 5, 0,  " + std::to_string(built.movesCounter) + ",  19,9,";
    EXPECT_TRUE(line.starts_with(start)) << line;
    const levels::LevelArray& array = app().handOver.levelEdited.at(level12);
    EXPECT_EQ(array[1], built.levelVersion);
    EXPECT_EQ(array[16 + 3], 91);
    advance(0.2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].url, "http://levels.test/levels/levels.php");
    EXPECT_TRUE(requests[0].body.starts_with("levels=%3Clevels%3E%3Clevel1%3E")) << requests[0].body.substr(0, 40);
    // The level just started may announce a shuffle of its own after the reply's message.
    EXPECT_NE(std::find(messages.begin(), messages.end(), reply + editor::LevelUpload::savedText), messages.end())
        << message();
    // Opened again, the editor goes on from the copy.
    app().showEditor(level12);
    advance(0.1);
    EXPECT_EQ(cell({0, 3}), 91);
    key(editor::EditorKeys::E, true);
    advance(0.2);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(EditorFixture, ADeveloperRunOnTheDesktopKeepsItsLevels) {
    start(level12, "developer");
    key(editor::EditorKeys::E);
    advance(0.2);
    EXPECT_TRUE(app().currentScene()->isLevel());
    EXPECT_TRUE(requests.empty());
}

TEST_F(EditorFixture, ALevelThatCannotBePlayedStaysInTheEditor) {
    start(level12);
    key('8');
    drag({{3, 3}, {3, 4}});
    const levels::LevelArray before = app().handOver.levelEdited.at(level12);
    key(editor::EditorKeys::E);
    ASSERT_TRUE(editor());
    EXPECT_EQ(message(), "This level cannot be played: belt at row 3, column 4 leads off the belts");
    EXPECT_EQ(scene().board().belts().list().size(), 2u);
    const levels::LevelArray& after = app().handOver.levelEdited.at(level12);
    EXPECT_EQ(after[1], builtInHeader().levelVersion);
    EXPECT_TRUE(std::equal(before.begin() + 16, before.begin() + 16 + 81, after.begin() + 16));
    advance(0.2);
    EXPECT_TRUE(requests.empty());
    // Closed into a loop, it plays.
    drag({{4, 4}, {4, 3}, {3, 3}});
    key(editor::EditorKeys::E);
    EXPECT_TRUE(app().currentScene()->isLevel());
}

TEST_F(EditorFixture, SlowMotionEndsWithTheEditor) {
    start(level12);
    keyDown(editor::EditorKeys::S);
    advance(0.2);
    keyDown(editor::EditorKeys::S);  // a held key repeats
    // Half a second of the clock that the tween itself slows down.
    advance(1.5);
    EXPECT_NEAR(game->engine().timeScale(), 0.1, 1e-6);
    keyDown(editor::EditorKeys::S, false);
    advance(3);
    EXPECT_NEAR(game->engine().timeScale(), 1, 1e-6);
    keyDown(editor::EditorKeys::S);
    advance(1);
    key(editor::EditorKeys::E);
    EXPECT_EQ(game->engine().timeScale(), 1);
}

TEST_F(EditorFixture, LaysOutForTheStagesShape) {
    start(level12, "developer", 720, 1280);  // a phone would turn to its own shape
    EXPECT_EQ(scene().plan().shape, editor::EditorPlan::Shape::Tall);
    platform->resize(1000, 1000);
    advance(0.1);
    EXPECT_EQ(scene().plan().shape, editor::EditorPlan::Shape::Square);
    EXPECT_FLOAT_EQ(scene().all()->x(), static_cast<float>(scene().plan().sx));
    // The goals' pictures stand on the goals panel.
    const engine::Rect panel = scene().panels().goalsPanel()->bounds(nullptr);
    for (size_t goal = 0; goal < 3; ++goal) {
        const engine::Point at = centreOf(*scene().panels().goalImage(goal));
        EXPECT_TRUE(panel.contains(at)) << goal;
    }
}

TEST_F(EditorFixture, TheLevelScenesSaveKeepsAScoreLevel) {
    constexpr int scoreLevel = 8;
    start(scoreLevel, "developer");
    key(editor::EditorKeys::E);
    ASSERT_TRUE(app().currentScene()->isLevel());
    advance(0.5);
    // Shift and E in the level: the board as it stands becomes the level, and the editor opens on it.
    key(editor::EditorKeys::E, true);
    ASSERT_TRUE(editor());
    const levels::LevelArray& saved = app().handOver.levelEdited.at(scoreLevel);
    EXPECT_EQ(saved[0], 3);
    EXPECT_EQ(saved[1], 5);  // built as 3, played as 4 after the editor's save, stored as 4 + 1
    EXPECT_EQ(std::vector<int>(saved.begin() + 5, saved.begin() + 11), (std::vector<int>{1, 13000, 0, 0, 0, 0}));
    EXPECT_EQ(scene().fields().header.goals[0].type, 20);
    EXPECT_EQ(levels::checkLevel(saved), "");
}

TEST_F(EditorFixture, GoalsThatPlayNeverCountsStillPlay) {
    start(level12);
    editor::LevelFields& fields = scene().fields();
    fields.header.goals[1] = {91, 4};  // packs and iron blocks: offered by the editor, never counted in play
    fields.header.goals[2] = {99, 2};
    key(editor::EditorKeys::E);
    ASSERT_TRUE(app().currentScene()->isLevel());
    advance(3);
    EXPECT_TRUE(app().currentScene()->isLevel());
    const levels::LevelArray& array = app().handOver.levelEdited.at(level12);
    EXPECT_EQ(std::vector<int>(array.begin() + 7, array.begin() + 11), (std::vector<int>{91, 4, 99, 2}));
}
