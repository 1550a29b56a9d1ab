#pragma once
// The economy table: prices and yields of everything that can be unlocked or paid out, by id
// (EGameEconomyId).
#include <map>
#include <string>

#include "Implementary/Data/Static/StaticData.h"
#include "Implementary/Data/Static/StaticEconomy.h"

class StaticEconomyTbl : public StaticData {
public:
    static StaticEconomyTbl *SharedStaticEconomyTbl();

    // Reads the rows "ClassID", "Name", "Type", "ConsumeCoin", "ProduceCoin", "ConsumeGem",
    // "ProduceGem"; false, logged, when the file does not load. A negative price or yield is refused
    // with the failed-check line and read as 0.
    bool Load(const std::string &path);
    // The row, or null.
    StaticEconomy *static_economy(int id) const;
    const std::map<int, StaticEconomy *> &static_economy_tbl() const { return static_economy_tbl_; }
    void Clear();

private:
    StaticEconomyTbl() = default;
    ~StaticEconomyTbl() override;
    static int ReadAmount(const rapidjson::Value &row, const char *key);

    std::map<int, StaticEconomy *> static_economy_tbl_;
};
