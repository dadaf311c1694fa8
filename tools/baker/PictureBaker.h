// Bakes every picture of assets/pictures: renders the rows of all pictures.tsv (reusing cached renders), packs
// them into the atlases the game loads, and writes the loose pictures as files of their own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

struct PictureBakeOptions {
    std::filesystem::path pictures;  // holds library/ and one folder per artist
    std::filesystem::path output;    // the game's asset folder
    std::filesystem::path cache;     // renders and notes between bakes
    std::vector<std::string> only;   // atlases to bake (with "loose" for the loose pictures); empty: all
    unsigned threads = 0;            // 0: one per core
    int maxSide = 4096;              // the largest texture the game may load
};

struct PictureBakeReport {
    int rendered = 0, reused = 0;
    std::vector<std::string> written, kept;  // outputs made anew, and those that were already up to date
    std::vector<std::string> errors;         // one line each; nothing is written when there are any
};

class PictureBaker {
public:
    explicit PictureBaker(PictureBakeOptions options) : options_(std::move(options)) {}
    PictureBakeReport bake() const;

private:
    PictureBakeOptions options_;
};

}  // namespace baker
