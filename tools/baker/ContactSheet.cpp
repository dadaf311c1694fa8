/*
 * Walks the asset folder, tells from each file's extension and root element whether it is a font,
 * an atlas or a loose index, and draws it onto PNG sheets. Atlases and loose pictures are both
 * turned into one list of images with a name and scale, which a shared grid then lays out; fonts
 * take their own path, with sample lines above their pages. The label faces are loaded first
 * because each kind of sheet has a heading. After that a failure is recorded against its file and
 * the walk goes on.
 */
#include "tools/baker/ContactSheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "tools/baker/AtlasDocument.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/Colour.h"
#include "tools/baker/Files.h"
#include "tools/baker/FontDocument.h"
#include "tools/baker/FontFace.h"
#include "tools/baker/ImageFile.h"
#include "tools/baker/Utf8.h"
#include "tools/baker/XmlScanner.h"

namespace baker {
namespace {

// A sheet holds 8 x 6 = 48 cells and is 1600 pixels wide. Margins and label leave a picture a box
// of 184 x 162 in its cell.
constexpr int cellWidth = 200, cellHeight = 200, labelHeight = 22, cellMargin = 8;
constexpr int columns = 8, rowsPerSheet = 6;
constexpr int headerHeight = 40;
constexpr int sheetWidth = columns * cellWidth;
constexpr int labelSize = 13, headerSize = 20;
constexpr std::string_view labelFace = "DejaVuSans-Bold.ttf";
constexpr Colour checkLight{150, 160, 170, 255}, checkDark{118, 128, 140, 255}, labelInk{20, 24, 32, 255};
constexpr Colour paper{226, 230, 234, 255}, fontGround{96, 132, 156, 255};
constexpr int checkSide = 10;
// Lines to set in each font; characters a font lacks are left out.
constexpr std::array<std::string_view, 6> samples{
    "Level 12  Play!  Goals: 30/45",  "Уровень 7 · Заказ · Время 0;59",        "Ğğ İı Şş Çç Öö Üü  «Çok güzel!»",
    "Größe · Élan · ¡Señor! · Città", "レベル１２ ゲームオーバー「ようこそ」", "+1  #250  12 345  1.Set 31.Заказ"};

Image solid(int width, int height, Colour colour) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto* p = image.pixel(x, y);
            p[0] = colour.r, p[1] = colour.g, p[2] = colour.b, p[3] = colour.a;
        }
    }
    return image;
}

// A square is dark when its column and row numbers add up to an odd number, so the top left one is
// light. Only the colour bytes are overwritten; the alpha of 255 comes from solid.
Image checked(int width, int height) {
    Image image = solid(width, height, checkLight);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (((x / checkSide) + (y / checkSide)) % 2 == 0) continue;
            auto* p = image.pixel(x, y);
            p[0] = checkDark.r, p[1] = checkDark.g, p[2] = checkDark.b;
        }
    }
    return image;
}

// Plain labels in a system face, independent of the fonts being looked at.
class Labels {
public:
    explicit Labels(const std::vector<std::filesystem::path>& folders) {
        auto file = FontFace::find(std::string(labelFace), folders);
        // This is thrown while the sheets' labels are being set up, so draw returns with this one
        // error and writes nothing.
        if (file.empty()) throw BakeError(fmt::format("contact sheet: the label font {} is not installed", labelFace));
        small_ = std::make_unique<FontFace>(file, labelSize);
        large_ = std::make_unique<FontFace>(file, headerSize);
    }

