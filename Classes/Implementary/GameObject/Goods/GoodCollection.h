#pragma once
// The six goods by EGameGoodType, created at launch and bound to their armatures by the tool menu,
// and the held good (the one touched last). Held by value in the runtime hub. Until the concrete
// goods arrive every index holds a plain good.
#include <vector>

#include "Implementary/Data/EGameGoodType.h"
#include "engine/base/Ref.h"

class GameGood;

class GoodCollection : public engine::Ref {
public:
    GoodCollection() = default;
    ~GoodCollection() override;

    // One good per type 0 to 5; answers true.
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

    // The held good: the last good whose touch moment ran; not retained.
    GameGood *cur_game_good_ = nullptr;

private:
    std::vector<GameGood *> game_goods_;  // each retained; a null entry is skipped
};
