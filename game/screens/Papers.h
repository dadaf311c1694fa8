// What the start and end screens share: the backdrop, the main paper and the friends' paper, the ranking
// list on it with the Invite and Connect buttons, the close button, the goal rows, and the layout of the
// two papers side by side (landscape) or one below the other (portrait).
#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Group.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "game/core/Overlays.h"
#include "game/screens/FriendsRanking.h"
#include "game/screens/GoalRows.h"
#include "game/screens/ScreenKit.h"

namespace screens {

// How a screen's layout differs from the other's.
struct PaperLook {
    GoalRowsLook goals;
    RankingLook ranking;
    // The end screen shows Invite in portrait to everybody, with Connect over it for a guest.
    bool inviteAlwaysInPortrait = false;
    float connectLabelTop = 22;  // the Connect label reaches this far above the button's centre
};

// Held by each of the two screens; it draws into its screen and lays it out.
class Papers {
public:
    // The bamboo mat frames the paper closely, as a mat under a sheet does.
    static constexpr float backdropScale = 1.1f, backdropLift = 10;
    static constexpr float portraitFill = 0.9f, landscapeFill = 0.85f;
    // In portrait what reaches past the paper's sides keeps this share of the stage's half width.
    static constexpr float portraitReach = 0.98f;
    static constexpr float friendsOverlap = 20, landscapeOverlap = 50, landscapeStretch = 1.6f;
    static constexpr float portraitButtonRise = 40, landscapeButtonRise = 60, shortList = 400;
    static constexpr float flipTurn = 0.9f;
    static constexpr double flipSeconds = 1.1;

    Papers(ScreenKit& kit, core::Overlay& screen, PaperLook look);

    // Lays the screen out for the stage; redraws the ranking when the papers turned.
    void onResize();
    // Redraws the ranking list of `currentLevel` in the present layout, or empties it.
    void updateRating();
    // Empties the list until its rows arrive.
    void clearRanking();
    int currentLevel = 0;
    int currentListN = 0;

    const engine::ImagePtr& mainPaper() const { return back1_; }
    const engine::ImagePtr& friendsPaper() const { return back3_; }
    const engine::ButtonPtr& inviteButton() const { return inviteButton_; }
    const engine::ButtonPtr& facebookButton() const { return facebookButton_; }
    const engine::ButtonPtr& closeButton() const { return closeButton_; }
    const FriendsRanking& ranking() const { return ranking_; }
    const engine::ContainerPtr& list() const { return scroll_; }
    GoalRows& goalRows() { return goalRows_; }

    // The backdrop and the papers, lowest; the screen's own objects go above.
    void buildPapers();
    // The close, Invite and Connect buttons and the list, above the screen's own objects.
    void buildFriendControls();
    // The handlers of the Invite button (also the list's controls), Connect and close.
    std::function<void()> onInvite, onFacebook, onClose;
    // Turns the screen in from `turn` radians about its vertical axis; `done` runs once it faces the player.
    void flipIn(float turn, std::function<void()> done = {});
    void stopFlip();
    // A part of the screen that may reach past the main paper's sides (the end screen's branch); while it
    // shows, the portrait layout keeps it on the stage.
    void addOverhang(engine::DisplayPtr part) { overhangs_.push_back(std::move(part)); }
    bool landscapeLayout() const;
    const std::shared_ptr<engine::ColorMatrixFilter>& hFilter() const { return hFilter_; }
    float mainHeight() const { return back1_->texture().height(); }
    float mainWidth() const { return back1_->texture().width(); }

private:
    void showInviteButtons(bool landscape, float listHeight);
    float topBarHeight() const;
    // The stage row that the screen's top keeps below: the top bar, or the panels of a level below it.
    float topLimit() const;
    // The screen's half width in portrait, in its own units: the paper, the close button and the overhangs.
    float portraitHalfWidth() const;
    void layoutPortrait(float w, float h);
    void layoutLandscape(float w, float h);
    engine::ButtonPtr blueButton(std::string_view key, float labelTop);

    ScreenKit& kit_;
    core::Overlay& screen_;
    PaperLook look_;
    engine::animation::Group animations_;
    std::shared_ptr<engine::ColorMatrixFilter> hFilter_ = ScreenKit::highlight();
    engine::ImagePtr back0_, back1_, back3_;
    engine::ButtonPtr closeButton_, inviteButton_, facebookButton_;
    engine::ContainerPtr scroll_ = std::make_shared<engine::Container>();
    FriendsRanking ranking_;
    GoalRows goalRows_;
    std::vector<engine::DisplayPtr> overhangs_;
};

}  // namespace screens
