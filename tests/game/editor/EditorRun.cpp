/*
 * Runs the whole game on a headless platform and feeds it input frame by frame. Starting builds
 * the platform, hooks in the fake server, constructs the game over both platform and settings, and
 * advances until start-up ends. The touch and key helpers hand input to the platform and then step
 * a frame; keyDown alone goes straight to the engine.
 */
#include "EditorRun.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include <gtest/gtest.h>

#include "game/Factories.h"
#include "platform/Log.h"

EditorRun::EditorRun() {
    settings.set("level_host", "http://levels.test");
    // The message bar says in the log what it shows.
    platform::setLogSink([this](platform::LogLevel level, std::string_view line) {
        constexpr std::string_view shown = "message: ";
        if (line.starts_with(shown)) messages.emplace_back(line.substr(shown.size()));
        // Warnings help to read a failure.
        if (level >= platform::LogLevel::Warning) fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
}

EditorRun::~EditorRun() {
    // Stopping first lets the shutdown still log into messages; the sink captures this, so it must
    // go too.
    stop();
    platform::setLogSink(nullptr);
}

void EditorRun::stop() {
    // The game was built on a reference to the platform, so it goes first.
    game.reset();
    platform.reset();
}

void EditorRun::start(const std::string& assetFolder, int level, const std::string& device, int width, int height) {
    platform::PlatformConfig config;
    config.device = platform::deviceFactsFor(device, {"en-US"});
    config.assetFolder = assetFolder;
    config.width = width;
    config.height = height;
    platform = std::make_unique<platform::HeadlessPlatform>(config);
    if (fakeServer)
        platform->fakeHttp([this](const platform::HttpRequest& request) {
            // Reply is read at each request, so a test can change it midway.
            requests.push_back(request);
            platform::HttpResponse response;
            response.status = 200;
            response.body = reply;
            return response;
        });
    // The editor opens as the launch parameter opens it, at the end of start-up.
    const std::string edit = "edit=" + std::to_string(level);
    const char* args[] = {"tobrello", "language=en_US", edit.c_str()};
    // A negative level passes two arguments, which leaves out the edit parameter.
    const auto parsed = game::parseCommandLine(level < 0 ? 2 : 3, args);
    game = std::make_unique<game::TobrelloGame>(*platform, settings, *parsed.line, game::gameFactories());
    // Start-up gets about ten seconds of platform time before the assertion below reports its
    // failure.
    for (double t = 0; t < 10 && !app().startup.started(); t += 0.1) {
        platform->advance(0.1);
        // Real requests are answered in real time.
        if (!fakeServer) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(app().startup.started()) << app().startup.failure();
    if (level >= 0) advance(0.1);
}

editor::EditorScene* EditorRun::editor() {
    return dynamic_cast<editor::EditorScene*>(app().currentScene().get());
}

editor::EditorScene& EditorRun::scene() {
    editor::EditorScene* shown = editor();
    if (!shown) throw std::runtime_error("the editor is not the scene");
    return *shown;
}

void EditorRun::advance(double seconds) {
    // Part frames round up: 0.1 s is 4.8 frames, so five run.
    for (double t = 0; t < seconds; t += frameTime) step();
}

void EditorRun::step() {
    platform->frame(frameTime);
}

engine::Point EditorRun::cellPoint(editor::Cell cell) {
    constexpr float size = editor::BoardView::cellSize;
    // No half cell is added, because cell centres lie at multiples of cellSize.
    return scene().all()->localToGlobal({size * static_cast<float>(cell.column), size * static_cast<float>(cell.row)});
}

engine::Point EditorRun::centreOf(const engine::DisplayObject& object) {
    const engine::Rect r = object.bounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void EditorRun::hover(engine::Point at) {
    platform->touch({.id = 0, .phase = platform::TouchPhase::Hover, .x = at.x, .y = at.y, .mouse = true});
    step();
}

void EditorRun::tap(engine::Point at) {
    platform->tap(at.x, at.y);
    step();
}

void EditorRun::drag(const std::vector<editor::Cell>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        const engine::Point at = cellPoint(cells[i]);
        const auto phase = i == 0 ? platform::TouchPhase::Began : platform::TouchPhase::Moved;
        platform->touch({.id = 0, .phase = phase, .x = at.x, .y = at.y, .mouse = true});
        // A frame after each touch delivers the cells one by one.
        step();
    }
    // The list must not be empty, as back() is read here.
    const engine::Point end = cellPoint(cells.back());
    platform->touch({.id = 0, .phase = platform::TouchPhase::Ended, .x = end.x, .y = end.y, .mouse = true});
    step();
}

void EditorRun::key(int code, bool shift, bool ctrl, bool alt) {
    platform->key(code, shift, ctrl, alt);
    step();
}

void EditorRun::keyAt(engine::Point at, int code, bool shift, bool alt) {
    // The pointer moves first, so that the key meets what lies under it.
    hover(at);
    key(code, shift, false, alt);
}

void EditorRun::keyDown(int code, bool down) {
    platform::KeyEvent event;
    event.code = code;
    event.down = down;
    // No frame runs here, and the key stays down until a call with down false.
    game->engine().onKey(event);
}

std::string EditorRun::clipboard() {
    std::string text;
    // The callback writes into a local, so deliver runs before the return.
    platform->clipboard().getText([&text](std::string t) { text = std::move(t); });
    platform->deliver();
    return text;
}

std::string EditorRun::message() {
    return messages.empty() ? "" : messages.back();
}

int EditorRun::cell(editor::Cell c) {
    // Index 14 holds the width: on a board 9 wide, row 1, column 2 is 16 + 9 + 2 = 27.
    const levels::LevelArray& array = app().handOver.levelEdited.at(app().handOver.level);
    return array[static_cast<size_t>(16 + c.row * array[14] + c.column)];
}
