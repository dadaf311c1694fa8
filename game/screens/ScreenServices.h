// What the screens ask of the application beyond the Shell: the game server's calls, the social facade, the
// slides of the top bar and the buttons that the application owns. The application implements it; a build
// without a game-server client or social network answers with the offline forms.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/Scene.h"

namespace screens {

class ScreenServices {
public:
    virtual ~ScreenServices() = default;

    // The scene shown now, or null; and the map page that the application takes as current.
    virtual std::shared_ptr<core::Scene> currentScene() const = 0;
    virtual int currentMapN() const = 0;
    // Whether the game plays from stored values without a server.
    virtual bool isOffline() const = 0;
    // A level slide or top-bar slide runs (level starts are refused meanwhile).
    virtual bool transitionScene() const = 0;
    virtual void setTransitionScene(bool running) = 0;

    // The level server's base address (reports go there); empty when there is none.
    virtual std::string levelHost() const = 0;

    // The game server. Each does nothing without a server token.
    virtual void soap_getLevel(int level, bool current) = 0;
    virtual void soap_buyItem(const std::string& itemId) = 0;
    virtual void soap_getLifeRegenerationRemain() = 0;
    // The developer identity's login (the splash screen's Connect in a developer run).
    virtual void soap_auth() = 0;

    // The social facade; `hasSocial` false means there is none and its calls do nothing.
    virtual bool hasSocial() const = 0;
    virtual void openSession() = 0;
    virtual void wallPost(const std::string& text, const std::string& replay, int prize) = 0;
    virtual void loadInvite() = 0;
    virtual void openFanPage() = 0;

    // Buttons that the application owns.
    virtual void showDailyButton() = 0;
    virtual void hideDailyButton() = 0;
    virtual void showGiftizButton() = 0;
    virtual void hideGiftizButton() = 0;
    // The rewarded-video strip is up: the top bar's slide-in leaves the scene dimmed under it.
    virtual bool videoBannerShown() const = 0;

    // The level the avatar walks to on the map after a win; 0 for none.
    virtual int& transitionLevel() = 0;
    // The map page shown now, if it is one: its player's picture put on the current level, its greeting
    // once the top bar is in, and where its picture lies (moving it refits the page and redraws it dimmed).
    struct MapPlace {
        float x = 0, y = 0, scale = 1;
    };
    virtual void placeAvatar() = 0;
    virtual void onMapReady() = 0;
    virtual std::optional<MapPlace> mapPlace() const = 0;
    virtual void moveMap(float y, float scale) = 0;
};

}  // namespace screens
