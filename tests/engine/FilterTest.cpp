// Filters as settings: colour matrices that combine in order, how far effects reach, and a change of a
// setting redrawing the stage. Nine-slices and texture crops, which keep their pictures' parts in place.
#include <gtest/gtest.h>

#include "engine/display/BlurFilter.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/DropShadowFilter.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {
// The matrix applied to a colour of 0-255 channels.
std::array<float, 4> apply(const ColorMatrixFilter::Matrix& m, std::array<float, 4> c) {
    std::array<float, 4> out{};
    for (int r = 0; r < 4; ++r)
        out[size_t(r)] = m[size_t(r * 5)] * c[0] + m[size_t(r * 5 + 1)] * c[1] + m[size_t(r * 5 + 2)] * c[2] +
                         m[size_t(r * 5 + 3)] * c[3] + m[size_t(r * 5 + 4)];
    return out;
}
}  // namespace

TEST(ColorMatrix, AdjustmentsCombineInTheOrderGiven) {
    ColorMatrixFilter f;
    f.adjustBrightness(0.2f);  // +51
    f.adjustContrast(1);       // then twice the distance from the middle
    auto c = apply(f.matrix(), {100, 50, 0, 255});
    EXPECT_NEAR(c[0], (100 + 51 - 128) * 2 + 128, 0.01);
    EXPECT_NEAR(c[3], 255, 0.01);
    f.reset();
    f.adjustSaturation(-1);
    c = apply(f.matrix(), {200, 100, 50, 255});
    EXPECT_NEAR(c[0], c[1], 0.01);
    EXPECT_NEAR(c[1], c[2], 0.01);
    EXPECT_NEAR(c[0], 200 * 0.299 + 100 * 0.587 + 50 * 0.114, 0.01);
}

TEST(Filters, ReachBeyondTheObjectAndRedrawWhenChanged) {
    EXPECT_FLOAT_EQ(BlurFilter(2, 5).padding(), 15);
    EXPECT_FLOAT_EQ(DropShadowFilter(4, 0, 0, 1, 2).padding(), 10);
    auto stage = std::make_shared<Stage>(100, 100);
    auto quad = stage->add(std::make_shared<Quad>(10, 10));
    auto blur = std::make_shared<BlurFilter>();
    quad->setFilter(blur);
    stage->clearChanged();
    int version = blur->version();
    blur->setBlur(1, 1);  // the same: nothing to redraw
    EXPECT_FALSE(stage->hasChanged());
    blur->setBlur(3, 1);
    EXPECT_TRUE(stage->hasChanged());
    EXPECT_GT(blur->version(), version);
    quad->setFilter(nullptr);
    stage->clearChanged();
    blur->setBlur(4, 4);  // no longer on the object
    EXPECT_FALSE(stage->hasChanged());
}

TEST(NineSlice, StretchesItsMiddleAndKeepsItsCorners) {
    auto page = Texture::fromPixels(30, 30, std::vector<uint8_t>(30 * 30 * 4, 255), 1);
    auto stage = std::make_shared<Stage>(200, 200);
    auto panel = stage->add(std::make_shared<NineSlice>(page, Rect{10, 10, 10, 10}));
    panel->setSize(100, 50);
    render::Renderer renderer(false);
    renderer.render(*stage, nullptr, 1);
    auto& v = renderer.lastFrame().vertices;
    ASSERT_EQ(v.size(), 36u);
    EXPECT_FLOAT_EQ(v[1].x, 10);      // the top left corner keeps its 10
    EXPECT_FLOAT_EQ(v[4 + 1].x, 90);  // the top middle stretches to the right corner
    EXPECT_FLOAT_EQ(v[8 + 1].x, 100);
    EXPECT_FLOAT_EQ(v[4 + 1].u, 20.0f / 30);
    // Narrower than its two corners: they shrink alike and the middle goes.
    panel->setSize(10, 50);
    renderer.render(*stage, nullptr, 1);
    EXPECT_EQ(renderer.lastFrame().vertices.size(), 24u);
    EXPECT_FLOAT_EQ(renderer.lastFrame().vertices[1].x, 5);
    // A crop of an image shows a part of its texture over the whole quad.
    stage->removeChildren();
    auto bar = stage->add(std::make_shared<Image>(page));
    bar->setTexCoords(0, 0, 0.5f);
    bar->setTexCoords(1, 1, 0.5f);
    renderer.render(*stage, nullptr, 1);
    EXPECT_FLOAT_EQ(renderer.lastFrame().vertices[0].v, 0.5f);
    EXPECT_FLOAT_EQ(renderer.lastFrame().vertices[2].v, 1);
}
