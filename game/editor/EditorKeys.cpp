/*
 * Turns key events into editor actions. keyDown() tests the key against one list of codes, and the
 * first match calls the scene or its board and ends the handling, so a key does one thing at most.
 * Keys that act on a place first ask the scene for the cell under the pointer; the arrows fall
 * back to the panel part there when no cell is found. No state is kept here: the brush, the
 * pointer and the slow motion belong to the scene.
 */
#include "game/editor/EditorKeys.h"

#include "engine/Engine.h"
#include "game/editor/Brushes.h"
#include "game/editor/EditorScene.h"
#include "game/levels/CompressURL.h"
#include "platform/Log.h"

namespace editor {

namespace {

namespace keys = platform::keys;

// The brushes of the digit keys, without Shift and with it.
constexpr int digitBrushes[10][2] = {
    {brush::Erase, brush::Placeholder},
    {brush::RandomPiece, 91},
    {brush::PlaceholderNoSauce, 92},
    {brush::Sauce1, 93},
    {brush::Sauce2, 94},
    {brush::LiftSauce, 99},
    {brush::Cage, -1},
    {brush::LiftCage, -2},
    {brush::Belt, -3},
    {brush::LiftBelt, brush::RandomBomb},
};

constexpr int plateBrush = 61;

}  // namespace

void EditorKeys::keyDown(const platform::KeyEvent& key) {
    const int code = key.code;
    if (code != keys::Shift && code != keys::Ctrl) platform::trace("key {}", code);
    // Lasts while the key is held: keyUp() ends it, and the scene ignores the repeated key-downs
    // in between.
    if (code == S) return scene_.slowMotion(true);
    if (code == E) return scene_.saveAndPlay(key.shift);
    // F needs Ctrl, while F11 works alone; both switch to the opposite of the window's present
    // state.
    if ((code == F && key.ctrl) || code == keys::F11) {
        platform::Window& window = scene_.ctx_.engine.platform().window();
        return window.setFullScreen(!window.fullScreen());
    }
    if (code == PageUp || code == PageDown)
        return scene_.setBrush(nextBrush(scene_.currentBrush(), code == PageUp ? 1 : -1));
    if (code == End) return scene_.setBrush(brush::Erase);
    if (code == Home) return scene_.setBrush(plateBrush);
    const bool plain = !key.ctrl && !key.alt;
    // Shift is let through because it picks the second brush: Shift+3 calls digit(3, true), which
    // takes digitBrushes[3][1], that is 93. The range test keeps the index within 0 to 9.
    if (code >= keys::Digit0 && code <= keys::Digit0 + 9 && plain) return digit(code - keys::Digit0, key.shift);
    // The editor keeps no move history: the copy is the packing of an empty one.
    if (code == B) return scene_.ctx_.engine.platform().clipboard().setText(levels::CompressURL::pack(""));
    // Alt is not filtered out here, since it asks for removal instead of placing.
    if (code == OpenBracket || code == CloseBracket) return portal(code == CloseBracket, key.alt);
    if (code == keys::Equals && key.shift && plain) return plusMark();
    if (code == keys::Up || code == keys::Down) return arrow(code == keys::Up);
}

void EditorKeys::keyUp(const platform::KeyEvent& key) {
    if (key.code == S) scene_.slowMotion(false);
}

void EditorKeys::digit(int digit, bool shift) {
    scene_.setBrush(digitBrushes[digit][shift ? 1 : 0]);
}

void EditorKeys::portal(bool exit, bool remove) {
    const std::optional<Cell> cell = scene_.cellUnderPointer();
    // The path being drawn ends even where no cell lies under the pointer.
    scene_.board().belts().endPath();
    if (cell) scene_.board().portalKey(*cell, exit, remove);
}

void EditorKeys::plusMark() {
    if (const std::optional<Cell> cell = scene_.cellUnderPointer()) scene_.board().togglePlus(*cell);
}

void EditorKeys::arrow(bool up) {
    if (const std::optional<Cell> cell = scene_.cellUnderPointer()) {
        scene_.board().arrow(*cell, up);
        return;
    }
    const EditorPanels::Hit hit = scene_.panels().partAt(scene_.underPointer().get(), scene_.pointer());
    LevelFields& fields = scene_.fields();
    const int d = up ? 1 : -1;
    switch (hit.part) {
        case EditorPanels::Part::Moves: fields.changeMoves(d); break;
        case EditorPanels::Part::Colours: fields.changeColours(d); break;
        // The picture is renewed here because the panels' refresh() redraws numbers only.
        case EditorPanels::Part::GoalType:
            fields.changeGoalType(hit.goal, d);
            scene_.panels().retexture(hit.goal);
            break;
        case EditorPanels::Part::GoalAmount: fields.changeGoalAmount(hit.goal, d); break;
        case EditorPanels::Part::None: break;
    }
}

}  // namespace editor
