#pragma once
// One row of the weighted-random table: the group an entry draws in and the bounds, cost and start
// of its weight (for a system random, the bounds of a uniform value).
#include <string>

#include "engine/base/Ref.h"

class GameRandom : public engine::Ref {
public:
    static GameRandom *Create(int class_id);

    // The random id (EGameRandomId).
    int class_id() const { return class_id_; }
    const std::string &name() const { return name_; }
    // EGameRandomGroupType: 1 system random, 2 pets, 3 goods, 4 monsters, 5 missions.
    int group() const { return group_; }
    int weight_min() const { return weight_min_; }
    int weight_max() const { return weight_max_; }
    int weight_consume() const { return weight_consume_; }
    int weight_default() const { return weight_default_; }

private:
    friend class GameRandomTbl;
    explicit GameRandom(int class_id) : class_id_(class_id) {}

    int class_id_;
    std::string name_;
    int group_ = 0;
    int weight_min_ = 0;
    int weight_max_ = 0;
    int weight_consume_ = 0;
    int weight_default_ = 0;
};
