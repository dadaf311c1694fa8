// The engine: ties a platform's window to a stage, a layer above it, an animation clock, real-time timers,
// a renderer and the asset loader.
//
// It is the window's listener. Each frame it runs the timers, advances the clock by the frame time × the
// time scale, sends EnterFrame, runs the frame handlers, and draws and presents when something on the stage
// or the layer changed. Touches go to the layer above first, then the stage; keys, text, the wheel and
// resizes go to the stage as events. A handler that throws is logged and ends only its own event.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Signal.h"
#include "engine/animation/Clock.h"
#include "engine/animation/Timers.h"
#include "engine/assets/AssetLoader.h"
#include "engine/display/Stage.h"
#include "engine/display/StatsDisplay.h"
#include "engine/render/Renderer.h"
#include "platform/Platform.h"

namespace engine {

class Engine : public platform::WindowListener {
public:
    explicit Engine(platform::Platform& platform, uint32_t stageColor = 0x000000);
    ~Engine() override;

    platform::Platform& platform() { return platform_; }
    Stage& stage() { return *stage_; }
    const StagePtr& stagePtr() const { return stage_; }
    // Above the stage: the loading logo, the friend picker, a hidden text input.
    Stage& layerAbove() { return *above_; }
    animation::Clock& clock() { return clock_; }
    animation::Timers& timers() { return timers_; }
    AssetLoader& assets() { return assets_; }
    render::Renderer& renderer() { return renderer_; }

    // Frames, clock, timers and input run only while started (the engine begins stopped).
    void start();
    void stop();
    bool running() const { return running_; }

    // Multiplies the frame time of the clock (not of the timers); held between 0.05 and 10.
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale);
    // A frame longer than this (a stall, a sleeping tab) counts as this long.
    static constexpr double maxFrameTime = 0.25;

    void setSimulateMultitouch(bool on) { stage_->touches().setSimulateMultitouch(on); }
    void showStatistics(bool on);
    bool statisticsShown() const { return stats_ != nullptr; }
    const std::shared_ptr<StatsDisplay>& statistics() const { return stats_; }
    void setAntiAliasing(int samples) { renderer_.setAntiAliasing(samples); }
    // When set (the default), a frame in which nothing changed is not drawn.
    void setSkipUnchangedFrames(bool on) { skipUnchanged_ = on; }
    // Text input from the keyboard or an on-screen one arrives as Text events on the stage.
    void setTextInput(bool on);

    // Called after EnterFrame each frame with the scaled frame time; lives until the handle is dropped.
    [[nodiscard]] platform::Handle onFrame(std::function<void(double seconds)> handler);
    // The application was activated (true) or deactivated.
    [[nodiscard]] platform::Handle onActivate(std::function<void(bool active)> handler);
    // The GPU context was lost (false), and every texture is back (true).
    [[nodiscard]] platform::Handle onContext(std::function<void(bool restored)> handler);
    // Called after each frame that was drawn and presented; lives until the handle is dropped.
    [[nodiscard]] platform::Handle onDrawn(std::function<void()> handler);
    // Frames drawn and presented since start.
    int framesDrawn() const { return drawn_; }
    // Seconds the last frame's update and drawing took, in real time.
    double lastFrameCost() const { return cost_; }

    // Window listener.
    void onFrame(double now) override;
    void onTouch(const platform::TouchEvent& event) override;
    void onWheel(const platform::WheelEvent& event) override;
    void onKey(const platform::KeyEvent& event) override;
    void onText(const std::string& utf8) override;
    void onResize(int width, int height, float pixelRatio) override;
    void onActivate(bool active) override;
    void onContextLost() override;
    void onContextRestored() override;

private:
    void draw();
    void tick(double now);

    platform::Platform& platform_;
    StagePtr stage_, above_;
    animation::Clock clock_;
    animation::Timers timers_;
    AssetLoader assets_;
    render::Renderer renderer_;
    std::shared_ptr<StatsDisplay> stats_;
    float pixelRatio_ = 1;
    double timeScale_ = 1, last_ = -1, cost_ = 0, statsSince_ = -1;
    int drawn_ = 0, statsFrames_ = 0;
    bool running_ = false, skipUnchanged_ = true;
    Signal<double> frame_;
    Signal<> presented_;
    Signal<bool> activate_, context_;
    platform::Alive alive_ = platform::makeAlive();
};

}  // namespace engine
