/*
 * Makes load-resource rows as autoreleased objects, which their table then retains.
 */
#include "Implementary/Data/Static/LoadRes.h"

LoadRes *LoadRes::Create(int id) {
    LoadRes *res = new LoadRes(id);
    res->autorelease();
    return res;
}
