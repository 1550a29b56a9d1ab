#pragma once
// The six goods by EGameGoodType, created at launch and bound to their armatures by the tool menu,
// the held good (the one touched last) and a weighted-random order of the goods. Held by value in
// the runtime hub.
#include <vector>

#include "Implementary/Data/EGameGoodType.h"
#include "engine/base/Ref.h"

class GameGood;

class GoodCollection : public engine::Ref {
public:
    GoodCollection() = default;
    ~GoodCollection() override;

    // The concrete good of every type 0 to 5; answers true.
    bool InitGameGoods();
    // Releases every good and forgets the held one.
    void ClearGameGoods();

    const std::vector<GameGood *> &game_goods() const { return game_goods_; }
    // Null for any type outside the collection.
    GameGood *game_good(const EGameGoodType &type) const;

    // Clear, GoReady on every good; GoActive on every good but the given type.
    void GoodsClear();
    void GoodsGoReady();
    void GoodsGoActive(const EGameGoodType &type);
    // Leaving the toy room makes the goods untouchable.
    void SetGameGoodTouchable(bool touchable);
    // Every bound good is done.
    bool IsCurrentGoodsHitGone() const;

    // The weighted-random order (group 3); the kind decides the number of draws.
    void GetRandomGoodInfo(int kind, std::vector<int> &types) const;
    void InitRandomGoodInfo(int kind);
    void UpdateRandomGoodInfo(bool reposition);
    bool UpdateCurRandomGoodIndex();
    // -1 (reported) outside the order.
    int GetRandomGoodType(int index) const;
    int GetCurRandomGoodType() const;
    // The good at the current position, its random entry used; null (reported) outside the order.
    GameGood *GetCurRandomGoodAndUse();
    int GetMaxWeightRandomGood(int kind) const;
    const std::vector<int> &good_descending() const { return good_descending_; }

    // The held good: the last good whose touch moment ran; not retained.
    GameGood *cur_game_good_ = nullptr;

private:
    int cur_random_good_index_ = -1;
    int good_radom_type_ = 0;
    std::vector<GameGood *> game_goods_;  // each retained; a null entry is skipped
    std::vector<int> good_descending_;
};
