/*
 * Builds small picture headers to check how sizes are read before decoding, then follows avatars
 * through loading, failure, retry and removal. The fake HTTP queue holds a request until the test
 * answers it, so a test can look at an avatar before and after the reply. Callbacks from different
 * avatars add to one counter, which makes the expected numbers running totals. A callback set
 * before the answer is counted with it, while one set after the load needs run() to pass the delay
 * first.
 */
#include "game/screens/Avatar.h"
#include "game/screens/PictureLimits.h"
#include "tests/game/screens/ScreenFixture.h"

namespace screens::testing {
namespace {

// Width and height go out big-endian, as PNG stores them: 100 becomes 00 00 00 64. The result is
// 33 bytes, the signature and the whole IHDR chunk.
std::vector<uint8_t> pngHeader(uint32_t w, uint32_t h) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h})
        for (int shift : {24, 16, 8, 0}) b.push_back(static_cast<uint8_t>(v >> shift));
    // Five remaining IHDR bytes and the four of the CRC stay zero, enough for reading a size but
    // not for decoding.
    b.resize(b.size() + 9, 0);
    return b;
}

std::vector<uint8_t> jpegHeader(int w, int h) {
    // SOI, an APP0 segment to skip, then a baseline frame header.
    std::vector<uint8_t> b = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x04, 0x00, 0x00, 0xff, 0xc0, 0x00, 0x11, 0x08};
    // A JPEG frame header stores the height before the width, so this order matters: 640 x 480 is
    // written as 01 e0 02 80.
    for (int v : {h, w}) {
        b.push_back(static_cast<uint8_t>(v >> 8));
        b.push_back(static_cast<uint8_t>(v));
    }
    // The segment length 0x11 stands for 17 bytes: 2 of the length itself, 1 of precision, 4 of
    // size and these 10.
    b.resize(b.size() + 10, 0);
    return b;
}

// A real 2 x 2 PNG, red.
const std::vector<uint8_t> tinyPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd, 0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00, 0x10, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x44, 0x0c, 0x10, 0x0a, 0x00, 0x1f, 0xee, 0x03, 0xfd,
    0x8b, 0x5f, 0x14, 0xd4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(PictureBounds, SizesAreReadBeforeDecoding) {
    EXPECT_EQ(claimedPictureSize(pngHeader(100, 80))->width, 100);
    EXPECT_EQ(claimedPictureSize(jpegHeader(640, 480))->height, 480);
    EXPECT_EQ(checkPictureBytes(pngHeader(100, 100)), "");
    EXPECT_EQ(checkPictureBytes(jpegHeader(1024, 1024)), "");
    EXPECT_EQ(checkPictureBytes(pngHeader(20000, 20000)), "picture of 20000 x 20000 pixels is too large");
    // The area is small, yet the picture fails: a side of 1024 passed above and 1025 does not.
    EXPECT_EQ(checkPictureBytes(jpegHeader(1025, 10)), "picture of 1025 x 10 pixels is too large");
    EXPECT_EQ(checkPictureBytes({'<', 'h', 't', 'm', 'l', '>'}), "not a PNG or JPEG picture");
    EXPECT_EQ(checkPictureBytes({}), "no picture data");
    std::vector<uint8_t> long_ = pngHeader(10, 10);
    // The header in front still claims 10 x 10, so the length, one byte over, is what gets
    // refused.
    long_.resize(PictureLimits::maxBytes + 1);
    EXPECT_NE(checkPictureBytes(long_).find("too long"), std::string::npos);
    std::vector<uint8_t> cut = jpegHeader(10, 10);
    // Twelve bytes keep the frame marker and its length but drop the precision and both sizes.
    cut.resize(12);
    EXPECT_FALSE(claimedPictureSize(cut)) << "a header cut short is no picture";
}

class AvatarTest : public ScreenFixture {
protected:
    int callbacks = 0;
    // The callback holds a pointer to the fixture, which outlives the avatars made inside a test
    // body.
    void count(const AvatarPtr& avatar) {
        avatar->onLoad([this](Avatar&) { ++callbacks; });
    }
};

