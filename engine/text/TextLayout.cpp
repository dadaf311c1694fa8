#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace engine::text {

namespace {

// Widths within this much of the box still fit (rounding of scaled advances).
constexpr float slack = 0.01f;
constexpr int shrinkSteps = 12;
constexpr float smallestShare = 0.1f;

bool blank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0;
}

// Lines of Japanese may not begin with closing marks, small kana, iteration or long-vowel marks, nor end with
// opening marks.
bool noLineStart(char32_t c) {
    static constexpr std::u32string_view marks =
        U"、。，．・：；？！‼⁇⁈⁉ー〜～‐゠–ゝゞヽヾ々〻）］｝〕〉》」』】〙〗〟’”｠»"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
        U"｡､･｣ｧｨｩｪｫｬｭｮｯｰ…‥,.!?:;)]}%";
    return marks.find(c) != std::u32string_view::npos;
}
bool noLineEnd(char32_t c) {
    static constexpr std::u32string_view marks = U"（［｛〔〈《「『【〘〖〝‘“｟«｢([{";
    return marks.find(c) != std::u32string_view::npos;
}

struct Item {
    char32_t c;
    const Glyph* glyph;
    float advance, x = 0;
};

struct Line {
    size_t first, end;  // items
    float width;
};

// Where a Japanese line ends best: after the marks that close a clause or a sentence.
bool endsClause(char32_t c) {
    static constexpr std::u32string_view marks = U"、。，．！？」』）】";
    return marks.find(c) != std::u32string_view::npos;
}

class Placer {
public:
    Placer(const BitmapFont& font, const TextFormat& format, float width)
        : font_(font), format_(format), width_(width) {}

    // Lays out one paragraph (no newlines) at `scale` into `lines`.
    void paragraph(std::vector<Item>& items, float scale, std::vector<Line>& lines) const {
        const size_t first = lines.size();
        breakLines(items, scale, width_, false, lines);
        const size_t count = lines.size() - first;
        if (count < 2 || !format_.wordWrap || width_ <= 0 ||
            std::none_of(items.begin(), items.end(), [](const Item& it) { return breaksAnywhere(it.c); }))
            return;
        // Text without blanks fills each line to the brim and leaves the rest, often a letter or two, alone on
        // the last one. Instead, lines end after a clause where one ends near enough, and the narrowest width
        // that needs no more lines shares the text out evenly; never narrower than a word that cannot part.
        float total = 0;
        for (const Item& it : items) total += it.advance;
        const float narrowest = std::max(total / float(count), widestUnbroken(items));
        for (bool clauses : {true, false}) {
            std::vector<Line> trial;
            breakLines(items, scale, width_, clauses, trial);
            if (trial.size() > count) continue;
            float lo = narrowest, hi = width_;
            for (int step = 0; step < balanceSteps && lo < hi; ++step) {
                const float mid = (lo + hi) / 2;
                trial.clear();
                breakLines(items, scale, mid, clauses, trial);
                (trial.size() <= count ? hi : lo) = mid;
            }
            lines.resize(first);
            breakLines(items, scale, hi, clauses, lines);
            return;
        }
    }

private:
    static constexpr int balanceSteps = 14;
    // A line may end after a clause when that leaves at most this share of it empty.
    static constexpr float clauseReach = 1.0f / 3;

    bool canBreakBefore(const std::vector<Item>& items, size_t i) const {
        char32_t before = items[i - 1].c, at = items[i].c;
        if (blank(at)) return false;
        if (blank(before)) return true;
        if (!breaksAnywhere(before) && !breaksAnywhere(at)) return false;
        return !noLineStart(at) && !noLineEnd(before);
    }

    void breakLines(std::vector<Item>& items, float scale, float width, bool clauses, std::vector<Line>& lines) const {
        size_t start = 0;
        bool continued = false;
        do {
            if (continued)
                while (start < items.size() && blank(items[start].c)) ++start;
            size_t end = fill(items, start, scale, width, clauses);
            lines.push_back({start, end, measure(items, start, end)});
            start = end;
            continued = true;
        } while (start < items.size());
    }

