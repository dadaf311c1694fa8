// Petals or leaves that fall over the whole screen: each falls under gravity against air drag, is pushed and
// turned by three invisible wind fields that wander across the screen, settles and fades out at the bottom,
// and drifts sideways when the player pans the map. It lies at the stage's origin, so its coordinates are
// stage pixels, and the animation clock advances it one step a frame.
#pragma once

#include <random>
#include <vector>

#include "engine/animation/Animatable.h"
#include "engine/assets/Texture.h"
#include "engine/display/Container.h"
#include "game/core/PageEffects.h"

namespace map {

class Leafs : public engine::Container, public engine::animation::Animatable, public core::MapEffect {
public:
    Leafs(int n, std::vector<engine::Texture> textures, unsigned seed = std::random_device{}());

    // The layout scale of the spawned leaves.
    float iScale = 1;

    // Animatable: one step a frame, whatever the time passed.
    void advance(double passedTime) override;
    bool finished() const override { return false; }

    // The view panned by `dx` (the parallax step).
    void addMove(float dx);
    void changeWind();

    // MapEffect.
    std::shared_ptr<engine::animation::Animatable> animatable() override;
    engine::DisplayPtr display() override { return shared_from_this(); }
    void start() override { setVisible(true); }
    void stop() override { setVisible(false); }
    void clear() override;
    void dispose() override { engine::Container::dispose(); }

    int leafCount() const { return static_cast<int>(leaves_.size()); }
    struct Wind {
        float x, y, radius, drift;
    };
    const std::vector<Wind>& winds() const { return winds_; }

private:
    struct Leaf {
        std::shared_ptr<engine::Container> object;
        float frames = 0, velocity = 0, scale = 1;
    };
    void setUp();
    void fallLeaves();
    void spawn(float w, float h);
    // Moves one leaf; false when it has left the screen or faded out.
    bool step(Leaf& leaf, float w, float h);
    float random() { return uniform_(random_); }

    int numLeaves_;
    std::vector<engine::Texture> textures_;
    std::vector<Leaf> leaves_;
    std::vector<Wind> winds_;
    float targetX_ = 0, targetY_ = 0, countFrames_ = 0;
    bool setUp_ = false;
    std::mt19937 random_;
    std::uniform_real_distribution<float> uniform_{0, 1};
};

}  // namespace map
