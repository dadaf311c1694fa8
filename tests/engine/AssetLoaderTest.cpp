// The asset loader: queues with progress, every kind of file by extension and root, faults named by file,
// pictures read again after a lost context, pictures decoded ahead of their load, and pictures the decoder must
// never see.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/PictureDecoder.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/platform/TempFolder.h"

using namespace engine;

namespace {
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A picture whose pixel (x, y) has red x, green y, and half opacity in its right half.
void writePng(const std::string& path, int w, int h) {
    std::vector<uint8_t> rgba(size_t(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[size_t((y * w + x) * 4)];
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = 200, p[3] = x < w / 2 ? 255 : 128;
        }
    stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4);
}

struct Loader : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<platform::HeadlessPlatform> platform;
    std::unique_ptr<AssetLoader> loader;

    void SetUp() override {
        std::filesystem::create_directories(folder.path() / "mp3");
        writePng(folder / "items.png", 64, 32);
        writeFile(folder / "items.xml", R"(<atlas image="items.png" scale="2">
            <picture name="star_1" x="0" y="0" w="16" h="16"/><picture name="star_0" x="16" y="0" w="16" h="16"/>
            <picture name="big" x="32" y="0" w="32" h="32" scale="1"/></atlas>)");
        writePng(folder / "splash.png", 10, 10);
        writeFile(folder / "loose.xml", R"(<loose><picture name="logo" file="splash.png" scale="2"/></loose>)");
        writeFile(folder / "gold.fnt",
                  "common lineHeight=20 base=16\npage id=0 file=\"items.png\"\n"
                  "char id=65 x=0 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=9\n");
        writeFile(folder / "fire.pex", R"(<particles><maxParticles value="30"/><speed value="4"/></particles>)");
        writeFile(folder / "broken.png", "not a picture");
        writeFile(folder / "notes.txt", "plain");
        std::string frame(417, '\0');  // MPEG-1 layer III frames of 128 kbit/s at 44.1 kHz
        frame[0] = char(0xFF), frame[1] = char(0xFB), frame[2] = char(0x90);
        std::string mp3;
        for (int i = 0; i < 10; ++i) mp3 += frame;
        writeFile(folder / "mp3/click.mp3", mp3);
        platform::PlatformConfig config;
        config.assetFolder = folder.path().string();
        platform = std::make_unique<platform::HeadlessPlatform>(config);
        loader = std::make_unique<AssetLoader>(platform->files(), platform->audio(), platform->workers());
        platform::setLogSink([](platform::LogLevel, std::string_view) {});
    }
    void TearDown() override { platform::setLogSink(nullptr); }
};
}  // namespace

TEST_F(Loader, LoadsQueuesInTurnAndNamesWhatFailed) {
    std::vector<double> progress;
    std::vector<std::string> errors;
    int firstDone = 0, secondDone = 0;
    for (auto f :
         {"items.xml", "loose.xml", "gold.fnt", "fire.pex", "broken.png", "notes.txt", "missing.png", "mp3/click.mp3"})
        loader->enqueue(f);
    loader->load([&](double p) { progress.push_back(p); },
                 [&](const std::vector<std::string>& e) {
                     errors = e;
                     ++firstDone;
                 });
    loader->enqueue("splash.png");
    loader->load(nullptr, [&](const std::vector<std::string>&) {
        EXPECT_EQ(firstDone, 1);  // the second queue waits for the first
        ++secondDone;
    });
    EXPECT_TRUE(loader->loading());
    EXPECT_EQ(firstDone, 0);  // answers come later, never inside the call
    for (int i = 0; i < 5; ++i) platform->deliver();
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
    EXPECT_FALSE(loader->loading());
    ASSERT_EQ(progress.size(), 8u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_DOUBLE_EQ(progress.back(), 1);
    ASSERT_EQ(errors.size(), 2u) << testing::PrintToString(errors);
    std::sort(errors.begin(), errors.end());  // in the order they were found
    EXPECT_EQ(errors[0].rfind("broken.png: ", 0) + errors[1].rfind("missing.png: ", 0), 0u);

    auto atlas = loader->atlas("items");
    ASSERT_TRUE(atlas);
    EXPECT_FLOAT_EQ(atlas->texture("star_1").width(), 8);  // 16 pixels at twice the size
    EXPECT_FLOAT_EQ(atlas->texture("big").width(), 32);    // baked at its own scale
    auto frames = atlas->frames("star_");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].region().x, 16);  // sorted by name
    EXPECT_FLOAT_EQ(loader->texture("logo").width(), 5);
    EXPECT_TRUE(loader->texture("star_0"));  // found in the atlas
    EXPECT_TRUE(loader->font("gold") && loader->font("gold")->glyph(U'A'));
    ASSERT_TRUE(loader->particles("fire"));
    EXPECT_EQ(loader->particles("fire")->maxParticles, 30);
    EXPECT_EQ(*loader->text("notes"), "plain");
    ASSERT_TRUE(loader->sound("click"));
    EXPECT_GT(loader->sound("click")->seconds(), 0.2);
    EXPECT_FALSE(loader->texture("broken"));
    EXPECT_FALSE(loader->texture("splash") == Texture());
    loader->remove("splash");
    EXPECT_FALSE(loader->texture("splash"));
}

