/*
 * Derives a card's picture, rest scale and area flag from its kind, and relates board positions to
 * cells. setKind changes what a card is and how it looks; takeLook changes the look alone.
 */
#include "game/board/Card.h"

#include <cmath>

#include "game/board/CardType.h"

namespace board {

std::string kindTexture(int kind) {
    static const char* const cutters = "BGORWY";
    static const char* const packs[] = {"pack_1", "pack_2", "pack_3", "pack_4", "pack_5", "", "", "", "pack_9"};
    if (kind >= 1 && kind <= 6) return "Item" + std::to_string(kind);
    if (kind >= 21 && kind <= 29) return std::string(1, cutters[(kind - 21) % 6]);
    if (kind >= 31 && kind <= 39) return std::string("knife_") + colourLetter((kind - 31) % 6 + 1);
    if (kind >= 41 && kind <= 49) return std::string("bomb_") + colourLetter((kind - 41) % 6 + 1);
    if (kind == CardType::Blowfish) return "BlowFish_00";
    if (kind == CardType::Fish) return "fish_0018_08";
    if (kind == CardType::Placeholder) return "close";
    if (kind >= 91 && kind <= 99) return packs[kind - 91];
    return "5el";
}

int cellOf(double position) {
    // With a pitch of 68, 101 gives cell 1 and 102 gives 2; floor, unlike a bare cast, puts -40 in
    // cell -1.
    return static_cast<int>(std::floor(position / Size + 0.5));
}

void Card::setKind(int kind) {
    type = type0 = kind;
    isArea = isAreaKind(kind);
    takeLook(kind);
    visible = kind > 0;
}

void Card::takeLook(int kind) {
    texture = kindTexture(kind);
    scale0 = restScale(kind);
    setScale(scale0);
    restPivotDX = restPivotDY = 0;
    restPivot();
}

bool Card::restsInCell() const {
    // Exact comparison: a card even a fraction off its place does not rest.
    return x == tx * Size && y == ty * Size;
}

}  // namespace board
