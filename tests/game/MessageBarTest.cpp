// The message bar's slides, texts and banners, and the scene holder's late freeing, on a stage of their own.
#include <gtest/gtest.h>

#include "engine/animation/Clock.h"
#include "engine/animation/Timers.h"
#include "engine/display/TextField.h"
#include "game/MessageBar.h"
#include "game/SceneHolder.h"

using namespace game;

namespace {

// Gives every test a fresh 1280 by 720 stage, a clock moved by hand, one font, one locale and a
// bar already created on them. No test waits for real time: slides move only when run() advances
// the clock.
struct BarTest : testing::Test {
    BarTest() {
        // Covers the code points 32 to 126, each with an advance of 10, so the width of a text is
        // its length times a fixed step and the tests can work out where it breaks.
        for (char32_t c = 32; c < 127; ++c) gold->addGlyph({c, {}, 0, 0, 10});
        auto wins = std::make_shared<engine::Atlas>();
        for (const char* name : {"linepink", "ikonLife", "close2", "game_icon1", "game_icon2"})
            wins->add(name, engine::Texture::fromPixels(100, 50, std::vector<uint8_t>(100 * 50 * 4, 255)));
        language.changeLanguage("en");
        bar.create(*stage, wins);
    }
    // Advances in steps of 0.02 and rounds up: run(0.05) takes three steps, 0.06 in all. The 1e-9
    // keeps the rounding errors summed in t from adding a step, so run(0.1) takes five and not
    // six.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02) clock.advance(0.02);
    }
    // Gives an empty string while the bar holds no text. The cast is to a reference, so a first
    // child that is not a text field throws and fails the test instead of being read as something
    // else.
    std::string shownText() const {
        const auto& text = bar.text();
        if (!text) return "";
        return dynamic_cast<const engine::TextField&>(*text->childAt(0)).text();
    }
    bool shown() const { return bar.bar()->visible(); }

    // The order of these members matters, as they are built from top to bottom and destroyed in
    // reverse. The language's callback hands out the address of english, the sprites use gold and
    // language, and the bar takes the stage, clock, sprites and language, so it comes last.
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>(1280, 720);
    engine::animation::Clock clock;
    std::string english = "<locale><unknownError>Unknown error</unknownError></locale>";
    core::Language language{[this](std::string_view name) { return name == "en_US" ? &english : nullptr; }, "", "en"};
    engine::text::FontPtr gold = std::make_shared<engine::text::BitmapFont>("gold", 20, 24, 18);
    core::TextSprites sprites{[this](std::string_view name) { return name == "gold" ? gold : nullptr; }, language};
    MessageBar bar{*stage, clock, sprites, language, false};
};

}  // namespace

TEST_F(BarTest, AMessageSlidesToTheMiddleAndAwayAgain) {
    EXPECT_FALSE(shown());
    bar.showError("Hello");
    EXPECT_TRUE(shown());
    run(MessageBar::slideIn + 0.05);
    EXPECT_EQ(shownText(), "Hello");
    // The child's height is in the bar's own units and has to be scaled before it is compared with
    // the stage. The bar's y is its upper edge, so a centred strip lies half its height above 360,
    // the middle of 720.
    const float height = bar.bar()->childAt(0)->height() * bar.bar()->scaleY();
    EXPECT_NEAR(bar.bar()->y(), 360 - height / 2, 0.5);
    run(MessageBar::hideDelay + MessageBar::slideOut + 0.05);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(bar.text());

    // An empty message falls back to the locale's unknownError text.
    bar.showError("");
    EXPECT_EQ(shownText(), "Unknown error");
    // With false the message has no end of its own: ten seconds later it is still up, and only
    // hideError() sends it away.
    bar.showError("Stays", false);
    run(10);
    EXPECT_TRUE(shown());
    bar.hideError();
    run(MessageBar::hideDelay + 0.2);
    // If the slide-out under way still ran to its end, it would hide the bar under the new
    // message.
    bar.showError("Back");  // during the slide-out: it comes back with the new text
    run(MessageBar::slideIn + 0.05);
    EXPECT_TRUE(shown());
    EXPECT_EQ(shownText(), "Back");
}

TEST_F(BarTest, AMessageBreaksOnlyWhereItWouldNotFitAcrossTheStrip) {
    // Looks the text up again on each call, because a later showError() may have put another
    // object in its place.
    const auto lines = [&] {
        const auto& field = dynamic_cast<const engine::TextField&>(*bar.text()->childAt(0));
        return field.layout().lines;
    };
    // 50 glyphs of 10 at size 40 (twice the font's 20): 1000 wide, more than 400 and less than the strip.
    const std::string fifty(50, 'x');
    // 24 glyphs, a space and 25 glyphs: 50 in all, with the space as the one place between words
    // to break at.
    const std::string words = fifty.substr(0, 24) + " " + fifty.substr(0, 25);
    bar.showError(words);
    EXPECT_EQ(lines(), 1);
    // Centred on the strip's middle.
    const float middle = bar.bar()->childAt(0)->width() / 2;
    EXPECT_NEAR(bar.text()->x() - bar.text()->pivotX() + bar.text()->width() / 2, middle, 1);
    // A portrait strip is 730 wide: the same words take two lines.
    stage->setSize(720, 1280);
    // No onResize() comes first, so showing a message has to measure the strip by the stage's
    // present size. Each glyph takes 20 here, so the 1000 splits into lines of 480 and 500, and
    // both fit into 730.
    bar.showError(words);
    EXPECT_EQ(lines(), 2);
}

