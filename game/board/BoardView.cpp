/*
 * Mirrors the board in engine pictures, one way: the board is read here and never changed. Each
 * sync rebuilds the floor if a new board was built, then walks the board's drawing order; a
 * visible object fetches its picture by address, is placed, and joins wanted_. Band pictures not
 * fetched in that walk are dropped, and the rest are put in the order of wanted_. Clips arrive
 * through the BoardEffects calls, run on the shared clock, and leave in the first sync that finds
 * them complete.
 */
#include "game/board/BoardView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/ColorMatrixFilter.h"
#include "game/board/Board.h"
#include "game/board/CardType.h"

namespace board {

namespace {

constexpr double Pi = std::numbers::pi;
// The hover tints of a booster's target: the destroy booster burns, the swap booster greens.
const engine::ColorMatrixFilter::Matrix burned{1, 0.9f, 0.9f, 0, -100, 0, 1, 0, 0, -100,
                                               0, 0,    1,    0, -100, 0, 0, 0, 1, 0};
// Four rows of five: what red, green, blue and alpha each take from the four channels, then an
// offset. With channels from 0 to 255, a grey of 100 gets a green of 100 + 200 + 100 + 200 = 600,
// far past full, while its red and blue stay at 100.
const engine::ColorMatrixFilter::Matrix green{1, 0, 0, 0, 0, 1, 2, 1, 0, 200, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

constexpr double BoxScale = 0.6, SousScale = 0.62, BeltScale = 0.697, PortalScale = 0.72;
constexpr int NoCell = 9;  // a column without cells: nothing in it is shown

// A new layer goes over those the parent already has, so the order of the calls is the order of
// the layers.
std::shared_ptr<engine::Container> layer(const std::shared_ptr<engine::Container>& parent) {
    auto child = std::make_shared<engine::Container>();
    child->setTouchable(false);
    parent->addChild(child);
    return child;
}

}  // namespace

BoardView::BoardView(engine::AtlasPtr items, engine::animation::Clock& clock)
    : items_(std::move(items)), clock_(clock), animations_(clock), root_(std::make_shared<engine::Container>()) {
    // The floor as the build lists it; then the board's own order; the clips over all.
    floor_ = layer(root_);
    band_ = layer(root_);
    clips_ = layer(root_);
    topRows_.fill(NoCell);
}

// The clock is only borrowed and lives on after the view, so every clip the view may have put on
// it is taken off here.
BoardView::~BoardView() {
    for (const auto& clip : playing_) clock_.remove(clip.get());
    for (const auto& [key, clip] : portalClips_) clock_.remove(clip.get());
}

engine::ImagePtr BoardView::floorImage(const std::string& texture, int row, int column, double scale) {
    auto image = std::make_shared<engine::Image>(items_->texture(texture));
    image->centrePivot();
    image->setScale(static_cast<float>(scale));
    image->setPosition(static_cast<float>(column * Size), static_cast<float>(row * Size));
    image->setTouchable(false);
    floor_->addChild(image);
    return image;
}

// Starts the floor afresh. Portal clips must leave the clock before the map that finds them is
// cleared. The column tops have nine entries, so a level may be at most nine columns wide, and
// each cell must hold a card, a gap being a card of type Gap.
void BoardView::build(const Board& b) {
    built_ = b.builds;
    floor_->removeChildren();
    for (const auto& [key, clip] : portalClips_) clock_.remove(clip.get());
    portalClips_.clear();
    sauces_.clear();
    belts_.clear();
    topRows_.fill(NoCell);
    // Finds the topmost cell of each column that is not a gap: with gaps in rows 0 and 1 and a
    // piece in row 2 the result is 2. A column of gaps keeps NoCell.
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c)
            if (b.items.at(r, c)->type != CardType::Gap)
                topRows_[static_cast<size_t>(c)] = std::min(topRows_[static_cast<size_t>(c)], r);
    for (const FloorItem& item : b.floor) {
        switch (item.kind) {
            case FloorItem::Kind::Square: floorImage("box", item.row, item.column, BoxScale); break;
            case FloorItem::Kind::Sauce: {
                // A sauce cell may have no sauce at this point; it still gets an image, with a
                // stand-by texture, because syncFloor hides or shows that image and never makes
                // one.
                const auto& sous = b.souses.at(item.row, item.column);
                const std::string texture = sous ? sous->texture() : "sous_4";
                sauces_.push_back(
                    {floorImage(texture, item.row, item.column, SousScale), item.row, item.column, texture});
                break;
            }
            case FloorItem::Kind::Belt: {
                const Conveyer& belt = *item.belt;
                const std::string texture = belt.straight() ? "travo1" : "travo3";
                engine::ImagePtr image = floorImage(texture, belt.ty, belt.tx, BeltScale);
                // Directions from 8 up are drawn mirrored and turned back a quarter. Direction 2
                // gives 180 degrees unmirrored; direction 9 gives 9 % 4 = 1, so 90 - 90 = 0
                // degrees, mirrored.
                const bool mirrored = belt.direction >= 8;
                image->setScaleX(static_cast<float>(mirrored ? -BeltScale : BeltScale));
                image->setRotation(static_cast<float>((belt.direction % 4) * Pi / 2 - (mirrored ? Pi / 2 : 0)));
                belts_[&belt] = Picture{image, texture, Tint::None, true};
                break;
            }
            case FloorItem::Kind::Portal: floor_->addChild(portalClip(*item.portal)); break;
        }
    }
}

// Builds the portal at rest: paused and not yet on the clock, which it joins in onPortalPlay. The
// first frame lasts 0.3 s, the others 1/12 s each.
std::shared_ptr<engine::Clip> BoardView::portalClip(const Portal& portal) {
    std::vector<engine::Texture> frames = items_->frames(portal.entry ? "portal_" : "portal2_");
    if (frames.size() > 1) frames.pop_back();  // the last frame is not shown
    auto clip = std::make_shared<engine::Clip>(frames, 12);
    if (clip->numFrames() > 0) clip->setFrameDuration(0, 0.3);
    clip->setLoop(false);
    clip->pause();
    clip->centrePivot();
    clip->setScale(static_cast<float>(PortalScale));
    clip->setRotation(static_cast<float>(portal.direction * Pi / 2));
    clip->setPosition(static_cast<float>(portal.tx * Size), static_cast<float>(portal.ty * Size));
    clip->setTouchable(false);
    portalClips_[&portal] = clip;
    return clip;
}

// Calls must come in drawing order, since the first fetch of a frame appends the picture to
// wanted_. A changed texture goes into the same image, so the tint and the entering state carry
// over. `made` tells the caller that the object had no picture until now.
BoardView::Picture& BoardView::picture(const void* key, const std::string& texture, bool* made) {
    Picture& p = pictures_[key];
    if (made) *made = !p.image;
    if (!p.image) {
        p.image = std::make_shared<engine::Image>(items_->texture(texture));
        p.image->setTouchable(false);
        p.texture = texture;
    } else if (p.texture != texture) {
        p.image->setTexture(items_->texture(texture));
        p.image->readjustSize();
        p.texture = texture;
        // The size is whole again after readjustSize, so the recorded cut must be too; otherwise
        // place would shift the pivot for a cut that is gone.
        p.cut = 0;
    }
    if (!p.seen) wanted_.push_back(p.image.get());
    p.seen = true;
    return p;
}

// Sets the whole transform anew each frame. The pivot is a fraction of the texture, rounded down,
// plus an offset. A cut image starts `cut` units further down its texture, so the pivot moves up
// by as much: at height 101 the pivot is 50, and with 20 cut it is 30, which is the same spot of
// the picture.
void BoardView::place(Picture& p, double x, double y, double scaleX, double scaleY, double angle, double alpha,
                      double pivotFX, double pivotFY, double pivotDX, double pivotDY) {
    engine::Image& image = *p.image;
    const engine::Texture& texture = image.texture();
    image.setPivot(static_cast<float>(std::floor(texture.width() * pivotFX) + pivotDX),
                   static_cast<float>(std::floor(texture.height() * pivotFY) + pivotDY - p.cut));
    image.setPosition(static_cast<float>(x), static_cast<float>(y));
    image.setScaleX(static_cast<float>(scaleX));
    image.setScaleY(static_cast<float>(scaleY));
    image.setRotation(static_cast<float>(angle));
    image.setAlpha(static_cast<float>(alpha));
}

// Shows only what lies below `line` (board units) of an upright picture placed by `place`.
void BoardView::cutAt(Picture& p, double line) {
    // Rotation is not considered. Pivot plus cut is the pivot of the whole picture, so `top` is
    // where its uncut edge would lie. For a height of 100, scale 0.6, pivot 50 and y = -34, top is
    // -64; a line at -34 then cuts 30 / 0.6 = 50 units, the upper half.
    engine::Image& image = *p.image;
    const float height = image.texture().height(), scale = std::fabs(image.scaleY());
    const float top = image.y() - (image.pivotY() + p.cut) * scale;
    const float cut = scale > 0 ? std::clamp(static_cast<float>(line - top) / scale, 0.f, height) : 0;
    if (cut == p.cut) return;
    // The old cut comes out of the pivot and the new one goes in, so the visible part stays where
    // it was on the board.
    image.setPivotY(image.pivotY() + p.cut - cut);
    p.cut = cut;
    image.setSize(image.texture().width(), height - cut);
    // The upper two corners take their texture row from the cut. Shrinking the size alone would
    // squeeze the whole picture into the lower part instead of hiding its top.
    const float v = height > 0 ? cut / height : 0;
    image.setTexCoords(0, 0, v);
    image.setTexCoords(1, 1, v);
    image.setTexCoords(2, 0, 1);
    image.setTexCoords(3, 1, 1);
}

void BoardView::syncCard(const Card& card, bool amongPieces) {
    if (!card.visible) return;
    bool made = false;
    Picture& p = picture(&card, card.texture, &made);
    place(p, card.x, card.y, card.scaleX, card.scaleY, card.angle, card.alpha, 0.5, 0.5, card.pivotDX, card.pivotDY);
    // A piece that enters from above its column shows only below the column's top edge until it is in.
    const size_t column = static_cast<size_t>(std::clamp(cellOf(card.x), 0, 8));
    // The column is clamped to 0..8, so a piece beyond the side edges still reads a valid entry.
    const double top = topRows_[column] * Size;
    // Decided only when the picture is made, so a piece already on display is never cut for moving
    // up. With the top cell in row 2 and a Size of 68, top is 136 and the edge 102: a piece first
    // drawn at y = 68 is entering, and stays cut at 102 until y reaches 136.
    if (made && amongPieces && card.type < CardType::Placeholder && card.y < top - Size / 2) p.entering = true;
    if (p.entering && card.y >= top) p.entering = false;
    // A line far above everything makes the cut 0, which also restores a piece that has just
    // finished entering.
    cutAt(p, p.entering ? top - Size / 2 : -1e9);
    // The filter is rebuilt only when the tint changes, not every frame.
    if (card.tint != p.tint) {
        p.tint = card.tint;
        p.image->setFilter(card.tint == Tint::None ? nullptr
                                                   : std::make_shared<engine::ColorMatrixFilter>(
                                                         card.tint == Tint::Destroy ? burned : green));
    }
}

// An overlay shows only along with its piece: without an owner in the drawing order, or with a
// hidden one, it is skipped and dropUnseen then removes its picture.
void BoardView::syncOverlay(const Overlay& plus, const Card* owner) {
    if (!plus.visible || plus.texture.empty() || !owner || !owner->visible) return;
    Picture& mark = picture(&plus, plus.texture);
    // The fire of a time bomb rises above the piece; a plus mark sits just off its centre.
    const double dx = plus.timeBomb ? 6 : -5, dy = plus.timeBomb ? -67 : -2;
    place(mark, plus.x + dx * plus.scale, plus.y + dy * plus.scale, plus.scale, plus.scale, 0, owner->alpha, 0.5, 0.5,
          plus.pivotDX, plus.pivotDY);
    // It is cut with its piece while the piece comes in from above.
    const auto piece = pictures_.find(owner);
    const bool entering = piece != pictures_.end() && piece->second.entering;
    cutAt(mark, entering ? topRows_[static_cast<size_t>(std::clamp(cellOf(plus.x), 0, 8))] * Size - Size / 2 : -1e9);
    // Comes after the mark's own picture was fetched, so the number lies over the fire. A negative
    // counter shows no number.
    if (plus.timeBomb && plus.counter >= 0) syncCounter(plus, plus.x, plus.y);
}

// Fragments bring their own pivot fractions and are not cut at the column's top.
void BoardView::syncHalf(const Half& half) {
    if (!half.visible) return;
    Picture& p = picture(&half, half.texture);
    place(p, half.x, half.y, half.scaleX, half.scaleY, half.angle, half.alpha, half.pivotFX, half.pivotFY);
}

void BoardView::syncFloor(const Board& b) {
    for (Sauce& sauce : sauces_) {
        const auto& sous = b.souses.at(sauce.row, sauce.column);
        // The image stays in the list when its sauce is gone, so sauce that appears there later
        // shows again.
        sauce.image->setVisible(sous.has_value());
        if (sous && sous->texture() != sauce.texture) {
            sauce.texture = sous->texture();
            sauce.image->setTexture(items_->texture(sauce.texture));
            sauce.image->readjustSize();
            // The new texture may differ in size, so the pivot is centred again to keep the sauce
            // in the middle of its cell.
            sauce.image->centrePivot();
        }
    }
    for (const ConveyerPtr& belt : b.conveyers) {
        auto it = belts_.find(belt.get());
        if (it == belts_.end()) continue;
        const std::string frame =
            belt->straight() ? (belt->frame ? "travo2" : "travo1") : (belt->frame ? "travo4" : "travo3");
        if (it->second.texture != frame) {
            it->second.image->setTexture(items_->texture(frame));
            it->second.texture = frame;
        }
    }
}

// The text field is replaced only when the number changes. The old one must leave the band first,
// because counters_ then forgets it and dropUnseen could not find it. The pivot's 30 is half the
// field's width of 60.
void BoardView::syncCounter(const Overlay& plus, double x, double y) {
    if (!counterFont_) return;
    Counter& c = counters_[&plus];
    if (!c.text || c.shown != plus.counter) {
        if (c.text) c.text->removeFromParent();
        c.text = std::make_shared<engine::TextField>(60.f, 40.f, std::to_string(plus.counter), counterFont_, 40.f);
        c.text->setPivot(30, 17);
        c.text->setTouchable(false);
        c.shown = plus.counter;
    }
    if (!c.seen) wanted_.push_back(c.text.get());
    c.text->setPosition(static_cast<float>(x), static_cast<float>(y));
    c.text->setScale(static_cast<float>(plus.counterScale * plus.scale));
    c.seen = true;
}

namespace {

// Takes off the display what was not drawn this frame, and readies the rest for the next.
template <typename Map, typename Get>
void dropUnseenOf(Map& map, Get display) {
    for (auto it = map.begin(); it != map.end();) {
        if (!it->second.seen) {
            // Taken off its parent before the erase: the band holds the object too and would go on
            // drawing it.
            display(it->second)->removeFromParent();
            it = map.erase(it);
        } else {
            it->second.seen = false;
            ++it;
        }
    }
}

}  // namespace

// Must run after the walk over the drawing order and before arrangeBand, which counts on the band
// holding nothing that is not in wanted_.
void BoardView::dropUnseen() {
    dropUnseenOf(counters_, [](const Counter& c) { return c.text; });
    dropUnseenOf(pictures_, [](const Picture& p) { return p.image; });
}

// The band's children take the order wanted: in a still frame nothing moves, and a piece put elsewhere
// moves once.
void BoardView::arrangeBand() {
    // After step i the band's children 0 to i match wanted_. From A B C to B A C D: B moves to 0,
    // A and C then already fit, and D is added at 3.
    for (size_t i = 0; i < wanted_.size(); ++i) {
        const int at = static_cast<int>(i);
        engine::DisplayObject* want = wanted_[i];
        if (band_->childAt(at).get() == want) continue;
        if (want->parentObject() == band_.get()) {
            band_->setChildIndex(want, at);
        } else {
            engine::DisplayPtr child = want->shared_from_this();
            band_->addChildAt(child, at);
        }
    }
}

void BoardView::sync(const Board& b) {
    // built_ starts at -1 and the board counts from 0, so the first sync always builds.
    if (built_ != b.builds) build(b);
    wanted_.clear();
    syncFloor(b);
    const std::vector<Drawn>& order = b.order.items();
    owners_.clear();
    // Owners are gathered in a pass of their own, so an overlay finds its piece wherever the two
    // stand in the order.
    for (const Drawn& item : order)
        if (const CardPtr* card = std::get_if<CardPtr>(&item); card && (*card)->plus)
            owners_[(*card)->plus.get()] = card->get();
    for (size_t i = 0; i < order.size(); ++i) {
        if (!onDisplay(order[i])) continue;
        if (const CardPtr* card = std::get_if<CardPtr>(&order[i])) {
            // Entries before the marker count as pieces; only these can be cut while entering.
            syncCard(**card, i < b.order.marker());
        } else if (const HalfPtr* half = std::get_if<HalfPtr>(&order[i])) {
            syncHalf(**half);
        } else {
            const Overlay& plus = *std::get<OverlayPtr>(order[i]);
            const auto owner = owners_.find(&plus);
            syncOverlay(plus, owner == owners_.end() ? nullptr : owner->second);
        }
    }
    dropUnseen();
    arrangeBand();
    for (auto it = playing_.begin(); it != playing_.end();) {
        if ((*it)->complete()) {
            clock_.remove(it->get());
            (*it)->removeFromParent();
            it = playing_.erase(it);
        } else {
            ++it;
        }
    }
}

// Plays a one-off clip over the board. Looping is off so that it completes and sync can remove it.
// An unknown prefix, giving no frames, shows nothing.
void BoardView::onClip(const ClipEvent& event) {
    std::vector<engine::Texture> frames = items_->frames(event.frames);
    // A lastFrame of 5 out of 10 frames keeps 0 to 5, six in all; one past the end keeps them all.
    // The checks of the held and first frames below go by this shortened count.
    if (event.lastFrame >= 0 && static_cast<size_t>(event.lastFrame) + 1 < frames.size())
        frames.resize(static_cast<size_t>(event.lastFrame) + 1);
    if (frames.empty()) return;
    auto clip = std::make_shared<engine::Clip>(frames, event.fps);
    if (event.heldFrame >= 0 && event.heldFrame < clip->numFrames())
        clip->setFrameDuration(event.heldFrame, event.heldSeconds);
    clip->setLoop(false);
    clip->centrePivot();
    clip->setScaleX(static_cast<float>(event.scaleX));
    clip->setScaleY(static_cast<float>(event.scaleY));
    clip->setRotation(static_cast<float>(event.rotation));
    clip->setPosition(static_cast<float>(event.x), static_cast<float>(event.y));
    clip->setTouchable(false);
    if (event.additive) clip->setBlendMode(engine::BlendMode::Add);
    if (event.firstFrame > 0 && event.firstFrame < clip->numFrames()) clip->setCurrentFrame(event.firstFrame);
    clips_->addChild(clip);
    clock_.add(clip);
    clip->play();
    playing_.push_back(clip);
    // The target values default to 0, so they are used only when a duration is given; otherwise
    // the clip would slide to the board's origin or shrink to nothing.
    if (event.slideSeconds > 0)
        animations_.tween(clip, event.slideSeconds, engine::animation::Easing::EaseOut)
            ->moveTo(static_cast<float>(event.toX), static_cast<float>(event.toY))
            .rotateTo(static_cast<float>(event.toRotation));
    if (event.growSeconds > 0)
        animations_.tween(clip, event.growSeconds, engine::animation::Easing::EaseOutElastic)
            ->to(engine::Property::ScaleX, static_cast<float>(event.growToX))
            .to(engine::Property::ScaleY, static_cast<float>(event.growToY))
            .delay(event.growDelay);
}

// A portal that is not part of the current floor is ignored. A fromFrame of 0, or past the end,
// sets no frame here. The clip is put on the clock only if it is not there already.
void BoardView::onPortalPlay(const Portal& portal, int fromFrame) {
    auto it = portalClips_.find(&portal);
    if (it == portalClips_.end()) return;
    const auto& clip = it->second;
    if (fromFrame > 0 && fromFrame < clip->numFrames()) clip->setCurrentFrame(fromFrame);
    if (!clock_.contains(clip.get())) clock_.add(clip);
    clip->play();
}

// The address is only a key and is never followed. A picture without a parent is not on display
// and counts as none.
engine::ImagePtr BoardView::pictureOf(const void* object) const {
    const auto it = pictures_.find(object);
    return it == pictures_.end() || !it->second.image->parent() ? nullptr : it->second.image;
}

// A texture without a width falls back to the base class's default, so effects placed by a piece's
// edge still get a usable distance.
double BoardView::pictureWidth(const std::string& texture) const {
    const engine::Texture t = items_->texture(texture);
    return t.width() > 0 ? t.width() : BoardEffects::pictureWidth(texture);
}

}  // namespace board
