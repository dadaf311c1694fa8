// The bar along the top of the screen: lives with the next-life countdown hanging below, coins, on the map
// the logo and the invite button, in a level its number with help and exit, and the sound and music
// switches. Taps on the heart and the coins open the shop; the counts follow every change of the economy.
#pragma once

#include <memory>
#include <optional>

#include "engine/animation/Group.h"
#include "engine/display/Button.h"
#include "engine/display/NineSlice.h"
#include "game/core/Overlays.h"
#include "game/screens/HiddenReport.h"
#include "game/screens/QuickHelp.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/ToggleCodes.h"

namespace screens {

class TopBar : public core::TopBarRole {
public:
    static constexpr int fullLives = 5;
    static constexpr int countdownExtra = 3;
    // Seconds to the next life while the game plays offline.
    static constexpr int offlineRegenerationTime = 1797;
    static constexpr double tickSeconds = 1;
    static constexpr float designWidth = 730, landscapeHeight = 830;

    explicit TopBar(ScreenKit& kit);

    // The role the application calls.
    void showLevel() override;
    void hideLevel() override;
    void updateLevel() override;
    void updateLifes(int n = 0) override;
    void updateCoins(int n = 0) override;
    void setRegeneration(int r, int l) override;
    bool countingDown() const override { return lifeTimer_.active(); }
    void showCoins() override;
    void hideCoins() override;
    void hideHelp() override;
    void onResize() override;

    void hideTimerPanel();
    // Slides the bar in from above the stage, or out above it, keeping the map below it (TopBarSlide.cpp).
    void showTopBar();
    void hideTopBar(double time = 0.6);
    void shiftMap();
    // Keeps a zoomed-out map below the bar's lower edge at `edge` stage pixels.
    void shiftMapTo(float edge);
    void onHelpHandler();
    void onSoundHandler();
    void onMusicHandler();
    void onLeave();
    void exitHandler();
    // The bar's visible height in stage pixels; 0 or less while slid up.
    float paddingTop() const;
    // The bar's full height in stage pixels, wherever it is.
    float barHeight() const;
    float panelHeight() const { return paneltop_->height(); }

    // The splash screen's off marks, kept in step with the bar's own.
    void registerOffMarks(engine::DisplayPtr soundOff2, engine::DisplayPtr musicOff2);

    // State, for the application and tests.
    int lifes = 0;
    int regenerationTime = -1;
    int lifeTime = -1;
    int lifeShift = 0, coinShift = 0;
    ToggleCodes codes;
    const engine::ButtonPtr& likeButton() const { return likeButton_; }
    const std::shared_ptr<QuickHelp>& help() const { return help_; }
    const engine::ContainerPtr& timerPanel() const { return timerPanel_; }
    const engine::ContainerPtr& timerText() const { return timerText_; }
    const engine::ImagePtr& heartIcon() const { return heartIcon_; }
    const engine::NineSlicePtr& levelPanel() const { return levelPanel_; }
    const engine::NineSlicePtr& coinPlate() const { return coinBack_; }
    const engine::ContainerPtr& levelText() const { return levelText_; }
    bool levelMode() const { return levelPanel_->visible(); }
    void heartBeat();
    void heartShake();
    void coinBeat();
    void coinShake();
    void sendReport();

private:
    void build();
    void buildLives();
    void buildCoins();
    engine::NineSlicePtr addCounterPlate(const char* picture);
    engine::ImagePtr addTapArea(const char* picture, float width);
    void buildRightGroup();
    void buildTimerPanel();
    engine::ContainerPtr timerTitle() const;
    engine::ButtonPtr addButton(std::string_view picture, float pressScale);
    void addPhoneArea(const engine::ButtonPtr& button, float pivotShare);
    void updateLifeTimer();
    void drawCountdown();
    void placeCoinGroup();
    void placeOnPanel(engine::Container& number) const;
    void setCoinGroupVisible(bool shown);
    bool portrait() const { return kit_.portrait(); }
    bool shopShown() const;
    void showOffMarks();
    void runCode(ToggleCode code);
    void startPreview();

    // Touches (TopBarInput.cpp).
    void onTouch(engine::Event& event);
    enum class Element { None, Heart, Coin, Invite, Logo };
    Element elementAt(const engine::DisplayPtr& hit) const;
    void highlight(Element element, bool on);
    void release(Element pressed, Element under);

    ScreenKit& kit_;
    engine::animation::Group animations_;
    engine::animation::Group iconAnimations_;
    engine::animation::Group slides_;
    std::shared_ptr<engine::ColorMatrixFilter> hFilter_ = ScreenKit::highlight(), h2Filter_ = ScreenKit::highlight();
    engine::NineSlicePtr paneltop_, heartBack_, coinBack_, levelPanel_;
    engine::ImagePtr heartButton_, coinButton_, unlim_, tobrello_, likeIcon_, soundOff_, musicOff_;
    engine::ImagePtr heartIcon_, coinIcon_;
    engine::ButtonPtr likeButton_, helpButton_, exitButton_, soundButton_, musicButton_;
    engine::ContainerPtr lifeText_, coinText_, levelText_, timerPanel_, timerText_;
    std::weak_ptr<engine::DisplayObject> soundOff2_, musicOff2_;
    std::shared_ptr<QuickHelp> help_;
    HiddenReport report_;
    platform::Handle lifeTimer_, reportTimeout_;
    Element target_ = Element::None, overed_ = Element::None;
    engine::animation::TweenPtr levelPanelTween_;
    bool timerPanelShown_ = false;
};

}  // namespace screens
