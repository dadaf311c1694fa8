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

// The facts for each value of --device, with the system's languages filled in. An unknown kind gives an empty kind.
DeviceFacts deviceFactsFor(std::string_view kind, std::vector<std::string> languages);
// The user's preferred languages as the system reports them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
std::vector<std::string> systemLanguages();

}  // namespace platform
