// What the top bar and the end screen ask of a running level scene. The level scene implements it; the
// screens find it on the current scene, so they never include the level itself.
#pragma once

#include <string>
#include <vector>

namespace screens {

class LevelHooks {
public:
    virtual ~LevelHooks() = default;

    // The quick help lies over the level: its timer stands still meanwhile.
    virtual void setWaitHelp(bool waiting) = 0;
    // The exit button: ends the level (the end screen follows), or leaves it when it is over already.
    virtual void exitLevel() = 0;
    // The level's move history as text, and its board positions after each move (newest last).
    virtual std::string historyCurrent() const = 0;
    virtual std::vector<std::vector<int>> historyPositions() const = 0;
    // The hearts collected on the valentine theme.
    virtual int prizeCounter() const = 0;
    // Back to the map page of the application, with the avatar placed; or the same level again.
    virtual void showMapScene() = 0;
    virtual void recreateGame() = 0;
    // The stage row where the panels standing along the top of the level end (0 when none stand there):
    // a pop-up over the level keeps its top below them.
    virtual float topPanelsBottom() const { return 0; }
};

}  // namespace screens
