// The page's own touches: a tap on a level icon opens its start screen (or says why not), taps on the
// pictures of people open their profiles, the coming-soon sign, the hover highlights, and the developer's
// Shift-drag of an icon.
#pragma once

#include <memory>

#include "engine/display/DisplayObject.h"
#include "engine/display/Event.h"

namespace map {

class MapScene;

class LevelTaps {
public:
    // A touch is a tap while the view moved less than this in x and in y.
    static constexpr float tapSlack = 10;

    explicit LevelTaps(MapScene& page) : page_(page) {}

    void listen();
    void stop();
    void onTouch(engine::Event& event);

private:
    void began(const engine::DisplayPtr& on);
    void ended(const engine::DisplayPtr& on, const engine::DisplayPtr& began);
    void tapLevel(int level);
    void tapPortrait(const engine::DisplayPtr& on);
    void tapSign();
    void hover(const engine::DisplayPtr& on, engine::Point global);
    void leave(const engine::DisplayPtr& left);

    MapScene& page_;
    engine::DisplayPtr target_, overed_;
    float touchedX_ = 0, touchedY_ = 0;
    bool dragged_ = false;
    platform::Handle listener_;
};

}  // namespace map
