// A texture atlas: named pictures on one or more pages, read from
//   <atlas image="NAME.png" scale="2"><picture name x y w h/>...</atlas>
// or, for an atlas split over several textures,
//   <atlas scale="2"><page image="NAME.png"><picture .../></page><page image="NAME-2.png">...</page></atlas>
// Coordinates are texture pixels; the logical size is w / scale × h / scale.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

class Atlas {
public:
    struct PageRef {
        std::string image;
        float scale;
    };
    // The page images an atlas description names, with their scale; empty when it cannot be read.
    static std::vector<PageRef> pages(std::string_view xml, std::string& error);
    // `page` gives the source of a page by its image name; a page it cannot give is an error.
    static std::shared_ptr<Atlas> parse(std::string_view xml,
                                        const std::function<std::shared_ptr<TextureSource>(const std::string&)>& page,
                                        std::string& error);

    // An empty texture when the atlas has no such picture.
    Texture texture(std::string_view name) const;
    bool has(std::string_view name) const;
    // The pictures whose names begin with `prefix`, sorted by name (the frames of a clip).
    std::vector<Texture> frames(std::string_view prefix) const;
    std::vector<std::string> names(std::string_view prefix = {}) const;
    void add(std::string name, Texture texture);
    int size() const { return static_cast<int>(pictures_.size()); }

private:
    std::map<std::string, Texture, std::less<>> pictures_;
};

using AtlasPtr = std::shared_ptr<Atlas>;

}  // namespace engine
