/*
 * Looks up picture names by code and steps through the codes that have one. Two tables, built on
 * first use, hold a name for each listed code and leave the rest empty, which marks those as
 * outside the cycle. nextBrush, for its positive codes, and nextGoalType skip the empty ones, so a
 * new row in a table is also a new stop in its cycle. nextCellCode narrows the brush cycle to
 * positive codes.
 */
#include "game/editor/Brushes.h"

#include <array>
#include <utility>

#include "platform/Log.h"

namespace editor {

namespace {

constexpr int brushCodes = 100, goalCodes = 103;
constexpr int lastGoalCode = goalCodes - 1;

// Codes index the array directly and unchecked, so each row's code must lie from 0 to N - 1.
template <size_t N>
std::array<std::string, N> table(std::initializer_list<std::pair<int, const char*>> rows) {
    std::array<std::string, N> names;
    for (const auto& [code, name] : rows) names[static_cast<size_t>(code)] = name;
    return names;
}

const std::array<std::string, brushCodes>& brushNames() {
    static const auto names = table<brushCodes>({
        {1, "Item1"},    {2, "Item2"},        {3, "Item3"},
        {4, "Item4"},    {5, "Item5"},        {6, "Item6"},
        {21, "B"},       {22, "G"},           {23, "O"},
        {24, "R"},       {25, "W"},           {26, "Y"},
        {31, "knife_b"}, {32, "knife_g"},     {33, "knife_o"},
        {34, "knife_r"}, {35, "knife_w"},     {36, "knife_y"},
        {41, "bomb_b"},  {42, "bomb_g"},      {43, "bomb_o"},
        {44, "bomb_r"},  {45, "bomb_w"},      {46, "bomb_y"},
        {61, "5el"},     {71, "BlowFish_00"}, {73, "fish_0018_08"},
        {91, "pack_1"},  {92, "pack_2"},      {93, "pack_3"},
        {94, "pack_4"},  {99, "pack_9"},
    });
    return names;
}

const std::array<std::string, goalCodes>& typeNames() {
    static const auto names = table<goalCodes>({
        {0, "off"},      {1, "Item1"},   {2, "Item2"},   {3, "Item3"},           {4, "Item4"},
        {5, "Item5"},    {6, "Item6"},   {19, "sous_4"}, {20, "Flower_anim_14"}, {21, "B"},
        {31, "knife_b"}, {41, "bomb_b"}, {61, "5el"},    {71, "BlowFish_00"},    {73, "fish_0018_08"},
        {91, "pack_1"},  {92, "pack_2"}, {93, "pack_3"}, {94, "pack_4"},         {99, "pack_9"},
    });
    return names;
}

const std::string none;

// Where the negative brushes jump over the codes between them: the bombs of colours 1 to 6, the random
// bomb, and the brushes from -109 down.
constexpr std::pair<int, int> negativeJumps[] = {{-108, -9}, {-10, -109}, {-7, -9}, {-8, -6}};

}  // namespace

const std::string& brushPicture(int code) {
    return code >= 0 && code < brushCodes ? brushNames()[static_cast<size_t>(code)] : none;
}

const std::string& goalPicture(int type) {
    return type >= 0 && type < goalCodes ? typeNames()[static_cast<size_t>(type)] : none;
}

int nextBrush(int code, int d) {
    int next = code + d;
    if (next > brush::Highest) next = brush::Lowest;
    platform::trace("brush {}", next);
    if (next < 0) {
        if (next < brush::Lowest) return brush::Highest;
        // Going down, -6 leads to -7, which becomes -9, and -9 leads to -10, which becomes -109.
        // Going up, -108 becomes -9 and -8 becomes -6.
        for (const auto& [from, to] : negativeJumps) {
            if (next == from) return to;
        }
        return next;
    }
    while (brushPicture(next).empty()) {
        next += d;
        if (next > brush::Highest) return brush::Lowest;
        // Code 0 has no picture, so a step down from 1 passes it, falls below 1 and wraps to 99.
        if (next < 1) next = brush::Highest;
    }
    return next;
}

int nextGoalType(int type, int d) {
    int next = type;
    // Steps before it tests, so the present type is left although it has a picture: 6 goes up to
    // 19, and 99 runs past 102 and wraps to 0.
    do {
        next += d;
        if (next > lastGoalCode) next = 0;
        if (next < 0) next = lastGoalCode;
    } while (goalPicture(next).empty());
    return next;
}

int nextCellCode(int kind, int d) {
    const int next = nextBrush(kind, d);
    // 99 stepped up gives -116, which becomes 1; kind 0 stepped down gives -1, which becomes 73.
    if (next > 0) return next;
    return d > 0 ? 1 : 73;
}

}  // namespace editor
