/*
 * Renders the opening boards of the given levels into PNG sheets, laid out in a grid of six
 * columns. drawBoardSheets loads the atlas and the label font once, then passes them with the
 * sheet image to drawLevel, one tile at a time. drawLevel steps a real Board until it waits for a
 * move, and drawBoard paints it onto the sheet layer by layer, so the order of the draw calls
 * decides what covers what. Pictures keeps its shrunk images across levels and sheets, which is
 * why it travels through the drawing functions as a mutable reference.
 */
#include "tools/levels/BoardSheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "game/board/Board.h"
#include "game/levels/LevelCodes.h"
#include "game/levels/LevelHeader.h"
#include "game/levels/LevelText.h"
#include "tools/baker/AtlasDocument.h"
#include "tools/baker/Colour.h"
#include "tools/baker/Files.h"
#include "tools/baker/FontFace.h"
#include "tools/baker/ImageFile.h"

namespace levelstool {

namespace {

using baker::Colour;
using baker::Image;
using namespace board;

constexpr int Cell = 34;  // pixels of one board cell on the sheet
constexpr int BoardSide = 9 * Cell, Margin = 14, LabelHeight = 22, HeaderHeight = 44;
constexpr int Columns = 6, Rows = 5, PerSheet = Columns * Rows;
// A board takes 9 * 34 = 306 pixels a side, so a tile is 334 wide and 356 high, and a full sheet
// is 6 * 334 = 2004 by 44 + 5 * 356 = 1824.
constexpr int TileWidth = BoardSide + 2 * Margin, TileHeight = BoardSide + LabelHeight + 2 * Margin;
constexpr int LabelSize = 12, HeaderSize = 22;
// Sixty seconds of game time at the 1/60 second step of drawLevel: the longest it waits for a
// board to settle.
constexpr int StartFrames = 60 * 60;
constexpr Colour Ground{77, 37, 25, 255}, TileLight{165, 200, 210, 255}, TileDark{127, 168, 188, 255};
constexpr Colour Grout{98, 138, 162, 255}, Slot{70, 96, 118, 255}, Ink{255, 250, 234, 255}, Frame{188, 42, 38, 255};
constexpr const char* LabelFace = "DejaVuSans-Bold.ttf";

Image solid(int width, int height, Colour colour) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = colour.r, p[1] = colour.g, p[2] = colour.b, p[3] = colour.a;
        }
    return image;
}

// Quarter turns clockwise (on screen, y down), and a left-right mirror.
Image turned(const Image& source, int quarters) {
    Image out = source;
    // In C++ % keeps the sign, so the second remainder brings negative counts into 0 to 3: -1
    // becomes three clockwise turns. A pass swaps width and height, and the pixel that lands at
    // (0, 0) comes from the bottom left corner.
    for (int q = 0; q < ((quarters % 4) + 4) % 4; ++q) {
        Image next(out.height(), out.width());
        for (int y = 0; y < next.height(); ++y)
            for (int x = 0; x < next.width(); ++x) std::copy_n(out.pixel(y, out.height() - 1 - x), 4, next.pixel(x, y));
        out = std::move(next);
    }
    return out;
}

