/*
 * Plays one loop at a time through channel_, with fade_ set only while it fades out. A switch
 * fades first and starts the new loop from the fade's completion; a second start or stop during
 * the fade cuts it short and acts at once.
 */
#include "game/core/Music.h"

#include "platform/Log.h"

namespace core {

Music::Music(engine::animation::Clock& clock, SoundByName sounds) : animations_(clock), sounds_(std::move(sounds)) {}

void Music::switchTo(std::string_view loop) {
    // The map loop is preset, so asking for it first starts nothing; that takes startMusic().
    if (currentLoop_ == loop) return;
    currentLoop_ = std::string(loop);
    startMusic();
}

void Music::startMusic() {
    if (!enableMusic) return;
    if (channel_ && fade_) {
        // Turned off and on again within the fade: the new loop starts at once.
        stopFade();
        changeMusic();
        return;
    }
    if (channel_) {
        fadeOut([this] { changeMusic(); });
        return;
    }
    auto sound = sounds_ ? sounds_(currentLoop_) : nullptr;
    if (!sound) {
        platform::logWarning("music: no sound {}", currentLoop_);
        return;
    }
    channel_ = sound->play(true, 1.0f);
}

void Music::stopMusic() {
    if (!channel_) return;
    if (fade_) {
        stopFade();
        removeMusic();
        return;
    }
    fadeOut([this] { removeMusic(); });
}

void Music::changeMusic() {
    // The channel must go first, or startMusic() would begin another fade instead of playing.
    removeMusic();
    startMusic();
}

void Music::removeMusic() {
    stopFade();
    if (channel_) channel_->stop();
    channel_.reset();
}

void Music::fadeOut(std::function<void()> then) {
    fade_ = animations_.tween(fadeSeconds);
    // A raw pointer, as a shared one in the tween's own callback would keep it alive.
    auto* tween = fade_.get();
    fade_->onUpdate([this, tween] {
        if (channel_) channel_->setVolume(1.0f - static_cast<float>(tween->progress()));
    });
    fade_->onComplete([this, then = std::move(then)] {
        fade_.reset();
        then();
    });
}

void Music::stopFade() {
    if (fade_) fade_->stop();
    fade_.reset();
    if (channel_) channel_->setVolume(1.0f);
}

}  // namespace core
