/*
 * Shows the icon of an unlocked shop item on a panel that a tap on the icon fades away, and
 * separately plays a particle burst at a given point. Control runs from EnterUnlock through
 * OnIconTapped and ExitUnlock to the end of the fade. The caller's callback travels with it:
 * on_closed_ holds it while the panel is open, closing_ while it fades, and closing_started_ tells
 * the two stages apart so that an opening in the middle of a fade loses nothing.
 */
#include "Implementary/Screen/Play/ShopView.h"

#include <algorithm>

#include "GameAudioManager.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/Data/Static/StaticShopItem.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/ViewChild.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

const EAudioId kSoundCheer = 5;
const EAudioId kSoundBurst = 17;
const float kFadeOut = 0.2f;
const float kBurstDone = 0.5f;
// The icon fits a box of twice this.
const float kIconHalfBox = 110.0f;

void Restart(engine::ParticleSystem *particle) {
    if (!particle) return;
    particle->stopSystem();
    particle->resetSystem();
}

}  // namespace

void ShopView::InitView(engine::Node *root) {
    ViewLogic::InitView(root);
    unlock_panel_ = ViewChild<engine::ui::Layout>(root, "Panel_unlock");
    unlock_icon_ = ViewChild<engine::ui::ImageView>(unlock_panel_, "Image_icon");
    unlock_front_ = ViewChild<engine::ParticleSystem>(unlock_panel_, "Particle_front");
    unlock_back_ = ViewChild<engine::ParticleSystem>(unlock_panel_, "Particle_back");
    auto *title = ViewChild<engine::ui::ImageView>(unlock_panel_, "Image_title");
    if (title) {
        // The language is read once here, so a later change of the record leaves this title as it
        // is until InitView runs again.
        const bool chinese = GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordChinese, false);
        title->loadTexture(chinese ? "ui/common/title_gongxi_cn.png" : "ui/common/title_gongxi.png");
    }
    unlock_burst_ = ViewChild<engine::ParticleSystem>(root, "Particle_unlock");
}

void ShopView::RefreshData() {
    if (unlock_panel_) unlock_panel_->setVisible(false);
    if (unlock_burst_) unlock_burst_->setVisible(false);
}

// Stays true during the fade, because the panel is hidden only at its end; OnIconTapped therefore
// tests closing_started_ as well.
bool ShopView::IsUnlockShow() const {
    return unlock_panel_ && unlock_panel_->isVisible();
}

