/*
 * Runs the SDL platform as a whole: creation with and without a display, the frame loop, files and
 * clipboard, window settings, and input sent by another program. SetUp has already opened a
 * default platform; tests that need another configuration call open() again and return if it gives
 * none. Where the loop is needed, recorder.onEachFrame is set first and has to call quit(), or
 * run() would not come back.
 */
#include <chrono>
#include <cstring>
#include <fstream>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "SdlFixture.h"
#include "platform/Log.h"
#include "tests/platform/LogCapture.h"

using namespace platform;

extern char** environ;

namespace {

// CPU seconds this thread has used.
double threadCpuSeconds() {
    // Counts this thread alone, so threads started by a driver or by SDL do not spoil the
    // measurement.
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Uses the steady clock, which does not jump when the system time is set. Only differences between
// two calls mean anything.
double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Starts a program without waiting for it; its process id, or 0.
pid_t spawn(std::vector<std::string> args) {
    // The pointers lead into args, which is a copy of the caller's list and lives until the spawn
    // is done. The list must end with a null pointer.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns 0 on success and an error number otherwise; it does not return -1.
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : 0;
}

// Walks PATH entry by entry: "/a:/b" tries /a, then leaves "/b" as the rest, and after that
// nothing. The view points into the environment itself, so PATH must not change during the walk.
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        auto colon = rest.find(':');
        if (std::filesystem::exists(std::filesystem::path(rest.substr(0, colon)) / program)) return true;
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
    return false;
}

using GetString = const unsigned char* (*)(unsigned);
constexpr unsigned glVersion = 0x1F02;

}  // namespace

TEST_F(SdlTest, ThePlatformHasTheDeviceFactsAndSizeItWasGivenAndAGlEsContext) {
    PlatformConfig config;
    config.device = deviceFactsFor("ios", {"fr-FR"});
    config.width = 800, config.height = 600;
    // A skip or fatal failure inside open() leaves only the helper that raised it, so the test has
    // to return by itself. This holds for each open() in these tests.
    if (!open(config)) return;
    EXPECT_EQ(sdl->device().kind, "ios");
    EXPECT_EQ(sdl->device().programAddress, "app:/tobrello.ipa");
    EXPECT_EQ(sdl->device().languages, std::vector<std::string>{"fr-FR"});
    EXPECT_EQ(window().width(), 800);
    EXPECT_EQ(window().height(), 600);
    // At a pixel ratio of 1 the drawable is as wide as the window.
    EXPECT_EQ(window().drawableWidth(), 800);
    EXPECT_FLOAT_EQ(window().pixelRatio(), 1);
    ASSERT_TRUE(window().hasGl());
    // The GL function is looked up at run time through SDL, which needs the context checked just
    // above.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    ASSERT_NE(getString, nullptr);
    auto version = reinterpret_cast<const char*>(getString(glVersion));
    ASSERT_NE(version, nullptr);
    EXPECT_NE(std::string(version).find("OpenGL ES"), std::string::npos) << version;
}

