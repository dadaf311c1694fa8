/*
 * Puts the portraits of the player and the friends on the map page and animates them. placeAvatar
 * builds the player's portrait and the name field, then calls placeFriends if the host has its
 * user stats and no walk is running. Each friend is entered in friends_, friendsLevels_ and
 * fButtons_ together, and clearAvatars empties the three together, so they describe the same
 * portraits. Portraits start at scale 0 and grow in avatarOnLoad. onAvatarOver enlarges one and
 * may fan out its stack, closeLevel folds it, and openedLevel_ holds the open one.
 */
#include "game/map/Avatars.h"

#include <algorithm>

#include "engine/display/DropShadowFilter.h"
#include "game/levels/Levels.h"
#include "game/map/MapScene.h"
#include "game/map/PageRules.h"

namespace map {

namespace {
using engine::animation::Easing;
constexpr float nameWidth = 500, nameHeight = 50, nameSize = 40;
constexpr uint32_t nameColour = 0xFDD345;
constexpr float overScale = 1.3f, overSeconds = 0.8f;
constexpr float nameSeconds = 0.3f;
// Offsets from the portrait's button. The name starts at the first pair and slides left to the x
// below, so the player's goes from 145 to 65.
constexpr engine::Point playerNameFrom{145, -25}, friendNameFrom{95, -15};
constexpr float playerNameTo = 65, friendNameTo = 55;
// A stack: each later friend 8 px lower, at most 8 steps; fanned out 65 px apart.
constexpr float stackStep = 8, fanStep = 65;
constexpr int stackSteps = 8;
constexpr float fanSeconds = 0.3f, fanDelay = 0.05f, foldSeconds = 0.2f;
constexpr engine::Rect fanArea{-80, -50, 160, 40};
constexpr float loadSeconds = 0.3f;
// Lets stackOn return a reference for a level without friends, with no entry added to the map.
const std::vector<PortraitPtr> noStack;

// The frame comes before the picture, so a caller that adds them with addChild gets the picture on
// top.
void both(const Portrait& p, const std::function<void(const engine::DisplayPtr&)>& f) {
    f(p.button);
    if (p.picture) f(p.picture);
}
}  // namespace

PortraitPtr Avatars::makePortrait(const std::string& id, const std::string& name, float restScale) {
    auto portrait = std::make_shared<Portrait>();
    portrait->id = id;
    portrait->gameName = name;
    portrait->scale0 = restScale;
    portrait->button = std::make_shared<engine::Image>(page_.menuTexture("userIcon"));
    portrait->button->centrePivot();
    portrait->button->setUseHandCursor(true);
    portrait->button->setScale(0);
    // The callback holds the portrait weakly: if the portrait has been replaced by the time its
    // picture arrives, lock() gives null and nothing is animated.
    std::weak_ptr<Portrait> weak = portrait;
    portrait->picture = page_.host.getAvatar(id, [this, weak] { avatarOnLoad(weak); });
    if (portrait->picture) {
        portrait->picture->setTouchable(false);
        portrait->picture->setScale(0);
    }
    return portrait;
}

void Avatars::avatarOnLoad(const std::weak_ptr<Portrait>& weak) {
    auto portrait = weak.lock();
    // A portrait that is not on the map keeps its scale of 0.
    if (!portrait || !portrait->button->parent()) return;
    both(*portrait, [&](const engine::DisplayPtr& o) {
        page_.animations.tween(o, loadSeconds, Easing::EaseOut)
            ->scaleTo(portrait->scale0)
            .delay(portrait->delay)
            .onComplete([this] { page_.retakeStill(); });
    });
}

void Avatars::makeNameField() {
    auto font = page_.context.engine.assets().font("gold");
    // One field serves the player and the friends: onAvatarOver fills and moves it, rest hides it.
    nameField_ = std::make_shared<engine::TextField>(nameWidth, nameHeight, "", font, nameSize, nameColour);
    nameField_->setHAlign(engine::text::HAlign::Left);
    nameField_->setFilter(std::make_shared<engine::DropShadowFilter>());
    nameField_->setVisible(false);
    nameField_->setTouchable(false);
    page_.map->addChild(nameField_);
}

void Avatars::placeAvatar() {
    auto& map = *page_.map;
    if (avatar_) {
        map.removeChild(avatar_->button.get());
        if (avatar_->picture) map.removeChild(avatar_->picture.get());
        avatar_->button->dispose();
    }
    if (nameField_) {
        map.removeChild(nameField_.get());
        nameField_->dispose();
    }
    const auto& player = page_.context.player;
    avatar_ = makePortrait(player.fb_id, player.playerName, playerRestScale);
    avatar_->player = true;
    const bool here = page_.levelOnPage(page_.level);
    // page_.level counts from 0 over the whole game and mapN from 1, so on page 3 the slot is the
    // level less 2 * levelsPerPage. A level on another page takes slot 0 just to have a valid
    // position; the portrait is then hidden unless a walk is running.
    const int slot = here ? page_.level - (page_.mapN - 1) * levelsPerPage : 0;
    const engine::Point at = playerAnchor(slot, page_.slots[slot].road);
    both(*avatar_, [&](const engine::DisplayPtr& o) {
        o->setPosition(at.x, at.y);
        o->setRotation(0);
        map.addChild(o);
        o->setVisible(here || page_.walking());
    });
    makeNameField();
    if (page_.host.userStatLoaded() && !page_.walking()) placeFriends();
    page_.parallax();
    page_.retakeStill();
}

// Turns a friend's 1-based level into a 0-based one on this page, or -1 for a friend who gets no
// portrait here.
int Avatars::friendLevel(const std::string& id, int levelOfFriend) const {
    const auto& player = page_.context.player;
    if (id.empty() || id == " " || id == player.fb_id || levelOfFriend <= 0) return -1;
    // A level the catalogue does not hold is no place to stand on.
    if (!levels::Levels::builtIn().find(levelOfFriend)) return -1;
    // A friend ahead of the player is held at levelMax: level 12 with levelMax 10 gives 9.
    const int l = std::min(levelOfFriend, player.levelMax) - 1;
    return page_.levelOnPage(l) ? l : -1;
}

void Avatars::clearAvatars() {
    for (const auto& f : friends_) {
        both(*f, [](const engine::DisplayPtr& o) {
            o->removeFromParent();
            o->dispose();
        });
    }
    friends_.clear();
    friendsLevels_.clear();
    fButtons_.clear();
    openedLevel_.reset();
}

void Avatars::placeFriends() {
    if (!friends_.empty()) clearAvatars();
    auto& map = *page_.map;
    // The index stays fixed through the loop. Each insertion there pushes the earlier portraits
    // up, which is what puts later friends lower.
    int index = avatar_ && avatar_->picture ? map.childIndex(avatar_->button.get()) : map.numChildren();
    if (index <= 0) index = map.numChildren();
    for (const core::Friend& person : page_.context.player.friends) {
        const int l = friendLevel(person.id, person.level);
        if (l < 0) continue;
        auto portrait = makePortrait(person.id, person.name, 1);
        const int slot = l - (page_.mapN - 1) * levelsPerPage;
        const engine::Point at = friendAnchor(slot, page_.slots[slot].road, l == page_.level);
        auto& stack = friendsLevels_[l];
        // Read before this friend joins the stack: the first drops 0 px, the second 8, the ninth
        // and later ones 64.
        const float drop = stackStep * static_cast<float>(std::min<size_t>(stack.size(), stackSteps));
        portrait->button->setPosition(at.x, at.y + drop);
        // The first of a stack takes touches from the start; the others get them when onAvatarOver
        // fans the stack out.
        portrait->button->setTouchable(stack.empty());
        if (portrait->picture) portrait->picture->setPosition(at.x, at.y + drop);
        // Later friends lie beneath earlier ones, all beneath the player.
        if (portrait->picture) map.addChildAt(portrait->picture, index);
        // Same index as the picture, inserted after it, so the picture moves up one and ends just
        // above its frame.
        map.addChildAt(portrait->button, index);
        // The key is a raw pointer that friends_ keeps alive, so the two must be cleared together.
        fButtons_[portrait->button.get()] = l;
        stack.push_back(portrait);
        friends_.push_back(portrait);
    }
    page_.retakeStill();
}

const std::vector<PortraitPtr>& Avatars::stackOn(int level) const {
    const auto it = friendsLevels_.find(level);
    return it == friendsLevels_.end() ? noStack : it->second;
}

PortraitPtr Avatars::portraitOf(const engine::DisplayObject* object) const {
    if (!object) return nullptr;
    if (avatar_ && (avatar_->button.get() == object || avatar_->picture.get() == object)) return avatar_;
    for (const auto& f : friends_)
        if (f->button.get() == object || f->picture.get() == object) return f;
    return nullptr;
}

void Avatars::onAvatarOver(const PortraitPtr& portrait) {
    auto& anim = page_.animations;
    both(*portrait, [&](const engine::DisplayPtr& o) {
        // A growth or shrink still running would otherwise compete with the new one for the scale.
        anim.stopTweensOf(o.get());
        anim.tween(o, overSeconds, Easing::EaseOutElastic)->scaleTo(overScale * portrait->scale0);
    });
    const auto& b = *portrait->button;
    const engine::Point from = portrait->player ? playerNameFrom : friendNameFrom;
    nameField_->setText(portrait->gameName);
    nameField_->setVisible(true);
    nameField_->setAlpha(0);
    nameField_->setPosition(b.x() + from.x, b.y() + from.y);
    // Brought to the top, since friends may have been added to the map after the field.
    page_.map->setChildIndex(nameField_.get(), page_.map->numChildren() - 1);
    anim.stopTweensOf(nameField_.get());
    anim.tween(nameField_, nameSeconds, Easing::EaseOut)
        .get()
        ->fadeTo(1)
        .to(engine::Property::X, b.x() + (portrait->player ? playerNameTo : friendNameTo));

    // The player's button is not in fButtons_, so for the player the work ends here.
    const auto found = fButtons_.find(portrait->button.get());
    if (found == fButtons_.end()) return;
    const int l = found->second;
    const auto& stack = stackOn(l);
    // Just the first portrait opens a stack, and going over it again while it is open does not
    // restart the fan.
    if (stack.empty() || stack.front() != portrait || openedLevel_ == l) return;
    // Folds the other stack before openedLevel_ is set, because closeLevel resets it. The level is
    // passed by value, so that reset does not disturb the call.
    if (openedLevel_) closeLevel(*openedLevel_);
    openedLevel_ = l;
    // Covers the fanned stack: three friends give a height of 65 * 3 + 40 = 235, from 50 above the
    // first button.
    openedLevelRectangle_ = {b.x() + fanArea.x, b.y() + fanArea.y, fanArea.width,
                             fanStep * static_cast<float>(stack.size()) + fanArea.height};
    for (size_t i = 1; i < stack.size(); ++i) {
        const auto& f = stack[i];
        f->button->setTouchable(true);
        if (f->picture) f->picture->setVisible(true);
        both(*f, [&](const engine::DisplayPtr& o) {
            // The first portrait stays put. The third, i = 2, goes 130 px below it after a delay
            // of 0.1 s.
            anim.tween(o, fanSeconds, Easing::EaseOut)
                .get()
                ->moveTo(b.x(), b.y() + fanStep * static_cast<float>(i))
                .delay(fanDelay * static_cast<double>(i));
        });
    }
}

void Avatars::closeLevel(int l) {
    const auto& stack = stackOn(l);
    if (stack.empty()) return;
    openedLevel_.reset();
    const auto& first = *stack.front();
    for (size_t i = 1; i < stack.size(); ++i) {
        const auto& f = stack[i];
        f->button->setTouchable(false);
        both(*f, [&](const engine::DisplayPtr& o) {
            page_.animations.stopTweensOf(o.get());
            // The scale is tweened too, as stopTweensOf may have cut short a change of scale on a
            // portrait the pointer was over.
            page_.animations.tween(o, foldSeconds, Easing::EaseOut)
                .get()
                ->to(engine::Property::Y, first.button->y() + stackStep * static_cast<float>(i))
                .scaleTo(first.scale0)
                .delay(fanDelay * static_cast<double>(i));
        });
    }
}

void Avatars::rest(const PortraitPtr& portrait) {
    const float seconds = portrait->player ? 0.4f : 0.8f;
    both(*portrait, [&](const engine::DisplayPtr& o) {
        page_.animations.stopTweensOf(o.get());
        page_.animations.tween(o, seconds, Easing::EaseOut)->scaleTo(portrait->scale0);
    });
    if (nameField_) nameField_->setVisible(false);
}

}  // namespace map
