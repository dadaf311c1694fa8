/*
 * Draws a frame at once and lays the downloaded picture over it later. The constructor starts the
 * request, and its callback decodes the body, sizes the image and adds it as a second child; a
 * failed download or decoding is logged and leaves only the frame.
 */
#include "connection/AvatarClip.h"

#include "engine/assets/PictureDecoder.h"
#include "engine/display/Image.h"
#include "platform/Log.h"

namespace connection {

namespace {

// The size is the side of the square that the downloaded picture is stretched to, whatever its own
// proportions.
struct Frame {
    const char* picture;
    float size;
};

Frame frameOf(int type, bool myself) {
    if (type != 1) return {"avatar_holder_mini", 26};
    return myself ? Frame{"avatar_holder_my", 30} : Frame{"avatar_holder", 26.5f};
}

}  // namespace

AvatarClip::AvatarClip(const engine::AssetLoader& assets, platform::Http& http, const std::string& address, int type,
                       bool myself) {
    const Frame frame = frameOf(type, myself);
    size_ = frame.size;
    addChild(std::make_shared<engine::Image>(assets.texture(frame.picture)));
    // Without a web address no request is made, so loaded() stays false.
    if (!platform::isWebAddress(address)) return;
    platform::HttpRequest request{.url = address, .maxBytes = mostBytes};
    request_ = http.request(std::move(request), [this, address](platform::HttpResponse response) {
        if (!response.ok()) {
            platform::logInfo("friend picture {}: {}{}", address, response.status, response.error);
            return;
        }
        engine::DecodedPicture picture =
            engine::decodePicture(std::vector<uint8_t>(response.body.begin(), response.body.end()));
        if (!picture.error.empty()) {
            platform::logInfo("friend picture {}: {}", address, picture.error);
            return;
        }
        auto image = std::make_shared<engine::Image>(
            engine::Texture::fromPixels(picture.width, picture.height, std::move(picture.rgba)));
        image->setSize(size_, size_);
        image->setPosition(1, 1);
        addChild(image);
        loaded_ = true;
    });
}

}  // namespace connection
