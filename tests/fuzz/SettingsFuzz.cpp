// Settings files given with --settings: read over the defaults, a file that is refused says what is wrong,
// and one that is taken leaves every setting readable as its own kind by the parts that read them
// (the local server's config, the top bar's hidden codes).
#include <cstdint>
#include <string_view>

#include "Broken.h"
#include "game/core/Settings.h"
#include "game/screens/ToggleCodes.h"
#include "standin/ServerSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const core::Settings defaults = core::Settings::defaults();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    core::Settings settings = defaults;
    if (!settings.override(text, "fuzz.toml").empty()) return 0;
    const standin::ServerConfig config =
        standin::serverConfig([&settings](std::string_view key) { return settings.text(key); },
                              [&settings](std::string_view key) { return settings.integer(key); }, "");
    for (int level : config.lockLevels)
        if (level < 1) fuzz::broken("the local server locks a level below 1");
    screens::ToggleCodes codes(settings);
    for (int press = 0; press < 12; ++press) {
        codes.musicPressed();
        (void)codes.soundPressed(press % 2 == 0);
    }
    return 0;
}
