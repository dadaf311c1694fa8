// The two banners of the message bar as the game uses them: the no-lives banner, whose heart leads to the
// shop (the login for a player the shop would refuse), and the other-games banner, which opens another game's page and
// whose close leads to the video offer, the friend picker or the login; each dims the scene while it is up.
#pragma once

#include <string>

#include "engine/animation/Group.h"

namespace game {

class App;

class Banners {
public:
    // A follow-up message waits for the close slide; a following banner a little longer.
    static constexpr double followUpDelay = 0.31, nextBannerDelay = 0.5;

    explicit Banners(App& app);

    void showNoLives();
    void showGamesBanner(const std::string& text = "");
    // Closes the banner that is up; the scene is released unless the shop or the friend picker lies over it.
    void bannerClose();

private:
    // The shop takes a player with a server token or a social id; anybody else is asked to log in first.
    bool shopOpensForPlayer() const;
    // What follows a banner for a player without a social login: the page's login, or on a phone the
    // message and the splash screen that offers it.
    void askForLogin();
    // After the other-games banner: the video offer when a video is ready, else the friend picker for a social
    // player, else the login.
    void afterGamesBanner();
    void openGameLink(int game);
    void openAddress(const std::string& address);

    App& app_;
    engine::animation::Group animations_;
};

}  // namespace game
