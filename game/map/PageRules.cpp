/*
 * Plain arithmetic and table lookups on level, page and slot numbers, with no changing state.
 * Levels and pages count from 1, slots from 0. The three anchor functions share avatarSide, so a
 * change there moves the player, the friends and the end of a walk together.
 */
#include "game/map/PageRules.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace map {

namespace {

// Indexed by page minus one, text colour first. A missing row would not fail to compile but turn
// up as zeros, which is black.
constexpr std::array<PageColours, lastPage> colours = {{
    {0xFD262E, 0xD9579D},
    {0x316AC9, 0x316AC9},
    {0x3CA72B, 0x3CA72B},
    {0x9C2B10, 0xD76D33},
    {0x6A2FB9, 0x4E48A9},
    {0x1FB9B8, 0x1FB9B8},
    {0xD0080A, 0xD0080A},
}};

struct Word {
    std::string_view english, russian;
};
// By type code 0 to 14; the codes without a word of their own are empty.
constexpr std::array<Word, 15> words = {{
    {"Tutorial", "Обучение"},
    {"Set", "Заказ"},
    {"", ""},
    {"Score", "Очки"},
    {"Soy", "Соя  "},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"Time", "Время"},
    {"Time", "Время"},
    {"Time", "Время"},
    {"Time", "Время"},
}};

constexpr float upwardTilt = 0.24f;
constexpr float landscapeRows = 830;
constexpr float sideStep = 48, avatarDrop = 22, playerShift = 10, friendOnPlayerShift = 50;

}  // namespace

float screenScale(float stageWidth, float stageHeight, float iScale) {
    return stageWidth > stageHeight ? stageHeight / landscapeRows : iScale;
}

int heldPage(int page) {
    return std::clamp(page, firstPage, lastPage);
}

int pageOfLevel(int level) {
    // Level 30 gives 29 / 30 + 1 = 1 and level 31 gives 2. Levels below 1 count as 1, and those
    // past 210 stay on page 7.
    return heldPage((std::max(level, 1) - 1) / levelsPerPage + 1);
}

int slotOfLevel(int level) {
    return (std::max(level, 1) - 1) % levelsPerPage;
}

float columnTilt(int slot) {
    // Columns hold five slots; slots 5 to 9, 15 to 19 and 25 to 29 are tilted.
    return (slot / 5) % 2 == 1 ? upwardTilt : 0.0f;
}

PageColours pageColours(int page) {
    return colours[static_cast<size_t>(heldPage(page) - 1)];
}

std::string_view labelWord(int typeCode, std::string_view language) {
    if (typeCode < 0 || typeCode >= static_cast<int>(words.size())) return {};
    const Word& word = words[static_cast<size_t>(typeCode)];
    return language == "ru_RU" ? word.russian : word.english;
}

std::string labelText(int level, int typeCode, std::string_view language) {
    return fmt::format("{}.{}", level, labelWord(typeCode, language));
}

int maxLevelSlot(int page, int levelMax) {
    // On page 2 a levelMax of 45 gives slot 15, which is level 46. The result can fall outside 0
    // to 29: 60 gives 30, and 20 gives -10.
    return levelMax <= page * levelsPerPage ? levelMax - (page - 1) * levelsPerPage : noSlot;
}

float avatarSide(int slot) {
    const float side = slot % 2 == 1 ? sideStep : -sideStep;
    // Sides swap from slot 10 on: slot 3 stands at +48, slot 13 at -48.
    return slot >= 10 ? -side : side;
}

engine::Point playerAnchor(int slot, engine::Point road) {
    return {road.x + avatarSide(slot) - playerShift, road.y + avatarDrop};
}

engine::Point friendAnchor(int slot, engine::Point road, bool onPlayersLevel) {
    return {road.x + avatarSide(slot) + (onPlayersLevel ? friendOnPlayerShift : 0), road.y + avatarDrop};
}

engine::Point walkEnd(int slot, engine::Point road) {
    return {road.x + avatarSide(slot), road.y + avatarDrop};
}

}  // namespace map
