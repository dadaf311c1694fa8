/*
 * Changes the player's values and signals listeners. The new value is stored before the signal
 * goes out, so a listener that reads the player back sees it, and setting an equal value sends
 * nothing.
 */
#include "game/core/Player.h"

namespace core {

Player::Player() {
    for (const char* name : boosterNames) boosters[name] = BoosterEntry{};
}

void Player::setLifes(int lifes) {
    if (lifes == lifes_) return;
    lifes_ = lifes;
    lifesChanged.send(lifes_);
}

void Player::setCoins(int coins) {
    if (coins == coins_) return;
    coins_ = coins;
    coinsChanged.send(coins_);
}

void Player::setBooster(const std::string& name, int count) {
    // An unknown name gets a new entry with count 0.
    BoosterEntry& entry = boosters[name];
    if (entry.n == count) return;
    entry.n = count;
    boostersChanged.send();
}

void Player::setLevelLast(int level) {
    if (level == progress.levelLast) return;
    progress.levelLast = level;
    levelChanged.send(level);
}

}  // namespace core
