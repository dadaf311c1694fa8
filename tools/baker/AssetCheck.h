// Checks a baked asset folder against its sources: every row of every pictures.tsv is in the atlas or loose file
// it names, at its size, and every character that a font must draw is in that font.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

struct AssetCheckOptions {
    std::filesystem::path pictures;  // the picture sources (library/ and one folder per artist)
    std::filesystem::path recipes;   // the font recipe file
    std::filesystem::path locale;    // the locale files
    std::filesystem::path assets;    // the baked asset folder
};

// One line per fault; empty when the folder holds everything the game may ask for.
std::vector<std::string> checkAssets(const AssetCheckOptions& options);

}  // namespace baker
