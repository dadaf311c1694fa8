/*
 * Shows a coin award and pays it on a tap. Once on the stage, addedHandler builds the line, the
 * disc and the particles below the screen, lets them rise and schedules blast. blast splits the
 * text, fits and slides its two parts, puts the amount on the disc and sets tappable_, which is
 * what lets finish pay. finish then fades the pieces, and the end of the line's fade removes the
 * popup. The kind picks a row of the table and decides how the popup is scaled and what an early
 * finish does.
 */
#include "game/map/CoinBonus.h"

#include <array>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/map/AwardText.h"
#include "game/map/PageRules.h"

namespace map {

namespace {
using engine::animation::Easing;

struct KindRow {
    std::string_view key, fallback;
    bool fixedWidth;  // lays out on the 730 units of the layout, not on the line
    enum class Font { Language, Gold, Currency } font;
};
// Indexed by the value of Kind, so the rows must keep the order Video, Invite, Gift.
constexpr std::array<KindRow, 3> kinds = {{
    {"giftBonus", "Your gain is NNN Spend it smartly!", false, KindRow::Font::Language},
    {"inviteBonus", "Your gift NNN New friends in game", false, KindRow::Font::Gold},
    {"giftBonus", "Your gain is NNN Spend it smartly!", true, KindRow::Font::Currency},
}};
constexpr float layoutUnits = 730;
constexpr float lineAlpha = 0.9f, discScale = 1.3f, discX = 50, discPivotDrop = 2.5f;
constexpr double riseDelay = 0.5, riseSeconds = 1.5, slideSeconds = 1.2;
constexpr float gap = 50, textLift = 15;
constexpr core::TextBox partBox{400, 70, 40};
constexpr float amountBox = 55, amountBoxHeight = 50, amountSize = 35, amountAt = 10;
// The amount drawn at its own size gets a box this many times as wide, about the same middle: "+40" is
// wider than the disc's box and must not be cut.
constexpr float unscaledAmountRoom = 3;
// Units kept free at each end of the award's row.
constexpr float rowMargin = 20;
constexpr float pulseScale = 1.4f, pulseBrightness = 1.3f, pulseSaturation = 0.6f;
constexpr double pulseSeconds = 0.25;
constexpr double fadeSeconds = 1.2, lastFadeSeconds = 1.3;

const KindRow& rowOf(CoinBonus::Kind kind) {
    return kinds[static_cast<size_t>(kind)];
}

// Measures the text itself, not its box, with the scales of field and sprite but not the popup's
// own, so the result compares with layoutWidth. A sprite without a text field counts as 0.
float drawnWidth(const engine::Container& sprite) {
    for (const auto& child : sprite.children())
        if (auto* field = dynamic_cast<const engine::TextField*>(child.get()))
            return field->textBounds().width * field->scaleX() * sprite.scaleX();
    return 0;
}
}  // namespace

CoinBonus::CoinBonus(core::GameContext& context, Kind kind, int n, bool enableSound, std::function<void()> closed)
    : PrizePopup(context, enableSound, std::move(closed)), kind_(kind), n_(n) {
    // Set-up waits for this event because addedHandler needs the stage's height.
    on(engine::EventType::AddedToStage, [this](engine::Event&) { addedHandler(); });
}

float CoinBonus::layoutWidth() const {
    return rowOf(kind_).fixedWidth || !backLine_ ? layoutUnits : backLine_->quadWidth();
}

float CoinBonus::scaleFor(Kind kind, float w, float h, float iScale) {
    return kind == Kind::Gift ? screenScale(w, h, iScale) : iScale;
}

void CoinBonus::relayout() {
    if (!stage() || !backLine_ || kind_ == Kind::Video) return;
    const float w = stage()->stageWidth(), h = stage()->stageHeight();
    const float scale = scaleFor(kind_, w, h, context_.view.iScale);
    setScale(scale);
    if (kind_ != Kind::Gift) return;
    // Centres the 730 units on the stage. With w = 1000 and scale 1 the pivot is (730 - 1000) / 2
    // = -135, so with the popup at x 0 the layout runs from 135 to 865. The line starts at the
    // pivot and so covers the full 1000.
    setPivotX((layoutUnits * scale - w) / 2 / scale);
    backLine_->setX(pivotX());
    backLine_->setWidth(w / scale);
}

void CoinBonus::addedHandler() {
    if (!beginSetUp()) return;
    const float h = stage()->stageHeight();
    // Guards the division below against a scale of 0.
    const float scale = scaleY() != 0 ? scaleY() : 1;

    backLine_ = std::make_shared<engine::Image>(picture("wins", "linepink"));
    backLine_->setAlpha(lineAlpha);
    backLine_->setPivotY(backLine_->quadHeight() / 2);
    addChild(backLine_);
    setY(h / 2);
    // The popup stands at mid-stage, so half the height in its own units reaches the bottom edge:
    // h = 600 at scale 2 gives 150 units, or 300 px further down. The extra line height hides the
    // line below the edge until it rises to 0.
    backLine_->setY(h / 2 / scale + backLine_->quadHeight());

    winIcon_ = std::make_shared<engine::Button>(picture("items", "disc"));
    winIcon_->setPivot(winIcon_->width() / 2, winIcon_->height() / 2 + discPivotDrop);
    winIcon_->setScale(discScale);
    winIcon_->setPosition(discX, backLine_->y() + backLine_->quadHeight() / 2);
    winIcon_->setTouchable(false);
    winIcon_->onTriggered([this] { finish(); });

    makeParticles(winIcon_->x(), winIcon_->y());
    if (particles1_) {
        addChild(particles1_);
        context_.engine.clock().add(particles1_);
        particles1_->start();
    }
    addChild(winIcon_);

    // Fires at 1.2 s while the rise, from 0.5 to 2 s, still runs. The two do not clash on the
    // disc: the rise moves y, the slide moves x.
    animations_.delay(revealDelay, [this] { blast(); });
    for (const engine::DisplayPtr& o : {engine::DisplayPtr(backLine_), engine::DisplayPtr(winIcon_)}) {
        animations_.tween(o, riseSeconds, Easing::EaseOutElastic)
            ->to(engine::Property::Y, 0)
            .delay(riseDelay)
            .onUpdate([this] {
                // The particles are children of the popup, not of the disc, so their emitter has
                // to be moved along with it.
                if (particles1_) particles1_->setEmitterPosition(winIcon_->x(), winIcon_->y());
            });
    }
    playSound("bonus_run");
}

void CoinBonus::blast() {
    const KindRow& row = rowOf(kind_);
    std::tie(first_, second_) = splitAward(context_.language.languageTexts(row.key), row.fallback);
    auto part = [this](const std::string& text, engine::text::HAlign align) {
        core::TextBox box = partBox;
        box.hAlign = align;
        auto sprite = context_.sprites.createLanguageSprite(box, text);
        // The pivot lies on the edge that faces the disc, so x is the end of the first part and
        // the start of the second, whatever their lengths.
        sprite->setPivot(align == engine::text::HAlign::Right ? static_cast<float>(box.w) : 0,
                         static_cast<float>(box.h) / 2);
        sprite->setY(-textLift);
        sprite->setTouchable(false);
        addChild(sprite);
        return sprite;
    };
    giftText_ = part(first_, engine::text::HAlign::Right);
    giftText2_ = part(second_, engine::text::HAlign::Left);
    // Long texts (German, say) would run off the line: both parts shrink alike until the row fits.
    const float room = layoutWidth() - 2 * gap - 2 * rowMargin;
    // On 730 units the room is 730 - 100 - 40 = 590, so parts of 380 and 320 both take the scale
    // 590 / 700, about 0.84.
    if (const float both = drawnWidth(*giftText_) + drawnWidth(*giftText2_); both > room) {
        giftText_->setScale(room / both);
        giftText2_->setScale(room / both);
    }
    // Measured again, because drawnWidth includes the scale just set.
    slide(drawnWidth(*giftText_), drawnWidth(*giftText2_));

    const std::string amount = "+" + std::to_string(n_);
    engine::DisplayPtr text;
    const core::TextBox box{static_cast<int>(amountBox),  static_cast<int>(amountBoxHeight),
                            static_cast<int>(amountSize), 0xffffff,
                            engine::text::HAlign::Center, engine::text::VAlign::Top};
    switch (row.font) {
        case KindRow::Font::Language: text = context_.sprites.createLanguageSprite(box, amount); break;
        case KindRow::Font::Currency: text = context_.sprites.createLanguageSpriteCurrency(box, amount); break;
        case KindRow::Font::Gold: {
            const float wide = amountBox * unscaledAmountRoom;
            auto field = std::make_shared<engine::TextField>(wide, amountBoxHeight, amount,
                                                             context_.engine.assets().font("gold"), amountSize);
            field->setVAlign(engine::text::VAlign::Top);
            field->setAutoScale(false);
            // Shifts the 165-wide field left by 55, so its middle falls where that of a 55-wide
            // box would.
            field->setPivotX((wide - amountBox) / 2);
            text = field;
            break;
        }
    }
    text->setPosition(amountAt, amountAt);
    text->setTouchable(false);
    // Added inside the button, so the amount moves and pulses with the disc.
    winIcon_->contents()->addChild(text);
    winIcon_->setTouchable(true);
    // From here on finish pays instead of closing early.
    tappable_ = true;
    animations_.tween(winIcon_, pulseSeconds, Easing::EaseInOut)
        ->scaleTo(pulseScale)
        .repeat(0)
        .reverse()
        .onUpdate([this] { updateBrightness(); });
}

// Brings in the first part with the disc, then the second part, and leaves the row centred. With w
// = 730, w1 = 200 and w2 = 300 the disc first stops at 465 and the first part ends at 415. The
// second part then comes in to 365 and pushes them back to 315 and 265, so the row spans 65 to
// 665, its middle at 365.
void CoinBonus::slide(float w1, float w2) {
    const float w = layoutWidth();
    giftText_->setX(0);
    giftText2_->setX(w);
    const float discTo = w / 2 + w1 / 2;
    animations_.tween(winIcon_, slideSeconds, Easing::EaseOut)->to(engine::Property::X, discTo);
    animations_.tween(giftText_, slideSeconds, Easing::EaseOut)
        ->to(engine::Property::X, discTo - gap)
        .onComplete([this, w, w1, w2] {
            animations_.tween(giftText2_, slideSeconds, Easing::EaseOut)
                ->to(engine::Property::X, w / 2 + w1 / 2 - w2 / 2 + gap)
                .onUpdate([this] {
                    // The second part pushes the disc and the first part ahead of it.
                    const float edge = giftText2_->x();
                    if (edge - winIcon_->x() < gap) {
                        winIcon_->setX(edge - gap);
                        giftText_->setX(edge - 2 * gap);
                    }
                });
        });
}

void CoinBonus::updateBrightness() {
    // Starts from a neutral filter, or the adjustments would add up from update to update. As the
    // scale goes from 1.3 to 1.4, brightness goes from 0 to 0.1 and saturation from 0.7 to 0.8.
    lFilter_->reset();
    lFilter_->adjustBrightness(winIcon_->scaleX() - pulseBrightness);
    lFilter_->adjustSaturation(winIcon_->scaleX() - pulseSaturation);
    winIcon_->setFilter(lFilter_);
    // The slide moves the disc without its emitter, so x is caught up here while y is kept.
    if (particles1_) particles1_->setEmitterPosition(winIcon_->x(), particles1_->emitterY());
}

void CoinBonus::finish() {
    if (closed_) return;
    if (!tappable_) {
        // An early call leaves a video award open, so it stays until its disc can be tapped.
        if (kind_ != Kind::Video) remove();
        return;
    }
    collect();
    if (context_.overlays.topBar)
        context_.overlays.topBar->updateCoins(n_);
    else
        context_.player.setCoins(context_.player.coins() + n_);
    if (kind_ == Kind::Invite) context_.player.inviteBonusN = 0;
    if (kind_ == Kind::Gift) {
        for (const engine::DisplayPtr& o : {engine::DisplayPtr(winIcon_), engine::DisplayPtr(particles1_),
                                            engine::DisplayPtr(giftText2_), engine::DisplayPtr(backLine_)})
            if (o) animations_.stopTweensOf(o.get());
    }
    fadePrize(fadeSeconds, fadeSeconds);
    const float half = stage() ? stage()->stageHeight() / 2 : 0;
    animations_.tween(giftText_, fadeSeconds, Easing::EaseInOut)->fadeTo(0).to(engine::Property::Y, half);
    animations_.tween(giftText2_, lastFadeSeconds, Easing::EaseInOut)->fadeTo(0).to(engine::Property::Y, half);
    // Among the longest of these fades, so remove() waits for the first part and the disc to be
    // gone.
    animations_.tween(backLine_, lastFadeSeconds, Easing::EaseInOut)
        ->fadeTo(0)
        .to(engine::Property::Y, half)
        .onComplete([this] { remove(); });
}

}  // namespace map
