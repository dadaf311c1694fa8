// The friend picker and the video offer drawn through real GL ES 2 on a display of the test's own, over
// the baked assets: where their parts stand, checked by pixel; with TOBRELLO_SHOTS set to a folder the frames
// are also written there as PNG files to look at. Skips without a display or without the baked assets.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../Harness.h"
#include "../ServerFixture.h"
#include "connection/Online.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "standin/Pictures.h"
#include "standin/SamplePeople.h"
#include "standin/demo/DemoServices.h"

// After the engine: the X headers define words such as None as macros.
#include "tests/platform/display/GlSurface.h"

namespace {

constexpr int width = 1280, height = 720;

struct Rgb {
    int r, g, b;
};

// A phone whose engine draws: the online services over the baked assets, on a map page's picture.
class OnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        auto& gl = testing_support::GlSurface::shared(width, height);
        if (!gl.ok()) SKIP_OR_FAIL("no GL ES 2 to draw with: " + gl.why());
        if (!std::filesystem::exists(std::string(ASSETS_DIR) + "/invite.xml"))
            GTEST_SKIP() << "the assets are not baked";
        renderer = std::make_unique<engine::render::Renderer>(true);
        harness::DeviceSetup setup;
        setup.assetFolder = ASSETS_DIR;
        device = std::make_unique<harness::Device>(folder.path().string() + "/phone", server.address(), setup);
        engine = std::make_unique<engine::Engine>(device->platform);
        engine->start();
        auto& assets = engine->assets();
        for (const char* file : {"menu.xml", "wins.xml", "loose.xml", "gold.fnt", "locale/en_US.xml"})
            assets.enqueue(file);
        bool loaded = false;
        assets.load([](double) {},
                    [&](const std::vector<std::string>& errors) {
                        EXPECT_TRUE(errors.empty());
                        loaded = true;
                    });
        for (int i = 0; i < 600 && !loaded; ++i) device->platform.advance(0.02);
        ASSERT_TRUE(loaded);
        device->language =
            core::Language([this](std::string_view name) { return engine->assets().text(name); }, "", "en_US");
        device->language.changeLanguage("en_US");
        sprites = std::make_unique<core::TextSprites>(
            [this](std::string_view name) { return engine->assets().font(name); }, device->language);
        root = std::make_shared<engine::Container>();
        engine->stage().addChild(root);
        auto map = std::make_shared<engine::Image>(assets.texture("map0"));
        map->setScale(static_cast<float>(height) / map->height());
        root->addChild(map);
        device->overlays.shopBar = std::make_shared<harness::StubShop>();
        device->overlays.startScreen = std::make_shared<harness::StubStart>();
        device->boot();
        device->online->attachDisplay(connection::Display{*engine, *sprites, view, *root});
    }
    // Draws the stage and the layer above it, and writes the frame when asked to.
    void draw(const std::string& name) {
        renderer->render(engine->stage(), &engine->layerAbove(), 1);
        pixels = renderer->readPixels(0, 0, width, height);
        if (const char* shots = std::getenv("TOBRELLO_SHOTS")) {
            std::ofstream(std::string(shots) + "/" + name + ".png", std::ios::binary)
                << standin::encodePng(width, height, pixels);
        }
    }
    Rgb at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.02) {
            device->platform.advance(0.02);
            device->passTime(0.02);
        }
    }

    TempFolder folder;
    harness::ServerFixture server;
    std::unique_ptr<engine::render::Renderer> renderer;
    std::unique_ptr<harness::Device> device;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<core::TextSprites> sprites;
    core::ViewScale view{width / 730.0f};
    engine::ContainerPtr root;
    std::vector<uint8_t> pixels;
};

}  // namespace

