/*
 * Draws the edited board as pictures in stacked layers and keeps them in step with the board's
 * state. build makes the layers and the lasting frame and touch pictures, then fills in the rest
 * through cellChanged, beltsChanged and portalsChanged, the same calls that later redraw what
 * changed. all_ is set from build until clear, and those calls do nothing without it. Belt steps
 * follow one another through delays in the animation group, while portal blinks run on the clock.
 */
#include "game/editor/BoardView.h"

#include <cmath>
#include <numbers>

#include "game/board/CardType.h"

namespace editor {

namespace {

namespace CardType = board::CardType;
using engine::animation::Easing;

constexpr float frameScale = 0.6f, sauceScale = 0.62f, beltScale = 0.697f, portalScale = 0.72f;
constexpr float cageScaleX = 0.72f, cageScaleY = 0.7f;
constexpr float randomAlpha = 0.25f, randomOffset = 15;
constexpr int randomKinds[] = {2, 3, 4, 5};
constexpr float randomPlaces[][2] = {{-randomOffset, randomOffset},
                                     {randomOffset, randomOffset},
                                     {randomOffset, -randomOffset},
                                     {-randomOffset, -randomOffset}};
constexpr float bombAnchorX = 58, bombAnchorY = 72;                 // the ball's centre in the bomb picture
constexpr float fuseX = 64 - bombAnchorX, fuseY = 5 - bombAnchorY;  // where the spark sits on it
constexpr float plusX = -5, plusY = -2;                             // the badge's corner from the piece's centre
constexpr float smallBombScale = 0.4f, smallBombY = 5;
constexpr float smallBombX[] = {-54, -34, -14, 6};
constexpr int counterBox = 60, counterSize = 44;
constexpr float counterY = 4;
constexpr double popUp = 0.2, popBack = 0.9;
constexpr float popScale = 1.2f;
constexpr double portalFps = 20;
constexpr float quarter = std::numbers::pi_v<float> / 2;

// How a belt code's picture is turned: straight ones by code quarters, right-hand bends by code mod 4,
// left-hand bends mirrored and turned one quarter less.
void turnBelt(engine::Image& belt, int code) {
    // Code 5 is turned by one quarter; code 9 is mirrored and gets one quarter less one, so no
    // turn at all.
    const bool mirrored = code >= 8;
    belt.setScaleX(mirrored ? -beltScale : beltScale);
    belt.setScaleY(beltScale);
    belt.setRotation(static_cast<float>(code % 4) * quarter - (mirrored ? quarter : 0));
}

// A caged piece has Caged as its type and its own kind in type0; the picture and the scale go by
// the latter.
int ownKind(const board::Card& piece) {
    return piece.type == CardType::Caged ? piece.type0 : piece.type;
}

}  // namespace

BoardView::BoardView(const EditorBoard& board, engine::AtlasPtr items, const core::TextSprites& sprites,
                     engine::animation::Group& animations, engine::animation::Clock& clock)
    : board_(board), items_(std::move(items)), sprites_(sprites), animations_(animations), clock_(clock) {}

// Without an atlas the image gets an empty texture, so the view can still be built. Touches are
// off here; build turns them on for the pictures of the touch layer.
engine::ImagePtr BoardView::picture(const std::string& name, float scale) const {
    auto image = std::make_shared<engine::Image>(items_ ? items_->texture(name) : engine::Texture{});
    image->centrePivot();
    image->setScale(scale);
    image->setTouchable(false);
    return image;
}

engine::ContainerPtr BoardView::layer() {
    auto layer = std::make_shared<engine::Container>();
    all_->addChild(layer);
    return layer;
}

// Puts the object's pivot on the cell's centre, with cell (0, 0) at the origin; cellOf relies on
// this to find the way back.
void BoardView::place(const engine::DisplayPtr& object, Cell cell) const {
    object->setPosition(cellSize * static_cast<float>(cell.column), cellSize * static_cast<float>(cell.row));
}

void BoardView::build(engine::Container& all) {
    // Kept as a plain pointer, so the container must live until clear. The layers below are
    // stacked in the order they are made, with the touch pictures on top.
    all_ = &all;
    frames_ = layer();
    sauces_ = layer();
    beltLayer_ = layer();
    cageBacks_ = layer();
    pieces_ = layer();
    marks_ = layer();
    cageFronts_ = layer();
    portals_ = layer();
    touches_ = layer();
    cells_.assign(static_cast<size_t>(board_.width() * board_.height()), CellPictures{});
    // -1 stands for no counter shown, so a bomb's first drawing does not pop.
    shownCounters_.assign(cells_.size(), -1);
    for (int r = 0; r < board_.height(); ++r) {
        for (int c = 0; c < board_.width(); ++c) {
            CellPictures& pictures = cells_[static_cast<size_t>(r * board_.width() + c)];
            pictures.frame = picture("box", frameScale);
            place(pictures.frame, {r, c});
            frames_->addChild(pictures.frame);
            pictures.touch = picture("box", frameScale);
            pictures.touch->setAlpha(0);
            pictures.touch->setTouchable(true);
            pictures.touch->setUseHandCursor(true);
            place(pictures.touch, {r, c});
            touches_->addChild(pictures.touch);
            cellChanged({r, c});
        }
    }
    beltsChanged();
    portalsChanged();
}

void BoardView::clear() {
    beltCounter_ = -1;
    beltStepDue_ = false;
    cells_.clear();
    belts_.clear();
    entrances_.clear();
    exits_.clear();
    if (all_) all_->removeChildren();
    // A delayed belt step may still be pending; stepBelts finds all_ null and stops there.
    all_ = nullptr;
}

std::optional<Cell> BoardView::cellOf(const engine::DisplayObject* picture) const {
    if (!all_ || !picture || !all_->contains(picture) || picture == all_) return std::nullopt;
    // The pivot is the point that place put on the cell's centre, so rounding to the nearest cell
    // gives row and column back: 2.4 cells across is column 2.
    const engine::Point at = all_->globalToLocal(picture->localToGlobal({picture->pivotX(), picture->pivotY()}));
    const Cell cell{static_cast<int>(std::lround(at.y / cellSize)), static_cast<int>(std::lround(at.x / cellSize))};
    if (!board_.inside(cell)) return std::nullopt;
    return cell;
}

void BoardView::cellChanged(Cell cell) {
    if (!all_ || !board_.inside(cell)) return;
    CellPictures& pictures = cells_[static_cast<size_t>(cell.row * board_.width() + cell.column)];
    const EditorCell& state = board_.at(cell);
    pictures.frame->setVisible(board_.code(cell) != 0);
    // A cell is redrawn from nothing. Its frame and touch picture are not in drawn, so they stay.
    for (const engine::DisplayPtr& old : pictures.drawn) old->removeFromParent();
    pictures.drawn.clear();
    auto add = [&](const engine::ContainerPtr& layer, engine::DisplayPtr object) {
        place(object, cell);
        layer->addChild(object);
        pictures.drawn.push_back(std::move(object));
    };
    if (state.sauce) add(sauces_, picture(board::Sous{state.sauce->rep}.texture(), sauceScale));
    if (state.cage) {
        // The halves go into layers below and above the pieces, so that a caged piece shows
        // between them.
        for (const auto& [name, layer] : {std::pair{"cage_back", cageBacks_}, std::pair{"cage_front", cageFronts_}}) {
            engine::ImagePtr half = picture(name, 1);
            half->setScaleX(cageScaleX);
            half->setScaleY(cageScaleY);
            add(layer, half);
        }
    }
    // Every cell must hold a piece object; type 0 means there is no piece to draw.
    const board::Card& piece = *state.piece;
    if (piece.type == 0) return;
    const int kind = ownKind(piece);
    engine::ImagePtr image =
        picture(piece.timeBomb ? piece.texture : board::kindTexture(kind), static_cast<float>(board::restScale(kind)));
    if (piece.timeBomb) image->setPivot(bombAnchorX, bombAnchorY);
    if (state.random) image->setAlpha(randomAlpha);
    add(pieces_, image);
    if (state.random) add(marks_, randomMarker());
    if (piece.plus) {
        const size_t index = static_cast<size_t>(cell.row * board_.width() + cell.column);
        // Pops when a counter was on show and its number differs: 5 then 6 pops, -1 then 5 does
        // not, and a redraw with the same number stays still.
        const bool pop = piece.timeBomb && shownCounters_[index] >= 0 && shownCounters_[index] != piece.plusTimerN;
        shownCounters_[index] = piece.timeBomb ? piece.plusTimerN : -1;
        add(marks_, mark(state, pop));
    } else {
        shownCounters_[static_cast<size_t>(cell.row * board_.width() + cell.column)] = -1;
    }
}

engine::DisplayPtr BoardView::randomMarker() const {
    auto marker = std::make_shared<engine::Container>();
    marker->setTouchable(false);
    for (size_t i = 0; i < std::size(randomKinds); ++i) {
        const int kind = randomKinds[i];
        engine::ImagePtr small = picture(board::kindTexture(kind), static_cast<float>(board::restScale(kind)) / 2);
        small->setPosition(randomPlaces[i][0], randomPlaces[i][1]);
        marker->addChild(small);
    }
    return marker;
}

engine::DisplayPtr BoardView::mark(const EditorCell& cell, bool pop) const {
    const board::Card& piece = *cell.piece;
    auto mark = std::make_shared<engine::Container>();
    mark->setTouchable(false);
    if (!piece.timeBomb) {
        engine::ImagePtr badge = picture(piece.plus->texture, 1);
        badge->setPivot(0, 0);
        mark->addChild(badge);
        // A pivot of (5, 2) puts the badge's corner at (-5, -2) from the piece's centre.
        mark->setPivot(-plusX, -plusY);
        return mark;
    }
    const float scale = static_cast<float>(board::restScale(ownKind(piece)));
    // The mark takes the bomb's scale, so offsets inside it are in the bomb picture's own units:
    // the spark sits at 64 - 58 = 6 and 5 - 72 = -67 from the ball's centre.
    mark->setScale(scale);
    engine::ImagePtr fuse = picture("bombfire", 1);
    fuse->setPivot(0, 0);
    fuse->setPosition(fuseX, fuseY);
    mark->addChild(fuse);
    if (cell.randomBomb) {
        for (int i = 0; i < 4; ++i) {
            engine::ImagePtr small = picture("bombpart" + std::to_string(i + 1), smallBombScale);
            small->setPivot(0, 0);
            small->setPosition(smallBombX[i], smallBombY);
            mark->addChild(small);
        }
    }
    core::TextBox box;
    box.w = box.h = counterBox;
    box.size = counterSize;
    engine::ContainerPtr counter = sprites_.createNumberSprite(box, std::to_string(piece.plusTimerN));
    counter->setPivot(counterBox / 2.0f, counterBox / 2.0f);
    counter->setY(counterY);
    counter->setTouchable(false);
    mark->addChild(counter);
    if (pop) {
        // The way back is built first and chained behind the way up. Scale 1 is the counter's own
        // size within mark, whose scale stays untouched.
        auto back = std::make_shared<engine::animation::Tween>(counter, popBack, Easing::EaseOutElastic);
        back->scaleTo(1);
        animations_.tween(counter, popUp)->scaleTo(popScale).then(back);
    }
    return mark;
}

void BoardView::beltsChanged() {
    if (!all_) return;
    beltLayer_->removeChildren();
    belts_.clear();
    // The frame is kept in the belt, not in its picture, so rebuilding the images does not set the
    // animation back. Odd and even frames swap two pictures.
    for (const board::ConveyerPtr& belt : board_.belts().list()) {
        const bool straight = belt->direction < 4;
        engine::ImagePtr image = picture(
            belt->frame % 2 == 0 ? (straight ? "travo1" : "travo3") : (straight ? "travo2" : "travo4"), beltScale);
        turnBelt(*image, belt->direction);
        place(image, {belt->ty, belt->tx});
        beltLayer_->addChild(image);
        belts_.push_back(image);
    }
}

void BoardView::animateBelts(int steps, bool now) {
    // Replaces what was left of an earlier run. Without `now` nothing is started here: the count
    // is used up by a step already due, such as the one Belts::draw leaves by its turn animation
    // just before it closes a loop.
    beltCounter_ = steps;
    if (now) stepBelts(false);
}

void BoardView::stepBelts(bool scheduled) {
    if (scheduled) beltStepDue_ = false;
    if (!all_) return;
    for (const board::ConveyerPtr& belt : board_.belts().list()) ++belt->frame;
    beltsChanged();
    const bool more = beltCounter_ > 0;
    --beltCounter_;
    // With a counter of 1, the first step leaves 0 and schedules another, which finds 0 and ends
    // the run. beltStepDue_ allows one pending step at a time; a second chain would make the belts
    // run faster.
    if (!more || beltStepDue_) return;
    beltStepDue_ = true;
    // The delayed call holds `this`, so the view must not be destroyed while it is pending.
    animations_.delay(beltStepSeconds, [this] { stepBelts(true); });
}

engine::ClipPtr BoardView::portal(const PortalEnd& end, bool exit) {
    auto clip = std::make_shared<engine::Clip>(
        items_ ? items_->frames(exit ? "portal2_" : "portal_") : std::vector<engine::Texture>{}, portalFps);
    clip->centrePivot();
    clip->setScale(portalScale);
    clip->setRotation(static_cast<float>(end.direction) * quarter);
    clip->setTouchable(false);
    clip->setLoop(false);
    clip->stop();
    place(clip, end.cell);
    engine::animation::Clock* clock = &clock_;
    // A plain pointer, since a shared one held by the clip's own listener would keep the clip
    // alive for good.
    engine::Clip* raw = clip.get();
    // A blink plays the frames once, then the clip leaves the clock and rests on its first frame.
    clip->on(engine::EventType::Complete, [clock, raw](engine::Event&) {
        clock->remove(raw);
        raw->stop();
    });
    portals_->addChild(clip);
    return clip;
}

void BoardView::portalsChanged() {
    if (!all_) return;
    std::map<std::pair<int, int>, engine::ClipPtr> entrances, exits;
    const Portals& portals = board_.portals();
    for (int r = 0; r < board_.height(); ++r) {
        for (int c = 0; c < board_.width(); ++c) {
            // A clip that stays keeps its place in a blink under way; only its turn follows the record.
            for (const bool exit : {false, true}) {
                const PortalEnd* end = nullptr;
                if (exit && portals.exitAt({r, c})) end = &portals.exitAt({r, c})->at;
                if (!exit && portals.entranceAt({r, c})) end = &portals.entranceAt({r, c})->at;
                if (!end) continue;
                auto& old = exit ? exits_ : entrances_;
                auto& fresh = exit ? exits : entrances;
                const auto found = old.find({r, c});
                engine::ClipPtr clip = found != old.end() ? found->second : portal(*end, exit);
                clip->setRotation(static_cast<float>(end->direction) * quarter);
                fresh[{r, c}] = clip;
                // A clip that is taken over leaves the old map, so what remains there after the
                // loops belongs to portals that are gone.
                if (found != old.end()) old.erase(found);
            }
        }
    }
    for (auto* gone : {&entrances_, &exits_}) {
        for (const auto& [cell, clip] : *gone) {
            clock_.remove(clip.get());
            clip->removeFromParent();
        }
    }
    entrances_ = std::move(entrances);
    exits_ = std::move(exits);
}

void BoardView::blinkPortals(Cell entrance, Cell exit) {
    for (const engine::ClipPtr& clip : {portalClip(entrance, false), portalClip(exit, true)}) {
        if (!clip) continue;
        // Back to the first frame, so a blink asked for during another one starts over.
        clip->setCurrentFrame(0);
        clip->play();
        clock_.add(clip);
    }
}

engine::ClipPtr BoardView::portalClip(Cell cell, bool exit) const {
    const auto& clips = exit ? exits_ : entrances_;
    const auto found = clips.find({cell.row, cell.column});
    return found != clips.end() ? found->second : nullptr;
}

}  // namespace editor
