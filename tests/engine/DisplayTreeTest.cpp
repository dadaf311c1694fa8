// The display tree: placement, bounds and hit tests, events while the tree changes, and the change flag.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "engine/display/Sprite3D.h"
#include "engine/display/Stage.h"
#include "platform/Log.h"

using namespace engine;

namespace {
constexpr float pi = std::numbers::pi_v<float>;

void expectNear(Point a, Point b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

struct Tree : ::testing::Test {
    StagePtr stage = std::make_shared<Stage>(800, 600);
    ContainerPtr box = stage->add(std::make_shared<Container>());
};
}  // namespace

TEST_F(Tree, PivotScaleAndTurnPlaceAndBoundTheObject) {
    auto quad = box->add(std::make_shared<Quad>(100, 50));
    quad->setPivot(50, 25);
    quad->setPosition(200, 100);
    quad->setRotation(pi / 2);
    quad->setScale(2);
    box->setPosition(10, 20);
    // The pivot sits at the position; the turn is clockwise with y down.
    expectNear(quad->localToGlobal({50, 25}), {210, 120});
    expectNear(quad->localToGlobal({100, 25}), {210, 220});
    expectNear(quad->globalToLocal(quad->localToGlobal({7, 9})), {7, 9});
    Rect b = quad->bounds();
    EXPECT_NEAR(b.x, 150, 1e-3f);
    EXPECT_NEAR(b.y, 0, 1e-3f);
    EXPECT_NEAR(b.width, 100, 1e-3f);
    EXPECT_NEAR(b.height, 200, 1e-3f);
    EXPECT_NEAR(quad->bounds(nullptr).x, 160, 1e-3f);
    // Width of a turned quad is measured in the parent; setting it resizes the quad itself.
    EXPECT_NEAR(quad->width(), 100, 1e-3f);
    quad->setRotation(0);
    quad->setWidth(300);
    EXPECT_NEAR(quad->quadWidth(), 150, 1e-3f);
    // A container's bounds hold its children, cut by its clip.
    box->setClipRect(Rect{0, 0, 250, 300});
    EXPECT_NEAR(box->bounds().width, 150, 1e-3f);
}

TEST_F(Tree, HitTestsFindTheTopmostTouchableObject) {
    auto below = box->add(std::make_shared<Quad>(100, 100));
    auto above = box->add(std::make_shared<Quad>(50, 50));
    EXPECT_EQ(stage->hitTest({10, 10}), above);
    EXPECT_EQ(stage->hitTest({70, 70}), below);
    above->setTouchable(false);
    EXPECT_EQ(stage->hitTest({10, 10}), below);
    box->setVisible(false);
    EXPECT_EQ(stage->hitTest({10, 10}), stage);  // the stage answers when nothing else does
    box->setVisible(true);
    // A mask limits hits to its shape, in the parent's space.
    auto mask = std::make_shared<Quad>(20, 20);
    mask->setPosition(80, 80);
    below->setMask(mask);
    EXPECT_EQ(stage->hitTest({90, 90}), below);
    EXPECT_EQ(stage->hitTest({70, 70}), stage);
}

TEST_F(Tree, TurnedInDepthHitsWhereItShows) {
    auto sprite = stage->add(std::make_shared<Sprite3D>());
    auto face = sprite->add(std::make_shared<Quad>(200, 100));
    sprite->setPosition(400, 300);
    sprite->setPivot(100, 50);
    sprite->setRotationY(pi / 3);
    // The swung card is narrower on screen; its right edge goes back and shrinks more than the left comes forward.
    Rect b = sprite->bounds();
    EXPECT_LT(b.width, 200);
    EXPECT_GT(b.width, 80);
    for (Point p : {Point{20, 10}, Point{180, 90}, Point{100, 50}}) {
        auto shown = sprite->project(p);
        Point back;
        ASSERT_TRUE(sprite->unproject({shown.x, shown.y}, back));
        expectNear(back, p);
        EXPECT_EQ(stage->hitTest({shown.x, shown.y}), face);
    }
    EXPECT_EQ(stage->hitTest({b.right() + 2, 300}), stage);
    sprite->setRotationY(pi / 2);  // edge-on: nothing to touch
    EXPECT_EQ(stage->hitTest({400, 300}), stage);
}

TEST_F(Tree, ChildrenMoveBetweenParentsAndHearOfTheStage) {
    std::vector<std::string> heard;
    auto child = std::make_shared<Quad>(10, 10);
    auto other = std::make_shared<Container>();
    for (auto type : {EventType::Added, EventType::Removed, EventType::AddedToStage, EventType::RemovedFromStage}) {
        child->on(type, [&heard, type](Event&) { heard.push_back(std::to_string(int(type))); });
    }
    other->addChild(child);  // off stage
    box->addChild(child);    // from one parent to the other, onto the stage
    EXPECT_EQ(other->numChildren(), 0);
    EXPECT_EQ(child->parent(), box.get());
    EXPECT_EQ(heard, (std::vector<std::string>{"0", "1", "0", "2"}));
    heard.clear();
    stage->removeChild(box.get());
    EXPECT_EQ(heard, std::vector<std::string>{"3"});
    EXPECT_EQ(child->stage(), nullptr);
    // No cycles.
    auto inner = box->add(std::make_shared<Container>());
    platform::setLogSink([](platform::LogLevel, std::string_view) {});
    inner->addChild(box);
    platform::setLogSink(nullptr);
    EXPECT_EQ(box->parent(), nullptr);
}

TEST_F(Tree, ListenersMayChangeTheTreeWhileEventsRun) {
    auto a = box->add(std::make_shared<Quad>(10, 10));
    auto b = box->add(std::make_shared<Quad>(10, 10));
    int ranA = 0, ranB = 0, ranParent = 0;
    platform::Handle later;
    a->on(EventType::Triggered, [&](Event& e) {
        ++ranA;
        box->removeChildren();  // removes a itself while it is dispatched to
        if (!later.active()) later = a->listen(EventType::Triggered, [&](Event&) { ++ranA; });
        e.stopPropagation();
    });
    box->on(EventType::Triggered, [&](Event&) { ++ranParent; });
    b->on(EventType::Triggered, [&](Event&) { ++ranB; });
    Event e(EventType::Triggered, true);
    a->dispatch(e);
    EXPECT_EQ(ranA, 1);  // the listener added meanwhile waits for the next event
    EXPECT_EQ(ranParent, 0);
    Event again(EventType::Triggered, true);
    a->dispatch(again);
    EXPECT_EQ(ranA, 3);
    later.reset();
    Event third(EventType::Triggered, true);
    a->dispatch(third);
    EXPECT_EQ(ranA, 4);
    // Bubbling reaches the parent of b, and a throwing listener ends only its own event.
    box->addChild(b);
    platform::setLogSink([](platform::LogLevel, std::string_view) {});
    b->on(EventType::Triggered, [](Event&) { throw std::runtime_error("broken"); });
    Event bubbled(EventType::Triggered, true);
    b->dispatch(bubbled);
    platform::setLogSink(nullptr);
    EXPECT_EQ(ranB, 1);
    EXPECT_EQ(ranParent, 0);
    Event next(EventType::Triggered, true);
    b->removeFromParent();
    box->addChild(a);
    a->off(EventType::Triggered);
    a->dispatch(next);
    EXPECT_EQ(ranParent, 1);
}

TEST_F(Tree, OnlyRealChangesMarkTheStage) {
    auto quad = box->add(std::make_shared<Quad>(10, 10));
    stage->clearChanged();
    quad->setX(0);
    quad->setAlpha(1);
    quad->setColor(0xffffff);
    EXPECT_FALSE(stage->hasChanged());
    quad->setX(5);
    EXPECT_TRUE(stage->hasChanged());
    stage->clearChanged();
    auto loose = std::make_shared<Quad>(10, 10);
    loose->setX(9);  // off stage: nothing to draw
    EXPECT_FALSE(stage->hasChanged());
    box->addChild(loose);
    EXPECT_TRUE(stage->hasChanged());
}

namespace {
// Takes another object out of its parent when it dies, as an owner of an overlay does.
struct Remover : Container {
    DisplayPtr other;
    ~Remover() override {
        if (other) other->removeFromParent();
    }
};
}  // namespace

TEST(TreeTeardown, AChildMayRemoveASiblingWhileItsParentDies) {
    auto overlay = std::make_shared<Quad>(4, 4, 0xffffff);
    std::weak_ptr<Quad> watch = overlay;
    {
        auto parent = std::make_shared<Container>();
        auto remover = std::make_shared<Remover>();
        remover->other = overlay;
        // The overlay lies below: its slot is already let go when the remover dies.
        parent->addChild(overlay);
        parent->addChild(remover);
        parent->addChild(std::make_shared<Quad>(4, 4));
        remover.reset();
        overlay.reset();
    }
    EXPECT_TRUE(watch.expired());
}
