// The three panels around the editor's board: moves (or time) with the score title, the goals with their
// pictures and amounts, and the colours in play. Taps on a goal's picture change its type and taps on the
// colours change their number; every number that changed is drawn anew on the next frame.
#pragma once

#include <array>
#include <string>

#include "engine/assets/Atlas.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "game/core/TextSprites.h"
#include "game/editor/EditorLayout.h"
#include "game/editor/LevelFields.h"

namespace editor {

class EditorPanels {
public:
    // What the arrow keys change under the pointer.
    enum class Part { None, Moves, Colours, GoalType, GoalAmount };
    struct Hit {
        Part part = Part::None;
        size_t goal = 0;
    };

    EditorPanels(LevelFields& fields, engine::AtlasPtr items, const core::TextSprites& sprites, std::string language);

    void build(engine::Container& scene);
    void layout(const EditorPlan& plan);
    // Redraws the numbers whose flags are raised, once each, and lowers the flags.
    void refresh();
    // The goal's picture after its type changed.
    void retexture(size_t goal);
    // The part of a panel that a touchable object under `stagePoint` belongs to.
    Hit partAt(const engine::DisplayObject* object, engine::Point stagePoint) const;

    const engine::ImagePtr& movesPanel() const { return topPanel_; }
    const engine::ImagePtr& goalsPanel() const { return bottomPanel_; }
    const engine::ImagePtr& coloursPicture() const { return typesPanelImage_; }
    const engine::ImagePtr& goalImage(size_t goal) const { return targetImages_[goal]; }
    const engine::ContainerPtr& goalNumber(size_t goal) const { return targetTexts_[goal]; }
    const engine::ContainerPtr& movesNumber() const { return movesText_; }
    const engine::ImagePtr& movesTitle() const { return movesTitle_; }
    const engine::ImagePtr& timeTitle() const { return timeTitle_; }

private:
    engine::ImagePtr image(const std::string& name) const;
    engine::ImagePtr title(const std::string& word) const;
    engine::ContainerPtr number(int w, int size, engine::text::VAlign vAlign, int value) const;
    void buildColours(engine::Container& scene);
    void onGoalTouch(size_t goal, engine::Event& event);
    void onColoursTouch(engine::Event& event);
    void placeGoalNumber(size_t goal);
    void placeMovesNumber();
    void placeColoursNumber();

    LevelFields& fields_;
    engine::AtlasPtr items_;
    const core::TextSprites& sprites_;
    std::string language_;
    engine::Container* scene_ = nullptr;
    float unit_ = 1;
    engine::ImagePtr topPanel_, bottomPanel_, typesPanelImage_;
    engine::ImagePtr movesTitle_, timeTitle_, scoreTitle_, orderTitle_;
    engine::ContainerPtr typesPanel_, movesText_, scoreText_, typesText_;
    std::array<engine::ImagePtr, 3> targetImages_;
    std::array<engine::ContainerPtr, 3> targetTexts_;
};

}  // namespace editor
