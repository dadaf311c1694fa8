// The atlases of the build's bake spend their texture memory on pictures: each page of an atlas is mostly
// covered, and the pages the game holds at once stay within what a phone gives a game.
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tools/baker/AtlasDocument.h"
#include "tools/baker/Files.h"

using namespace baker;

namespace {

namespace fs = std::filesystem;

constexpr double leastCover = 0.4;                       // of each atlas's pages, by its pictures
constexpr std::int64_t mostBytes = 200ll * 1024 * 1024;  // RGBA of the pages of every atlas, font and loose picture

struct Size {
    std::int64_t width = 0, height = 0;
};

// The size in a PNG's header, without decoding it.
Size pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) {
        return std::int64_t(header[at]) << 24 | std::int64_t(header[at + 1]) << 16 | header[at + 2] << 8 |
               header[at + 3];
    };
    return {word(16), word(20)};
}

std::vector<fs::path> atlases() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(ASSETS_DIR)) {
        if (entry.path().extension() != ".xml") continue;
        const auto text = readFile(entry.path());
        if (text && text->starts_with("<atlas")) found.push_back(entry.path());
    }
    return found;
}

TEST(ShippedAtlases, EveryPageIsMostlyPictures) {
    const auto found = atlases();
    ASSERT_GE(found.size(), 10u) << "the build has not baked its atlases into " << ASSETS_DIR;
    for (const fs::path& file : found) {
        const AtlasDocument atlas = AtlasDocument::fromXml(readFile(file).value());
        std::int64_t pages = 0, pictures = 0;
        for (const std::string& page : atlas.pages) {
            const Size size = pngSize(file.parent_path() / page);
            pages += size.width * size.height;
        }
        for (const AtlasPicture& picture : atlas.pictures) pictures += std::int64_t(picture.w) * picture.h;
        ASSERT_GT(pages, 0) << file;
        EXPECT_GE(double(pictures) / double(pages), leastCover) << file.filename() << " leaves its pages empty";
    }
}

// A theme's pieces take the place of the others, so they are not counted.
TEST(ShippedAtlases, WhatTheGameHoldsFitsTheTextureBudget) {
    std::int64_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ASSETS_DIR)) {
        if (entry.path().extension() != ".png" || entry.path().parent_path().parent_path().filename() == "holydays")
            continue;
        const Size size = pngSize(entry.path());
        bytes += size.width * size.height * 4;
    }
    EXPECT_LE(bytes, mostBytes) << bytes / (1024 * 1024) << " MiB";
}

}  // namespace
