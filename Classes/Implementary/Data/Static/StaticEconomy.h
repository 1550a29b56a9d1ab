#pragma once
// One row of the economy table: the price and the yield, in coins and gems, of one unlockable or
// rewarding thing.
#include <string>

#include "engine/base/Ref.h"

class StaticEconomy : public engine::Ref {
public:
    static StaticEconomy *Create(int class_id);

    // The economy id (EGameEconomyId).
    int class_id() const { return class_id_; }
    const std::string &name() const { return name_; }
    // Economy type; 7, 8 and 11 may be paid again and again.
    int type() const { return type_; }
    int consume_coin() const { return consume_coin_; }
    int produce_coin() const { return produce_coin_; }
    int consume_gem() const { return consume_gem_; }
    int produce_gem() const { return produce_gem_; }

private:
    friend class StaticEconomyTbl;
    explicit StaticEconomy(int class_id) : class_id_(class_id) {}

    int class_id_;
    std::string name_;
    int type_ = 0;
    int consume_coin_ = 0;
    int produce_coin_ = 0;
    int consume_gem_ = 0;
    int produce_gem_ = 0;
};
