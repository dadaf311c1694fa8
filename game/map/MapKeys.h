// The keyboard and the phone's keys on a map page: Back closes the top-most thing over the map, one per
// press; keys slide between pages, step the start screen, open a level by its typed number and give
// developer aids; a pasted board position opens in the level scene; Ctrl+F or F11 switches full screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "platform/Handle.h"
#include "platform/Input.h"

namespace map {

class MapScene;

class MapKeys {
public:
    explicit MapKeys(MapScene& page) : page_(page) {}

    // Registers the key, key-up and text listeners of the stage into `handles`.
    void listen(std::vector<platform::Handle>& handles);
    // Returns whether the key was consumed.
    bool keyDownHandler(const platform::KeyEvent& key);
    void keyUpHandler(const platform::KeyEvent& key);
    void pasteHandler(const std::string& text);

    bool setLevel = false;
    int setLevelN = 0;

private:
    struct Row {
        std::vector<int> codes;
        std::function<bool(const platform::KeyEvent&)> when;
        std::function<void(const platform::KeyEvent&)> act;
    };
    std::vector<Row> rows();
    bool backRouting(const platform::KeyEvent& key);
    bool entryAllowed() const;
    bool canSlide(bool back) const;
    void startPaste();

    MapScene& page_;
    bool pasteWaiting_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace map
