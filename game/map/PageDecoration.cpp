/*
 * Fills a page's map with its pictures and sets them moving. Pictures enter the map in build
 * order, from the border through the table's rows, and those with a depth are also noted in the
 * page's two parallax lists. Bobbing and pulsing are single looping tweens, while fish and drops
 * schedule their own next round from callbacks until stopped_ is set. Leaves and snow are hung
 * beside the page, fire inside its map, and they are registered with the context's particle list.
 * A walk under way holds back fish, drops and leaves, and keeps snow and fire off the clock.
 */
#include "game/map/PageDecoration.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "engine/display/Stage.h"
#include "game/map/Leafs.h"
#include "game/map/MapScene.h"
#include "game/map/PageRules.h"
#include "game/map/ParticleEffect.h"

namespace map {

namespace {
using engine::animation::Easing;
constexpr float pulseGrowth = 1.2f, pulseSeconds = 0.35f, starScaleFrom = 0.2f, starScaleRange = 0.8f;
constexpr float starDepth = -50, starDepthRange = 10;
constexpr float fishLeftX = -40, fishRightX = 20, fishRange = 20, fishSecondsFrom = 0.7f, fishTwitch = 0.35f;
constexpr float dropPivotShare = 1.0f / 3, dropFloor = 975, dropSeconds = 0.7f, rippleSeconds = 0.2f;
constexpr float rippleGrowth = 1.1f, dropWait = 10;
constexpr float snowWidth = 860, snowHeight = 640, fireScale = 2.2f;
constexpr float fireAt[] = {0.3f, 0.8f};

// Seeded once, at the first use, and shared by every page, so a page built later carries on the
// sequence instead of repeating it.
std::mt19937& generator() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}
}  // namespace

float PageDecoration::random() {
    return std::uniform_real_distribution<float>(0, 1)(generator());
}

void PageDecoration::build() {
    border();
    for (const DecorationRow& row : decorationOf(page_.mapN)) place(row);
    // Comes last so that fire, which is added to the map itself, lies over the pictures of the
    // rows.
    effects();
}

void PageDecoration::border() {
    // Page 1 has no border pictures.
    if (page_.mapN < 2) return;
    const std::string name = fmt::format("border{}", page_.mapN);
    auto part = [&](std::string_view suffix) {
        auto image = std::make_shared<engine::Image>(page_.borderTexture(fmt::format("{}{}", name, suffix)));
        image->setTouchable(false);
        return image;
    };
    auto top = part("_01"), left = part("_02"), right = part("_04"), under = part("_05");
    // The sides hang below the top part, and the under part starts where the left one ends, with
    // their bottom edges level. With heights of 100 for top, 800 for left and 60 for under, its y
    // is 840 and it ends at 900, as the left part does.
    left->setY(top->height());
    right->setPosition(top->width() - right->width(), top->height());
    under->setPosition(left->width(), top->height() + left->height() - under->height());
    for (const auto& image : {top, left, right, under}) page_.map->addChild(image);
}

engine::ImagePtr PageDecoration::picture(const DecorationRow&, std::string_view name) {
    // Page 1 draws from the menu atlas, the other pages from the border atlas.
    const auto texture = page_.mapN == 1 ? page_.menuTexture(name) : page_.borderTexture(name);
    auto image = std::make_shared<engine::Image>(texture);
    image->setTouchable(false);
    page_.map->addChild(image);
    return image;
}

void PageDecoration::place(const DecorationRow& row) {
    // Pulse and Drop rows make several pictures at points of their own, so they leave before the
    // single picture is made; the row's position, pivot and scale play no part for them.
    if (row.motion == Motion::Pulse) return pulseGroup(row, row.picture == "5over5" ? 0 : 1);
    if (row.motion == Motion::Drop) return drops(row);
    auto image = picture(row, row.picture);
    // With pivotRight the pivot counts from the right edge in unscaled units: a width of 200 and a
    // pivot.x of -30 give 170.
    if (row.pivotSet) image->setPivot(row.pivotRight ? image->quadWidth() + row.pivot.x : row.pivot.x, row.pivot.y);
    image->setScaleX(row.mirrored ? -row.scale : row.scale);
    image->setScaleY(row.scale);
    image->setRotation(row.turn);
    // Measured after pivot, scale and turn, because the position rules take the size as drawn;
    // measured earlier, a turned or scaled picture would land elsewhere.
    const engine::Rect drawn = image->bounds();
    image->setPosition(row.x.at(page_.mapWidth, drawn.width), row.y.at(page_.mapHeight, drawn.height));
    if (row.parallax) {
        // The two lists are paired by index, so a picture and its depth must be pushed together.
        page_.pImages.push_back(image);
        page_.zImages.push_back(row.depth);
    }
    if (row.motion == Motion::Bob) {
        // The pivot moves rather than Y, so the position set above stays untouched while the
        // picture bobs.
        page_.animations.tween(image, row.seconds, Easing::EaseInOut)
            ->to(engine::Property::PivotY, row.amount)
            .repeat(0)
            .reverse();
    }
    if (row.motion == Motion::Swim && !page_.walking()) moveFish(image, row.amount);
}

