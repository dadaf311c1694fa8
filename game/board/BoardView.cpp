#include "game/board/BoardView.h"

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
const engine::ColorMatrixFilter::Matrix green{1, 0, 0, 0, 0, 1, 2, 1, 0, 200, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

constexpr double BoxScale = 0.6, SousScale = 0.62, BeltScale = 0.697, PortalScale = 0.72;

std::shared_ptr<engine::Container> layer(const std::shared_ptr<engine::Container>& parent) {
    auto child = std::make_shared<engine::Container>();
    child->setTouchable(false);
    parent->addChild(child);
    return child;
}

}  // namespace

BoardView::BoardView(engine::AtlasPtr items, engine::animation::Clock& clock)
    : items_(std::move(items)), clock_(clock), root_(std::make_shared<engine::Container>()) {
    cells_ = layer(root_);
    features_ = layer(root_);
    blockers_ = layer(root_);
    pieces_ = layer(root_);
    overlays_ = layer(root_);
    fragments_ = layer(root_);
    clips_ = layer(root_);
}

BoardView::~BoardView() {
    for (const auto& clip : playing_) clock_.remove(clip.get());
    for (const auto& [key, clip] : portals_) clock_.remove(clip.get());
}

void BoardView::build(const Board& b) {
    cells_->removeChildren();
    for (const auto& [key, clip] : portals_) clock_.remove(clip.get());
    portals_.clear();
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c) {
            if (b.items.at(r, c)->type == CardType::Gap) continue;
            auto box = std::make_shared<engine::Image>(items_->texture("box"));
            box->centrePivot();
            box->setScale(static_cast<float>(BoxScale));
            box->setPosition(static_cast<float>(c * Size), static_cast<float>(r * Size));
            cells_->addChild(box);
        }
    for (const ConveyerPtr& belt : b.conveyers) {
        auto image = std::make_shared<engine::Image>(items_->texture(belt->straight() ? "travo1" : "travo3"));
        image->centrePivot();
        const bool mirrored = belt->direction >= 8;
        image->setScaleX(static_cast<float>(mirrored ? -BeltScale : BeltScale));
        image->setScaleY(static_cast<float>(BeltScale));
        image->setRotation(static_cast<float>((belt->direction % 4) * Pi / 2 - (mirrored ? Pi / 2 : 0)));
        image->setPosition(static_cast<float>(belt->tx * Size), static_cast<float>(belt->ty * Size));
        cells_->addChild(image);
        pictures_[belt.get()] = Picture{image, belt->straight() ? "travo1" : "travo3", Tint::None, true};
    }
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c)
            if (const auto& pair = b.portals.at(r, c)) {
                cells_->addChild(portalClip("portal_", *pair->entry));
                cells_->addChild(portalClip("portal2_", *pair->exit));
            }
}

std::shared_ptr<engine::Clip> BoardView::portalClip(const std::string& prefix, const Portal& portal) {
    std::vector<engine::Texture> frames = items_->frames(prefix);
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
    portals_[&portal] = clip;
    return clip;
}

BoardView::Picture& BoardView::picture(const void* key, const std::string& texture, engine::Container& into) {
    Picture& p = pictures_[key];
    if (!p.image) {
        p.image = std::make_shared<engine::Image>(items_->texture(texture));
        p.image->setTouchable(false);
        p.texture = texture;
    } else if (p.texture != texture) {
        p.image->setTexture(items_->texture(texture));
        p.image->readjustSize();
        p.texture = texture;
    }
    if (p.image->parent() != &into) into.addChild(p.image);
    p.seen = true;
    return p;
}

void BoardView::place(Picture& p, double x, double y, double scaleX, double scaleY, double angle, double alpha,
                      double pivotFX, double pivotFY, double pivotDX, double pivotDY) {
    engine::Image& image = *p.image;
    const engine::Texture& texture = image.texture();
    image.setPivot(static_cast<float>(std::floor(texture.width() * pivotFX) + pivotDX),
                   static_cast<float>(std::floor(texture.height() * pivotFY) + pivotDY));
    image.setPosition(static_cast<float>(x), static_cast<float>(y));
    image.setScaleX(static_cast<float>(scaleX));
    image.setScaleY(static_cast<float>(scaleY));
    image.setRotation(static_cast<float>(angle));
    image.setAlpha(static_cast<float>(alpha));
}

