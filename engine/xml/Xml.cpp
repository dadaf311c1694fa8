/*
 * Reads XML text into a tree of elements that owns its strings, and looks things up in that tree
 * by names without their prefix. parse checks the size, then the nesting, before rapidxml sees the
 * text; Converter then copies rapidxml's tree while counting elements. The first failure ends the
 * work with a message in the document and no root.
 */
#include "engine/xml/Xml.h"

#include <algorithm>
#include <string>
#include <utility>

#include <rapidxml/rapidxml.hpp>

namespace xml {

namespace {

// Cuts at the first colon and returns a view into the caller's string, which must outlive it.
std::string_view withoutPrefix(std::string_view name) {
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The deepest nesting of the text, found before the recursive parser sees it, so that a hostile reply
// cannot exhaust the stack. It reads tags as the parser does (names, attributes and their quoted values,
// which may hold "/>"), and skips what the parser skips: comments, CDATA, declarations and processing
// instructions. Where it is unsure it counts deeper, never shallower; it stops where the parser would fail.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool attributeNameChar(char c) {
    return !isBlank(c) && std::string_view("/<>=?!").find(c) == std::string_view::npos;
}

// From just after the '<' of an element: where its tag ends, and whether it closes itself; npos for a tag
// the parser refuses.
std::pair<size_t, bool> tagEnd(std::string_view text, size_t i) {
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i])) ++i;
    };
    while (i < text.size() && !isBlank(text[i]) && std::string_view("/>?").find(text[i]) == std::string_view::npos) ++i;
    // Each round reads one name, '=' and quoted value. The blanks skipped at the start and between
    // rounds leave i on the end of the tag or on a character that no tag may have there.
    for (skipBlanks(); i < text.size() && attributeNameChar(text[i]); skipBlanks()) {
        while (i < text.size() && attributeNameChar(text[i])) ++i;
        skipBlanks();
        if (i >= text.size() || text[i] != '=') return {std::string_view::npos, false};
        ++i;
        skipBlanks();
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return {std::string_view::npos, false};
        // The value ends at the same kind of quote that opened it, so a '>' or the other quote
        // inside it does not end the tag.
        const size_t close = text.find(text[i], i + 1);
        if (close == std::string_view::npos) return {std::string_view::npos, false};
        i = close + 1;
    }
    if (i < text.size() && text[i] == '>') return {i, false};
    if (i + 1 < text.size() && text[i] == '/' && text[i + 1] == '>') return {i + 1, true};
    return {std::string_view::npos, false};
}

// Counts the open elements while walking from '<' to '<'. For "<a><b/></a>", a gives depth 1 and
// deepest 1, b raises deepest to 2 but leaves depth at 1 because it closes itself, and the last
// tag brings depth back to 0: the answer is 2.
int nestingDepth(std::string_view text) {
    text = text.substr(0, text.find('\0'));  // the parser ends there
    int depth = 0, deepest = 0;
    for (size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
        const std::string_view rest = text.substr(i);
        // Gives the last character of the end mark, as the loop searches on from i + 1. Without an
        // end mark it gives the text's size, which ends the loop.
        auto skipTo = [&](std::string_view end) {
            const size_t at = text.find(end, i);
            return at == std::string_view::npos ? text.size() : at + end.size() - 1;
        };
        // Comments and CDATA are tested before the plain "<!" below, which would match them too
        // and stop at the first '>' inside them.
        if (rest.starts_with("<!--")) {
            i = skipTo("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            i = skipTo("]]>");
        } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
            i = skipTo(">");
        } else if (rest.starts_with("</")) {
            // Held at 0, so that surplus closing tags cannot lower the count for the elements
            // after them.
            depth = std::max(0, depth - 1);
        } else {
            const auto [end, closed] = tagEnd(text, i + 1);
            // Raised before the tag's end is checked, so a tag that turns out broken still counts.
            deepest = std::max(deepest, depth + 1);
            if (end == std::string_view::npos) break;
            if (!closed) ++depth;
            i = end;
        }
    }
    return deepest;
}

class Converter {
public:
    explicit Converter(const Limits& limits) : limits_(limits) {}

