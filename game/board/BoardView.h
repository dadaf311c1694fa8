// The board on screen: engine display objects that mirror the board's pieces, features and fragments
// each frame, and the clips and portal plays the board asks for. The rules never read it back.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/Clock.h"
#include "engine/assets/Atlas.h"
#include "engine/display/Clip.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/board/BoardEffects.h"
#include "game/board/Card.h"

namespace board {

class Board;

class BoardView : public BoardEffects {
public:
    BoardView(engine::AtlasPtr items, engine::animation::Clock& clock);
    ~BoardView() override;

    // In board units: the cell of row r and column c is centred at (68 c, 68 r).
    const std::shared_ptr<engine::Container>& root() const { return root_; }
    // Draws the cells, sauce, belts and portals of a board just built.
    void build(const Board& board);
    // The font of the time bombs' counters (none: the counters are not drawn).
    void setCounterFont(engine::text::FontPtr font) { counterFont_ = std::move(font); }
    // Brings every picture in line with the board; once a frame, after the board's frame.
    void sync(const Board& board);

    void onClip(const ClipEvent& clip) override;
    void onPortalPlay(const Portal& portal, int fromFrame) override;
    double pictureWidth(const std::string& texture) const override;

private:
    struct Picture {
        engine::ImagePtr image;
        std::string texture;
        Tint tint = Tint::None;
        bool seen = false;
    };
    // The picture of a board object, made on first use and kept while the object is drawn.
    Picture& picture(const void* key, const std::string& texture, engine::Container& layer);
    void place(Picture& p, double x, double y, double scaleX, double scaleY, double angle, double alpha,
               double pivotFX = 0.5, double pivotFY = 0.5, double pivotDX = 0, double pivotDY = 0);
    std::shared_ptr<engine::Clip> portalClip(const std::string& prefix, const Portal& portal);
    void syncCards(const Board& board);
    void syncFeatures(const Board& board);
    void syncFragments(const Board& board);
    void syncCounter(const Overlay& plus, double x, double y);
    void dropUnseen();

    engine::AtlasPtr items_;
    engine::animation::Clock& clock_;
    std::shared_ptr<engine::Container> root_, cells_, features_, blockers_, pieces_, overlays_, fragments_, clips_;
    std::unordered_map<const void*, Picture> pictures_;
    std::unordered_map<const void*, std::shared_ptr<engine::Clip>> portals_;
    std::vector<std::shared_ptr<engine::Clip>> playing_;
    struct Counter {
        std::shared_ptr<engine::TextField> text;
        int shown = -1;
        bool seen = false;
    };
    std::unordered_map<const Overlay*, Counter> counters_;
    engine::text::FontPtr counterFont_;
};

}  // namespace board
