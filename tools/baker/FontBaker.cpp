/*
 * Turns each chosen recipe into a .fnt file and its PNG pages, one font after another.
 * FontBaker::bake reads the recipes and the SVG library once and hands each font to a OneFont,
 * which picks a source for each character, hashes its inputs and stops early when that digest
 * equals the one noted at the last bake. Otherwise it paints the glyphs in parallel, then packs,
 * draws and writes them on the calling thread. The stages must keep their order, since the later
 * ones read members that the earlier ones fill.
 */
#include "tools/baker/FontBaker.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "tools/baker/AtlasDocument.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/Files.h"
#include "tools/baker/FontDocument.h"
#include "tools/baker/FontFace.h"
#include "tools/baker/FontRecipe.h"
#include "tools/baker/Hash.h"
#include "tools/baker/ImageFile.h"
#include "tools/baker/Lettering.h"
#include "tools/baker/LocaleCharacters.h"
#include "tools/baker/Parallel.h"
#include "tools/baker/RectPacker.h"
#include "tools/baker/RenderCache.h"
#include "tools/baker/SvgLibrary.h"
#include "tools/baker/SvgRenderer.h"
#include "tools/baker/Utf8.h"

namespace baker {
namespace {

// Raise when the way fonts are baked changes, so that every font is baked again.
constexpr std::string_view fontVersion = "font 1";
// Empty pixels on each side of a glyph, so two neighbours on a page stand at least 4 apart and
// smooth scaling does not pick up the edge of the other.
constexpr int glyphPadding = 2;
constexpr std::size_t mostNamedMissing = 12;

// What draws one character of the font.
struct Source {
    char32_t shown = 0;  // the character whose glyph is drawn (another one for an alias)
    int face = -1;       // index into the faces, or -1 for a picture
    std::string picture;
};

// One painted character. For an alias, id is the character found in texts, not the one painted;
// advance is in pixels, not yet rounded and without tracking.
struct Baked {
    char32_t id = 0;
    PaintedGlyph glyph;
    double advance = 0;
};

// The state of baking one recipe. It keeps references to its four arguments, so these must outlive
// it, and it is meant for a single bake(), since findFaces and chooseSources add to members that
// start empty.
class OneFont {
public:
    OneFont(const FontRecipe& recipe, const FontBakeOptions& options, const SvgLibrary& library,
            const std::string& recipesText)
        : recipe_(recipe), options_(options), library_(library), recipesText_(recipesText) {}

    std::string bake() {
        findFaces();
        chooseSources();
        auto digest = this->digest();
        RenderCache notes(options_.cache);
        auto fnt = options_.output / (recipe_.name + ".fnt");
        auto note = "font-" + recipe_.name;
        // The digest says nothing about the output folder, so a deleted .fnt or first page also
        // leads to a new bake.
        if (notes.note(note) == digest && std::filesystem::exists(fnt) &&
            std::filesystem::exists(options_.output / AtlasDocument::pageFile(recipe_.name, 0))) {
            return fmt::format("{}.fnt: up to date ({} characters)", recipe_.name, sources_.size());
        }
        auto baked = paintAll();
        auto pages = write(baked);
        // Noted only after the files are written: a bake that throws leaves the old note, and the
        // next run tries again.
        notes.setNote(note, digest);
        return fmt::format("{}.fnt: {} characters on {} page{}", recipe_.name, baked.size(), pages,
                           pages == 1 ? "" : "s");
    }

private:
    // Fills paths_ and faces_ in step and in the recipe's order, which is also the order of
    // preference in faceFor. One missing font fails the recipe, even if the others could draw all
    // its characters.
    void findFaces() {
        for (const auto& file : recipe_.faces) {
            auto path = FontFace::find(file, options_.fontFolders);
            if (path.empty())
                throw BakeError(fmt::format("{}: the outline font {} is not installed", recipe_.label(), file));
            paths_.push_back(path);
            faces_.push_back(std::make_unique<FontFace>(path, recipe_.size));
        }
    }

    // The first face that has the character wins; later faces only fill its gaps.
    int faceFor(char32_t c) const {
        for (std::size_t i = 0; i < faces_.size(); ++i) {
            if (faces_[i]->has(c)) return static_cast<int>(i);
        }
        return -1;
    }

