/*
 * Shows a reward image with two particle effects in a holder, then bounces the holder away and
 * closes the pop-up without a tap. EnterReward fills the holder and starts the bounce; the
 * callback at the bounce's end goes through ExitReward and then runs the stored done callbacks.
 * InitView must come first, since it finds the holder and records its scale.
 */
#include "Implementary/Screen/Play/RewardView.h"

#include "Implementary/Screen/ViewChild.h"
#include "Shared/Tools/ActionCollection.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

const char *const kStarEffect = "particles/shop_get/effect_huodedaoju_star2.plist";
const char *const kUnlockEffect = "particles/unlock/effect_jiesuo2.plist";
const int kEffectZOrder = 3;
const float kBounceDelay = 3.0f;

void AddEffect(engine::Node *parent, const char *file) {
    engine::ParticleSystem *particle = engine::ParticleSystem::create(file);
    if (!particle) {
        GAME_CHECK_FAILED();
        return;
    }
    particle->setPosition(engine::Vec2::ZERO);
    parent->addChild(particle, kEffectZOrder);
}

}  // namespace

void RewardView::InitView(engine::Node *root) {
    ViewLogic::InitView(root);
    reward_bg_ = ViewChild<engine::ui::Layout>(root, "Panel_bg");
    reward_pos_ = ViewChild<engine::ui::Layout>(reward_bg_, "Panel_pos");
    if (reward_pos_) pos_scale_ = engine::Vec2(reward_pos_->getScaleX(), reward_pos_->getScaleY());
}

bool RewardView::IsRewardShow() const {
    return reward_bg_ && reward_bg_->isVisible();
}

void RewardView::ShowReward() {
    if (reward_bg_) reward_bg_->setVisible(true);
}

void RewardView::HideReward() {
    if (reward_bg_) reward_bg_->setVisible(false);
}

void RewardView::EnterReward(int /*coins*/, engine::ui::ImageView *image, Callback done) {
    if (!reward_bg_ || !reward_pos_) {
        GAME_CHECK_FAILED();
        // Without the layout no bounce will run, so the caller's done runs here instead of waiting
        // for a close.
        if (done) done();
        return;
    }
    // A reward over a showing one cuts the earlier bounce; the close runs the earlier done first.
    if (!IsRewardShow()) pending_done_ = Callback();
    pending_done_ = Chain(pending_done_, done);
    // Stopping the actions also drops the earlier bounce's callback, which would close this reward
    // early. A second reward 2 s into the first puts the close about 5 s after the first opened.
    reward_pos_->stopAllActions();
    reward_pos_->removeAllChildrenWithCleanup(true);
    reward_pos_->setScale(pos_scale_.x, pos_scale_.y);
    ShowReward();
    AddEffect(reward_pos_, kStarEffect);
    AddEffect(reward_pos_, kUnlockEffect);
    if (image) {
        image->setPosition(engine::Vec2::ZERO);
        reward_pos_->addChild(image);
    } else {
        GAME_CHECK_FAILED();
    }
    ActionCollection::SharedActionCollection()->NodeElasticDisAppear(
        reward_pos_,
        [this]() {
            // Taken out and cleared before it runs, with the panel already hidden, so a callback
            // that opens another reward starts a fresh chain.
            Callback finished = pending_done_;
            pending_done_ = Callback();
            ExitReward(Callback());
            if (finished) finished();
        },
        kBounceDelay, true);
}

void RewardView::ExitReward(Callback /*unused*/) {
    HideReward();
    if (reward_pos_) reward_pos_->removeAllChildrenWithCleanup(true);
}
