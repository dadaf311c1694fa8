// A small XML reader for the files the engine reads (atlases, fonts, particle descriptions) and that the
// game reads (locale files, server replies): the whole document as a tree of elements, with limits on
// size and depth so that a hostile file cannot exhaust memory or the stack.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class XmlElement {
public:
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;  // the character data directly inside, entities decoded

    // Null when absent.
    const std::string* attribute(std::string_view key) const;
    std::string attribute(std::string_view key, std::string_view fallback) const;
    // A number attribute; `fallback` when absent or not a number.
    double number(std::string_view key, double fallback = 0) const;
    // The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
    std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;
};

struct XmlLimits {
    size_t maxBytes = 16 << 20;
    int maxDepth = 64;
};

// The root element, or nothing with `error` saying why ("not XML: ...", "too deep", "too large").
std::optional<XmlElement> parseXml(std::string_view text, std::string& error, XmlLimits limits = {});
// Escapes &, <, >, " and ' for an attribute or text.
std::string xmlEscape(std::string_view text);

}  // namespace engine
