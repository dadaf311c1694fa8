/*
 * Reads both forms of a font file through one path: the reader picks the form from the first
 * character that counts and hands each entry to a visitor as the same `Line`. The visitor in
 * `parse` gathers pages, glyphs and kernings in locals, and the font is built only once the whole
 * text has been accepted, so a failure never yields half a font. `pageFiles` runs the same reader
 * for the page names alone, which lets a caller load the pages before `parse` asks for them.
 * Afterwards glyphs and kernings are plain hash lookups by code point.
 */
#include "engine/text/BitmapFont.h"

#include <cmath>
#include <map>

#include "engine/assets/Numbers.h"
#include "engine/xml/Xml.h"
#include "platform/Log.h"

namespace engine::text {

namespace {

// 8388608 bytes; `pageFiles` and `parse` both refuse longer text before reading any of it.
constexpr size_t maxBytes = 8 << 20;
constexpr int maxGlyphs = 100000;

// One line of the font file: its tag and its key=value pairs.
struct Line {
    // The tag and values are views into the font text or the parsed XML document, so a visitor
    // must copy whatever it keeps.
    std::string_view tag;
    std::vector<std::pair<std::string_view, std::string_view>> values;

    std::string_view get(std::string_view key) const {
        for (auto& [k, v] : values)
            if (k == key) return v;
        // A missing key and an empty value look the same to the caller; of a repeated key the
        // first value counts.
        return {};
    }
};

// `page id=0 file="my font.png"` gives the tag `page` and the pairs id → 0 and file → my font.png.
// An '=' has to follow its key directly; a key without one gets an empty value.
Line readLine(std::string_view line) {
    Line out;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    auto word = [&] {
        size_t from = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '=' && line[i] != '\r') ++i;
        return line.substr(from, i - from);
    };
    skipBlanks();
    out.tag = word();
    for (skipBlanks(); i < line.size(); skipBlanks()) {
        std::string_view key = word();
        std::string_view value;
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                size_t close = line.find('"', i + 1);
                // An unclosed quote takes the rest of the line, and the clamp below keeps `i` from
                // passing the end.
                if (close == std::string_view::npos) close = line.size();
                value = line.substr(i + 1, close - i - 1);
                i = std::min(close + 1, line.size());
            } else {
                value = word();
            }
        } else if (key.empty()) {
            ++i;  // a stray '='
        }
        if (!key.empty()) out.values.emplace_back(key, value);
    }
    return out;
}

template <typename Visit>
void eachTextLine(std::string_view text, Visit& visit) {
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        Line line = readLine(text.substr(start, end - start));
        // Blank lines count too, so the number in an error matches the line in the file.
        ++number;
        if (!line.tag.empty() && !visit(line, "line " + std::to_string(number))) return;
        start = end + 1;
    }
}

// The XML form holds the same entries as elements, the lists of pages, characters and kernings each in an
// element of its own.
template <typename Visit>
bool eachXmlEntry(std::string_view text, Visit& visit, std::string& error) {
    auto doc = xml::parse(text);
    if (!doc.ok() || doc.root->name != "font") {
        error = doc.ok() ? "the root is <" + doc.root->name + ">, not <font>" : doc.error;
        return false;
    }
    int number = 0;
    auto entry = [&](const xml::Element& e) {
        Line line;
        line.tag = e.name;
        for (auto& [k, v] : e.attributes) line.values.emplace_back(k, v);
        return visit(line, "<" + e.name + "> " + std::to_string(++number));
    };
    for (const xml::Element& e : doc.root->children) {
        bool list = e.name == "pages" || e.name == "chars" || e.name == "kernings";
        if (!list) {
            // Stopping early still returns true: the text was readable XML, and the visitor has
            // put its own reason in `error`.
            if (!entry(e)) return true;
            continue;
        }
        for (const xml::Element& inner : e.children)
            if (!entry(inner)) return true;
    }
    return true;
}

