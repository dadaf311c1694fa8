// Where the overlays go for a stage size: the scale and place of each, worked out from the stage's width and
// height alone, so that every resize to the same size gives the same layout.
#pragma once

namespace game::layout {

// The layouts are drawn for a stage 730 units wide (portrait) and 830 high (landscape); the shop for 800 high.
constexpr float designWidth = 730, designHeight = 830, shopDesignHeight = 800;

struct Placed {
    float scale = 1;
    float x = 0, y = 0;
};

// The layout unit.
float iScale(float w, float h);
// The message bar: scale, and the width of its strip in bar units (it spans the screen).
struct MessageBarLayout {
    float scale = 1;
    float stripWidth = 0;
};
MessageBarLayout messageBar(float w, float h);
// Phones and developer runs show a larger shop in portrait.
Placed shop(float w, float h, bool largeShop);
// The video offer strip, the gift and the daily prize popups share one scale.
float popupScale(float w, float h);
// The gift popup's pivot, which centres a 730-unit layout on a wider screen.
float giftPivotX(float w, float h);
// The rewards button, bottom-left (in landscape right of the map page's Back); the daily prize button,
// bottom-right (its picture lies up and left).
Placed rewardsButton(float w, float h);
Placed dailyButton(float w, float h);
// The friend picker, measured in pixels (550 × 500 at scale 1), and the x of its close button inside it.
struct PickerLayout {
    Placed placed;
    float closeX = 0;
};
PickerLayout friendPicker(float w, float h, double screenDiagonalInches);
// The x of the daily prize icon at place i (0 to 4) of the row on a strip `stripWidth` wide.
float dailyIconX(float stripWidth, int i, double screenDiagonalInches);

}  // namespace game::layout
