/*
 * Keeps one display object per board object, found by the address of that object or by a made-up
 * key for a cell. Each sync raises a generation number, walks the board, creates or updates the
 * pictures it meets and stamps them, then sweeps away those left without the new stamp. Clips run
 * beside this: the board asks for them through the effect calls, they take themselves off the
 * display when they end, and the next sync lets go of them. The layers must be attached first;
 * before that, sync and the clip calls do nothing.
 */
#include "game/play/BoardView.h"

#include <algorithm>
#include <cstdint>
#include <numbers>

#include "game/board/CardType.h"

namespace play {

namespace {

constexpr float quarter = std::numbers::pi_v<float> / 2;
constexpr float boxScale = 0.6f, sauceScale = 0.62f, beltScale = 0.697f, portalScale = 0.72f;
// The time bomb's ball is centred on this point of its picture, and its spark lands here.
constexpr float bombX = 58, bombY = 72, sparkX = 64, sparkY = 5;
// A plus mark's badge has its top-left corner this far from the piece's centre.
constexpr float plusX = -5, plusY = -2;
constexpr int counterBox = 60, counterSize = 40;
// Each row of five makes one output channel from red, green, blue, alpha and a constant. This one
// lowers all three colours by 100 and adds nine tenths of green and blue to red, so the piece
// turns dark and reddish.
const engine::ColorMatrixFilter::Matrix burned = {1, 0.9f, 0.9f, 0, -100, 0, 1, 0, 0, -100,
                                                  0, 0,    1,    0, -100, 0, 0, 0, 1, 0};
const engine::ColorMatrixFilter::Matrix green = {1, 0, 0, 0, 0, 1, 2, 1, 0, 200, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

// Makes a number look like a pointer so that cells can share the Mirror type with real objects; it
// must never be dereferenced. Row 2, column 3 gives 2 * 16 + 3 + 1 = 36. Keys stay distinct only
// while a row has at most 16 columns, and the added 1 keeps cell 0, 0 from becoming null.
const void* cellKey(int row, int column) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(row * 16 + column + 1));
}

bool isTimeBombPicture(const std::string& texture) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    return texture.rfind("bombpart", 0) == 0;
}

// Belts: straight ones turn with their direction; right-hand corners turn, left-hand ones are mirrored first.
void placeBelt(engine::Image& image, int direction) {
    float rotation = 0, mirror = 1;
    if (direction < 4) {
        rotation = static_cast<float>(direction) * quarter;
    } else if (direction < 8) {
        rotation = static_cast<float>(direction - 4) * quarter;
    } else {
        mirror = -1;
        // Direction 9 is the unturned mirrored corner: 9 gives 0 quarters, 10 gives 1, 11 gives 2
        // and 8 gives 3. Adding 4 keeps the value before % from going negative at 8, where C++
        // would return -1.
        rotation = static_cast<float>((direction - 9 + 4) % 4) * quarter;
    }
    image.setScaleX(mirror * beltScale);
    image.setScaleY(beltScale);
    image.setRotation(rotation);
}

}  // namespace

BoardView::BoardView(const Pictures& pictures, const core::TextSprites& sprites, engine::animation::Group& animations)
    : pictures_(pictures),
      sprites_(sprites),
      animations_(animations),
      burned_(std::make_shared<engine::ColorMatrixFilter>(burned)),
      green_(std::make_shared<engine::ColorMatrixFilter>(green)) {}

void BoardView::attach(engine::Container& all) {
    int at = all.numChildren() > 0 ? 1 : 0;  // above the touch area
    // This is the stacking order, lowest first. Cage backs lie under the pieces and cage fronts
    // over them, which makes a caged piece look enclosed; clips come above all the other layers of
    // the view.
    for (engine::ContainerPtr* layer : {&squares_, &souses_, &belts_, &portals_, &cageBacks_, &pieceLayer_, &blockers_,
                                        &cageFronts_, &overlays_, &saws_, &halfs_, &effects_}) {
        *layer = std::make_shared<engine::Container>();
        (*layer)->setTouchable(false);
        all.addChildAt(*layer, at++);
    }
}

