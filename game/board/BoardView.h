// The board on screen: the floor the build lists, then engine pictures that mirror the board's pieces,
// overlays, cages and fragments each frame in the board's drawing order, and the clips and portal plays the
// board asks for. Pieces that enter from above are shown only once they pass the top of their column. The
// rules never read it back.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/Clock.h"
#include "engine/animation/Group.h"
#include "engine/assets/Atlas.h"
#include "engine/display/Clip.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/board/BoardEffects.h"
#include "game/board/Card.h"

namespace board {

class Board;
struct Conveyer;
struct Half;

class BoardView : public BoardEffects {
public:
    BoardView(engine::AtlasPtr items, engine::animation::Clock& clock);
    ~BoardView() override;

    // In board units: the cell of row r and column c is centred at (68 c, 68 r).
    const std::shared_ptr<engine::Container>& root() const { return root_; }
    // Draws the cells, sauce, belts and portals of a board just built; sync does it by itself for a new build.
    void build(const Board& board);
    // The font of the time bombs' counters (none: the counters are not drawn).
    void setCounterFont(engine::text::FontPtr font) { counterFont_ = std::move(font); }
    // Brings every picture in line with the board; once a frame, after the board's frame.
    void sync(const Board& board);

    void onClip(const ClipEvent& clip) override;
    void onPortalPlay(const Portal& portal, int fromFrame) override;
    double pictureWidth(const std::string& texture) const override;

    // The picture drawn for a piece or fragment now, or none.
    engine::ImagePtr pictureOf(const void* object) const;

private:
    struct Picture {
        engine::ImagePtr image;
        std::string texture;
        Tint tint = Tint::None;
        bool seen = false;
        bool entering = false;  // came in above its column: cut at the column's top until it is in
        float cut = 0;          // texture units cut off the top
    };
    // The picture of a board object, made on first use; it is drawn next in the band.
    Picture& picture(const void* key, const std::string& texture, bool* made = nullptr);
    void place(Picture& p, double x, double y, double scaleX, double scaleY, double angle, double alpha,
               double pivotFX = 0.5, double pivotFY = 0.5, double pivotDX = 0, double pivotDY = 0);
    void cutAt(Picture& p, double line);
    std::shared_ptr<engine::Clip> portalClip(const Portal& portal);
    engine::ImagePtr floorImage(const std::string& texture, int row, int column, double scale);
    void syncCard(const Card& card, bool amongPieces);
    void syncHalf(const Half& half);
    void syncOverlay(const Overlay& plus, const Card* owner);
    void syncFloor(const Board& board);
    void syncCounter(const Overlay& plus, double x, double y);
    void arrangeBand();
    void dropUnseen();

    engine::AtlasPtr items_;
    engine::animation::Clock& clock_;
    engine::animation::Group animations_;  // the clips' slides and growth
    std::shared_ptr<engine::Container> root_, floor_, band_, clips_;
    std::unordered_map<const void*, Picture> pictures_;
    struct Sauce {
        engine::ImagePtr image;
        int row = 0, column = 0;
        std::string texture;
    };
    std::vector<Sauce> sauces_;
    std::unordered_map<const Conveyer*, Picture> belts_;
    std::unordered_map<const Overlay*, const Card*> owners_;  // this frame's overlays and their pieces
    std::unordered_map<const void*, std::shared_ptr<engine::Clip>> portalClips_;
    std::vector<std::shared_ptr<engine::Clip>> playing_;
    struct Counter {
        std::shared_ptr<engine::TextField> text;
        int shown = -1;
        bool seen = false;
    };
    std::unordered_map<const Overlay*, Counter> counters_;
    engine::text::FontPtr counterFont_;
    std::vector<engine::DisplayObject*> wanted_;  // the band's children this frame, bottom first
    std::array<int, 9> topRows_{};                // the first row with a cell, per column
    int built_ = -1;
};

}  // namespace board