    // A picture goes before an alias, and an alias before the character's own glyph. Aliases are
    // followed once and only into the faces: with a to b and b to c, a is drawn as b, and a
    // picture given for b is not used for a.
    std::optional<Source> sourceOf(char32_t c) const {
        if (auto picture = recipe_.pictures.find(c); picture != recipe_.pictures.end()) {
            return Source{c, -1, picture->second};
        }
        auto alias = recipe_.aliases.find(c);
        char32_t shown = alias == recipe_.aliases.end() ? c : alias->second;
        int face = faceFor(shown);
        if (face < 0) return std::nullopt;
        return Source{shown, face, {}};
    }

    // Characters from the locales, the text, the pictures and the aliases must have a source, or
    // the bake fails with a list of those that lack one. Characters from ranges are optional.
    void chooseSources() {
        auto required = localeCharacters(options_.locale, recipe_.locales);
        addCharacters(required, recipe_.text, "its own text");
        for (const auto& [c, picture] : recipe_.pictures) addCharacters(required, std::u32string(1, c), "its pictures");
        for (const auto& [c, alias] : recipe_.aliases) addCharacters(required, std::u32string(1, c), "its aliases");
        std::vector<std::string> missing;
        for (const auto& [c, from] : required) {
            if (auto source = sourceOf(c)) {
                sources_.emplace(c, *source);
            } else if (missing.size() < mostNamedMissing) {
                // With 20 missing characters the message names 12 and ends in a single "...",
                // because at 13 entries neither branch applies any more.
                missing.push_back(fmt::format("{} (from {})", utf8::describe(c), from));
            } else if (missing.size() == mostNamedMissing) {
                missing.emplace_back("...");
            }
        }
        if (!missing.empty()) {
            throw BakeError(fmt::format("{}: no outline font of it ({}) draws {}", recipe_.label(),
                                        fmt::join(recipe_.faces, ", "), fmt::join(missing, ", ")));
        }
        // Ranges come last, so characters already chosen are skipped. One that no face draws is
        // left out silently, which lets a recipe name a whole block of which its fonts hold a
        // part.
        for (auto [first, last] : recipe_.ranges) {
            for (char32_t c = first; c <= last; ++c) {
                if (sources_.contains(c)) continue;
                if (auto source = sourceOf(c)) sources_.emplace(c, *source);
            }
        }
    }

    // Whatever changes the output has to go in here, or a stale font passes as up to date. The
    // recipe file is hashed whole, so an edit to one font bakes the others in it again. The thread
    // count stays out, as it only divides the work.
    std::string digest() const {
        Hash hash;
        hash.add(fontVersion).add(recipe_.name).add(recipesText_).add(options_.maxSide);
        // The bytes count as well as the path, so an outline font replaced under the same name is
        // noticed.
        for (const auto& path : paths_) hash.add(path.string()).add(readFile(path).value_or(""));
        for (const auto& [c, source] : sources_) {
            hash.add(utf8::encode(c)).add(utf8::encode(source.shown)).add(source.face).add(source.picture);
        }
        // The composed SVG is hashed, since the symbol's name in the source would not show a
        // change to its drawing.
        for (const auto& [c, symbol] : recipe_.pictures) hash.add(pictureSvg(symbol));
        return hash.hex();
    }

    // The side in whole pixels: 0.8 of size 24 is 19.2, which gives 19.
    int pictureSide() const { return static_cast<int>(std::lround(recipe_.pictureSize * recipe_.size)); }

    std::string pictureSvg(const std::string& symbol) const {
        int side = pictureSide();
        auto svg = fmt::format(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"{0}\" "
            "height=\"{0}\" viewBox=\"0 0 {0} {0}\"><use href=\"#{1}\" width=\"{0}\" height=\"{0}\"/></svg>",
            side, symbol);
        return library_.compose(svg, fmt::format("{} picture #{}", recipe_.label(), symbol));
    }