// Visits every entry of either form; false with `error` when the text is neither.
template <typename Visit>
bool eachEntry(std::string_view text, Visit visit, std::string& error) {
    // The set also holds the bytes of a UTF-8 byte order mark, so XML that starts with one is
    // still known by its '<'.
    size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (first != std::string_view::npos && text[first] == '<') return eachXmlEntry(text, visit, error);
    eachTextLine(text, visit);
    return true;
}

// Accepts relative names that never step up: `img/gold.png` passes, while `/gold.png` and
// `../gold.png` do not.
bool plainFile(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

// The first character fills the upper 32 bits, so order matters: (65, 86) and (86, 65) are
// different keys. The cast comes before the shift because `char32_t` may be only 32 bits wide.
uint64_t pairKey(char32_t a, char32_t b) {
    return uint64_t(a) << 32 | b;
}

}  // namespace

BitmapFont::BitmapFont(std::string face, float size, float lineHeight, float baseline)
    : face_(std::move(face)), size_(size), lineHeight_(lineHeight), base_(baseline) {}

// An id added again overwrites its glyph. Pointers from `glyph()` survive additions, since the map
// keeps its elements in place when it grows.
void BitmapFont::addGlyph(Glyph glyph) {
    glyphs_[glyph.id] = std::move(glyph);
}

void BitmapFont::addKerning(char32_t first, char32_t second, float amount) {
    kernings_[pairKey(first, second)] = amount;
}

