#include "connection/Online.h"

#include "connection/PageFacade.h"
#include "connection/PhoneFacade.h"
#include "connection/SoapReply.h"

namespace connection {

namespace {

RestrictionKinds restrictionKinds(const core::Settings& settings) {
    RestrictionKinds kinds;
    const auto names = commaList(settings.text("restriction_kinds"));
    for (size_t i = 0; i < kinds.size() && i < names.size(); ++i) kinds[i] = xml::trim(names[i]);
    return kinds;
}

}  // namespace

Online::Online(Context context, const std::string& host, platform::PhoneServices services)
    : ctx(context),
      noServer_(context.timers),
      client(host.empty() ? static_cast<platform::Http&>(noServer_) : context.platform.http(), host,
             context.settings.text("soap_namespace"), context.player, context.ratings,
             restrictionKinds(context.settings)),
      login(*this),
      results(*this),
      calls(*this),
      social(*this),
      rewards(*this),
      services_(std::move(services)),
      random_(std::random_device()()) {
    failures_ = client.failed().listen([this] { errorFunction(); });
}

void Online::errorFunction() {
    Host& host = ctx.host;
    // A page that still waits for its record gets none after a reply it cannot read, and would wait for ever
    // at "Connect to server": any failure then counts as no connection.
    const bool pageWaits = !ctx.mode.isMobile && !ctx.mode.debug && !host.userPlaceLoaded();
    if (client.error_text != SoapClient::noConnection && !pageWaits) {
        host.setShopTouchable(true);
        return;
    }
    host.setOffline(true);
    core::Player& player = ctx.player;
    if (auto& topBar = ctx.overlays.topBar;
        topBar && !topBar->countingDown() && player.lifes() < core::Player::fullLives)
        topBar->setRegeneration(offlineRegenerationTime, player.lifes());
    // A page that waits for the record starts without it; a phone has started already.
    if (host.gameLoaded() && !host.userPlaceLoaded() && !ctx.mode.isMobile) host.startLocal();
}

Online::~Online() {
    // The drawn parts go first: they call into the rest while they close.
    invite.reset();
    videoOffer.reset();
}

void Online::start() {
    // The queued results and the local progress of the last player.
    results.offlineGames = results.storedQueue(ctx.player.fb_id);
    results.loadLevelsInfo();
    if (ctx.mode.debug) {
        login.soap_auth();
        return;
    }
    std::unique_ptr<Facade> made;
    if (ctx.mode.isMobile) {
        made = std::make_unique<PhoneFacade>(*this, services_);
    } else {
        made = std::make_unique<PageFacade>(*this);
        // Without a page around the game nobody will report a login: play as the guest, as on a phone.
        if (!ctx.platform.page().available()) social.onFacebookDisconnect();
    }
    // The facade is kept only once it is made: what its start-up calls runs without it.
    facebook_ = std::move(made);
}

void Online::attachDisplay(Display display) {
    videoOffer = std::make_unique<VideoOffer>(*this, display);
    invite = std::make_unique<InviteHost>(*this, display);
    activation_ = display.engine.onActivate([this](bool active) {
        if (auto* phone = dynamic_cast<PhoneFacade*>(facebook_.get())) phone->activated(active);
    });
}

void Online::loadInvite() {
    if (invite) invite->loadInvite();
}

void Online::showVideoBanner() {
    if (videoOffer) videoOffer->showVideoBanner();
}

double Online::random() {
    if (randomSource) return randomSource();
    return std::uniform_real_distribution<double>(0, 1)(random_);
}

}  // namespace connection
