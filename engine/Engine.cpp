/*
 * Drives everything from the window's callbacks. A frame first moves time on, for touches, timers,
 * clock, stages and frame handlers in that order, and then draws if either stage changed. Input is
 * dropped while the engine is stopped, but resizes, activation and context changes are still
 * handled. last_ links the frames: below zero it means that no earlier frame counts.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {
constexpr double minTimeScale = 0.05, maxTimeScale = 10;
// The statistics count over about a second, and sit this far in from the corner.
constexpr double statsPeriod = 1;
constexpr float statsMargin = 4;

double realSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine::Engine(platform::Platform& platform, uint32_t stageColor)
    : platform_(platform),
      stage_(std::make_shared<Stage>(float(platform.window().width()), float(platform.window().height()), stageColor)),
      above_(std::make_shared<Stage>(float(platform.window().width()), float(platform.window().height()))),
      assets_(platform.files(), platform.audio(), platform.workers()),
      renderer_(platform.window().hasGl()),
      pixelRatio_(platform.window().pixelRatio()) {
    // The layers are linked before the window gets its listener, so the first touch already finds
    // both.
    stage_->touches().setLayerAbove(above_);
    platform.window().setListener(this);
}

Engine::~Engine() {
    *alive_ = false;
    platform_.window().setListener(nullptr);
}

void Engine::start() {
    // A repeated start must not reset last_, or the running frame would lose its time.
    if (running_) return;
    running_ = true;
    last_ = -1;  // the time stopped does not count
}

void Engine::stop() {
    if (!running_) return;
    // Touches in progress are cancelled first, because their end would be dropped once the engine
    // is stopped.
    stage_->touches().cancelAll(last_ < 0 ? 0 : last_);
    running_ = false;
}

void Engine::setTimeScale(double scale) {
    timeScale_ = std::clamp(scale, minTimeScale, maxTimeScale);
}

void Engine::setTextInput(bool on) {
    platform_.window().setTextInput(on);
}

platform::Handle Engine::onFrame(std::function<void(double seconds)> handler) {
    return frame_.connect(std::move(handler));
}
platform::Handle Engine::onDrawn(std::function<void()> handler) {
    return presented_.connect(std::move(handler));
}
platform::Handle Engine::onActivate(std::function<void(bool active)> handler) {
    return activate_.connect(std::move(handler));
}
platform::Handle Engine::onContext(std::function<void(bool restored)> handler) {
    return context_.connect(std::move(handler));
}

void Engine::onFrame(double now) {
    if (!running_) return;
    double began = realSeconds();
    tick(now);
    if (!skipUnchanged_ || stage_->hasChanged() || above_->hasChanged()) draw();
    cost_ = realSeconds() - began;
}

void Engine::tick(double now) {
    // The first frame after a start passes no time, and a clock that steps back counts as 0. A
    // one-second stall counts as 0.25 s, which a time scale of 2 turns into 0.5 s.
    double passed = last_ < 0 ? 0 : std::clamp(now - last_, 0.0, maxFrameTime);
    last_ = now;
    stage_->touches().advance(now);
    // Timers get the window's time itself, neither capped nor scaled.
    timers_.update(now);
    double scaled = passed * timeScale_;
    clock_.advance(scaled);
    stage_->enterFrame(scaled);
    above_->enterFrame(scaled);
    frame_.emit(scaled);
    // The first frame only opens the period; the ones after it are counted, so 60 more within one
    // second read as 60 per second.
    if (statsSince_ < 0) {
        statsSince_ = now;
        statsFrames_ = 0;
    } else {
        ++statsFrames_;
    }
    // The small tolerance keeps a rounding error from stretching the period by a frame. Unused
    // assets are parked at this pace even when no statistics show.
    if (now - statsSince_ >= statsPeriod - 1e-6) {
        assets_.parkUnused(now);
        if (stats_) stats_->update(statsFrames_ / (now - statsSince_), renderer_.stats().drawCalls);
        statsSince_ = now;
        statsFrames_ = 0;
    }
}

void Engine::draw() {
    // The marks are cleared before rendering, so a change made while drawing or in an onDrawn
    // handler still leads to another frame.
    stage_->clearChanged();
    above_->clearChanged();
    renderer_.render(*stage_, above_.get(), pixelRatio_);
    platform_.window().present();
    ++drawn_;
    presented_.emit();
}

void Engine::showStatistics(bool on) {
    if (on == (stats_ != nullptr)) return;
    if (!on) {
        stats_->removeFromParent();
        stats_.reset();
        return;
    }
    stats_ = std::make_shared<StatsDisplay>();
    stats_->update(0, renderer_.stats().drawCalls);
    above_->addChild(stats_);
    // Running the resize with the present size puts the new display in its corner.
    onResize(int(stage_->stageWidth()), int(stage_->stageHeight()), pixelRatio_);
}

void Engine::onTouch(const platform::TouchEvent& event) {
    if (!running_) return;
    stage_->touches().enqueue(event);
    if (!event.mouse) return;
    // The hand shows over whatever asks for it, or anything inside it.
    auto target = above_->hitTest({event.x, event.y});
    // A hit on the upper layer itself means that nothing in it lies under the pointer, so the
    // stage below decides.
    if (!target || target == above_) target = stage_->hitTest({event.x, event.y});
    bool hand = false;
    for (DisplayObject* o = target.get(); o && !hand; o = o->parentObject()) hand = o->useHandCursor();
    platform_.window().setCursor(hand ? platform::Cursor::Hand : platform::Cursor::Arrow);
}

void Engine::onWheel(const platform::WheelEvent& event) {
    if (!running_) return;
    Event e(EventType::Wheel, false);
    // The event only points to the caller's data; a listener that needs it after the dispatch must
    // copy it.
    e.wheel = &event;
    stage_->dispatch(e);
}

void Engine::onKey(const platform::KeyEvent& event) {
    if (!running_) return;
    // Set before the dispatch, so key listeners and touches work with the same modifiers.
    stage_->touches().setModifiers(event.shift, event.ctrl);
    Event e(EventType::Key, false);
    e.key = &event;
    stage_->dispatch(e);
}

void Engine::onText(const std::string& utf8) {
    if (!running_) return;
    Event e(EventType::Text, false);
    e.text = &utf8;
    stage_->dispatch(e);
}

void Engine::onResize(int width, int height, float pixelRatio) {
    pixelRatio_ = pixelRatio > 0 ? pixelRatio : 1;
    stage_->setSize(float(width), float(height));
    above_->setSize(float(width), float(height));
    if (stats_)
        stats_->setPosition(float(width) - stats_->width() - statsMargin,
                            float(height) - stats_->height() - statsMargin);
    // A new pixel ratio alone needs a redraw too, even when the size stays the same.
    stage_->markChanged();
}

void Engine::onActivate(bool active) {
    // Cancelled before the handlers run, so they find no touch still in progress.
    if (!active) stage_->touches().cancelAll(last_ < 0 ? 0 : last_);
    activate_.emit(active);
}

void Engine::onContextLost() {
    renderer_.contextLost();
    context_.emit(false);
}

void Engine::onContextRestored() {
    renderer_.contextRestored();
    // Marked now so that a frame is drawn without waiting for the textures, and again once they
    // are back; only then do handlers hear of the restored context.
    stage_->markChanged();
    assets_.restoreTextures([this, alive = std::weak_ptr<bool>(alive_)] {
        auto a = alive.lock();
        if (!a || !*a) return;
        stage_->markChanged();
        context_.emit(true);
    });
}

}  // namespace engine
