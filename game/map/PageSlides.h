// Moving between map pages: the slides to the next and the previous page, bringing the map in line with the
// player's progress, and the three-finger commands.
#pragma once

#include <memory>

namespace map {

class MapScene;

class PageSlides {
public:
    static constexpr double slideSeconds = 0.9;

    explicit PageSlides(MapScene& page) : page_(page) {}

    void nextMap(int n);
    void backMap(int n);
    void checkLevel();
    void swipe(int direction);

    // Puts a new page `page` above this one, `offset` stage pixels aside, and slides both until the new page
    // stands at 0; then the new page becomes the scene. `centre` runs after the new page is placed.
    void slideIn(int page, float offset, double seconds, bool forward, bool walk);

private:
    MapScene& page_;
};

}  // namespace map
