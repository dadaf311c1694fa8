#include "platform/Device.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

struct Screen {
    int width, height;
    double dotsPerInch;
    double diagonal() const { return std::hypot(width, height) / dotsPerInch; }
};

struct DeviceRow {
    std::string_view kind, manufacturer, programAddress;
    Screen screen;  // 1280 × 720 at 220 dpi is a phone of 6.7 inches, which plays in landscape
    bool phone;     // takes the shape of a size it is given
};

constexpr DeviceRow devices[] = {
    {"android", "Android Linux", "app:/tobrello.apk", {1280, 720, 220}, true},
    {"ios", "iOS Apple", "app:/tobrello.ipa", {1280, 720, 220}, true},
    {"web", "Linux", "http://localhost/tobrello/index.html", {1280, 720, 96}, false},
    {"developer", "Linux", "file:///tobrello/tobrello", {1920, 1080, 96}, false},
};

// A phone held upright: 4.6 inches, under the 6 at which the game turns to landscape.
constexpr Screen uprightPhone{720, 1280, 320};

const DeviceRow* rowOf(std::string_view kind) {
    auto row = std::find_if(std::begin(devices), std::end(devices), [&](auto& r) { return r.kind == kind; });
    return row == std::end(devices) ? nullptr : &*row;
}

// "de_DE.UTF-8@euro" becomes "de-DE"; "C" and "POSIX" name no language.
std::string languageTag(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::string tag(locale);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

}  // namespace

DeviceFacts deviceFactsFor(std::string_view kind, std::vector<std::string> languages) {
    DeviceFacts facts;
    facts.languages = std::move(languages);
    const DeviceRow* row = rowOf(kind);
    if (!row) return facts;
    facts.kind = row->kind;
    facts.manufacturer = row->manufacturer;
    facts.programAddress = row->programAddress;
    facts.screenWidth = row->screen.width;
    facts.screenHeight = row->screen.height;
    facts.dotsPerInch = row->screen.dotsPerInch;
    return facts;
}

DeviceFacts deviceFactsFor(std::string_view kind, std::vector<std::string> languages, ScreenSize size) {
    DeviceFacts facts = deviceFactsFor(kind, std::move(languages));
    const DeviceRow* row = rowOf(kind);
    if (!row || !row->phone || size.width <= 0 || size.height <= 0) return facts;
    // The diagonal in inches is what decides the shape the game plays in; the pixels only set the density.
    const Screen& like = size.height > size.width ? uprightPhone : row->screen;
    facts.screenWidth = size.width;
    facts.screenHeight = size.height;
    facts.dotsPerInch = std::hypot(size.width, size.height) / like.diagonal();
    return facts;
}

std::vector<std::string> systemLanguages() {
    std::vector<std::string> languages;
    auto add = [&](std::string_view locale) {
        auto tag = languageTag(locale);
        if (!tag.empty() && std::find(languages.begin(), languages.end(), tag) == languages.end()) {
            languages.push_back(std::move(tag));
        }
    };
    // LANGUAGE is a list in order of preference; the first locale variable that is set comes after it.
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            auto colon = rest.find(':');
            add(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            add(value);
            break;
        }
    }
    return languages;
}

}  // namespace platform
