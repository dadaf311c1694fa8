// The stored options as a damaged disk or another program might leave them: the file is read by the options
// store, the game's online side boots from it (identity, queued results, local progress), a level is played
// and its result kept, and the store is closed. Afterwards the file reads as options again, and a file that
// could not be read was set aside whole, never overwritten. The input is the file itself when it begins
// with "{", else lines "key=value" that are stored as texts.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "../connection/Harness.h"
#include "Broken.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace {

std::string fileOf(std::string_view input) {
    if (input.starts_with('{')) return std::string(input);
    nlohmann::json object = nlohmann::json::object();
    std::istringstream lines{std::string(input)};
    for (std::string line; std::getline(lines, line);) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) object[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool readsAsOptions(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    for (const auto& value : json) {
        if (!value.is_string()) return false;
    }
    return true;
}

fs::path folder() {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("tobrello-options-fuzz-" + std::to_string(::getpid()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        platform::setLogSink([](platform::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const fs::path data_folder = folder();
    fs::remove_all(data_folder);
    fs::create_directories(data_folder);
    const std::string file = fileOf(std::string_view(reinterpret_cast<const char*>(data), size));
    std::ofstream(data_folder / "options.json", std::ios::binary) << file;
    {
        harness::Device device(data_folder.string(), "");
        device.boot();
        device.passTime(61);
        device.play(device.player.levelLast(), true, 1200, 2);
        device.passTime(61);
        if (device.player.lifes() < 0 || device.player.coins() < 0) fuzz::broken("lives or coins below zero");
        if (device.player.levelLast() < 1) fuzz::broken("no level open");
    }
    const std::string after = contents(data_folder / "options.json");
    if (!readsAsOptions(after)) fuzz::broken("the options file no longer reads");
    if (!readsAsOptions(file)) {
        bool kept = false;
        for (const auto& entry : fs::directory_iterator(data_folder))
            kept = kept || (entry.path().filename().string().starts_with("options.json.damaged-") &&
                            contents(entry.path()) == file);
        if (!kept) fuzz::broken("a damaged options file was not set aside whole");
    }
    fs::remove_all(data_folder);
    return 0;
}
