/*
 * Finds elements by searching the text for '<' and records byte offsets instead of building a
 * tree. children steps from sibling to sibling by jumping to the end that element finds for each;
 * to go deeper, a caller passes a found element back to children. Comments, CDATA and declarations
 * are stepped over by skipMarkup before a '<' is taken for a tag. The scanner and the names in its
 * elements are views, so the text must outlive both.
 */
#include "tools/baker/XmlScanner.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include <fmt/format.h>

#include "tools/baker/BakeError.h"
#include "tools/baker/Utf8.h"

namespace baker {
namespace {

constexpr auto npos = std::string_view::npos;

bool nameChar(char c) {
    // Bytes from 0x80 up count as name characters, so non-ASCII UTF-8 names pass whole. The cast
    // matters: isalnum is undefined for negative values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '-' || c == '_' || c == '.' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::string XmlElement::attribute(std::string_view key) const {
    for (const auto& [name, value] : attributes) {
        if (name == key) return value;
    }
    return {};
}

// Tells a missing attribute from one written as key="", which attribute() answers alike.
bool XmlElement::has(std::string_view key) const {
    return std::any_of(attributes.begin(), attributes.end(), [&](const auto& pair) { return pair.first == key; });
}

void XmlScanner::fail(const std::string& what, std::size_t at) const {
    // Lines count from 1; the clamp keeps an offset past the end inside the text.
    auto line =
        1 + std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(std::min(at, text_.size())), '\n');
    throw BakeError(what + " at line " + std::to_string(line));
}

std::size_t XmlScanner::skipMarkup(std::size_t at) const {
    struct Markup {
        std::string_view open, close;
    };
    // Order matters: "<!" also begins the first two openers, so it comes last. Tried earlier, it
    // would end "<!-- a > b -->" at the inner '>'.
    static constexpr std::array<Markup, 4> kinds{{{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}}};
    for (const auto& kind : kinds) {
        if (text_.compare(at, kind.open.size(), kind.open) != 0) continue;
        // Searches after the opener so that its own characters cannot serve as part of the closer.
        auto close = text_.find(kind.close, at + kind.open.size());
        if (close == npos) fail("unclosed " + std::string(kind.open), at);
        return close + kind.close.size();
    }
    return npos;
}

std::size_t XmlScanner::tagEnd(std::size_t at) const {
    // Holds the open quote character, or 0 outside a value. In <a t="x>y"> the first '>' is
    // therefore passed over, and an apostrophe inside double quotes is plain text.
    char quote = 0;
    for (auto i = at; i < text_.size(); ++i) {
        char c = text_[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    fail("unclosed tag", at);
}

// `at` must be the '<' of a start tag; children rules out markup and end tags before calling.
XmlElement XmlScanner::element(std::size_t at) const {
    XmlElement found;
    found.begin = at;
    auto close = tagEnd(at);
    auto i = at + 1;
    while (i < close && nameChar(text_[i])) ++i;
    found.name = text_.substr(at + 1, i - at - 1);
    if (found.name.empty()) fail("a tag without a name", at);
    bool empty = text_[close - 1] == '/';
    // Leaves out the '/' of <a/>, which the loop below would otherwise take for a malformed
    // attribute.
    auto attributesEnd = empty ? close - 1 : close;
    while (true) {
        while (i < attributesEnd && blank(text_[i])) ++i;
        if (i >= attributesEnd) break;
        auto nameBegin = i;
        while (i < attributesEnd && nameChar(text_[i])) ++i;
        auto name = text_.substr(nameBegin, i - nameBegin);
        while (i < attributesEnd && blank(text_[i])) ++i;
        // An attribute without a value, as in <a b>, ends up here too.
        if (name.empty() || i >= attributesEnd || text_[i] != '=') fail("a malformed attribute", nameBegin);
        ++i;
        while (i < attributesEnd && blank(text_[i])) ++i;
        char quote = i < attributesEnd ? text_[i] : 0;
        if (quote != '"' && quote != '\'') fail("an unquoted attribute", nameBegin);
        // Needs no npos check: tagEnd stopped at a '>' outside quotes, so each quote opened before
        // it is also closed before it.
        auto valueEnd = text_.find(quote, i + 1);
        found.attributes.emplace_back(std::string(name), decode(text_.substr(i + 1, valueEnd - i - 1)));
        i = valueEnd + 1;
    }
    found.contentBegin = close + 1;
    if (empty) {
        found.contentEnd = found.end = found.contentBegin;
        return found;
    }
    // Walk to the matching end tag, counting nested elements of any name.
    int depth = 1;
    // For <g><g/><p></p></g> the depth goes 1, 1 after <g/>, 2 in <p>, 1 after </p> and 0 at the
    // last tag, where the element ends.
    auto pos = found.contentBegin;
    while (true) {
        pos = text_.find('<', pos);
        if (pos == npos) fail(fmt::format("<{}> is never closed", found.name), at);
        // Must come before the tag handling, or tags inside a comment or CDATA would change the
        // depth.
        if (auto skipped = skipMarkup(pos); skipped != npos) {
            pos = skipped;
            continue;
        }
        auto end = tagEnd(pos);
        if (text_[pos + 1] == '/') {
            // Only the end tag that brings the depth to 0 has its name compared. A mismatch deeper
            // down, as in <a><b></c></a>, shows when children reads <b> itself.
            if (--depth == 0) {
                // Starts after "</"; trailing blanks are dropped so that "</g >" still matches.
                auto name = text_.substr(pos + 2, end - pos - 2);
                while (!name.empty() && blank(name.back())) name.remove_suffix(1);
                if (name != found.name) fail(fmt::format("</{}> closes <{}>", name, found.name), pos);
                found.contentEnd = pos;
                found.end = end + 1;
                return found;
            }
        } else if (text_[end - 1] != '/') {
            ++depth;
        }
        pos = end + 1;
    }
}

XmlElement XmlScanner::root() const {
    // Scans the whole text, so a malformed element after the root throws as well; of several
    // top-level elements, the first is returned.
    auto all = children(0, text_.size());
    if (all.empty()) fail("no root element", 0);
    return all.front();
}

XmlElement XmlScanner::root(std::string_view name) const {
    auto found = root();
    if (found.name != name) throw BakeError(fmt::format("the root is not <{}>", name));
    return found;
}

// Text between elements is ignored, and nested elements are skipped with their parent.
std::vector<XmlElement> XmlScanner::children(std::size_t from, std::size_t to) const {
    std::vector<XmlElement> found;
    auto pos = from;
    while (pos < to) {
        pos = text_.find('<', pos);
        // find can run beyond the span: a parent's own end tag stands exactly at `to` and would
        // otherwise be reported below as an end tag without a start.
        if (pos == npos || pos >= to) break;
        if (auto skipped = skipMarkup(pos); skipped != npos) {
            pos = skipped;
            continue;
        }
        if (text_[pos + 1] == '/') fail("an end tag without a start", pos);
        found.push_back(element(pos));
        pos = found.back().end;
    }
    return found;
}

std::string XmlScanner::text(std::size_t from, std::size_t to) const {
    std::string out;
    auto pos = from;
    while (pos < to) {
        auto open = text_.find('<', pos);
        // Without a further tag in the span, the remaining text up to `to` is the last piece.
        if (open == npos || open > to) open = to;
        out += decode(text_.substr(pos, open - pos));
        if (open >= to) break;
        // Tested before skipMarkup, which would drop the section's text along with its markers.
        if (text_.compare(open, 9, "<![CDATA[") == 0) {
            auto close = text_.find("]]>", open);
            if (close == npos) fail("unclosed CDATA", open);
            out += text_.substr(open + 9, close - open - 9);
            pos = close + 3;
        } else if (auto skipped = skipMarkup(open); skipped != npos) {
            pos = skipped;
        } else {
            // Drops just the tag, not what it encloses: "a<b>c</b>" gives "ac".
            pos = tagEnd(open) + 1;
        }
    }
    return out;
}

// Works in one pass, so "&amp;lt;" becomes "&lt;" and not "<".
std::string XmlScanner::decode(std::string_view escaped) {
    struct Entity {
        std::string_view name, text;
    };
    static constexpr std::array<Entity, 5> named{
        {{"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}}};
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        auto semicolon = escaped[i] == '&' ? escaped.find(';', i) : npos;
        // An ordinary character, or an '&' with no ';' after it, is copied as it is.
        if (semicolon == npos) {
            out += escaped[i];
            continue;
        }
        auto name = escaped.substr(i + 1, semicolon - i - 1);
        auto known = std::find_if(named.begin(), named.end(), [&](const Entity& e) { return e.name == name; });
        if (known != named.end()) {
            out += known->text;
        } else if (name.size() > 1 && name[0] == '#') {
            // "&#xE9;" has the name "#xE9": hex, digits "E9", code point 0xE9. "&#233;" reaches
            // the same one in decimal.
            bool hex = name[1] == 'x' || name[1] == 'X';
            auto digits = std::string(name.substr(hex ? 2 : 1));
            out += utf8::encode(static_cast<char32_t>(std::stoul(digits, nullptr, hex ? 16 : 10)));
        } else {
            // An unknown entity stays as written, with its '&' and ';'.
            out += escaped.substr(i, semicolon - i + 1);
        }
        i = semicolon;
    }
    return out;
}

// The result fits text or a double-quoted attribute; apostrophes stay bare, so it does not suit a
// single-quoted one. decode turns it back into `plain`.
std::string XmlScanner::escape(std::string_view plain) {
    std::string out;
    for (char c : plain) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace baker
