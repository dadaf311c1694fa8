/*
 * Keeps one colour matrix and expresses an adjustment as a small matrix that concat multiplies
 * onto it. Changes end in setMatrix, which stores the result and reports it through touched().
 */
#include "engine/display/ColorMatrixFilter.h"

namespace engine {

namespace {
// How much each channel adds to what the eye sees as brightness.
constexpr float lumR = 0.299f, lumG = 0.587f, lumB = 0.114f;
using M = ColorMatrixFilter::Matrix;
}  // namespace

const ColorMatrixFilter::Matrix ColorMatrixFilter::identity{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

ColorMatrixFilter::ColorMatrixFilter() : Filter(Kind::ColorMatrix), m_(identity) {}
ColorMatrixFilter::ColorMatrixFilter(const Matrix& matrix) : Filter(Kind::ColorMatrix), m_(matrix) {}

void ColorMatrixFilter::setMatrix(const Matrix& matrix) {
    m_ = matrix;
    touched();
}

void ColorMatrixFilter::reset() {
    setMatrix(identity);
}

// Treats both matrices as having a fifth row 0 0 0 0 1, so o's own offset enters only in column 4.
// The order matters: o works on what the current matrix puts out.
void ColorMatrixFilter::concat(const Matrix& o) {
    Matrix r{};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 5; ++j) {
            float sum = j == 4 ? o[size_t(i * 5 + 4)] : 0;
            for (int k = 0; k < 4; ++k) sum += o[size_t(i * 5 + k)] * m_[size_t(k * 5 + j)];
            r[size_t(i * 5 + j)] = sum;
        }
    }
    setMatrix(r);
}

void ColorMatrixFilter::adjustBrightness(float v) {
    float o = v * 255;
    concat(M{1, 0, 0, 0, o, 0, 1, 0, 0, o, 0, 0, 1, 0, o, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustContrast(float v) {
    // The offset keeps 128 in place: v = 1 gives s = 2 and o = -128, so 128 stays 128 and 192
    // becomes 256.
    float s = v + 1, o = 128 * (1 - s);
    concat(M{s, 0, 0, 0, o, 0, s, 0, 0, o, 0, 0, s, 0, o, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustSaturation(float v) {
    float s = v + 1, i = 1 - s;
    // Each colour row adds up to 1, so greys keep their value.
    float r = lumR * i, g = lumG * i, b = lumB * i;
    concat(M{r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0});
}

}  // namespace engine
