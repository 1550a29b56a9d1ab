#pragma once
// The goods table: the toys and furniture, by id (EGameGoodType + 1).
#include <map>
#include <string>

#include "Implementary/Data/Static/StaticData.h"
#include "Implementary/Data/Static/StaticGood.h"

class StaticGoodTbl : public StaticData {
public:
    static StaticGoodTbl *SharedStaticGoodTbl();

    // Reads the rows "ClassID", "Name", "Trigger", "AniID", "EventsParm", "SoundID", "RandomID",
    // "ShopItemID", "MissionID"; false, logged, when the file does not load.
    bool Load(const std::string &path);
    // The row, or null.
    StaticGood *static_good(int id) const;
    const std::map<int, StaticGood *> &static_goods() const { return static_goods_; }
    void Clear();

private:
    StaticGoodTbl() = default;
    ~StaticGoodTbl() override;

    std::map<int, StaticGood *> static_goods_;
};
