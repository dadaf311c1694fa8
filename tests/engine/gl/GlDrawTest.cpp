// The renderer through real GL ES 2 on an X display: blending, filters (also kept), a mask, a clip, text,
// perspective and a lost context, checked pixel by pixel, on a display of its own. Skips when there is none.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/display/BlurFilter.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/DropShadowFilter.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite3D.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/render/Renderer.h"
// After the engine: the X headers define words such as None as macros.
#include "tests/platform/display/GlSurface.h"

using namespace engine;

namespace {

constexpr int width = 200, height = 100;

struct Rgba {
    int r, g, b, a;
};

Texture solid(int w, int h, uint8_t r = 255, uint8_t g = 255, uint8_t b = 255, uint8_t a = 255) {
    std::vector<uint8_t> px(size_t(w * h * 4));
    for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = a;
    return Texture::fromPixels(w, h, std::move(px));
}

struct Drawing : ::testing::Test {
    std::unique_ptr<render::Renderer> renderer;
    StagePtr stage = std::make_shared<Stage>(width, height, 0x0000ff);

    void SetUp() override {
        auto& gl = testing_support::GlSurface::shared(width, height);
        if (!gl.ok()) SKIP_OR_FAIL("no GL to draw with: " + gl.why());
        renderer = std::make_unique<render::Renderer>(true);
        ASSERT_TRUE(renderer->hasGl()) << renderer->error();
    }
    void draw() { renderer->render(*stage, nullptr, 1); }
    Rgba at(int x, int y) {
        auto p = renderer->readPixels(x, y, 1, 1);
        return p.size() == 4 ? Rgba{p[0], p[1], p[2], p[3]} : Rgba{-1, -1, -1, -1};
    }
    ImagePtr image(const Texture& t, float x, float y) {
        auto i = stage->add(std::make_shared<Image>(t));
        i->setPosition(x, y);
        return i;
    }
};

#define EXPECT_PIXEL(x, y, R, G, B)                 \
    do {                                            \
        Rgba p = at(x, y);                          \
        EXPECT_NEAR(p.r, R, 3) << "at " #x ", " #y; \
        EXPECT_NEAR(p.g, G, 3) << "at " #x ", " #y; \
        EXPECT_NEAR(p.b, B, 3) << "at " #x ", " #y; \
    } while (false)

}  // namespace

TEST_F(Drawing, BlendsNormallyAndAdditively) {
    image(solid(20, 20, 255, 0, 0), 0, 0)->setAlpha(0.5f);
    image(solid(20, 20, 255, 0, 0), 30, 0);
    image(solid(10, 10, 0, 255, 0), 35, 5)->setBlendMode(BlendMode::Add);
    image(solid(20, 20, 255, 255, 255, 128), 60, 0);  // a half-transparent picture
    draw();
    EXPECT_PIXEL(10, 10, 128, 0, 127);
    EXPECT_PIXEL(32, 2, 255, 0, 0);
    EXPECT_PIXEL(40, 10, 255, 255, 0);
    EXPECT_PIXEL(70, 10, 128, 128, 255);
    EXPECT_PIXEL(150, 50, 0, 0, 255);
}

