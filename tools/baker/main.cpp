// tobrello-baker: bakes the game's pictures and fonts into the asset folder, and draws contact sheets of them.
#include <chrono>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/baker/AssetCheck.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/ContactSheet.h"
#include "tools/baker/FontBaker.h"
#include "tools/baker/PictureBaker.h"

namespace {

int fail(const std::vector<std::string>& errors) {
    for (const auto& error : errors) fmt::print(stderr, "tobrello-baker: {}\n", error);
    return 1;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int bakePictures(const baker::PictureBakeOptions& options) {
    auto start = std::chrono::steady_clock::now();
    auto report = baker::PictureBaker(options).bake();
    if (!report.errors.empty()) return fail(report.errors);
    for (const auto& file : report.written) fmt::print("  wrote {}\n", file);
    fmt::print("pictures: {} rendered, {} from the cache, {} files written, {} up to date, {:.1f} s\n", report.rendered,
               report.reused, report.written.size(), report.kept.size(), secondsSince(start));
    return 0;
}

int bakeFonts(const baker::FontBakeOptions& options) {
    auto start = std::chrono::steady_clock::now();
    auto report = baker::FontBaker(options).bake();
    if (!report.errors.empty()) return fail(report.errors);
    for (const auto& line : report.fonts) fmt::print("  {}\n", line);
    fmt::print("fonts: {} baked, {:.1f} s\n", report.fonts.size(), secondsSince(start));
    return 0;
}

int drawSheets(const baker::ContactSheetOptions& options) {
    auto report = baker::ContactSheet(options).draw();
    for (const auto& file : report.written) fmt::print("  wrote {}\n", file.string());
    if (!report.errors.empty()) return fail(report.errors);
    return 0;
}

int check(const baker::AssetCheckOptions& options) {
    auto faults = baker::checkAssets(options);
    if (!faults.empty()) return fail(faults);
    fmt::print("every picture and character is baked\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Bakes the game's pictures and fonts into its asset folder.");
    app.require_subcommand(1);

    baker::PictureBakeOptions pictures;
    auto* picturesCommand = app.add_subcommand("pictures", "Render assets/pictures into atlases and loose files");
    picturesCommand->add_option("--source", pictures.pictures, "The pictures folder (library/ and art folders)")
        ->required();
    picturesCommand->add_option("--out", pictures.output, "The asset folder to write")->required();
    picturesCommand->add_option("--cache", pictures.cache, "Where renders are kept between bakes")->required();
    picturesCommand->add_option("--only", pictures.only, "Bake only these atlases (\"loose\" for the loose files)");
    picturesCommand->add_option("--jobs", pictures.threads, "Threads (0: one per core)");

    baker::FontBakeOptions fonts;
    auto* fontsCommand = app.add_subcommand("fonts", "Bake the bitmap fonts of a recipe file");
    fontsCommand->add_option("--recipes", fonts.recipes, "The font recipe file")->required();
    fontsCommand->add_option("--locale", fonts.locale, "The folder of the locale files to cover")->required();
    fontsCommand->add_option("--library", fonts.library, "The SVG library, for pictures drawn as characters");
    fontsCommand->add_option("--out", fonts.output, "The asset folder to write")->required();
    fontsCommand->add_option("--cache", fonts.cache, "Where notes of earlier bakes are kept")->required();
    fontsCommand->add_option("--only", fonts.only, "Bake only these fonts");
    fontsCommand->add_option("--jobs", fonts.threads, "Threads (0: one per core)");

    baker::ContactSheetOptions sheets;
    auto* sheetCommand = app.add_subcommand("sheet", "Draw contact sheets of the baked atlases and fonts");
    sheetCommand->add_option("--assets", sheets.assets, "The baked asset folder")->required();
    sheetCommand->add_option("--out", sheets.output, "Where to write NAME-sheet-K.png")->required();
    sheetCommand->add_option("names", sheets.only, "Atlases or fonts to draw (default: all)");

    baker::AssetCheckOptions checks;
    auto* checkCommand = app.add_subcommand("check", "Check that every picture and character of the sources is baked");
    checkCommand->add_option("--source", checks.pictures, "The pictures folder")->required();
    checkCommand->add_option("--recipes", checks.recipes, "The font recipe file")->required();
    checkCommand->add_option("--locale", checks.locale, "The folder of the locale files")->required();
    checkCommand->add_option("--assets", checks.assets, "The baked asset folder")->required();

    CLI11_PARSE(app, argc, argv);
    try {
        if (*fontsCommand) return bakeFonts(fonts);
        if (*sheetCommand) return drawSheets(sheets);
        if (*checkCommand) return check(checks);
        return bakePictures(pictures);
    } catch (const baker::BakeError& error) {
        return fail({error.what()});
    }
}
