// The video offer on a headless engine over the baked assets: what keeps the strip away, taps while it slides,
// beside it and on it, the closed rule and its lifting, and the promotion picture.
#include <filesystem>

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "Harness.h"
#include "engine/display/Stage.h"

namespace {

class Offer : public ::testing::Test {
protected:
    void TearDown() override {
        // What uses the engine goes before it, and the engine before its platform.
        if (device) device->online.reset();
        engine.reset();
        device.reset();
    }
    void SetUp() override {
        TearDown();
        if (!std::filesystem::exists(std::string(ASSETS_DIR) + "/wins.xml")) GTEST_SKIP() << "the assets are not baked";
        harness::DeviceSetup setup;
        setup.assetFolder = ASSETS_DIR;
        setup.random = [this] { return draw; };
        device = std::make_unique<harness::Device>(folder.path().string() + "/phone", "http://127.0.0.1:9/", setup);
        engine = std::make_unique<engine::Engine>(device->platform);
        engine->start();
        bool loaded = false;
        for (const char* file : {"menu.xml", "wins.xml", "loose.xml", "gold.fnt"}) engine->assets().enqueue(file);
        engine->assets().load([](double) {}, [&](const std::vector<std::string>&) { loaded = true; });
        for (int i = 0; i < 600 && !loaded; ++i) device->platform.advance(0.02);
        sprites = std::make_unique<core::TextSprites>(
            [this](std::string_view name) { return engine->assets().font(name); }, device->language);
        root = std::make_shared<engine::Container>();
        engine->stage().addChild(root);
        device->overlays.shopBar = std::make_shared<harness::StubShop>();
        device->overlays.startScreen = std::make_shared<harness::StubStart>();
        device->boot();
        device->settle(0.2);
        device->online->attachDisplay(connection::Display{*engine, *sprites, view, *root});
        device->player.setLevelLast(4);
        device->online->facade()->brandConnectReady = true;
    }
    connection::VideoOffer& offer() { return *device->online->videoOffer; }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.02) device->platform.advance(0.02);
    }

    TempFolder folder;
    double draw = 0.5;
    std::unique_ptr<harness::Device> device;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<core::TextSprites> sprites;
    core::ViewScale view{1280 / 730.0f};
    engine::ContainerPtr root;
};

}  // namespace

TEST_F(Offer, WhatKeepsTheStripAway) {
    struct Case {
        const char* what;
        std::function<void(harness::Device&, bool)> set;  // on, then off again
    };
    const Case cases[] = {
        {"the player is too new", [](harness::Device& d, bool on) { d.player.setLevelLast(on ? 3 : 4); }},
        {"no video is ready", [](harness::Device& d, bool on) { d.online->facade()->brandConnectReady = !on; }},
        {"the strip was closed", [](harness::Device& d, bool on) { d.online->videoBannerClosed = on; }},
        {"the splash screen shows", [](harness::Device& d, bool on) { d.host.splash = on; }},
        {"the start screen is open", [](harness::Device& d, bool on) { d.host.startScreen = on; }},
    };
    for (const Case& c : cases) {
        c.set(*device, true);
        offer().showVideoBanner();
        EXPECT_FALSE(offer().stripUp()) << c.what;
        EXPECT_EQ(offer().blocker(), c.what);
        c.set(*device, false);
    }
    offer().showVideoBanner();
    EXPECT_TRUE(offer().stripUp());
}

TEST_F(Offer, TapsWhileSlidingBesideAndOnTheStrip) {
    offer().showVideoBanner();
    ASSERT_TRUE(offer().stripUp());
    const engine::Stage& stage = engine->stage();
    const float middle = stage.stageHeight() / 2;
    // Still sliding in: a tap on its way does nothing.
    run(0.05);
    device->platform.tap(stage.stageWidth() / 2, offer().strip()->y() + 20);
    run(1.5);
    EXPECT_TRUE(offer().stripUp());
    const float rest = offer().strip()->y();
    EXPECT_NEAR(rest + offer().strip()->height() / 2, middle, 1);
    // A tap on the dimmed map jolts the strip upward and leaves it up.
    device->platform.tap(stage.stageWidth() / 2, 30);
    run(0.04);
    EXPECT_LT(offer().strip()->y(), rest - 20);
    run(1.2);
    EXPECT_NEAR(offer().strip()->y(), rest, 1);
    EXPECT_TRUE(offer().stripUp());
    EXPECT_FALSE(device->online->videoBannerClosed);
    // A tap on the strip starts the mediation network's video, marked before it starts, and closes the strip.
    device->platform.tap(stage.stageWidth() / 3, middle);
    run(0.5);
    EXPECT_FALSE(offer().stripUp());
    EXPECT_TRUE(device->online->videoBannerClosed);
    EXPECT_EQ(device->options.get(device->options.userKey("", "_badVideo")), "1");
    EXPECT_TRUE(device->online->badVideo);
    offer().showVideoBanner();
    EXPECT_FALSE(offer().stripUp());
    // A finished level, lost or won, lets the offer come back on a draw below 0.1.
    draw = 0.2;
    device->play(1, false, 10, 0);
    EXPECT_TRUE(device->online->videoBannerClosed);
    draw = 0.05;
    device->play(1, false, 10, 0);
    EXPECT_FALSE(device->online->videoBannerClosed);
    // A reward popup that closes clears the marks.
    device->online->rewards.onVideoClose();
    EXPECT_FALSE(device->options.get(device->options.userKey("", "_badVideo")));
}

TEST_F(Offer, PromotionPicture) {
    offer().showPromo();
    EXPECT_FALSE(offer().promoUp());  // on the map, nothing
    device->host.ended = true;
    offer().showPromo();
    ASSERT_TRUE(offer().promoUp());
    offer().showPromo();
    offer().hidePromo();
    EXPECT_FALSE(offer().promoUp());
    EXPECT_EQ(root->numChildren(), 0);
}