// Finds or creates the picture for a key, brings its texture and layer up to date and stamps it as
// seen. Only the texture, size and layer are handled here; the caller sets pivot, position and
// scale on each pass. The reference stays valid while other entries are added, until sweep erases
// this one.
BoardView::Shown& BoardView::picture(Mirror& mirror, const void* key, const std::string& texture,
                                     engine::Container& layer) {
    Shown& shown = mirror[key];
    if (!shown.image) {
        shown.image = std::make_shared<engine::Image>(pictures_.item(texture));
        shown.texture = texture;
        shown.image->setTouchable(false);
    } else if (shown.texture != texture) {
        shown.image->setTexture(pictures_.item(texture));
        // The image would otherwise keep the size of its former texture.
        shown.image->readjustSize();
        shown.texture = texture;
    }
    // The same key can ask for another layer, as when a card joins the saws in flight.
    if (shown.image->parent() != &layer) layer.addChild(shown.image);
    shown.seen = generation_;
    return shown;
}

// Erasing returns the next entry, so the iterator is advanced by hand only for pictures that stay.
void BoardView::sweep(Mirror& mirror) {
    for (auto it = mirror.begin(); it != mirror.end();) {
        if (it->second.seen == generation_) {
            ++it;
            continue;
        }
        it->second.image->removeFromParent();
        it = mirror.erase(it);
    }
}

void BoardView::syncCells(const board::Board& b) {
    for (int r = 0; r < b.items.rows(); ++r)
        for (int c = 0; c < b.items.columns(); ++c) {
            const board::CardPtr& card = b.items.at(r, c);
            // With centred pivots these are cell centres, so column 0 has its middle, not its left
            // edge, at x 0.
            const float x = static_cast<float>(c * board::Size), y = static_cast<float>(r * board::Size);
            // Empty cells and gaps ask for no box, so a box drawn there earlier goes unstamped and
            // is swept.
            if (card && card->type != board::CardType::Gap) {
                engine::Image& box = *picture(cells_, cellKey(r, c), "box", *squares_).image;
                box.centrePivot();
                box.setPosition(x, y);
                box.setScale(boxScale);
            }
            if (b.souses.contains(r, c) && b.souses.at(r, c)) {
                engine::Image& sauce = *picture(sauce_, cellKey(r, c), b.souses.at(r, c)->texture(), *souses_).image;
                sauce.centrePivot();
                sauce.setPosition(x, y);
                sauce.setScale(sauceScale);
            }
        }
}

void BoardView::syncBelts(const board::Board& b) {
    for (const board::ConveyerPtr& belt : b.conveyers) {
        const bool straight = belt->straight();
        const std::string texture =
            straight ? (belt->frame == 0 ? "travo1" : "travo2") : (belt->frame == 0 ? "travo3" : "travo4");
        // The belt itself is the key and the frame only picks the texture, so a running belt swaps
        // pictures on one image.
        engine::Image& image = *picture(beltImages_, belt.get(), texture, *belts_).image;
        image.centrePivot();
        image.setPosition(static_cast<float>(belt->tx * board::Size), static_cast<float>(belt->ty * board::Size));
        placeBelt(image, belt->direction);
    }
}

void BoardView::syncPortals(const board::Board& b) {
    // Done before the mouths are visited: a clip that has ended is off the display, and forgetting
    // it now lets the still picture show again in this same pass.
    std::erase_if(portalClips_, [](const auto& entry) { return entry.second->parent() == nullptr; });
    for (int r = 0; r < b.portals.rows(); ++r)
        for (int c = 0; c < b.portals.columns(); ++c) {
            const auto& pair = b.portals.at(r, c);
            if (!pair) continue;
            for (const board::PortalPtr& mouth : {pair->entry, pair->exit}) {
                if (!mouth) continue;
                engine::Image& image =
                    *picture(portalImages_, mouth.get(), mouth->entry ? "portal_00" : "portal2_00", *portals_).image;
                image.centrePivot();
                image.setPosition(static_cast<float>(mouth->tx * board::Size),
                                  static_cast<float>(mouth->ty * board::Size));
                image.setScale(portalScale);
                image.setRotation(static_cast<float>(mouth->direction) * quarter);
                // The playing clip stands exactly where the still picture is, so the still one
                // hides until the clip is gone.
                image.setVisible(!portalClips_.contains(mouth.get()));
            }
        }
}