TEST_F(Loader, ReadsPicturesAgainAfterALostContext) {
    loader->enqueue("items.xml");
    loader->load(nullptr, nullptr);
    for (int i = 0; i < 3; ++i) platform->deliver();
    auto source = loader->atlas("items")->texture("star_1").source();
    ASSERT_TRUE(source->hasPixels());
    // Straight pixels are kept premultiplied: half opacity halves the colour.
    EXPECT_EQ(source->pixels()[size_t(40 * 4 + 2)], 100);
    source->uploaded(7, 1);  // the GPU has them now: they are let go
    EXPECT_FALSE(source->hasPixels());
    bool restored = false;
    loader->restoreTextures([&] { restored = true; });
    EXPECT_TRUE(loader->restoring());
    for (int i = 0; i < 3; ++i) platform->deliver();
    EXPECT_TRUE(restored);
    EXPECT_TRUE(source->hasPixels());
    EXPECT_EQ(source->glName(1), 0u);  // to be uploaded again
    // A loader that dies with reads in flight hears nothing more.
    loader->enqueue("splash.png");
    bool heard = false;
    loader->load(nullptr, [&](const std::vector<std::string>&) { heard = true; });
    loader.reset();
    platform->deliver();
    EXPECT_FALSE(heard);
}

TEST(PictureDecoder, AJpegWithMoreHuffmanSymbolsThanATableHoldsNeverReachesTheDecoder) {
    // A table of 16 counts that add up to 300 symbols, one more than a table's 256 for each test.
    auto table = [](std::vector<uint8_t> into) {
        into.push_back(0x00);  // class and id
        for (int i = 0; i < 16; ++i) into.push_back(i < 15 ? 20 : 0);
        return into;
    };
    const std::vector<uint8_t> start = {0xFF, 0xD8};
    std::vector<uint8_t> beforeFrame = start;
    beforeFrame.insert(beforeFrame.end(), {0xFF, 0xC4, 0x01, 0x3F});
    beforeFrame = table(beforeFrame);
    beforeFrame.resize(beforeFrame.size() + 300, 1);
    // After a scan whose data holds a stuffed byte and a restart marker.
    std::vector<uint8_t> afterScan = start;
    afterScan.insert(afterScan.end(), {0xFF, 0xDA, 0x00, 0x04, 0x01, 0x00, 0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD3, 0x56});
    afterScan.insert(afterScan.end(), {0xFF, 0xC4, 0x01, 0x3F});
    afterScan = table(afterScan);
    // A segment of one good table that claims a byte more: the next table's counts are read past its end.
    std::vector<uint8_t> pastItsEnd = start;
    pastItsEnd.insert(pastItsEnd.end(), {0xFF, 0xC4, 0x00, 0x15, 0x00, 0x01});
    pastItsEnd.insert(pastItsEnd.end(), 15, 0);
    pastItsEnd.insert(pastItsEnd.end(), {0x05, 0x01});
    pastItsEnd.insert(pastItsEnd.end(), 16, 20);
    // Behind bytes that the decoder skips as padding before the frame header.
    std::vector<uint8_t> afterPadding = start;
    afterPadding.insert(afterPadding.end(), {0xFF, 0xE0, 0x00, 0x02, 0x32, 0xDB, 0x00});
    afterPadding.insert(afterPadding.end(), beforeFrame.begin() + 2, beforeFrame.end());
    // Behind fill bytes before the start marker.
    std::vector<uint8_t> afterFill = {0xFF};
    afterFill.insert(afterFill.end(), beforeFrame.begin(), beforeFrame.end());
    for (const auto& bytes : {beforeFrame, afterScan, pastItsEnd, afterPadding, afterFill}) {
        const engine::DecodedPicture picture = engine::decodePicture(bytes);
        EXPECT_NE(picture.error.find("Huffman"), std::string::npos) << picture.error;
    }
}

// Where the picture writer puts a file made in memory: at the end of the vector `into`.
static void appendBytes(void* into, void* data, int size) {
    auto* bytes = static_cast<uint8_t*>(data);
    auto* out = static_cast<std::vector<uint8_t>*>(into);
    out->insert(out->end(), bytes, bytes + size);
}

