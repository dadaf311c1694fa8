// The short ranking of a level on the start and end screens: friends' best scores with their pictures and
// places, then, up to the free places, friends to invite, in a row (portrait) or a column (landscape).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/Container.h"
#include "game/core/Ratings.h"
#include "game/screens/Avatar.h"

namespace screens {

struct ScreenKit;

// What a ranking shows: the rated rows kept, then the indices of the invite candidates, in place order.
struct RankingPlan {
    std::vector<core::RatingRow> rated;
    std::vector<int> invited;
    int entries() const { return static_cast<int>(rated.size() + invited.size()); }
};

struct RankingRules {
    static constexpr int portraitPlaces = 3, landscapePlaces = 6, landscapeRatedLoggedIn = 4;
    static constexpr int droppedScore = 999999;
};

// Chooses the entries. Rows with a score of 0 or of 999999 and more are removed from `rows` itself; `order`
// is rebuilt when its length is not `candidates`, then shuffled in place with `random` (a number in [0, 1)).
RankingPlan planRanking(std::vector<core::RatingRow>* rows, int candidates, std::vector<int>& order, bool landscape,
                        bool loggedIn, const std::function<double()>& random);

// Places the look of a screen's list differs in.
struct RankingLook {
    float inviteLabelTop = 25;  // the landscape invite label reaches this far above the button's centre
};

class FriendsRanking {
public:
    static constexpr float portraitPitch = 142, landscapePitch = 69;
    static constexpr float oneEntryShift = 145, twoEntriesShift = 72.5f;

    FriendsRanking(const ScreenKit& kit, engine::Container& scroll, std::shared_ptr<engine::ColorMatrixFilter> hFilter,
                   RankingLook look);

    // Rebuilds the list of `level`; returns whether more than one entry was drawn (the list then counts as
    // drawn for that level).
    bool updateRating(int level, bool landscape);
    // Removes and frees every entry.
    void clear();
    // The list without entries: its first places as faint empty frames with their numbers. Not entries:
    // the plan stays empty.
    void drawEmptyPlaces(bool landscape);
    // Called with the control that was tapped (its friend's id, unused by the screens).
    std::function<void()> onInvite;
    const RankingPlan& plan() const { return plan_; }

private:
    void addPicture(const AvatarPtr& avatar, const std::string& id, engine::Point at);
    void addPlace(int place, bool landscape);
    void addScore(int place, int score, bool landscape);
    void addInvite(int place, const std::string& id, bool landscape);
    void addEntryObject(engine::DisplayPtr object);

    const ScreenKit& kit_;
    engine::Container& scroll_;
    std::shared_ptr<engine::ColorMatrixFilter> hFilter_;
    RankingLook look_;
    RankingPlan plan_;
    std::vector<engine::DisplayPtr> entries_;
};

}  // namespace screens