void BoardView::syncPiece(const board::Board& b, const board::Card& card) {
    const bool flying =
        std::any_of(b.saws.begin(), b.saws.end(), [&](const board::CardPtr& s) { return s.get() == &card; });
    // A card among the saws goes to the flying layer whatever its type. For the rest the test
    // relies on the order of the CardType values: Placeholder and those after it are drawn as
    // blockers, above the ordinary pieces.
    engine::Container& layer = flying ? *saws_ : card.type >= board::CardType::Placeholder ? *blockers_ : *pieceLayer_;
    engine::Image& image = *picture(pieces_, &card, card.texture, layer).image;
    const engine::Texture& texture = image.texture();
    const bool bomb = isTimeBombPicture(card.texture);
    // A time bomb turns and scales about its ball rather than the middle of its picture. The
    // card's own pivot shift is added in both cases.
    const float px = bomb ? bombX : texture.width() / 2, py = bomb ? bombY : texture.height() / 2;
    image.setPivot(px + static_cast<float>(card.pivotDX), py + static_cast<float>(card.pivotDY));
    image.setPosition(static_cast<float>(card.x), static_cast<float>(card.y));
    image.setScaleX(static_cast<float>(card.scaleX));
    image.setScaleY(static_cast<float>(card.scaleY));
    image.setRotation(static_cast<float>(card.angle));
    image.setAlpha(static_cast<float>(card.alpha));
    const bool placeholder = card.type == board::CardType::Placeholder && !b.settings.showPlaceholders;
    image.setVisible(card.visible && !placeholder && card.type != board::CardType::Gap);
    const auto tint = card.tint == board::Tint::Destroy ? burned_ : card.tint == board::Tint::Swap ? green_ : nullptr;
    // Both tints are shared objects made in the constructor, so comparing pointers is enough to
    // set a filter only when the tint changes.
    if (image.filter() != tint) image.setFilter(tint);
    if (card.plus) syncOverlay(card);
}

void BoardView::syncOverlay(const board::Card& card) {
    const board::Overlay& plus = *card.plus;
    const float scale = static_cast<float>(plus.scale);
    if (!plus.texture.empty()) {
        engine::Image& image = *picture(overlayImages_, &plus, plus.texture, *overlays_).image;
        image.setPivot(0, static_cast<float>(plus.pivotDY));
        // The spark's offset is measured from the ball's centre: 64 - 58 = 6 to the right and 5 -
        // 72 = -67, so upwards. It grows with the mark's scale, and at scale 0.5 the spark sits at
        // 3 and -33.5.
        const float dx = plus.timeBomb ? sparkX - bombX : plusX, dy = plus.timeBomb ? sparkY - bombY : plusY;
        image.setPosition(static_cast<float>(plus.x) + dx * scale, static_cast<float>(plus.y) + dy * scale);
        image.setScale(plus.timeBomb ? scale : 0.7f);
        image.setVisible(plus.visible && card.visible);
    }
    if (plus.counter < 0) return;
    auto& [shown, text] = counters_[&plus];
    // A fresh entry holds 0 and no text, so the test for a missing text is what lets a first
    // counter of 0 appear. After that the text is rebuilt only when the number changes.
    if (!text || shown != plus.counter) {
        if (text) text->removeFromParent();
        text = sprites_.createNumberSprite({counterBox, counterBox, counterSize}, std::to_string(plus.counter));
        text->setPivot(counterBox / 2.0f, counterBox / 2.0f);
        text->setTouchable(false);
        shown = plus.counter;
    }
    if (text->parent() != overlays_.get()) overlays_->addChild(text);
    text->setPosition(static_cast<float>(plus.x), static_cast<float>(plus.y));
    text->setScale(static_cast<float>(card.scaleX * plus.counterScale));
    text->setVisible(plus.visible && card.visible);
}

void BoardView::syncHalf(const board::Half& half, engine::Container& layer) {
    engine::Image& image = *picture(halves_, &half, half.texture, layer).image;
    const engine::Texture& texture = image.texture();
    // Fragment pivots are fractions of the texture, not pixels: 0.5 on a picture 80 wide puts the
    // pivot at 40.
    image.setPivot(texture.width() * static_cast<float>(half.pivotFX),
                   texture.height() * static_cast<float>(half.pivotFY));
    image.setPosition(static_cast<float>(half.x), static_cast<float>(half.y));
    image.setScaleX(static_cast<float>(half.scaleX));
    image.setScaleY(static_cast<float>(half.scaleY));
    image.setRotation(static_cast<float>(half.angle));
    image.setAlpha(static_cast<float>(half.alpha));
    image.setVisible(half.visible);
}

