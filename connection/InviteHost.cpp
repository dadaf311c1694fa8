/*
 * Opens the friend picker above the game, feeds it the player's friends and gives the game back
 * when it closes. loadInvite() asks for a login first where one is needed, then makes sure the
 * picker's pictures are loaded; once they are, onInviteComplete() creates the picker. The scene is
 * faded before the loading, so a failed load has to unfade it.
 */
#include "connection/InviteHost.h"

#include "connection/Online.h"
#include "engine/display/Stage.h"
#include "platform/Log.h"

namespace connection {

namespace {
constexpr const char* japaneseFont = "goldjapan";
}  // namespace

InviteHost::InviteHost(Online& online, Display display) : online_(online), display_(display) {}

// Callbacks still waiting hold their own copy of the alive_ pointer, so they can read false after
// this object is gone and return without touching it.
InviteHost::~InviteHost() {
    *alive_ = false;
    if (picker_) picker_->removeFromParent();
}

void InviteHost::loadInvite() {
    Context& ctx = online_.ctx;
    Facade* facade = online_.facade();
    if (!ctx.mode.debug && ctx.player.fb_id.empty()) {
        if (ctx.mode.isMobile) {
            if (facade) {
                // Noted before openSession(), so the waiting action is already set however soon
                // the login answers.
                facade->onConnectAction = "loadInvite";
                facade->openSession();
            }
        } else if (facade) {
            facade->doLogin();
        }
        return;
    }
    if (ctx.host.endScreenVisible()) ctx.host.hideEndScreen();
    if (open()) return;
    ctx.shell.fade();
    loading_ = true;
    engine::AssetLoader& assets = display_.engine.assets();
    if (assets.atlas(asset)) {
        // The pictures are already there, yet the picker is still made from the clock and not
        // inside this call.
        display_.engine.clock().own().delay(0, [this, alive = alive_] {
            if (*alive) onInviteComplete();
        });
        return;
    }
    assets.enqueue(std::string(asset) + ".xml");
    assets.load([](double) {},
                [this, alive = alive_](const std::vector<std::string>& errors) {
                    if (!*alive) return;
                    if (!errors.empty() || !display_.engine.assets().atlas(asset)) {
                        // The scene is given back, and a later invite tries again.
                        platform::logWarning("friend picker: its pictures cannot be loaded");
                        loading_ = false;
                        online_.ctx.shell.unfade();
                        return;
                    }
                    onInviteComplete();
                });
}

bool InviteHost::smallScreen() const {
    return online_.ctx.mode.screenDiagonalInches < smallDiagonal || display_.engine.stage().stageWidth() < narrowStage;
}

void InviteHost::onInviteComplete() {
    loading_ = false;
    Context& ctx = online_.ctx;
    picker_ = std::make_shared<FriendPicker>(display_.engine, ctx.platform.http());
    display_.engine.layerAbove().addChild(picker_);
    onResize();
    if (const xml::Element* texts = ctx.language.languageTextsXML()) picker_->languageTextsXML = texts;
    // Japanese texts have a font of their own, as everywhere else in the game.
    if (ctx.language.language() == "jp_JP" && display_.engine.assets().font(japaneseFont))
        picker_->textFont = japaneseFont;
    // The three lists grow together, so one index names the same friend in each. They must be
    // filled before invite(), which hands them to the list.
    for (const core::Friend& person : ctx.player.toInvite) {
        picker_->friendsIds.push_back(person.id);
        picker_->friendsNames.push_back(person.name);
        picker_->friendsAvatars.push_back(person.avatar);
    }
    picker_->unloadFunction = [this] { closeInvite(); };
    if (online_.facade()) {
        picker_->inviteFunction = [this](const std::vector<std::string>& ids) {
            if (Facade* facade = online_.facade()) facade->addFriends(ids);
        };
    }
    picker_->invite();
    onResize();
}

void InviteHost::onResize() {
    if (!picker_) return;
    const engine::Stage& stage = display_.engine.stage();
    const bool small = smallScreen();
    const float scale = small ? stage.stageWidth() / smallWidth : wideScale;
    picker_->setScale(scale);
    // Centres the scaled popup: at scale 1 on a stage 800 wide, x is 400 - 275 = 125.
    picker_->setPosition(stage.stageWidth() / 2 - FriendPicker::width * scale / 2,
                         stage.stageHeight() / 2 - FriendPicker::height * scale / 2);
    picker_->closeButton()->setScale(1);
    picker_->closeButton()->setX(small ? FriendPicker::closeSmall : FriendPicker::closeWide);
}

void InviteHost::closeInvite() {
    // picker_ is emptied just below, before the screens change, so a second close returns here.
    if (!picker_) return;
    // The picker may be closing from inside its own handler: it is freed after this event.
    std::shared_ptr<FriendPicker> closing = std::move(picker_);
    closing->removeFromParent();
    display_.engine.clock().own().delay(0, [closing] { closing->dispose(); });
    Context& ctx = online_.ctx;
    // After an ended level the end screen comes back and the scene is not unfaded; otherwise the
    // fade from loadInvite() is undone.
    if (ctx.host.levelEnded()) {
        ctx.host.showEndScreen();
    } else {
        ctx.shell.unfade();
    }
    ctx.host.topBarLeave();
}

}  // namespace connection
