// The kinds of board pieces and cells, and the tests the board makes of them. A kind's colour is its
// last digit for kinds 1 to 59, so pieces and specials of one colour match each other.
#pragma once

namespace board {

namespace CardType {
constexpr int Destroyed = -1;
constexpr int Gap = 0;
constexpr int Black = 1, Green = 2, Orange = 3, Red = 4, White = 5, Yellow = 6;
constexpr int Shuriken = 20;  // + colour: 21 to 26, flies along its row
constexpr int Knife = 30;     // + colour: 31 to 36, falls down its column
constexpr int Bomb = 40;      // + colour: 41 to 46, blasts twice
constexpr int Plate = 61;
constexpr int Blowfish = 71;
constexpr int Fish = 73;
constexpr int Placeholder = 90;
constexpr int Pack = 90;  // + layers: 91 to 95
constexpr int Caged = 98;
constexpr int Iron = 99;
}  // namespace CardType

constexpr int colourOf(int kind) {
    return kind % 10;
}
constexpr bool isShuriken(int kind) {
    return kind > 20 && kind < 30;
}
constexpr bool isKnife(int kind) {
    return kind > 30 && kind < 40;
}
constexpr bool isBomb(int kind) {
    return kind > 40 && kind < 50;
}
constexpr bool isCutter(int kind) {
    return isShuriken(kind) || isKnife(kind);
}
// Shurikens, knives and bombs: the specials that fire along a line or in a block.
constexpr bool isLineOrBlast(int kind) {
    return kind > 20 && kind < 50;
}
// The one rule of what a swap may move, which the move search follows too, so that every move it offers is
// one the swap makes: pieces of kinds 1 to 89, and while the swap booster waits also placeholders, packs
// and caged pieces; iron never.
constexpr bool swapMoves(int kind, bool booster = false) {
    return kind > 0 && kind < (booster ? CardType::Iron : CardType::Placeholder);
}
constexpr bool isPack(int kind) {
    return kind > 90 && kind < 96;
}
// A match next to it takes it (or a layer of it).
constexpr bool isAreaKind(int kind) {
    return kind == CardType::Blowfish || kind == CardType::Fish || (kind > 90 && kind < 99);
}

// Rest scale of a kind's picture.
constexpr double restScale(int kind) {
    if ((kind >= 1 && kind <= 10) || kind == CardType::Blowfish) return 0.7;
    if (kind == 11 || (kind >= 21 && kind <= 26) || (kind >= 31 && kind <= 36) || (kind >= 41 && kind <= 51) ||
        kind == 61 || kind == 81 || kind == 101 || kind == 111 || kind == 121)
        return 0.6;
    if (kind == CardType::Fish || (kind >= 91 && kind <= 98)) return 0.65;
    if (kind == CardType::Iron) return 0.75;
    return 1;
}

// The letter of a colour in picture names: b g o r w y for 1 to 6.
constexpr char colourLetter(int colour) {
    return "?bgorwy"[colour >= 1 && colour <= 6 ? colour : 0];
}

}  // namespace board
