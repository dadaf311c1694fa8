// A square profile picture that is usable at once as a transparent square and loads its picture from an
// address by itself, then calls its owner back; and the frame drawn under it, which carries the person.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Group.h"
#include "engine/display/Image.h"
#include "platform/Handle.h"

namespace screens {

struct ScreenKit;

class Avatar : public engine::Image {
public:
    static constexpr int side = 50;
    static constexpr double callbackDelay = 0.1;
    // The host forbade reading the picture: tried again this much later while the program is this young.
    static constexpr double retryDelay = 10, retryWithinMillis = 15000;

    using Callback = std::function<void(Avatar&)>;

    // `self`: the player's own picture. The load starts at once.
    static std::shared_ptr<Avatar> create(const ScreenKit& kit, std::string url, bool self);
    ~Avatar() override;

    const std::string& url() const { return url_; }
    double delay = 0.2;
    float scale0 = 0.75f;
    std::weak_ptr<engine::DisplayObject> button;

    // Called once the load has ended (loaded or failed); 0.1 s from now when nothing is loading.
    void onLoad(Callback callback);
    bool loading() const { return loading_; }
    bool loaded() const { return loaded_; }
    void dispose() override;

    Avatar(const ScreenKit& kit, std::string url, bool self);

private:
    void start();
    void arrived(int status, const std::string& error, std::vector<uint8_t> bytes);
    void end();

    const ScreenKit& kit_;
    std::string url_;
    bool self_;
    bool loading_ = false, loaded_ = false;
    Callback callback_;
    platform::Handle request_;
    engine::animation::Group animations_;
};

using AvatarPtr = std::shared_ptr<Avatar>;

// The frame under a picture, with the person it shows.
class AvatarButton : public engine::Image {
public:
    AvatarButton(engine::Texture texture, AvatarPtr avatar, int level, std::string id, std::string name,
                 std::string status);

    AvatarPtr avatar;
    int level = 0;
    float scale0 = 0.75f;
    std::string id, gameName, gameStatus;
};

using AvatarButtonPtr = std::shared_ptr<AvatarButton>;

// The picture of a social id (the player's own for an empty id): from `url`, or from the social network's
// address of the id when no url is given. Every call makes a new picture.
AvatarPtr getAvatar(const ScreenKit& kit, const std::string& id = "", const std::string& url = "");

}  // namespace screens
