// What a scene or an overlay may ask of the application that holds it. `App` implements it; scenes and
// screens get a reference and never include the application itself.
#pragma once

#include <string>

#include "game/core/LevelResult.h"

namespace core {

// The dimming of a modal window: the platform's default, or the darker one that popups pass.
enum class FadeLook { Default, Dark };

class Shell {
public:
    virtual ~Shell() = default;

    // Asks to play level `level`; with `screen` its start screen opens first. Returns false when refused
    // (a slide runs, the shop is open, no lives...), so the caller shows nothing.
    virtual bool startLevel(int level, bool screen) = 0;
    // Shows the level scene for the level started last (after startLevel accepted it without the screen).
    virtual void showLevel() = 0;
    // Shows the map on a page (1 to 7); 0 means the page of the highest open level.
    virtual void showMap(int page) = 0;
    // Opens the editor on a level.
    virtual void showEditor(int level) = 0;
    // A level is over: keeps and sends the result, and shows the end screen.
    virtual void finishLevel(const LevelResult& result) = 0;
    // Toggles the shop; `tab` 0 closes an open shop.
    virtual void openShop(int tab) = 0;
    // The message bar.
    virtual void showError(const std::string& message, bool hide = true) = 0;
    virtual void hideError(double delay = 1.7) = 0;
    virtual void showNoLives() = 0;
    virtual void showGamesBanner(const std::string& text = "") = 0;
    // Plays a replay code, or starts a level from a position code (refused with a message and the map).
    virtual void startReplay(const std::string& code) = 0;
    virtual void startPosition(const std::string& code) = 0;
    // Modal dimming of the current scene; fades do not nest, one unfade releases.
    virtual void fade(FadeLook look = FadeLook::Default) = 0;
    virtual void unfade() = 0;
    // Analytics of a page; nothing elsewhere.
    virtual void trackPageview(const std::string& page) = 0;
    virtual void trackEvent(const std::string& category, const std::string& action, const std::string& label) = 0;
};

}  // namespace core
