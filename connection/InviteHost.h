// The friend picker's host: opens the picker (asking for the social login first when there is none), loads
// its pictures when they are not in yet, hands it the friends who do not play, the texts and the callbacks,
// lays it out on the layer above the game, and closes it.
#pragma once

#include <memory>

#include "connection/Display.h"
#include "connection/FriendPicker.h"

namespace connection {

class Online;

class InviteHost {
public:
    static constexpr const char* asset = "invite";
    static constexpr float smallWidth = 400, narrowStage = 550, wideScale = 1.1f;
    static constexpr double smallDiagonal = 6;

    InviteHost(Online& online, Display display);
    ~InviteHost();

    void loadInvite();
    void closeInvite();
    void onResize();
    // The picker while it loads or is open.
    bool open() const { return loading_ || picker_; }
    const std::shared_ptr<FriendPicker>& picker() const { return picker_; }

private:
    void onInviteComplete();
    bool smallScreen() const;

    Online& online_;
    Display display_;
    std::shared_ptr<FriendPicker> picker_;
    bool loading_ = false;
    platform::Alive alive_ = platform::makeAlive();
};

}  // namespace connection
