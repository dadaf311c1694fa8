// The continue offer when the moves or the seconds run out while online: five more moves or 30 more
// seconds for an extra the player holds, else for coins; or give up. A strip that slides in over the board.
#pragma once

#include <functional>
#include <string>

#include "engine/animation/Group.h"
#include "engine/display/Button.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "game/board/Board.h"
#include "game/core/GameContext.h"
#include "game/play/Pictures.h"
#include "game/play/Services.h"

namespace play {

// One of the two extras, by the kind of level.
struct Extra {
    const char* name;      // of the player's extra and its shop row
    const char* powerUp;   // the server's id of its use
    int adds;              // moves, or seconds
    const char* icon;      // in the wins atlas
    const char* titleKey;  // the strip's title
    bool pulse;            // the moves number pulses when it grows
};

class ContinueOffer {
public:
    static constexpr Extra fiveMoves{"5moves", "16", 5, "iconFive", "outOfMoves", true};
    static constexpr Extra moreTime{"time60", "9", 30, "iconTime", "outOfTime", false};

    ContinueOffer(engine::Container& scene, core::GameContext& context, const Services& services, board::Board& board,
                  const Pictures& pictures, engine::animation::Group& animations);

    // What follows the close: the level ends with nothing left, else play goes on.
    std::function<void()> closed;
    // The moves number is to be redrawn (and pulse).
    std::function<void(bool pulse)> movesChanged;

    // Shows the offer; nothing while it is up.
    void show();
    // The green button: the extra for one held, else for coins, else the shop.
    void takeExtra();
    // The pink button, and the close after an extra: slides away, then `closed`.
    void hide();
    void layout(float width, float height);
    bool shown() const { return chance_ != nullptr; }

    // The green button's label: free with an extra held, else its price.
    std::string label(const Extra& extra) const;
    // The price in coins of an extra, from the shop's extras tab; 0 when it is not sold.
    int price(const Extra& extra) const;
    const Extra& extra() const { return board_.level.timed() ? moreTime : fiveMoves; }

    engine::ContainerPtr chance_;
    engine::ButtonPtr chance1Button, chance2Button;
    // On the green button while the offer is up: the extra's icon, the count held and the label.
    const engine::ImagePtr& extraIcon() const { return extraIcon_; }
    const engine::ContainerPtr& ownedCount() const { return owned_; }
    const engine::ContainerPtr& extraLabel() const { return label_; }

private:
    void build();
    void buildGreenButton(const Extra& extra);
    void give(const Extra& extra);

    engine::Container& scene_;
    core::GameContext& ctx_;
    const Services& services_;
    board::Board& board_;
    const Pictures& pictures_;
    engine::animation::Group& animations_;
    bool closing_ = false;
    engine::ImagePtr extraIcon_;
    engine::ContainerPtr owned_, label_;
};

}  // namespace play