    // Draws `text` with its baseline at y, cut at `maxWidth`.
    void write(Image& onto, std::string_view text, int x, int y, int maxWidth, bool large = false) const {
        const auto& face = large ? *large_ : *small_;
        // The pen keeps its fraction and is rounded only where a glyph is placed, so rounding
        // errors do not add up along the line.
        double pen = x;
        for (char32_t c : utf8::decode(text)) {
            if (!face.has(c)) c = U'?';
            auto mask = face.mask(c, 0);
            // The text ends before the first glyph that would cross the limit, with no mark to
            // show that it was cut.
            if (pen + mask.left + mask.width > x + maxWidth) return;
            Image glyph = solid(mask.width, mask.height, labelInk);
            for (int row = 0; row < mask.height; ++row) {
                // The mask's value replaces the ink's alpha, so the soft edges of a glyph blend
                // with whatever is beneath.
                for (int column = 0; column < mask.width; ++column) glyph.pixel(column, row)[3] = mask.at(column, row);
            }
            onto.blend(glyph, static_cast<int>(std::lround(pen)) + mask.left, y - mask.top);
            pen += face.advance(c);
        }
    }

private:
    std::unique_ptr<FontFace> small_, large_;
};

// The common form of atlas and loose pictures, which lets drawGrid treat both alike.
struct Shown {
    std::string name;
    Image image;       // as baked
    double scale = 1;  // baked pixels to the game's units
};

// Reads and decodes one PNG, and throws for a file that cannot be read or decoded, so callers can
// use the result without testing it for emptiness.
Image pagePicture(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (!bytes) throw BakeError(file.filename().string() + ": cannot be read");
    auto image = decodePicture(*bytes);
    if (image.empty()) throw BakeError(file.filename().string() + ": is no picture");
    return image;
}

// One cell: the picture at the game's size, shrunk further only to fit, and its name and size below.
void drawCell(Image& sheet, const Labels& labels, const Shown& shown, int x, int y) {
    int boxW = cellWidth - 2 * cellMargin, boxH = cellHeight - labelHeight - 2 * cellMargin;
    // The smallest of three ratios wins. A 192 x 192 picture of scale 2 gets min(0.5, 0.96, 0.84)
    // = 0.5, its size in the game; a 400 x 200 one of scale 1 gets min(1, 0.46, 0.81) = 0.46 to
    // fit the width.
    double factor = std::min({1 / shown.scale, boxW / static_cast<double>(shown.image.width()),
                              boxH / static_cast<double>(shown.image.height())});
    // A scale below 1 can give a factor above 1; the picture is then drawn as baked rather than
    // enlarged.
    auto image = factor < 1 ? shown.image.shrunk(factor) : shown.image;
    sheet.blend(image, x + (cellWidth - image.width()) / 2, y + cellMargin + (boxH - image.height()) / 2);
    // The label gives the size in the game's units, not the size drawn, so it stays right for a
    // picture that was shrunk to fit.
    auto size = fmt::format(" {:g}x{:g}", std::round(shown.image.width() / shown.scale),
                            std::round(shown.image.height() / shown.scale));
    labels.write(sheet, shown.name + size, x + 4, y + cellHeight - 8, cellWidth - 8);
}

std::vector<std::filesystem::path> drawGrid(const std::string& title, const std::vector<Shown>& pictures,
                                            const Labels& labels, const std::filesystem::path& output,
                                            const std::string& stem) {
    std::vector<std::filesystem::path> written;
    std::size_t perSheet = columns * rowsPerSheet;
    // Rounds up: 50 pictures make (50 + 47) / 48 = 2 sheets. The minimum of 1 gives an empty atlas
    // a sheet too, with its heading above one row of bare paper.
    auto sheets = std::max<std::size_t>(1, (pictures.size() + perSheet - 1) / perSheet);
    for (std::size_t k = 0; k < sheets; ++k) {
        auto first = k * perSheet, last = std::min(pictures.size(), first + perSheet);
        // The last sheet is only as tall as its rows need: 2 pictures left over make 1 row, and a
        // height of 40 + 200 = 240.
        int rows = static_cast<int>((last - first + columns - 1) / columns);
        Image sheet = solid(sheetWidth, headerHeight + std::max(1, rows) * cellHeight, paper);
        sheet.draw(checked(sheetWidth, rows * cellHeight), 0, headerHeight);
        labels.write(sheet, fmt::format("{}: {} pictures, sheet {} of {}", title, pictures.size(), k + 1, sheets), 10,
                     28, sheetWidth - 20, true);
        for (auto i = first; i < last; ++i) {
            int cell = static_cast<int>(i - first);
            // Cells fill from left to right, then down: cell 10 is column 2 of row 1, at x 400 and
            // y 240.
            drawCell(sheet, labels, pictures[i], (cell % columns) * cellWidth,
                     headerHeight + (cell / columns) * cellHeight);
        }
        auto file = output / fmt::format("{}-sheet-{}.png", stem, k + 1);
        writeFile(file, encodePng(sheet));
        written.push_back(file);
    }
    return written;
}

