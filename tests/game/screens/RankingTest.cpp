/*
 * Checks how rating rows and invitation candidates share the places of the friends' ranking, how
 * the ranking is laid out, and when the invite button triggers. The plan tests call planRanking on
 * plain vectors, which it changes in place, with a random source passed in so that results repeat.
 * The drawing and button tests use the fixture's kit and stage: rows go into `ratings` before
 * updateRating, and touches pass through the stage's queue.
 */
#include "game/screens/FriendsRanking.h"
#include "game/screens/InviteButton.h"
#include "tests/game/screens/ScreenFixture.h"

namespace screens::testing {
namespace {

// Names follow the position, so scores {300, 200} become p0 with 300 and p1 with 200; equal scores
// still give distinct rows.
std::vector<core::RatingRow> rowsOf(std::vector<int> scores) {
    std::vector<core::RatingRow> rows;
    for (size_t i = 0; i < scores.size(); ++i) rows.push_back({"p" + std::to_string(i), "", scores[i]});
    return rows;
}

std::vector<int> scoresOf(const std::vector<core::RatingRow>& rows) {
    std::vector<int> scores;
    for (const auto& row : rows) scores.push_back(row.score);
    return scores;
}

// A constant source: with it the shuffle gets the same answers on every run.
double half() {
    return 0.25;
}

TEST(RankingPlan, KeepsTheRowsThatCountAndDropsTheOthersForGood) {
    // Six rows would all fit, since a guest in landscape has six places, so the three that go
    // missing are dropped for their scores and not for lack of room.
    auto rows = rowsOf({5000, 0, 1000000, 999999, 4000, 3000});
    std::vector<int> order;
    const RankingPlan plan = planRanking(&rows, 0, order, true, false, half);
    EXPECT_EQ(scoresOf(plan.rated), (std::vector<int>{5000, 4000, 3000}));
    EXPECT_EQ(scoresOf(rows), (std::vector<int>{5000, 4000, 3000})) << "dropped rows leave the stored list";
}

TEST(RankingPlan, PlacesByLayoutAndLogin) {
    struct Case {
        const char* what;
        int rows, candidates;
        bool landscape, loggedIn;
        int rated, invited;
    };
    // Portrait has three places and landscape six. A player in landscape with enough of both gets
    // 4 rated and 2 invited, while a guest gets 6 rated and no invitations.
    const std::vector<Case> cases = {
        {"portrait shows three", 8, 5, false, true, 3, 0},
        {"two rated leave one place", 2, 5, false, true, 2, 1},
        {"a guest in landscape sees six rated", 8, 5, true, false, 6, 0},
        {"a player in landscape sees four rated and invites", 8, 5, true, true, 4, 2},
        {"no rows, only candidates", 0, 5, true, true, 0, 6 - 1},
        {"no candidates, only rows", 2, 0, true, true, 2, 0},
    };
    for (const Case& c : cases) {
        std::vector<int> scores;
        // Scores fall from 9000, eight rows ending at 8993, so none is dropped for its score and
        // only the places limit the plan.
        for (int i = 0; i < c.rows; ++i) scores.push_back(9000 - i);
        auto rows = rowsOf(scores);
        std::vector<int> order;
        const RankingPlan plan = planRanking(&rows, c.candidates, order, c.landscape, c.loggedIn, half);
        EXPECT_EQ(static_cast<int>(plan.rated.size()), c.rated) << c.what;
        EXPECT_EQ(static_cast<int>(plan.invited.size()), std::min(c.invited, c.candidates)) << c.what;
    }
    std::vector<int> order;
    // A null table differs from an empty one: with empty rows the same five candidates are still
    // invited, as the table of cases shows.
    EXPECT_EQ(planRanking(nullptr, 5, order, true, true, half).entries(), 0) << "no rating table, no list";
}

TEST(RankingPlan, TheCandidateOrderFollowsTheCandidates) {
    // Two entries left from an earlier count, while four candidates are passed below.
    std::vector<int> order = {0, 1};
    auto rows = rowsOf({});
    planRanking(&rows, 4, order, true, true, half);
    // The shuffled order itself is not fixed, so a sorted copy is compared: it shows that each
    // index is there exactly once.
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3})) << "rebuilt to the new count before the shuffle";
    // A comparator that answers at random still ends, and keeps every candidate once.
    int calls = 0;
    // Gives 1/3, 2/3, 0 and round again, so the same pair can compare differently each time.
    // std::sort has undefined behaviour with such a comparator.
    const auto random = [&calls] { return (++calls % 3) / 3.0; };
    order.assign({0, 1, 2, 3, 4, 5, 6});
    planRanking(&rows, 7, order, true, true, random);
    sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

