/*
 * Keeps each render as a small header followed by the image's raw bytes, and each note as a plain
 * text file in the same folder. load undoes store and checks the length, so a file cut short
 * counts as missing and is drawn again.
 */
#include "tools/baker/RenderCache.h"

#include <cstdint>
#include <cstring>

#include "tools/baker/Files.h"

namespace baker {
namespace {

// Width, then height, as 32-bit numbers in the machine's own byte order.
constexpr std::size_t headerSize = 8;

}  // namespace

// Looks only at whether the file exists; load can still come back empty for a damaged one.
bool RenderCache::has(const std::string& key) const {
    return std::filesystem::exists(file(key));
}

std::optional<Image> RenderCache::load(const std::string& key) const {
    auto bytes = readFile(file(key));
    if (!bytes || bytes->size() < headerSize) return std::nullopt;
    std::uint32_t size[2];
    std::memcpy(size, bytes->data(), headerSize);
    Image image(static_cast<int>(size[0]), static_cast<int>(size[1]));
    if (bytes->size() != headerSize + image.bytes().size()) return std::nullopt;
    std::memcpy(image.bytes().data(), bytes->data() + headerSize, image.bytes().size());
    return image;
}

void RenderCache::store(const std::string& key, const Image& image) const {
    std::string bytes(headerSize + image.bytes().size(), '\0');
    std::uint32_t size[2] = {static_cast<std::uint32_t>(image.width()), static_cast<std::uint32_t>(image.height())};
    std::memcpy(bytes.data(), size, headerSize);
    std::memcpy(bytes.data() + headerSize, image.bytes().data(), image.bytes().size());
    writeFile(file(key), bytes);
}

// The ending keeps notes apart from the renders, which end in ".rgba".
std::optional<std::string> RenderCache::note(const std::string& name) const {
    return readFile(folder_ / (name + ".note"));
}

void RenderCache::setNote(const std::string& name, const std::string& text) const {
    writeFile(folder_ / (name + ".note"), text);
}

}  // namespace baker