Image mirrored(const Image& source) {
    Image out(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            std::copy_n(source.pixel(source.width() - 1 - x, y), 4, out.pixel(x, y));
    return out;
}

// The items atlas, each picture cut out once and shrunk once for each size asked.
class Pictures {
public:
    explicit Pictures(const std::filesystem::path& assets) {
        const auto xml = baker::readFile(assets / "items.xml");
        if (!xml) throw std::runtime_error((assets / "items.xml").string() + ": cannot be read; bake the assets first");
        const baker::AtlasDocument atlas = baker::AtlasDocument::fromXml(*xml);
        std::vector<Image> pages;
        for (const std::string& page : atlas.pages) {
            const auto bytes = baker::readFile(assets / page);
            if (!bytes) throw std::runtime_error((assets / page).string() + ": cannot be read");
            pages.push_back(baker::decodePicture(*bytes));
        }
        // A name that occurs twice keeps its last picture, and a page index outside the loaded
        // pages throws std::out_of_range. The baked scale is stored beside the crop because get
        // has to divide it out.
        for (const baker::AtlasPicture& p : atlas.pictures)
            pictures_[p.name] = {pages.at(static_cast<size_t>(p.page)).crop(p.x, p.y, p.w, p.h), p.scale};
    }

    // The picture at `scale` of its size in the game, or an empty one when the atlas lacks it.
    const Image& get(const std::string& name, double scale) {
        // Scales that agree to three decimals share one cached image.
        const std::string key = fmt::format("{}@{:.3f}", name, scale);
        if (auto it = shrunk_.find(key); it != shrunk_.end()) return it->second;
        const auto source = pictures_.find(name);
        Image image;
        if (source != pictures_.end()) {
            // A cell spans Size units in the game and Cell pixels here, and the baked picture
            // already carries its own scale: one baked at 0.5 gets twice the factor of one baked
            // at 1. The cap at 1 means a picture is never enlarged.
            const double factor = std::min(1.0, scale * Cell / Size / source->second.scale);
            image = source->second.image.shrunk(factor);
        }
        // A missing picture is stored as an empty image, so later calls find it in the cache too.
        // std::map does not move its elements, so references returned earlier stay valid while new
        // sizes are added.
        return shrunk_[key] = std::move(image);
    }

private:
    struct Baked {
        Image image;
        double scale = 1;
    };
    std::map<std::string, Baked> pictures_;
    std::map<std::string, Image> shrunk_;
};

class Labels {
public:
    Labels() {
        const auto file = baker::FontFace::find(LabelFace, {"/usr/share/fonts", "/usr/local/share/fonts"});
        if (file.empty()) throw std::runtime_error(std::string("the label font ") + LabelFace + " is not installed");
        small_ = std::make_unique<baker::FontFace>(file, LabelSize);
        large_ = std::make_unique<baker::FontFace>(file, HeaderSize);
    }

    // `text` with its baseline at y.
    void write(Image& onto, const std::string& text, int x, int y, bool large = false) const {
        const baker::FontFace& face = large ? *large_ : *small_;
        // The pen keeps its fraction and is rounded only to place a glyph. Three glyphs with an
        // advance of 7.4 start at 0, 7 and 15, where rounding each advance would give 0, 7 and 14.
        double pen = x;
        for (char c : text) {
            // The text is read byte by byte, one glyph for each, so a character of several UTF-8
            // bytes would come out as several glyphs.
            const baker::GlyphMask mask = face.mask(static_cast<unsigned char>(c), 0);
            // The glyph is a block of plain ink whose alpha is then replaced by the mask, so that
            // blend mixes the soft edges with what is already on the sheet.
            Image glyph = solid(mask.width, mask.height, Ink);
            for (int row = 0; row < mask.height; ++row)
                for (int column = 0; column < mask.width; ++column) glyph.pixel(column, row)[3] = mask.at(column, row);
            onto.blend(glyph, static_cast<int>(std::lround(pen)) + mask.left, y - mask.top);
            pen += face.advance(static_cast<unsigned char>(c));
        }
    }

private:
    std::unique_ptr<baker::FontFace> small_, large_;
};

struct Quiet : QuietListener {};

// The picture centred on the cell (row, column) of a board drawn at (x, y).
void centred(Image& onto, const Image& picture, int x, int y, double row, double column) {
    // For cell (0, 0) the centre lies 17 pixels in, so a picture 20 wide starts at x + 7. Row and
    // column are doubles, which lets a picture sit between cells.
    onto.blend(picture, x + static_cast<int>(std::lround((column + 0.5) * Cell)) - picture.width() / 2,
               y + static_cast<int>(std::lround((row + 0.5) * Cell)) - picture.height() / 2);
}

// A belt cell: a straight run or a bend, turned to the way its pieces leave.
Image beltPicture(Pictures& pictures, int direction) {
    constexpr double BeltScale = 0.697;
    if (direction < 4) return turned(pictures.get("travo1", BeltScale), direction);
    const Image& bend = pictures.get("travo3", BeltScale);  // enters below, leaves right
    if (direction < 8) return turned(bend, direction - 4);
    // Mirroring makes the bend enter below and leave left. Direction 9 uses that as it is, and
    // direction 8 gives -1, which turned takes as three quarters clockwise, so the pieces leave
    // downwards.
    return turned(mirrored(bend), direction - 9);
}

void drawTiles(Image& sheet, const Board& b, const levels::LevelArray& level, int x, int y, Pictures& pictures) {
    // The cell codes follow the header in the level array, row after row, so cell (r, c) is at r *
    // width + c. An array too short for the board makes at() throw.
    const std::vector<int> cells(level.begin() + levels::cellStart(level), level.end());
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c) {
            const int code = levels::cell::withoutSauce(cells.at(static_cast<size_t>(r * b.level.width + c)));
            // A gap paints nothing, so the ground colour shows through.
            if (code == levels::cell::Gap) continue;
            const bool slot = code == levels::cell::Placeholder;
            // The tile is inset by one pixel on its grout square, which leaves a seam two pixels
            // wide between neighbouring tiles.
            sheet.draw(solid(Cell, Cell, Grout), x + c * Cell, y + r * Cell);
            sheet.draw(solid(Cell - 2, Cell - 2,
                             slot          ? Slot
                             : (r + c) % 2 ? TileDark
                                           : TileLight),
                       x + c * Cell + 1, y + r * Cell + 1);
            if (slot) centred(sheet, pictures.get("close", 0.7), x, y, r, c);
        }
}

