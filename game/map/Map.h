// The view that holds one map page: the page picture as its first child and everything the page puts on it.
// It pans with one finger or the mouse, zooms with two fingers or the wheel, keeps the picture covering the
// stage below the top bar, and reads three-finger swipes as commands. It counts the fingers on it, so that
// the page can tell a tap from the end of a gesture, and raises the frame rate while the map moves.
#pragma once

#include <functional>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/display/Touch.h"

namespace map {

// What the view asks of the page that owns it.
class MapOwner {
public:
    virtual ~MapOwner() = default;
    virtual void parallax(bool zoom) = 0;
    // The top bar's visible height in stage pixels (0 without one).
    virtual float topPadding() const = 0;
    virtual void setFrameRate(int fps) = 0;
    // A three-finger swipe: -1 to the previous page, 1 to the next, 2 down (the shop), -2 up or a tap
    // (hide the top bar). The owner decides whether it may act.
    virtual void swipe(int direction) = 0;
};

class Map : public engine::Container {
public:
    static constexpr int restFrameRate = 30, movingFrameRate = 60;

    Map(MapOwner& owner, engine::Texture picture, float scaleMin = 0.1f, float scaleMax = 1);

    // Starts listening to touches on the view.
    void setEvents();
    // Recomputes the scale floor and the bounds, brings scale and place within them, then the parallax.
    void onResize();
    // Zooms by `ds` about the point (xz, yz) of the view's own coordinates.
    void zoomAt(float ds, float xz, float yz);

    float minX() const { return minX_; }
    float maxX() const { return maxX_; }
    float minY() const { return minY_; }
    float maxY() const { return maxY_; }
    float minScale() const { return minScale_; }
    const engine::ImagePtr& picture() const { return picture_; }

    // Fingers counted on the view.
    int fingerN = 0;
    // Running tweens of the view (a walk's pan); a finger on the view stops them.
    std::function<bool()> hasTweens;
    std::function<void()> stopTweens;

private:
    enum class Gesture { None, Pinch, ThreeFingers };
    void onTouch(engine::Event& event);
    bool seenBefore(const std::vector<engine::Touch>& touches);
    void count(engine::Event& event);
    bool threeFingers(engine::Event& event);
    void pan(const engine::Touch& touch, bool shift);
    void pinch(const engine::Touch& a, const engine::Touch& b);
    void evaluateThreeFingers();
    // The bounds for a scale (steps 5 and 6 of the fit).
    void bound(float scale);
    float stageWidth() const;
    float stageHeight() const;

    MapOwner& owner_;
    engine::ImagePtr picture_;
    float contentWidth2_, contentHeight2_;
    float minScaleGlobal_, maxScale_, minScaleLocal_ = 0, minScale_ = 0;
    float screenWidth2_ = 0, screenHeight2_ = 0;
    float minX_ = -1, maxX_ = -1, minY_ = -1, maxY_ = -1;
    Gesture gesture_ = Gesture::None;
    float previousLength_ = 0, previousX_ = 0, previousY_ = 0, previousCX_ = 0, previousCY_ = 0, previousScale_ = 1;
    engine::Point threeStart_, threeMove_;
    struct Seen {
        int id;
        engine::TouchPhase phase;
        double timestamp;
        engine::Point global;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    std::vector<Seen> lastEvent_;
};

}  // namespace map