void PageDecoration::pulseGroup(const DecorationRow& row, int group) {
    for (const engine::Point& at : starPoints(group)) {
        auto image = picture(row, row.picture);
        image->centrePivot();
        const float scale = starScaleFrom + random() * starScaleRange;
        image->setScale(scale);
        image->setPosition(at.x, at.y);
        page_.pImages.push_back(image);
        // The cast cuts toward zero, giving whole depths: a random 0.55 makes -55.5, stored as
        // -55.
        page_.zImages.push_back(static_cast<float>(static_cast<int>(starDepth - random() * starDepthRange)));
        // Each star gets its own duration, from 0.35 to about 1.35 seconds, so the group falls out
        // of step. Growth is relative to the star's own scale: 0.5 swells to 0.6.
        page_.animations.tween(image, pulseSeconds + random(), Easing::Linear)
            ->scaleTo(scale * pulseGrowth)
            .repeat(0)
            .reverse();
    }
}

void PageDecoration::drops(const DecorationRow& row) {
    if (page_.walking()) return;
    for (float x : dropXs) {
        auto drop = picture(row, "6over5");
        // The pivot lies on the bottom edge, so at y 0 the whole drop is still above the map's
        // top.
        drop->setPivot(drop->quadWidth() * dropPivotShare, drop->quadHeight());
        drop->setPosition(x, 0);
        auto circle = picture(row, "6over1");
        circle->setPivotX(circle->quadWidth() / 2);
        circle->setPosition(x, page_.mapHeight - circle->quadHeight());
        // Stays invisible until the drop has landed.
        circle->setAlpha(0);
        moveDrop(circle, drop);
    }
}

void PageDecoration::moveFish(const engine::ImagePtr& fish, float r) {
    // Checked at the start of each round, so a delay or callback still pending when the page stops
    // ends the chain here.
    if (stopped_) return;
    auto& anim = page_.animations;
    if (!page_.host.gameLoaded()) {
        anim.delay(retryDelay, [this, fish, r] { moveFish(fish, r); });
        return;
    }
    // A twitch restarts the fish while its last tween may still run; without this, two tweens
    // would pull at the same X and rotation.
    anim.stopTweensOf(fish.get());
    // The sign of the pivot tells the side. A negative one sends the fish to between -40 and -60,
    // any other to 20 to 40 beyond the map's width, so 2068 to 2088 on a map of 2048.
    const bool left = fish->pivotX() < 0;
    const float x = left ? fishLeftX - random() * fishRange : page_.mapWidth + fishRightX + random() * fishRange;
    auto tween = anim.tween(fish, fishSecondsFrom + random(), Easing::EaseOut);
    // The turn is spread evenly about zero: an r of 0.4 gives angles from -0.2 to 0.2.
    tween->to(engine::Property::Rotation, random() * r - r / 2).to(engine::Property::X, x);
    std::weak_ptr<engine::Image> weak = fish;
    // Now and then the fish starts over before it arrives: it twitches at the page's edge.
    tween->onUpdate([this, weak, r] {
        // The chance is drawn anew on each update. The restart goes through a delay because
        // moveFish stops the very tween that is running this callback.
        if (auto f = weak.lock(); f && random() < fishTwitch)
            page_.animations.delay(0, [this, f, r] { moveFish(f, r); });
    });
    tween->onComplete([this, weak, r] {
        if (auto f = weak.lock()) moveFish(f, r);
    });
}

void PageDecoration::moveDrop(const engine::ImagePtr& circle, const engine::ImagePtr& drop) {
    if (stopped_) return;
    auto& anim = page_.animations;
    if (!page_.host.gameLoaded()) {
        // The added random wait, up to ten seconds, keeps the drops from all starting together
        // once the game has loaded.
        anim.delay(retryDelay + random() * dropWait, [this, circle, drop] { moveDrop(circle, drop); });
        return;
    }
    // The round before left the circle faded out and grown to 1.1, so both are reset.
    circle->setAlpha(0);
    circle->setScale(1);
    anim.tween(drop, dropSeconds)->to(engine::Property::Y, dropFloor).onComplete([this, circle, drop] {
        // Lifted a full height above the top edge, out of sight until the next fall, which begins
        // within ten seconds.
        drop->setY(-drop->quadHeight());
        circle->setAlpha(1);
        page_.animations.tween(circle, rippleSeconds)->fadeTo(0).scaleTo(rippleGrowth);
        page_.animations.delay(random() * dropWait, [this, circle, drop] { moveDrop(circle, drop); });
    });
}

