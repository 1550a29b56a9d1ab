#pragma once
// The shop table: everything that can be unlocked or bought, by shop item id (EShopItemId).
#include <map>
#include <string>

#include "Implementary/Data/Static/StaticData.h"
#include "Implementary/Data/Static/StaticShopItem.h"

class StaticShopTbl : public StaticData {
public:
    static StaticShopTbl *SharedStaticShopTbl();

    // Reads the rows "ClassID", "ObjectType", "ObjectID", "ObjectIndex", "UnlockType", "LimitType",
    // "EconomyID", "IconTexID", "costID"; false, logged, when the file does not load.
    bool Load(const std::string &path);
    // The row, or null.
    StaticShopItem *static_shop_item(int id) const;
    // A prop or a good; an absent item is reported and answers false.
    bool IsToolsItem(int id) const;
    // A room; an absent item is reported and answers false.
    bool IsBuildingItem(int id) const;
    // Nothing in the shop is a drawing item.
    bool IsDrawingItem(int id) const;
    const std::map<int, StaticShopItem *> &static_shop_tbl() const { return static_shop_tbl_; }
    void Clear();

private:
    StaticShopTbl() = default;
    ~StaticShopTbl() override;

    std::map<int, StaticShopItem *> static_shop_tbl_;
};
