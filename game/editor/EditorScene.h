// The level editor: a developer's scene that shows one level as a board with its panels, lets the mouse
// and the keys change its cells, blocks, goals and counters directly in the level's working array, and
// on key E saves it, plays it at once, copies it to the clipboard as a source line and uploads every
// level to the level server. It owns the parts: the plain board and header, their pictures, the panels,
// the brush preview and the keys.
#pragma once

#include <memory>
#include <optional>

#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "game/core/GameContext.h"
#include "game/editor/BoardView.h"
#include "game/editor/BrushPreview.h"
#include "game/editor/Brushes.h"
#include "game/editor/EditorBoard.h"
#include "game/editor/EditorKeys.h"
#include "game/editor/EditorPanels.h"
#include "game/editor/LevelFields.h"
#include "game/editor/LevelUpload.h"

namespace editor {

class EditorScene : public core::Scene {
public:
    static constexpr int firstBrush = brush::RandomPiece;

    EditorScene(core::GameContext& context, LevelUpload& upload);
    ~EditorScene() override;

    void onResize() override;
    void dispose() override;

    // Save and play: key E. With `keepLocal` (Shift) nothing is uploaded.
    void saveAndPlay(bool keepLocal);
    void setBrush(int code);
    int currentBrush() const { return currentBrush_; }
    // What the keys act on: the pointer's place on the stage, and the cell of the board under it.
    engine::Point pointer() const { return pointer_; }
    std::optional<Cell> cellUnderPointer();
    // The top-most touchable object of the scene under the pointer, or null.
    engine::DisplayPtr underPointer();

    bool opened() const { return board_ != nullptr; }
    int level() const { return level_; }
    LevelFields& fields() { return fields_; }
    EditorBoard& board() { return *board_; }
    BoardView& view() { return *view_; }
    EditorPanels& panels() { return *panels_; }
    const engine::ContainerPtr& all() const { return all_; }
    const EditorPlan& plan() const { return plan_; }
    levels::LevelArray& array() { return *array_; }
    core::GameContext& context() { return ctx_; }

private:
    friend class EditorKeys;
    void setUp();
    bool openLevel();
    void onBoardTouch(engine::Event& event);
    void slowMotion(bool on);
    void showTopBar();

    core::GameContext& ctx_;
    LevelUpload& upload_;
    int level_ = 0;
    levels::LevelArray* array_ = nullptr;
    LevelFields fields_;
    std::unique_ptr<EditorBoard> board_;
    std::unique_ptr<BoardView> view_;
    std::unique_ptr<EditorPanels> panels_;
    BrushPreview preview_;
    EditorKeys keys_;
    EditorPlan plan_;
    engine::ImagePtr background_;
    engine::ContainerPtr all_;
    engine::Point pointer_;
    int currentBrush_ = firstBrush;
    engine::animation::TweenPtr slow_;
    double slowTarget_ = 1;
    bool setUp_ = false, pointerKnown_ = false;
    platform::Handle keyListener_, pointerListener_, frame_;
};

}  // namespace editor
