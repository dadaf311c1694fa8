// A small XML reader for outside text (server replies, level documents, locale files, atlas descriptions):
// it bounds size, depth and node count, and gives back a plain tree or an error that says what is wrong.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xml {

struct Element {
    std::string name;  // as written, with any namespace prefix ("soap:Body")
    std::string text;  // the element's own text and CDATA, entities decoded
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;

    // The name without its namespace prefix ("Body").
    std::string_view localName() const;
    // The first child whose local name is `name`, or null.
    const Element* child(std::string_view name) const;
    // The first element below this one (depth first, this one excluded) whose local name is `name`, or null.
    const Element* find(std::string_view name) const;
    // The children whose local name is `name`, in document order.
    std::vector<const Element*> childrenNamed(std::string_view name) const;
    // An attribute's value by name (prefix ignored), or `fallback`.
    std::string attribute(std::string_view name, std::string fallback = "") const;
    // The text of the child `name`, trimmed of blanks at both ends, or "" when there is none.
    std::string childText(std::string_view name) const;
};

struct Limits {
    size_t maxBytes = 8 << 20;
    int maxDepth = 64;
    size_t maxElements = 500000;
};

struct Document {
    std::optional<Element> root;
    std::string error;  // empty when the text was read
    bool ok() const { return root.has_value(); }
};

Document parse(std::string_view text, const Limits& limits = {});

// Blanks at both ends removed.
std::string trim(std::string_view text);
// Text with &, <, >, " and ' escaped, for writing documents.
std::string escape(std::string_view text);

}  // namespace xml
