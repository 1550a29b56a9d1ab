/*
 * Builds the goods, passes state changes on to them and keeps a weighted-random order of their
 * type numbers. A good's index in game_goods_ is its type, and each lookup by type rests on that.
 * The random part is a cursor over good_descending_: InitRandomGoodInfo refills the list and sets
 * the cursor before its start, UpdateRandomGoodInfo also has the user's random list order it, and
 * UpdateCurRandomGoodIndex steps the cursor. A step must therefore come before the first read of
 * the current good.
 */
#include "Implementary/GameObject/Goods/GoodCollection.h"

#include "Implementary/Data/Dynamic/GoodInfo.h"
#include "Implementary/Data/Dynamic/RandomInfo.h"
#include "Implementary/Data/Dynamic/RandomList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/EGameRandomGroupType.h"
#include "Implementary/Data/Static/StaticGood.h"
#include "Implementary/GameObject/Goods/Ball.h"
#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Goods/Phonograph.h"
#include "Implementary/GameObject/Goods/WaterPistol.h"
#include "Implementary/GameObject/Goods/WindUpMouse.h"
#include "Implementary/GameObject/Goods/che.h"
#include "Implementary/GameObject/Goods/chuang.h"
#include "Shared/Tools/FailedCheck.h"

GoodCollection::~GoodCollection() {
    ClearGameGoods();
}

bool GoodCollection::InitGameGoods() {
    // The position in this array becomes the type number, so index 0 is the Phonograph and index 5
    // the che. Reordering the entries would make game_good return the wrong toy.
    GameGood *goods[] = {Phonograph::Create(),  Ball::Create(),   WaterPistol::Create(),
                         WindUpMouse::Create(), chuang::Create(), che::Create()};
    for (GameGood *good : goods) {
        // Create returns an autoreleased object; this reference keeps it beyond the pool and is
        // given back in ClearGameGoods.
        good->retain();
        game_goods_.push_back(good);
    }
    return true;
}

void GoodCollection::ClearGameGoods() {
    // The slot must not outlive the goods it points into.
    cur_game_good_ = nullptr;
    // The member is emptied before the first release, so code reached from a good's destructor
    // sees an empty collection, and a second call finds nothing to release.
    std::vector<GameGood *> old_goods;
    old_goods.swap(game_goods_);
    for (GameGood *good : old_goods) {
        if (good) good->release();
    }
}

GameGood *GoodCollection::game_good(const EGameGoodType &type) const {
    // A type past the last one is reported and gives null; a negative type gives null without a
    // report, and so does a valid type before InitGameGoods has filled the vector.
    if (type >= kGoodTypeCount) GAME_CHECK_FAILED();
    if (type < 0 || static_cast<size_t>(type) >= game_goods_.size()) return nullptr;
    return game_goods_[static_cast<size_t>(type)];
}

void GoodCollection::GoodsClear() {
    for (GameGood *good : game_goods_) {
        if (good) {
            good->Clear();
        } else {
            GAME_CHECK_FAILED();
        }
    }
}

void GoodCollection::GoodsGoReady() {
    for (GameGood *good : game_goods_) {
        if (good) {
            good->GoReady();
        } else {
            GAME_CHECK_FAILED();
        }
    }
}

void GoodCollection::GoodsGoActive(const EGameGoodType &type) {
    for (size_t index = 0; index < game_goods_.size(); ++index) {
        GameGood *good = game_goods_[index];
        if (!good) {
            GAME_CHECK_FAILED();
            continue;
        }
        // The index is compared as a type. A type that matches no index, such as -1, makes every
        // good active.
        if (static_cast<int>(index) != type) good->GoActive();
    }
}

void GoodCollection::SetGameGoodTouchable(bool touchable) {
    for (GameGood *good : game_goods_) {
        if (good) {
            good->set_touchable(touchable);
        } else {
            GAME_CHECK_FAILED();
        }
    }
}

bool GoodCollection::IsCurrentGoodsHitGone() const {
    for (GameGood *good : game_goods_) {
        // A good without a node is not bound and cannot hold the answer back, so with no bound
        // goods the result is true.
        if (good && good->node() && !good->IsOnDone()) return false;
    }
    return true;
}