void BoardView::syncCards(const Board& b) {
    for (const CardPtr& card : b.display) {
        if (!card->onDisplay || !card->visible) continue;
        // Blockers lie under the pieces, so that falling pieces pass in front of them.
        // Cutters in flight go over every piece.
        engine::Container& into = card->type >= CardType::Placeholder ? *blockers_
                                  : card->saved && card->type < 0     ? *overlays_
                                                                      : *pieces_;
        if (card->cageBack) {
            Picture& back = picture(card->cageBack.get(), card->cageBack->texture, *blockers_);
            place(back, card->cageBack->x, card->cageBack->y, card->cageBack->scaleX, card->cageBack->scaleY, 0, 1);
        }
        Picture& p = picture(card.get(), card->texture, into);
        place(p, card->x, card->y, card->scaleX, card->scaleY, card->angle, card->alpha, 0.5, 0.5, card->pivotDX,
              card->pivotDY);
        if (card->tint != p.tint) {
            p.tint = card->tint;
            p.image->setFilter(card->tint == Tint::None ? nullptr
                                                        : std::make_shared<engine::ColorMatrixFilter>(
                                                              card->tint == Tint::Destroy ? burned : green));
        }
        if (card->cageFront) {
            Picture& front = picture(card->cageFront.get(), card->cageFront->texture, *overlays_);
            place(front, card->cageFront->x, card->cageFront->y, card->cageFront->scaleX, card->cageFront->scaleY, 0,
                  1);
        }
        if (const auto& plus = card->plus; plus && plus->visible && !plus->texture.empty()) {
            Picture& mark = picture(plus.get(), plus->texture, *overlays_);
            // The fire of a time bomb rises above the piece; a plus mark sits just off its centre.
            const double dx = plus->timeBomb ? 6 : -5, dy = plus->timeBomb ? -67 : -2;
            place(mark, card->x + dx * plus->scale, card->y + dy * plus->scale, plus->scale, plus->scale, 0,
                  card->alpha, 0.5, 0.5, 0, plus->pivotDY);
            if (plus->timeBomb && plus->counter >= 0) syncCounter(*plus, card->x, card->y);
        }
        if (card->copy && card->copy->onDisplay) {
            Picture& copy = picture(card->copy.get(), card->copy->texture, *pieces_);
            place(copy, card->copy->x, card->copy->y, card->copy->scaleX, card->copy->scaleY, 0, card->copy->alpha);
        }
    }
}

void BoardView::syncFeatures(const Board& b) {
    for (int r = 0; r < b.souses.rows(); ++r)
        for (int c = 0; c < b.souses.columns(); ++c)
            if (const auto& sous = b.souses.at(r, c)) {
                Picture& p = picture(&sous.value(), sous->texture(), *features_);
                place(p, c * Size, r * Size, SousScale, SousScale, 0, 1);
            }
    for (const ConveyerPtr& belt : b.conveyers) {
        auto it = pictures_.find(belt.get());
        if (it == pictures_.end()) continue;
        it->second.seen = true;
        const std::string frame =
            belt->straight() ? (belt->frame ? "travo2" : "travo1") : (belt->frame ? "travo4" : "travo3");
        if (it->second.texture != frame) {
            it->second.image->setTexture(items_->texture(frame));
            it->second.texture = frame;
        }
    }
    // Cage layers of cells whose pieces are not drawn (a cage that waits on a slot in the editor view).
    for (int r = 0; r < b.cageBacks.rows(); ++r)
        for (int c = 0; c < b.cageBacks.columns(); ++c)
            for (const HalfPtr& layerOf : {b.cageBacks.at(r, c), b.cageFronts.at(r, c)})
                if (layerOf && !pictures_.count(layerOf.get())) {
                    Picture& p = picture(layerOf.get(), layerOf->texture, *overlays_);
                    place(p, layerOf->x, layerOf->y, layerOf->scaleX, layerOf->scaleY, 0, 1);
                }
}

void BoardView::syncFragments(const Board& b) {
    for (const HalfPtr& half : b.halfs) {
        if (!half->visible) continue;
        Picture& p = picture(half.get(), half->texture, *fragments_);
        place(p, half->x, half->y, half->scaleX, half->scaleY, half->angle, half->alpha, half->pivotFX, half->pivotFY);
    }
}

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
    if (c.text->parent() != overlays_.get()) overlays_->addChild(c.text);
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
            display(it->second)->removeFromParent();
            it = map.erase(it);
        } else {
            it->second.seen = false;
            ++it;
        }
    }
}

}  // namespace

void BoardView::dropUnseen() {
    dropUnseenOf(counters_, [](const Counter& c) { return c.text; });
    dropUnseenOf(pictures_, [](const Picture& p) { return p.image; });
}

void BoardView::sync(const Board& b) {
    syncFeatures(b);
    syncCards(b);
    syncFragments(b);
    dropUnseen();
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

void BoardView::onClip(const ClipEvent& event) {
    std::vector<engine::Texture> frames = items_->frames(event.frames);
    if (frames.empty()) return;
    auto clip = std::make_shared<engine::Clip>(frames, event.fps);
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
}

void BoardView::onPortalPlay(const Portal& portal, int fromFrame) {
    auto it = portals_.find(&portal);
    if (it == portals_.end()) return;
    const auto& clip = it->second;
    if (fromFrame > 0 && fromFrame < clip->numFrames()) clip->setCurrentFrame(fromFrame);
    if (!clock_.contains(clip.get())) clock_.add(clip);
    clip->play();
}

double BoardView::pictureWidth(const std::string& texture) const {
    const engine::Texture t = items_->texture(texture);
    return t.width() > 0 ? t.width() : BoardEffects::pictureWidth(texture);
}

}  // namespace board
