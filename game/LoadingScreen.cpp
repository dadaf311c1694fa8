/*
 * Shows the logo, the progress text, the store buttons and an advert on a layer of its own while
 * the game loads. The logo and its text lines exist only once load() has finished; until then the
 * calls that change them do nothing. Whatever adds a part calls layout(), which places all of them
 * anew from the stage's size. Parts taken off the stage are kept, except the advert, so that
 * putLogoBack() can return the logo.
 */
#include "game/LoadingScreen.h"

#include <algorithm>

#include "platform/Log.h"

namespace game {

namespace {

constexpr float progressWidth = 300, progressHeight = 50, progressSize = 20, secondSize = 14, lineGap = 4;
constexpr float errorWidth = 640, errorHeight = 120;
constexpr float advertWidth = 300, advertHeight = 260, advertRise = 160;
constexpr uint32_t white = 0xffffff;

}  // namespace

// The layer is made at once, so it can be hidden or given an advert before any picture has loaded.
LoadingScreen::LoadingScreen(engine::Engine& engine, bool phone) : engine_(engine), phone_(phone) {
    layer_ = std::make_shared<engine::Container>();
    engine_.layerAbove().addChild(layer_);
}

void LoadingScreen::load(std::function<void()> ready) {
    auto& assets = engine_.assets();
    // The loose pictures come with their resolutions; the font is the one of the progress line. Of the loose
    // pictures only the logo and the store buttons show before long, and they are small: all wait packed.
    assets.enqueue("loose.xml", engine::AssetLoader::Hold::Packed);
    assets.enqueue("gold.fnt");
    assets.load(nullptr, [this, ready = std::move(ready)](const std::vector<std::string>& errors) {
        // Errors are only logged and the start goes on: without the font, for one, the logo simply
        // has no text lines.
        for (const std::string& error : errors) platform::logError("loading screen: {}", error);
        auto& assets = engine_.assets();
        logo_ = std::make_shared<engine::Container>();
        auto picture = std::make_shared<engine::Image>(assets.texture("loadlogo"));
        // With the pivot in the middle, the logo's position is its centre and scaling keeps it
        // there.
        picture->setPivot(picture->quadWidth() / 2, picture->quadHeight() / 2);
        logo_->addChild(picture);
        if (auto font = assets.font("gold")) {
            const float top = picture->quadHeight() / 2 + lineGap;
            progress_ =
                std::make_shared<engine::TextField>(progressWidth, progressHeight, "", font, progressSize, white);
            progress_->setPosition(-progressWidth / 2, top);
            second_ = std::make_shared<engine::TextField>(progressWidth, progressHeight, "", font, secondSize, white);
            second_->setPosition(-progressWidth / 2, top + progressHeight);
            logo_->addChild(progress_);
            logo_->addChild(second_);
        }
        layer_->addChild(logo_);
        layout();
        // A page shows a logo of its own while the program downloads; it gives way once this one is up.
        if (auto& page = engine_.platform().page(); page.available()) page.call("loadingShown", {});
        // Runs before loaded_ is set and the signal goes out: a whenLoaded() call made inside
        // ready is connected first and then served by the emit that follows.
        if (ready) ready();
        loaded_ = true;
        loadedSignal_.emit();
    });
}

// After loading, the function runs at once, inside this call, and the handle returned is empty.
platform::Handle LoadingScreen::whenLoaded(std::function<void()> then) {
    if (!loaded_) return loadedSignal_.connect(std::move(then));
    then();
    return {};
}

void LoadingScreen::setStoreLinks(std::string android, std::string apple,
                                  std::function<void(const std::string&)> open) {
    auto& assets = engine_.assets();
    // Gives null for an empty link or a picture that is not there; layout() passes over such a
    // button.
    auto make = [&](const char* picture, std::string link) -> engine::ButtonPtr {
        if (link.empty()) return nullptr;
        engine::Texture texture = assets.texture(picture);
        if (!texture) return nullptr;
        auto button = std::make_shared<engine::Button>(texture);
        button->setPivot(button->width() / 2, button->height() / 2);
        button->onTriggered([open, link] { open(link); });
        layer_->addChild(button);
        return button;
    };
    android_ = make("store_android", std::move(android));
    apple_ = make("store_ios", std::move(apple));
    layout();
}

void LoadingScreen::setAdvert(engine::Texture picture) {
    // Only one advert is held, so an earlier one goes first.
    removeAdvert();
    advert_ = std::make_shared<engine::Image>(std::move(picture));
    // Whatever the picture's own size, it is drawn 300 by 260.
    advert_->setWidth(advertWidth);
    advert_->setHeight(advertHeight);
    // Above the logo.
    layer_->addChild(advert_);
    layout();
}

void LoadingScreen::removeAdvert() {
    // Makes the call harmless when there is no advert, as on the first setAdvert().
    if (!advert_) return;
    advert_->removeFromParent();
    advert_->dispose();
    advert_.reset();
}

void LoadingScreen::setProgress(const std::string& text) {
    if (progress_) progress_->setText(text);
}

void LoadingScreen::setError(const std::string& text) {
    if (!progress_) return;
    // An error needs more room than a progress figure: the box grows from 300 by 50 to 640 by 120,
    // and its x moves to -320 to stay centred under the logo. At that height it reaches over the
    // second line, which is therefore emptied.
    progress_->setBox(errorWidth, errorHeight);
    progress_->setX(-errorWidth / 2);
    engine::text::TextFormat format = progress_->format();
    format.wordWrap = true;
    format.autoScale = true;
    progress_->setFormat(format);
    progress_->setText(text);
    clearSecondLine();
}

void LoadingScreen::clearSecondLine() {
    if (second_) second_->setText("");
}

void LoadingScreen::showLogo(bool on) {
    if (logo_) logo_->setVisible(on);
}

bool LoadingScreen::logoOnStage() const {
    // A logo hidden by showLogo() still counts as on the stage, since only its parent is asked
    // for.
    return logo_ && logo_->parent() != nullptr;
}

void LoadingScreen::removeLogoAndButtons() {
    for (engine::DisplayObject* part :
         {static_cast<engine::DisplayObject*>(logo_.get()), static_cast<engine::DisplayObject*>(android_.get()),
          static_cast<engine::DisplayObject*>(apple_.get())}) {
        // Any of the three may be null, when its picture, link or font of loading never arrived;
        // the parts are taken off the stage but not disposed of.
        if (part) part->removeFromParent();
    }
}

void LoadingScreen::putLogoBack() {
    if (logo_ && !logo_->parent()) layer_->addChild(logo_);
}

void LoadingScreen::hideLayer() {
    layer_->setVisible(false);
}

void LoadingScreen::layout() {
    const float w = engine_.stage().stageWidth(), h = engine_.stage().stageHeight();
    // A stage without a width has nothing to lay out yet.
    if (w <= 0) return;
    if (advert_) {
        advert_->setPosition(w / 2 - advertWidth / 2 * advert_->scaleX(),
                             h / 2 - advertHeight / 2 * advert_->scaleX() - advertRise);
    }
    if (!logo_) return;
    // The longer side decides, so turning a phone keeps the logo's size: half of referenceWidth
    // gives 0.5, and a larger stage never goes above 1.
    const float scale = std::min(1.0f, std::max(w, h) / referenceWidth);
    logo_->setScale(scale);
    // Each layout shows the logo again, even after showLogo(false).
    logo_->setVisible(true);
    logo_->setPosition(w / 2, h * (phone_ ? phoneLogoHeight : logoHeight));
    const float buttonY = h * storeRow;
    if (android_) {
        android_->setScale(scale);
        // The buttons stand on either side of the middle, each shifted by storeOffset times its
        // own width.
        android_->setPosition(w / 2 - android_->width() * storeOffset, buttonY);
    }
    if (apple_) {
        apple_->setScale(scale);
        apple_->setPosition(w / 2 + apple_->width() * storeOffset, buttonY);
    }
}

}  // namespace game