    // A picture sits centred on the middle of a capital, with a little room on either side.
    Baked paintPicture(char32_t c, const std::string& symbol, double capHeight) const {
        int side = pictureSide();
        auto image = SvgRenderer::render(pictureSvg(symbol), options_.library, side, side, 1,
                                         fmt::format("{} picture #{}", recipe_.label(), symbol));
        double room = 0.05 * recipe_.size;
        // The top is measured upwards from the baseline. With size 40, capitals 28 high and side
        // 40 it is 14 + 20 = 34, so the picture runs from 34 above to 6 below, around the middle
        // at 14; the room is 2 and the advance 44.
        int top = static_cast<int>(std::lround(capHeight / 2 + side / 2.0));
        return {c, {std::move(image), static_cast<int>(std::lround(room)), top}, side + 2 * room};
    }

    std::vector<Baked> paintAll() const {
        std::vector<char32_t> order;
        for (const auto& [c, source] : sources_) order.push_back(c);
        // Sized before the threads start: each one assigns only the slots of its own chunk, so no
        // lock is needed and the result keeps the order of the characters.
        std::vector<Baked> baked(order.size());
        // The first face sets the capital height for all characters, also those drawn by another
        // face.
        double capHeight = faces_.front()->metrics().capHeight;
        // Each thread opens the faces again: FreeType's objects stay on one thread.
        unsigned threads = std::max(1u, options_.threads);
        // Rounded up so that no character is left over: 10 characters on 4 threads give chunks of
        // 3, 3, 3 and 1. With few characters the last parts can begin past the end, and their loop
        // does not run.
        auto chunk = (order.size() + threads - 1) / threads;
        auto errors = runParallel(threads, threads, [&](std::size_t part) {
            std::vector<std::unique_ptr<FontFace>> faces;
            for (const auto& path : paths_) faces.push_back(std::make_unique<FontFace>(path, recipe_.size));
            Lettering lettering(recipe_, capHeight);
            for (auto i = part * chunk; i < std::min(order.size(), (part + 1) * chunk); ++i) {
                const auto& source = sources_.at(order[i]);
                if (source.face < 0) {
                    baked[i] = paintPicture(order[i], source.picture, capHeight);
                    continue;
                }
                const auto& face = *faces[static_cast<std::size_t>(source.face)];
                // An alias takes both the glyph and the advance of the character shown, but keeps
                // its own id.
                baked[i] = {order[i], lettering.paint(face, source.shown), face.advance(source.shown)};
            }
        });
        if (!errors.empty()) throw BakeError(errors.front());
        return baked;
    }

    // Packs and draws the glyphs, writes the files and returns the number of pages. sizes,
    // packing.places and baked share one index, so none of them may be reordered or filtered
    // alone.
    std::size_t write(const std::vector<Baked>& baked) const {
        std::vector<PackSize> sizes;
        for (const auto& b : baked) {
            sizes.push_back({b.glyph.image.width() + 2 * glyphPadding, b.glyph.image.height() + 2 * glyphPadding});
            // Checked with the padding included and before packing, so an oversized glyph is named
            // in the error and no file has been written yet.
            if (!RectPacker::fits(sizes.back(), options_.maxSide)) {
                throw BakeError(fmt::format("{}: {} is larger than a page", recipe_.label(), utf8::describe(b.id)));
            }
        }
        auto packing = RectPacker::pack(sizes, options_.maxSide);
        auto metrics = faces_.front()->metrics();
        Lettering lettering(recipe_, metrics.capHeight);
        FontDocument document;
        document.face = recipe_.name;
        document.size = recipe_.size;
        // The lettering's reach is added once above the baseline and twice to the line height, for
        // room at the top and the bottom. Ascender 30, line height 38 and reach 3 give base 33 and
        // line height 44.
        document.base = static_cast<int>(std::lround(metrics.ascender + lettering.reach()));
        document.lineHeight = static_cast<int>(std::lround(metrics.lineHeight + 2 * lettering.reach()));
        document.pageWidth = packing.pages.front().width;
        document.pageHeight = packing.pages.front().height;
        std::vector<Image> pages;
        for (std::size_t page = 0; page < packing.pages.size(); ++page) {
            pages.emplace_back(packing.pages[page].width, packing.pages[page].height);
            document.pages.push_back(AtlasDocument::pageFile(recipe_.name, static_cast<int>(page)));
        }
        double tracking = recipe_.tracking * recipe_.size;
        for (std::size_t i = 0; i < baked.size(); ++i) {
            const auto& b = baked[i];
            const auto& place = packing.places[i];
            int x = place.x + glyphPadding, y = place.y + glyphPadding;
            // A glyph without pixels, such as a space, draws nothing but still gets its entry
            // below, because the game needs its advance.
            if (!b.glyph.image.empty()) pages[static_cast<std::size_t>(place.page)].draw(b.glyph.image, x, y);
            // The glyph's top counts upwards from the baseline and yoffset downwards from the
            // line's top: base 33 and top 31 give 2. Tracking is added before rounding, so 10.4 +
            // 0.4 becomes 11 and not 10.
            document.chars.push_back({b.id, place.page, x, y, b.glyph.image.width(), b.glyph.image.height(),
                                      b.glyph.left, document.base - b.glyph.top,
                                      static_cast<int>(std::lround(b.advance + tracking))});
        }
        addKernings(document);
        // The pages go first and the .fnt last, so a page that cannot be written leaves no new
        // .fnt that names it.
        for (std::size_t page = 0; page < pages.size(); ++page) {
            writeFile(options_.output / document.pages[page], encodePng(pages[page]));
        }
        writeFile(options_.output / (recipe_.name + ".fnt"), document.toXml());
        return pages.size();
    }

