// Touches: every phase on the object they began on, bubbling once per object, several fingers in one event,
// hovering, cancelling, double taps, the mouse's mirrored finger, buttons, and places in a plane turned in depth.
#include <gtest/gtest.h>

#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite3D.h"
#include "engine/display/Stage.h"
#include "engine/display/Touch.h"

using namespace engine;
using platform::TouchEvent;
using P = platform::TouchPhase;

namespace {
struct Touches : ::testing::Test {
    StagePtr stage = std::make_shared<Stage>(400, 300);
    ContainerPtr parent = stage->add(std::make_shared<Container>());
    QuadPtr left = parent->add(std::make_shared<Quad>(100, 100));
    QuadPtr right = parent->add(std::make_shared<Quad>(100, 100));
    std::vector<std::string> log;  // "who:phase,phase" per event heard
    double now = 0;

    void SetUp() override {
        right->setX(200);
        for (auto* o : {(DisplayObject*)left.get(), (DisplayObject*)right.get(), (DisplayObject*)parent.get()}) {
            o->on(EventType::Touch, [this, o](Event& e) {
                std::string line = o == left.get() ? "L:" : o == right.get() ? "R:" : "P:";
                for (auto& t : *e.touches) line += std::to_string(int(t.phase));
                log.push_back(line);
            });
        }
    }
    void send(int id, P phase, float x, float y, bool mouse = false) {
        stage->touches().enqueue(TouchEvent{id, phase, x, y, mouse});
    }
    void frame() { stage->touches().advance(now += 0.1); }
};
}  // namespace

TEST_F(Touches, AFingerKeepsItsTargetAndBubblesOnce) {
    send(0, P::Began, 10, 10);
    frame();
    send(0, P::Moved, 300, 10);  // over the other quad now, still the left one's
    frame();
    send(0, P::Ended, 300, 10);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"L:1", "P:1", "L:2", "P:2", "L:4", "P:4"}));
    // Two fingers changing in one frame arrive in one event; the parent hears it once.
    log.clear();
    send(0, P::Began, 10, 10);
    send(1, P::Began, 210, 10);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"L:11", "P:11", "R:11"}));
    log.clear();
    send(1, P::Moved, 220, 10);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"L:32", "P:32", "R:32"}));  // finger 0 stationary
    // A finger that changes twice before a frame makes two events.
    log.clear();
    send(1, P::Moved, 230, 10);
    send(1, P::Ended, 230, 10);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"L:32", "P:32", "R:32", "L:34", "P:34", "R:34"}));
    // Losing the focus cancels what is down.
    log.clear();
    stage->touches().cancelAll(now);
    EXPECT_EQ(log, (std::vector<std::string>{"L:5", "P:5"}));
    EXPECT_TRUE(stage->touches().active().empty());
}

TEST_F(Touches, HoverTellsTheObjectLeftBehind) {
    const Touch* seen = nullptr;
    bool leftHeardNothing = false;
    left->on(EventType::Touch, [&](Event& e) {
        seen = e.touch(left.get(), TouchPhase::Hover);
        if (!seen) leftHeardNothing = true;
    });
    send(0, P::Hover, 10, 10, true);
    frame();
    EXPECT_NE(seen, nullptr);
    send(0, P::Hover, 210, 10, true);
    frame();
    EXPECT_TRUE(leftHeardNothing);
    // The new object first, then the one left behind, each bubbling on its own.
    EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()),
              (std::vector<std::string>{"R:0", "P:0", "L:0", "P:0"}));
}

TEST_F(Touches, QuickTapsCountAndTheMouseCanPinch) {
    int taps = 0;
    left->on(EventType::Touch, [&](Event& e) {
        if (auto* t = e.touch(left.get(), TouchPhase::Began)) taps = t->tapCount;
    });
    send(0, P::Began, 10, 10);
    send(0, P::Ended, 10, 10);
    frame();
    send(0, P::Began, 12, 11);
    frame();
    EXPECT_EQ(taps, 2);
    send(0, P::Ended, 12, 11);
    frame();
    // Ctrl with simulation on: a second finger mirrored about the centre.
    stage->touches().setSimulateMultitouch(true);
    stage->touches().setModifiers(false, true);
    send(0, P::Began, 10, 10, true);
    frame();
    ASSERT_EQ(stage->touches().active().size(), 2u);
    EXPECT_FLOAT_EQ(stage->touches().active()[1].global.x, 390);
    send(0, P::Moved, 20, 20, true);
    frame();
    EXPECT_FLOAT_EQ(stage->touches().active()[1].global.y, 280);
}

