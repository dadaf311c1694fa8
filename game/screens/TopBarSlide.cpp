// The top bar's slides in and out, with the map kept under its lower edge at every step.
#include "game/screens/LevelHooks.h"
#include "game/screens/StartScreen.h"
#include "game/screens/TopBar.h"

namespace screens {

namespace {

using engine::Property;
using engine::animation::Easing;

constexpr double slideInSeconds = 1.2, likeInSeconds = 0.9, likeOutShare = 1.5, splashDelay = 0.01;
constexpr float mapWidth = 2048, mapHeight = 1024, nearCover = 0.1f, scaleStep = 5;

void hideStartScreen(const core::Overlays& overlays) {
    auto start = std::dynamic_pointer_cast<StartScreen>(overlays.startScreen);
    if (start && start->visible()) start->hide();
}

}  // namespace

void TopBar::showTopBar() {
    kit_.services.setTransitionScene(true);
    hideStartScreen(kit_.overlays);
    auto scene = kit_.services.currentScene();
    // Dimmed: with software rendering a fade sets no filter, and only the lost touch tells.
    const bool dimmed = scene && (scene->filter() || !scene->touchable());
    if (dimmed && !kit_.services.videoBannerShown()) kit_.shell.unfade();
    setVisible(true);
    kit_.services.hideDailyButton();
    kit_.services.hideGiftizButton();
    slides_.clear();
    slides_.tween(likeButton_, likeInSeconds, Easing::EaseOut)->to(Property::PivotY, 0);
    auto self = shared_from_this();
    slides_.tween(self, slideInSeconds, Easing::EaseOut)
        ->to(Property::PivotY, 0)
        .onUpdate([this] { shiftMap(); })
        .onComplete([this] {
            shiftMap();
            kit_.services.setTransitionScene(false);
            hideStartScreen(kit_.overlays);
            auto current = kit_.services.currentScene();
            // Phones too: the start took the invited friends' coins off the shown coins for the invite award
            // to pay back, and only a ready map opens it. A phone's facade takes no snapshot.
            if (current && current->isMap() && kit_.services.transitionLevel() == 0) kit_.services.onMapReady();
        });
}

void TopBar::hideTopBar(double time) {
    if (auto scene = kit_.services.currentScene()) scene->setTouchable(false);
    setPivotY(0);
    hideTimerPanel();
    slides_.clear();
    slides_.tween(likeButton_, likeOutShare * time, Easing::EaseOut)->to(Property::PivotY, likeButton_->height() / 2);
    slides_.tween(shared_from_this(), time, Easing::EaseOut)
        ->to(Property::PivotY, paddingTop() / scaleY())
        .onUpdate([this] { shiftMap(); })
        .onComplete([this] {
            // The map that followed the bar meets the stage's top edge: a quick slide (or one of no time)
            // leaves it no steps to get there.
            shiftMapTo(0);
            auto current = kit_.services.currentScene();
            auto splash = kit_.overlays.splashScreen;
            if (current && current->isMap() && splash && (kit_.mode.isMobile || kit_.mode.isLocal))
                slides_.delay(splashDelay, [splash] { splash->show(); });
            else if (current)
                current->setTouchable(true);  // no splash screen to give the touches back: the scene takes them
            setVisible(false);
        });
}

void TopBar::shiftMap() {
    const float edge = paddingTop();
    if (edge > 0) shiftMapTo(edge);
}

void TopBar::shiftMapTo(float edge) {
    const auto found = kit_.services.mapPlace();
    if (!found) return;
    const float w = kit_.stageWidth(), h = kit_.stageHeight();
    const ScreenServices::MapPlace& place = *found;
    const bool wide = 2 * (h - place.y) < w;
    if (wide) {
        if (place.scale - (w - place.x) / mapWidth < nearCover) kit_.services.moveMap(edge, place.scale);
        return;
    }
    if (place.scale - (h - place.y) / mapHeight < nearCover)
        kit_.services.moveMap(edge, place.scale + ((h - edge) / mapHeight - place.scale) / scaleStep);
}

}  // namespace screens