    // The widest stretch between two places where a line may break.
    float widestUnbroken(const std::vector<Item>& items) const {
        float widest = 0, run = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            if (blank(items[i].c) || (i > 0 && canBreakBefore(items, i))) run = 0;
            if (!blank(items[i].c)) run += items[i].advance;
            widest = std::max(widest, run);
        }
        return widest;
    }

    // Places items from `start` until a line `width` wide is full; returns where the next line begins.
    // With `clauses`, a line ends after the last clause in it rather than anywhere, if that is near the end.
    size_t fill(std::vector<Item>& items, size_t start, float scale, float width, bool clauses) const {
        bool wrap = format_.wordWrap && width > 0;
        float x = 0, clauseX = 0;
        size_t lastBreak = start, lastClause = start;
        for (size_t i = start; i < items.size(); ++i) {
            float kern = i > start && format_.kerning ? font_.kerning(items[i - 1].c, items[i].c) * scale : 0;
            if (i > start && canBreakBefore(items, i)) {
                lastBreak = i;
                if (endsClause(items[i - 1].c)) lastClause = i, clauseX = x;
            }
            float right = x + kern + items[i].advance;
            if (wrap && i > start && !blank(items[i].c) && right > width + slack) {
                if (clauses && lastClause > start && clauseX >= width * (1 - clauseReach)) return lastClause;
                return lastBreak > start ? lastBreak : i;
            }
            items[i].x = x + kern;
            x = right;
        }
        return items.size();
    }

    static float measure(const std::vector<Item>& items, size_t first, size_t end) {
        while (end > first && blank(items[end - 1].c)) --end;
        return end > first ? items[end - 1].x + items[end - 1].advance : 0;
    }

    const BitmapFont& font_;
    const TextFormat& format_;
    float width_;
};

void place(const BitmapFont& font, std::u32string_view text, float width, float height, const TextFormat& format,
           float size, Layout& out) {
    out.glyphs.clear();
    out.size = size;
    float scale = font.size() > 0 ? size / font.size() : 1;
    Placer placer(font, format, width);
    std::vector<Item> items;
    std::vector<Line> lines;
    std::vector<std::pair<size_t, std::vector<Item>>> paragraphs;  // first line, items
    size_t from = 0;
    while (true) {
        size_t to = text.find(U'\n', from);
        std::u32string_view part = text.substr(from, to == std::u32string_view::npos ? text.npos : to - from);
        items.clear();
        for (char32_t c : part) {
            if (c == U'\r') continue;
            const Glyph* g = font.glyph(blank(c) ? U' ' : c);
            if (!g) g = font.fallback(c);
            if (!g) continue;
            items.push_back({c, g, g->xAdvance * scale + format.letterSpacing});
        }
        size_t firstLine = lines.size();
        placer.paragraph(items, scale, lines);
        paragraphs.emplace_back(firstLine, items);
        if (to == std::u32string_view::npos) break;
        from = to + 1;
    }
    float lineHeight = font.lineHeight() * scale + format.leading;
    float total = float(lines.size()) * lineHeight - format.leading;
    float widest = 0;
    for (auto& l : lines) widest = std::max(widest, l.width);
    float boxWidth = width > 0 ? width : widest;
    float top = height <= 0 || format.vAlign == VAlign::Top ? 0
                : format.vAlign == VAlign::Center           ? (height - total) / 2
                                                            : height - total;
    out.lines = int(lines.size());
    out.fits = (width <= 0 || widest <= width + slack) && (height <= 0 || total <= height + slack);
    float l = 1e30f, r = -1e30f;
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        auto& [firstLine, paragraphItems] = paragraphs[p];
        size_t lastLine = p + 1 < paragraphs.size() ? paragraphs[p + 1].first : lines.size();
        for (size_t li = firstLine; li < lastLine; ++li) {
            const Line& line = lines[li];
            float x0 = format.hAlign == HAlign::Left     ? 0
                       : format.hAlign == HAlign::Center ? (boxWidth - line.width) / 2
                                                         : boxWidth - line.width;
            float y0 = top + float(li) * lineHeight;
            l = std::min(l, x0), r = std::max(r, x0 + line.width);
            for (size_t i = line.first; i < line.end; ++i) {
                const Item& it = paragraphItems[i];
                if (!it.glyph->texture) continue;
                out.glyphs.push_back(
                    {it.glyph, x0 + it.x + it.glyph->xOffset * scale, y0 + it.glyph->yOffset * scale, scale, int(li)});
            }
        }
    }
    out.textBounds = lines.empty() || r < l ? Rect{} : Rect{l, top, r - l, total};
}

}  // namespace

void layoutText(const BitmapFont& font, std::u32string_view text, float width, float height, const TextFormat& format,
                Layout& out) {
    float size = format.size > 0 ? format.size : font.size();
    place(font, text, width, height, format, size, out);
    if (!format.autoScale || out.fits) return;
    // The largest size that fits, between a tenth and the size asked for.
    float lo = size * smallestShare, hi = size;
    place(font, text, width, height, format, lo, out);
    if (!out.fits) return;
    for (int step = 0; step < shrinkSteps; ++step) {
        float mid = (lo + hi) / 2;
        place(font, text, width, height, format, mid, out);
        (out.fits ? lo : hi) = mid;
    }
    place(font, text, width, height, format, lo, out);
}

Layout layoutText(const BitmapFont& font, std::u32string_view text, float width, float height,
                  const TextFormat& format) {
    Layout out;
    layoutText(font, text, width, height, format, out);
    return out;
}

}  // namespace engine::text
