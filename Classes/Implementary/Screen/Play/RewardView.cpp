#include "Implementary/Screen/Play/RewardView.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

void RewardView::EnterReward(int coins, engine::ui::ImageView *image, const Callback &done) {
    engine::Log::debug(kGameLogTag, "RewardView::EnterReward %d %s", coins, image ? "image" : "none");
    rewards_.push_back(coins);
    if (done) done();
}