const Glyph* BitmapFont::glyph(char32_t c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

const Glyph* BitmapFont::fallback(char32_t missing) const {
    // `insert` reports true only for a character not seen before. This const method writes to
    // `reported_`, so two threads may not call it on one font at once.
    if (reported_.insert(missing).second)
        platform::logWarning("font {} has no glyph U+{:04X}", face_, static_cast<uint32_t>(missing));
    return glyph(U'?');
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = kernings_.find(pairKey(first, second));
    return it == kernings_.end() ? 0 : it->second;
}

std::vector<std::string> BitmapFont::pageFiles(std::string_view text) {
    std::vector<std::string> files;
    if (text.size() > maxBytes) return files;
    std::string error;
    bool read = eachEntry(
        text,
        [&](const Line& line, const std::string&) {
            if (line.tag == "page") files.emplace_back(line.get("file"));
            return true;
        },
        error);
    if (!read) return {};
    // One unacceptable name, or a page without a file, empties the whole list rather than
    // shortening it.
    for (auto& f : files)
        if (!plainFile(f)) return {};
    return files;
}

std::shared_ptr<BitmapFont> BitmapFont::parse(std::string_view text,
                                              const std::function<Texture(const std::string& file)>& page,
                                              std::string& error) {
    if (text.size() > maxBytes) {
        error = "font file larger than " + std::to_string(maxBytes) + " bytes";
        return nullptr;
    }
    std::string face;
    float size = 0, lineHeight = 0, base = 0, scale = 1;
    bool common = false;
    std::map<int, Texture> pages;
    std::vector<Glyph> glyphs;
    std::vector<std::pair<uint64_t, float>> kernings;
    // Returning false from the visitor ends the walk, so the first failure is the one reported.
    auto fail = [&](const std::string& where, const std::string& what) {
        error = where + ": " + what;
        return false;
    };
    // Ids are read as floats, which hold whole numbers exactly up to 16777216, well above the last
    // code point, 1114111.
    auto codePoint = [](float id) { return id >= 0 && id <= 0x10FFFF; };
    auto number = [](const Line& l, std::string_view key, float& out) {
        std::string_view v = l.get(key);
        return !v.empty() && parseFloat(v, out);
    };
    bool read = eachEntry(
        text,
        [&](const Line& l, const std::string& at) {
            if (l.tag == "info") {
                face = std::string(l.get("face"));
                number(l, "size", size);
            } else if (l.tag == "common") {
                if (!number(l, "lineHeight", lineHeight) || !number(l, "base", base))
                    return fail(at, "no lineHeight or base");
                // The scale divides metrics as they are read, so it reaches only the entries after
                // this one, and zero must be refused.
                if (!l.get("scale").empty() && (!number(l, "scale", scale) || scale <= 0)) return fail(at, "bad scale");
                common = true;
            } else if (l.tag == "page") {
                int id = 0;
                std::string file(l.get("file"));
                if (!parseInt(l.get("id"), id) || !plainFile(file))
                    return fail(at, "a page needs an id and a file beside the font");
                Texture t = page(file);
                if (!t) return fail(at, "page " + file + " is missing");
                pages[id] = t;
            } else if (l.tag == "char") {
                if (glyphs.size() >= size_t(maxGlyphs)) return fail(at, "too many characters");
                float id = 0, x = 0, y = 0, w = 0, h = 0, xo = 0, yo = 0, adv = 0, pageId = 0;
                if (!number(l, "id", id) || !number(l, "x", x) || !number(l, "y", y) || !number(l, "width", w) ||
                    !number(l, "height", h) || !number(l, "xoffset", xo) || !number(l, "yoffset", yo) ||
                    !number(l, "xadvance", adv) || !codePoint(id) || w < 0 || h < 0) {
                    return fail(at, "a character needs id, x, y, width, height, xoffset, yoffset and xadvance");
                }
                // A character without a page key belongs to page 0.
                if (!l.get("page").empty() && !number(l, "page", pageId)) pageId = -1;
                // A page number past the range of ints names no page either.
                auto p = std::abs(pageId) < 1e9f ? pages.find(int(pageId)) : pages.end();
                if (p == pages.end()) return fail(at, "the character's page is not listed before it");
                const Texture& pt = p->second;
                // Coordinates are relative to the page's region, which may itself be part of a
                // larger texture.
                if (x < 0 || y < 0 || x + w > pt.region().width || y + h > pt.region().height) {
                    return fail(at, "character " + std::to_string(int(id)) + " lies outside its page");
                }
                Glyph g;
                g.id = char32_t(id);
                // The region's corner is added to reach source coordinates: with a region at (100,
                // 50), a character at (2, 2) is cut at (102, 52). One without area, such as a
                // space, gets no texture but keeps its advance.
                if (w > 0 && h > 0)
                    g.texture = Texture(pt.source(), {pt.region().x + x, pt.region().y + y, w, h}, scale);
                g.xOffset = xo / scale;
                g.yOffset = yo / scale;
                g.xAdvance = adv / scale;
                glyphs.push_back(std::move(g));
            } else if (l.tag == "kerning") {
                float first = 0, second = 0, amount = 0;
                if (!number(l, "first", first) || !number(l, "second", second) || !number(l, "amount", amount) ||
                    !codePoint(first) || !codePoint(second)) {
                    return fail(at, "a kerning needs first, second (characters) and amount");
                }
                // With a scale of 2, an amount of -2 is stored as -1.
                kernings.emplace_back(pairKey(char32_t(first), char32_t(second)), amount / scale);
            }
            return true;
        },
        error);
    // `read` is false only for unreadable XML; a visitor's failure shows in `error` alone, which
    // therefore has to be empty when `parse` is called.
    if (!read || !error.empty()) return nullptr;
    if (!common) {
        error = "no common line";
        return nullptr;
    }
    // A negative size counts by its magnitude: -48 at scale 2 gives 24.
    auto font = std::make_shared<BitmapFont>(face, std::abs(size) / scale, lineHeight / scale, base / scale);
    // A font without a usable size takes its line height instead, so that text can still be scaled
    // relative to it.
    if (font->size_ <= 0) font->size_ = font->lineHeight_;
    for (auto& g : glyphs) font->addGlyph(std::move(g));
    // The keys are already packed, so they go straight into the map; a repeated pair keeps its
    // last amount.
    for (auto& [key, amount] : kernings) font->kernings_[key] = amount;
    return font;
}

}  // namespace engine::text
