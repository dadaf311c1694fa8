// A friend's picture in the friend picker: a frame, and the picture from its address laid inside it once it has
// loaded. A picture that cannot be loaded leaves the frame empty.
#pragma once

#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/display/Container.h"
#include "platform/Http.h"

namespace connection {

class AvatarClip : public engine::Container {
public:
    static constexpr size_t mostBytes = 1 << 20;

    // Type 1 is the picker's: the plain frame (or the player's own, `myself`); any other type the small one.
    AvatarClip(const engine::AssetLoader& assets, platform::Http& http, const std::string& address, int type,
               bool myself);
    float pictureSize() const { return size_; }
    bool loaded() const { return loaded_; }

private:
    platform::Handle request_;
    float size_ = 0;
    bool loaded_ = false;
};

}  // namespace connection
