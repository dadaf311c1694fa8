// The whole game on the headless platform with the editor open, over an asset folder the test chooses:
// touches and keys fed by hand, the message bar's texts read from the log, and the level server's
// requests caught unless they are to go out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/TobrelloGame.h"
#include "game/editor/EditorScene.h"
#include "platform/headless/HeadlessPlatform.h"

class EditorRun {
public:
    EditorRun();
    ~EditorRun();
    // Starts the game over `assetFolder` for a device and opens the editor on `level` (none when negative).
    void start(const std::string& assetFolder, int level, const std::string& device = "android", int width = 1280,
               int height = 720);
    void stop();

    game::App& app() { return *game->app(); }
    editor::EditorScene* editor();
    editor::EditorScene& scene();
    void advance(double seconds);
    // One frame, whatever the frame rate: input fed before it is delivered in it.
    void step();
    static constexpr double frameTime = 1.0 / 48;
    // Where the centre of a cell, or of a display object, lies on the stage.
    engine::Point cellPoint(editor::Cell cell);
    engine::Point centreOf(const engine::DisplayObject& object);
    void hover(engine::Point at);
    void tap(engine::Point at);
    void drag(const std::vector<editor::Cell>& cells);
    void key(int code, bool shift = false, bool ctrl = false, bool alt = false);
    void keyAt(engine::Point at, int code, bool shift = false, bool alt = false);
    void keyDown(int code, bool down = true);
    std::string clipboard();
    // The last text the message bar showed.
    std::string message();
    int cell(editor::Cell c);

    core::Settings settings = core::Settings::defaults();
    std::unique_ptr<platform::HeadlessPlatform> platform;
    std::unique_ptr<game::TobrelloGame> game;
    std::vector<platform::HttpRequest> requests;
    std::string reply = "4321";
    bool fakeServer = true;  // false: requests go out, to a server on loopback
    std::vector<std::string> messages;
};