TEST(Button, TriggersOnlyWhenLiftedOnIt) {
    auto stage = std::make_shared<Stage>(400, 300);
    auto button =
        stage->add(std::make_shared<Button>(Texture::fromPixels(100, 40, std::vector<uint8_t>(100 * 40 * 4, 255))));
    button->setPosition(50, 50);
    int triggered = 0;
    button->onTriggered([&] { ++triggered; });
    auto& touches = stage->touches();
    double now = 0;
    auto gesture = [&](std::vector<std::pair<P, Point>> steps) {
        for (auto& [phase, p] : steps) {
            touches.enqueue({0, phase, p.x, p.y});
            touches.advance(now += 0.5);
        }
    };
    gesture({{P::Began, {60, 60}}});
    EXPECT_TRUE(button->pressed());
    EXPECT_LT(button->background()->scaleX(), 1);
    gesture({{P::Ended, {60, 60}}});
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(button->pressed());
    gesture({{P::Began, {60, 60}}, {P::Moved, {300, 60}}});  // dragged far away: up
    EXPECT_FALSE(button->pressed());
    gesture({{P::Moved, {160, 60}}});  // back within reach: down again
    EXPECT_TRUE(button->pressed());
    gesture({{P::Moved, {300, 60}}, {P::Ended, {300, 60}}});
    gesture({{P::Began, {60, 60}}, {P::Cancelled, {60, 60}}});
    button->setEnabled(false);
    gesture({{P::Began, {60, 60}}, {P::Ended, {60, 60}}});
    EXPECT_EQ(triggered, 1);
}

TEST_F(Touches, InAPlaneTurnedInDepthATouchIsWhereItShows) {
    // A card swung about its upright axis, and a button on it that is itself moved and scaled in the plane.
    auto card = stage->add(std::make_shared<Sprite3D>());
    card->setPosition(200, 150);
    card->setPivot(100, 50);
    card->setRotationY(1.0f);
    auto button = card->add(std::make_shared<Quad>(80, 40));
    button->setPosition(110, 30);
    button->setScale(0.5f);
    std::vector<Point> heard, moved;
    button->on(EventType::Touch, [&](Event& e) {
        heard.push_back((*e.touches)[0].location(*button));
        moved.push_back((*e.touches)[0].movement(*button));
    });
    const Point onButton{60, 20}, further{76, 36};
    const Point shown = button->localToGlobal(onButton), shownFurther = button->localToGlobal(further);
    // Flat, the button's point would show elsewhere: the perspective is what puts it here.
    const Point flat = button->matrixTo(nullptr).apply(onButton);
    EXPECT_GT(std::abs(flat.x - shown.x), 5);
    send(0, P::Began, shown.x, shown.y);
    frame();
    send(0, P::Moved, shownFurther.x, shownFurther.y);
    frame();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0].x, onButton.x, 0.05);
    EXPECT_NEAR(heard[0].y, onButton.y, 0.05);
    EXPECT_NEAR(heard[1].x, further.x, 0.05);
    EXPECT_NEAR(moved[1].x, further.x - onButton.x, 0.05);
    EXPECT_NEAR(moved[1].y, further.y - onButton.y, 0.05);
    const Point back = button->globalToLocal(shown);
    EXPECT_NEAR(back.x, onButton.x, 0.05);
    EXPECT_NEAR(back.y, onButton.y, 0.05);
    // A flat card maps as before.
    card->setRotationY(0);
    const Point plain = button->localToGlobal(onButton);
    EXPECT_NEAR(plain.x, 200 - 100 + 110 + 30, 0.01);
    EXPECT_NEAR(plain.y, 150 - 50 + 30 + 10, 0.01);
}