TEST_F(Drawing, FiltersMasksAndClipsShapeWhatShows) {
    auto dimmed = image(solid(20, 20, 200, 100, 50), 0, 0);
    auto matrix = std::make_shared<ColorMatrixFilter>();
    matrix->adjustSaturation(-1);  // grey of the same brightness
    dimmed->setFilter(matrix);
    auto blurred = image(solid(10, 10), 40, 40);
    blurred->setFilter(std::make_shared<BlurFilter>(2, 2));
    auto masked = image(solid(20, 20, 255, 255, 0), 80, 0);
    auto mask = std::make_shared<Quad>(10, 10);
    mask->setPosition(80, 0);
    masked->setMask(mask);
    auto clipped = stage->add(std::make_shared<Container>());
    clipped->setClipRect(Rect{120, 0, 10, 10});
    clipped->add(std::make_shared<Image>(solid(20, 20)))->setPosition(120, 0);
    auto shadowed = image(solid(10, 10), 160, 10);
    shadowed->setFilter(std::make_shared<DropShadowFilter>(6, 0, 0x000000, 1, 0));
    draw();
    int grey = int(std::lround(200 * 0.299 + 100 * 0.587 + 50 * 0.114));
    EXPECT_PIXEL(10, 10, grey, grey, grey);
    EXPECT_GT(at(45, 45).r, 240);  // inside: nearly white
    Rgba edge = at(40, 45), outside = at(38, 45);
    EXPECT_GT(edge.r, 20);  // soft edges, spreading past the picture
    EXPECT_LT(edge.r, 235);
    EXPECT_GT(outside.r, 0);
    EXPECT_PIXEL(85, 5, 255, 255, 0);
    EXPECT_PIXEL(95, 15, 0, 0, 255);  // outside the mask
    EXPECT_PIXEL(125, 5, 255, 255, 255);
    EXPECT_PIXEL(135, 5, 0, 0, 255);  // outside the clip
    EXPECT_PIXEL(165, 15, 255, 255, 255);
    EXPECT_PIXEL(173, 15, 0, 0, 0);  // the shadow, 6 to the right
    EXPECT_PIXEL(177, 15, 0, 0, 255);
    // Kept: the picture follows the object without being drawn again.
    auto* blur = blurred->filter().get();
    blur->cache();
    draw();
    blurred->setX(50);
    draw();
    auto& commands = renderer->lastFrame().commands;
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                            [](const render::Command& c) { return c.kind == render::Command::Kind::DrawKept; }),
              1);
    EXPECT_GT(at(55, 45).r, 240);
    EXPECT_PIXEL(45, 45, 0, 0, 255);
    EXPECT_GT(at(48, 45).b, at(48, 45).r);
}

TEST_F(Drawing, DrawsTextPerspectiveAndAfterALostContext) {
    auto page = solid(16, 16);
    auto font = std::make_shared<text::BitmapFont>("block", 16, 16, 12);
    font->addGlyph({U'I', page.sub({0, 0, 4, 16}), 2, 0, 8});
    auto field = stage->add(std::make_shared<TextField>(40, 16, "II", font, 16, 0xff0000));
    field->setHAlign(text::HAlign::Left);
    auto card = stage->add(std::make_shared<Sprite3D>());
    card->add(std::make_shared<Image>(solid(40, 40, 0, 255, 0)));
    card->setPosition(150, 50);
    card->setPivot(20, 20);
    card->setRotationY(std::numbers::pi_v<float> / 3);
    draw();
    EXPECT_PIXEL(3, 8, 255, 0, 0);
    EXPECT_PIXEL(7, 8, 0, 0, 255);  // between the two strokes
    EXPECT_PIXEL(11, 8, 255, 0, 0);
    EXPECT_PIXEL(150, 50, 0, 255, 0);
    EXPECT_PIXEL(150 - 19, 50, 0, 0, 255);  // the turned card is narrower than it is wide
    EXPECT_PIXEL(150 + 19, 50, 0, 0, 255);
    // A new context: pictures made in memory are uploaded again.
    renderer->contextLost();
    renderer->contextRestored();
    draw();
    EXPECT_PIXEL(3, 8, 255, 0, 0);
    // Anti-aliasing: a turned edge gets colours between the two sides.
    stage->removeChildren();
    auto turned = image(solid(60, 60), 100, 20);
    turned->setRotation(0.3f);
    renderer->setAntiAliasing(4);
    draw();
    bool between = false;
    for (int x = 60; x < 140 && !between; ++x) {
        Rgba p = at(x, 50);
        between = p.r > 30 && p.r < 225;
    }
    EXPECT_TRUE(between);
}