TEST(PictureDecoder, AJpegScanThatDecodesWithATableNeverDefinedIsRefused) {
    std::vector<uint8_t> rgb(16 * 8 * 3, 90), jpeg;
    stbi_write_jpg_to_func(appendBytes, &jpeg, 16, 8, 3, rgb.data(), 90);
    const engine::DecodedPicture good = engine::decodePicture(jpeg);
    ASSERT_EQ(good.error, "");
    EXPECT_EQ(good.width, 16);
    // The scan's first component now names tables 3, which the file never defines.
    const std::vector<uint8_t> startOfScan = {0xFF, 0xDA};
    const auto scan = std::search(jpeg.begin(), jpeg.end(), startOfScan.begin(), startOfScan.end());
    ASSERT_NE(scan, jpeg.end());
    scan[6] = 0x33;
    EXPECT_NE(engine::decodePicture(jpeg).error.find("Huffman"), std::string::npos);
}

TEST(PictureDecoder, APngChunkThatClaimsMoreThanTheFileHoldsIsRefusedBeforeRoomIsSetAsideForIt) {
    std::vector<uint8_t> png;
    std::vector<uint8_t> rgba(4 * 4 * 4, 200);
    stbi_write_png_to_func(appendBytes, &png, 4, 4, 4, rgba.data(), 16);
    ASSERT_EQ(engine::decodePicture(png).error, "");
    // The picture data now claims two gigabytes.
    const std::vector<uint8_t> idat = {'I', 'D', 'A', 'T'};
    const auto chunk = std::search(png.begin(), png.end(), idat.begin(), idat.end());
    ASSERT_NE(chunk, png.end());
    chunk[-4] = 0x80, chunk[-3] = chunk[-2] = chunk[-1] = 0;
    EXPECT_NE(engine::decodePicture(png).error.find("claims more bytes"), std::string::npos);
}

// A small file can claim a picture of gigabytes; the claim is weighed before any pixel is decoded, with the
// limits of the game's own pictures or the smaller ones of downloads.
TEST(PictureDecoder, APictureThatClaimsMorePixelsThanItsLimitIsRefusedBeforeDecoding) {
    std::vector<uint8_t> png;
    std::vector<uint8_t> rgba(4 * 4 * 4, 200);
    stbi_write_png_to_func(appendBytes, &png, 4, 4, 4, rgba.data(), 16);
    auto claiming = [&png](uint32_t width, uint32_t height) {
        std::vector<uint8_t> bytes = png;
        constexpr size_t widthAt = 16;  // in the header chunk, after the signature, its length and its type
        for (int i = 0; i < 4; ++i) {
            bytes[widthAt + i] = uint8_t(width >> (24 - 8 * i));
            bytes[widthAt + 4 + i] = uint8_t(height >> (24 - 8 * i));
        }
        return bytes;
    };
    struct Case {
        uint32_t width, height;
        const PictureLimits& limits;
        bool tooLarge;
    };
    const Case cases[] = {
        {4096, 4096, bakedPictureLimits, false},      {8192, 2049, bakedPictureLimits, true},
        {8193, 1, bakedPictureLimits, true},          {8192, 8192, bakedPictureLimits, true},
        {1024, 1024, downloadedPictureLimits, false}, {1025, 4, downloadedPictureLimits, true},
        {4, 1025, downloadedPictureLimits, true},
    };
    for (const Case& c : cases) {
        const DecodedPicture picture = decodePicture(claiming(c.width, c.height), c.limits);
        // A claim within the limit reaches the decoder, which finds too few pixels for it.
        EXPECT_EQ(picture.error.find("too large") != std::string::npos, c.tooLarge)
            << c.width << " x " << c.height << ": " << picture.error;
        EXPECT_NE(picture.error, "");
    }
    EXPECT_EQ(decodePicture(png, downloadedPictureLimits).width, 4);
    std::vector<uint8_t> long_ = png;
    long_.resize(downloadedPictureLimits.maxBytes + 1);
    EXPECT_NE(decodePicture(long_, downloadedPictureLimits).error.find("too long"), std::string::npos);
    EXPECT_EQ(decodePicture(long_).error, "");
}

