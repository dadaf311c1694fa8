// The online services of one run, as a part of the application: which game server the run speaks to (the host
// of the settings, the local server inside the process, or none with --offline), which phone services it has
// (a social client without an account, or the demonstration stand-ins with --demo-services), and
// connection::Online with the application's side of it.
#pragma once

#include <memory>
#include <string>

#include "connection/Online.h"
#include "game/CommandLine.h"
#include "game/OnlineHost.h"
#include "game/StandIns.h"

namespace game {

class App;

class OnlineServices {
public:
    static constexpr double offerDelay = 0.5;
    // The chances that a page preloads each of its video offers when a scene is shown.
    static constexpr double dealSpotChance = 0.05, brandConnectChance = 0.1, vidcoinChance = 0.2;

    // The settings of the run. Where the run's game host is empty and the run is not --offline, the local server
    // starts first, keeping its players in the data folder; its address then fills the empty host settings and
    // its pictures' address an empty picture address.
    static core::Settings settingsOfRun(const core::Settings& given, const CommandLine& line,
                                        const platform::DeviceFacts& device, StandIns& standIns);
    // The game host that a run with these settings speaks to; empty for none.
    static std::string gameHost(const core::Settings& settings, const core::RunMode& mode);

    OnlineServices(App& app, StandIns& standIns, const CommandLine& line);
    ~OnlineServices();
    OnlineServices(const OnlineServices&) = delete;
    OnlineServices& operator=(const OnlineServices&) = delete;

    // Starts the services once the stored identity has been read: the login, or the phone's services first.
    void start();
    // The drawn parts (the video offer, the promotion picture, the friend picker) once the display is up.
    void attachDisplay();
    void onResize();
    // A scene other than a level is shown: the video offer comes back when a video is ready.
    void sceneShown();

    connection::Online& connection() { return *online_; }
    const connection::Online& connection() const { return *online_; }
    connection::Facade* facade() const { return online_->facade(); }
    // A loyalty-rewards service is there to be opened (its button is worth showing).
    bool loyaltyOffered() const { return loyaltyOffered_; }
    // A rewarded video of any network is ready to be offered; the offer strip is up.
    bool videoReady() const;
    bool videoOfferUp() const;
    bool pickerOpen() const;

private:
    platform::PhoneServices phoneServices(StandIns& standIns, bool demo);

    App& app_;
    OnlineHost host_;
    bool loyaltyOffered_ = false;
    std::unique_ptr<connection::Online> online_;
    platform::Handle friends_, offer_;
};

}  // namespace game
