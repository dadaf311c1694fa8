// The pop-up over a finished level: cleared or failed, the score and star flowers on a win, the goals marked
// met or not after a fail, the friends' ranking, and the way on: Next, Again, Share, Invite, Connect, Close.
#pragma once

#include <array>

#include "game/core/LevelResult.h"
#include "game/screens/Papers.h"

namespace screens {

class EndScreen : public core::Overlay {
public:
    static constexpr double activateDelay = 0.1;
    static constexpr int keyLevels = 1000, levelsPerPage = 30;

    explicit EndScreen(ScreenKit& kit);

    // Shows the result of the level that just ended.
    void show(const core::LevelResult& result);
    void activate();
    void hide();
    void onResize() override { papers_.onResize(); }
    void updateRating() { papers_.updateRating(); }
    void onCloseHandler();
    void onNextHandler();
    void onAgainHandler();
    void onShareHandler();
    void onInviteHandler();
    void onFacebookHandler();

    int currentLevel() const { return papers_.currentLevel; }
    const core::LevelResult& result() const { return result_; }
    const engine::ButtonPtr& nextButton() const { return endButton_; }
    const engine::ButtonPtr& againButton() const { return endButton2_; }
    const engine::ButtonPtr& shareButton() const { return shareButton_; }
    bool flowerShown(int star) const { return flowers_[static_cast<size_t>(star)]->visible(); }
    const engine::ImagePtr& flower(int star) const { return flowers_[static_cast<size_t>(star)]; }
    Papers& papers() { return papers_; }

    // The title and, after a win, the score.
    const engine::ContainerPtr& titleText() const { return txt_; }
    const engine::ContainerPtr& scoreText() const { return txt2_; }
    const engine::ImagePtr& branch() const { return branch_; }

private:
    void build();
    engine::ButtonPtr addButton(std::string_view picture, float x);
    void onTouch(engine::Event& event);
    void leaveForMap();
    void showBranch(bool shown);
    // On a win the branch stands at the paper's left edge: a text that would reach it moves right of it, and
    // shrinks when the room beside the branch is too narrow for it.
    void keepClearOfBranch(engine::Container& text, const core::TextBox& box) const;
    // The map page a level lies on.
    static int pageOf(int level) { return (level - 2) / levelsPerPage + 1; }

    ScreenKit& kit_;
    Papers papers_;
    engine::animation::Group animations_;
    core::LevelResult result_;
    engine::ImagePtr branch_;
    std::array<engine::ImagePtr, 3> buds_, flowers_;
    engine::ButtonPtr endButton_, endButton2_, shareButton_;
    engine::ContainerPtr txt_, txt2_;
    const engine::DisplayObject* overed_ = nullptr;
    const engine::DisplayObject* target_ = nullptr;
};

}  // namespace screens
