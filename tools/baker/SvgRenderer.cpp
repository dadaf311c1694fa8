/*
 * Draws an SVG held in memory to an image of the size its table row asks for. render loads the
 * document, insists that its own size agrees with the row, lets librsvg paint it through cairo,
 * and has straighten convert the pixels to the image's format. Failures become a BakeError that
 * begins with the caller's label, and the smart pointers release the library objects on those
 * paths too.
 */
#include "tools/baker/SvgRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "tools/baker/BakeError.h"

namespace baker {
namespace {

template <typename T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const {
        if (p) Free(p);
    }
};
// GLib's unref takes an untyped pointer, so one pointer type can own the file, the stream and the
// handle.
void unrefObject(void* object) {
    g_object_unref(object);
}
using ObjectPtr = std::unique_ptr<void, Freer<void, unrefObject>>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, Freer<cairo_surface_t, cairo_surface_destroy>>;
using CairoPtr = std::unique_ptr<cairo_t, Freer<cairo_t, cairo_destroy>>;

// Takes over the error and frees it, so it may be called only once for each; the message is copied
// out first.
std::string firstLine(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message.substr(0, message.find('\n'));
}

// The SVG's own size in px; throws when it has none or gives it in other units.
double ownSide(gboolean has, const RsvgLength& length, std::string_view what, std::string_view label) {
    if (!has) throw BakeError(fmt::format("{}: the SVG has no {}", label, what));
    if (length.unit != RSVG_UNIT_PX) throw BakeError(fmt::format("{}: the SVG's {} is not in px", label, what));
    return length.length;
}

// Cairo stores each pixel as one 32-bit number, alpha on top, with the colours already multiplied
// by alpha; the image wants separate red, green, blue and alpha bytes with the colours undone.
Image straighten(cairo_surface_t* surface, int width, int height) {
    // Cairo may still hold back drawing; the flush must come before the pixels are read directly.
    cairo_surface_flush(surface);
    Image image(width, height);
    const auto* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the stride, which cairo may make longer than the pixels need.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb = row[x];
            std::uint32_t a = argb >> 24;
            auto* out = image.pixel(x, y);
            out[3] = static_cast<std::uint8_t>(a);
            // A fully transparent pixel has no colour to recover, and the division below would be
            // by zero.
            if (a == 0) continue;
            for (int c = 0; c < 3; ++c) {
                std::uint32_t premultiplied = (argb >> (16 - 8 * c)) & 0xff;
                // Half of alpha is added to round to nearest: with alpha 128 a stored 64 gives (64
                // * 255 + 64) / 128 = 128. The cap keeps a colour above its alpha from wrapping
                // round in a byte.
                out[c] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (premultiplied * 255 + a / 2) / a));
            }
        }
    }
    return image;
}

}  // namespace

// Halves round away from zero: 33 at scale 1.5 is 49.5 and gives 50 pixels.
int SvgRenderer::pixels(int logical, double scale) {
    return static_cast<int>(std::lround(logical * scale));
}

Image SvgRenderer::render(std::string_view svg, const std::filesystem::path& folder, int width, int height,
                          double scale, std::string_view label) {
    // A base file inside the folder lets <image href="x.png"> find its neighbours.
    ObjectPtr base(g_file_new_for_path((folder / "source.svg").c_str()));
    // The stream reads the caller's text without copying it; that holds because the handle is
    // loaded in full before this function returns.
    ObjectPtr stream(g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr));
    GError* error = nullptr;
    ObjectPtr handle(rsvg_handle_new_from_stream_sync(G_INPUT_STREAM(stream.get()), G_FILE(base.get()),
                                                      RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    if (!handle) throw BakeError(fmt::format("{}: cannot read the SVG: {}", label, firstLine(error)));
    auto* rsvg = RSVG_HANDLE(handle.get());

    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength ownWidth{}, ownHeight{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(rsvg, &hasWidth, &ownWidth, &hasHeight, &ownHeight, &hasViewBox, &viewBox);
    double w = ownSide(hasWidth, ownWidth, "width", label), h = ownSide(hasHeight, ownHeight, "height", label);
    // A mismatch is refused because the drawing below is fitted to the table's size and would
    // otherwise come out at the wrong scale.
    if (std::abs(w - width) > 1e-6 || std::abs(h - height) > 1e-6) {
        throw BakeError(fmt::format("{}: the SVG is {:g} x {:g}, the table says {} x {}", label, w, h, width, height));
    }

    int pw = pixels(width, scale), ph = pixels(height, scale);
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph));
    CairoPtr cairo(cairo_create(surface.get()));
    // The document is fitted to this viewport, which does the scaling: 100 x 50 at scale 2 is
    // drawn into 200 x 100. The new surface starts transparent, so unpainted parts stay so.
    RsvgRectangle viewport{0, 0, static_cast<double>(pw), static_cast<double>(ph)};
    if (!rsvg_handle_render_document(rsvg, cairo.get(), &viewport, &error)) {
        throw BakeError(fmt::format("{}: cannot draw the SVG: {}", label, firstLine(error)));
    }
    return straighten(surface.get(), pw, ph);
}

}  // namespace baker
