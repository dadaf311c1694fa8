// A text in a bitmap font drawn into a box, with alignment, wrapping, kerning and shrink-to-fit; the glyphs
// are tinted with the colour (fonts baked white take any colour).
#pragma once

#include <cstdint>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/text/TextLayout.h"

namespace engine {

class TextField : public DisplayObject {
public:
    TextField(float width, float height, std::string text, text::FontPtr font, float size = 0, uint32_t rgb = 0xffffff);

    const std::string& text() const { return text_; }
    void setText(std::string utf8);
    const text::FontPtr& font() const { return font_; }
    void setFont(text::FontPtr font);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb);
    const text::TextFormat& format() const { return format_; }
    void setFormat(const text::TextFormat& format);
    void setHAlign(text::HAlign a);
    void setVAlign(text::VAlign a);
    void setAutoScale(bool on);

    float boxWidth() const { return w_; }
    float boxHeight() const { return h_; }
    void setBox(float width, float height);
    void setWidth(float w) override;
    void setHeight(float h) override;
    // Where the glyphs are, in the field's own coordinates.
    Rect textBounds() const;
    // The layout as drawn (laid out again after a change).
    const text::Layout& layout() const;

    Rect localBounds() const override { return {0, 0, w_, h_}; }
    DisplayPtr hitTest(Point local) override;
    void paint(Painter& painter) const override;

private:
    void touch();

    float w_, h_;
    std::string text_;
    text::FontPtr font_;
    uint32_t color_;
    text::TextFormat format_;
    mutable text::Layout layout_;
    mutable bool dirty_ = true;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace engine
