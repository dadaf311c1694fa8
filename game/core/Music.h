// The music: one of two loops, "Music_loop" on the map and the screens and "game_loop" in levels. Switching
// fades the playing loop out over a second and starts the other at full volume.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Group.h"
#include "platform/Audio.h"

namespace core {

class Music {
public:
    static constexpr std::string_view mapLoop = "Music_loop", levelLoop = "game_loop";
    static constexpr double fadeSeconds = 1.0;

    using SoundByName = std::function<std::shared_ptr<platform::Sound>(std::string_view)>;
    Music(engine::animation::Clock& clock, SoundByName sounds);

    // The switch of the top bar and the splash screen; starting and stopping follow from it only through
    // startMusic and stopMusic.
    bool enableMusic = true;
    // The loop that should play.
    const std::string& currentLoop() const { return currentLoop_; }
    // Sets the loop for the scene kind and starts it unless it is the one that should play already.
    void switchTo(std::string_view loop);

    // With music on: starts the current loop, or fades the playing one out and starts the current one then.
    void startMusic();
    // Fades the playing loop out and stops it.
    void stopMusic();
    void changeMusic();
    void removeMusic();

    bool playing() const { return channel_ != nullptr; }
    bool fading() const { return fade_ != nullptr; }
    const std::shared_ptr<platform::Channel>& channel() const { return channel_; }

private:
    void fadeOut(std::function<void()> then);
    void stopFade();

    engine::animation::Group animations_;
    SoundByName sounds_;
    std::string currentLoop_{mapLoop};
    std::shared_ptr<platform::Channel> channel_;
    engine::animation::TweenPtr fade_;
};

}  // namespace core
