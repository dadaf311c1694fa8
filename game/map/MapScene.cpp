/*
 * Builds one map page when it first reaches the stage and then keeps it in step with resizing,
 * panning and the player's progress. The constructor only makes the helpers; addedHandler creates
 * the view, hangs the stops, stars and buttons on it, starts the listeners, fits the view and
 * finally either rests or walks the avatar. Slides, taps, keys, the walk and the decoration live
 * in helpers that work on this page's shared fields. The field `level` counts from zero, while the
 * level table and the progress records are asked with numbers from one.
 */
#include "game/map/MapScene.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/Stage.h"
#include "game/levels/Levels.h"
#include "game/map/AvatarWalk.h"
#include "game/map/Avatars.h"
#include "game/map/Leafs.h"
#include "game/map/LevelTaps.h"
#include "game/map/MapKeys.h"
#include "game/map/PageDecoration.h"
#include "game/map/PageRules.h"
#include "game/map/PageSlides.h"

namespace map {

namespace {
constexpr float roadScale = 2, roadAlpha = 0.42f;
constexpr engine::Point titleAt{193, 79}, backAt{224, 925}, nextAt{1817, 929};
constexpr float ringScale = 1.4f, ringPulseSeconds = 0.21f, ringPulseX = 1.03f, ringPulseY = 1.01f;
constexpr uint32_t greyIcon = 0x555555, greyLabel = 0x666666;
constexpr float labelScale = 1.45f;
constexpr engine::Point labelPivot{50, 20};
constexpr float signPivotShare = 0.58f;
constexpr float starsShareX = 1.01f, starsShiftX = -20, starsShiftY = -88, starsDepth = -10;
constexpr float wheelStep = 20;
constexpr float coverMargin = 8;
// Below this share of the stage width of free pan range the decoration stands still.
constexpr float parallaxRange = 0.1f;
constexpr float parallaxGain = 4;

bool isRussian(const core::GameContext& context) {
    return context.language.language() == "ru_RU";
}

// Picks the Russian variant of a picture by suffix: "title" becomes "title_ru"; other languages
// share the plain name.
std::string localName(const core::GameContext& context, std::string_view name) {
    return isRussian(context) ? fmt::format("{}_ru", name) : std::string(name);
}
}  // namespace

// The helpers receive a reference to a page that is still being constructed, and the view does not
// exist until addedHandler has run, so code that may be called earlier has to test `map` first.
MapScene::MapScene(core::GameContext& context, MapHost& host, int page)
    : core::Scene(context.engine.clock()),
      context(context),
      host(host),
      slots(SlotTable::builtIn()),
      mapN(heldPage(page)) {
    enableSound = true;
    avatars = std::make_unique<Avatars>(*this);
    taps = std::make_unique<LevelTaps>(*this);
    slides = std::make_unique<PageSlides>(*this);
    walk = std::make_unique<AvatarWalk>(*this);
    keys = std::make_unique<MapKeys>(*this);
    decoration = std::make_unique<PageDecoration>(*this);
    on(engine::EventType::AddedToStage, [this](engine::Event&) { addedHandler(); });
}

MapScene::~MapScene() = default;

// Until addedHandler has fetched the menu atlas, names are looked up in the whole asset store
// instead.
engine::Texture MapScene::menuTexture(std::string_view name) const {
    return menu_ ? menu_->texture(name) : context.engine.assets().texture(name);
}

// Page 1 loads no border atlas, so there the result is an empty texture.
engine::Texture MapScene::borderTexture(std::string_view name) const {
    return border_ ? border_->texture(name) : engine::Texture{};
}

// A page that is not on the stage yet measures the engine's stage instead, so sizes can be asked
// for at any time.
float MapScene::stageWidth() const {
    return stage() ? stage()->stageWidth() : context.engine.stage().stageWidth();
}

float MapScene::stageHeight() const {
    return stage() ? stage()->stageHeight() : context.engine.stage().stageHeight();
}

// The zero-based level the player stands at, held to the last existing one: levelLast 24 of
// levelMax 100 gives 23, and levelLast 101 gives 99.
int MapScene::currentLevel() const {
    return std::min(context.player.levelLast(), context.player.levelMax) - 1;
}

// Takes a zero-based level. With n levels to a page, page 2 holds n to 2n - 1.
bool MapScene::levelOnPage(int zeroBasedLevel) const {
    return zeroBasedLevel >= (mapN - 1) * levelsPerPage && zeroBasedLevel < mapN * levelsPerPage;
}

void MapScene::playSound(std::string_view name) const {
    if (!enableSound) return;
    if (auto sound = context.engine.assets().sound(name)) sound->play(false, 1.0f);
}

void MapScene::setFrameRate(int fps) {
    context.engine.platform().window().setFrameRate(fps);
}

float MapScene::topPadding() const {
    return host.topBarPadding();
}

void MapScene::addedHandler() {
    // The event comes again if the page is taken off the stage and put back; the contents must not
    // be built twice.
    if (built) return;
    built = true;
    menu_ = context.engine.assets().atlas("menu");
    if (mapN >= 2) border_ = context.engine.assets().atlas(fmt::format("border{}", mapN));
    setFrameRate(Map::restFrameRate);

    map = std::make_shared<Map>(*this, menuTexture("map0"), minViewScale, maxViewScale);
    // The view knows nothing of the page's animations, so it gets these two calls to find and stop
    // a running pan when a finger lands.
    map->hasTweens = [this] { return animations.hasTweensOf(map.get()); };
    map->stopTweens = [this] { animations.stopTweensOf(map.get()); };
    addChild(map);
    mapWidth = map->picture()->width();
    mapHeight = map->picture()->height();

    const bool walk = walking();
    // For a walk, the level is the one walked to, so that its icon is already drawn open and the
    // marks are placed at the walk's end.
    level = walk ? host.mapState().transitionLevel - 1 : currentLevel();
    maxLevel = maxLevelSlot(mapN, context.player.levelMax);
    textColor = pageColours(mapN).text;
    roadColor = pageColours(mapN).road;

    road = std::make_shared<engine::Image>(menuTexture("roadGrey2"));
    road->setScale(roadScale);
    road->setAlpha(roadAlpha);
    road->setColor(roadColor);
    road->setTouchable(false);
    map->addChild(road);

    title = std::make_shared<engine::Button>(menuTexture(localName(context, "title")));
    title->centrePivot();
    title->setPosition(titleAt.x, titleAt.y);
    title->background()->setColor(textColor);
    title->setTouchable(false);
    map->addChild(title);

    const int first = (mapN - 1) * levelsPerPage;
    // The two child counts bracket what the makers add, so that exactly this range can be lifted
    // above the decoration below.
    const int stopsFrom = map->numChildren();
    if (levelOnPage(level)) makeMarks(level - first, !walk);
    makeIcons();
    makeStars();
    makeButtons();
    const int stopsTo = map->numChildren();
    decoration->build();
    // The stops, their labels, stars and the page buttons stay above the decoration: nothing hides them.
    std::vector<engine::DisplayPtr> stops(map->children().begin() + stopsFrom, map->children().begin() + stopsTo);
    // The loop runs over a copy because adding a child again changes the order of the very list it
    // was taken from.
    for (const auto& stop : stops) map->addChild(stop);
    listenAll();
    // The fit must come before restOrWalk, which reads the view's scale and maxX to centre a
    // level.
    onResize();
    restOrWalk();
    parallax();
}

void MapScene::makeMarks(int slot, bool pulse) {
    const Slot& at = slots[slot];
    redCircle = std::make_shared<engine::Image>(menuTexture("redCircle"));
    redCircle->centrePivot();
    redCircle->setPosition(at.ring.x, at.ring.y);
    redCircle->setScale(ringScale);
    redCircle->setTouchable(false);
    map->addChild(redCircle);
    // The pulse swells the ring from 1.4 to 1.442 across and 1.414 down. It is left out before a
    // walk, where restOrWalk sets the ring's scale to 0 and a running pulse would overwrite that.
    if (pulse) {
        animations.tween(redCircle, ringPulseSeconds, engine::animation::Easing::EaseInOut)
            ->to(engine::Property::ScaleX, ringScale * ringPulseX)
            .to(engine::Property::ScaleY, ringScale * ringPulseY)
            .repeat(0)
            .reverse();
    }
    yellowDraw = std::make_shared<engine::Image>(menuTexture("yellowDraw"));
    yellowDraw->centrePivot();
    yellowDraw->setPosition(at.road.x, at.road.y);
    yellowDraw->setRotation(columnTilt(slot));
    yellowDraw->setTouchable(false);
    map->addChild(yellowDraw);
}

void MapScene::makeIcons() {
    const int first = (mapN - 1) * levelsPerPage;
    const std::string& language = context.language.language();
    icons.assign(SlotTable::slots, nullptr);
    std::vector<engine::DisplayPtr> labels;
    for (int s = 0; s < SlotTable::slots; ++s) {
        const Slot& at = slots[s];
        const bool opened = first + s <= level;
        // The sign takes the place of the first slot without a level, but only if the player has
        // reached that slot or it is the next one. Nothing is drawn after it, so `icons` keeps
        // null for this slot and the rest. Further ahead, the slot gets an ordinary grey icon.
        if (s == maxLevel && first + s <= level + 1) {
            construction = std::make_shared<engine::Image>(menuTexture("coming-soon2"));
            construction->setPivot(construction->quadWidth() / 2, construction->quadHeight() * signPivotShare);
            construction->setPosition(at.road.x, at.road.y);
            construction->setRotation(columnTilt(s));
            construction->setUseHandCursor(true);
            map->addChild(construction);
            break;
        }
        auto icon = std::make_shared<engine::Image>(menuTexture(fmt::format("sicon{}", s + 1)));
        icon->centrePivot();
        icon->setPosition(at.icon.x, at.icon.y);
        if (opened)
            icon->setUseHandCursor(true);
        else
            greyOut(*icon);
        map->addChild(icon);
        icons[static_cast<size_t>(s)] = icon;
        // The key is a bare pointer; the icon stays alive through `icons` and the view. The value
        // is the level number counted from one.
        iButtons[icon.get()] = first + s + 1;

        const levels::LevelArray* array = levels::Levels::builtIn().find(first + s + 1);
        // A level's type is the first number of its array; a missing or empty level yields -1.
        const int type = array && !array->empty() ? array->front() : -1;
        core::TextBox box{
            100, 50, 50, opened ? textColor : greyLabel, engine::text::HAlign::Left, engine::text::VAlign::Center};
        auto label = context.sprites.createMapNumberSprite(box, labelText(first + s + 1, type, language));
        label->setPivot(labelPivot.x, labelPivot.y);
        label->setScale(labelScale);
        label->setPosition(at.label.x, at.label.y);
        label->setRotation(at.labelTurn);
        label->setTouchable(false);
        labels.push_back(label);
    }
    // Labels lie above every icon, so that a neighbour's icon never covers one.
    for (const auto& label : labels) map->addChild(label);
}

void MapScene::greyOut(engine::Image& icon) {
    // The tint alone only darkens a dish and keeps its colours; without them a closed stop reads as closed.
    icon.setColor(greyIcon);
    auto grey = std::make_shared<engine::ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    // Panning only moves the kept picture; it is drawn again when the view zooms.
    grey->cache();
    icon.setFilter(std::move(grey));
}

void MapScene::makeStars() {
    const int first = (mapN - 1) * levelsPerPage;
    // Stars end at the player's level, so closed stops get none even if a record exists.
    for (int s = 0; s < SlotTable::slots && first + s <= level; ++s) {
        const core::LevelProgress* entry = context.player.progress.find(first + s + 1);
        if (!entry || !entry->played) continue;
        // Only four star pictures are asked for, stars0 to stars3, so a stored count outside that
        // range is pulled into it.
        const int stars = std::clamp(entry->stars, 0, 3);
        auto picture = std::make_shared<engine::Image>(menuTexture(fmt::format("stars{}", stars)));
        picture->centrePivot();
        picture->setRotation(columnTilt(s));
        // The place is derived from the slot's: x 1000 gives 1.01 × 1000 - 20 = 990, and y 500
        // gives 412.
        picture->setPosition(starsShareX * slots[s].stars.x + starsShiftX, slots[s].stars.y + starsShiftY);
        picture->setTouchable(false);
        map->addChild(picture);
        pImages.push_back(picture);
        // Picture and depth are paired by index in parallax, so both lists must grow together.
        zImages.push_back(starsDepth);
    }
}

void MapScene::makeButtons() {
    auto make = [this](std::string_view name, engine::Point at) {
        auto button = std::make_shared<engine::Button>(menuTexture(localName(context, name)));
        button->centrePivot();
        button->setPosition(at.x, at.y);
        button->background()->setColor(textColor);
        button->setUseHandCursor(true);
        map->addChild(button);
        return button;
    };
    backButton = make("back", backAt);
    // Page 1 has no page before it, yet phones and debug mode keep the button. Its visibility also
    // decides whether the keys may slide back.
    backButton->setVisible(mapN > 1 || context.mode.isMobile || context.mode.debug);
    backButton->onTriggered([this] { backMap(); });
    nextButton = make("next", nextAt);
    // Shown only once the player's level lies beyond this page: `level` counts from zero, so the
    // first level of the next page equals mapN × levelsPerPage.
    nextButton->setVisible(level >= mapN * levelsPerPage);
    nextButton->onTriggered([this] { nextMap(); });
}

void MapScene::listenAll() {
    auto& stage = context.engine.stage();
    // During a walk the stops are not listened to at all, so a tap cannot start a level.
    if (!walking()) taps->listen();
    keys->listen(listeners_);
    listeners_.push_back(stage.listen(engine::EventType::Wheel, [this](engine::Event& e) { onWheel(e); }));
    map->setEvents();
}

// The listeners and the tap helper call into this page, so they have to be cut off before its
// parts go. It may be called more than once.
void MapScene::stopListening() {
    listeners_.clear();
    if (taps) taps->stop();
}

void MapScene::onWheel(const engine::Event& event) {
    if (!event.wheel || !map || !map->stage()) return;
    // zoomAt expects a point in the view's own coordinates, while the wheel reports one of the
    // stage. A delta of 3 changes the scale by 3 / 20 = 0.15.
    const engine::Point at = map->globalToLocal({event.wheel->x, event.wheel->y});
    map->zoomAt(event.wheel->delta / wheelStep, at.x, at.y);
}

void MapScene::restOrWalk() {
    if (walking()) {
        setTouchable(false);
        if (redCircle) {
            redCircle->setScale(0);
            // The mask takes the road mark's size, pivot, place and turn, so it starts by covering
            // it exactly. Any change to how makeMarks places the mark must keep the two alike.
            yellowMask = std::make_shared<engine::Quad>(yellowDraw->quadWidth(), yellowDraw->quadHeight());
            yellowMask->setPivot(yellowDraw->pivotX(), yellowDraw->pivotY());
            yellowMask->setPosition(yellowDraw->x(), yellowDraw->y());
            yellowMask->setRotation(yellowDraw->rotation());
            yellowDraw->setMask(yellowMask);
        }
        placeAvatar();
        moveAvatar();
        return;
    }
    const MapState& state = host.mapState();
    if (levelOnPage(level) && state.mapStartX0 == 0 && state.mapStartY0 == 0 && yellowDraw) {
        // Centres the player's level when no place was stored. On a stage 1000 wide at scale 0.5,
        // a mark at x 800 gives 500 - 400 = 100, which a maxX of 0 cuts to 0. Only this side is
        // limited here; the onResize below brings the view within the other bounds.
        map->setX(std::min(map->maxX(), stageWidth() / 2 - yellowDraw->x() * map->scaleX()));
    } else {
        map->setPosition(state.mapStartX0, state.mapStartY0);
    }
    map->onResize();
    // Once the player is known a page at rest shows where they stand, whoever showed it; a caller that
    // places the avatar again only makes it anew.
    if (host.userStatLoaded() && !avatars->avatar()) placeAvatar();
}

// Gives the view its first place and scale. A coordinate of exactly 0 is read as "not placed yet",
// which is why the places set here are shifted slightly off 0: without a top bar y becomes -1, and
// later calls leave it alone.
void MapScene::fitFirst() {
    const float w = stageWidth(), h = stageHeight();
    const bool wide = w > 2 * h;
    if (map->y() == 0) {
        const float y = host.topBarExists() ? host.topBarPadding() - 1 : -1;
        map->setPosition(0, y);
        // A stage more than twice as wide as high is filled by width, others by the height left
        // under the top bar. With a bar of 68 on a stage 768 high, y is 67 and the picture is
        // scaled to 701.
        map->setScale(wide ? w / mapWidth : (h - y) / mapHeight);
    }
    const bool dimmed = filter() != nullptr;
    if (map->x() == 0 && context.overlays.shopBar && !host.shopShown() && (host.splashShown() || dimmed)) {
        // Behind the splash or a dimmed page the picture reaches a little past the edges. For a
        // picture 2048 wide on a stage of 1020, the scale is 1020 / 2040 = 0.5, so it spans -4 to
        // 1020 and leaves no gap.
        map->setPosition(-coverMargin / 2, -coverMargin / 4);
        map->setScale(wide ? w / (mapWidth - coverMargin) : h / (mapHeight - coverMargin));
    }
}

void MapScene::onResize() {
    if (!map || !map->stage()) return;
    // A running pan aims at a place worked out for the old size and would pull the view away from
    // the new fit.
    animations.stopTweensOf(map.get());
    fitFirst();
    map->onResize();
    parallax();
    // A dimmed page is one kept picture: it is taken again at the new size.
    if (const auto& dim = filter(); dim && dim->cached()) {
        dim->clearCache();
        dim->cache();
    }
}

// Turns the view's place into a share p, 0 at maxX and 1 at minX, and moves the decoration by the
// change since the last call. With maxX 0, minX -500 and x -125, p is 0.25; coming from 0, d is
// -1, so a star of depth -10 moves 10 to the right.
void MapScene::parallax(bool zoom) {
    if (!map) return;
    const float range = map->maxX() - map->minX();
    float p = range != 0 ? (map->x() - map->maxX()) / (map->minX() - map->maxX()) : 0;
    // std::clamp would let a NaN through, and it would then stay in mapX0 and in the x of every
    // picture.
    if (std::isnan(p) || range < stageWidth() * parallaxRange) p = 0;
    p = std::clamp(p, 0.0f, 1.0f);
    const float d = (mapX0 - p) * parallaxGain;
    if (d == 0 && !zoom) return;
    // The pictures are moved by differences, so mapX0 must change exactly when they do, or they
    // drift from their places for good.
    mapX0 = p;
    for (size_t i = 0; i < pImages.size(); ++i) pImages[i]->setX(pImages[i]->x() + zImages[i] * d);
    const auto& effects = context.particles.effects();
    if ((mapN == 1 || mapN == 4) && !effects.empty()) {
        // The first effect need not be the leaves, so its type is checked before use.
        if (auto* leaves = dynamic_cast<Leafs*>(effects.front().get())) leaves->addMove(d);
    }
    if (mapN == 2) {
        // The snow's angle swings from 45 at one end of the pan to 135 at the other.
        for (const auto& snow : {snow1, snow2})
            if (snow) snow->description().angle = (p + 0.5f) * 90;
    }
}

// A pan must not go on moving the view while the page fades.
void MapScene::onFade() {
    if (map) animations.stopTweensOf(map.get());
}

// Requests for the shop count in the same counter as the Menu key, which MapKeys compares with its
// settings on Back.
void MapScene::onShopAsked() {
    ++menuCounter;
}

void MapScene::checkLevel() {
    slides->checkLevel();
}

// A cached filter goes on showing the page as it was when the picture was taken; call this after
// changing something under it. Without a cached filter there is nothing to renew.
void MapScene::retakeStill() {
    const auto& still = filter();
    if (!still || !still->cached()) return;
    still->clearCache();
    still->cache();
}

void MapScene::placeAvatar() {
    avatars->placeAvatar();
}

void MapScene::moveAvatar() {
    walk->moveAvatar();
}

void MapScene::nextMap(int n) {
    slides->nextMap(n);
}

void MapScene::backMap(int n) {
    slides->backMap(n);
}

void MapScene::swipe(int direction) {
    slides->swipe(direction);
}

void MapScene::onMapReady() {
    host.showSnapshot();
    if (context.player.inviteBonusN > 0) host.showInviteBonus(context.player.inviteBonusN);
}

// Listeners go first, so that no event reaches the page while it is taken apart, and the base
// class comes last.
void MapScene::dispose() {
    stopListening();
    setFilter(nullptr);
    if (decoration) decoration->stop();
    core::Scene::dispose();
}

}  // namespace map
