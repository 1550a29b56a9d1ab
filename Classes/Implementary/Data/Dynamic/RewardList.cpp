/*
 * Keeps one retained RewardInfo per reward type and answers from their received marks. Record sets
 * a mark, GetRewardId passes over marked rewards, and Reset clears the marks while the infos stay.
 * GetRewardId and Record skip null slots, so they also work before Initialize.
 */
#include "Implementary/Data/Dynamic/RewardList.h"

#include "Implementary/Data/Static/StaticReward.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Utils.h"

RewardList *RewardList::GetRewardList() {
    static RewardList list;
    return &list;
}

RewardList::~RewardList() {
    Clear();
}

bool RewardList::Initialize() {
    Clear();
    for (int type = 0; type < kRewardTypeCount; ++type) {
        rewards_[type] = RewardInfo::Create(static_cast<ERewardType>(type));
        rewards_[type]->retain();
    }
    return true;
}

void RewardList::Clear() {
    for (RewardInfo *&info : rewards_) engine::safeRelease(info);
}

void RewardList::Reset() {
    for (RewardInfo *info : rewards_) {
        if (info) info->Reset();
    }
}

RewardInfo *RewardList::reward(const ERewardType &type) const {
    if (type < 0 || type >= kRewardTypeCount) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    return rewards_[type];
}

int RewardList::GetRewardId(int value) const {
    int best = 0;
    int best_cost = 0;
    for (int type = 0; type < kRewardTypeCount; ++type) {
        RewardInfo *info = rewards_[type];
        if (!info || info->received() || !info->static_reward()) continue;
        // With value 25 and costs 30, 20 and 20, the first is too dear, the second is taken and
        // the third is not cheaper, so the answer is 2.
        int cost = info->static_reward()->cost();
        if (cost > value) continue;
        if (best_cost == 0 || cost < best_cost) {
            best = type + 1;
            best_cost = cost;
        }
    }
    return best;
}

std::string RewardList::Record(RewardInfo *info) {
    // Marked before the list is built, so the new id is in it: types 0 and 4 received give {1,5}.
    if (info) info->set_received(true);
    std::string text = "{";
    bool first = true;
    for (RewardInfo *reward : rewards_) {
        if (!reward || !reward->received()) continue;
        if (!first) text += ",";
        text += Utils::toStringFromInt(reward->type() + 1);
        first = false;
    }
    return text + "}";
}