void BoardView::sync(const board::Board& b) {
    if (!squares_) return;
    // Must change before any picture is requested, since the stamps made below are compared with
    // it in the sweep.
    ++generation_;
    std::erase_if(clips_, [](const engine::ClipPtr& clip) { return clip->parent() == nullptr; });
    syncCells(b);
    syncBelts(b);
    syncPortals(b);
    for (const board::CardPtr& card : b.display)
        if (card && card->onDisplay) syncPiece(b, *card);
    for (int r = 0; r < b.cageBacks.rows(); ++r)
        for (int c = 0; c < b.cageBacks.columns(); ++c) {
            if (const auto& back = b.cageBacks.at(r, c)) syncHalf(*back, *cageBacks_);
            if (const auto& front = b.cageFronts.at(r, c)) syncHalf(*front, *cageFronts_);
        }
    for (const board::HalfPtr& half : b.halfs)
        if (half) syncHalf(*half, *halfs_);
    // Has to follow all the passes above; swept earlier, a mirror would lose pictures that are
    // still wanted but not yet stamped.
    for (Mirror* mirror : {&cells_, &sauce_, &beltImages_, &portalImages_, &pieces_, &overlayImages_, &halves_})
        sweep(*mirror);
    for (auto it = counters_.begin(); it != counters_.end();) {
        const bool live = std::any_of(b.display.begin(), b.display.end(),
                                      [&](const board::CardPtr& card) { return card->plus.get() == it->first; });
        if (live && it->second.first >= 0) {
            ++it;
            continue;
        }
        if (it->second.second) it->second.second->removeFromParent();
        it = counters_.erase(it);
    }
}

// Gives null for a card that has no picture. The pointer leads into the mirror, so it must not be
// kept beyond the sync that drops the card.
const engine::ImagePtr* BoardView::pieceOf(const board::Card* card) const {
    const auto found = pieces_.find(card);
    return found == pieces_.end() ? nullptr : &found->second.image;
}

void BoardView::onClip(const board::ClipEvent& event) {
    if (!effects_) return;
    auto clip = std::make_shared<engine::Clip>(pictures_.itemFrames(event.frames), event.fps);
    // Leaving here with no frames also keeps numFrames() - 1 below from becoming -1.
    if (clip->numFrames() == 0) return;
    clip->setLoop(false);
    clip->setCurrentFrame(std::min(event.firstFrame, clip->numFrames() - 1));
    clip->centrePivot();
    clip->setPosition(static_cast<float>(event.x), static_cast<float>(event.y));
    clip->setScaleX(static_cast<float>(event.scaleX));
    clip->setScaleY(static_cast<float>(event.scaleY));
    clip->setRotation(static_cast<float>(event.rotation));
    clip->setTouchable(false);
    if (event.additive) clip->setBlendMode(engine::BlendMode::Add);
    if (event.slideSeconds > 0)
        animations_.tween(clip, event.slideSeconds)
            ->moveTo(static_cast<float>(event.toX), static_cast<float>(event.toY))
            .rotateTo(static_cast<float>(event.toRotation));
    // A played clip leaves the display at once and is let go at the next mirroring, not inside its own event.
    engine::Clip* raw = clip.get();
    // The handler belongs to the clip, so a shared pointer captured in it would make the clip keep
    // itself alive. The raw one is enough because clips_ holds the clip until a sync finds it off
    // the display.
    clip->on(engine::EventType::Complete, [raw](engine::Event&) { raw->removeFromParent(); });
    effects_->addChild(clip);
    animations_.add(clip);
    clips_.push_back(clip);
}

// Copies pivot, position, scale and turn from the still picture, so a portal that no sync has
// drawn yet plays nothing.
void BoardView::onPortalPlay(const board::Portal& portal, int fromFrame) {
    const auto found = portalImages_.find(&portal);
    if (found == portalImages_.end() || !portals_) return;
    auto clip = std::make_shared<engine::Clip>(pictures_.itemFrames(portal.entry ? "portal_" : "portal2_"), 20);
    if (clip->numFrames() == 0) return;
    const engine::Image& still = *found->second.image;
    clip->setLoop(false);
    clip->setCurrentFrame(std::min(fromFrame, clip->numFrames() - 1));
    clip->setPivot(still.pivotX(), still.pivotY());
    clip->setPosition(still.x(), still.y());
    clip->setScale(still.scaleX());
    clip->setRotation(still.rotation());
    clip->setTouchable(false);
    const void* key = &portal;
    // One clip per mouth: a new play takes the running one off the display before replacing it in
    // the map.
    if (const auto old = portalClips_.find(key); old != portalClips_.end()) old->second->removeFromParent();
    engine::Clip* raw = clip.get();
    clip->on(engine::EventType::Complete, [raw](engine::Event&) { raw->removeFromParent(); });
    portals_->addChild(clip);
    animations_.add(clip);
    portalClips_[key] = clip;
}

double BoardView::pictureWidth(const std::string& texture) const {
    const engine::Texture picture = pictures_.item(texture);
    // Without a loaded picture the width comes from the base class, so the caller still gets an
    // answer.
    return picture ? picture.width() : board::BoardEffects::pictureWidth(texture);
}

}  // namespace play
