/*
 * Builds brush-colour rows as autoreleased objects, which a caller must retain to keep.
 */
#include "Implementary/Data/Static/StaticPaintingColor.h"

StaticPaintingColor *StaticPaintingColor::Create(int id) {
    StaticPaintingColor *color = new StaticPaintingColor(id);
    color->autorelease();
    return color;
}
