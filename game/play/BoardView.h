// The board on screen: every frame it mirrors the board's plain state (cells, sauce, belts, portals, cages,
// pieces with their marks and counters, flying cutters and fragments) into display objects inside the board
// container, and plays the clips the board asks for. The rules never read what is drawn.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/Group.h"
#include "engine/display/Clip.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/Container.h"
#include "game/board/Board.h"
#include "game/board/BoardEffects.h"
#include "game/core/TextSprites.h"
#include "game/play/Pictures.h"

namespace play {

class BoardView : public board::BoardEffects {
public:
    BoardView(const Pictures& pictures, const core::TextSprites& sprites, engine::animation::Group& animations);

    // Puts the view's layers into the board container, at the bottom.
    void attach(engine::Container& all);
    // Mirrors the board as it stands now.
    void sync(const board::Board& board);
    // Pictures drawn now, for tests: pieces, fragments and cage layers, clips.
    int pieces() const { return static_cast<int>(pieces_.size()); }
    int clips() const { return static_cast<int>(clips_.size()); }
    const engine::ImagePtr* pieceOf(const board::Card* card) const;

    // BoardEffects.
    void onClip(const board::ClipEvent& clip) override;
    void onPortalPlay(const board::Portal& portal, int fromFrame) override;
    double pictureWidth(const std::string& texture) const override;

private:
    struct Shown {
        engine::ImagePtr image;
        std::string texture;
        int seen = 0;
    };
    using Mirror = std::unordered_map<const void*, Shown>;

    Shown& picture(Mirror& mirror, const void* key, const std::string& texture, engine::Container& layer);
    void sweep(Mirror& mirror);
    void syncCells(const board::Board& board);
    void syncBelts(const board::Board& board);
    void syncPortals(const board::Board& board);
    void syncPiece(const board::Board& board, const board::Card& card);
    void syncOverlay(const board::Card& card);
    void syncHalf(const board::Half& half, engine::Container& layer);

    const Pictures& pictures_;
    const core::TextSprites& sprites_;
    engine::animation::Group& animations_;
    engine::ContainerPtr squares_, souses_, belts_, portals_, cageBacks_, pieceLayer_, blockers_, cageFronts_,
        overlays_, saws_, halfs_, effects_;
    Mirror cells_, sauce_, beltImages_, portalImages_, pieces_, overlayImages_, halves_;
    std::unordered_map<const void*, std::pair<int, engine::ContainerPtr>> counters_;
    std::unordered_map<const void*, engine::ClipPtr> portalClips_;
    std::vector<engine::ClipPtr> clips_;
    std::shared_ptr<engine::ColorMatrixFilter> burned_, green_;
    int generation_ = 0;
};

}  // namespace play
