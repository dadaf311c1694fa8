// The ways into a level: from the start screen, again from the end screen, from a replay code and from a
// board position code. Codes come from outside and are checked before anything of them is played.
#pragma once

#include <string>

namespace game {

class App;

class LevelStarts {
public:
    explicit LevelStarts(App& app) : app_(app) {}

    // With `screen`, opens the level's start screen; else takes a life and tells the server. False when
    // refused (the all-levels preview, the open shop or a slide).
    bool startLevel(int level, bool screen);
    void startReplay(const std::string& code);
    void startPosition(const std::string& code);

private:
    void refuse(const std::string& message, const std::string& why);
    bool knownLevel(int level) const;

    App& app_;
};

}  // namespace game
