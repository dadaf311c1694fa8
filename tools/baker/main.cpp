// tobrello-baker: bakes the game's pictures and fonts into the asset folder, and draws contact sheets of them.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>

#include <fmt/format.h>

#include "tools/baker/BakeError.h"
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

    CLI11_PARSE(app, argc, argv);
    try {
        return bakePictures(pictures);
    } catch (const baker::BakeError& error) {
        return fail({error.what()});
    }
}
