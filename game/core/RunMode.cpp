/*
 * Turns launch text and device facts into the run's switches. parseQuery makes the parameters that
 * derive reads together with the settings; derive settles the platform and test flags first, since
 * the later choices depend on them. The developer key check stands apart, because it needs the
 * player's ids.
 */
#include "game/core/RunMode.h"

#include <charconv>
#include <cmath>

namespace core {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string percentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            // Literal characters and broken escapes pass through unchanged: "%20" becomes a space,
            // while "%2" and "%zz" stay as they are.
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool contains(std::string_view text, std::string_view part) {
    // An empty part would be found in every text, so without this test an empty marker setting
    // would turn every address into the test server.
    return !part.empty() && text.find(part) != std::string_view::npos;
}

}  // namespace

LaunchParameters parseQuery(std::string_view query) {
    LaunchParameters parameters;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const size_t eq = pair.find('=');
        // Decoding comes after the split, so an escaped "&" or "=" stays inside its value:
        // "a=1%262" gives a the value "1&2". A repeated name keeps its last value.
        const std::string name = percentDecode(pair.substr(0, eq));
        if (!name.empty())
            parameters[name] = eq == std::string_view::npos ? std::string() : percentDecode(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return parameters;
}

RunMode RunMode::derive(const platform::DeviceFacts& device, const Settings& settings,
                        const LaunchParameters& parameters) {
    RunMode mode;
    mode.url = device.programAddress;
    mode.isLocal = mode.url.starts_with("app:");
    mode.isIOS = contains(device.manufacturer, "iOS");
    mode.isAndroid = contains(device.manufacturer, "Android");
    mode.isMobile = mode.isIOS || mode.isAndroid;
    mode.isSoftware = device.softwareRendering;
    // Guards the division below when the device reports no density: 960 by 1280 pixels then count
    // as 6 by 8 inches, a diagonal of 10.
    const double dpi = device.dotsPerInch > 0 ? device.dotsPerInch : 160;
    mode.screenDiagonalInches = std::hypot(device.screenWidth / dpi, device.screenHeight / dpi);
    mode.testServer = contains(mode.url, settings.text("test_address_marker"));
    mode.enableConsole = mode.testServer || parameters.contains("console");
    mode.enableKeys = mode.testServer;
    mode.appId = settings.text(mode.testServer ? "test_app_id" : "app_id");
    mode.gameUrl = settings.text(mode.testServer ? "test_game_url" : "game_url");
    // The test server or an "app:" address gives 209, and anything else 161.
    mode.levelMax = mode.testServer || contains(mode.url, "app:") ? 209 : 161;
    mode.path = mode.isIOS ? "assetsIos/" : mode.isAndroid ? "assetsAndroid/" : "assets/";
    mode.marketType = mode.isIOS ? "apple_market" : mode.isAndroid ? "google_play" : "facebook";
    mode.debug = (contains(mode.url, "file:") || contains(mode.url, "app:")) && !mode.isMobile;
    return mode;
}

}  // namespace core

namespace core {

bool RunMode::opensDeveloperKeys(const Settings& settings, std::string_view serverId, std::string_view socialId) {
    long long id = 0;
    const auto [end, error] = std::from_chars(serverId.data(), serverId.data() + serverId.size(), id);
    // The whole id must be a number from 0 up to, but not including, the threshold: with 100, "99"
    // passes, while "100", "-1" and "99x" go on to the social id test.
    if (!serverId.empty() && error == std::errc() && end == serverId.data() + serverId.size() && id >= 0 &&
        id < settings.integer("developer_server_id_threshold"))
        return true;
    const std::string& fixed = settings.text("developer_keys_social_id");
    return !fixed.empty() && !socialId.empty() && socialId == fixed;
}

}  // namespace core
