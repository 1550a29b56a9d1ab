#include "Implementary/Data/Static/StaticEconomyTbl.h"

StaticEconomyTbl *StaticEconomyTbl::SharedStaticEconomyTbl() {
    static StaticEconomyTbl instance;
    return &instance;
}

StaticEconomyTbl::~StaticEconomyTbl() {
    Clear();
}

bool StaticEconomyTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        StaticEconomy *economy = StaticEconomy::Create(ReadInt(row, "ClassID"));
        StoreRow(static_economy_tbl_, economy->class_id_, economy);
        economy->name_ = ReadString(row, "Name");
        economy->type_ = ReadInt(row, "Type");
        economy->consume_coin_ = ReadInt(row, "ConsumeCoin");
        economy->produce_coin_ = ReadInt(row, "ProduceCoin");
        economy->consume_gem_ = ReadInt(row, "ConsumeGem");
        economy->produce_gem_ = ReadInt(row, "ProduceGem");
    });
}

StaticEconomy *StaticEconomyTbl::static_economy(int id) const {
    return FindRow(static_economy_tbl_, id);
}

void StaticEconomyTbl::Clear() {
    ClearRows(static_economy_tbl_);
}