void PageDecoration::effects() {
    switch (page_.mapN) {
        case 1:
        case 4: leaves(); break;
        case 2: snow(); break;
        case 7: fire(); break;
        default: break;
    }
}

void PageDecoration::leaves() {
    auto* root = page_.parent();
    if (page_.walking() || !root) return;
    std::vector<engine::Texture> textures;
    if (page_.mapN == 1) {
        for (auto name : {"sakura3", "sakura5", "sakura6"}) textures.push_back(page_.menuTexture(name));
    } else {
        textures.push_back(page_.borderTexture("4over2"));
    }
    auto leafs = std::make_shared<Leafs>(leafCount, std::move(textures));
    leafs->iScale = page_.context.view.iScale;
    addOverPage(leafs);
    // The particle list is what a slide clears when it leaves the page; the clock is what advances
    // the leaves. They need both, and unlike snow and fire they join the clock at once.
    page_.context.particles.add(leafs);
    page_.context.engine.clock().add(leafs);
}

void PageDecoration::snow() {
    auto& stage = page_.context.engine.stage();
    const auto first = snowDescription();
    // The larger ratio wins so that the snow covers the stage both ways: 1720 by 640 gives 2 and
    // 1, so the scale is 2.
    const float scale = std::max(stage.stageWidth() / snowWidth, stage.stageHeight() / snowHeight);
    const auto systems = startEffects({first, finerSnow(first)}, page_.borderTexture("snow"), scale,
                                      [this](const ParticleSystemPtr& system, size_t) { addOverPage(system); });
    page_.snow1 = systems[0];
    page_.snow2 = systems[1];
}

auto PageDecoration::startEffects(const std::array<ParticleDescription, 2>& descriptions,
                                  const engine::Texture& texture, float scale, const Placement& place)
    -> std::array<ParticleSystemPtr, 2> {
    std::array<ParticleSystemPtr, 2> systems;
    std::vector<std::shared_ptr<ParticleEffect>> made;
    for (size_t n = 0; n < descriptions.size(); ++n) {
        auto system = std::make_shared<engine::particles::ParticleSystem>(descriptions[n], texture);
        system->setScale(scale);
        system->setTouchable(false);
        place(system, n);
        system->start();
        auto effect = std::make_shared<ParticleEffect>(system);
        page_.context.particles.add(effect);
        made.push_back(effect);
        // Moved only after its last use here; the effect already holds its own pointer.
        systems[n] = std::move(system);
    }
    startLater(made);
    return systems;
}

void PageDecoration::startLater(const std::vector<std::shared_ptr<ParticleEffect>>& made) {
    // During a walk they stand still until the application resumes its effects.
    if (page_.walking()) return;
    auto& effects = page_.context.particles;
    auto& clock = page_.context.engine.clock();
    // The delay belongs to the page and ends with it. The callback uses only the context's objects
    // and its own copy of the list, not this object.
    page_.animations.delay(effectDelay, [made, &effects, &clock] {
        for (const auto& effect : made) {
            const auto& all = effects.effects();
            // A slide may have removed them before this.
            if (std::find(all.begin(), all.end(), effect) != all.end()) clock.add(effect->system());
        }
    });
}

void PageDecoration::addOverPage(const engine::DisplayPtr& effect) {
    engine::Container* holder = page_.parent();
    if (!holder) {
        page_.context.engine.stage().addChild(effect);
        return;
    }
    holder->addChildAt(effect, holder->childIndex(&page_) + 1);
}

void PageDecoration::fire() {
    const auto place = [this](const ParticleSystemPtr& system, size_t n) {
        // On a map 2048 wide the two fires stand at about 614 and 1638, on the bottom edge. As
        // children of the map they pan and zoom with it.
        system->setPosition(fireAt[n] * page_.mapWidth, page_.mapHeight);
        page_.map->addChild(system);
    };
    const auto systems =
        startEffects({fireDescription(), fireDescription()}, page_.borderTexture("fire"), fireScale, place);
    page_.fire1 = systems[0];
    page_.fire2 = systems[1];
}

}  // namespace map
