/*
 * Computes an entry's weight changes from the bounds and cost in its row and passes each change to
 * the owning list for saving. Arithmetic goes through a saturating sum, and a missing row counts
 * as all zeros. Reset is the exception that saves nothing.
 */
#include "Implementary/Data/Dynamic/RandomInfo.h"

#include <climits>

#include "Implementary/Data/Dynamic/RandomList.h"
#include "Implementary/Data/Static/GameRandomTbl.h"
#include "engine/base/Random.h"

namespace {

// Weights come back from the save slot as any int a hand could type; the sums saturate rather than wrap.
int AddSaturated(int value, long long delta) {
    // An int plus a negated int fits in long long, so the limits can be tested after adding.
    // INT_MAX - 1 plus 5 gives INT_MAX.
    long long sum = static_cast<long long>(value) + delta;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

}  // namespace

RandomInfo *RandomInfo::Create(const EGameRandomId &id, RandomList *owner) {
    RandomInfo *info = new RandomInfo();
    info->Init(id, owner);
    info->autorelease();
    return info;
}

RandomInfo::~RandomInfo() {
    engine::safeRelease(game_random_);
}

bool RandomInfo::Init(const EGameRandomId &id, RandomList *owner) {
    id_ = id;
    owner_ = owner;
    engine::setRetained(game_random_, GameRandomTbl::SharedGameRandomTbl()->game_random(id));
    // Sets the default without saving: the list has not stored this entry yet, and its saved
    // weight is read only after all entries are made.
    Reset();
    return true;
}

void RandomInfo::Reset() {
    weight_ = game_random_ ? game_random_->weight_default() : 0;
}

int RandomInfo::group() const {
    return game_random_ ? game_random_->group() : 0;
}

void RandomInfo::Use() {
    // The cost is widened before it is negated, since negating INT_MIN as an int would overflow.
    weight_ = AddSaturated(weight_, -static_cast<long long>(weight_consume()));
    Save();
}

void RandomInfo::Adjust(int n) {
    weight_ = AddSaturated(weight_, n);
    Save();
}

int RandomInfo::GetDistanceMax() const {
    // With WeightMax 40, weight 7 gives 33; a weight above the maximum gives a negative distance.
    return AddSaturated(weight_max(), -static_cast<long long>(weight_));
}

bool RandomInfo::IsLessMin() const {
    return weight_ < weight_min();
}

bool RandomInfo::UseAndAdjust() {
    weight_ = AddSaturated(weight_, -static_cast<long long>(weight_consume()));
    // Refilled to exactly WeightMax, as adding the distance to it would, without overflowing.
    bool refilled = IsLessMin();
    // With minimum 10, maximum 40 and cost 5, weight 12 falls to 7 and becomes 40, while 15 falls
    // to 10 and stays, as the minimum itself is not below it.
    if (refilled) weight_ = weight_max();
    Save();
    return refilled;
}

int RandomInfo::GetSysytemRandomValue() const {
    return engine::Random::uniformInt(weight_min(), weight_max());
}

int RandomInfo::weight_min() const {
    return game_random_ ? game_random_->weight_min() : 0;
}

int RandomInfo::weight_max() const {
    return game_random_ ? game_random_->weight_max() : 0;
}

int RandomInfo::weight_consume() const {
    return game_random_ ? game_random_->weight_consume() : 0;
}

void RandomInfo::Save() {
    if (owner_) owner_->SaveRandomRecord(id_);
}
