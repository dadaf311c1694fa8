// tobrello-baker: bakes the game's pictures and fonts into the asset folder, and draws contact sheets of them.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <tuple>
#include <variant>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/baker/AssetCheck.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/ContactSheet.h"
#include "tools/baker/FontBaker.h"
#include "tools/baker/PictureBaker.h"

namespace {

// Gives the exit status of a failed command, so callers can print and leave in one return.
int fail(const std::vector<std::string>& errors) {
    for (const auto& error : errors) fmt::print(stderr, "tobrello-baker: {}\n", error);
    return 1;
}

// The steady clock keeps the figure right when the system time is changed during a bake.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int bakePictures(const baker::PictureBakeOptions& options) {
    auto start = std::chrono::steady_clock::now();
    auto report = baker::PictureBaker(options).bake();
    // With errors, neither the written files nor the summary are printed.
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

// Unlike the bakes, lists the written files before looking at the errors, so sheets finished
// despite a failure are still named.
int drawSheets(const baker::ContactSheetOptions& options) {
    auto report = baker::ContactSheet(options).draw();
    for (const auto& file : report.written) fmt::print("  wrote {}\n", file.string());
    if (!report.errors.empty()) return fail(report.errors);
    return 0;
}

// Any fault makes the exit status 1, so a script can stop on it.
int check(const baker::AssetCheckOptions& options) {
    auto faults = baker::checkAssets(options);
    if (!faults.empty()) return fail(faults);
    fmt::print("every picture and character is baked\n");
    return 0;
}

// A flag of a subcommand and the field of its options that it fills.
template <class Options>
struct Flag {
    // With leading dashes it is an option; without them, as in "names", CLI11 takes it as a
    // positional argument.
    const char* name;
    // Pointers to members, not to values: the table can be written before any options object
    // exists, and `add` joins each with its command's own options. The type held decides how CLI11
    // converts the argument: a path, a list of strings or a number.
    std::variant<std::filesystem::path Options::*, std::vector<std::string> Options::*, unsigned Options::*> field;
    const char* help;
    // Rows that leave this out describe a flag that must be given.
    bool required = true;
};

// One subcommand: its texts, its flags, the function to run and the options which parsing fills
// for that function. `Options` ties them together, so a flag of another command's options does not
// compile.
template <class Options>
struct Command {
    const char* name;
    const char* help;
    std::vector<Flag<Options>> flags;
    int (*run)(const Options&);
    // Fields whose flags are not given keep the values they have here.
    Options options{};
};

using baker::AssetCheckOptions, baker::ContactSheetOptions, baker::FontBakeOptions, baker::PictureBakeOptions;

// Lets a table row end in `optional` where the field `required` is meant to be false.
constexpr bool optional = false;

// A tuple, since each Command<Options> is a type of its own. A new subcommand needs just an entry
// here: main registers whatever the tuple holds.
auto commands() {
    return std::tuple{
        Command<PictureBakeOptions>{
            "pictures",
            "Render assets/pictures into atlases and loose files",
            {{"--source", &PictureBakeOptions::pictures, "The pictures folder (library/ and art folders)"},
             {"--out", &PictureBakeOptions::output, "The asset folder to write"},
             {"--cache", &PictureBakeOptions::cache, "Where renders are kept between bakes"},
             {"--only", &PictureBakeOptions::only, "Bake only these atlases (\"loose\" for the loose files)", optional},
             {"--jobs", &PictureBakeOptions::threads, "Threads (0: one per core)", optional}},
            bakePictures},
        Command<FontBakeOptions>{
            "fonts",
            "Bake the bitmap fonts of a recipe file",
            {{"--recipes", &FontBakeOptions::recipes, "The font recipe file"},
             {"--locale", &FontBakeOptions::locale, "The folder of the locale files to cover"},
             {"--library", &FontBakeOptions::library, "The SVG library, for pictures drawn as characters", optional},
             {"--out", &FontBakeOptions::output, "The asset folder to write"},
             {"--cache", &FontBakeOptions::cache, "Where notes of earlier bakes are kept"},
             {"--only", &FontBakeOptions::only, "Bake only these fonts", optional},
             {"--jobs", &FontBakeOptions::threads, "Threads (0: one per core)", optional}},
            bakeFonts},
        Command<ContactSheetOptions>{
            "sheet",
            "Draw contact sheets of the baked atlases and fonts",
            {{"--assets", &ContactSheetOptions::assets, "The baked asset folder"},
             {"--out", &ContactSheetOptions::output, "Where to write NAME-sheet-K.png"},
             {"names", &ContactSheetOptions::only, "Atlases or fonts to draw (default: all)", optional}},
            drawSheets},
        Command<AssetCheckOptions>{"check",
                                   "Check that every picture and character of the sources is baked",
                                   {{"--source", &AssetCheckOptions::pictures, "The pictures folder"},
                                    {"--recipes", &AssetCheckOptions::recipes, "The font recipe file"},
                                    {"--locale", &AssetCheckOptions::locale, "The folder of the locale files"},
                                    {"--assets", &AssetCheckOptions::assets, "The baked asset folder"}},
                                   check},
    };
}

// Adds the command and its flags to the application; the command runs, and sets `result`, once parsed.
template <class Options>
void add(CLI::App& app, Command<Options>& command, int& result) {
    CLI::App* sub = app.add_subcommand(command.name, command.help);
    for (const Flag<Options>& flag : command.flags) {
        // The visitor is compiled once for each field type, so add_option gets a typed reference
        // into command.options and writes there during parsing.
        CLI::Option* option = std::visit(
            [&](auto field) { return sub->add_option(flag.name, command.options.*field, flag.help); }, flag.field);
        if (flag.required) option->required();
    }
    // Both captures are references used during parsing, after `add` has returned, so the command
    // and `result` must stay in place until then.
    sub->callback([&command, &result] {
        try {
            // The options are filled by now, as CLI11 runs callbacks after reading the arguments.
            result = command.run(command.options);
        } catch (const baker::BakeError& error) {
            // A BakeError ends here as a message and status 1, so parsing returns normally and
            // main passes the status on.
            result = fail({error.what()});
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Bakes the game's pictures and fonts into its asset folder.");
    // Exactly one subcommand must be given, so a successful parse runs one callback and `result`
    // is set once.
    app.require_subcommand(1);
    // Kept in a named variable because the registered options and callbacks refer into it until
    // parsing ends.
    auto table = commands();
    int result = 0;
    // Unpacks the tuple and adds the commands in the order of the table.
    std::apply([&](auto&... command) { (add(app, command, result), ...); }, table);
    // Runs the chosen command as part of parsing. On a parse error or --help the macro itself
    // returns from main with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);
    return result;
}
