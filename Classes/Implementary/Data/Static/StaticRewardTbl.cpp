/*
 * Fills the reward map from its file and serves rows by id. The thresholds are only stored here;
 * choosing a reward by cost is left to the callers, who can walk the whole map.
 */
#include "Implementary/Data/Static/StaticRewardTbl.h"

StaticRewardTbl *StaticRewardTbl::SharedStaticRewardTbl() {
    static StaticRewardTbl instance;
    return &instance;
}

StaticRewardTbl::~StaticRewardTbl() {
    Clear();
}

bool StaticRewardTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        StaticReward *reward = StaticReward::Create();
        // The id must replace the initial -1 before the next line, or the row would be stored
        // under -1.
        reward->class_id_ = ReadInt(row, "ClassID");
        StoreRow(static_reward_tbl_, reward->class_id_, reward);
        reward->cost_ = ReadInt(row, "Cost");
        reward->get_ = ReadInt(row, "Get");
        reward->words_ = ReadInt(row, "Words");
        reward->icon_ = ReadInt(row, "Icon");
        reward->res_ = ReadInt(row, "Res");
        reward->anis_ = ReadIntList(row, "Ani");
        // Scripted events are parsed by the row itself, through the StaticEvent base, instead of
        // being assigned as a field here.
        reward->ReadEvents(row, "EventsParm");
    });
}

StaticReward *StaticRewardTbl::static_reward(int id) const {
    return FindRow(static_reward_tbl_, id);
}

void StaticRewardTbl::Clear() {
    ClearDocument();
    ClearRows(static_reward_tbl_);
}
