// A small pictures folder, locale folder and font recipe in a temporary folder, for baking in tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/platform/TempFolder.h"

// Meant to be inherited beside testing::Test. The sources are on disk before the derived
// constructor's body runs, so that body can add a table and bake at once.
class BakerFixture {
public:
    // The gradient has a single stop, so the coin is plainly #ffdc2e and a test can look for that
    // colour in a baked page.
    BakerFixture() {
        write(
            "pictures/library/shared.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs>"
            "<linearGradient id=\"gold\"><stop offset=\"0\" stop-color=\"#ffdc2e\"/></linearGradient>"
            "<symbol id=\"coin\" viewBox=\"0 0 10 10\"><circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"url(#gold)\"/></symbol>"
            "</defs></svg>");
        // The placeholder takes its value from the last column of a table row, such as
        // colour=#ff0000.
        write("pictures/art/disc.svg", disc("{{colour}}"));
    }

    // An SVG of `side` × `side` with a disc of that fill.
    static std::string disc(const std::string& fill, int side = 12) {
        // Halves and thirds are whole numbers: a side of 12 gives centre 6 and radius 4.
        auto s = std::to_string(side);
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\"><circle cx=\"" +
               std::to_string(side / 2) + "\" cy=\"" + std::to_string(side / 2) + "\" r=\"" + std::to_string(side / 3) +
               "\" fill=\"" + fill + "\"/></svg>";
    }

    // Writing a name again replaces the file, which tests use to change a source after a bake.
    void write(const std::string& name, const std::string& text) const {
        auto path = folder.path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Replaces the whole table, so a test must repeat the rows it wants to keep.
    void table(const std::string& rows) const {
        write("pictures/art/pictures.tsv", "atlas\tname\twidth\theight\tsource\tvalues\n" + rows);
    }

    std::filesystem::path pictures() const { return folder.path() / "pictures"; }
    std::filesystem::path assets() const { return folder.path() / "assets"; }
    std::filesystem::path cache() const { return folder.path() / "cache"; }

    TempFolder folder;
};
