// What shows before the game's own assets are in: the logo on the sky-blue stage with a progress line under
// it, the two store buttons, and in a web page an advertising picture. It lies on the layer above the stage.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/Signal.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace game {

class LoadingScreen {
public:
    // Reference width of the logo's and buttons' scale; where the logo stands, as a share of the height.
    static constexpr float referenceWidth = 730, phoneLogoHeight = 0.5f, logoHeight = 0.58f;
    static constexpr float storeRow = 542.0f / 640, storeOffset = 170.0f / 300;

    LoadingScreen(engine::Engine& engine, bool phone);

    // Loads the logo, the store buttons and the font of the progress line; `ready` runs when they are in
    // (or failed: the screen then shows what it can, the error is logged).
    void load(std::function<void()> ready);
    // Runs `then` once what load() loads is in: at once when it is, else after `ready`. Dropping the handle
    // before then cancels it.
    [[nodiscard]] platform::Handle whenLoaded(std::function<void()> then);
    // The store buttons open these addresses; an empty one leaves its button out.
    void setStoreLinks(std::string android, std::string apple, std::function<void(const std::string&)> open);
    // The web advertising picture: 300 × 260, centred 160 pixels above the stage's centre.
    void setAdvert(engine::Texture picture);
    void removeAdvert();

    // The progress line, and the second line that the first progress report empties.
    void setProgress(const std::string& text);
    void clearSecondLine();
    // A failure that stops start-up, in a box wide enough for a file's name and the reason.
    void setError(const std::string& text);
    // The logo with its progress lines; null until its pictures are loaded.
    const engine::ContainerPtr& logo() const { return logo_; }

    void showLogo(bool on);
    // Takes the logo and the store buttons off the layer, or puts the logo back (after a lost context).
    void removeLogoAndButtons();
    void putLogoBack();
    bool logoOnStage() const;
    // Hides the whole layer's share of the loading screen.
    void hideLayer();

    // Places everything for the stage's size.
    void layout();

private:
    engine::Engine& engine_;
    bool phone_;
    engine::ContainerPtr layer_;
    engine::ContainerPtr logo_;
    engine::TextFieldPtr progress_, second_;
    engine::ButtonPtr android_, apple_;
    engine::ImagePtr advert_;
    bool loaded_ = false;
    engine::Signal<> loadedSignal_;
};

}  // namespace game