TEST_F(OnScreen, FriendPickerShowsItsPagesOfFriends) {
    device->player.fb_id = standin::samplePlayer().id;
    for (int i = 0; i < 130; ++i) {
        const std::string id = "8700000" + std::to_string(10000 + i);
        device->player.toInvite.push_back(
            {id, i == 1 ? "Bartholomew Featherstonehaugh" : "Friend number " + std::to_string(i + 1),
             "http://127.0.0.1:" + std::to_string(server.server().port()) + "/pictures/" + id + ".png"});
    }
    device->online->loadInvite();
    run(1.5);
    const auto& picker = device->online->invite->picker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->list().lines().size(), 100u);
    EXPECT_EQ(picker->list().pages(), 16);
    draw("friend-picker");
    // The picker stands in the middle at 1.1 times its size: indigo board at its left wing, the green Send
    // button below the lines.
    const float x0 = width / 2.0f - 550 * 1.1f / 2, y0 = height / 2.0f - 500 * 1.1f / 2;
    const Rgb wing = at(static_cast<int>(x0 + 40 * 1.1f), static_cast<int>(y0 + 250 * 1.1f));
    EXPECT_GT(wing.b, wing.r);
    const Rgb send = at(static_cast<int>(x0 + 230 * 1.1f), static_cast<int>(y0 + 392 * 1.1f));
    EXPECT_GT(send.g, send.r + 40);
    // The next page slides in; the search keeps only the names that hold the text.
    picker->onNext();
    run(0.6);
    draw("friend-picker-page-2");
    picker->searchFocus(true);
    picker->searchChanged("bart");
    run(0.5);
    draw("friend-picker-search");
    ASSERT_EQ(picker->list().lines().size(), 1u);
    EXPECT_EQ(picker->list().lines()[0].name, "Bartholomew Featherstonehaugh");
    picker->onSend();
    EXPECT_FALSE(device->online->invite->open());
}

TEST_F(OnScreen, VideoOfferSlidesInAndJolts) {
    device->player.setLevelLast(5);
    device->online->facade()->adBuddizVideoReady = true;
    device->online->showVideoBanner();
    ASSERT_TRUE(device->online->videoOffer->stripUp()) << device->online->videoOffer->blocker();
    run(0.3);
    draw("video-offer-sliding");
    run(1.5);
    draw("video-offer");
    // The strip rests across the middle of the stage: green.
    const Rgb middle = at(width - 200, height / 2 + 30);
    EXPECT_GT(middle.g, middle.r);
    EXPECT_GT(middle.g, middle.b);
    // A tap above it jolts it upward and leaves it up.
    device->platform.tap(width / 2.0f, 40);
    run(0.03);
    draw("video-offer-jolt");
    run(1.2);
    EXPECT_TRUE(device->online->videoOffer->stripUp());
}

TEST_F(OnScreen, PromotionPictureAfterALevel) {
    device->host.ended = true;
    device->online->videoOffer->showPromo();
    run(0.7);
    draw("promotion");
    // The poster fills most of the stage, centred; its close button sits on its top right corner.
    const Rgb sky = at(width / 2 - 400, 110);
    EXPECT_GT(sky.b, sky.r + 40);  // the poster's sky, not the pale map
    device->online->videoOffer->hidePromo();
    EXPECT_FALSE(device->online->videoOffer->promoUp());
}

TEST_F(OnScreen, DemonstrationPanelsSayWhatTheyAre) {
    standin::DemoServices demo(*engine, nullptr);
    auto services = demo.services();
    services.social->logIn();
    run(0.1);
    draw("demo-login");
    // The pink heading band across the top of the panel, over a dimmed game.
    const Rgb band = at(width / 2 - 262, height / 2 - 490 / 2 + 60);
    EXPECT_GT(band.r, band.g + 40);
    const Rgb dimmed = at(40, 40);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 3 * 140);
    demo.screen().pick("Cancel");
    services.videoMediation->start("", "1234", {});
    services.videoMediation->show();
    run(1.1);
    draw("demo-video");
    EXPECT_NE(demo.screen().shownText().find("2 s left"), std::string::npos);
}
