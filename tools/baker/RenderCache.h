// Renders kept in the build folder, named by the digest of everything that made them, so that a changed SVG
// re-renders only its own pictures.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/baker/Image.h"

namespace baker {

class RenderCache {
public:
    explicit RenderCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool has(const std::string& key) const;
    // Empty when missing or damaged.
    std::optional<Image> load(const std::string& key) const;
    void store(const std::string& key, const Image& image) const;
    // Small texts beside the renders: what an output was last made from.
    std::optional<std::string> note(const std::string& name) const;
    void setNote(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path file(const std::string& key) const { return folder_ / (key + ".rgba"); }
    std::filesystem::path folder_;
};

}  // namespace baker
