// A colour effect by a 4 × 5 matrix: dimming, sepia, highlights, tints.
//
// Rows give the new red, green, blue and alpha as multipliers of (red, green, blue, alpha) and an offset
// on the 0-255 scale of a channel. The adjust calls multiply a change onto what is there, so they combine.
#pragma once

#include <array>
#include <cstdint>

#include "engine/display/Filter.h"

namespace engine {

class ColorMatrixFilter : public Filter {
public:
    using Matrix = std::array<float, 20>;

    ColorMatrixFilter();
    explicit ColorMatrixFilter(const Matrix& matrix);

    const Matrix& matrix() const { return m_; }
    void setMatrix(const Matrix& matrix);
    // Back to the identity.
    void reset();
    // Applies `other` after the current matrix.
    void concat(const Matrix& other);

    // -1 black to 1 white; 0 leaves the picture.
    void adjustBrightness(float value);
    // -1 flat grey to 1 twice the contrast.
    void adjustContrast(float value);
    // -1 grey to 1 twice as colourful.
    void adjustSaturation(float value);

    static const Matrix identity;

private:
    Matrix m_;
};

}  // namespace engine
