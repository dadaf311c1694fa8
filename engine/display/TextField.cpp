/*
 * Caches the layout of a text and paints one tinted rectangle per glyph from it. Setters that
 * affect the layout only mark it stale; layout() rebuilds it when next asked, so several changes
 * before a drawing cost one layout. paint and textBounds both go through layout() and so never
 * work from stale glyphs.
 */
#include "engine/display/TextField.h"

#include "engine/display/Assign.h"
#include "engine/render/Painter.h"
#include "engine/text/Utf8.h"

namespace engine {

TextField::TextField(float width, float height, std::string text, text::FontPtr font, float size, uint32_t rgb)
    : w_(width), h_(height), text_(std::move(text)), font_(std::move(font)), color_(rgb & 0xffffff) {
    format_.size = size;
}

void TextField::touch() {
    dirty_ = true;
    changed();
}

void TextField::setText(std::string utf8) {
    if (assign(text_, utf8)) touch();
}
void TextField::setFont(text::FontPtr font) {
    if (assign(font_, font)) touch();
}
void TextField::setColor(uint32_t rgb) {
    // The colour plays no part in the layout and is applied in paint, so the cached glyphs stay
    // valid.
    if (assign(color_, rgb & 0xffffff)) changed();
}
void TextField::setFormat(const text::TextFormat& format) {
    format_ = format;
    touch();
}
void TextField::setHAlign(text::HAlign a) {
    if (assign(format_.hAlign, a)) touch();
}
void TextField::setVAlign(text::VAlign a) {
    if (assign(format_.vAlign, a)) touch();
}
void TextField::setAutoScale(bool on) {
    if (assign(format_.autoScale, on)) touch();
}

void TextField::setBox(float width, float height) {
    if (w_ == width && h_ == height) return;
    w_ = width;
    h_ = height;
    touch();
}
// Resizes the box, which makes the text lay out anew, and leaves the scale alone.
void TextField::setWidth(float w) {
    setBox(w, h_);
}
void TextField::setHeight(float h) {
    setBox(w_, h);
}

const text::Layout& TextField::layout() const {
    if (dirty_) {
        if (font_) {
            text::layoutText(*font_, text::decodeUtf8(text_), w_, h_, format_, layout_);
        } else {
            // Without a font the old glyphs must go, or paint would still draw them.
            layout_ = {};
        }
        dirty_ = false;
    }
    return layout_;
}

Rect TextField::textBounds() const {
    return layout().textBounds;
}

DisplayPtr TextField::hitTest(Point local) {
    return DisplayObject::hitTest(local);
}

void TextField::paint(Painter& painter) const {
    float alpha = painter.alpha();
    for (const auto& g : layout().glyphs) {
        const Texture& t = g.glyph->texture;
        painter.rect(t, {g.x, g.y, t.width() * g.scale, t.height() * g.scale}, t.uv(), color_, alpha);
    }
}

}  // namespace engine