void GoodCollection::GetRandomGoodInfo(int, std::vector<int> &types) const {
    // Appends without clearing, so the caller empties the list first. The kind is ignored: each
    // one gets the same plain ascending list.
    for (int type = 0; type < kGoodTypeCount; ++type) types.push_back(type);
}

void GoodCollection::InitRandomGoodInfo(int kind) {
    // -1 stands before the first entry, so the first UpdateCurRandomGoodIndex lands on 0.
    cur_random_good_index_ = -1;
    good_radom_type_ = kind;
    good_descending_.clear();
    GetRandomGoodInfo(kind, good_descending_);
}

void GoodCollection::UpdateRandomGoodInfo(bool reposition) {
    // 0 is the field's initial value, so it normally means that InitRandomGoodInfo has not run
    // yet.
    if (good_radom_type_ == 0) GAME_CHECK_FAILED();
    // Kind 3 gives 0 draws, kind 2 gives 3, and any other kind gives 1.
    const int draws = good_radom_type_ == 3 ? 0 : good_radom_type_ == 2 ? 3 : 1;
    // Copied now because InitRandomGoodInfo clears the list, refills it in ascending order and
    // resets the cursor.
    const std::vector<int> old_order = good_descending_;
    InitRandomGoodInfo(good_radom_type_);
    UserInfo::SharedUserInfo()->GetRandomList()->CountGroupRandomForDescending(kRandomGroupGood,
                                                                               good_descending_, draws);
    if (!reposition) return;
    // Pairs the orders slot by slot: with old order 0, 1, 2 and new order 2, 0, 1, good 2 copies
    // from good 0, good 0 from good 1, and good 1 from good 2.
    for (size_t position = 0; position < good_descending_.size() && position < old_order.size(); ++position) {
        GameGood *good = game_good(static_cast<EGameGoodType>(good_descending_[position]));
        GameGood *old_good = game_good(static_cast<EGameGoodType>(old_order[position]));
        if (good && old_good) good->Copy2Initial(old_good);
    }
    // A separate pass, so GoInitial is called on no good until all the copies are done.
    for (int type : good_descending_) {
        if (GameGood *good = game_good(static_cast<EGameGoodType>(type))) good->GoInitial();
    }
}

bool GoodCollection::UpdateCurRandomGoodIndex() {
    // The cursor moves even when the answer is false. With six entries, six calls after a refill
    // answer true (0 to 5) and the seventh, at 6, answers false.
    ++cur_random_good_index_;
    return cur_random_good_index_ >= 0 &&
           static_cast<size_t>(cur_random_good_index_) < good_descending_.size();
}

int GoodCollection::GetRandomGoodType(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= good_descending_.size()) {
        GAME_CHECK_FAILED();
        return -1;
    }
    return good_descending_[static_cast<size_t>(index)];
}

int GoodCollection::GetCurRandomGoodType() const {
    // Before the first step the position is -1: checked like any other index.
    return GetRandomGoodType(cur_random_good_index_);
}

GameGood *GoodCollection::GetCurRandomGoodAndUse() {
    if (cur_random_good_index_ < 0 ||
        static_cast<size_t>(cur_random_good_index_) >= good_descending_.size()) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    GameGood *good =
        game_good(static_cast<EGameGoodType>(good_descending_[static_cast<size_t>(cur_random_good_index_)]));
    // The path is good, its info, its static row, the row's random id, then the random entry. If a
    // link is missing the failure is reported and the good is still returned, but no use is
    // recorded.
    StaticGood *row = good && good->good_info() ? good->good_info()->static_good() : nullptr;
    RandomInfo *random = row ? UserInfo::SharedUserInfo()->GetRandomList()->random_info(
                                   static_cast<EGameRandomId>(row->random_id()))
                             : nullptr;
    if (!random) {
        GAME_CHECK_FAILED();
        return good;
    }
    random->Use();
    return good;
}

int GoodCollection::GetMaxWeightRandomGood(int) const {
    return UserInfo::SharedUserInfo()->GetRandomList()->GetGroupMaxWeightRandom(kRandomGroupGood,
                                                                                {0, 1, 2, 3, 4, 5});
}