TEST_F(AvatarTest, ALoadedPictureFillsTheSquareAndCallsBack) {
    auto avatar = Avatar::create(kit, "https://pictures.example/a.png", false);
    count(avatar);
    ASSERT_EQ(http.pending.size(), 1u);
    EXPECT_EQ(http.pending[0].request.maxBytes, PictureLimits::maxBytes);
    http.answer({.status = 200, .body = std::string(tinyPng.begin(), tinyPng.end())});
    EXPECT_TRUE(avatar->loaded());
    EXPECT_EQ(callbacks, 1);
    EXPECT_FLOAT_EQ(avatar->width(), Avatar::side) << "whatever its pixel size";
    // The count goes from 1 to 2, so the callback that already ran is not run again.
    count(avatar);
    run(Avatar::callbackDelay + 0.02);
    EXPECT_EQ(callbacks, 2) << "a callback set after the load runs 0.1 s later";
}

// A failure calls back too, so whoever waits for a picture is not left waiting. The total rises to
// 1 for the 404, to 2 for a body that is no picture despite its status 200, and to 3 for the
// refused address once the delay has passed.
TEST_F(AvatarTest, FailuresKeepTheBlankSquare) {
    auto missing = Avatar::create(kit, "https://pictures.example/404.png", false);
    count(missing);
    http.answer({.status = 404});
    EXPECT_FALSE(missing->loaded());
    EXPECT_EQ(callbacks, 1);
    auto page = Avatar::create(kit, "https://pictures.example/page", false);
    count(page);
    http.answer({.status = 200, .body = "<html>no picture</html>"});
    EXPECT_EQ(callbacks, 2);
    auto local = Avatar::create(kit, "file:///etc/passwd", false);
    count(local);
    EXPECT_TRUE(http.pending.empty()) << "only http and https addresses are fetched";
    run(Avatar::callbackDelay + 0.02);
    EXPECT_EQ(callbacks, 3);
    auto blank = Avatar::create(kit, "", true);
    EXPECT_TRUE(http.pending.empty());
}

// The clock decides: at 10000 a 403 queues another request without a callback, at 20000 the same
// answer ends the attempts and calls back.
TEST_F(AvatarTest, AForbiddenPictureIsTriedAgainWhileTheProgramIsYoung) {
    millis = 10000;
    auto avatar = Avatar::create(kit, "https://pictures.example/a.png", false);
    count(avatar);
    http.answer({.status = 403});
    EXPECT_EQ(callbacks, 0);
    run(Avatar::retryDelay + 0.05);
    ASSERT_EQ(http.pending.size(), 1u) << "asked again 10 s later";
    millis = 20000;
    http.answer({.status = 403});
    EXPECT_EQ(callbacks, 1) << "too late to try again";
}

TEST_F(AvatarTest, APictureThatOutlivesItsOwnerDoesNoHarm) {
    {
        auto avatar = Avatar::create(kit, "https://pictures.example/a.png", false);
        count(avatar);
    }
    EXPECT_FALSE(http.answer({.status = 200, .body = std::string(tinyPng.begin(), tinyPng.end())}))
        << "the request went with the picture";
    // The test's own pointer keeps this avatar alive after the container lets go of it. It has no
    // callback, so the final 0 shows that the first avatar's never ran.
    auto kept = Avatar::create(kit, "https://pictures.example/b.png", false);
    engine::Container owner;
    owner.addChild(kept);
    owner.removeChildren();
    http.answer({.status = 200, .body = std::string(tinyPng.begin(), tinyPng.end())});
    EXPECT_TRUE(kept->loaded()) << "taken off the display, it still loads";
    EXPECT_EQ(callbacks, 0);
}

TEST_F(AvatarTest, TheOwnPictureOnAPhoneCallsBackAtOnce) {
    mode.isMobile = true;
    player.fb_id = "me";
    settings.set("picture_address", "https://graph.example/{id}/picture");
    auto own = getAvatar(kit);
    EXPECT_EQ(own->url(), "https://graph.example/me/picture");
    // No request is answered in this test, so the callback cannot come from a finished load.
    count(own);
    run(Avatar::callbackDelay + 0.02);
    EXPECT_EQ(callbacks, 1) << "nobody waits for the own picture";
    auto friendPicture = getAvatar(kit, "a b&c");
    EXPECT_EQ(friendPicture->url(), "https://graph.example/a%20b%26c/picture") << "ids are percent-encoded";
    // Both temporaries live until the comparison ends, so their addresses cannot match through
    // reuse.
    EXPECT_NE(getAvatar(kit, "x").get(), getAvatar(kit, "x").get()) << "every call makes a new picture";
}

}  // namespace
}  // namespace screens::testing
