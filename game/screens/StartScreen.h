// The pop-up before a level: its title and goals, four booster holes with the count held and a purchase
// for coins, the friends' ranking, Play, Invite or Connect, and close. Play takes a life and starts the level.
#pragma once

#include <array>

#include "engine/display/NineSlice.h"
#include "game/screens/Papers.h"

namespace screens {

class StartScreen : public core::StartScreenRole {
public:
    static constexpr float defaultTurn = 0.9f, arrowTurn = 0.4f;
    static constexpr int holes = 4;
    static constexpr double shopDelay = 1;

    explicit StartScreen(ScreenKit& kit);

    void show(int level) override { show(level, defaultTurn); }
    void show(int level, float ry);
    void hide();
    void onResize() override { papers_.onResize(); }
    void onPrevLevel();
    void onNextLevel();
    void onPlayHandler();
    void onInviteHandler();
    void onFacebookHandler();
    void updateLevel();
    void updateBoosters();
    void updateRating() { papers_.updateRating(); }
    // Buys one booster of shop tab i, slot j for coins.
    void buyItem(int i, int j);

    int currentLevel() const { return papers_.currentLevel; }
    int currentListN() const { return papers_.currentListN; }
    bool timeLevel = false;
    Papers& papers() { return papers_; }
    const engine::ButtonPtr& playButton() const { return playButton_; }
    const engine::NineSlicePtr& levelPanel() const { return levelPanel_; }
    // The holder of the title on the level panel.
    const engine::ContainerPtr& title() const { return levelText_; }
    const engine::ImagePtr& hole(int k) const { return holes_[static_cast<size_t>(k)]; }
    const engine::ImagePtr& icon(int k) const { return icons_[static_cast<size_t>(k)]; }
    const engine::ContainerPtr& count(int k) const { return counts_[static_cast<size_t>(k)]; }

private:
    struct Hole {
        int tab, slot;
        float x, y;
        std::string_view icon;
    };
    static const std::array<Hole, holes> holeTable;

    void build();
    void onTouch(engine::Event& event);
    int holeOf(const engine::DisplayObject* object) const;
    const engine::DisplayObject* elementAt(engine::Point global);
    void setHover(const engine::DisplayObject* object, bool on);
    void showHoles();
    void pulsePlay();
    int itemValue(int tab, int slot, std::string core::ShopItem::*field) const;

    ScreenKit& kit_;
    Papers papers_;
    engine::animation::Group animations_;
    std::array<engine::ImagePtr, holes> holes_, icons_;
    std::array<engine::ContainerPtr, holes> counts_;
    engine::ButtonPtr playButton_;
    engine::NineSlicePtr levelPanel_;
    engine::ContainerPtr levelText_;
    const engine::DisplayObject* target_ = nullptr;
    const engine::DisplayObject* overed_ = nullptr;
};

}  // namespace screens