void ShopView::EnterUnlock(const int &shop_item, const Callback &on_closed) {
    const StaticShopItem *row = StaticShopTbl::SharedStaticShopTbl()->static_shop_item(shop_item);
    const StaticRes *icon =
        row ? StaticResTbl::SharedStaticResTbl()->static_res(row->icon_tex_id()) : nullptr;
    // This check comes before any state changes, so a bad item leaves an already open panel and
    // its waiting callbacks alone, and only the new callback runs at once.
    if (!icon || !unlock_panel_ || !unlock_icon_) {
        engine::Log::debug(kGameLogTag, "ShopView::EnterUnlock: nothing to show for shop item %d", shop_item);
        GAME_CHECK_FAILED();
        if (on_closed) on_closed();
        return;
    }
    // An opening during the close's fade keeps what that close was to run, ahead of its own.
    if (closing_started_) {
        // Cuts the fade together with its final callback, which would otherwise hide the panel
        // just opened again.
        unlock_panel_->stopAllActions();
        on_closed_ = Chain(closing_, on_closed_);
        closing_ = Callback();
        closing_started_ = false;
    } else if (!IsUnlockShow()) {
        on_closed_ = Callback();
    }
    // Opening B over an open A leaves A then B to run at the one close; the same order results
    // when B arrives while A fades.
    on_closed_ = Chain(on_closed_, on_closed);

    unlock_icon_->setScale(1.0f);
    unlock_icon_->ignoreContentAdaptWithSize(true);
    const bool loaded = unlock_icon_->loadTexture(
        icon->res(), static_cast<engine::ui::TextureResType>(icon->texture_res_type()));
    // A failed load keeps the last icon's size, which says nothing about this one.
    const engine::Size size = loaded ? unlock_icon_->getTextureSize() : engine::Size();
    // The zero size of a failed load must not reach the divisions below. The panel still opens at
    // scale 1, so it can be tapped and its callback still runs.
    if (size.width > 0.0f && size.height > 0.0f) {
        // The smaller ratio keeps the whole icon inside the box: 440 by 220 gives 2 * min(0.25,
        // 0.5) = 0.5, shown as 220 by 110. Small icons are enlarged the same way, 110 by 55 by a
        // factor of 2.
        unlock_icon_->setScale(2.0f * std::min(kIconHalfBox / size.width, kIconHalfBox / size.height));
    } else {
        engine::Log::debug(kGameLogTag, "ShopView::EnterUnlock: icon %s has no size", icon->res().c_str());
        GAME_CHECK_FAILED();
    }
    unlock_panel_->setVisible(true);
    // The last fade, finished or cut short, leaves the opacity lowered.
    unlock_panel_->setOpacity(255);
    Restart(unlock_front_);
    Restart(unlock_back_);
    unlock_icon_->setEnabled(true);
    unlock_icon_->setTouchEnabled(true);
    AddTouchListener(
        unlock_icon_, [this]() { OnIconTapped(); }, Callback(), true, kAudioButtonClick);
    GameAudioManager::SharedGameAudioManager()->PlayEffect(kAudioPanelShow);
    GameAudioManager::SharedGameAudioManager()->PlayEffect(kSoundCheer);
}

void ShopView::OnIconTapped() {
    // One tap closes: the icon is dead until the next opening.
    if (!IsUnlockShow() || closing_started_) return;
    unlock_icon_->setEnabled(false);
    // Moved out of the member before the close starts, so an opening during the fade finds it only
    // in closing_ and does not chain it twice.
    Callback on_closed = on_closed_;
    on_closed_ = Callback();
    ExitUnlock(on_closed);
}

void ShopView::ExitUnlock(const Callback &callback) {
    GameAudioManager::SharedGameAudioManager()->PlayEffect(kAudioPanelHide);
    if (!unlock_panel_) {
        GAME_CHECK_FAILED();
        if (callback) callback();
        return;
    }
    // Kept in a member rather than captured by the fade's callback, so that EnterUnlock can
    // recover it after stopping the fade.
    closing_ = callback;
    closing_started_ = true;
    ActionCollection::SharedActionCollection()->FadeOutNode(unlock_panel_, kFadeOut,
                                                            engine::CallFunc::create([this]() {
                                                                unlock_panel_->setVisible(false);
                                                                Callback done = closing_;
                                                                // All the closing state is reset before done runs,
                                                                // since done may open the next unlock, which must
                                                                // see a hidden panel and no close under way.
                                                                closing_ = Callback();
                                                                closing_started_ = false;
                                                                if (done) done();
                                                            }),
                                                            true);
}

void ShopView::EnterUnlockComplete(const engine::Vec2 &world_point, const Callback &done) {
    if (unlock_burst_) {
        unlock_burst_->setVisible(true);
        engine::Node *parent = unlock_burst_->getParent();
        // A node's position is relative to its parent, so the world point is converted first.
        unlock_burst_->setPosition(parent ? parent->convertToNodeSpace(world_point) : world_point);
        Restart(unlock_burst_);
    } else {
        GAME_CHECK_FAILED();
    }
    GameAudioManager::SharedGameAudioManager()->PlayEffect(kSoundBurst);
    // Runs on a timer independent of the particle, so done still comes after 0.5 s when the burst
    // node is absent.
    DelayCall(kBurstDone, done);
}
