#include "game/core/AssetQueues.h"

#include <fmt/format.h>

namespace core {

namespace {

constexpr int levelsPerPage = 30;
constexpr int lastBorderPage = 7;
constexpr std::string_view themes[] = {"valentine"};

std::string assetSuffix() {
    return fmt::format("?{}", AssetVersions::assets);
}

std::string translationSuffix() {
    return fmt::format("?{}", AssetVersions::translation);
}

// The fonts of translated texts carry both versions with nothing between them.
std::string fontSuffix() {
    return fmt::format("?{}{}", AssetVersions::assets, AssetVersions::translation);
}

std::string border(int page) {
    return fmt::format("border{}.xml", page);
}

// The name the loader gives a file: without folder and extension.
std::string_view shortName(std::string_view file) {
    if (const size_t slash = file.rfind('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    return file.substr(0, file.find('.'));
}

}  // namespace

const std::vector<std::string_view> soundNames = {
    "click",
    "bonus_run",
    "bonus_take",
    "3 items line destroyed - sound 4",
    "4 items line destroyed - sound 5",
    "5 items line destroyed - sound 6",
    "bomb effect - sound 7",
    "from3fishki",
    "go - sound 1",
    "horizontal line destroyed with a shuriken - sound 8",
    "item_down",
    "move unavailabled - sound 2",
    "random_destroyed",
    "random_destroyed_v2",
    "successful move - sound 3",
    "vertical line cut with a knife - sound 9",
    "sounds_for_wheel_1_sfx",
    "sounds_for_wheel_2_sfx",
    "level_19_timer_10_seconds_1_sfx",
    "level_19_timer_10_seconds_2_sfx",
    "ending_falling_sushis_sfx",
    "hart_sfx",
    "combo_knifePlate",
    "combo_shurikenPlate",
    "fishEating",
    "hedgehog1",
    "hedgehog2",
    "knivesHit2",
    "knivesHit6",
    "Music_loop",
    "game_loop",
};

int mapPageOf(int level) {
    return (level - 1) / levelsPerPage + 1;
}

std::string knownTheme(std::string_view holyday) {
    for (std::string_view theme : themes) {
        if (theme == holyday) return std::string(theme);
    }
    return {};
}

std::vector<AssetEntry> firstQueue(const QueueFacts& facts) {
    std::vector<AssetEntry> queue = {
        {"menu.xml", assetSuffix()}, {"red1.fnt", assetSuffix()}, {"wins.xml", assetSuffix()}};
    if (facts.levelLast > levelsPerPage) queue.push_back({border(mapPageOf(facts.levelLast)), assetSuffix()});
    for (std::string_view locale : {"en_US", "ru_RU", "fr_FR", "de_DE", "es_ES", "it_IT", "tr_TR", "jp_JP"})
        queue.push_back({fmt::format("locale/{}.xml", locale), translationSuffix()});
    queue.push_back({"gold.fnt", assetSuffix()});
    queue.push_back({"goldjapan.fnt", fontSuffix(), true, !facts.japanese});
    return queue;
}

std::vector<AssetEntry> secondQueue(const QueueFacts& facts, const std::set<std::string, std::less<>>& loaded) {
    std::vector<AssetEntry> queue;
    // Pages preload the friend picker; the page's own snapshot component has no counterpart in this game.
    if (!facts.isMobile) queue.push_back({"invite.xml", assetSuffix(), false, true});
    queue.push_back({"gameback2.jpg", assetSuffix()});
    const std::string theme = facts.holyday.empty() ? "" : fmt::format("holydays/{}/", facts.holyday);
    // The pieces picture comes with its atlas description; phones and pages read the same baked files here.
    queue.push_back({theme + "items.xml", assetSuffix()});
    if (!theme.empty()) queue.push_back({theme + "prize.mp3", assetSuffix()});
    if (facts.levelMax > levelsPerPage) {
        // The other pages' borders: drawn only when the player goes there.
        for (int page = 2; page <= lastBorderPage; ++page) queue.push_back({border(page), assetSuffix(), true, true});
    }
    // Prices: drawn first in the shop.
    queue.push_back({"goldcurrency.fnt", fontSuffix(), true, true});
    queue.push_back({"goldn.fnt", assetSuffix()});
    queue.push_back({"particles.pex", assetSuffix(), false});
    queue.push_back({"textures.png", assetSuffix(), false});
    queue.push_back({"particled.pex", assetSuffix()});
    queue.push_back({"texture.png", assetSuffix()});
    for (std::string_view sound : soundNames)
        queue.push_back({fmt::format("mp3/{}.mp3", sound), fmt::format("?{}", AssetVersions::sounds)});
    // What is in already (a border of the first queue, the pictures of the loading screen) is not loaded again.
    std::erase_if(queue, [&](const AssetEntry& entry) { return loaded.contains(shortName(entry.file)); });
    return queue;
}

}  // namespace core
