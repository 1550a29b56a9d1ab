#pragma once
// One toy or piece of furniture beside its goods-table row; goods keep no state of their own.
#include "Implementary/Data/EGameGoodType.h"
#include "engine/base/Ref.h"

class StaticGood;

class GoodInfo : public engine::Ref {
public:
    // Never null: a good without a row still gets its info.
    static GoodInfo *Create(const EGameGoodType &type);
    bool Init(const EGameGoodType &type);
    // Nothing to reset.
    void Reset() {}

    EGameGoodType type() const { return type_; }
    // The goods-table row (id type + 1), or null.
    StaticGood *static_good() const { return static_good_; }
    // The economy id of the good's shop item; 0, reported, when the row or the shop item is missing.
    int GetGoodEconomyId() const;

private:
    GoodInfo() = default;
    ~GoodInfo() override;

    EGameGoodType type_ = kGoodPhonograph;
    StaticGood *static_good_ = nullptr;
};