    // False with the problem when the tree cannot be taken.
    bool convert(const rapidxml::xml_node<>& from, Element& to) {
        // The count runs through the whole recursion, since one converter walks the whole tree.
        // Exactly maxElements elements still pass.
        if (++elements_ > limits_.maxElements)
            return refuse("document has more than " + std::to_string(limits_.maxElements) + " elements");
        if (!take(from.name(), from.name_size(), to.name)) return false;
        for (auto* a = from.first_attribute(); a; a = a->next_attribute()) {
            auto& [name, value] = to.attributes.emplace_back();
            if (!take(a->name(), a->name_size(), name) || !take(a->value(), a->value_size(), value)) return false;
        }
        for (auto* node = from.first_node(); node; node = node->next_sibling()) {
            if (node->type() == rapidxml::node_data || node->type() == rapidxml::node_cdata) {
                // take replaces what its target holds, so each piece goes through a string of its
                // own and is then appended: "a<b/>c" gives the text "ac".
                std::string text;
                if (!take(node->value(), node->value_size(), text)) return false;
                to.text += text;
            } else if (node->type() == rapidxml::node_element) {
                // The child is filled in place. The recursion adds to the child's own lists and
                // not to this one, so the reference stays valid meanwhile.
                to.children.emplace_back();
                if (!convert(*node, to.children.back())) return false;
            }
        }
        return true;
    }

    const std::string& problem() const { return problem_; }

private:
    // The parser decodes "&#0;", and "&#;" or "&#A;" without a number, to a NUL, which no document may hold:
    // written out again it would end the text there.
    bool take(const char* text, size_t size, std::string& into) {
        // Copies by size and not up to a terminator, or a NUL inside the text would cut it short
        // before the check could see it.
        into.assign(text, size);
        return into.find('\0') == std::string::npos || refuse("not XML: a character reference names no character");
    }

    // Returns false so that a caller can note the problem and fail in one expression.
    bool refuse(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }

    const Limits& limits_;
    size_t elements_ = 0;
    std::string problem_;
};

}  // namespace

std::string_view Element::localName() const {
    return withoutPrefix(name);
}

// The pointer leads into the children vector: adding or removing children there can leave it
// dangling. The same holds for find and childrenNamed.
const Element* Element::child(std::string_view wanted) const {
    for (const Element& c : children) {
        if (c.localName() == wanted) return &c;
    }
    return nullptr;
}

// A child's whole subtree is searched before its next sibling, so a match deep in the first child
// wins over a second child of that name.
const Element* Element::find(std::string_view wanted) const {
    for (const Element& c : children) {
        if (c.localName() == wanted) return &c;
        if (const Element* below = c.find(wanted)) return below;
    }
    return nullptr;
}

std::vector<const Element*> Element::childrenNamed(std::string_view wanted) const {
    std::vector<const Element*> found;
    for (const Element& c : children) {
        if (c.localName() == wanted) found.push_back(&c);
    }
    return found;
}

// The first match wins, also between attributes that differ in nothing but their prefix.
std::string Element::attribute(std::string_view wanted, std::string fallback) const {
    for (const auto& [key, value] : attributes) {
        if (withoutPrefix(key) == wanted) return value;
    }
    return fallback;
}

std::string Element::childText(std::string_view wanted) const {
    const Element* c = child(wanted);
    return c ? trim(c->text) : std::string();
}

Document parse(std::string_view text, const Limits& limits) {
    Document document;
    if (text.size() > limits.maxBytes) {
        document.error = "document is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return document;
    }
    if (nestingDepth(text) > limits.maxDepth) {
        document.error = "document is nested deeper than " + std::to_string(limits.maxDepth);
        return document;
    }
    // rapidxml parses in place: it needs a writable, zero-terminated text, and its nodes point
    // into it. The buffer therefore has to live as long as the tree is read.
    std::string buffer(text);
    rapidxml::xml_document<> dom;
    try {
        // With this flag a closing tag must name the element it closes; without it "<a></b>" would
        // be accepted.
        dom.parse<rapidxml::parse_validate_closing_tags>(buffer.data());
    } catch (const rapidxml::parse_error& e) {
        document.error = std::string("not XML: ") + e.what();
        return document;
    }
    // Text with nothing but blanks gives no node at all and ends in the error below.
    const rapidxml::xml_node<>* top = dom.first_node();
    while (top && top->type() != rapidxml::node_element) top = top->next_sibling();
    if (!top) {
        document.error = "no element";
        return document;
    }
    // Filled apart from the document and moved in after success, so a half-converted tree never
    // makes ok() true.
    Element root;
    Converter converter(limits);
    if (!converter.convert(*top, root)) {
        document.error = converter.problem();
        return document;
    }
    document.root = std::move(root);
    return document;
}

std::string trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Leaves early for empty or blank text, where the length below could not be worked out. For "
    // a b " first is 1 and last is 3, so three characters remain.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Reads each input character once, so the '&' of an entity just written is not escaped again.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace xml
