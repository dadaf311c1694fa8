// Contact sheets of the baked assets, for people to look at: every picture of an atlas at the size the game shows
// it, named, on a checked ground; every font's page with sample lines set in it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

struct ContactSheetOptions {
    std::filesystem::path assets;   // the baked asset folder
    std::filesystem::path output;   // where NAME-sheet-K.png go
    std::vector<std::string> only;  // atlases ("items", "holydays/valentine/items", "loose") or fonts; empty: all
    std::vector<std::filesystem::path> fontFolders{"/usr/share/fonts", "/usr/local/share/fonts"};
};

struct ContactSheetReport {
    std::vector<std::filesystem::path> written;
    std::vector<std::string> errors;
};

class ContactSheet {
public:
    explicit ContactSheet(ContactSheetOptions options) : options_(std::move(options)) {}
    ContactSheetReport draw() const;

private:
    ContactSheetOptions options_;
};

}  // namespace baker
