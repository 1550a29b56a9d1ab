/*
 * Loads the price and yield rows into one process-wide map and looks them up by id, with every
 * coin and gem amount passing through a check that keeps it at 0 or above.
 */
#include "Implementary/Data/Static/StaticEconomyTbl.h"

#include "Shared/Tools/FailedCheck.h"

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
        // The map holds pointers, so the fields set below, after the row is stored, reach the
        // stored row too.
        StoreRow(static_economy_tbl_, economy->class_id_, economy);
        economy->name_ = ReadString(row, "Name");
        economy->type_ = ReadInt(row, "Type");
        economy->consume_coin_ = ReadAmount(row, "ConsumeCoin");
        economy->produce_coin_ = ReadAmount(row, "ProduceCoin");
        economy->consume_gem_ = ReadAmount(row, "ConsumeGem");
        economy->produce_gem_ = ReadAmount(row, "ProduceGem");
    });
}

// Zero passes without a report, so a row may leave a price or yield at nothing; -50 is reported
// and only that amount is replaced.
int StaticEconomyTbl::ReadAmount(const rapidjson::Value &row, const char *key) {
    const int amount = ReadInt(row, key);
    // A negative price would pay the player (past the coin cap, and saved); a negative yield take.
    if (amount >= 0) return amount;
    GAME_CHECK_FAILED();
    return 0;
}

StaticEconomy *StaticEconomyTbl::static_economy(int id) const {
    return FindRow(static_economy_tbl_, id);
}

void StaticEconomyTbl::Clear() {
    ClearDocument();
    ClearRows(static_economy_tbl_);
}
