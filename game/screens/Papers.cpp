/*
 * Builds and lays out a screen of two papers, the main one and a friends paper that stands below
 * it in portrait and turned beside it in landscape. buildPapers() must run before
 * buildFriendControls(), which places the close button by the main paper, and both before
 * onResize(). The rotation of back3_ is the record of the current layout, which the ranking and
 * the buttons read. Taps leave through the callbacks, which are looked up at the tap and may be
 * empty.
 */
#include "game/screens/Papers.h"

#include <algorithm>
#include <numbers>

#include "game/screens/LevelHooks.h"
#include "game/screens/TopBar.h"

namespace screens {

namespace {

constexpr std::string_view wins = "wins";
constexpr core::TextBox blueLabel{.w = 200, .h = 40, .size = 40};
constexpr float phoneCloseScale = 0.85f, closeScale = 0.5f, closePivotShare = 0.75f;
constexpr float closeHover = 1.1f, closeDown = 0.9f;
constexpr float listPortraitX = 130, listPortraitY = 47, listLandscapeX = 90, listLandscapeY = 175;
constexpr float landscapeSideShift = 90, landscapeLift = -30;

}  // namespace

// ranking_ is given *scroll_ and hFilter_, so the class must declare those two before it: members
// are initialised in the order of declaration. The screen starts hidden and turned by flipTurn;
// flipIn() turns it to the front.
Papers::Papers(ScreenKit& kit, core::Overlay& screen, PaperLook look)
    : kit_(kit),
      screen_(screen),
      look_(look),
      animations_(kit.clock),
      ranking_(kit, *scroll_, hFilter_, look.ranking),
      goalRows_(kit, screen, look.goals) {
    screen_.setVisible(false);
    screen_.setRotationY(flipTurn);
    ranking_.onInvite = [this] {
        if (onInvite) onInvite();
    };
}

void Papers::buildPapers() {
    back0_ = kit_.image(wins, "back2");
    back0_->setPivot(back0_->width() / 2, back0_->height() / 2 - backdropLift);
    back0_->setScale(backdropScale);
    back3_ = kit_.image(wins, "paperFriends3");
    back3_->centrePivot();
    back1_ = kit_.image(wins, "paperFriends1");
    back1_->centrePivot();
    // Added from back to front, so the main paper covers the strip where the friends paper
    // overlaps it.
    for (const engine::ImagePtr& paper : {back0_, back3_, back1_}) {
        paper->setTouchable(false);
        screen_.addChild(paper);
    }
}

// The label box is centred across the button, and its top lies `labelTop` above the button's
// centre. The button's position is left to the layout methods.
engine::ButtonPtr Papers::blueButton(std::string_view key, float labelTop) {
    auto button = std::make_shared<engine::Button>(kit_.texture(wins, "blue_button"));
    button->setPivot(pictureWidth(*button) / 2, pictureHeight(*button) / 2);
    auto label = kit_.sprites.createLanguageSprite(blueLabel, kit_.text(key));
    label->setPosition(pictureWidth(*button) / 2 - blueLabel.w / 2.0f, pictureHeight(*button) / 2 - labelTop);
    button->contents()->addChild(label);
    screen_.addChild(button);
    return button;
}

void Papers::buildFriendControls() {
    closeButton_ = std::make_shared<engine::Button>(kit_.texture(wins, "close2"));
    closeButton_->setScaleWhenDown(closeDown);
    const bool phone = kit_.mode.isMobile;
    // On a phone the pivot lies at three quarters of the width, so the larger button reaches less
    // far past the paper's corner: of 100 units, 75 lie to the left of it and 25 to the right.
    closeButton_->setPivot(closeButton_->width() * (phone ? closePivotShare : 0.5f), closeButton_->height() / 2);
    closeButton_->setScale(phone ? phoneCloseScale : closeScale);
    closeButton_->setPosition(back1_->width() / 2, -back1_->height() / 2);
    closeButton_->setUseHandCursor(true);
    closeButton_->onTriggered([this] {
        if (onClose) onClose();
    });
    screen_.addChild(closeButton_);
    screen_.addChild(scroll_);
    inviteButton_ = blueButton("popUpTextInviteFriends", 25);
    inviteButton_->onTriggered([this] {
        if (onInvite) onInvite();
    });
    facebookButton_ = blueButton("buttonConnect", look_.connectLabelTop);
    facebookButton_->onTriggered([this] {
        if (onFacebook) onFacebook();
    });
    // The close button grows under the pointer.
    closeButton_->on(engine::EventType::Touch, [this](engine::Event& event) {
        // Scales from the resting size each time, so repeated hover events do not add up: 0.5
        // becomes 0.55, and any touch event without a hover brings back 0.5.
        const float rest = kit_.mode.isMobile ? phoneCloseScale : closeScale;
        const engine::Touch* hover = event.touch(closeButton_.get(), engine::TouchPhase::Hover);
        closeButton_->setScale(hover ? rest * closeHover : rest);
    });
}

// Gives 0 when there is no top bar or the overlay there is of another type.
float Papers::topBarHeight() const {
    auto bar = std::dynamic_pointer_cast<TopBar>(kit_.overlays.topBar);
    return bar ? bar->barHeight() : 0;
}

// The lower edge of whichever reaches further down, the top bar or the level's panels. A scene
// that is no level adds nothing.
float Papers::topLimit() const {
    const auto* level = dynamic_cast<const LevelHooks*>(kit_.services.currentScene().get());
    return std::max(topBarHeight(), level ? level->topPanelsBottom() : 0);
}

// The exact comparison works because layoutPortrait() sets the rotation to exactly 0.
bool Papers::landscapeLayout() const {
    return back3_->rotation() != 0;
}

// The furthest reach from the screen's x = 0 to either side, in the screen's own units, counting
// visible parts only. With a half paper of 200 and a close button ending at 230 it gives 230.
float Papers::portraitHalfWidth() const {
    float half = back1_->texture().width() / 2;
    std::vector<engine::DisplayPtr> parts = overhangs_;
    parts.push_back(closeButton_);
    for (const engine::DisplayPtr& part : parts) {
        if (!part->visible()) continue;
        const engine::Rect r = part->bounds(&screen_);
        half = std::max({half, -r.x, r.right()});
    }
    return half;
}

void Papers::onResize() {
    const float w = kit_.stageWidth(), h = kit_.stageHeight();
    // Must be read before the layout below, which changes the rotation it is taken from.
    const bool wasLandscape = landscapeLayout();
    screen_.setPosition(w / 2, h / 2);
    // A square stage counts as landscape.
    const bool landscape = !(h > w);
    if (landscape) {
        layoutLandscape(w, h);
    } else {
        layoutPortrait(w, h);
    }
    // The list is redrawn only when the layout changed sides, and after the new rotation is set,
    // since updateRating() reads it.
    if (wasLandscape != landscape) updateRating();
}

// The friends paper is placed first because the column's height is measured from it. The pivot
// then moves the column down by half the top limit, converted to screen units: with 300 above, 500
// below, a limit of 60 and a scale of 0.5 it is 100 - 60 = 40, so the column's middle at 100 lands
// 30 below the stage's middle.
void Papers::layoutPortrait(float w, float h) {
    const float mainW = back1_->texture().width(), mainH = back1_->texture().height();
    const float friendsH = back3_->texture().height();
    const float top = topLimit();
    back3_->setRotation(0);
    back3_->setScaleX(1);
    back3_->setScaleY(1);
    back3_->setPosition(0, mainH / 2 + friendsH / 2 - friendsOverlap);
    // The column from the close button's top to the friends paper's foot, in the screen's own units.
    const float above = std::max(mainH / 2, -closeButton_->bounds(&screen_).y);
    const float below = back3_->y() + friendsH / 2;
    // The width sets the scale first, by the paper alone and by all that sticks out beside it,
    // whichever is tighter. The next line lowers it further if the column is too tall.
    float scale = std::min(w / mainW * portraitFill, w / 2 * portraitReach / portraitHalfWidth());
    if ((above + below) * scale > (h - top) * portraitFill) scale = (h - top) / (above + below) * portraitFill;
    // The column's middle stands in the middle of the stage below the top limit.
    screen_.setPivot(0, (below - above) / 2 - top / 2 / scale);
    const float buttonY = back3_->y() + friendsH / 2 - portraitButtonRise;
    for (const auto& button : {inviteButton_, facebookButton_}) button->setPosition(back3_->x(), buttonY);
    showInviteButtons(false, 0);
    scroll_->setPosition(back3_->x() - listPortraitX, back3_->y() - listPortraitY);
    screen_.setScale(scale);
}

void Papers::layoutLandscape(float w, float h) {
    const float mainW = back1_->texture().width(), mainH = back1_->texture().height();
    const float friendsW = back3_->texture().width(), friendsH = back3_->texture().height();
    // After the quarter turn the paper's height runs across the stage, so the stretch set with
    // setScaleY() widens it there: a height of 300 stretched by 1.2 would take 360 across.
    const float turnedW = friendsH * landscapeStretch, turnedH = friendsW;
    float scale = (h - topBarHeight()) / mainH * landscapeFill;
    if ((mainW + turnedW) * scale > w * landscapeFill) scale = w / (mainW + turnedW) * landscapeFill;
    back3_->setRotation(std::numbers::pi_v<float> / 2);
    back3_->setScaleX(1);
    back3_->setScaleY(landscapeStretch);
    back3_->setPosition(mainW / 2 + turnedW / 2 - landscapeOverlap, 0);
    screen_.setPivot((turnedW - landscapeSideShift) / 2, landscapeLift);
    const float buttonY = back3_->y() + turnedH / 2 - landscapeButtonRise;
    for (const auto& button : {inviteButton_, facebookButton_}) {
        button->setPosition(back3_->x(), buttonY);
        button->setVisible(false);
    }
    scroll_->setPosition(back3_->x() - listLandscapeX, back3_->y() - listLandscapeY);
    // Uses the height of the list as drawn so far. When the layout has changed sides, onResize()
    // redraws the list and decides on the buttons again.
    showInviteButtons(true, scroll_->height());
    screen_.setScale(scale);
}

// An empty fb_id marks a guest. `listHeight` matters only in landscape, so the portrait layout
// passes 0.
void Papers::showInviteButtons(bool landscape, float listHeight) {
    const bool guest = kit_.player.fb_id.empty();
    if (!landscape) {
        inviteButton_->setVisible(look_.inviteAlwaysInPortrait || !guest);
        facebookButton_->setVisible(guest);
        return;
    }
    // In landscape the buttons share their place with the foot of the list, so they show only
    // while it is short, and then just one of them: connect for a guest, invite otherwise.
    const bool room = listHeight < shortList;
    inviteButton_->setVisible(room && !guest);
    facebookButton_->setVisible(room && guest);
}

void Papers::updateRating() {
    const bool landscape = landscapeLayout();
    // With one entry or none, currentListN keeps its former value. The buttons are decided again
    // afterwards because the list's height may have changed.
    if (ranking_.updateRating(currentLevel, landscape)) currentListN = currentLevel;
    showInviteButtons(landscape, scroll_->height());
}

void Papers::clearRanking() {
    ranking_.clear();
    ranking_.drawEmptyPlaces(landscapeLayout());
}

void Papers::stopFlip() {
    animations_.stopTweensOf(&screen_);
}

// Stops a running flip first, so that two tweens never write the same rotation. The screen jumps
// to `turn` at once and swings from there to 0.
void Papers::flipIn(float turn, std::function<void()> done) {
    stopFlip();
    screen_.setRotationY(turn);
    // shared_from_this() needs the screen to be owned by a shared_ptr already, or it throws.
    auto& flip = animations_.tween(screen_.shared_from_this(), flipSeconds, engine::animation::Easing::EaseOutElastic)
                     ->to(engine::Property::RotationY, 0)
                     .to(engine::Property::Rotation, 0);
    if (done) flip.onComplete(std::move(done));
}

}  // namespace screens
