// tobrello-levels: the catalogue as the levels document, and the bot that plays, replays and rates levels.
#include <iostream>

#include <CLI/CLI.hpp>

#include "game/levels/Levels.h"
#include "tools/levels/BoardSheet.h"
#include "tools/levels/BotPlay.h"
#include "tools/levels/LevelsDocument.h"
#include "tools/levels/Rating.h"
#include "tools/levels/Tally.h"

using namespace levelstool;

namespace {

// Every numbered level: the map levels, then the key levels.
std::vector<int> allLevels(const levels::Levels& catalogue) {
    std::vector<int> numbers;
    // The map levels are taken to run from 1 without gaps, as none of them is looked up here.
    for (int n = 1; n <= catalogue.lastMapLevel(); ++n) numbers.push_back(n);
    // The key levels have no stored end, so the first number not found ends the list. With 1001 to
    // 1003 present and 1004 absent, a level 1005 would not be reached.
    for (int n = 1001; catalogue.find(n); ++n) numbers.push_back(n);
    return numbers;
}

}  // namespace

// Returns 0 on success and 2 when a command reports an unknown level, a bad replay code or a
// failed drawing. Those messages go to the error stream, which keeps them out of results piped
// from standard output.
int main(int argc, char** argv) {
    CLI::App app{"The level catalogue and its bot"};
    // Exactly one subcommand runs at a time, which lets play and replay share the frame rate, and
    // rate and sheet share the list of numbers.
    app.require_subcommand(1);
    PlayOptions play;
    RatingOptions rating;
    int level = 0, seed = 0;
    std::string code;
    std::vector<int> numbers;

    CLI::App* dump = app.add_subcommand("dump", "print the catalogue as the levels document");
    CLI::App* playCommand = app.add_subcommand("play", "the bot plays a level; one JSON line");
    playCommand->add_option("level", level, "the level's number")->required();
    playCommand->add_option("--seed", seed, "the random seed of the play")->required();
    playCommand->add_option("--fps", play.fps, "frames per second")->check(CLI::Range(1, 240));
    CLI::App* replay = app.add_subcommand("replay", "replay a packed move history; one JSON line");
    replay->add_option("code", code, "the replay code")->required();
    replay->add_option("--fps", play.fps, "frames per second")->check(CLI::Range(1, 240));
    CLI::App* rate = app.add_subcommand("rate", "the bot's win rates, one tab-separated row a level");
    rate->add_option("levels", numbers, "the levels (default: all)");
    rate->add_option("--plays", rating.plays, "plays a level")->required()->check(CLI::Range(1, 100000));
    rate->add_option("--first-seed", rating.firstSeed, "the seed of the first play");
    // The range begins at 0 so that one job per core can also be asked for outright.
    rate->add_option("--jobs", rating.jobs, "plays at once (default: one per core)")->check(CLI::Range(0, 1024));
    BoardSheetOptions sheet;
    CLI::App* sheets = app.add_subcommand("sheet", "draw every level's opening board, thirty to a PNG sheet");
    sheets->add_option("levels", numbers, "the levels (default: all)");
    sheets->add_option("--assets", sheet.assets, "the baked asset folder")->required();
    sheets->add_option("--out", sheet.output, "the folder for levels-sheet-K.png")->required();
    sheets->add_option("--seed", sheet.seed, "the seed of the random pieces");
    CLI::App* tally = app.add_subcommand("tally", "the catalogue's mix over all members, beside its aims");
    // The variables bound above are filled here. On a bad command line, and also after a request
    // for help, the macro returns from main, so nothing below runs.
    CLI11_PARSE(app, argc, argv);

    const levels::Levels& catalogue = levels::Levels::builtIn();
    if (dump->parsed()) {
        std::cout << levelsDocument(catalogue);
    } else if (tally->parsed()) {
        writeTally(std::cout, tallyCatalogue(catalogue));
    } else if (playCommand->parsed()) {
        const levels::LevelArray* array = catalogue.find(level);
        if (!array) {
            std::cerr << "tobrello-levels: no level " << level << " in the catalogue\n";
            return 2;
        }
        std::cout << resultJson(playLevel(*array, level, seed, play)) << "\n";
    } else if (replay->parsed()) {
        // A failed replay is told by a text in error, not by the result, so error must be looked
        // at before the result is printed.
        std::string error;
        const PlayResult result = replayCode(code, catalogue, play, error);
        if (!error.empty()) {
            std::cerr << "tobrello-levels: " << error << "\n";
            return 2;
        }
        std::cout << resultJson(result) << "\n";
    } else if (rate->parsed()) {
        if (numbers.empty()) numbers = allLevels(catalogue);
        // All numbers are checked before the first play, so a mistyped level ends the command at
        // once and not after a long run over the others.
        for (int n : numbers)
            if (!catalogue.find(n)) {
                std::cerr << "tobrello-levels: no level " << n << " in the catalogue\n";
                return 2;
            }
        writeRating(std::cout, rateLevels(catalogue, numbers, rating));
    } else if (sheets->parsed()) {
        if (numbers.empty()) numbers = allLevels(catalogue);
        try {
            // The drawing call returns before the loop prints its first name, so an exception
            // thrown while drawing leaves no file names on standard output.
            for (const auto& file : drawBoardSheets(catalogue, numbers, sheet)) std::cout << file.string() << "\n";
        } catch (const std::exception& e) {
            std::cerr << "tobrello-levels: " << e.what() << "\n";
            return 2;
        }
    }
    return 0;
}
