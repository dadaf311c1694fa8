/*
 * Shows a square picture that starts out transparent and gets its pixels once they have been
 * fetched, checked and decoded. create makes the object and sends the request; the reply goes
 * through arrived, and success and final failure both finish in end, which calls the waiting
 * callback. loading_ decides whether onLoad leaves its callback for end or answers by itself after
 * a short delay. getAvatar picks the address for a person before the picture is made.
 */
#include "game/screens/Avatar.h"

#include "engine/assets/PictureDecoder.h"
#include "game/screens/PictureLimits.h"
#include "game/screens/ScreenKit.h"
#include "platform/Log.h"

namespace screens {

namespace {

constexpr double pictureTimeout = 15;
constexpr int forbidden = 403, unauthorised = 401;

engine::Texture placeholder() {
    return engine::Texture::fromPixels(Avatar::side, Avatar::side,
                                       std::vector<uint8_t>(size_t(Avatar::side) * Avatar::side * 4, 0));
}

}  // namespace

Avatar::Avatar(const ScreenKit& kit, std::string url, bool self)
    : engine::Image(placeholder()), kit_(kit), url_(std::move(url)), self_(self), animations_(kit.clock) {
    setPivot(side / 2.0f, side / 2.0f);
}

Avatar::~Avatar() = default;

// start takes a weak pointer from shared_from_this, which needs a shared owner to exist already,
// so the constructor cannot call it.
std::shared_ptr<Avatar> Avatar::create(const ScreenKit& kit, std::string url, bool self) {
    auto avatar = std::make_shared<Avatar>(kit, std::move(url), self);
    avatar->start();
    return avatar;
}

void Avatar::start() {
    // With an empty address, or one that is not a web address, the first start returns with
    // loading_ still false. A later onLoad then answers after its delay, with the transparent
    // square.
    if (url_.empty()) {
        platform::logInfo("empty avatar url");
        return;
    }
    if (kit_.pageConsole) {
        kit_.pageConsole("-avatar-");
        kit_.pageConsole(url_);
    }
    if (!platform::isWebAddress(url_)) {
        platform::logWarning("avatar: {} is no http or https address", url_);
        return;
    }
    // The player's own picture on a phone is fetched as bytes first: nobody waits for it to load.
    loading_ = !(self_ && (kit_.mode.isMobile || kit_.mode.debug));
    platform::HttpRequest request;
    request.url = url_;
    request.timeoutSeconds = pictureTimeout;
    request.maxBytes = PictureLimits::maxBytes;
    std::weak_ptr<Avatar> weak = std::static_pointer_cast<Avatar>(shared_from_this());
    request_ = kit_.http.request(std::move(request), [weak](platform::HttpResponse reply) {
        // Dropping the request with the picture means this never runs for a freed picture; the check is for
        // a reply already queued.
        if (auto self = weak.lock())
            self->arrived(reply.status, reply.error, std::vector<uint8_t>(reply.body.begin(), reply.body.end()));
    });
}

void Avatar::arrived(int status, const std::string& error, std::vector<uint8_t> bytes) {
    request_.release();
    if (status == forbidden || status == unauthorised) {
        platform::logWarning("avatar {}: the host forbids reading it ({})", url_, status);
        // A retry skips end, so loading_ keeps its value and a waiting callback goes on waiting.
        // Refused at 3 s, it asks again at about 13 s and, if refused again, at about 23 s, which
        // is past the 15 s limit and ends the load.
        if (kit_.programMillis && kit_.programMillis() < retryWithinMillis) {
            animations_.delay(retryDelay, [this] { start(); });
            return;
        }
        end();
        return;
    }
    if (!error.empty() || status < 200 || status >= 300) {
        platform::logWarning("avatar {}: {}", url_, error.empty() ? "status " + std::to_string(status) : error);
        end();
        return;
    }
    // The raw bytes are checked before they are decoded, and the first reason found is the one
    // logged.
    std::string why = checkPictureBytes(bytes);
    engine::DecodedPicture picture;
    if (why.empty()) {
        picture = engine::decodePicture(bytes, engine::downloadedPictureLimits);
        why = picture.error;
    }
    if (!why.empty()) {
        platform::logWarning("avatar {}: {}", url_, why);
        end();
        return;
    }
    // The picture fills the same square as the placeholder, whatever its pixel size.
    setTexture(engine::Texture::fromPixels(picture.width, picture.height, std::move(picture.rgba)));
    loaded_ = true;
    end();
}

void Avatar::end() {
    loading_ = false;
    // The callback is taken out before it runs, so it runs once and may itself call onLoad again.
    if (auto callback = std::exchange(callback_, nullptr)) callback(*this);
}

// There is room for one waiting callback: a second call during a load replaces the first.
void Avatar::onLoad(Callback callback) {
    if (!loading_) {
        animations_.delay(callbackDelay, [this, callback = std::move(callback)] { callback(*this); });
        return;
    }
    callback_ = std::move(callback);
}

void Avatar::dispose() {
    request_.reset();
    animations_.clear();
    callback_ = nullptr;
    engine::Image::dispose();
}

AvatarButton::AvatarButton(engine::Texture texture, AvatarPtr avatar_, int level_, std::string id_, std::string name,
                           std::string status)
    : engine::Image(std::move(texture)),
      avatar(std::move(avatar_)),
      level(level_),
      id(std::move(id_)),
      gameName(std::move(name)),
      gameStatus(std::move(status)) {
    centrePivot();
    // The frame starts at scale 0 and stays unseen until its owner gives it a scale.
    setScale(0);
    setUseHandCursor(true);
}

AvatarPtr getAvatar(const ScreenKit& kit, const std::string& id, const std::string& url) {
    const std::string& person = id.empty() ? kit.player.fb_id : id;
    std::string address = url;
    // With no address and no id, not even the player's own, the address stays empty and the
    // picture remains transparent.
    if (address.empty() && !person.empty()) {
        address = kit.settings.text("picture_address");
        if (const size_t at = address.find("{id}"); at != std::string::npos)
            address.replace(at, 4, platform::urlEncode(person));
    }
    if (kit.pageConsole && kit.mode.enableConsole) kit.pageConsole("-getAvatar-");
    return Avatar::create(kit, address, person == kit.player.fb_id);
}

}  // namespace screens
