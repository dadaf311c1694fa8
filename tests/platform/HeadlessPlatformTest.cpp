/*
 * Drives the headless platform by hand and compares what its window listener was told with what
 * should have happened. Time moves only when a test advances it, so frame counts and times can be
 * checked exactly. Answers from files, sounds, HTTP and the clipboard wait until the test calls
 * for a delivery, which lets a test look at the state before and after. The fixture joins a fresh
 * platform and recorder for each test with one asset folder shared by the suite.
 */
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/headless/HeadlessPlatform.h"

using namespace platform;

namespace {

// Writes down what the window tells it.
struct Recorder : WindowListener {
    std::vector<double> frames;
    std::vector<std::string> events;
    std::function<void()> onEachFrame;
    // The time is stored before the hook runs, so a hook that counts frames already sees the
    // current one.
    void onFrame(double now) override {
        frames.push_back(now);
        if (onEachFrame) onEachFrame();
    }
    void onTouch(const TouchEvent& e) override {
        // A negative x is the agreed way for a test to make the handler throw.
        if (e.x < 0) throw std::runtime_error("touch fault");
        events.push_back(fmt::format("touch {} {}", e.id, static_cast<int>(e.phase)));
    }
    void onKey(const KeyEvent& e) override {
        events.push_back(fmt::format("key {} {} {}", e.code, e.down, static_cast<uint32_t>(e.character)));
    }
    void onText(const std::string& text) override { events.push_back("text " + text); }
    void onActivate(bool active) override { events.push_back(fmt::format("active {}", active)); }
    void onResize(int w, int h, float) override { events.push_back(fmt::format("resize {} {}", w, h)); }
    void onContextLost() override { events.push_back("lost"); }
    void onContextRestored() override { events.push_back("restored"); }
};

class HeadlessTest : public testing::Test {
protected:
    HeadlessTest() : platform(config()) { platform.window().setListener(&recorder); }
    // Static because it runs while the platform member is still being constructed.
    static PlatformConfig config() {
        PlatformConfig config;
        config.assetFolder = assets.path().string();
        return config;
    }
    // Runs once before the first test of the suite. The tests only read this file, so sharing it
    // is enough.
    static void SetUpTestSuite() {
        std::filesystem::create_directories(assets.path() / "locale");
        std::ofstream(assets / "locale/en_US.xml") << "<texts/>";
    }
    static inline TempFolder assets;
    HeadlessPlatform platform;
    Recorder recorder;
};

// Frames of MPEG-1 layer III at 128 kbit/s and 44.1 kHz (417 bytes each, 1152 samples), after an ID3 tag.
std::vector<uint8_t> silentMp3(int frames) {
    std::vector<uint8_t> bytes = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 5, 1, 2, 3, 4, 5};
    for (int i = 0; i < frames; ++i) {
        size_t at = bytes.size();
        // The new bytes are zero, so a frame is its four header bytes and then silence. The length
        // follows from the rates: 1152 / 8 * 128000 / 44100 is 417.96, cut to 417.
        bytes.resize(at + 417);
        bytes[at] = 0xFF, bytes[at + 1] = 0xFB, bytes[at + 2] = 0x90, bytes[at + 3] = 0x64;
    }
    return bytes;
}

}  // namespace

TEST_F(HeadlessTest, FramesFallDueAtTheRateWhateverTheSteps) {
    // The first frame falls due one period in, not at time 0, so one second holds frames 1/60 to
    // 60/60.
    platform.advance(1.0);
    ASSERT_EQ(recorder.frames.size(), 60u);
    EXPECT_DOUBLE_EQ(recorder.frames.front(), 1.0 / 60);
    EXPECT_NEAR(recorder.frames.back(), 1.0, 1e-12);
    // Ninety steps of 1/90 s make one more second and so 60 more frames: the part of a period left
    // over from a step must carry into the next.
    for (int i = 0; i < 90; ++i) platform.advance(1.0 / 90);  // steps smaller than a frame
    EXPECT_EQ(recorder.frames.size(), 120u);

    platform.window().setFrameRate(24);
    // Half a second at 24 frames a second adds 12 frames, from 120 to 132, and ends at 2.5 s.
    platform.advance(0.5);
    EXPECT_EQ(recorder.frames.size(), 132u);
    EXPECT_NEAR(recorder.frames.back(), 2.5, 1e-9);

    platform.frame(0.013);  // an uneven frame; the regular ones follow from it
    platform.advance(1.0 / 24);
    EXPECT_NEAR(recorder.frames[132], 2.513, 1e-12);
    EXPECT_NEAR(recorder.frames.back(), 2.513 + 1.0 / 24, 1e-9);
    EXPECT_NEAR(platform.clock().now(), 2.513 + 1.0 / 24, 1e-12);
}

TEST_F(HeadlessTest, RunGoesFrameByFrameUntilQuit) {
    recorder.onEachFrame = [&] {
        // Thirty frames at 60 a second end at 0.5 s, and the number given to quit is what run
        // returns.
        if (recorder.frames.size() == 30) platform.quit(3);
    };
    EXPECT_EQ(platform.run(), 3);
    EXPECT_EQ(recorder.frames.size(), 30u);
    EXPECT_NEAR(platform.clock().now(), 0.5, 1e-9);
}