TEST_F(BarTest, LaysItselfOutForTheStage) {
    EXPECT_NEAR(bar.bar()->scaleX(), 0.9542, 1e-3);
    bar.showError("Loading data", false);
    run(MessageBar::slideIn + 0.05);
    stage->setSize(720, 1280);
    bar.onResize();
    // 720 / 730 = 0.9863: the strip is 730 wide in its own units and fills the stage's width
    // exactly.
    EXPECT_NEAR(bar.bar()->scaleX(), 0.9863, 1e-3);
    EXPECT_NEAR(bar.bar()->childAt(0)->width(), 730, 0.5);
    // The message at rest stays in the middle of the new stage.
    const float height = bar.bar()->childAt(0)->height() * bar.bar()->scaleY();
    EXPECT_NEAR(bar.bar()->y(), 640 - height / 2, 0.5);
}

TEST_F(BarTest, BannersStackNeverAndCloseWithAFollowUp) {
    int hearts = 0, gone = 0;
    bar.onBannerGone = [&] { ++gone; };
    bar.showNoLivesBanner(
        "No lives", [&] { ++hearts; }, [] {});
    EXPECT_TRUE(bar.bannerUp());
    EXPECT_TRUE(bar.bar()->touchable());
    // Measured while the banner is up, when the strip is twice its usual height; the check after
    // closing compares with half of it.
    const float line = bar.bar()->childAt(0)->height();
    bar.showGamesBanner(
        "Other games", {"game_icon1", "game_icon2"}, [](int) {}, [] {});
    EXPECT_EQ(shownText(), "No lives");  // no second banner
    run(MessageBar::bannerIn);
    bar.bannerClose();
    run(MessageBar::bannerOut + 0.05);
    EXPECT_FALSE(bar.bannerUp());
    EXPECT_FALSE(shown());
    EXPECT_FALSE(bar.bar()->touchable());
    EXPECT_EQ(gone, 1);
    EXPECT_NEAR(bar.bar()->childAt(0)->height(), line / 2, 0.01);  // the strip is back to its own height

    // Hiding the bar under a banner closes the banner, so that nothing is left dimmed and unclosable.
    bar.showNoLivesBanner(
        "No lives", [] {}, [] {});
    // A delay of 0 skips the usual wait, so the time run next has to cover the banner's way out
    // only.
    bar.hideError(0);
    run(MessageBar::bannerOut + 0.1);
    EXPECT_FALSE(bar.bannerUp());
    EXPECT_EQ(gone, 2);

    std::vector<int> picked;
    bar.showGamesBanner(
        "Other games", {"game_icon1", "game_icon2"}, [&](int game) { picked.push_back(game); }, [] {});
    // The banner is a container with one child for each icon name, in the order given.
    auto& icons = dynamic_cast<engine::Container&>(*bar.banner());
    ASSERT_EQ(icons.numChildren(), 2);
    for (int i = 0; i < 2; ++i) {
        engine::Event tap(engine::EventType::Triggered, true);
        icons.childAt(i)->dispatch(tap);
    }
    EXPECT_EQ(picked, (std::vector<int>{0, 1}));
    // Only the first banner's heart callback counts here, and that banner was closed with
    // bannerClose(), which must not act as a tap on the heart.
    EXPECT_EQ(hearts, 0);
}

TEST(SceneHolder, FreesAReplacedSceneOnlyAfterTheEvent) {
    engine::animation::Clock clock;
    engine::animation::Timers timers;
    engine::Container root;
    root.addChild(std::make_shared<engine::Container>());  // an overlay
    SceneHolder scenes(root, timers);
    scenes.replace(std::make_shared<core::Scene>(clock));
    // A weak pointer, so that the test does not itself keep the scene alive and hide whether the
    // holder has let go of it.
    std::weak_ptr<core::Scene> first = scenes.current();
    // The scene goes in at index 0, beneath the overlay that was there before it.
    EXPECT_EQ(root.childIndex(first.lock().get()), 0);
    first.lock()->animations.delay(1, [] { FAIL() << "a replaced scene's calls never run"; });
    scenes.replace(std::make_shared<core::Scene>(clock));
    EXPECT_FALSE(first.expired());
    // The overlay and the new scene: the old scene has left the display list at once, though its
    // object still lives.
    EXPECT_EQ(root.numChildren(), 2);
    EXPECT_EQ(root.childIndex(scenes.current().get()), 0);
    // The release waits for the next timer update, so code of the old scene that is still on the
    // call stack can return first.
    timers.update(0.01);
    EXPECT_TRUE(first.expired());
    // Runs past the one-second delay set on the first scene, whose callback would fail the test.
    clock.advance(2);
}
