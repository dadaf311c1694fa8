/*
 * Builds the title pop-up as a tree around its own origin, then flips it in, fits it to the stage
 * and lights up the button under the pointer. The constructor settles what sits below Play: the
 * connect button, or the picture and name that showAvatar() puts at that button's place. Play
 * hides the pop-up and lets the top bar follow a moment later; both switches pass their presses to
 * that bar. Pulse, flip and the delayed call share animations_, which show() and hide() empty.
 */
#include "game/screens/SplashScreen.h"

#include "game/screens/TextMeasure.h"
#include "game/screens/TopBar.h"

namespace screens {

namespace {

using engine::Property;
using engine::animation::Easing;

constexpr std::string_view wins = "wins";
constexpr float backdropScale = 1.1f, backdropLift = 10, stripShare = 0.35f;
constexpr float switchScale = 0.7f, switchDown = 1.2f, switchX = 80, switchY = 40, offScale = 3, offAlpha = 0.7f,
                offShift = 7;
constexpr float logoY = -200, logoScale = 1.3f;
constexpr float playScale = 0.7f, pressScale = 0.9f, connectY = 130, connectScale = 0.55f;
constexpr float playPulseX = 1.02f, playPulseY = 1.01f;
constexpr double playPulseSeconds = 0.61;
constexpr core::TextBox playLabel{.w = 320, .h = 150, .size = 100};
constexpr core::TextBox connectLabel{.w = 220, .h = 150, .size = 100};
constexpr float iconInset = 30;
constexpr core::TextBox nameBox{.w = 250, .h = 50, .size = 50, .hAlign = engine::text::HAlign::Left};
constexpr float pictureShift = 13, pictureDrop = 10, nameGap = 40;
constexpr float portraitFill = 0.8f, landscapeFill = 0.65f, heightShare = 0.4f;

}  // namespace

SplashScreen::SplashScreen(ScreenKit& kit) : kit_(kit), animations_(kit.clock) {
    build();
    // Has to follow build(), which creates both off marks. Without a bar of this class the cast
    // gives null and the registration is skipped.
    if (auto bar = std::dynamic_pointer_cast<TopBar>(kit_.overlays.topBar)) bar->registerOffMarks(soundOff_, musicOff_);
    // Connect is offered on mobile or in debug while no fb_id is known. In the other cases the
    // avatar group is made below, outside mobile and debug even for an empty fb_id.
    const bool offerConnect = (kit_.mode.isMobile || kit_.mode.debug) && kit_.player.fb_id.empty();
    connectButton_->setVisible(offerConnect);
    on(engine::EventType::Touch, [this](engine::Event& event) { onTouch(event); });
    setVisible(false);
    if (!offerConnect) showAvatar();
}

// The off mark lies over the button as its sibling on backPanel_, so it keeps its own scale while
// the button is pressed, and it is untouchable so that the press reaches the button. The picture's
// name decides which field keeps the mark: btn_sound fills soundOff_, another name musicOff_.
engine::ButtonPtr SplashScreen::addSwitch(std::string_view picture, float x) {
    auto button = std::make_shared<engine::Button>(kit_.texture(wins, picture));
    button->setPivot(pictureWidth(*button) / 2, pictureHeight(*button) / 2);
    button->setScale(switchScale);
    button->setScaleWhenDown(switchDown);
    button->setPosition(x, switchY);
    button->setUseHandCursor(true);
    backPanel_->addChild(button);
    auto off = kit_.image(wins, "off");
    off->centrePivot();
    off->setScale(offScale);
    off->setAlpha(offAlpha);
    off->setTouchable(false);
    off->setPosition(x - offShift, switchY);
    backPanel_->addChild(off);
    (picture == "btn_sound" ? soundOff_ : musicOff_) = off;
    return button;
}

engine::ContainerPtr SplashScreen::untouchable(engine::ContainerPtr label) {
    // The labels' font is white already, with a dark ink line that keeps them legible on the glossy
    // buttons; bleaching every channel would wash that line out, so the labels keep their own colours.
    label->setTouchable(false);
    return label;
}

void SplashScreen::build() {
    back0_ = kit_.image(wins, "back2");
    // The pivot lies 10 above the picture's middle, so at scale 1.1 that middle ends up 11 below
    // the origin.
    back0_->setPivot(back0_->width() / 2, back0_->height() / 2 - backdropLift);
    back0_->setScale(backdropScale);
    back0_->setTouchable(false);
    addChild(back0_);
    // Children draw in the order they are added, so this panel lies between the backdrop and
    // back1_. The switches join it later and still stay behind back1_.
    backPanel_ = std::make_shared<engine::Container>();
    back3_ = kit_.image(wins, "paperFriends3");
    back3_->centrePivot();
    back3_->setTouchable(false);
    backPanel_->addChild(back3_);
    addChild(backPanel_);
    back1_ = kit_.image(wins, "paperFriends1");
    back1_->centrePivot();
    back1_->setTouchable(false);
    addChild(back1_);
    soundButton_ = addSwitch("btn_sound", -switchX);
    musicButton_ = addSwitch("btn_music", switchX);
    soundButton_->onTriggered([this] { onSoundHandler(); });
    musicButton_->onTriggered([this] { onMusicHandler(); });
    logo_ = kit_.image("items", "tobrello1s");
    logo_->setPivot(logo_->width() / 2, 0);
    logo_->setPosition(0, logoY);
    logo_->setScale(logoScale);
    logo_->setTouchable(false);
    addChild(logo_);
    playButton_ = std::make_shared<engine::Button>(kit_.texture(wins, "bt_pink"));
    playButton_->setPivot(pictureWidth(*playButton_) / 2, pictureHeight(*playButton_) / 2);
    playButton_->setScale(playScale);
    playButton_->setScaleWhenDown(pressScale);
    playButton_->setUseHandCursor(true);
    auto play = untouchable(kit_.sprites.createLanguageSprite(playLabel, kit_.text("buttonPlay")));
    play->setPosition((pictureWidth(*playButton_) - playLabel.w) / 2, (pictureHeight(*playButton_) - playLabel.h) / 2);
    playButton_->contents()->addChild(play);
    playButton_->onTriggered([this] { onStartHandler(); });
    addChild(playButton_);
    connectButton_ = std::make_shared<engine::Button>(kit_.texture(wins, "bt_blue"));
    connectButton_->setPivot(pictureWidth(*connectButton_) / 2, pictureHeight(*connectButton_) / 2);
    connectButton_->setPosition(0, connectY);
    connectButton_->setScale(connectScale);
    connectButton_->setScaleWhenDown(pressScale);
    connectButton_->setUseHandCursor(true);
    auto icon = kit_.image(wins, "fbl");
    icon->setPosition(iconInset, (pictureHeight(*connectButton_) - icon->height()) / 2);
    icon->setTouchable(false);
    connectButton_->contents()->addChild(icon);
    auto connect = untouchable(kit_.sprites.createLanguageSprite(connectLabel, kit_.text("buttonConnect")));
    // The label is centred in what the icon leaves free. With a 400 wide picture and the icon
    // ending at 100, the 220 wide box starts at 100 + (400 - 100 - 220) / 2 = 140.
    const float right = icon->x() + icon->width();
    connect->setPosition(right + (pictureWidth(*connectButton_) - right - connectLabel.w) / 2,
                         (pictureHeight(*connectButton_) - connectLabel.h) / 2);
    connectButton_->contents()->addChild(connect);
    connectButton_->onTriggered([this] { onConnectHandler(); });
    addChild(connectButton_);
}

// A repeated call replaces the earlier group with one built from the present kit_.player. The
// connect button's visibility is left to the caller.
void SplashScreen::showAvatar() {
    if (scroll_) {
        scroll_->removeFromParent();
        scroll_->dispose();
    }
    scroll_ = std::make_shared<engine::Container>();
    const core::Player& player = kit_.player;
    AvatarPtr picture = getAvatar(kit_, player.fb_id, player.avatarUrl);
    auto frame = std::make_shared<AvatarButton>(kit_.texture(wins, "userIcon_small"), picture, 0, player.fb_id, "", "");
    frame->setScale(1);
    picture->setScale(1);
    picture->setTouchable(false);
    picture->button = frame;
    auto name = kit_.sprites.createLanguageSpriteDefault(nameBox, player.playerName);
    name->setPosition(nameGap, -nameBox.h / 2.0f);
    name->setTouchable(false);
    scroll_->addChild(frame);
    scroll_->addChild(picture);
    scroll_->addChild(name);
    scroll_->setVisible(false);
    // Half the name's width balances the group around the button. A name 120 wide gives x = 0 - 60
    // - 13 = -73, and y = 130 + 10 = 140.
    scroll_->setPosition(connectButton_->x() - textWidth(*name) / 2 - pictureShift, connectButton_->y() + pictureDrop);
    addChild(scroll_);
    // The group holds the picture and the picture this callback, so a shared pointer here would
    // keep the group alive in a circle. With the weak one, a late load for a replaced group has no
    // effect.
    std::weak_ptr<engine::Container> group = scroll_;
    picture->onLoad([group](Avatar&) {
        if (auto shown = group.lock()) shown->setVisible(true);
    });
}

void SplashScreen::showConnect() {
    connectButton_->setVisible(true);
    if (scroll_) scroll_->setVisible(false);
}

void SplashScreen::show() {
    setRotationY(flipTurn);
    setVisible(true);
    kit_.shell.fade();
    playButton_->setScale(playScale);
    connectButton_->setScale(connectScale);
    animations_.clear();
    // shared_from_this() needs a shared pointer that already owns the splash, so show() cannot run
    // from the constructor.
    animations_.tween(shared_from_this(), flipSeconds, Easing::EaseOutElastic)
        ->to(Property::RotationY, 0)
        .to(Property::RotationX, 0);
    pulse(animations_, playButton_, playScale, playPulseX, playPulseY, playPulseSeconds);
    onResize();
    kit_.services.showGiftizButton();
    if (!kit_.player.dailyBonusId.empty() || kit_.mode.debug) kit_.services.showDailyButton();
}

void SplashScreen::hide() {
    animations_.clear();
    setVisible(false);
    kit_.shell.unfade();
}

void SplashScreen::onStartHandler() {
    // hide() empties animations_, so it runs before the delay is queued; in the other order the
    // top bar would not appear.
    hide();
    animations_.delay(topBarDelay, [this] {
        if (auto bar = std::dynamic_pointer_cast<TopBar>(kit_.overlays.topBar)) bar->showTopBar();
    });
    if (kit_.music.enableMusic && !kit_.music.playing()) kit_.music.startMusic();
}

void SplashScreen::onConnectHandler() {
    // Hidden at once, so a second press cannot start another login; showConnect() brings it back.
    connectButton_->setVisible(false);
    if (kit_.mode.debug) {
        kit_.player.fb_id = kit_.settings.text("splash_developer_social_id");
        kit_.player.serverToken = kit_.settings.text("splash_developer_server_token");
        kit_.services.soap_auth();
        return;
    }
    if (kit_.services.hasSocial()) kit_.services.openSession();
}

void SplashScreen::onSoundHandler() {
    if (auto bar = std::dynamic_pointer_cast<TopBar>(kit_.overlays.topBar)) bar->onSoundHandler();
}

void SplashScreen::onMusicHandler() {
    if (auto bar = std::dynamic_pointer_cast<TopBar>(kit_.overlays.topBar)) bar->onMusicHandler();
}

// A stage taller than wide is fitted by its width, others by the height left beside the bar. With
// a paper of 400 by 300, a 600 by 1000 stage gives 0.8 * 600 / 400 = 1.2, and a 1000 by 700 stage
// with a bar of 100 gives 0.65 * 600 / 300 = 1.3.
void SplashScreen::onResize() {
    const float w = kit_.stageWidth(), h = kit_.stageHeight();
    setPosition(w / 2, h * heightShare);
    auto bar = std::dynamic_pointer_cast<TopBar>(kit_.overlays.topBar);
    const float barHeight = bar ? bar->barHeight() : 0;
    const float paperW = back1_->texture().width(), paperH = back1_->texture().height();
    setScale(h > w ? portraitFill * w / paperW : landscapeFill * (h - barHeight) / paperH);
    // Unscaled units from the paper's middle: a 300 high paper and a 100 high strip give y = 150 +
    // 35 = 185.
    backPanel_->setY(paperH / 2 + stripShare * back3_->texture().height());
}

void SplashScreen::onTouch(engine::Event& event) {
    const engine::Touch* touch = event.touch(this);
    // No touch of its own: the pointer has left the splash, and nothing stays highlighted.
    if (touch && touch->phase != engine::TouchPhase::Hover) return;
    engine::DisplayPtr hit = touch ? hitTest(globalToLocal(touch->global)) : nullptr;
    const engine::DisplayObject* under = nullptr;
    // The hit may be a part inside a button, so the walk goes up through the parents until it
    // reaches the splash.
    for (const engine::DisplayObject* object = hit.get(); object && object != this; object = object->parentObject()) {
        if (object == playButton_.get() || object == connectButton_.get()) under = object;
    }
    if (under == overed_) return;
    for (const auto& button : {playButton_, connectButton_})
        if (button) button->setFilter(button.get() == under ? hFilter_ : nullptr);
    overed_ = under;
}

}  // namespace screens
