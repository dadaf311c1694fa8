// The demonstration phone services through the phone facade against the local server: the push token, the
// social login's three outcomes, requests (whose friends join) and shares, both interstitial networks, both
// rewarded videos (paid in the game and credited at the server), loyalty rewards and attribution.
#include <gtest/gtest.h>

#include "../platform/LogCapture.h"
#include "Harness.h"
#include "ServerFixture.h"
#include "connection/PhoneFacade.h"
#include "standin/SamplePeople.h"
#include "standin/demo/DemoServices.h"

using harness::Device;

namespace {

struct DemoPhone {
    explicit DemoPhone(harness::ServerFixture& server, double draw = 0.5, std::string assets = "")
        : device(folder.path().string() + "/phone", server.address(), setup(draw, std::move(assets))) {
        engine.start();
        device.overlays.shopBar = std::make_shared<harness::StubShop>();
        demo = std::make_unique<standin::DemoServices>(
            engine, [this, &server](int coins) { server.server().creditVideo(device.player.serverToken, coins); },
            [this, &server](const std::vector<std::string>& ids) {
                server.server().friendsJoined(device.player.serverToken, ids);
            });
        servicesMade = demo->services();
        device.boot();
    }
    harness::DeviceSetup setup(double draw, std::string assets) {
        harness::DeviceSetup made;
        made.assetFolder = std::move(assets);
        made.services = [this] { return servicesMade; };
        made.random = [draw] { return draw; };
        return made;
    }
    // Moves both clocks on: the engine's (the services' panels) and the facade's timers.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            device.platform.advance(0.05);
            device.passTime(0.05);
        }
        device.settle();
    }
    connection::PhoneFacade& facade() { return static_cast<connection::PhoneFacade&>(*device.online->facade()); }
    standin::DemoScreen& screen() { return demo->screen(); }

    TempFolder folder;
    Device device;
    engine::Engine engine{device.platform};
    std::unique_ptr<standin::DemoServices> demo;
    platform::PhoneServices servicesMade;
};

}  // namespace

TEST(DemoServices, EveryPathOfThePhoneRuns) {
    harness::ServerFixture server;
    DemoPhone phone(server);
    Device& device = phone.device;
    phone.run(1.5);
    EXPECT_FALSE(device.player.serverToken.empty());
    // A push token, escaped on the way, registered at the server.
    EXPECT_TRUE(device.player.deviceToken.starts_with("<demo:"));
    EXPECT_EQ(device.options.get(device.options.appKey("_device")), device.player.deviceToken);

    // The social login: cancelled, failed, then done; the sample friends come with the record.
    device.host.splash = true;
    for (const char* outcome : {"Cancel", "Fail"}) {
        device.online->facade()->openSession();
        ASSERT_EQ(phone.screen().shownChoices(), (std::vector<std::string>{"Log in", "Cancel", "Fail"}));
        EXPECT_TRUE(phone.screen().pick(outcome));
        phone.run(0.1);
        EXPECT_EQ(device.player.fb_id, "");
    }
    EXPECT_EQ(device.host.connectOffered, 2);
    device.online->facade()->openSession();
    phone.screen().pick("Log in");
    phone.run(0.5);
    phone.run(0.5);
    EXPECT_EQ(device.player.fb_id, standin::samplePlayer().id);
    EXPECT_FALSE(device.player.friends.empty());
    ASSERT_FALSE(device.player.toInvite.empty());

    // A game request and a share show what they send. The invited friends join: the next record tells of
    // their coins, once, and a friend invited again pays nothing more.
    const int before = device.player.coins();
    const core::Friend invited = device.player.toInvite[0];
    for (int time = 0; time < 2; ++time) {
        device.online->facade()->addFriends({invited.id});
        EXPECT_NE(phone.screen().shownText().find(invited.name), std::string::npos);
        phone.screen().pick("Send");
        device.online->login.soap_getInitInfo();
        device.settle();
        EXPECT_EQ(device.online->client.user_info.bonus_for_invite, time == 0 ? 5 : 0);
        EXPECT_EQ(device.player.coins(), before + 5);
    }
    // Having joined, the friend plays from the first level on and is no one to invite any more.
    auto same = [&invited](const core::Friend& person) { return person.id == invited.id; };
    const auto playing = std::find_if(device.player.friends.begin(), device.player.friends.end(), same);
    ASSERT_NE(playing, device.player.friends.end());
    EXPECT_EQ(playing->level, 1);
    EXPECT_EQ(std::count_if(device.player.toInvite.begin(), device.player.toInvite.end(), same), 0);
    device.online->facade()->wallPost("Level 1 cleared");
    EXPECT_NE(phone.screen().shownText().find("Level 1 cleared"), std::string::npos);
    phone.screen().pick("Share");

    // The first network's interstitial after a level, while the end screen shows.
    EXPECT_FALSE(phone.facade().secondNetworkChosen());
    EXPECT_TRUE(phone.facade().readyAdBuddiz());
    device.host.endScreen = true;
    phone.facade().showAdBuddiz();
    EXPECT_EQ(phone.screen().shownChoices(), (std::vector<std::string>{"Close"}));
    phone.screen().pick("Close");

    // The first network's video pays one coin, in the game and at the server.
    const int coins = device.player.coins();
    ASSERT_TRUE(phone.facade().adBuddizVideoReady);
    phone.facade().showAdBuddizVideo();
    EXPECT_FALSE(device.host.music);
    phone.run(3.2);
    phone.run(1.6);
    EXPECT_TRUE(device.host.music);
    EXPECT_EQ(device.host.videoAwards, (std::vector<int>{1}));
    // The mediation network, started with the record, is ready with its row in the shop; its video pays five.
    EXPECT_TRUE(phone.facade().brandConnectReady);
    EXPECT_EQ(device.host.shopRows, 1);
    device.host.shopRow();
    phone.run(3.2);
    phone.run(1.6);
    EXPECT_EQ(device.host.videoAwards, (std::vector<int>{1, 5}));
    device.online->login.soap_getInitInfo();
    device.settle();
    EXPECT_EQ(device.player.coins(), coins + 6);

    // Loyalty rewards and the third-level attribution event.
    device.online->rewards.showGiftizButton();
    EXPECT_TRUE(phone.facade().giftizStarted());
    device.online->rewards.onGiftizHandler();
    EXPECT_NE(phone.screen().shownText().find("Missions completed in the game: 0"), std::string::npos);
    phone.screen().pick("Close");
    device.play(2, true, 100, 1);
    device.play(3, true, 100, 1);
    device.online->rewards.onGiftizHandler();
    EXPECT_NE(phone.screen().shownText().find("Missions completed in the game: 1"), std::string::npos);
}

