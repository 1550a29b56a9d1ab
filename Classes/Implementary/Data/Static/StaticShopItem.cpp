/*
 * Builds shop rows as autoreleased objects, which a caller must retain to keep.
 */
#include "Implementary/Data/Static/StaticShopItem.h"

StaticShopItem *StaticShopItem::Create(int class_id) {
    StaticShopItem *item = new StaticShopItem(class_id);
    item->autorelease();
    return item;
}
