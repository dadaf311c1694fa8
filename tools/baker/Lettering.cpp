/*
 * Paints a character by stacking up to three coverage masks, taken from the font face, into one
 * image just large enough for them all. Mask and glyph tops are measured upwards from the baseline
 * while image rows run downwards, so positions are converted by subtracting from the common top.
 * The fill takes its colour from the height of each row above the baseline, which makes gradients
 * line up between characters.
 */
#include "tools/baker/Lettering.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace baker {
namespace {

struct Layer {
    const GlyphMask* mask;
    int dy;  // pixels the layer is moved down
};

// Straight-alpha "over" of one colour with the given coverage.
void over(std::uint8_t* pixel, Colour colour, double coverage) {
    // The mask's coverage scales the colour's own alpha, so a half covered pixel of an opaque
    // colour counts as half transparent.
    double a = colour.a / 255.0 * coverage;
    if (a <= 0) return;
    double below = pixel[3] / 255.0;
    double out = a + below * (1 - a);
    auto mixChannel = [&](std::uint8_t top, std::uint8_t bottom) {
        return static_cast<std::uint8_t>(std::lround((top * a + bottom * below * (1 - a)) / out));
    };
    pixel[0] = mixChannel(colour.r, pixel[0]);
    pixel[1] = mixChannel(colour.g, pixel[1]);
    pixel[2] = mixChannel(colour.b, pixel[2]);
    pixel[3] = static_cast<std::uint8_t>(std::lround(out * 255));
}

}  // namespace

double Lettering::reach() const {
    // Both strokes are centred on the outline, so half the wider one lies outside it.
    return std::max(recipe_.strokePixels(), recipe_.fattenPixels()) / 2;
}

Colour Lettering::fillAt(double height) const {
    const auto& stops = recipe_.fill;
    if (stops.size() == 1 || capHeight_ <= 0) return stops.front();
    // With three stops, a capital of 20 pixels and height 5, t is 0.75 * 2 = 1.5: halfway between
    // the second and third colour. Heights above the capital or below the baseline take the end
    // colours.
    double t = std::clamp((capHeight_ - height) / capHeight_, 0.0, 1.0) * static_cast<double>(stops.size() - 1);
    // At the baseline t equals the last index; holding `low` one below it keeps `low + 1` in
    // range.
    auto low = std::min(static_cast<std::size_t>(t), stops.size() - 2);
    return Colour::mix(stops[low], stops[low + 1], t - static_cast<double>(low));
}

PaintedGlyph Lettering::paint(const FontFace& face, char32_t c) const {
    // The mask is given half a stroke's width, the part that lies outside the outline.
    auto fill = face.mask(c, recipe_.fattenPixels() / 2);
    if (fill.width == 0 || fill.height == 0) return {};
    GlyphMask ink;
    if (recipe_.strokePixels() > 0) ink = face.mask(c, recipe_.strokePixels() / 2);
    int drop = static_cast<int>(std::lround(recipe_.shadow * recipe_.size));
    bool inked = ink.width > 0;
    // Back to front: shadow, ink line, fill.
    std::array<Layer, 3> layers{{{inked && drop > 0 ? &ink : nullptr, drop}, {inked ? &ink : nullptr, 0}, {&fill, 0}}};

    // The bounds start from the fill and grow to take in the other layers, so that no layer is
    // written outside the image.
    int left = fill.left, right = fill.left + fill.width, top = fill.top, bottom = fill.top - fill.height;
    for (const auto& layer : layers) {
        if (!layer.mask) continue;
        left = std::min(left, layer.mask->left);
        right = std::max(right, layer.mask->left + layer.mask->width);
        top = std::max(top, layer.mask->top - layer.dy);
        bottom = std::min(bottom, layer.mask->top - layer.dy - layer.mask->height);
    }
    PaintedGlyph glyph{Image(right - left, top - bottom), left, top};
    Colour shade = recipe_.ink;
    shade.a = static_cast<std::uint8_t>(std::lround(shade.a * recipe_.shadowAlpha));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const auto* mask = layers[i].mask;
        if (!mask) continue;
        // With an ink top of 22, a fill top of 20 and a drop of 3, the ink starts at row 0, the
        // fill at row 2 and the shadow at row 3.
        int x0 = mask->left - left, y0 = top - (mask->top - layers[i].dy);
        for (int y = 0; y < mask->height; ++y) {
            // Half a pixel less than the row's upper edge: the colour is taken at the middle of
            // the row.
            double height = mask->top - layers[i].dy - y - 0.5;
            Colour colour = i == 0 ? shade : i == 1 ? recipe_.ink : fillAt(height);
            for (int x = 0; x < mask->width; ++x) {
                if (auto coverage = mask->at(x, y)) over(glyph.image.pixel(x0 + x, y0 + y), colour, coverage / 255.0);
            }
        }
    }
    return glyph;
}

}  // namespace baker
