#include "Implementary/GameObject/Goods/GoodCollection.h"

#include "Implementary/GameObject/Goods/GameGood.h"
#include "Shared/Tools/FailedCheck.h"

GoodCollection::~GoodCollection() {
    ClearGameGoods();
}

bool GoodCollection::InitGameGoods() {
    for (int type = 0; type < kGoodTypeCount; ++type) {
        GameGood *good = GameGood::Create();
        good->retain();
        game_goods_.push_back(good);
    }
    return true;
}

void GoodCollection::ClearGameGoods() {
    // The slot must not outlive the goods it points into.
    cur_game_good_ = nullptr;
    std::vector<GameGood *> old_goods;
    old_goods.swap(game_goods_);
    for (GameGood *good : old_goods) {
        if (good) good->release();
    }
}

GameGood *GoodCollection::game_good(const EGameGoodType &type) const {
    if (type >= kGoodTypeCount) GAME_CHECK_FAILED();
    if (type < 0 || static_cast<size_t>(type) >= game_goods_.size()) return nullptr;
    return game_goods_[static_cast<size_t>(type)];
}

void GoodCollection::GoodsClear() {
    for (GameGood *good : game_goods_) {
        if (good) good->Clear();
    }
}

void GoodCollection::GoodsGoReady() {
    for (GameGood *good : game_goods_) {
        if (good) good->GoReady();
    }
}

void GoodCollection::GoodsGoActive(const EGameGoodType &type) {
    for (size_t index = 0; index < game_goods_.size(); ++index) {
        if (game_goods_[index] && static_cast<int>(index) != type) game_goods_[index]->GoActive();
    }
}

void GoodCollection::SetGameGoodTouchable(bool touchable) {
    for (GameGood *good : game_goods_) {
        if (good) good->set_touchable(touchable);
    }
}