std::vector<Shown> atlasPictures(const std::filesystem::path& xmlFile, std::string_view xml) {
    auto document = AtlasDocument::fromXml(xml);
    std::vector<Image> pages;
    // Page names are resolved beside the XML file, not at the asset root, since an atlas may lie
    // in a subfolder. All pages are decoded once, before any picture is cut from them.
    for (const auto& page : document.pages) pages.push_back(pagePicture(xmlFile.parent_path() / page));
    std::vector<Shown> shown;
    for (const auto& p : document.pictures) {
        shown.push_back({p.name, pages.at(static_cast<std::size_t>(p.page)).crop(p.x, p.y, p.w, p.h), p.scale});
    }
    return shown;
}

// Each entry is a file of its own, so there is nothing to crop. A missing scale means 1, and one
// that stod cannot read throws a standard exception, which draw reports for the whole index.
std::vector<Shown> loosePictures(const std::filesystem::path& xmlFile, std::string_view xml) {
    XmlScanner scanner(xml);
    std::vector<Shown> shown;
    for (const auto& entry : scanner.children(scanner.root())) {
        double scale = 1;
        if (entry.has("scale")) scale = std::stod(entry.attribute("scale"));
        shown.push_back({entry.attribute("name"), pagePicture(xmlFile.parent_path() / entry.attribute("file")), scale});
    }
    return shown;
}

// A line set in a baked font the way the game sets it: pen, offsets, advances and kerning.
Image setLine(const FontDocument& font, const std::vector<Image>& pages, std::u32string_view text) {
    std::map<std::pair<char32_t, char32_t>, int> kerning;
    for (const auto& k : font.kernings) kerning[{k.first, k.second}] = k.amount;
    // The strip is twice as wide as a sheet because the text's width is not known until it is set;
    // the unused part is cropped off at the end. Half the font size is added below the line height
    // for glyphs that reach past it.
    Image line(sheetWidth * 2, font.lineHeight + font.size / 2);
    int pen = 10;
    char32_t previous = 0;
    for (char32_t c : text) {
        const auto* glyph = font.find(c);
        // A character the font lacks moves neither the pen nor `previous`, so the next glyph is
        // kerned against the last one drawn.
        if (!glyph) continue;
        // Kerning is looked up by the ordered pair and applied before the glyph is placed, so it
        // shifts this glyph and all that follow.
        if (auto k = kerning.find({previous, c}); k != kerning.end()) pen += k->second;
        auto picture =
            pages.at(static_cast<std::size_t>(glyph->page)).crop(glyph->x, glyph->y, glyph->width, glyph->height);
        line.blend(picture, pen + glyph->xOffset, glyph->yOffset);
        pen += glyph->xAdvance;
        previous = c;
    }
    return line.crop(0, 0, std::min(line.width(), pen + 20), line.height());
}