TEST(DemoServices, ANoteThatComesBeforeTheGamesPicturesWaitsForThem) {
    harness::ServerFixture server;
    DemoPhone phone(server, 0.5, ASSETS_DIR);
    LogCapture log;
    phone.run(1.5);  // the services' own notes of the start have come
    phone.screen().note("push", "first");
    phone.screen().note("push", "second");
    phone.run(0.5);
    EXPECT_EQ(phone.screen().shownNote(), "");
    EXPECT_FALSE(log.has("no picture"));
    engine::AssetLoader& assets = phone.engine.assets();
    for (const char* file : {"wins.xml", "gold.fnt"}) assets.enqueue(file);
    bool loaded = false;
    assets.load(nullptr, [&](const std::vector<std::string>& errors) { loaded = errors.empty(); });
    for (int i = 0; i < 100 && !loaded; ++i) phone.run(0.05);
    ASSERT_TRUE(loaded);
    phone.run(0.5);
    EXPECT_EQ(phone.screen().shownNote(), "Demonstration push: second");
    phone.screen().note("loyalty rewards", "activated");
    EXPECT_EQ(phone.screen().shownNote(), "Demonstration loyalty rewards: activated");
    phone.run(standin::DemoScreen::noteSeconds + 0.5);
    EXPECT_EQ(phone.screen().shownNote(), "") << "gone after its moment, and the waiting one does not come back";
}

TEST(DemoServices, TheSecondInterstitialNetwork) {
    harness::ServerFixture server;
    DemoPhone phone(server, 0.1);
    phone.run(1.5);
    EXPECT_TRUE(phone.facade().secondNetworkChosen());
    EXPECT_FALSE(phone.facade().readyAdBuddiz());
    EXPECT_FALSE(phone.facade().adBuddizVideoReady);
    ASSERT_TRUE(phone.facade().readyCharboost());
    phone.facade().showCharboost();  // not while no level has ended
    EXPECT_FALSE(phone.screen().asking());
    phone.device.host.ended = true;
    phone.facade().showCharboost();
    EXPECT_EQ(phone.screen().shownChoices(), (std::vector<std::string>{"Close"}));
}

TEST(DemoServices, APanelHoldsTheGameDimmedAndTakesItsInput) {
    platform::HeadlessPlatform platform{platform::PlatformConfig{}};
    engine::Engine engine{platform};
    engine.start();
    // The game's dimming: one fade at a time, which anything may undo.
    bool dimmed = false;
    int undims = 0;
    standin::GameDimming dimming{[&] { return !dimmed && (dimmed = true); },
                                 [&] {
                                     dimmed = false;
                                     ++undims;
                                 }};
    standin::DemoServices demo(engine, nullptr, nullptr, dimming);
    // The game's scenes listen to the stage after the services were made.
    int keys = 0, wheels = 0;
    auto keyHandle = engine.stage().listen(engine::EventType::Key, [&](engine::Event&) { ++keys; });
    auto wheelHandle = engine.stage().listen(engine::EventType::Wheel, [&](engine::Event&) { ++wheels; });
    auto press = [&] {
        platform.key(platform::keys::Escape);
        engine.onWheel(platform::WheelEvent{});
        platform.advance(0.05);
    };

    demo.screen().ask("social network", "Log in?", {{"Log in", nullptr}, {"Cancel", nullptr}});
    EXPECT_TRUE(dimmed);
    press();
    EXPECT_EQ(keys + wheels, 0);
    // Something under the panel gives the game back (the video offer's strip leaving): it is dimmed again.
    dimmed = false;
    platform.advance(0.05);
    EXPECT_TRUE(dimmed);
    demo.screen().pick("Cancel");
    EXPECT_FALSE(dimmed);
    EXPECT_EQ(undims, 1);
    press();
    EXPECT_GT(keys, 0);
    EXPECT_EQ(wheels, 1);

    // Over a game dimmed already (the splash screen), the panel leaves the dimming to its owner.
    dimmed = true;
    demo.screen().ask("social network", "Log in?", {{"Cancel", nullptr}});
    demo.screen().pick("Cancel");
    EXPECT_TRUE(dimmed);
    EXPECT_EQ(undims, 1);
}
