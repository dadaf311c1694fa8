/*
 * Draws the ranking of a level into a scroll container: rated friends first, then friends to
 * invite, or faint empty frames when there is neither. planRanking chooses who appears without
 * drawing anything, and updateRating turns the plan into pictures, place numbers, scores and
 * invite buttons. Each drawn object goes through addEntryObject, which also lists it in entries_;
 * clear and the shifting of short lists rely on that list being complete.
 */
#include "game/screens/FriendsRanking.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Button.h"
#include "game/screens/InviteButton.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/TextMeasure.h"

namespace screens {

namespace {

constexpr std::string_view wins = "wins";
constexpr core::TextBox placeBox{.w = 50, .h = 40, .size = 40, .hAlign = engine::text::HAlign::Right};
constexpr core::TextBox portraitScore{.w = 150, .h = 45, .size = 45};
constexpr core::TextBox landscapeScore{.w = 145, .h = 55, .size = 55, .hAlign = engine::text::HAlign::Right};
constexpr core::TextBox inviteLabel{.w = 130, .h = 40, .size = 40};
constexpr float inviteWidth = 160, plainInviteScale = 1.3f;
constexpr float landscapeFrameX = 20, landscapeInviteX = 150;
// An empty list shows its first places as empty frames, faint, so that the sheet reads as the ranking that
// friends fill: as many as leave the sheet's foot to its Invite or Connect button.
constexpr int emptyPortraitPlaces = RankingRules::portraitPlaces, emptyLandscapePlaces = 4;
constexpr float emptyAlpha = 0.45f;
// Below the empty places, where scores would stand, the line that tells what fills them.
constexpr core::TextBox portraitNote{.w = 380, .h = 45, .size = 40};
constexpr core::TextBox landscapeNote{.w = 290, .h = 80, .size = 40, .wordWrap = true};
constexpr float portraitNoteTop = 30, landscapeNoteX = -55, landscapeNoteTop = 240;

// Any order serves as long as the comparisons may contradict each other: an insertion sort ends whatever
// they answer, and keeps every element.
void randomSort(std::vector<int>& order, const std::function<double()>& random) {
    // For random() from 0 up to 1, a value below 0.25 gives -1 and swaps, one from 0.25 up to 0.75
    // gives 0, and the rest give 1; both of these stop the element. With even chances an element
    // moves each further step one time in four, so the order changes only a little per call.
    for (size_t i = 1; i < order.size(); ++i) {
        for (size_t j = i; j > 0; --j) {
            const int answer = static_cast<int>(std::lround(random() * 2)) - 1;
            if (answer >= 0) break;
            std::swap(order[j], order[j - 1]);
        }
    }
}

}  // namespace

// Chooses the rows and candidates for the sheet. It changes its arguments: unusable rows are
// erased from the caller's list, and the order of candidates is shuffled in place and carried into
// the next call. Without a list the plan is empty, with no invitations either.
RankingPlan planRanking(std::vector<core::RatingRow>* rows, int candidates, std::vector<int>& order, bool landscape,
                        bool loggedIn, const std::function<double()>& random) {
    RankingPlan plan;
    if (!rows) return plan;
    const int places = landscape ? RankingRules::landscapePlaces : RankingRules::portraitPlaces;
    // In landscape a logged-in player's rated rows have a limit of their own, while invitations
    // may still fill up to places.
    const int ratedPlaces = landscape && loggedIn ? RankingRules::landscapeRatedLoggedIn : places;
    for (size_t i = 0; i < rows->size() && static_cast<int>(plan.rated.size()) < ratedPlaces;) {
        const int score = (*rows)[i].score;
        if (score == 0 || score >= RankingRules::droppedScore) {
            // i stays where it is after an erase, since the next row has moved into its place.
            // Scores 500, 0, 300 leave 500 and 300, both in the list and in the plan. Rows after
            // the last filled place are not looked at.
            rows->erase(rows->begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        plan.rated.push_back((*rows)[i]);
        ++i;
    }
    // The order is a list of indices into the candidates, so it starts again as 0, 1, 2 and so on
    // when their number changes; old indices could point past the end.
    if (static_cast<int>(order.size()) != candidates) {
        order.resize(static_cast<size_t>(candidates));
        for (int i = 0; i < candidates; ++i) order[static_cast<size_t>(i)] = i;
    }
    // The small shuffle alone would mostly keep the same friends in front, so the order is also
    // turned round on about half the calls.
    if (random() > 0.5) std::reverse(order.begin(), order.end());
    randomSort(order, random);
    // Invitations take the places that the rated rows left free: with 5 places and 3 rated rows,
    // the first 2 indices are used.
    for (size_t j = 0; j < order.size() && static_cast<int>(plan.rated.size() + j) < places; ++j)
        plan.invited.push_back(order[j]);
    return plan;
}

FriendsRanking::FriendsRanking(const ScreenKit& kit, engine::Container& scroll,
                               std::shared_ptr<engine::ColorMatrixFilter> hFilter, RankingLook look)
    : kit_(kit), scroll_(scroll), hFilter_(std::move(hFilter)), look_(look) {}

// Disposing matters as well as removing: an avatar's dispose drops its request and callback, so a
// late reply does not reach a cleared entry.
void FriendsRanking::clear() {
    for (const engine::DisplayPtr& object : entries_) {
        object->removeFromParent();
        object->dispose();
    }
    entries_.clear();
    plan_ = {};
}

void FriendsRanking::addEntryObject(engine::DisplayPtr object) {
    scroll_.addChild(object);
    entries_.push_back(std::move(object));
}

// Rebuilds the list from nothing and returns true when it holds at least two people. Empty frames
// do not count as entries.
bool FriendsRanking::updateRating(int level, bool landscape) {
    clear();
    // planRanking erases rows, so it needs the stored list itself. at is asked only for a level
    // that find has found.
    std::vector<core::RatingRow>* rows = kit_.ratings.find(level) ? &kit_.ratings.at(level) : nullptr;
    const auto& candidates = kit_.player.toInvite;
    plan_ = planRanking(rows, static_cast<int>(candidates.size()), *kit_.friends2Order, landscape,
                        !kit_.player.fb_id.empty(), kit_.random);
    // The place runs on from the rated rows into the invitations, so the two groups are numbered
    // as one list.
    int place = 0;
    for (const core::RatingRow& row : plan_.rated) {
        addPicture(getAvatar(kit_, row.id), row.id,
                   landscape ? engine::Point{landscapeFrameX, landscapePitch * place}
                             : engine::Point{portraitPitch * place, 0});
        addPlace(place, landscape);
        addScore(place, row.score, landscape);
        ++place;
    }
    for (int index : plan_.invited) {
        const core::Friend& person = candidates[static_cast<size_t>(index)];
        addPicture(getAvatar(kit_, person.id, person.avatar), person.id,
                   landscape ? engine::Point{landscapeFrameX, landscapePitch * place}
                             : engine::Point{portraitPitch * place, 0});
        addPlace(place, landscape);
        addInvite(place, person.id, landscape);
        ++place;
    }
    if (place == 0) drawEmptyPlaces(landscape);
    // One or two portrait entries would stand at the left end of the row, so every object of
    // theirs is moved by the same shift.
    if (!landscape && (place == 1 || place == 2)) {
        const float shift = place == 1 ? oneEntryShift : twoEntriesShift;
        for (const engine::DisplayPtr& object : entries_) object->setX(object->x() + shift);
    }
    return place > 1;
}

void FriendsRanking::drawEmptyPlaces(bool landscape) {
    const int places = landscape ? emptyLandscapePlaces : emptyPortraitPlaces;
    for (int place = 0; place < places; ++place) {
        auto frame = kit_.image(wins, "userIcon_small");
        frame->centrePivot();
        const engine::Point at = landscape ? engine::Point{landscapeFrameX, landscapePitch * static_cast<float>(place)}
                                           : engine::Point{portraitPitch * static_cast<float>(place), 0};
        frame->setPosition(at.x, at.y);
        frame->setTouchable(false);
        addEntryObject(frame);
        addPlace(place, landscape);
    }
    // The fading comes before the note is added, so it reaches the frames and numbers while the
    // note keeps its full strength.
    for (const engine::DisplayPtr& object : entries_) object->setAlpha(emptyAlpha);
    const std::string text = kit_.text("inviteTitle");
    core::TextBox box = landscape ? landscapeNote : portraitNote;
    // A text without blanks (Japanese) would break inside a word: it keeps to one line.
    box.wordWrap = box.wordWrap && text.find(' ') != std::string::npos;
    auto note =
        fitInk([&](const core::TextBox& fitted) { return kit_.sprites.createLanguageSprite(fitted, text); }, box);
    if (landscape) {
        note->setPosition(landscapeNoteX, landscapeNoteTop);
    } else {
        // Centres the note under the second frame, whose centre is at portraitPitch.
        note->setPosition(portraitPitch - box.w / 2.0f, portraitNoteTop);
    }
    note->setTouchable(false);
    addEntryObject(note);
}

// Puts the avatar over its frame at the same point. Touches pass through the avatar to the frame,
// which carries the person's id.
void FriendsRanking::addPicture(const AvatarPtr& avatar, const std::string& id, engine::Point at) {
    auto frame = std::make_shared<AvatarButton>(kit_.texture(wins, "userIcon_small"), avatar, 0, id, "", "");
    // AvatarButton starts at scale 0, so without this the frame would not be seen.
    frame->setScale(1);
    frame->setPosition(at.x, at.y);
    avatar->button = frame;
    avatar->setPosition(at.x, at.y);
    avatar->setScale(1);
    avatar->setTouchable(false);
    avatar->setVisible(false);
    // onLoad also answers after a failed load, so the avatar is then shown as its transparent
    // square and the frame stays visible through it.
    avatar->onLoad([](Avatar& shown) { shown.setVisible(true); });
    addEntryObject(frame);
    addEntryObject(avatar);
}

// The number is right-aligned in a box 50 wide, so one and two digits end at the same edge. In
// landscape that is -80 + 50 = -30, and in portrait -100 + 50 = -50 from the frame's centre; both
// lie 50 left of it, as the landscape frame stands at x 20.
void FriendsRanking::addPlace(int place, bool landscape) {
    auto number = kit_.sprites.createLanguageSpriteDefault(placeBox, std::to_string(place + 1));
    if (landscape) {
        number->setPosition(-80, landscapePitch * place - 27);
    } else {
        number->setPosition(portraitPitch * place - 100, -27);
    }
    number->setTouchable(false);
    addEntryObject(number);
}

void FriendsRanking::addScore(int place, int score, bool landscape) {
    const core::TextBox& box = landscape ? landscapeScore : portraitScore;
    auto text = kit_.sprites.createLanguageSpriteDefault(box, std::to_string(score));
    if (landscape) {
        text->setPosition(70, landscapePitch * place - 37);
    } else {
        text->setPosition(portraitPitch * place - box.w / 2.0f, 25);
    }
    text->setTouchable(false);
    addEntryObject(text);
}

// Portrait has room for a small plus button, while landscape gets a wide button with a label. Both
// end in the same onInvite, which is given no id and may be unset.
void FriendsRanking::addInvite(int place, const std::string& id, bool landscape) {
    if (!landscape) {
        auto plain = std::make_shared<engine::Button>(kit_.texture(wins, "iconDestroyPlus"));
        plain->setScale(plainInviteScale);
        plain->setPosition(portraitPitch * place - 24, 39);
        plain->onTriggered([this] {
            if (onInvite) onInvite();
        });
        addEntryObject(plain);
        return;
    }
    auto button = std::make_shared<InviteButton>(kit_.texture(wins, "blue_button"), id, inviteWidth, hFilter_);
    button->setPosition(landscapeInviteX, landscapePitch * place);
    button->onCursor = [this](bool hand) {
        if (kit_.setCursor && !kit_.mode.isMobile)
            kit_.setCursor(hand ? platform::Cursor::Hand : platform::Cursor::Arrow);
    };
    const std::string text = kit_.text("popUpTextInviteFriends");
    // Only the first word fits the button: "Invite friends" becomes "Invite". Without a blank,
    // find returns npos and substr keeps the whole text.
    auto label = kit_.sprites.createLanguageSprite(inviteLabel, text.substr(0, text.find(' ')));
    label->setPosition(-inviteLabel.w / 2.0f, -look_.inviteLabelTop);
    label->setTouchable(false);
    button->addChild(label);
    button->on(engine::EventType::Triggered, [this](engine::Event& event) {
        // Stops the event here, so that listeners further up do not take the same press as theirs.
        event.stopPropagation();
        if (onInvite) onInvite();
    });
    addEntryObject(button);
}

}  // namespace screens