// Sets the samples, measures everything, and then draws from top to bottom. The sheet's size is
// fixed when it is made, so each height and gap added to `height` must be matched by the same step
// of `y` below, or the last page would run off the sheet.
std::filesystem::path drawFont(const std::string& name, const std::filesystem::path& fnt, const Labels& labels,
                               const std::filesystem::path& output) {
    auto text = readFile(fnt);
    if (!text) throw BakeError(fnt.filename().string() + ": cannot be read");
    auto font = FontDocument::fromXml(*text);
    std::vector<Image> pages;
    for (const auto& page : font.pages) pages.push_back(pagePicture(fnt.parent_path() / page));
    std::vector<Image> lines;
    for (auto sample : samples) lines.push_back(setLine(font, pages, utf8::decode(sample)));
    // The same lines at 40 % and 25 %: the smallest sizes the game draws them at.
    for (double factor : {0.4, 0.25}) {
        // Only the first two samples, the Latin and the Cyrillic one, are repeated small: two
        // factors turn 6 lines into 10. They are taken by index because the vector grows during
        // the loop.
        for (std::size_t i = 0; i < 2; ++i) lines.push_back(lines[i].shrunk(factor));
    }
    int height = headerHeight;
    for (const auto& line : lines) height += line.height();
    std::vector<Image> shownPages;
    for (const auto& page : pages) {
        // Wide pages are shrunk to the sheet's width, 2048 by a factor of 1600 / 2048 = 0.78;
        // narrower ones keep their pixels.
        shownPages.push_back(page.width() > sheetWidth ? page.shrunk(sheetWidth / static_cast<double>(page.width()))
                                                       : page);
        height += shownPages.back().height() + 10;
    }
    Image sheet = solid(sheetWidth, height, fontGround);
    labels.write(
        sheet, fmt::format("{}: {} characters, size {}, line {}", name, font.chars.size(), font.size, font.lineHeight),
        10, 28, sheetWidth - 20, true);
    int y = headerHeight;
    for (const auto& line : lines) {
        sheet.blend(line, 0, y);
        y += line.height();
    }
    for (const auto& page : shownPages) {
        sheet.blend(page, 0, y + 10);
        y += page.height() + 10;
    }
    auto file = output / (name + "-sheet-1.png");
    writeFile(file, encodePng(sheet));
    return file;
}

// "holydays/valentine/items.xml" under the asset folder gives "holydays/valentine/items". The
// forward slashes on every platform are what the entries of `only` are compared with.
std::string stemOf(const std::filesystem::path& assets, const std::filesystem::path& file) {
    auto relative = std::filesystem::relative(file, assets).replace_extension().generic_string();
    return relative;
}

}  // namespace

ContactSheetReport ContactSheet::draw() const {
    ContactSheetReport report;
    std::unique_ptr<Labels> labels;
    try {
        labels = std::make_unique<Labels>(options_.fontFolders);
    } catch (const BakeError& error) {
        report.errors.push_back(error.what());
        return report;
    }
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error_code forms are used so that a folder that cannot be read ends the walk instead of
    // throwing. The error is reported and the files found up to then are still drawn.
    for (std::filesystem::recursive_directory_iterator it(options_.assets, error), end; !error && it != end;
         it.increment(error)) {
        auto extension = it->path().extension();
        // Files directly inside a folder named "locale" are left out, whatever their extension.
        if ((extension == ".xml" || extension == ".fnt") && it->path().parent_path().filename() != "locale") {
            files.push_back(it->path());
        }
    }
    if (error) report.errors.push_back(options_.assets.string() + ": " + error.message());
    // Directory order is unspecified, so sorting keeps the report in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto stem = stemOf(options_.assets, file);
        if (!options_.only.empty() &&
            std::find(options_.only.begin(), options_.only.end(), stem) == options_.only.end()) {
            continue;
        }
        // The slashes become dashes so that sheets from subfolders land directly in the output
        // folder: "holydays-valentine-items-sheet-1.png". The headings of picture sheets keep the
        // slashes.
        auto flat = stem;
        std::replace(flat.begin(), flat.end(), '/', '-');
        try {
            if (file.extension() == ".fnt") {
                report.written.push_back(drawFont(flat, file, *labels, options_.output));
                continue;
            }
            auto xml = readFile(file).value_or("");
            auto root = XmlScanner(xml).root();
            std::vector<Shown> pictures;
            // The root element decides how the file is read; XML with any other root is passed
            // over without an error.
            if (root.name == "atlas")
                pictures = atlasPictures(file, xml);
            else if (root.name == "loose")
                pictures = loosePictures(file, xml);
            else
                continue;
            auto written = drawGrid(stem, pictures, *labels, options_.output, flat);
            report.written.insert(report.written.end(), written.begin(), written.end());
        } catch (const std::exception& failure) {
            report.errors.push_back(fmt::format("{}: {}", file.filename().string(), failure.what()));
        }
    }
    return report;
}

}  // namespace baker