TEST_F(HeadlessTest, FilesAnswerOnALaterDeliveryAndStayInsideTheAssets) {
    std::vector<std::string> answers;
    auto record = [&](FileResult result) {
        answers.push_back(result.ok() ? std::string(result.bytes.begin(), result.bytes.end()) : result.error);
    };
    // The handles are kept in variables because dropping one cancels its answer, as the fifth
    // request shows. The four others answer in the order they were asked.
    auto a = platform.files().read("locale/en_US.xml", record);
    auto b = platform.files().read("locale/xx_XX.xml", record);
    auto c = platform.files().read("../outside.txt", record);
    auto d = platform.files().read("/etc/passwd", record);
    auto dropped = platform.files().read("locale/en_US.xml", record);
    dropped.reset();
    EXPECT_TRUE(answers.empty());
    platform.deliver();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0], "<texts/>");
    EXPECT_NE(answers[1].find("locale/xx_XX.xml"), std::string::npos);  // the message names the file
    EXPECT_NE(answers[2].find("not a path inside"), std::string::npos);
    EXPECT_NE(answers[3].find("not a path inside"), std::string::npos);
}

TEST_F(HeadlessTest, AFaultInAHandlerEndsOnlyThatEvent) {
    LogCapture log;
    // The recorder throws on this touch, so it leaves no event. The tap after it must still arrive
    // whole, as two phases of touch 1.
    platform.touch({.id = 0, .phase = TouchPhase::Began, .x = -1});
    platform.tap(10, 20, 1);
    EXPECT_TRUE(log.has("touch fault"));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"touch 1 1", "touch 1 3"}));
}

TEST_F(HeadlessTest, KeysTypeTheirCharacterAndTextComesOnlyWhileTextInputIsOn) {
    platform.key(keys::A, true);
    // Each call sends a press and a release. The digit's code is also its character: 48 + 7 = 55,
    // which is '7'.
    platform.key(keys::Digit0 + 7);
    platform.key(keys::A, false, true);  // Ctrl+A types nothing
    platform.text("ignored");
    platform.window().setTextInput(true);
    platform.text("ä");
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"key 65 true 65", "key 65 false 65", "key 55 true 55", "key 55 false 55",
                                        "key 65 true 0", "key 65 false 0", "text ä"}));
}

TEST_F(HeadlessTest, ALostContextIsRestoredBeforeTheNextFrame) {
    platform.loseContext();
    EXPECT_EQ(recorder.events, std::vector<std::string>{"lost"});
    // One period brings exactly one frame, and the restoring is reported within the same step.
    platform.advance(1.0 / 60);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"lost", "restored"}));
    EXPECT_EQ(recorder.frames.size(), 1u);
}

TEST_F(HeadlessTest, SoundsKnowTheirLengthAndEveryPlayIsWrittenDown) {
    std::shared_ptr<Sound> sound, junk;
    std::string junkError;
    platform.audio().decode(silentMp3(100), [&](std::shared_ptr<Sound> s, std::string) { sound = s; });
    // Bytes that are no sound still get an answer: a null sound and an error text.
    platform.audio().decode({1, 2, 3, 4, 5, 6}, [&](std::shared_ptr<Sound> s, std::string e) {
        junk = s;
        junkError = e;
    });
    platform.deliver();
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->seconds(), 100 * 1152 / 44100.0, 1e-9);
    EXPECT_FALSE(junk);
    EXPECT_NE(junkError, "");

    auto once = sound->play(false, 0.5f);
    auto loop = sound->play(true, 1);
    // The length is 100 * 1152 / 44100 = 2.612 s, written with two decimals.
    EXPECT_EQ(platform.soundsPlayed(), (std::vector<std::string>{"2.61 s", "2.61 s looping"}));
    // Three seconds pass the end of the sound, so the single play is over while the looping one
    // goes on until it is stopped.
    platform.advance(3);
    EXPECT_FALSE(once->playing());
    EXPECT_TRUE(loop->playing());
    loop->stop();
    EXPECT_FALSE(loop->playing());
}

TEST_F(HeadlessTest, FakeHttpClipboardAndBrowserAnswerLikeTheRealOnes) {
    platform.fakeHttp([](const HttpRequest& r) { return HttpResponse{.status = 200, .body = "for " + r.url}; });
    std::string body, pasted;
    auto handle = platform.http().request({.url = "https://game.test/a"}, [&](HttpResponse r) { body = r.body; });
    platform.clipboard().setText("AB12");
    platform.clipboard().getText([&](std::string text) { pasted = text; });
    EXPECT_EQ(body, "");
    platform.deliver();
    EXPECT_EQ(body, "for https://game.test/a");
    EXPECT_EQ(pasted, "AB12");

    EXPECT_TRUE(platform.browser().open("https://fan.test/page"));
    // A refused address is not written down, so the list below holds only the first one.
    EXPECT_FALSE(platform.browser().open("javascript:alert(1)"));
    EXPECT_EQ(platform.openedAddresses(), std::vector<std::string>{"https://fan.test/page"});
}

TEST_F(HeadlessTest, TurningTheWindowSwapsItsSidesAndTellsTheListenerOnTheNextTurn) {
    auto& window = platform.window();
    window.setOrientation(Orientation::Landscape);  // it is already
    window.setOrientation(Orientation::Portrait);
    // The sides swap at once, but the listener hears of it only on delivery. Asking for the
    // orientation the window already has reports nothing, so one resize is expected from three
    // calls.
    EXPECT_EQ(window.width(), 720);
    EXPECT_EQ(window.height(), 1280);
    EXPECT_TRUE(recorder.events.empty());
    platform.deliver();
    window.setOrientation(Orientation::Portrait);
    platform.deliver();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"resize 720 1280"}));
}
