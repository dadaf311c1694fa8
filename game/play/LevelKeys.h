// The keys of a level: Back (Backspace, Escape) closes what lies over the level or ends it, Menu toggles the
// help or shows an advertisement after the end, and the developer keys change counters and pieces, run
// slow or fast, undo, hint, shuffle, copy codes and open the editor.
#pragma once

#include <map>
#include <string>

#include "engine/display/Geometry.h"
#include "platform/Input.h"

namespace play {

class GameScene;

class LevelKeys {
public:
    explicit LevelKeys(GameScene& scene) : scene_(scene) {}

    void keyDown(const platform::KeyEvent& key);
    void keyUp(const platform::KeyEvent& key);
    // Where the mouse pointer is on the stage, for the keys that act on the piece under it.
    void setPointer(engine::Point stagePoint) { pointer_ = stagePoint; }

    int lastBombTime = 10;  // moves of a time bomb put on by key T
    int hintN = -1;         // the hint shown by key H; -1 the longest move

    // The version line of key V.
    static std::string versionLine();

private:
    bool developer() const;
    bool developerIdentity() const;
    void back();
    void menu();
    void goalsToOne();
    void clearGoals();
    void changePiece(const platform::KeyEvent& key);
    void plusMark();
    void timeBomb();
    void undo(bool toStart);
    void hint(const platform::KeyEvent& key);
    void shuffle();
    void copy(const std::string& text);
    void editor(bool save);
    void saveMission();
    void speed(bool faster);
    void redrawCounts(bool pulse);

    GameScene& scene_;
    engine::Point pointer_;
    int antiAliasing_ = 2;
    std::map<const void*, int> remembered_;  // the colour a piece had before it became a plate
};

}  // namespace play