// Paints from the bottom up: tiles, sauce, belts, then cage back, piece and cage front cell by
// cell, and portals last. Moving a step changes what hides what; a cage front drawn before its
// piece would end up behind it.
void drawBoard(Image& sheet, const Board& b, const levels::LevelArray& level, int x, int y, Pictures& pictures) {
    drawTiles(sheet, b, level, x, y, pictures);
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c)
            if (const auto& sous = b.souses.at(r, c)) centred(sheet, pictures.get(sous->texture(), 0.62), x, y, r, c);
    for (const ConveyerPtr& belt : b.conveyers)
        centred(sheet, beltPicture(pictures, belt->direction), x, y, belt->ty, belt->tx);
    auto half = [&](const HalfPtr& h, int r, int c) {
        if (h && h->visible) centred(sheet, pictures.get(h->texture, h->scaleX), x, y, r, c);
    };
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c) {
            half(b.cageBacks.at(r, c), r, c);
            const CardPtr& card = b.items.at(r, c);
            if (card && card->visible && card->live())
                centred(sheet, pictures.get(card->texture, card->scaleX), x, y, r, c);
            half(b.cageFronts.at(r, c), r, c);
        }
    // The same portal pair can turn up at more than one cell. Its entry pointer identifies it, so
    // both mouths are drawn when the pair is first met and later meetings are skipped.
    std::set<const Portal*> drawn;
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c) {
            const auto& pair = b.portals.at(r, c);
            if (!pair || !pair->entry || !drawn.insert(pair->entry.get()).second) continue;
            constexpr double MouthScale = 0.72;
            centred(sheet, turned(pictures.get("portal_00", MouthScale), pair->entryDirection), x, y, pair->entryRow,
                    pair->entryColumn);
            centred(sheet, turned(pictures.get("portal2_00", MouthScale), pair->exitDirection), x, y, pair->exitRow,
                    pair->exitColumn);
        }
}