class RankingDraw : public ScreenFixture {};

TEST_F(RankingDraw, ShortPortraitListsAreCentredAndOnlyLongerOnesCountAsDrawn) {
    engine::Container scroll;
    FriendsRanking ranking(kit, scroll, ScreenKit::highlight(), {});
    // Set after the ranking was made: updateRating looks the rows up when it is called.
    ratings.at(7) = rowsOf({300});
    EXPECT_FALSE(ranking.updateRating(7, false)) << "one entry: drawn again when the leaderboard arrives";
    const float frameX = scroll.childAt(0)->x();
    EXPECT_FLOAT_EQ(frameX, FriendsRanking::oneEntryShift);
    ratings.at(7) = rowsOf({300, 200});
    EXPECT_TRUE(ranking.updateRating(7, false));
    EXPECT_FLOAT_EQ(scroll.childAt(0)->x(), FriendsRanking::twoEntriesShift);
    ranking.updateRating(7, true);
    EXPECT_FLOAT_EQ(scroll.childAt(0)->x(), 20) << "landscape lists are not shifted";
    // Child 4 opens the second entry, so this index rests on an entry adding four children to the
    // scroll.
    EXPECT_FLOAT_EQ(scroll.childAt(4)->y(), FriendsRanking::landscapePitch) << "the second entry one pitch lower";
}

class InviteButtonTest : public ScreenFixture {
protected:
    InviteButtonTest() {
        button = std::make_shared<InviteButton>(engine::Texture::white(), "friend", 160, ScreenKit::highlight());
        button->setPosition(200, 200);
        stage->addChild(button);
        button->on(engine::EventType::Triggered, [this](engine::Event&) { ++triggers; });
        // The stage is the button's parent, so a touch event that bubbled past the button would be
        // counted here.
        stage->on(engine::EventType::Touch, [this](engine::Event&) { ++parentTouches; });
    }
    std::shared_ptr<InviteButton> button;
    int triggers = 0, parentTouches = 0;
};

TEST_F(InviteButtonTest, TriggersOnlyWhenReleasedOnIt) {
    using platform::TouchPhase;
    touch(TouchPhase::Began, 200, 200);
    EXPECT_EQ(button->state(), InviteButton::State::Down);
    EXPECT_FLOAT_EQ(button->scaleX(), InviteButton::downScale);
    touch(TouchPhase::Moved, 300, 200);
    EXPECT_EQ(button->state(), InviteButton::State::Up);
    touch(TouchPhase::Ended, 300, 200);
    EXPECT_EQ(triggers, 0) << "released more than 8 units off";

    touch(TouchPhase::Began, 200, 200);
    // Leaves the button and comes back without a release: the state follows where the touch is
    // now, not whether it once left.
    touch(TouchPhase::Moved, 300, 200);
    touch(TouchPhase::Moved, 205, 200);
    EXPECT_EQ(button->state(), InviteButton::State::Down) << "back inside, down again";
    touch(TouchPhase::Ended, 205, 200);
    EXPECT_EQ(triggers, 1);

    touch(TouchPhase::Began, 200, 200);
    touch(TouchPhase::Cancelled, 200, 200);
    EXPECT_EQ(triggers, 1) << "a cancelled touch sends nothing";
    // Covers all three touches above, the released ones as well as the cancelled one.
    EXPECT_EQ(parentTouches, 0) << "no touch goes on to the parents";
}

}  // namespace
}  // namespace screens::testing
