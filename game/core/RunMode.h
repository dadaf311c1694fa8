// The run modes the game derives once at start from the device facts, the settings and the launch parameters.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/core/Settings.h"
#include "platform/Device.h"

namespace core {

// Launch parameters by name (a page's query, or name=value arguments).
using LaunchParameters = std::map<std::string, std::string, std::less<>>;
// Reads "a=1&b=x%20y" (a page's query); a name without "=" has an empty value.
LaunchParameters parseQuery(std::string_view query);

struct RunMode {
    std::string url;       // the address the program was loaded from
    bool isLocal = false;  // an installed build
    bool isIOS = false, isAndroid = false, isMobile = false;
    bool isSoftware = false;
    double screenDiagonalInches = 0;
    bool testServer = false;     // loaded from the test address
    bool debug = false;          // a developer run: a desktop file or installation
    bool enableConsole = false;  // console lines to the page
    bool enableKeys = false;     // developer keys open (the record may open them later)
    std::string path;            // the platform's asset folder name
    std::string marketType;      // the store tag sent to the server
    int levelMax = 161;          // the last level offered until the stored value or the server says otherwise
    std::string appId, gameUrl;  // production or test values

    static RunMode derive(const platform::DeviceFacts& device, const Settings& settings,
                          const LaunchParameters& parameters);
    // Whether the player's record opens the developer keys: a server id below the threshold, or the one
    // social id of the settings. An empty setting matches nobody, a guest least of all.
    static bool opensDeveloperKeys(const Settings& settings, std::string_view serverId, std::string_view socialId);
    // Phones get landscape above a 6-inch diagonal; exactly 6 is portrait.
    bool phoneLandscape() const { return isMobile && screenDiagonalInches > 6; }
};

}  // namespace core
