/*
 * Shows numbers with pooled digit images that rise and then hide. init() must fill the pools
 * before show() can draw anything. Each digit has its own ring of glyphs with a cursor, and
 * visibility is the mark of use: show() sets it and the end of the tween clears it.
 */
#include "game/play/FloatingDigits.h"

#include <algorithm>

namespace play {

namespace {
constexpr float glyphScale = 0.5f, glyphSpace = 2.5f, rise = 100, above = 30, startAlpha = 2;
constexpr double fadeSeconds = 1.2, softwareSeconds = 0.5, softwareRise = 1.0 / 3;
}  // namespace

void FloatingDigits::init(engine::Container& board, const engine::text::FontPtr& font) {
    if (!digits_[0].empty()) {
        for (const auto& pool : digits_)
            for (const auto& glyph : pool) board.addChild(glyph);
        return;
    }
    for (size_t digit = 0; digit < 10; ++digit) {
        const engine::text::Glyph* glyph = font ? font->glyph(static_cast<char32_t>(U'0' + digit)) : nullptr;
        // Without a font or glyph the slot gets an empty texture, so the pools still have their
        // full sizes.
        const engine::Texture texture = glyph ? glyph->texture : engine::Texture();
        for (int i = 0; i < poolSizes[digit]; ++i) {
            auto image = std::make_shared<engine::Image>(texture);
            // The pivot is the upper right corner, so show() places glyphs by their right edges.
            image->setPivot(texture.width(), 0);
            image->setVisible(false);
            image->setTouchable(false);
            board.addChild(image);
            digits_[digit].push_back(image);
        }
    }
}

std::vector<engine::ImagePtr> FloatingDigits::show(double x, double y, int n, uint32_t color) {
    std::vector<engine::ImagePtr> used;
    if (n <= 0 || digits_[0].empty()) return used;
    // Digits come out from the right: 250 gives 0, 5, 2.
    for (int rest = n; rest > 0; rest /= 10) {
        const size_t digit = static_cast<size_t>(rest % 10);
        auto& pool = digits_[digit];
        engine::ImagePtr free;
        for (int t = 0; t < tries && !free; ++t) {
            const engine::ImagePtr& candidate = pool[current_[digit]];
            // The cursor moves on even past a busy glyph, so the next search starts at a fresh
            // one.
            current_[digit] = (current_[digit] + 1) % pool.size();
            // A glyph is free while hidden; one chosen for this number is not free either.
            if (!candidate->visible() && std::find(used.begin(), used.end(), candidate) == used.end()) free = candidate;
        }
        // The whole number is dropped rather than shown with a gap; glyphs already picked are
        // still hidden and so remain free.
        if (!free) return {};
        used.push_back(free);
    }
    float width = 0;
    for (const auto& glyph : used) {
        glyph->setScale(glyphScale);
        width += glyph->width();
    }
    width += glyphSpace * static_cast<float>(used.size() - 1);
    // The right edge of the last digit. Three glyphs 20 wide make 60 + 5 = 65, so for x = 100 the
    // right edges are 132.5, 110 and 87.5.
    float at = static_cast<float>(x) + width / 2;
    const float top = static_cast<float>(y) - above;
    for (const auto& glyph : used) {
        glyph->setColor(color);
        glyph->setPosition(at, top);
        glyph->setVisible(true);
        at -= glyph->width() + glyphSpace;
        engine::Image* raw = glyph.get();
        auto hide = [raw] { raw->setVisible(false); };
        if (software_) {
            glyph->setAlpha(1);
            animations_.tween(glyph, softwareSeconds, engine::animation::Easing::EaseIn)
                ->to(engine::Property::Y, top - rise * static_cast<float>(softwareRise))
                .onComplete(hide);
        } else {
            // Starting at 2, alpha stays at or above full opacity for the first half of the eased
            // course and fades in the second.
            glyph->setAlpha(startAlpha);
            animations_.tween(glyph, fadeSeconds, engine::animation::Easing::EaseIn)
                ->to(engine::Property::Y, top - rise)
                .fadeTo(0)
                .onComplete(hide);
        }
    }
    return used;
}

}  // namespace play
