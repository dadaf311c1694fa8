/*
 * Wraps one FreeType library, face and stroker, and turns characters into metrics, advances and
 * coverage masks. Handles owns the three objects and reports failed calls through check. Loading a
 * glyph overwrites the single glyph slot of the face, so even the const methods change shared
 * state, and a FontFace must be used by one thread at a time. FreeType's lengths are divided by 64
 * on the way out, so callers see pixels.
 */
#include "tools/baker/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>

#include <fmt/format.h>

#include "tools/baker/BakeError.h"

namespace baker {
namespace {

constexpr double unitsPerPixel = 64.0;  // FreeType's 26.6 fixed point

struct GlyphFreer {
    void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
};
using GlyphPtr = std::unique_ptr<std::remove_pointer_t<FT_Glyph>, GlyphFreer>;

}  // namespace

struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::string file;

    // The stroker and the face belong to the library, so the library goes last. The tests matter
    // when the constructor throws halfway: the later handles are then still null.
    ~Handles() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    void check(FT_Error error, std::string_view what) const {
        if (error) throw BakeError(fmt::format("{}: FreeType cannot {} (error {})", file, what, error));
    }

    FT_UInt index(char32_t c) const { return FT_Get_Char_Index(face, c); }

    // Outlines without hinting, so that the grown shapes keep the designer's curves at every size.
    GlyphPtr load(char32_t c) const {
        // FT_Get_Glyph copies the glyph out of the face's slot, so the caller owns a glyph that
        // the next load does not overwrite.
        check(FT_Load_Glyph(face, index(c), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING), "load a glyph");
        FT_Glyph glyph = nullptr;
        check(FT_Get_Glyph(face->glyph, &glyph), "copy a glyph");
        return GlyphPtr(glyph);
    }
};

// The file name is set first, because check puts it into its messages. If a step throws, handles_
// is already built and frees what was opened before.
FontFace::FontFace(const std::filesystem::path& file, int pixelSize) : handles_(std::make_unique<Handles>()) {
    handles_->file = file.filename().string();
    // One library per face: FreeType's objects are not shared between threads.
    handles_->check(FT_Init_FreeType(&handles_->library), "start");
    handles_->check(FT_New_Face(handles_->library, file.c_str(), 0, &handles_->face), "open the file");
    handles_->check(FT_Set_Pixel_Sizes(handles_->face, 0, static_cast<FT_UInt>(pixelSize)), "set the size");
    handles_->check(FT_Stroker_New(handles_->library, &handles_->stroker), "make a stroker");
}

// Defined here, where Handles is complete; the unique_ptr could not delete it from the header.
FontFace::~FontFace() = default;

// Folders are searched in the order given, with all their subfolders. A folder that is missing or
// fails during the walk sets error, which ends its loop, and the search goes on with the next.
std::filesystem::path FontFace::find(const std::string& file, const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders) {
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            if (it->path().filename() == file) return it->path();
        }
    }
    return {};
}

// FreeType gives index 0, the glyph for missing characters, when the face does not map the
// character.
bool FontFace::has(char32_t c) const {
    return handles_->index(c) != 0;
}

FaceMetrics FontFace::metrics() const {
    const auto& size = handles_->face->size->metrics;
    FaceMetrics metrics{size.ascender / unitsPerPixel, size.descender / unitsPerPixel, size.height / unitsPerPixel, 0};
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(handles_->face, FT_SFNT_OS2));
    if (os2 && os2->version >= 2 && os2->sCapHeight > 0) {
        // The OS/2 table holds the capital height in font units from its version 2 on: 700 units
        // of 1000 per em at 40 pixels make 28.
        metrics.capHeight = os2->sCapHeight * static_cast<double>(size.y_ppem) / handles_->face->units_per_EM;
    } else if (has(U'H')) {
        auto mask = this->mask(U'H', 0);
        // Without that value the painted H is measured: its top row above the baseline is the
        // height of a capital.
        metrics.capHeight = mask.top;
    } else {
        metrics.capHeight = metrics.ascender * 0.7;
    }
    return metrics;
}

double FontFace::advance(char32_t c) const {
    // Loaded with the same flags as the outlines in load, so that the advance is unhinted too and
    // fits the shape. An advance of 1280 is 20 pixels.
    handles_->check(FT_Load_Glyph(handles_->face, handles_->index(c), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING),
                    "load a glyph");
    return handles_->face->glyph->advance.x / unitsPerPixel;
}

double FontFace::kerning(char32_t first, char32_t second) const {
    if (!FT_HAS_KERNING(handles_->face)) return 0;
    FT_Vector delta{};
    // Unfitted keeps fractions of a pixel, which leaves the rounding to the caller.
    FT_Get_Kerning(handles_->face, handles_->index(first), handles_->index(second), FT_KERNING_UNFITTED, &delta);
    return delta.x / unitsPerPixel;
}

GlyphMask FontFace::mask(char32_t c, double grow) const {
    auto glyph = handles_->load(c);
    // Released because the FreeType calls below free the glyph they get and put another in raw;
    // the smart pointer would be left with a dead one.
    FT_Glyph raw = glyph.release();
    if (grow > 0 && raw->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The radius is in 64ths of a pixel, so growing by 1.5 sets 96.
        FT_Stroker_Set(handles_->stroker, static_cast<FT_Fixed>(std::lround(grow * unitsPerPixel)),
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outside border alone, filled, is the glyph grown by the stroke's radius.
        handles_->check(FT_Glyph_StrokeBorder(&raw, handles_->stroker, false, true), "stroke a glyph");
    }
    // On success raw is the new bitmap, on failure still the old glyph. It is therefore given back
    // to its owner before the error is checked, and freed either way.
    auto error = FT_Glyph_To_Bitmap(&raw, FT_RENDER_MODE_NORMAL, nullptr, true);
    glyph.reset(raw);
    handles_->check(error, "render a glyph");
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(raw);
    GlyphMask mask{
        bitmap->left, bitmap->top, static_cast<int>(bitmap->bitmap.width), static_cast<int>(bitmap->bitmap.rows), {}};
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
    // Rows are copied one by one, since FreeType's rows lie pitch bytes apart and may be longer
    // than the width, while the mask's rows follow each other without gaps.
    for (int y = 0; y < mask.height; ++y) {
        const auto* row = bitmap->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap->bitmap.pitch;
        std::copy(row, row + mask.width, mask.coverage.begin() + static_cast<std::ptrdiff_t>(y) * mask.width);
    }
    return mask;
}

}  // namespace baker
