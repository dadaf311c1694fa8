// Facts about the device the game runs on, from which the game derives its run modes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DeviceFacts {
    std::string kind;            // "android", "ios", "web" or "developer": what --device chose
    std::string manufacturer;    // contains "Android" or "iOS" on a phone
    std::string programAddress;  // contains "app:" for an installed build; a page's own address in a page
    int screenWidth = 1280, screenHeight = 720;  // device pixels
    double dotsPerInch = 160;
    std::vector<std::string> languages;  // preferred first, as "de-DE" or "de"
    bool softwareRendering = false;
    std::string query;  // a page's launch parameters as "a=1&b=2"; empty elsewhere
};

struct ScreenSize {
    int width = 0, height = 0;
};

// The facts for each value of --device, with the system's languages filled in. An unknown kind gives an empty kind.
DeviceFacts deviceFactsFor(std::string_view kind, std::vector<std::string> languages);
// The same for a screen of the size given on the command line. A phone becomes a phone of that size and shape:
// a wide or square size keeps the built-in 6.7-inch screen, a tall one is a 4.6-inch phone held upright, the
// density following the pixels. A page or a desktop keeps its facts, whatever its window.
DeviceFacts deviceFactsFor(std::string_view kind, std::vector<std::string> languages, ScreenSize size);
// The user's preferred languages as the system reports them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
std::vector<std::string> systemLanguages();

}  // namespace platform
