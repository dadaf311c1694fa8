// The pictures of the editor's board, mirrored from its plain values: per cell a frame, sauce, cage,
// piece, random marker and mark, in layers that keep marks above pieces and cage fronts above both; the
// belts with their two-frame animation; the portal clips with their blink; and an invisible touchable
// square over every cell, so that cells without a piece can be painted too.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/animation/Clock.h"
#include "engine/animation/Group.h"
#include "engine/assets/Atlas.h"
#include "engine/display/Clip.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "game/core/TextSprites.h"
#include "game/editor/EditorBoard.h"

namespace editor {

class BoardView : public BoardChanges {
public:
    static constexpr float cellSize = 68;
    static constexpr double beltStepSeconds = 0.05;

    BoardView(const EditorBoard& board, engine::AtlasPtr items, const core::TextSprites& sprites,
              engine::animation::Group& animations, engine::animation::Clock& clock);

    // Fills the board layer from the board.
    void build(engine::Container& all);
    // The cell that a picture of the board layer stands on, when it is one of the board's.
    std::optional<Cell> cellOf(const engine::DisplayObject* picture) const;
    // Drops every picture and stops the belt steps.
    void clear();

    // BoardChanges.
    void cellChanged(Cell cell) override;
    void beltsChanged() override;
    void animateBelts(int steps, bool now) override;
    void portalsChanged() override;
    void blinkPortals(Cell entrance, Cell exit) override;

    int beltSteps() const { return beltCounter_; }
    engine::ClipPtr portalClip(Cell cell, bool exit) const;

private:
    struct CellPictures {
        engine::ImagePtr frame, touch;  // made once
        // Made anew whenever the cell changes.
        std::vector<engine::DisplayPtr> drawn;
    };
    engine::ImagePtr picture(const std::string& name, float scale) const;
    engine::ContainerPtr layer();
    engine::DisplayPtr randomMarker() const;
    engine::DisplayPtr mark(const EditorCell& cell, bool pop) const;
    void place(const engine::DisplayPtr& object, Cell cell) const;
    void stepBelts(bool scheduled);
    engine::ClipPtr portal(const PortalEnd& end, bool exit);

    const EditorBoard& board_;
    engine::AtlasPtr items_;
    const core::TextSprites& sprites_;
    engine::animation::Group& animations_;
    engine::animation::Clock& clock_;
    engine::Container* all_ = nullptr;
    engine::ContainerPtr frames_, sauces_, beltLayer_, cageBacks_, pieces_, marks_, cageFronts_, portals_, touches_;
    std::vector<CellPictures> cells_;
    std::vector<engine::ImagePtr> belts_;
    std::map<std::pair<int, int>, engine::ClipPtr> entrances_, exits_;
    std::vector<int> shownCounters_;
    int beltCounter_ = -1;
    bool beltStepDue_ = false;
};

}  // namespace editor
