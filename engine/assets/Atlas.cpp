/*
 * Reads an atlas description in two passes over the same text: pages() tells the caller which
 * images to fetch, and parse() then cuts them into named textures, getting each image through the
 * `page` callback. Both rest on the same helpers, so they agree on the pages and their scale.
 * Helpers report trouble by filling `error` and may carry on, and the result is thrown away at the
 * end if it is not empty; callers must therefore pass in an empty string. The finished atlas keeps
 * its pictures sorted by name, which the prefix searches depend on.
 */
#include "engine/assets/Atlas.h"

#include <algorithm>

#include "engine/assets/Numbers.h"
#include "engine/xml/Xml.h"
#include "platform/Log.h"

namespace engine {

namespace {

// A page is a file beside the description: no folders above it, no absolute path.
bool plainFile(std::string_view name) {
    // The test for an empty name comes first because front() needs a character. Folders below are
    // allowed, as in "sub/a.png", but ".." is refused anywhere, even in "a..b.png".
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

std::optional<xml::Element> readRoot(std::string_view text, std::string& error) {
    auto doc = xml::parse(text);
    if (!doc.ok()) {
        error = doc.error;
        return std::nullopt;
    }
    if (doc.root->name != "atlas") {
        error = "the root is <" + doc.root->name + ">, not <atlas>";
        return std::nullopt;
    }
    // The root is moved out of the document, so the caller owns it and can keep pointers to its
    // elements.
    return std::move(doc.root);
}

// A bad value such as "-2" sets the error and still returns the fallback, so callers have to look
// at `error` afterwards.
float scaleOf(const xml::Element& e, float fallback, std::string& error) {
    std::string text = e.attribute("scale");
    if (text.empty()) return fallback;
    float scale = 0;
    if (!parseFloat(text, scale) || scale <= 0) error = "scale \"" + text + "\" is no positive number";
    return scale > 0 ? scale : fallback;
}

// `pictures` is the element whose children are the page's pictures. It points into the root, which
// must outlive the page.
struct Page {
    std::string image;
    const xml::Element* pictures;
};

std::vector<Page> pagesOf(const xml::Element& root, std::string& error) {
    std::vector<Page> pages;
    // A root with an image is a page itself, with its pictures directly below it. Any <page>
    // elements are added after it.
    if (!root.attribute("image").empty()) pages.push_back({root.attribute("image"), &root});
    for (const xml::Element* p : root.childrenNamed("page")) pages.push_back({p->attribute("image"), p});
    if (pages.empty()) error = "no page image";
    for (auto& p : pages)
        if (!plainFile(p.image)) error = "page image \"" + p.image + "\" is not a file beside the atlas";
    // An error left by scaleOf() before this call also empties the list, so a bad root scale ends
    // in no pages.
    return error.empty() ? pages : std::vector<Page>{};
}

}  // namespace

std::vector<Atlas::PageRef> Atlas::pages(std::string_view text, std::string& error) {
    auto root = readRoot(text, error);
    if (!root) return {};
    float scale = scaleOf(*root, 1, error);
    std::vector<PageRef> refs;
    for (auto& p : pagesOf(*root, error)) refs.push_back({p.image, scale});
    return error.empty() ? refs : std::vector<PageRef>{};
}

std::shared_ptr<Atlas> Atlas::parse(std::string_view text,
                                    const std::function<std::shared_ptr<TextureSource>(const std::string&)>& page,
                                    std::string& error) {
    auto root = readRoot(text, error);
    if (!root) return nullptr;
    float scale = scaleOf(*root, 1, error);
    auto atlas = std::make_shared<Atlas>();
    for (auto& p : pagesOf(*root, error)) {
        auto source = page(p.image);
        if (!source) {
            error = "page " + p.image + " is missing";
            return nullptr;
        }
        for (const xml::Element* pic : p.pictures->childrenNamed("picture")) {
            std::string name = pic->attribute("name");
            int x = 0, y = 0, w = 0, h = 0;
            bool numbers = parseInt(pic->attribute("x"), x) && parseInt(pic->attribute("y"), y) &&
                           parseInt(pic->attribute("w"), w) && parseInt(pic->attribute("h"), h);
            if (name.empty() || !numbers || x < 0 || y < 0 || w <= 0 || h <= 0) {
                error = "picture \"" + name + "\" has no name or no whole x, y, w and h";
                return nullptr;
            }
            // Touching the edge is allowed: on a page 256 wide, x 192 with w 64 ends at 256 and
            // fits, while x 193 ends at 257 and fails.
            if (x + w > source->pixelWidth() || y + h > source->pixelHeight()) {
                error = "picture \"" + name + "\" lies outside its page " + p.image;
                return nullptr;
            }
            float own = scaleOf(*pic, scale, error);
            Rect region{float(x), float(y), float(w), float(h)};
            // A scale is passed on only where the picture's own differs from its page's.
            atlas->add(name, own == source->scale() ? Texture(source, region) : Texture(source, region, own));
        }
    }
    // Catches what did not return at once, such as a picture's bad scale or an error from
    // pagesOf().
    if (!error.empty()) return nullptr;
    return atlas;
}

Texture Atlas::texture(std::string_view name) const {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second;
    // Callers that may do without a picture ask has() first; anything else is a picture the bake lacks.
    platform::logWarning("no picture {} in atlas", name);
    return {};
}

bool Atlas::has(std::string_view name) const {
    return pictures_.find(name) != pictures_.end();
}

std::vector<Texture> Atlas::frames(std::string_view prefix) const {
    std::vector<Texture> out;
    // Names with the same prefix lie side by side in the sorted map, so the walk stops at the
    // first that lacks it. The order is that of text: "run_10" comes before "run_2".
    for (auto it = pictures_.lower_bound(prefix); it != pictures_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    if (out.empty()) platform::logWarning("no picture {} in atlas (frames)", prefix);
    return out;
}

// Walks as frames() does, but finding nothing is not logged.
std::vector<std::string> Atlas::names(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = pictures_.lower_bound(prefix); it != pictures_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

void Atlas::add(std::string name, Texture texture) {
    // A name added twice keeps the later texture.
    pictures_[std::move(name)] = std::move(texture);
}

}  // namespace engine
