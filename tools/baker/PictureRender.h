// One picture at one resolution, ready to draw: its source made self-contained, and the digest naming its render.
#pragma once

#include <string>

#include "tools/baker/Image.h"
#include "tools/baker/PictureRow.h"
#include "tools/baker/RenderCache.h"
#include "tools/baker/SvgLibrary.h"

namespace baker {

struct PictureRender {
    const PictureRow* row = nullptr;
    double scale = 1;
    std::string svg;
    std::string key;

    // Reads, fills in and completes the row's source. Throws BakeError when the source is missing or refers to
    // something nowhere defined.
    static PictureRender prepare(const PictureRow& row, double scale, const SvgLibrary& library);
    // The cached render, or a new one that is then cached.
    Image obtain(const RenderCache& cache) const;
    Image draw() const;
    int pixelWidth() const;
    int pixelHeight() const;
};

}  // namespace baker
