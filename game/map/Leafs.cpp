/*
 * Simulates falling leaves one frame at a time. Being added to a stage triggers setUp(), which
 * creates the wind fields; after that advance() drives fallLeaves(), which spawns leaves, moves
 * each one with step(), drops those that are done and then moves the winds. Spawning also depends
 * on the winds, since one batch adds a leaf per field. clear() empties both, so nothing new
 * appears after it.
 */
#include "game/map/Leafs.h"

#include <cmath>
#include <numbers>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"

namespace map {

namespace {
constexpr float gravity = 29.8f, airDensity = 1.29f, density = 0.01f, dragCoefficient = 0.1f;
constexpr float windStrength = 0.05f, windSpeed = 0.1f;
constexpr int numOfparticles = 1;
constexpr float grad2rad = std::numbers::pi_v<float> / 180;
constexpr float pi = std::numbers::pi_v<float>;
constexpr float leafPictureScale = 0.3f;
// countFrames grows by 5 a frame: spawns every 40 frames, from the left every second and from the right
// every third spawn (the right wins).
constexpr float framesStep = 5, spawnEvery = 200, leftEvery = 400, rightEvery = 600;
constexpr float radii[] = {300, 400, 500}, drifts[] = {1, 3, -3};
constexpr float sweep = 2, fade = 0.008f, sideBound = 30, framesPerSecond = 60;

bool multipleOf(float value, float of) {
    // Comparing with 0 works because the counter grows in whole steps of 5, which a float holds
    // exactly at these sizes.
    return std::fmod(value, of) == 0;
}
}  // namespace

Leafs::Leafs(int n, std::vector<engine::Texture> textures, unsigned seed)
    : numLeaves_(n), textures_(std::move(textures)), random_(seed) {
    setTouchable(false);
    on(engine::EventType::AddedToStage, [this](engine::Event&) { setUp(); });
}

// Shares ownership with the display object rather than making a second owner, so this object must
// already be held by a shared_ptr.
std::shared_ptr<engine::animation::Animatable> Leafs::animatable() {
    return std::static_pointer_cast<Leafs>(shared_from_this());
}

void Leafs::setUp() {
    // The flag keeps a second AddedToStage from adding three more wind fields.
    if (setUp_ || !stage()) return;
    setUp_ = true;
    const float w = stage()->stageWidth(), h = stage()->stageHeight();
    targetX_ = w / 2;
    targetY_ = h / 2;
    countFrames_ = 0;
    for (int i = 0; i < 3; ++i) winds_.push_back({random() * 2 * w, random() * h / 1.5f, radii[i], drifts[i]});
}

void Leafs::advance(double) {
    if (!stage()) return;
    fallLeaves();
}

void Leafs::spawn(float w, float h) {
    // An empty list would make size() - 1 wrap around to a huge number below.
    if (textures_.empty()) return;
    for (size_t field = 0; field < winds_.size(); ++field) {
        for (int i = 0; i < numOfparticles; ++i) {
            // With four textures a draw of 0.8 gives 3.2 and so index 3. The min covers a product
            // that rounds up to the size itself.
            const auto pick = std::min(textures_.size() - 1, static_cast<size_t>(random() * textures_.size()));
            auto picture = std::make_shared<engine::Image>(textures_[pick]);
            picture->centrePivot();
            picture->setScale(leafPictureScale);
            // The wrapper takes the leaf's position, scale and turn, so the picture inside keeps
            // its own base scale and centred pivot.
            auto leaf = std::make_shared<engine::Container>();
            leaf->addChild(picture);
            addChild(leaf);
            const float lw = leaf->width(), lh = leaf->height();
            float x = random() * w, y = -lh;
            if (multipleOf(countFrames_, rightEvery)) {
                x = w + lw;
                y = random() * h;
            } else if (multipleOf(countFrames_, leftEvery)) {
                x = -lw;
                y = random() * h;
            }
            leaf->setPosition(x, y);
            // Gives 0.5 to 1.5 times iScale. The same number is stored in the leaf, where step()
            // uses it as the leaf's physical size.
            const float scale = (random() + 0.5f) * iScale;
            leaf->setScale(scale);
            leaves_.push_back({leaf, 0, 0, scale});
        }
    }
}

bool Leafs::step(Leaf& leaf, float w, float h) {
    auto& o = *leaf.object;
    leaf.frames += 1;
    const float t = leaf.frames / framesPerSecond;
    const float s = 0.5f * gravity * t * t;
    const float r = leaf.scale / 2;
    const float volume = 4.0f / 3.0f * pi * r * r * r;
    // The mass is divided by below, so a leaf's scale must not be 0.
    const float mass = density * volume;
    const float weight = gravity * mass;
    const float area = pi * r * r;
    const float drag = dragCoefficient * 0.5f * airDensity * s * s * area;
    const float acceleration = (weight - drag) / mass;
    const float windDrag = dragCoefficient * 0.5f * airDensity * windSpeed * windSpeed * area;
    const float aw = windDrag / mass;
    // The fall since the start serves as the speed per frame until drag outweighs weight; then the
    // last value stays as the final speed. At scale 1 that happens at frame 21, leaving about 1.66
    // pixels a frame. Larger leaves end up faster.
    if (acceleration >= 0) leaf.velocity = s;
    o.setY(o.y() + leaf.velocity);
    for (const Wind& wind : winds_) {
        const float dist = std::hypot(o.x() - wind.x, o.y() - wind.y);
        if (dist >= wind.radius) continue;
        const float k = (wind.radius - dist) * windStrength * std::cos(windStrength);
        // The angle runs along the line between the field and the stage's centre, and the signs
        // below make the push point from the field towards that centre. A field above the centre
        // pushes down, one to its right pushes left.
        const float theta = -std::atan2(targetY_ - wind.y, wind.x - targetX_);
        o.setRotation(o.rotation() + grad2rad * aw * std::cos(theta) * k);
        o.setScaleX(std::cos(o.rotation()));
        const float pushY = -aw * std::sin(theta) * k;
        o.setX(o.x() - aw * std::cos(theta) * k);
        o.setY(o.y() + pushY);
        // Takes back the downward push for a leaf already at the bottom, so the wind doesn't shove
        // it off the screen before it fades.
        if (o.y() > h - o.height() / 4 && targetY_ - wind.y > pi) o.setY(o.y() - pushY);
    }
    // Resetting the frames and speed here makes the leaf almost stand still. At 0.008 a frame, a
    // full fade takes about 125 frames.
    if (o.y() > h - o.height() / 4) {
        o.setAlpha(o.alpha() - fade);
        leaf.frames = 0;
        leaf.velocity = 0;
    }
    return !(o.y() > h || o.x() > w + sideBound || o.x() < -sideBound || o.alpha() <= 0);
}

void Leafs::fallLeaves() {
    const float w = stage()->stageWidth(), h = stage()->stageHeight();
    countFrames_ += framesStep;
    if (multipleOf(countFrames_, spawnEvery)) spawn(w, h);
    // Every leaf moves once, also the one after a leaf that leaves.
    std::vector<Leaf> kept;
    kept.reserve(leaves_.size());
    for (Leaf& leaf : leaves_) {
        if (step(leaf, w, h)) {
            kept.push_back(std::move(leaf));
        } else {
            leaf.object->removeFromParent();
            leaf.object->dispose();
        }
    }
    leaves_ = std::move(kept);
    for (Wind& wind : winds_) {
        // The starting drifts last until a field first meets an edge; from then on it sweeps back
        // and forth at 2 pixels a frame.
        if (wind.x >= w) wind.drift = -sweep;
        if (wind.x <= 0) wind.drift = sweep;
        wind.x += wind.drift;
    }
}

void Leafs::addMove(float dx) {
    for (Leaf& leaf : leaves_) leaf.object->setX(leaf.object->x() + dx * 100);
    if (random() < 0.1f) changeWind();
}

void Leafs::changeWind() {
    if (!stage()) return;
    const float w = stage()->stageWidth(), h = stage()->stageHeight();
    for (Wind& wind : winds_) {
        wind.x = random() * w;
        wind.y = random() * h / 1.5f;
    }
}

void Leafs::clear() {
    // setUp_ stays true, so putting the object on a stage again doesn't bring the winds back.
    numLeaves_ = 0;
    textures_.clear();
    winds_.clear();
    for (Leaf& leaf : leaves_) {
        leaf.object->removeFromParent();
        leaf.object->dispose();
    }
    leaves_.clear();
}

}  // namespace map
