/*
 * Fills the pop-up for a finished level and sends its buttons on their way. show sets the texts,
 * flowers and buttons and starts a timer for activate, which makes the screen visible and starts
 * the pulses; hide takes it away and drops timer and pulses. Close, Next and Again hide the screen
 * first and then move to the map or back into the level. The handlers read the result and level
 * that show stored, so show has to come before them.
 */
#include "game/screens/EndScreen.h"

#include "game/levels/CompressURL.h"
#include "game/screens/LevelHooks.h"
#include "game/screens/TextMeasure.h"

namespace screens {

namespace {

constexpr std::string_view wins = "wins";
constexpr float buttonScale = 1.5f, buttonY = 186, buttonSide = 85;
constexpr core::TextBox titleBox{.w = 440, .h = 90, .size = 80};
constexpr core::TextBox scoreBox{.w = 480, .h = 130, .size = 120};
constexpr uint32_t winColour = 0x33ff33, failColour = 0xff3333;
constexpr float titleFromTop = 85, scoreFromTop = 125;
constexpr float sharePulseX = 1.04f, sharePulseY = 1.02f, nextPulseX = 1.07f, nextPulseY = 1.05f;
constexpr double sharePulseSeconds = 0.65, nextPulseSeconds = 0.85;
// The branch at the paper's left edge, and its buds from the top: where the flowers of stars 1 to 3 open.
constexpr float branchX = -230, branchY = 10;
constexpr std::array<engine::Point, 3> budAt = {{{-214, 120}, {-252, 20}, {-214, -80}}};
// How far right of the paper's centre its contents may reach, and the gap they keep from the branch.
constexpr float contentReach = 235, branchGap = 6;
// The names count down while the stars count up: index 0, the first star, takes bt3 and fl3.
constexpr std::array<std::string_view, 3> budNames = {"bt3", "bt2", "bt1"}, flowerNames = {"fl3", "fl2", "fl1"};

PaperLook endLook() {
    PaperLook look;
    look.goals = {.imageX = -170, .textShift = 52, .checkMarks = true};
    look.ranking.inviteLabelTop = 23;
    look.inviteAlwaysInPortrait = true;
    return look;
}

}  // namespace

EndScreen::EndScreen(ScreenKit& kit) : kit_(kit), papers_(kit, *this, endLook()), animations_(kit.clock) {
    build();
    papers_.onInvite = [this] { onInviteHandler(); };
    papers_.onFacebook = [this] { onFacebookHandler(); };
    papers_.onClose = [this] { onCloseHandler(); };
    on(engine::EventType::Touch, [this](engine::Event& event) { onTouch(event); });
}

engine::ButtonPtr EndScreen::addButton(std::string_view picture, float x) {
    auto button = std::make_shared<engine::Button>(kit_.texture(wins, picture));
    button->setPivot(button->width() / 2, button->height() / 2);
    button->setScale(buttonScale);
    button->setPosition(x, buttonY);
    button->setUseHandCursor(true);
    addChild(button);
    return button;
}

void EndScreen::build() {
    // Children added later are drawn over earlier ones, so the papers come first, then the branch,
    // the buds with their flowers, the texts and the buttons.
    papers_.buildPapers();
    branch_ = kit_.image(wins, "branch");
    branch_->centrePivot();
    branch_->setPosition(branchX, branchY);
    branch_->setTouchable(false);
    addChild(branch_);
    for (size_t star = 0; star < 3; ++star) {
        buds_[star] = kit_.image(wins, budNames[star]);
        flowers_[star] = kit_.image(wins, flowerNames[star]);
        // Bud and flower share one centre, and the flower is added second, so an open flower
        // covers its bud.
        for (const auto& part : {buds_[star], flowers_[star]}) {
            part->centrePivot();
            part->setPosition(budAt[star].x, budAt[star].y);
            part->setTouchable(false);
            addChild(part);
        }
    }
    // The texts have containers of their own, so that show can empty them without touching the
    // branch or the buttons.
    txt_ = std::make_shared<engine::Container>();
    txt2_ = std::make_shared<engine::Container>();
    addChild(txt_);
    addChild(txt2_);
    endButton_ = addButton("nextlevel", -buttonSide);
    endButton2_ = addButton("againlevel", 0);
    shareButton_ = addButton("btn_Share", buttonSide);
    endButton_->onTriggered([this] { onNextHandler(); });
    endButton2_->onTriggered([this] { onAgainHandler(); });
    shareButton_->onTriggered([this] { onShareHandler(); });
    papers_.buildFriendControls();
    for (const engine::ImagePtr& part : {branch_, buds_[0], buds_[1], buds_[2], flowers_[0], flowers_[1], flowers_[2]})
        papers_.addOverhang(part);
    showBranch(false);
}

// Flowers are hidden here even when the branch is shown; show opens the earned ones afterwards.
void EndScreen::showBranch(bool shown) {
    branch_->setVisible(shown);
    for (const auto& bud : buds_) bud->setVisible(shown);
    for (const auto& flower : flowers_) flower->setVisible(false);
}

// Finds the left end of the visible glyphs and, if it lies left of the branch's right edge plus
// the gap, moves the text so that it starts there. With a branch 80 wide the edge is -230 + 40 + 6
// = -184. A title 400 wide in its 440 box at x -220 starts at -200, so it moves 16 to the right.
void EndScreen::keepClearOfBranch(engine::Container& text, const core::TextBox& box) const {
    // The text's glyphs are centred in its box, which is centred on the paper. Their ink reaches past their
    // advances by the font's outline, so the ink is what keeps clear where the font gives it.
    const float branchRight = branch_->x() + branch_->width() / 2 + branchGap;
    const engine::Rect ink = inkBounds(text);
    const float width = ink.width > 0 ? ink.width : textWidth(text);
    const float inkLeft = ink.width > 0 ? ink.x : (static_cast<float>(box.w) - width) / 2;
    if (width <= 0 || text.x() + inkLeft >= branchRight) return;
    // The room runs from the branch to contentReach: for an edge at -184 it is 235 + 184 = 419. A
    // text 400 wide keeps its size, and one 440 wide shrinks to about 0.95. The cap of 1 keeps
    // short texts from growing.
    const float scale = std::min(1.0f, (contentReach - branchRight) / width);
    const float middleY = text.y() + static_cast<float>(box.h) / 2;
    text.setScale(scale);
    // The left gap inside the box shrinks with the text, so it is scaled before it is taken off.
    // The box keeps its middle height rather than its top.
    text.setPosition(branchRight - inkLeft * scale, middleY - box.h * scale / 2);
}

// Prepares everything for one result but does not make the screen visible itself; activate does
// that after activateDelay. It can be called again for another level, since texts, flowers,
// buttons and ranking are all set anew.
void EndScreen::show(const core::LevelResult& result) {
    result_ = result;
    papers_.currentLevel = result.level;
    const bool win = result.win;
    txt_->removeChildren();
    txt2_->removeChildren();
    core::TextBox title = titleBox;
    title.color = win ? winColour : failColour;
    auto heading = kit_.sprites.createLanguageSprite(
        title, core::fillIn(kit_.text(win ? "levelWin" : "levelFail"), std::to_string(result.level)));
    // titleFromTop measures to the middle of the title's box, while scoreFromTop measures to the
    // top of the score's box. On a paper 500 high the title's box starts at -250 + 85 - 45 = -210
    // and the score's at -250 + 125 = -125.
    heading->setPosition(-titleBox.w / 2.0f, -papers_.mainHeight() / 2 + titleFromTop - titleBox.h / 2.0f);
    txt_->addChild(heading);
    if (win) {
        auto score = kit_.sprites.createNumberSprite(scoreBox, std::to_string(result.score));
        score->setPosition(-scoreBox.w / 2.0f, -papers_.mainHeight() / 2 + scoreFromTop);
        txt2_->addChild(score);
        keepClearOfBranch(*heading, titleBox);
        keepClearOfBranch(*score, scoreBox);
    }
    // This has to run before the loop below, because showBranch hides the flowers that the loop
    // opens.
    showBranch(win);
    // Each star has its own threshold, and reaching it exactly is enough. With thresholds 1000,
    // 2000 and 3000, a score of 2000 opens the first two flowers.
    for (size_t star = 0; star < 3; ++star) flowers_[star]->setVisible(win && result.score >= result.starScores[star]);
    // A won replay offers Again just as a fail does; other wins offer Next and Share. Again stands
    // at x 0 and the other two at -85 and 85, so either set is centred.
    const bool onlyAgain = !win || result.replay;
    endButton2_->setVisible(onlyAgain);
    endButton_->setVisible(!onlyAgain);
    shareButton_->setVisible(!onlyAgain);
    const auto* rows = kit_.ratings.find(result.level);
    if (rows && !rows->empty()) {
        papers_.updateRating();
        if (win) kit_.services.soap_getLevel(result.level + 1, false);
    } else {
        // Another level's list would stand under this level's title, offline too.
        papers_.clearRanking();
    }
    if (win) {
        papers_.goalRows().clear();
    } else {
        papers_.goalRows().draw(result.level, result.goalCounters);
    }
    kit_.shell.fade();
    // Pulses and a pending activation from an earlier result are dropped first, so that a single
    // activation is waiting.
    animations_.clear();
    animations_.delay(activateDelay, [this] { activate(); });
    papers_.onResize();
}

void EndScreen::activate() {
    setVisible(true);
    papers_.inviteButton()->setScale(1);
    // Resting scales are set before the pulses begin, so that a scale left over from an earlier
    // pulse does not carry over.
    for (const auto& button : {shareButton_, endButton_, endButton2_}) button->setScale(buttonScale);
    papers_.flipIn(Papers::flipTurn);
    pulse(animations_, shareButton_, buttonScale, sharePulseX, sharePulseY, sharePulseSeconds);
    pulse(animations_, endButton_->visible() ? endButton_ : endButton2_, buttonScale, nextPulseX, nextPulseY,
          nextPulseSeconds);
    papers_.onResize();
}

void EndScreen::hide() {
    setVisible(false);
    // Clearing also cancels an activation that is still waiting; otherwise it would bring the
    // hidden screen back.
    animations_.clear();
    papers_.stopFlip();
    kit_.shell.unfade();
}

// A running level scene goes to the map by its own method. From any other scene, the shell opens
// the current map page.
void EndScreen::leaveForMap() {
    if (auto* level = dynamic_cast<LevelHooks*>(kit_.services.currentScene().get())) {
        level->showMapScene();
    } else {
        kit_.shell.showMap(kit_.services.currentMapN());
    }
}

void EndScreen::onCloseHandler() {
    hide();
    leaveForMap();
}

void EndScreen::onNextHandler() {
    hide();
    kit_.click();
    const int level = currentLevel();
    const core::Player& player = kit_.player;
    int& walk = kit_.services.transitionLevel();
    // Above keyLevels the next step is not level + 1: the walk goes to levelLast(), unless a level
    // is locked, which just leads to the map.
    if (level > keyLevels) {
        if (player.lockedLevel > 0) {
            leaveForMap();
            return;
        }
        walk = player.levelLast();
        kit_.shell.showMap(pageOf(walk));
        return;
    }
    // With levelMax 300, finishing level 300 gives 301, so the map opens with the last-level
    // banner over it.
    if (level + 1 > player.levelMax) {
        leaveForMap();
        kit_.shell.showGamesBanner(kit_.text("lastLevelText"));
        return;
    }
    if (level + 1 == player.lockedLevel) {
        leaveForMap();
        return;
    }
    // The walk's target is set before the map is shown. After level 30 it is 31, on page (31 - 2)
    // / 30 + 1 = 1; after level 31 it is 32, on page 2.
    walk = level + 1;
    kit_.shell.showMap(pageOf(level + 1));
}

void EndScreen::onAgainHandler() {
    hide();
    kit_.click();
    const core::Player& player = kit_.player;
    auto* level = dynamic_cast<LevelHooks*>(kit_.services.currentScene().get());
    // startLevel is asked last, so it is not called for a player who has neither lives nor
    // lifeUnlim.
    if ((player.lifes() > 0 || player.lifeUnlim > 0) && kit_.shell.startLevel(currentLevel(), false)) {
        if (level) {
            level->recreateGame();
        } else {
            kit_.shell.showLevel();
        }
        return;
    }
    leaveForMap();
    kit_.shell.showNoLives();
}

void EndScreen::onShareHandler() {
    if (!kit_.services.hasSocial()) return;
    auto* level = dynamic_cast<LevelHooks*>(kit_.services.currentScene().get());
    // Outside a level scene the prize counts as 0. The valentine text is filled with the prize
    // where the usual one takes the score.
    const int prize = level ? level->prizeCounter() : 0;
    const bool valentine = kit_.holyday == "valentine";
    const std::string text =
        core::fillIn(kit_.text(valentine ? "shareWallValentines" : "shareWallText"), std::to_string(currentLevel()),
                     std::to_string(valentine ? prize : result_.score));
    kit_.services.wallPost(text, levels::CompressURL::pack(result_.history), prize);
}

void EndScreen::onInviteHandler() {
    if (!kit_.services.hasSocial()) return;
    kit_.services.loadInvite();
}

void EndScreen::onFacebookHandler() {
    if (!kit_.services.hasSocial()) return;
    kit_.services.openSession();
    onCloseHandler();
}

// Keeps two remembered buttons: overed_ under the pointer, for the highlight, and target_ where
// the press began. Both are only compared as addresses and never followed.
void EndScreen::onTouch(engine::Event& event) {
    const auto highlighted = [&](const engine::DisplayObject* object) {
        for (const engine::ButtonPtr& button : {endButton_, shareButton_, papers_.inviteButton()}) {
            if (button.get() == object) return button;
        }
        return engine::ButtonPtr();
    };
    const engine::Touch* touch = event.touch(this);
    if (!touch) {
        // The pointer has left the screen's buttons.
        if (auto button = highlighted(overed_)) button->setFilter(nullptr);
        overed_ = nullptr;
        return;
    }
    engine::DisplayPtr hit = hitTest(globalToLocal(touch->global));
    const engine::DisplayObject* under = nullptr;
    // The walk goes up to this screen without stopping at the first button, so with nested buttons
    // the outermost one counts.
    for (const engine::DisplayObject* object = hit.get(); object && object != this; object = object->parentObject()) {
        if (dynamic_cast<const engine::Button*>(object)) under = object;
    }
    switch (touch->phase) {
        case engine::TouchPhase::Hover:
            // Filters change only when the pointer passes to another button. highlighted returns
            // null for a button outside its list, which then gets no filter.
            if (under != overed_) {
                if (auto button = highlighted(overed_)) button->setFilter(nullptr);
                if (auto button = highlighted(under)) button->setFilter(papers_.hFilter());
                overed_ = under;
            }
            break;
        case engine::TouchPhase::Began: target_ = under; break;
        case engine::TouchPhase::Ended:
            if (target_ && under == target_) kit_.click();
            target_ = nullptr;
            break;
        default: break;
    }
}

}  // namespace screens
