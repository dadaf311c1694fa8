// A small reader of the XML the baker meets (SVG sources, locale files, its own atlases): it finds elements by their
// byte spans, so that pieces of a document can be copied into another one exactly as they were written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace baker {

struct XmlElement {
    std::string_view name;
    std::size_t begin = 0;         // the '<' of the start tag
    std::size_t contentBegin = 0;  // just after the start tag
    std::size_t contentEnd = 0;    // the '<' of the end tag; contentBegin for an empty element
    std::size_t end = 0;           // just after the element
    std::vector<std::pair<std::string, std::string>> attributes;  // values decoded

    // Empty when the element has no such attribute.
    std::string attribute(std::string_view key) const;
    bool has(std::string_view key) const;
};

class XmlScanner {
public:
    // Throws BakeError on a malformed document, saying what and where (no file name: the caller adds it).
    explicit XmlScanner(std::string_view text) : text_(text) {}

    XmlElement root() const;
    // The root, which must be a <name>.
    XmlElement root(std::string_view name) const;
    // The elements directly inside [from, to), in document order.
    std::vector<XmlElement> children(std::size_t from, std::size_t to) const;
    std::vector<XmlElement> children(const XmlElement& parent) const {
        return children(parent.contentBegin, parent.contentEnd);
    }
    // The character data of [from, to): tags dropped, entities decoded, CDATA kept as written.
    std::string text(std::size_t from, std::size_t to) const;
    std::string_view source() const { return text_; }

    static std::string decode(std::string_view escaped);
    static std::string escape(std::string_view plain);

private:
    // Skips a comment, declaration, processing instruction or CDATA section starting at `at`; npos if none starts
    // there.
    std::size_t skipMarkup(std::size_t at) const;
    XmlElement element(std::size_t at) const;
    std::size_t tagEnd(std::size_t at) const;
    [[noreturn]] void fail(const std::string& what, std::size_t at) const;

    std::string_view text_;
};

}  // namespace baker