    // Tries each ordered pair of characters from the same face, so the work grows with the square
    // of their number. Pictures take no part. The amount is looked up for the characters shown but
    // stored under the ids, so an alias is kerned like its target.
    void addKernings(FontDocument& document) const {
        for (const auto& [first, a] : sources_) {
            if (a.face < 0) continue;
            for (const auto& [second, b] : sources_) {
                if (b.face != a.face) continue;
                auto amount =
                    static_cast<int>(std::lround(faces_[static_cast<std::size_t>(a.face)]->kerning(a.shown, b.shown)));
                // Amounts that round to nothing are dropped: -0.4 gives no entry, -0.6 gives -1.
                if (amount != 0) document.kernings.push_back({first, second, amount});
            }
        }
    }

    const FontRecipe& recipe_;
    const FontBakeOptions& options_;
    const SvgLibrary& library_;
    const std::string& recipesText_;
    std::vector<std::filesystem::path> paths_;
    std::vector<std::unique_ptr<FontFace>> faces_;
    // Kept sorted by character, which makes the digest, the packing input and the order of the
    // .fnt entries the same from run to run.
    std::map<char32_t, Source> sources_;
};

}  // namespace

// Reports each BakeError instead of throwing it. An error in the recipe file, the wanted names or
// the library ends the run; one inside a font is noted by the inner handler, and the next font is
// still baked.
FontBakeReport FontBaker::bake() const {
    FontBakeReport report;
    try {
        auto text = readFile(options_.recipes);
        if (!text) throw BakeError(options_.recipes.filename().string() + ": cannot be read");
        auto recipes = FontRecipe::parse(*text, options_.recipes.filename().string());
        // All wanted names are checked before the first font is baked, so a misspelt one does not
        // leave half the work done.
        for (const auto& name : options_.only) {
            if (std::none_of(recipes.begin(), recipes.end(), [&](const FontRecipe& r) { return r.name == name; })) {
                throw BakeError(fmt::format("{}: no font \"{}\"", options_.recipes.filename().string(), name));
            }
        }
        auto library = options_.library.empty() ? SvgLibrary() : SvgLibrary::load(options_.library);
        for (const auto& recipe : recipes) {
            if (!options_.only.empty() &&
                std::find(options_.only.begin(), options_.only.end(), recipe.name) == options_.only.end()) {
                continue;
            }
            try {
                report.fonts.push_back(OneFont(recipe, options_, library, *text).bake());
            } catch (const BakeError& error) {
                report.errors.push_back(error.what());
            }
        }
    } catch (const BakeError& error) {
        report.errors.push_back(error.what());
    }
    return report;
}

}  // namespace baker
