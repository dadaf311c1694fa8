// The avatar's walk after a won level: it hops from the level just played to the next one while the view
// follows it and the current-level marks appear on the next level, whose start screen then opens. When the
// next level begins the next page, the avatar walks off the right edge, the next page slides in, and the
// avatar enters it from the left.
#pragma once

#include "engine/display/Geometry.h"

namespace map {

class MapScene;

class AvatarWalk {
public:
    static constexpr double hopSeconds = 1.15, walkSeconds = 2.3, edgeWalkSeconds = 1.5, edgeHopSeconds = 0.75;
    static constexpr double panSeconds = 2.3, edgePanSeconds = 4, edgeSlideSeconds = 0.7;
    static constexpr double arrivalSeconds = 1.3, startDelay = 1;

    explicit AvatarWalk(MapScene& page) : page_(page) {}

    void moveAvatar();

private:
    void arrive();
    void walkOn();
    // The view's place that brings `point` of the page to the middle of the stage.
    engine::Point centreOn(engine::Point point) const;
    void uncoverMarks(int slot, double maskDelay, double ringDelay, double ringSeconds);
    void hop(bool edge);
    void atEdge();

    MapScene& page_;
};

}  // namespace map
