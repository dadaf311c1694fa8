/*
 * Gathers faults into one list that all the checks append to, so a single run reports many
 * problems. Picture rows go first: each is looked up in the indexes of the atlases it names, and
 * an index is read when a row first asks for it. Fonts follow: the characters a recipe calls for
 * are compared with those its .fnt holds. A BakeError from parsing one index or one .fnt costs
 * that file alone, while one from the picture sources or the recipe file ends the run and keeps
 * the faults found so far.
 */
#include "tools/baker/AssetCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "tools/baker/AtlasDocument.h"
#include "tools/baker/AtlasKind.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/Files.h"
#include "tools/baker/FontDocument.h"
#include "tools/baker/FontRecipe.h"
#include "tools/baker/LocaleCharacters.h"
#include "tools/baker/PictureTable.h"
#include "tools/baker/SvgRenderer.h"
#include "tools/baker/Utf8.h"
#include "tools/baker/XmlScanner.h"

namespace baker {
namespace {

struct BakedPicture {
    int width = 0, height = 0;  // texture pixels
};

using Baked = std::map<std::string, BakedPicture, std::less<>>;

class PictureCheck {
public:
    PictureCheck(const std::filesystem::path& assets, std::vector<std::string>& faults)
        : assets_(assets), faults_(faults) {}

    // The pictures of one atlas as baked, read once; empty with a fault when the atlas is missing or unreadable.
    const Baked& atlas(const std::string& name) {
        if (auto found = read_.find(name); found != read_.end()) return found->second;
        // The entry is made before the file is read, so a missing or broken index is remembered as
        // empty and its own fault is reported once, however many rows ask for it. Those rows still
        // get a fault each from expect. Returned references stay valid while other atlases are
        // added, because std::map does not move its elements.
        auto& baked = read_[name];
        auto stem = std::string(atlasKind(name)->file);
        auto file = assets_ / (stem + ".xml");
        auto xml = readFile(file);
        if (!xml) {
            faults_.push_back(fmt::format("{}.xml is not baked", stem));
            return baked;
        }
        try {
            if (name == looseAtlas) {
                readLoose(*xml, baked);
            } else {
                auto document = AtlasDocument::fromXml(*xml);
                for (const auto& page : document.pages) {
                    if (!std::filesystem::exists(file.parent_path() / page)) faults_.push_back(page + " is not baked");
                }
                // If a name occurs twice, the size of the later entry is the one compared.
                for (const auto& p : document.pictures) baked[p.name] = {p.w, p.h};
            }
        } catch (const BakeError& error) {
            faults_.push_back(fmt::format("{}.xml: {}", stem, error.what()));
        }
        return baked;
    }

    void row(const PictureRow& row) {
        for (const auto& name : row.atlases) {
            auto stem = std::string(atlasKind(name)->file);
            expect(row, name, stem);
            // The theme's atlas stands in for the pieces atlas, so it must hold every picture of that one too.
            if (name == themeBase &&
                std::filesystem::exists(assets_ / (std::string(atlasKind(themeAtlas)->file) + ".xml"))) {
                // Sizes are not compared here, since the theme may put a picture of its own under
                // the same name. Without a baked theme index this lookup is skipped and adds no
                // fault.
                expect(row, std::string(themeAtlas), std::string(atlasKind(themeAtlas)->file), false);
            }
        }
    }

private:
    void expect(const PictureRow& row, const std::string& name, const std::string& stem, bool sized = true) {
        const auto& baked = atlas(name);
        auto found = baked.find(row.name);
        if (found == baked.end()) {
            faults_.push_back(fmt::format("{} is not in {}.xml", row.label(), stem));
            return;
        }
        // A positive scale in the row wins; otherwise the atlas's own applies, such as 2 for items
        // and 1 for menu.
        double scale = row.scale > 0 ? row.scale : atlasKind(name)->scale;
        int w = SvgRenderer::pixels(row.width, scale), h = SvgRenderer::pixels(row.height, scale);
        // Loose pictures are recorded as -1 x -1, so comparing them would report every one as the
        // wrong size.
        if (sized && name != looseAtlas && (found->second.width != w || found->second.height != h)) {
            faults_.push_back(fmt::format("{} is {} x {} px in {}.xml, the table asks for {} x {}", row.label(),
                                          found->second.width, found->second.height, stem, w, h));
        }
    }

    void readLoose(const std::string& xml, Baked& baked) {
        XmlScanner scanner(xml);
        for (const auto& entry : scanner.children(scanner.root())) {
            auto file = entry.attribute("file");
            // An entry whose file is absent is left out of the index, so a row that asks for it is
            // reported too.
            if (!std::filesystem::exists(assets_ / file)) {
                faults_.push_back(file + " is not baked");
                continue;
            }
            // The size is not recorded for loose files; their presence is what the game needs.
            baked[entry.attribute("name")] = {-1, -1};
        }
    }

    std::filesystem::path assets_;
    std::vector<std::string>& faults_;
    std::map<std::string, Baked> read_;
};

void checkPictures(const AssetCheckOptions& options, std::vector<std::string>& faults) {
    PictureCheck check(options.assets, faults);
    for (const auto& row : PictureTable::readAll(options.pictures)) check.row(row);
}

// Builds the set of characters the .fnt holds and a list of required ones, each with the source
// that asked for it, then reports every required character that is not held. A missing or
// unreadable .fnt gives one fault and ends the check of this font, so its characters are not
// listed one by one.
void checkFont(const FontRecipe& recipe, const AssetCheckOptions& options, std::vector<std::string>& faults) {
    auto file = options.assets / (recipe.name + ".fnt");
    auto xml = readFile(file);
    if (!xml) return faults.push_back(fmt::format("{}.fnt is not baked", recipe.name));
    FontDocument font;
    try {
        font = FontDocument::fromXml(*xml);
    } catch (const BakeError& error) {
        return faults.push_back(fmt::format("{}.fnt: {}", recipe.name, error.what()));
    }
    for (const auto& page : font.pages) {
        if (!std::filesystem::exists(options.assets / page)) faults.push_back(page + " is not baked");
    }
    std::set<char32_t> held;
    for (const auto& c : font.chars) held.insert(c.id);
    auto required = localeCharacters(options.locale, recipe.locales);
    addCharacters(required, recipe.text, "its own text");
    // Characters drawn from pictures or aliases must be in the baked font like the rest, so the
    // key of each entry is added as a string of one character.
    for (const auto& [c, picture] : recipe.pictures) addCharacters(required, std::u32string(1, c), "its pictures");
    for (const auto& [c, alias] : recipe.aliases) addCharacters(required, std::u32string(1, c), "its aliases");
    for (const auto& [c, from] : required) {
        if (!held.contains(c)) {
            faults.push_back(fmt::format("{}.fnt lacks {} (from {})", recipe.name, utf8::describe(c), from));
        }
    }
}

}  // namespace

std::vector<std::string> checkAssets(const AssetCheckOptions& options) {
    std::vector<std::string> faults;
    try {
        checkPictures(options, faults);
        auto text = readFile(options.recipes);
        if (!text) throw BakeError(options.recipes.filename().string() + ": cannot be read");
        for (const auto& recipe : FontRecipe::parse(*text, options.recipes.filename().string())) {
            checkFont(recipe, options, faults);
        }
    } catch (const BakeError& error) {
        faults.push_back(error.what());
    }
    return faults;
}

}  // namespace baker