TEST_F(SdlTest, WithoutADisplayCreationSaysSoInOneLine) {
    // The fixture's platform goes before the environment changes, so its window is closed when
    // creation is tried again.
    sdl.reset();
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
        // The value is copied into a string before unsetenv(), as the pointer from getenv() may
        // not survive it. Variables that were not set are not saved and so stay unset.
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        unsetenv(name);
    }
    std::string error;
    auto none = createSdlPlatform({}, error);  // SDL would draw off screen, unseen
    // Restored before any check or skip can leave the test, since later tests in this process need
    // their display back.
    for (auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    if (none) {
        // Only a console screen could have taken the window.
        EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "KMSDRM");
        GTEST_SKIP() << "this machine has a console screen to draw on";
    }
    // Position 0 means the message starts with these words. The fixture's retry looks for the same
    // prefix, so the two must change together.
    EXPECT_EQ(error.rfind("no display", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(SdlTest, RunKeepsToTheFrameRateAndSleepsBetweenFrames) {
    // In half a second at 20 frames per second about 10 frames are due, so the upper bound comes
    // to 12.
    constexpr double fps = 20, seconds = 0.5;
    window().setFrameRate(fps);
    double cpuStart = threadCpuSeconds(), wallStart = wallSeconds();
    recorder.onEachFrame = [&] {
        if (wallSeconds() - wallStart >= seconds) sdl->quit(4);
    };
    // The code given to quit() comes back as the result of run().
    EXPECT_EQ(sdl->run(), 4);
    double wall = wallSeconds() - wallStart, cpu = threadCpuSeconds() - cpuStart;
    // Never faster than asked (one frame at the start, one at the end); a busy wait would use the whole time.
    EXPECT_LE(recorder.frames, static_cast<int>(wall * fps) + 2);
    EXPECT_GE(recorder.frames, 2);
    // Well below the wall time, so a loop that spins between frames fails, while ordinary work per
    // frame still passes.
    EXPECT_LT(cpu, wall * 0.5) << cpu << " s of processor in " << wall << " s";
}

TEST_F(SdlTest, AFaultInAFrameIsLoggedAndTheLoopGoesOn) {
    LogCapture log;
    window().setFrameRate(200);
    // The recorder counts a frame before it calls this, so the frame that throws is number 1 and
    // the loop must reach two more.
    recorder.onEachFrame = [&] {
        if (recorder.frames == 1) throw std::runtime_error("frame fault");
        if (recorder.frames == 3) sdl->quit(0);
    };
    EXPECT_EQ(sdl->run(), 0);
    EXPECT_EQ(recorder.frames, 3);
    EXPECT_TRUE(log.has("frame fault"));
}

TEST_F(SdlTest, FilesAndTheClipboardAnswerOnTheNextFrame) {
    std::filesystem::create_directories(data.path() / "assets");
    std::ofstream(data / "assets/hello.txt") << "hello";
    PlatformConfig config;
    config.assetFolder = data / "assets";
    if (!open(config)) return;
    sdl->clipboard().setText("CODE42");
    std::string pasted, read;
    sdl->clipboard().getText([&](std::string text) { pasted = text; });
    // The handle is kept in a variable so that it lives until the end of the test, past the frame
    // that delivers the answer.
    auto handle = sdl->files().read("hello.txt", [&](FileResult r) { read.assign(r.bytes.begin(), r.bytes.end()); });
    // Both answers must wait for the loop, so nothing may have arrived before run().
    EXPECT_EQ(pasted, "");
    EXPECT_EQ(read, "");
    recorder.onEachFrame = [&] { sdl->quit(0); };
    sdl->run();
    EXPECT_EQ(pasted, "CODE42");
    EXPECT_EQ(read, "hello");
}

TEST_F(SdlTest, CursorTitleAndFullScreenReachTheWindow) {
    window().setCursor(Cursor::Hand);
    SDL_Cursor* hand = SDL_GetCursor();
    window().setCursor(Cursor::Arrow);
    // Cursors are compared by address: Hand must differ from Arrow, and choosing Hand again must
    // give the same SDL cursor, not a new one.
    EXPECT_NE(SDL_GetCursor(), hand);
    window().setCursor(Cursor::Hand);
    EXPECT_EQ(SDL_GetCursor(), hand);

    window().setTitle("Tobrello – test");
    EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow()), "Tobrello – test");

    window().setTextInput(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    window().setTextInput(false);
    EXPECT_FALSE(SDL_IsTextInputActive());

    EXPECT_FALSE(window().fullScreen());
    window().setFullScreen(true);
    EXPECT_TRUE(window().fullScreen());
    window().setFullScreen(false);
    EXPECT_FALSE(window().fullScreen());
}

// The whole road from the X server: a pointer moved and clicked and a key typed by another program.
TEST_F(SdlTest, InputFromTheDisplayArrivesAsTouchesKeysAndText) {
    if (!onPath("xdotool")) SKIP_OR_FAIL("xdotool is not installed");
    PlatformConfig config;
    config.width = 400, config.height = 300;
    if (!open(config)) return;
    window().setTextInput(true);
    int x = 0, y = 0;
    // xdotool moves the pointer in screen coordinates, while touches are reported within the
    // window. Adding the window's position makes the expected place 100, 80.
    SDL_GetWindowPosition(sdlWindow(), &x, &y);
    pid_t driver = 0;
    constexpr int frameLimit = 600;  // ten seconds at 60 frames per second
    recorder.onEachFrame = [&] {
        // Equality starts the program just once, after a few frames have run. It is not waited for
        // here, because the loop has to go on to receive the input.
        if (recorder.frames == 5) {
            driver = spawn(
                {"xdotool", "mousemove", std::to_string(x + 100), std::to_string(y + 80), "click", "1", "key", "b"});
        }
        // The key comes last in the command, so its text is the sign that the rest has arrived.
        // The frame limit ends the loop if it never does, and the checks below then fail.
        if (recorder.saw("text b") || recorder.frames == frameLimit) sdl->quit(0);
    };
    sdl->run();
    // Collects the finished child so that it does not stay behind as a zombie.
    if (driver) waitpid(driver, nullptr, 0);
    ASSERT_NE(driver, 0);
    EXPECT_TRUE(recorder.saw("touch 0 began 100 80 mouse"));
    EXPECT_TRUE(recorder.saw("touch 0 ended 100 80 mouse"));
    // The code 66 is the key B, and 98 is the character 'b' it types.
    EXPECT_TRUE(recorder.saw("key 66 down 98"));
    EXPECT_TRUE(recorder.saw("text b"));
}
