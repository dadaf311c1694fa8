#include "game/TobrelloGame.h"

#include <cmath>

#include "engine/assets/PictureDecoder.h"
#include "platform/Log.h"

namespace game {

TobrelloGame::TobrelloGame(platform::Platform& platform, const core::Settings& settings, const CommandLine& line,
                           core::Factories factories)
    : platform_(platform), settings_(settings), line_(line), factories_(std::move(factories)) {
    const core::RunMode mode = core::RunMode::derive(platform.device(), settings, line.parameters);
    phone_ = mode.isMobile;
    installed_ = mode.isLocal;
    if (phone_) {
        // A phone of this size plays in this shape; before the engine, so that its stage has it from the start.
        platform.window().setOrientation(mode.phoneLandscape() ? platform::Orientation::Landscape
                                                               : platform::Orientation::Portrait);
    }
    engine_ = std::make_unique<engine::Engine>(platform, stageColor);
    engine_->setSkipUnchangedFrames(true);
    if (installed_) engine_->setSimulateMultitouch(true);
    loading_ = std::make_unique<LoadingScreen>(*engine_, phone_);
    loading_->load([this] {
        loading_->setStoreLinks(settings_.text("android_store_link"), settings_.text("apple_store_link"),
                                [this](const std::string& link) { platform_.browser().open(link); });
    });
    if (!installed_) fetchAdvert();
    resizeListener_ = engine_->stage().listen(engine::EventType::Resize, [this](engine::Event&) { onResize(); });
    retry_ = engine_->timers().after(firstResize, [this] { onResize(); });
    // The GPU context exists once the engine does.
    onContextCreated();
}

TobrelloGame::~TobrelloGame() {
    app_.reset();
    loading_.reset();
}

void TobrelloGame::onContextCreated() {
    engine_->start();
    activation_ = engine_->onActivate([this](bool active) { active ? activeHandler() : deactiveHandler(); });
    context_ = engine_->onContext([this](bool restored) {
        if (!app_) return;
        restored ? app_->contextRestored() : app_->contextLost();
    });
    app_ = std::make_unique<App>(platform_, *engine_, settings_, line_, factories_, *loading_);
    engine_->stage().addChild(app_->root);
    app_->addedHandler();
}

void TobrelloGame::activeHandler() {
    engine_->start();
    if (app_ && musicWasOn_ && app_->music.enableMusic) app_->music.startMusic();
    musicWasOn_ = false;
}

void TobrelloGame::deactiveHandler() {
    engine_->stop();
    if (!app_) return;
    // The clock stands still while the game is away, so a fade would never end: the loop stops at once.
    musicWasOn_ = app_->music.playing();
    app_->music.removeMusic();
    auto& player = app_->player;
    if (app_->mode.debug && player.levelLast1 != 0) {
        player.setLevelLast(player.levelLast1);
        player.levelLast1 = 0;
        if (const auto& scene = app_->currentScene()) scene->checkLevel();
    }
}

void TobrelloGame::onResize() {
    const auto& stage = engine_->stage();
    if (stage.stageWidth() <= 0 || !loading_->logo()) {
        retry_ = engine_->timers().after(resizeRetry, [this] { onResize(); });
        return;
    }
    // A stage this narrow is on its way to another size: nothing is laid out for it.
    if (stage.stageWidth() < narrowestStage) return;
    if (app_) app_->onResize();
    if (engine_->statisticsShown()) {
        const auto& stats = engine_->statistics();
        stats->setPosition(stage.stageWidth() - stats->width(), stage.stageHeight() - stats->height());
    }
    loading_->layout();
}

void TobrelloGame::fetchAdvert() {
    // The advert is a picture, never code: what the network sends is only ever decoded and shown.
    const std::string& address = settings_.text("ad_movie_address");
    if (address.empty() || !platform::isWebAddress(address)) return;
    const std::string& marker = settings_.text("seasonal_address_marker");
    const bool seasonal = !marker.empty() && platform_.device().programAddress.find(marker) != std::string::npos;
    platform::HttpRequest request;
    request.url = address + (address.find('?') == std::string::npos ? "?" : "&") +
                  "poolid=" + platform::urlEncode(settings_.text("ad_pool_id")) + "&subpoolid=" +
                  platform::urlEncode(settings_.text(seasonal ? "ad_seasonal_sub_pool_id" : "ad_sub_pool_id"));
    request.maxBytes = engine::downloadedPictureLimits.maxBytes;
    advertRequest_ = platform_.http().request(std::move(request), [this](platform::HttpResponse response) {
        if (!response.ok()) return;  // no advert; the game loads as usual
        std::vector<uint8_t> bytes(response.body.begin(), response.body.end());
        engine::DecodedPicture picture = engine::decodePicture(bytes, engine::downloadedPictureLimits);
        if (!picture.error.empty()) {
            platform::logWarning("advert: {}", picture.error);
            return;
        }
        if (app_ && app_->startup.firstQueueLoaded()) return;
        loading_->setAdvert(engine::Texture::fromPixels(picture.width, picture.height, std::move(picture.rgba)));
    });
}

}  // namespace game