TEST_F(Loader, PrefetchedPicturesServeTheLoadThatFollows) {
    auto ahead = loader->prefetch({"items.xml", "splash.png", "notes.txt"});
    for (int i = 0; i < 3; ++i) platform->deliver();
    // What is on disk now no longer matters to the prefetched pictures: the load takes them as they were.
    writePng(folder / "items.png", 8, 8);
    std::filesystem::remove(folder / "splash.png");
    std::vector<std::string> errors{"not yet"};
    for (auto f : {"items.xml", "splash.png", "notes.txt"}) loader->enqueue(f);
    loader->load(nullptr, [&](const std::vector<std::string>& e) { errors = e; });
    for (int i = 0; i < 4; ++i) platform->deliver();
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
    EXPECT_EQ(loader->atlas("items")->texture("big").source()->pixelWidth(), 64);
    EXPECT_FLOAT_EQ(loader->texture("splash").width(), 10);
    EXPECT_EQ(*loader->text("notes"), "plain");

    // Taken once: a second load reads the file again, and a dropped prefetch leaves the file to the load.
    auto dropped = loader->prefetch({"items.png"});
    for (int i = 0; i < 3; ++i) platform->deliver();
    dropped.reset();
    writePng(folder / "items.png", 16, 4);
    loader->enqueue("items.png");
    loader->load(nullptr, nullptr);
    for (int i = 0; i < 3; ++i) platform->deliver();
    EXPECT_EQ(loader->texture("items").source()->pixelWidth(), 16);

    // A load that asks while the picture is still decoding waits for that decode.
    writePng(folder / "splash.png", 6, 6);
    ahead = loader->prefetch({"splash.png"});
    loader->enqueue("splash.png");
    bool done = false;
    loader->load(nullptr, [&](const std::vector<std::string>& e) { done = e.empty(); });
    for (int i = 0; i < 3; ++i) platform->deliver();
    EXPECT_TRUE(done);
    EXPECT_EQ(loader->texture("splash").source()->pixelWidth(), 6);
}

TEST_F(Loader, PicturesNotDrawnForAWhileAreParkedAndComeBackWhenDrawn) {
    for (auto f : {"items.xml", "splash.png"}) loader->enqueue(f);
    loader->load(nullptr, nullptr);
    for (int i = 0; i < 4; ++i) platform->deliver();
    auto waiting = loader->texture("splash").source();
    auto drawn = loader->atlas("items")->texture("big").source();
    const std::vector<uint8_t> pixels = waiting->pixels().toVector();
    drawn->uploaded(7, 1);
    loader->parkUnused(10);
    loader->parkUnused(10 + AssetLoader::parkAfter - 0.5);
    EXPECT_TRUE(waiting->hasPixels());  // not yet
    loader->parkUnused(10 + AssetLoader::parkAfter);
    EXPECT_FALSE(waiting->hasPixels());
    EXPECT_TRUE(waiting->parked());
    EXPECT_FALSE(drawn->parked());  // it is on the GPU already
    ASSERT_TRUE(waiting->unpark());
    EXPECT_EQ(waiting->pixels().toVector(), pixels);
    EXPECT_FALSE(waiting->parked());
}

TEST_F(Loader, PackedPicturesWaitAsTheirFilesBytesUntilFirstDrawn) {
    using Hold = AssetLoader::Hold;
    loader->enqueue("items.xml", Hold::Packed);
    loader->enqueue("splash.png", Hold::Packed);
    loader->enqueue("broken.png", Hold::Packed);
    loader->enqueue("loose.xml");
    std::vector<std::string> errors;
    loader->load(nullptr, [&](const std::vector<std::string>& e) { errors = e; });
    for (int i = 0; i < 4; ++i) platform->deliver();
    // A file that is no picture says so at its load, as a decoded one would.
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_EQ(errors[0].rfind("broken.png: not a PNG or JPEG", 0), 0u) << errors[0];

    const Texture big = loader->atlas("items")->texture("big");
    auto page = big.source();
    EXPECT_EQ(page->pixelWidth(), 64);
    EXPECT_EQ(page->pixelHeight(), 32);
    EXPECT_FLOAT_EQ(big.uv().x, 0.5f);
    EXPECT_TRUE(page->parked());
    EXPECT_FALSE(page->hasPixels());
    EXPECT_FLOAT_EQ(loader->texture("splash").width(), 10);
    EXPECT_TRUE(loader->texture("logo").source()->hasPixels());  // decoded, as asked

    // A lost context leaves them as they are; the first draw decodes them.
    bool restored = false;
    loader->restoreTextures([&] { restored = true; });
    for (int i = 0; i < 3; ++i) platform->deliver();
    EXPECT_TRUE(restored);
    EXPECT_TRUE(page->parked());
    ASSERT_TRUE(page->unpark());
    EXPECT_EQ(page->pixels()[size_t(40 * 4 + 2)], 100);

    // Packing holds for the queue it was asked for only.
    loader->enqueue("splash.png");
    loader->load(nullptr, nullptr);
    for (int i = 0; i < 3; ++i) platform->deliver();
    EXPECT_TRUE(loader->texture("splash").source()->hasPixels());
}
