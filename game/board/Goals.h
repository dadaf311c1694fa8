// Counting toward the level's goals and score, and the start of the tea phase when they are met.
#pragma once

namespace board {

class Board;

class Goals {
public:
    explicit Goals(Board& board) : b(board) {}

    // A colour piece, shuriken, knife or bomb destroyed: the first goal of its colour (orders levels only).
    void countColour(int kind);
    // An event of a goal code (sauce, blowfish, fish, specials): the first open goal of that code.
    bool countEvent(int code);
    // A launched cutter or fired special on orders levels: the first open goal of the same tens.
    void countFamily(int tens);
    // On orders levels: every goal met starts the tea phase.
    void checkTea();
    void startTea();
    // Adds points to the score; returns them.
    int changeScore(int points);

private:
    Board& b;
};

}  // namespace board
