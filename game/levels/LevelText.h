// The catalogue's source format: levels as text a designer can read and diff, compiled into level arrays.
//
//   # a comment runs to the end of the line
//   level 12                    a new level, named "level12" ("level 7_a" names "level7_a")
//   form legacy                 the older 95-value form (default: current)
//   type orders                 tutorial, orders, score, sauce, orders-timed, score-timed, sauce-timed, or a code
//   version 3                   edit count (default 1)
//   colours 5
//   seed 0                      0 draws a seed for every play (default)
//   moves 23                    or: seconds 60
//   goals red 30, fish 5        up to three; colour names, sauce, score, shuriken, knife, bomb, plate,
//                               blowfish, fish, or a code; a count after each
//   stars 1000 2000 4000
//   cells                       then one line per row, one character per cell, blanks between:
//                                 .  gap            ?  random piece     b g o r w y  fixed colours
//                                 P  blowfish       F  fish             O  plate     _  placeholder
//                                 1-5 pack layers   X  iron             other capitals: see `legend`
//   legend S=shuriken-red K=knife-green B=bomb-yellow
//   sauce                       a grid of . 1 2 (layers of sauce under each cell)
//   cages                       a grid of . and x
//   belts                       a grid of . and > v < ^ (where a piece leaves each belt cell to); the
//                               corner pictures follow from the neighbour that feeds each cell
//   portal 1 4 down -> 7 4 up   entry row, column and mouth, exit row, column and mouth
//   spawn -1 -1 2 0 -1 : 71     a spawn rule: row, column, module, begin, end, then the piece kinds
//   sauce-tags split            write sauce as one-layer and two-layer blocks instead of one block
//   order sauce belts cages portals spawns   the order of the blocks (this is the default)
//   tail 0 0 0 0                raw values after the blocks
//   same-as 174                 this level is a copy of another one
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/levels/LevelArray.h"

namespace levels {

struct LevelTextResult {
    std::map<std::string, LevelArray> levels;  // by member name ("level12", "level7_a")
    std::string error;                         // "file:line: what", empty when all was read
};

LevelTextResult readLevelText(std::string_view text, std::string_view source);

// The word the format uses for a goal code ("red", "sauce", "fish"), or the code itself.
std::string goalName(int code);

}  // namespace levels