std::string caption(int number, const levels::LevelArray& level) {
    const levels::LevelHeader h = levels::readHeader(level);
    std::string goals;
    for (const levels::Goal& goal : h.goals) {
        if (goal.type == levels::target::None) continue;
        if (!goals.empty()) goals += ", ";
        // A score goal shows the first star's score from the header instead of its own counter.
        goals += goal.type == levels::target::ReachScore
                     ? fmt::format("score {}", h.starScores[0])
                     : fmt::format("{} {}", levels::goalName(goal.type), goal.counter);
    }
    // On a level of the Score type the target is the first goal's counter, and it replaces
    // whatever text the loop built.
    if (h.levelType == static_cast<int>(levels::LevelTypeCode::Score))
        goals = fmt::format("score {}", h.goals[0].counter);
    return fmt::format("{}  {}  {} {}", number, goals.empty() ? "no goal" : goals, h.movesCounter,
                       h.timed() ? "s" : "moves");
}

// The opening board of one level, as a player first sees it.
void drawLevel(Image& sheet, int number, const levels::LevelArray& level, int seed, int x, int y, Pictures& pictures,
               const Labels& labels) {
    Quiet listener;
    Board b(listener);
    b.settings.replayOrPosition = true;
    b.level.seed = seed;
    b.startLevel(level, number);
    // Falling and matching pieces need frames to come to rest. A board that still does not await a
    // move after StartFrames is drawn as it stands.
    for (int frame = 0; frame < StartFrames && !b.awaitsMove(); ++frame) b.frame(1.0 / 60);
    // The frame is four pixels larger than the board and starts two pixels earlier, so painting
    // the ground over it leaves a border of two pixels all round.
    sheet.draw(solid(BoardSide + 4, BoardSide + 4, Frame), x + Margin - 2, y + LabelHeight + Margin - 2);
    sheet.draw(solid(BoardSide, BoardSide, Ground), x + Margin, y + LabelHeight + Margin);
    drawBoard(sheet, b, level, x + Margin, y + LabelHeight + Margin, pictures);
    labels.write(sheet, caption(number, level), x + Margin, y + LabelHeight + Margin - 8);
}

}  // namespace

std::vector<std::filesystem::path> drawBoardSheets(const levels::Levels& catalogue, const std::vector<int>& numbers,
                                                   const BoardSheetOptions& options) {
    Pictures pictures(options.assets);
    const Labels labels;
    std::vector<std::filesystem::path> written;
    for (size_t first = 0; first < numbers.size(); first += PerSheet) {
        const size_t last = std::min(numbers.size(), first + PerSheet);
        // Rounds up so that a part row gets its full height: 7 levels give (7 + 5) / 6 = 2 rows.
        // The last sheet is therefore only as tall as it needs to be.
        const int rows = static_cast<int>((last - first + Columns - 1) / Columns);
        Image sheet = solid(Columns * TileWidth, HeaderHeight + rows * TileHeight, Ground);
        // These are the first and last numbers in the order given, not the smallest and largest.
        labels.write(sheet, fmt::format("Levels {} to {}", numbers[first], numbers[last - 1]), Margin, 32, true);
        for (size_t i = first; i < last; ++i) {
            const int slot = static_cast<int>(i - first);
            const levels::LevelArray* level = catalogue.find(numbers[i]);
            // An unknown number stops the whole run, but sheets finished before it stay on disk.
            if (!level) throw std::runtime_error(fmt::format("no level {} in the catalogue", numbers[i]));
            drawLevel(sheet, numbers[i], *level, options.seed, (slot % Columns) * TileWidth,
                      HeaderHeight + (slot / Columns) * TileHeight, pictures, labels);
        }
        const auto file = options.output / fmt::format("levels-sheet-{}.png", written.size() + 1);
        baker::writeFile(file, baker::encodePng(sheet));
        written.push_back(file);
    }
    return written;
}

}  // namespace levelstool
