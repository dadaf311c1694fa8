// tobrello-sound: renders the game's music and sound effects from their text sources, and measures MP3 files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/sound/Level.h"
#include "tools/sound/Loop.h"
#include "tools/sound/Mp3Reader.h"
#include "tools/sound/Mp3Writer.h"
#include "tools/sound/SourceRenderer.h"
#include "tools/sound/WavFile.h"

namespace {

using namespace sound;

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", path));
    // Stream buffer iterators take every byte; istream_iterator would skip those that look like
    // blanks.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Written beside the target and renamed, so that an interrupted build never leaves half a file.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::filesystem::path partial = target;
    // += appends to the name itself, so out/theme.mp3 is written first as out/theme.mp3.partial,
    // in the same folder and so on the same file system as the target.
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        if (!out) throw std::runtime_error(fmt::format("cannot write {}", partial.string()));
    }
    // The stream's block has ended, so the file is closed before it takes the target's name and
    // replaces an older one.
    std::filesystem::rename(partial, target);
}

// The check comes before either file is written, so a sound that fails it throws and leaves an
// earlier output as it was.
void render(const std::string& source, const std::string& output, const std::string& font, const std::string& wav) {
    Rendered rendered = renderSource(source, font);
    checkMp3(rendered);
    if (!wav.empty()) writeWav(wav, rendered.signal);
    writeBytes(output, rendered.mp3);
    fmt::print("{}: {:.2f} s, loudness {:.1f} dB{}, peak {:.1f} dB\n",
               std::filesystem::path(output).filename().string(), rendered.signal.seconds(), rendered.levelled.loudness,
               rendered.levelled.limited ? " (held down by the peak)" : "", toDecibels(rendered.signal.peak()));
}

// Works from the MP3 alone, with no source to compare it with, so it reports length, peak and lead
// without refusing a sound for them.
void measure(const std::string& path, const std::string& wav) {
    std::vector<uint8_t> bytes = readBytes(path);
    Signal signal = decodeMp3(bytes);
    Mp3Trim trim;
    // trim is printed only if this returns true; otherwise the report says "none".
    bool tagged = readMp3Trim(bytes, trim);
    size_t lead = 0;
    // The same floor as in checkMp3, a hundredth of the peak, so the printed lead can be held
    // against its limit: 221 frames show as 5.0 ms.
    double floor = signal.peak() * 0.01;
    while (lead < signal.frames() && std::fabs(signal.left[lead]) < floor && std::fabs(signal.right[lead]) < floor)
        ++lead;
    fmt::print(
        "{}: {} frames ({:.3f} s), peak {:.2f} dB, loudest {:.1f} dB, mean {:.1f} dB, starts after {:.1f} ms, "
        "seam {:.2f}, trim {}\n",
        path, signal.frames(), signal.seconds(), toDecibels(signal.peak()), loudness(signal, true),
        loudness(signal, false), lead * 1000.0 / sampleRate, seamRoughness(signal),
        tagged ? fmt::format("{}+{}", trim.delay, trim.padding) : "none");
    if (!wav.empty()) writeWav(wav, signal);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders the game's music and sounds from their text sources"};
    // Exactly one subcommand must be given, which is why both can share the variables source and
    // wav below.
    app.require_subcommand(1);
    std::string source, output, font = "/usr/share/sounds/sf2/FluidR3_GM.sf2", wav;
    CLI::App* renderCommand = app.add_subcommand("render", "render a .score or .recipe into an MP3 file");
    renderCommand->add_option("source", source, "the .score or .recipe file")->required();
    renderCommand->add_option("output", output, "the MP3 file to write")->required();
    renderCommand->add_option("--font", font, "the General MIDI sound font");
    renderCommand->add_option("--wav", wav, "also write the sound as coded, as a WAV file");
    CLI::App* measureCommand = app.add_subcommand("measure", "decode an MP3 file as the game does and measure it");
    measureCommand->add_option("file", source, "the MP3 file")->required();
    measureCommand->add_option("--wav", wav, "also write the decoded sound as a WAV file");
    // On a bad command line or a request for help, this macro prints the message and returns from
    // main with the library's exit code.
    CLI11_PARSE(app, argc, argv);
    // Faults in reading, parsing, rendering and checking arrive here as exceptions. They end as
    // one line on stderr and exit code 1, so a build that runs this tool can stop on them.
    try {
        // A subcommand tests as true once it has been parsed from the command line.
        if (*renderCommand)
            render(source, output, font, wav);
        else
            measure(source, wav);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
