/*
 * Plays the tutorial's messages over the board. The build method makes the parts hidden at their
 * resting places, and each call of next then plays one step: bring them in, change the upper text
 * twice, slide it out. Each step moves or replaces parts that an earlier one left, so step_ fixes
 * the order, and after the last step next does nothing until the tutorial is built again. Texts
 * are swapped and parts disposed of in animation callbacks, which use this object and board_ and
 * so need both to be alive.
 */
#include "game/play/Tutorial.h"

#include <algorithm>

namespace play {

namespace {

using engine::Property;
using engine::animation::Easing;

constexpr engine::Rect boxCentre{40, 40, 226, 137};
constexpr float upperX = 227, upperY = 50, upperW = 650, upperH = 170;
// The caption sits low enough in the lower box for its letters to clear the frame along the box's top edge.
constexpr float lowerX = 243, lowerY = 580, pictureY = 607, captionY = 511;
constexpr float textW = 600, textH = 120, captionW = 200, captionH = 70;
constexpr float handX = -127, handY = 200, handToX = -11, handToY = 331;
constexpr float away = 400, outside = 200, handOutside = 600, handGone = 500;
constexpr double slideSeconds = 0.4, handIn = 0.6, handDelay = 1, handBack = 1.7, handAway = 2.4;
constexpr int firstHint = 210, secondHint = 190;

// Null is accepted, so a part that is already gone can be passed again.
void dispose(const engine::DisplayPtr& object) {
    if (!object) return;
    object->removeFromParent();
    object->dispose();
}

// How far the upper box goes up to leave the stage: 400 units, or more where the board stands low on a tall
// stage and 400 would leave the box's foot in sight.
float awayUp(const HudPlan& plan) {
    // The stage's top in the board's units. With sy 600 and a scale of 1.5 it is -400; the box's
    // foot is at 50 + 85 = 135, so the box must go up 535. A scale of 0 counts as a top of 0,
    // which avoids the division.
    const float stageTop = plan.boardScale > 0 ? -static_cast<float>(plan.sy) / plan.boardScale : 0;
    return std::max(away, upperY + upperH / 2 - stageTop);
}

}  // namespace

engine::ContainerPtr Tutorial::text(std::string_view key, float w, float h) const {
    core::TextBox box{static_cast<int>(w), static_cast<int>(h), 60};
    box.wordWrap = true;
    auto sprite = sprites_.createLanguageSpriteByKey(box, key);
    // With the pivot in the middle, a position set later places the text's centre, as it does for
    // the boxes.
    sprite->setPivot(w / 2, h / 2);
    sprite->setTouchable(false);
    return sprite;
}

void Tutorial::build(engine::Container& board) {
    board_ = &board;
    built_ = true;
    step_ = 1;
    const engine::Texture box = pictures_.win("tut0");
    tutb1 = std::make_shared<engine::NineSlice>(box, boxCentre);
    tutb1->setWidth(upperW);
    tutb1->setHeight(upperH);
    tutb1->setPivot(upperW / 2, upperH / 2);
    tutb1->setPosition(upperX, upperY);
    tutb2 = std::make_shared<engine::NineSlice>(box, boxCentre);
    // This box keeps the texture's own size, so its centre comes from the texture and not from
    // constants.
    tutb2->setPivot(box.width() / 2, box.height() / 2);
    tutb2->setPosition(lowerX, lowerY);
    tut1 = Pictures::image(pictures_.win("tut1"), 0.5f, 0.5f);
    tut1->setScale(0.9f);
    tut1->setPosition(lowerX, pictureY);
    tut3 = Pictures::image(pictures_.win("tut3"));
    tut3->setPosition(handX, handY);
    tutt1 = text("TutorialMessage1", textW, textH);
    tutt1->setPosition(upperX, upperY);
    tutt2 = text("TutorialMessage2", captionW, captionH);
    tutt2->setPosition(lowerX, captionY);
    // The list's order is the drawing order: the boxes lie lowest, the picture and the hand above
    // them, the texts on top. None takes touches, so the player can still move the pieces beneath.
    for (const engine::DisplayPtr& part :
         {engine::DisplayPtr(tutb1), engine::DisplayPtr(tutb2), engine::DisplayPtr(tut1), engine::DisplayPtr(tut3),
          engine::DisplayPtr(tutt1), engine::DisplayPtr(tutt2)}) {
        part->setTouchable(false);
        part->setVisible(false);
        board.addChild(part);
    }
}

void Tutorial::slide(const engine::DisplayPtr& object, Property axis, float to, double seconds, double delay,
                     Easing easing) {
    animations_.tween(object, seconds, easing)->to(axis, to).delay(delay);
}

void Tutorial::next(board::Board& board, const HudPlan& plan) {
    switch (step_) {
        case 1: bringIn(board, plan); break;
        case 2: knifeMessage(board, plan); break;
        case 3: lastMessage(plan); break;
        case 4: leave(plan); break;
        default: break;
    }
}

void Tutorial::bringIn(board::Board& board, const HudPlan& plan) {
    step_ = 2;
    for (const engine::DisplayPtr& part :
         {engine::DisplayPtr(tutb1), engine::DisplayPtr(tutb2), engine::DisplayPtr(tut1), engine::DisplayPtr(tut3),
          engine::DisplayPtr(tutt1), engine::DisplayPtr(tutt2)})
        part->setVisible(true);
    // Each slides from outside the stage to where the set-up put it.
    for (const engine::DisplayPtr& upper : {engine::DisplayPtr(tutb1), engine::DisplayPtr(tutt1)}) {
        // The resting place must be read as the goal before setY overwrites it; swapped, the part
        // would stay outside the stage.
        slide(upper, Property::Y, upper->y(), slideSeconds);
        upper->setY(plan.gemsTop - outside);
    }
    for (const engine::DisplayPtr& lower :
         {engine::DisplayPtr(tut1), engine::DisplayPtr(tutb2), engine::DisplayPtr(tutt2)}) {
        // The lower parts wait 0.4 seconds, so they set off when the upper ones have arrived.
        slide(lower, Property::Y, lower->y(), slideSeconds, slideSeconds);
        lower->setY(plan.gemsBottom + outside);
    }
    // The hand comes last: it starts after 1 second and rests at 1.6.
    slide(tut3, Property::X, tut3->x(), handIn, handDelay);
    tut3->setX(plan.gemsLeft - handOutside);
    board.hintCounter = firstHint;
}

void Tutorial::knifeMessage(board::Board& board, const HudPlan& plan) {
    step_ = 3;
    // The player may move while the parts are still sliding in. An old tween left running would
    // pull against the new one on the same axis.
    for (const engine::DisplayPtr& part :
         {engine::DisplayPtr(tutb1), engine::DisplayPtr(tutt1), engine::DisplayPtr(tut1), engine::DisplayPtr(tutb2),
          engine::DisplayPtr(tutt2)})
        animations_.stopTweensOf(part.get());
    slide(tut1, Property::Y, plan.gemsBottom + outside, slideSeconds);
    slide(tutb2, Property::Y, plan.gemsBottom + outside, slideSeconds);
    const float up = awayUp(plan);
    // The upper box and its text leave in one jump; the callback below slides the box back by the
    // same distance, with a new text.
    tutb1->setY(tutb1->y() - up);
    tutt1->setY(tutt1->y() - up);
    // All three lower parts take the same time, so the end of this one tween stands for all of
    // them, and they can be disposed of together.
    animations_.tween(tutt2, slideSeconds, Easing::EaseOut)
        ->to(Property::Y, plan.gemsBottom + outside)
        .onComplete([this, up] {
            for (const engine::DisplayPtr& gone : {engine::DisplayPtr(tutt1), engine::DisplayPtr(tut1),
                                                   engine::DisplayPtr(tutb2), engine::DisplayPtr(tutt2)})
                dispose(gone);
            // Cleared after disposal, so no member keeps a part that has been taken off the board.
            tut1 = nullptr, tutb2 = nullptr, tutt2 = nullptr;
            tutt1 = text("TutorialMessage3", textW, textH);
            // The new text starts as far up as the box, so that the two come down together.
            tutt1->setPosition(upperX, upperY - up);
            board_->addChild(tutt1);
            slide(tutb1, Property::Y, tutb1->y() + up, slideSeconds);
            slide(tutt1, Property::Y, upperY, slideSeconds);
        });
    animations_.tween(tut3, handBack, Easing::EaseOutElastic)->moveTo(handToX, handToY).delay(handDelay);
    board.hintCounter = secondHint;
}

void Tutorial::lastMessage(const HudPlan& plan) {
    step_ = 4;
    animations_.stopTweensOf(tutb1.get());
    animations_.stopTweensOf(tutt1.get());
    const float up = awayUp(plan);
    tutb1->setY(tutb1->y() - up);
    tutt1->setY(tutt1->y() - up);
    // No lower part leaves in this step whose tween could report the end, so a plain delay of the
    // same length brings in the new text.
    animations_.delay(slideSeconds, [this, up] {
        dispose(tutt1);
        tutt1 = text("TutorialMessage4", textW, textH);
        tutt1->setPosition(upperX, upperY - up);
        board_->addChild(tutt1);
        slide(tutb1, Property::Y, tutb1->y() + up, slideSeconds);
        slide(tutt1, Property::Y, upperY, slideSeconds);
    });
    // The hand may be gone already, and there is nothing to slide out then.
    if (tut3) {
        animations_.stopTweensOf(tut3.get());
        engine::Image* hand = tut3.get();
        animations_.tween(tut3, handAway, Easing::EaseOutElastic)
            ->to(Property::X, plan.gemsLeft - handGone)
            .onComplete([this, hand] {
                // If tut3 holds another picture by now, for instance after a new build, the
                // callback leaves it alone.
                if (tut3.get() != hand) return;
                dispose(tut3);
                tut3 = nullptr;
            });
    }
}

void Tutorial::leave(const HudPlan& plan) {
    step_ = 0;
    const float up = awayUp(plan);
    for (const engine::DisplayPtr& upper : {engine::DisplayPtr(tutb1), engine::DisplayPtr(tutt1)}) {
        // A part that does not exist is passed over, as its position is read below.
        if (!upper) continue;
        animations_.stopTweensOf(upper.get());
        slide(upper, Property::Y, upper->y() - up, slideSeconds);
    }
    // The wait equals the slide's length, so the parts are removed once they are out of sight.
    animations_.delay(slideSeconds, [this] {
        dispose(tutb1);
        dispose(tutt1);
        tutb1 = nullptr;
        tutt1 = nullptr;
    });
}

}  // namespace play
