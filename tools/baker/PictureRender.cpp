/*
 * Turns a table row into a drawable render in two stages. prepare builds the finished SVG and
 * digests it, with the sizes, scale and image bytes, into a key; obtain looks that key up in the
 * cache and draws only on a miss. The row is held by pointer, so the rows must outlive their
 * renders and stay where they are.
 */
#include "tools/baker/PictureRender.h"

#include "tools/baker/BakeError.h"
#include "tools/baker/Files.h"
#include "tools/baker/Hash.h"
#include "tools/baker/SvgRenderer.h"
#include "tools/baker/Template.h"

namespace baker {
namespace {

// Raise when the way pictures are drawn changes, so that old renders are not reused.
constexpr std::string_view renderVersion = "librsvg render 1";

}  // namespace

PictureRender PictureRender::prepare(const PictureRow& row, double scale, const SvgLibrary& library) {
    auto source = readFile(row.source);
    if (!source) {
        bool exists = std::filesystem::exists(row.source);
        throw BakeError(row.label() + (exists ? ": the source cannot be read" : ": the source is missing"));
    }
    PictureRender render{&row, scale, library.compose(substitute(*source, row.values, row.label()), row.label()), {}};
    Hash hash;
    // The finished SVG is digested, not the file on disk, so a changed row value or a changed
    // library definition that this picture uses gives a new key.
    hash.add(renderVersion).add(render.svg).add(row.width).add(row.height).add(scale);
    for (const auto& file : SvgLibrary::imageFiles(render.svg)) {
        // The SVG holds only the image's name; without its bytes in the digest a repainted image
        // would keep its old render.
        auto bytes = readFile(row.source.parent_path() / file);
        if (!bytes) throw BakeError(row.label() + ": the image " + file + " is missing");
        hash.add(*bytes);
    }
    render.key = hash.hex();
    return render;
}

Image PictureRender::draw() const {
    return SvgRenderer::render(svg, row->source.parent_path(), row->width, row->height, scale, row->label());
}

Image PictureRender::obtain(const RenderCache& cache) const {
    if (auto cached = cache.load(key)) return std::move(*cached);
    auto image = draw();
    cache.store(key, image);
    return image;
}

int PictureRender::pixelWidth() const {
    return SvgRenderer::pixels(row->width, scale);
}
int PictureRender::pixelHeight() const {
    return SvgRenderer::pixels(row->height, scale);
}

}  // namespace baker
