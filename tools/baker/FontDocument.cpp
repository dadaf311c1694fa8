/*
 * Converts a FontDocument to the XML form of a .fnt file and back. toXml writes the text straight
 * through in a fixed order, while fromXml walks the scanned elements by name. The two must change
 * together: an attribute that fromXml reads as a number has to be written by toXml, or reading
 * fails. The counts and page ids are written for other readers and ignored on the way back, where
 * the position of a page in the list is its number.
 */
#include "tools/baker/FontDocument.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/baker/BakeError.h"
#include "tools/baker/Text.h"
#include "tools/baker/XmlScanner.h"

namespace baker {
namespace {

// Throws when the attribute is not a whole number, so a damaged file is refused instead of being
// read with zeros.
int number(const XmlElement& element, std::string_view key) {
    int value = 0;
    if (!text::toInt(element.attribute(key), value)) {
        throw BakeError(fmt::format("<{}> has no whole number {}", element.name, key));
    }
    return value;
}

// Gathers the items of each block with the given name, in the order the scanner gives them. A
// block that is absent yields an empty list, so a font without kernings is still read.
std::vector<XmlElement> childrenOf(const XmlScanner& scanner, const XmlElement& root, std::string_view block,
                                   std::string_view item) {
    std::vector<XmlElement> found;
    for (const auto& outer : scanner.children(root)) {
        if (outer.name != block) continue;
        for (const auto& inner : scanner.children(outer)) {
            if (inner.name == item) found.push_back(inner);
        }
    }
    return found;
}

// The result points into children, so that vector must outlive it and stay unchanged; null when no
// child has the name.
const XmlElement* childNamed(const std::vector<XmlElement>& children, std::string_view name) {
    auto found = std::find_if(children.begin(), children.end(), [&](const XmlElement& e) { return e.name == name; });
    return found == children.end() ? nullptr : &*found;
}

}  // namespace

std::string FontDocument::toXml() const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
    xml += fmt::format("<info face=\"{}\" size=\"{}\" unicode=\"1\" smooth=\"1\" aa=\"1\"/>\n",
                       XmlScanner::escape(face), size);
    xml +=
        fmt::format("<common lineHeight=\"{}\" base=\"{}\" scaleW=\"{}\" scaleH=\"{}\" pages=\"{}\" packed=\"0\"/>\n",
                    lineHeight, base, pageWidth, pageHeight, pages.size());
    xml += "<pages>\n";
    for (std::size_t i = 0; i < pages.size(); ++i) {
        xml += fmt::format("<page id=\"{}\" file=\"{}\"/>\n", i, XmlScanner::escape(pages[i]));
    }
    xml += fmt::format("</pages>\n<chars count=\"{}\">\n", chars.size());
    for (const auto& c : chars) {
        // Characters are written as decimal code points: U+0041 becomes id 65. The arguments
        // follow the attributes of the text, in which page comes near the end.
        xml += fmt::format(
            "<char id=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" xoffset=\"{}\" yoffset=\"{}\" "
            "xadvance=\"{}\" "
            "page=\"{}\" chnl=\"15\"/>\n",
            static_cast<unsigned>(c.id), c.x, c.y, c.width, c.height, c.xOffset, c.yOffset, c.xAdvance, c.page);
    }
    xml += fmt::format("</chars>\n<kernings count=\"{}\">\n", kernings.size());
    for (const auto& k : kernings) {
        xml += fmt::format("<kerning first=\"{}\" second=\"{}\" amount=\"{}\"/>\n", static_cast<unsigned>(k.first),
                           static_cast<unsigned>(k.second), k.amount);
    }
    return xml + "</kernings>\n</font>\n";
}

FontDocument FontDocument::fromXml(std::string_view xml) {
    XmlScanner scanner(xml);
    auto root = scanner.root("font");
    auto top = scanner.children(root);
    const auto* info = childNamed(top, "info");
    const auto* common = childNamed(top, "common");
    // These two are required because the size and the line measures come from them; the lists
    // below may be empty.
    if (!info || !common) throw BakeError("<font> lacks <info> or <common>");
    FontDocument document;
    document.face = info->attribute("face");
    document.size = number(*info, "size");
    document.lineHeight = number(*common, "lineHeight");
    document.base = number(*common, "base");
    document.pageWidth = number(*common, "scaleW");
    document.pageHeight = number(*common, "scaleH");
    for (const auto& page : childrenOf(scanner, root, "pages", "page"))
        document.pages.push_back(page.attribute("file"));
    for (const auto& c : childrenOf(scanner, root, "chars", "char")) {
        // The values follow the order of FontChar's members, with page second, and not the order
        // of the attributes in the file. All are ints, so a swap would compile unnoticed.
        document.chars.push_back({static_cast<char32_t>(number(c, "id")), number(c, "page"), number(c, "x"),
                                  number(c, "y"), number(c, "width"), number(c, "height"), number(c, "xoffset"),
                                  number(c, "yoffset"), number(c, "xadvance")});
    }
    for (const auto& k : childrenOf(scanner, root, "kernings", "kerning")) {
        document.kernings.push_back({static_cast<char32_t>(number(k, "first")),
                                     static_cast<char32_t>(number(k, "second")), number(k, "amount")});
    }
    return document;
}

// Searches from the front, so the cost grows with the number of characters. The pointer is null
// when the character is absent and holds only until chars is changed.
const FontChar* FontDocument::find(char32_t id) const {
    auto found = std::find_if(chars.begin(), chars.end(), [&](const FontChar& c) { return c.id == id; });
    return found == chars.end() ? nullptr : &*found;
}

}  // namespace baker
