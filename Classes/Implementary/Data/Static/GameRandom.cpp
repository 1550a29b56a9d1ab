/*
 * Makes weighted-random rows as autoreleased objects, with zero weights until the table fills
 * them.
 */
#include "Implementary/Data/Static/GameRandom.h"

GameRandom *GameRandom::Create(int class_id) {
    GameRandom *random = new GameRandom(class_id);
    random->autorelease();
    return random;
}
