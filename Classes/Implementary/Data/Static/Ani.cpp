/*
 * Makes animation rows as autoreleased objects, so a row lasts only while something retains it.
 */
#include "Implementary/Data/Static/Ani.h"

Ani *Ani::Create(int id) {
    Ani *ani = new Ani(id);
    ani->autorelease();
    return ani;
}
