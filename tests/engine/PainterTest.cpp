// The painter's draw list: batching by texture and blend, culling, clips, masks, filters with a kept
// picture, perspective, and anti-aliasing's larger frame.
#include <numbers>

#include <gtest/gtest.h>

#include "engine/display/BlurFilter.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite3D.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

using namespace engine;
using Kind = render::Command::Kind;

namespace {
Texture solid(int w, int h) {
    return Texture::fromPixels(w, h, std::vector<uint8_t>(size_t(w * h * 4), 255));
}

struct Painting : ::testing::Test {
    StagePtr stage = std::make_shared<Stage>(200, 100, 0x123456);
    render::Renderer renderer{false};
    Texture a = solid(4, 4), b = solid(4, 4);

    const render::DrawList& draw(float ratio = 1) {
        renderer.render(*stage, nullptr, ratio);
        return renderer.lastFrame();
    }
    std::vector<Kind> kinds() const {
        std::vector<Kind> out;
        for (auto& c : renderer.lastFrame().commands) out.push_back(c.kind);
        return out;
    }
    ImagePtr image(const Texture& t, float x, float y) {
        auto i = stage->add(std::make_shared<Image>(t));
        i->setPosition(x, y);
        return i;
    }
};
}  // namespace

TEST_F(Painting, BatchesQuadsOfATextureAcrossOthersTheyDoNotOverlap) {
    image(a, 0, 0);
    image(a, 10, 0);
    image(b, 20, 0);
    image(b, 30, 0)->setBlendMode(BlendMode::Add);
    image(a, 40, 0);   // beside the others: drawn with the first two
    image(a, 500, 0);  // off the stage
    auto& list = draw(2);
    EXPECT_EQ(list.width, 400);
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].count, 3);
    EXPECT_EQ(list.commands[2].blend, BlendMode::Add);
    EXPECT_EQ(renderer.stats().quads, 5);
    EXPECT_EQ(renderer.stats().culled, 1);
    EXPECT_EQ(renderer.stats().drawCalls, 3);
    // Over a picture of another texture, a quad waits its turn: what lies over what stays.
    image(a, 22, 2);
    image(b, 50, 0);  // beside everything but the last draw of its blend: joins the first draw of b
    draw(2);
    ASSERT_EQ(renderer.lastFrame().commands.size(), 4u);
    EXPECT_EQ(renderer.lastFrame().commands[3].source, a.source().get());
    EXPECT_EQ(renderer.lastFrame().commands[1].count, 2);
    // Device pixels, premultiplied colour: a half-transparent red image.
    auto& tinted = *std::static_pointer_cast<Image>(stage->childAt(0));
    tinted.setColor(0xff0000);
    tinted.setAlpha(0.5f);
    auto& v = draw(2).vertices;
    EXPECT_FLOAT_EQ(v[1].x, 8);
    EXPECT_EQ(v[0].rgba, 0x80000080u);
}

TEST_F(Painting, AnOpaqueBackgroundReplacesWhatIsBeneathUnlessItFades) {
    auto box = stage->add(std::make_shared<Container>());
    auto back = box->add(std::make_shared<Image>(a));
    back->setBlendMode(BlendMode::None);
    EXPECT_EQ(draw().commands.at(0).blend, BlendMode::None);
    for (auto* faded : {static_cast<DisplayObject*>(back.get()), static_cast<DisplayObject*>(box.get())}) {
        faded->setAlpha(0.5f);
        EXPECT_EQ(draw().commands.at(0).blend, BlendMode::Normal);
        faded->setAlpha(1);
    }
}

TEST_F(Painting, ClipsMasksAndFiltersFrameTheirContent) {
    auto box = stage->add(std::make_shared<Container>());
    box->setClipRect(Rect{0, 0, 50, 50});
    box->add(std::make_shared<Image>(a))->setPosition(10, 10);
    box->add(std::make_shared<Image>(a))->setPosition(60, 10);  // outside the clip: culled
    auto masked = image(b, 100, 0);
    masked->setMask(std::make_shared<Quad>(2, 2));
    draw();
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::PushClip, Kind::Draw, Kind::PopClip, Kind::PushMask, Kind::Draw,
                                          Kind::MaskContent, Kind::Draw, Kind::PopMask}));
    EXPECT_EQ(renderer.stats().culled, 1);
    auto& pop = renderer.lastFrame().commands.back();
    EXPECT_EQ(pop.first, 4);
    EXPECT_EQ(pop.count, 1);

    stage->removeChildren();
    auto blurred = image(a, 20, 20);
    auto blur = std::make_shared<BlurFilter>(2, 2);
    blurred->setFilter(blur);
    blurred->setAlpha(0.5f);
    draw();
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::PushTarget, Kind::Draw, Kind::PopTarget, Kind::ApplyFilter}));
    auto& apply = renderer.lastFrame().commands.back();
    EXPECT_FLOAT_EQ(apply.alpha, 0.5f);  // the opacity goes on the result, not the content
    // Grown by the blur's reach (14 to 30), and to the grid of picture sizes.
    EXPECT_EQ(apply.area, (Rect{14, 14, 16, 16}));
    EXPECT_EQ(renderer.lastFrame().vertices[0].rgba, 0xffffffffu);
    // A step of a pixel or two, a little smaller, draws into a picture of the same size again.
    blurred->setPosition(21, 22);
    blurred->setScale(0.9f);
    draw();
    EXPECT_EQ(renderer.lastFrame().commands.back().area, (Rect{15, 16, 16, 16}));
    blurred->setPosition(20, 20);
    blurred->setScale(1);
    // A cached filter draws its kept picture until the object changes more than its place.
    blur->cache();
    draw();
    EXPECT_TRUE(renderer.lastFrame().commands.back().keep);
    blurred->setX(30);
    draw();
    EXPECT_EQ(kinds(), std::vector<Kind>{Kind::DrawKept});
    EXPECT_FLOAT_EQ(renderer.lastFrame().commands[0].area.x, 24);
    blurred->setScale(2);
    draw();
    EXPECT_EQ(kinds().size(), 4u);
    blur->setBlur(3, 3);  // a changed setting is a new picture
    draw();
    EXPECT_EQ(kinds().size(), 4u);
}

TEST_F(Painting, PerspectiveShrinksWhatLiesBehind) {
    auto card = stage->add(std::make_shared<Sprite3D>());
    card->add(std::make_shared<Image>(solid(40, 40)));
    card->setPosition(100, 50);
    card->setPivot(20, 20);
    card->setRotationY(std::numbers::pi_v<float> / 4);
    auto& v = draw().vertices;
    ASSERT_EQ(v.size(), 4u);
    // One edge goes away from the eye (w above 1) and shows shorter; the other comes nearer and shows taller.
    EXPECT_LT(std::min(v[0].q, v[1].q), 1);
    EXPECT_GT(std::max(v[0].q, v[1].q), 1);
    float leftHeight = v[2].y - v[0].y, rightHeight = v[3].y - v[1].y;
    EXPECT_EQ(leftHeight > rightHeight, v[0].q < v[1].q);
    EXPECT_NE(leftHeight, rightHeight);
    // A flat card draws plainly.
    card->setRotationY(0);
    EXPECT_FLOAT_EQ(draw().vertices[0].q, 1);
    EXPECT_FLOAT_EQ(renderer.lastFrame().vertices[0].x, 80);
}
