// Bakes the bitmap fonts of a recipe file: finds each recipe's outline fonts, gathers the characters it must hold,
// letters them, packs them onto pages and writes NAME.fnt with NAME.png beside it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

struct FontBakeOptions {
    std::filesystem::path recipes;                  // the TOML file of the fonts
    std::filesystem::path locale;                   // the folder of the locale files
    std::filesystem::path library;                  // the SVG library, for pictures drawn as characters
    std::filesystem::path output;                   // the game's asset folder
    std::filesystem::path cache;                    // notes of what each font was last baked from
    std::vector<std::string> only;                  // fonts to bake; empty: all
    std::vector<std::filesystem::path> fontFolders  // where outline fonts are looked for
        {"/usr/share/fonts", "/usr/local/share/fonts"};
    unsigned threads = 0;  // 0: one per core
    int maxSide = 2048;    // the largest page
};

struct FontBakeReport {
    std::vector<std::string> fonts;   // one line per font: baked or up to date, and what it holds
    std::vector<std::string> errors;  // one line each
};

class FontBaker {
public:
    explicit FontBaker(FontBakeOptions options) : options_(std::move(options)) {}
    FontBakeReport bake() const;

private:
    FontBakeOptions options_;
};

}  // namespace baker
