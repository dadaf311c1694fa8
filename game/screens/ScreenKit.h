// What every screen is made with: the application's shared state and services, and the few helpers that
// all of them use (pictures by atlas and name, the click sound, the hover highlight, the stage's size).
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Clock.h"
#include "engine/animation/Group.h"
#include "engine/animation/Timers.h"
#include "engine/assets/Atlas.h"
#include "engine/display/Button.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "game/core/GameContext.h"
#include "game/screens/ScreenServices.h"
#include "platform/Audio.h"
#include "platform/Http.h"

namespace screens {

// The sound of a tap that ends where it began.
inline constexpr std::string_view clickSound = "click";
// Hover highlight: contrast and saturation raised.
inline constexpr float highlightContrast = 0.3f, highlightSaturation = 0.6f;

// A button's picture size before any scaling (its own scale changes width() and height()).
inline float pictureWidth(const engine::Button& button) {
    return button.background()->texture().width();
}
inline float pictureHeight(const engine::Button& button) {
    return button.background()->texture().height();
}

// A button that breathes: its scale grows to `rest` × (x, y) and back, with no end.
void pulse(engine::animation::Group& animations, const engine::DisplayPtr& button, float rest, float x, float y,
           double seconds);

struct ScreenKit {
    core::Shell& shell;
    ScreenServices& services;
    engine::animation::Clock& clock;
    engine::animation::Timers& timers;
    platform::Http& http;
    const core::Settings& settings;
    const core::RunMode& mode;
    core::Options& options;
    core::Player& player;
    core::ShopCatalogue& shop;
    core::Ratings& ratings;
    const core::Language& language;
    const core::TextSprites& sprites;
    core::Music& music;
    core::LevelHandOver& handOver;
    const core::Overlays& overlays;
    const core::ViewScale& view;
    // Assets by name; null or empty when not loaded.
    std::function<engine::AtlasPtr(std::string_view)> atlas;
    std::function<std::shared_ptr<platform::Sound>(std::string_view)> sound;
    // The stage: its size, and the top layer that the quick help lies on.
    engine::Stage& stage;
    // Whether sound effects are on (the application's switch).
    std::function<bool()> soundOn;
    std::function<void(bool)> setSoundOn;
    // The pointer's look (a hand over tappable things on computers).
    std::function<void(platform::Cursor)> setCursor;
    // Sends a key to the current scene as if typed (the top bar's developer codes).
    std::function<void(const platform::KeyEvent&)> pressKey;
    // The engine's clock in milliseconds since the start of the program.
    std::function<double()> programMillis;
    // A line for the page's console, in a web page only.
    std::function<void(std::string_view)> pageConsole;
    // A number from [0, 1) (the order of invite candidates).
    std::function<double()> random;
    // The seasonal theme's name, or "".
    std::string holyday;
    // The display order of the invite candidates, shared by the rankings of both screens.
    std::shared_ptr<std::vector<int>> friends2Order = std::make_shared<std::vector<int>>();

    // A picture of an atlas; an empty texture when either is missing.
    engine::Texture texture(std::string_view atlasName, std::string_view name) const;
    // An image of it (empty, and logged, when the picture is missing).
    engine::ImagePtr image(std::string_view atlasName, std::string_view name) const;
    // Plays a sound by name when sounds are on.
    void play(std::string_view name) const;
    void click() const { play(clickSound); }
    // A new hover highlight filter.
    static std::shared_ptr<engine::ColorMatrixFilter> highlight();
    // The language's text of a key.
    std::string text(std::string_view key) const { return language.languageTexts(key); }
    float stageWidth() const { return stage.stageWidth(); }
    float stageHeight() const { return stage.stageHeight(); }
    bool portrait() const { return stageHeight() > stageWidth(); }
};

}  // namespace screens
