#include "EditorFixture.h"

#include <filesystem>

#include "game/Factories.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

void EditorFixture::SetUp() {
    for (const std::string name : {"items", "goldn"}) {
        for (const auto& file : fs::directory_iterator(ASSETS_DIR)) {
            const std::string base = file.path().filename().string();
            if (base.rfind(name, 0) == 0 &&
                (file.path().extension() == ".png" || base == name + ".xml" || base == name + ".fnt"))
                fs::copy_file(file.path(), folder.path() / base, fs::copy_options::overwrite_existing);
        }
    }
    settings.set("level_host", "http://levels.test");
    // The message bar says in the log what it shows.
    platform::setLogSink([this](platform::LogLevel, std::string_view line) {
        constexpr std::string_view shown = "message: ";
        if (line.starts_with(shown)) messages.emplace_back(line.substr(shown.size()));
    });
}

void EditorFixture::TearDown() {
    game.reset();
    platform::setLogSink(nullptr);
}

void EditorFixture::start(int level, const std::string& device, int width, int height) {
    platform::PlatformConfig config;
    config.device = platform::deviceFactsFor(device, {"en-US"});
    config.assetFolder = assets.folder().string();
    config.width = width;
    config.height = height;
    platform = std::make_unique<platform::HeadlessPlatform>(config);
    platform->fakeHttp([this](const platform::HttpRequest& request) {
        requests.push_back(request);
        platform::HttpResponse response;
        response.status = 200;
        response.body = reply;
        return response;
    });
    const char* args[] = {"tobrello", "language=en_US"};
    const auto parsed = game::parseCommandLine(2, args);
    game = std::make_unique<game::TobrelloGame>(*platform, settings, *parsed.line, game::gameFactories());
    for (double t = 0; t < 10 && !app().startup.started(); t += 0.1) platform->advance(0.1);
    ASSERT_TRUE(app().startup.started()) << app().startup.failure();
    app().showEditor(level);
    advance(0.1);
}

editor::EditorScene* EditorFixture::editor() {
    return dynamic_cast<editor::EditorScene*>(app().currentScene().get());
}

editor::EditorScene& EditorFixture::scene() {
    editor::EditorScene* shown = editor();
    if (!shown) throw std::runtime_error("the editor is not the scene");
    return *shown;
}

void EditorFixture::advance(double seconds) {
    for (double t = 0; t < seconds; t += frameTime) step();
}

void EditorFixture::step() {
    platform->frame(frameTime);
}

engine::Point EditorFixture::cellPoint(editor::Cell cell) {
    constexpr float size = editor::BoardView::cellSize;
    return scene().all()->localToGlobal({size * static_cast<float>(cell.column), size * static_cast<float>(cell.row)});
}

engine::Point EditorFixture::centreOf(const engine::DisplayObject& object) {
    const engine::Rect r = object.bounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void EditorFixture::hover(engine::Point at) {
    platform->touch({.id = 0, .phase = platform::TouchPhase::Hover, .x = at.x, .y = at.y, .mouse = true});
    step();
}

void EditorFixture::tap(engine::Point at) {
    platform->tap(at.x, at.y);
    step();
}

void EditorFixture::drag(const std::vector<editor::Cell>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        const engine::Point at = cellPoint(cells[i]);
        const auto phase = i == 0 ? platform::TouchPhase::Began : platform::TouchPhase::Moved;
        platform->touch({.id = 0, .phase = phase, .x = at.x, .y = at.y, .mouse = true});
        step();
    }
    const engine::Point end = cellPoint(cells.back());
    platform->touch({.id = 0, .phase = platform::TouchPhase::Ended, .x = end.x, .y = end.y, .mouse = true});
    step();
}

void EditorFixture::key(int code, bool shift, bool ctrl, bool alt) {
    platform->key(code, shift, ctrl, alt);
    step();
}

void EditorFixture::keyAt(engine::Point at, int code, bool shift, bool alt) {
    hover(at);
    key(code, shift, false, alt);
}

void EditorFixture::keyDown(int code, bool down) {
    platform::KeyEvent event;
    event.code = code;
    event.down = down;
    game->engine().onKey(event);
}

std::string EditorFixture::clipboard() {
    std::string text;
    platform->clipboard().getText([&text](std::string t) { text = std::move(t); });
    platform->deliver();
    return text;
}

std::string EditorFixture::message() {
    return messages.empty() ? "" : messages.back();
}

int EditorFixture::cell(editor::Cell c) {
    const levels::LevelArray& array = app().handOver.levelEdited.at(app().handOver.level);
    return array[static_cast<size_t>(16 + c.row * array[14] + c.column)];
}
