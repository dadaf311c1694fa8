// The two queues of files that start-up loads: what the first map page, the message bar and the texts need,
// then the pieces, the other map borders, the remaining fonts, the particle descriptions and the sounds.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct AssetEntry {
    std::string file;      // below the asset folder, as the loader is given it ("locale/en_US.xml")
    std::string suffix;    // the version query of its address ("?1.111"), for hosts that cache by address
    bool required = true;  // false for preloads that nothing reads: their failure is only logged
    bool packed = false;   // pictures that may wait long to be drawn: kept as the file's bytes until then
};

struct AssetVersions {
    static constexpr std::string_view assets = "1.111", sounds = "1.04", translation = "1.49";
    static constexpr std::string_view program = "28.07.2016";  // the build date the version line shows
};

// What decides the queues.
struct QueueFacts {
    int levelLast = 1;
    int levelMax = 161;
    bool isMobile = false;
    std::string holyday;    // a theme that exists, or ""
    bool japanese = false;  // the texts are likely to be Japanese (the device's first language)
};

// The map page a level lies on: 30 levels a page.
int mapPageOf(int level);

std::vector<AssetEntry> firstQueue(const QueueFacts& facts);
// `loaded` holds the short names already loaded (a border of the first queue, the loading screen's
// pictures); those are not loaded again.
std::vector<AssetEntry> secondQueue(const QueueFacts& facts, const std::set<std::string, std::less<>>& loaded);

// The sounds, in queue order; the other parts of the game play them by these names.
extern const std::vector<std::string_view> soundNames;

// The seasonal themes the game ships; a launch parameter naming anything else means no theme.
std::string knownTheme(std::string_view holyday);

}  // namespace core
