#include "game/Layout.h"

#include <algorithm>

namespace game::layout {

namespace {

constexpr float messageBarBoost = 1.1f, shopBoost = 1.3f, largeShopPortrait = 1.4f, shopPortrait = 1.1f;
constexpr float rewardsBoost = 1.5f, dailyBoost = 1.2f;
constexpr float pickerWidth = 550, pickerHeight = 500, pickerSmallUnit = 400, pickerLargeScale = 1.1f;
constexpr float pickerSmallClose = 448, pickerLargeClose = 510;
constexpr double smallScreenInches = 6;
// The map page's own Back button ends this far from the page's left edge, in page pixels; the page fills the
// stage's height (1016 of its 1024 rows while it covers the stage, under the splash) or, on a stage more than
// twice as wide as high, the stage's width.
constexpr float mapBackRight = 314, mapCoverRows = 1016, mapWidth = 2048, besideBack = 12;

bool portrait(float w, float h) {
    return w < h;
}
bool landscape(float w, float h) {
    return w > h;
}

}  // namespace

float iScale(float w, float) {
    return w / designWidth;
}

MessageBarLayout messageBar(float w, float h) {
    MessageBarLayout bar;
    bar.scale = portrait(w, h) ? iScale(w, h) : h / designHeight * messageBarBoost;
    bar.stripWidth = w / bar.scale;
    return bar;
}

Placed shop(float w, float h, bool largeShop) {
    Placed placed;
    placed.scale = portrait(w, h) ? iScale(w, h) * (largeShop ? largeShopPortrait : shopPortrait)
                                  : h / shopDesignHeight * shopBoost;
    placed.x = w / 2;
    placed.y = h / 2;
    return placed;
}

float popupScale(float w, float h) {
    return landscape(w, h) ? h / designHeight : iScale(w, h);
}

float giftPivotX(float w, float h) {
    return (designWidth * popupScale(w, h) - w) / 2;
}

Placed rewardsButton(float w, float h) {
    Placed placed;
    placed.scale = (landscape(w, h) ? h / designHeight : iScale(w, h)) * rewardsBoost;
    placed.x = 12 * placed.scale;
    placed.y = h - 10 * placed.scale;
    // In landscape the corner is where the map's Back lies: the button stands beside it instead. In portrait
    // the map is drawn larger and Back stands clear of the corner.
    if (landscape(w, h)) placed.x = mapBackRight * std::max(h / mapCoverRows, w / mapWidth) + besideBack * placed.scale;
    return placed;
}

Placed dailyButton(float w, float h) {
    Placed placed;
    placed.scale = (landscape(w, h) ? h / designHeight : iScale(w, h)) * dailyBoost;
    placed.x = w - 24 * placed.scale;
    placed.y = h - 20 * placed.scale;
    return placed;
}

PickerLayout friendPicker(float w, float h, double screenDiagonalInches) {
    PickerLayout picker;
    const bool small = screenDiagonalInches < smallScreenInches || w < pickerWidth;
    picker.placed.scale = small ? w / pickerSmallUnit : pickerLargeScale;
    picker.placed.x = w / 2 - pickerWidth * picker.placed.scale / 2;
    picker.placed.y = h / 2 - pickerHeight * picker.placed.scale / 2;
    picker.closeX = small ? pickerSmallClose : pickerLargeClose;
    return picker;
}

float dailyIconX(float stripWidth, int i, double screenDiagonalInches) {
    const float spacing = screenDiagonalInches > smallScreenInches ? 85.0f : 125.0f;
    return stripWidth / 2 + static_cast<float>(i - 2) * spacing;
}

}  // namespace game::layout
