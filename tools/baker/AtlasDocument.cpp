/*
 * Converts an atlas description to XML and back. Writing picks the flat form for one page and
 * nested page elements otherwise; reading accepts both and turns the nesting back into a page
 * index on each picture. The two directions share one rule about scale: a picture without the
 * attribute has the atlas's scale.
 */
#include "tools/baker/AtlasDocument.h"

#include <fmt/format.h>

#include "tools/baker/BakeError.h"
#include "tools/baker/Text.h"
#include "tools/baker/XmlScanner.h"

namespace baker {
namespace {

std::string pictureXml(const AtlasPicture& picture, double atlasScale) {
    auto line = fmt::format("<picture name=\"{}\" x=\"{}\" y=\"{}\" w=\"{}\" h=\"{}\"",
                            XmlScanner::escape(picture.name), picture.x, picture.y, picture.w, picture.h);
    // With an atlas scale of 2, a picture at 2 gets no attribute and one at 1.5 gets scale="1.5".
    if (picture.scale != atlasScale) line += fmt::format(" scale=\"{:g}\"", picture.scale);
    return line + "/>\n";
}

int number(const XmlElement& element, std::string_view key) {
    int value = 0;
    if (!text::toInt(element.attribute(key), value)) {
        throw BakeError(fmt::format("<{}> has no whole number {}", element.name, key));
    }
    return value;
}

// An absent attribute gives `otherwise`, but one that is present and does not parse throws, so a
// typing slip does not pass as the default.
double decimal(const XmlElement& element, std::string_view key, double otherwise) {
    double value = otherwise;
    if (element.has(key) && !text::toDouble(element.attribute(key), value)) {
        throw BakeError(fmt::format("<{}> has no number {}", element.name, key));
    }
    return value;
}

// The atlas's scale must already be in `document`, because it is the default for each picture.
// Elements with other names are skipped, which lets the root be read here even if it also holds
// pages.
void readPictures(const XmlScanner& scanner, const XmlElement& parent, int page, AtlasDocument& document) {
    for (const auto& element : scanner.children(parent)) {
        if (element.name != "picture") continue;
        document.pictures.push_back({element.attribute("name"), page, number(element, "x"), number(element, "y"),
                                     number(element, "w"), number(element, "h"),
                                     decimal(element, "scale", document.scale)});
    }
}

}  // namespace

// `page` counts from 0 but the file names count from 1, and the first has no number: index 1 gives
// "-2".
std::string AtlasDocument::pageFile(std::string_view atlas, int page) {
    return page == 0 ? fmt::format("{}.png", atlas) : fmt::format("{}-{}.png", atlas, page + 1);
}

std::string AtlasDocument::toXml() const {
    std::string xml;
    if (pages.size() == 1) {
        xml = fmt::format("<atlas image=\"{}\" scale=\"{:g}\">\n", pages[0], scale);
        for (const auto& picture : pictures) xml += pictureXml(picture, scale);
    } else {
        xml = fmt::format("<atlas scale=\"{:g}\">\n", scale);
        // Pictures are picked by page index, so they may be in any order; one whose index has no
        // page is not written.
        for (std::size_t page = 0; page < pages.size(); ++page) {
            xml += fmt::format("<page image=\"{}\">\n", pages[page]);
            for (const auto& picture : pictures) {
                if (picture.page == static_cast<int>(page)) xml += pictureXml(picture, scale);
            }
            xml += "</page>\n";
        }
    }
    return xml + "</atlas>\n";
}

AtlasDocument AtlasDocument::fromXml(std::string_view xml) {
    XmlScanner scanner(xml);
    auto root = scanner.root("atlas");
    AtlasDocument document;
    document.scale = decimal(root, "scale", 1);
    if (root.has("image")) {
        document.pages.push_back(root.attribute("image"));
        readPictures(scanner, root, 0, document);
    }
    // The page is added before its pictures are read, so its index is the size less one: 0 for the
    // first page.
    for (const auto& page : scanner.children(root)) {
        if (page.name != "page") continue;
        document.pages.push_back(page.attribute("image"));
        readPictures(scanner, page, static_cast<int>(document.pages.size()) - 1, document);
    }
    return document;
}

}  // namespace baker
