#include "game/editor/EditorLayout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace editor {

namespace {

// The ratios height / width above which a class applies, tallest first.
constexpr double tallRatio = 1.3334, portraitRatio = 1.1, squareRatio = 0.85;
constexpr double lowTallRatio = 1.4;  // above it a tall board is centred in the height
constexpr float wideUnitHeight = 830, appUnitWidth = 730, wideWidth = 950;

struct Row {
    EditorPlan::Shape shape;
    double above;
    bool ownUnit;  // the unit is the stage height / 830
    float boardScale, boardX, boardY;
};

constexpr Row rows[] = {
    {EditorPlan::Shape::Tall, tallRatio, false, 1.16f, 50, 115},
    {EditorPlan::Shape::Portrait, portraitRatio, false, 1, 142, 115},
    {EditorPlan::Shape::Square, squareRatio, true, 1, 142, 115},
    {EditorPlan::Shape::Wide, -1, true, 1.21f, 150, 122},
};

}  // namespace

EditorPlan planEditor(float W, float H, float appUnit, int leftItem) {
    const double ratio = static_cast<double>(H) / W;
    const Row& row = *std::find_if(std::begin(rows), std::end(rows), [ratio](const Row& r) { return ratio > r.above; });
    EditorPlan plan;
    plan.shape = row.shape;
    const float u = row.ownUnit ? H / wideUnitHeight : appUnit;
    plan.unit = u;
    plan.boardScale = row.boardScale * u;
    float x = row.boardX * u, y = row.boardY * u;
    using Shape = EditorPlan::Shape;
    if (row.shape == Shape::Tall && ratio > lowTallRatio) y = (H - lowTallRatio * W) / 2 + 105 * u;
    if (row.shape == Shape::Square) x += (W - appUnitWidth * u) / 2;
    if (row.shape == Shape::Wide) x += (W - wideWidth * u) / 2;
    plan.sx = static_cast<int>(x);
    plan.sy = static_cast<int>(y);
    if (row.shape == Shape::Tall) {
        plan.moves = {63 * u, H - 130 * u, 1.08f * u};
        plan.targets = {176 * u, H - 130 * u, u};
        plan.colours = {308 * u, H - 65 * u, 1.5f * u};
        return plan;
    }
    // A level that uses the board's first column moves the panels further left.
    float margin = 45 * u;
    if (leftItem == 0) {
        margin = 15 * u;
        if (row.shape == Shape::Wide) margin += std::min((plan.sx - 100.0f) / 2, 30.0f) * u;
    }
    plan.moves = {38 * u + margin, 80 * u, u};
    plan.targets = {38 * u + margin, 197 * u, u};
    plan.colours = {42 * u + margin, 397 * u, 1.2f * u};
    return plan;
}

}  // namespace editor
