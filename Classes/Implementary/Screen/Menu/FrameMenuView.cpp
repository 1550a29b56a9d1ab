#include "Implementary/Screen/Menu/FrameMenuView.h"

#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/Play/ShopView.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

namespace {

const float kCompetitionFadeTime = 0.2f;
const float kCompetitionPulseLow = 0.95f;
const float kCompetitionPulseHigh = 1.1f;
const float kCompetitionPulseTime = 3.0f;

}  // namespace

void FrameMenuView::InitView(engine::Node *root) {
    if (!root) GAME_CHECK_FAILED();
    root_ = root;
    engine::Node *button = competition_button();
    if (!button) return;
    competition_scale_ = button->getScale();
    button->setVisible(false);
    if (auto *widget = dynamic_cast<engine::ui::Widget *>(button)) widget->setEnabled(false);
}

engine::Node *FrameMenuView::competition_button() const {
    return root_ ? engine::ui::Helper::seekNodeByName(root_, "Image_competition") : nullptr;
}

bool FrameMenuView::IsCompetitionBtnShown() const {
    engine::Node *button = competition_button();
    return button && button->isVisible();
}

void FrameMenuView::EnterCompetitionBtn() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::EnterCompetitionBtn");
    engine::Node *button = competition_button();
    if (!button || button->isVisible()) return;
    button->setVisible(true);
    button->setScale(competition_scale_);
    ActionCollection *actions = ActionCollection::SharedActionCollection();
    // The button lives in the layout, which outlives its own actions.
    actions->FadeInNode(button, true, kCompetitionFadeTime, engine::CallFunc::create([button] {
                            if (auto *widget = dynamic_cast<engine::ui::Widget *>(button))
                                widget->setEnabled(true);
                            ActionCollection::SharedActionCollection()->PulseNode(
                                button, kCompetitionPulseLow, kCompetitionPulseHigh, kCompetitionPulseTime,
                                true, true, nullptr);
                        }),
                        true);
}

void FrameMenuView::RefreshHandTips(const engine::Vec2 &world_point) {
    engine::Log::debug(kGameLogTag, "FrameMenuView::RefreshHandTips %g %g", world_point.x, world_point.y);
    last_hand_tip_ = world_point;
    if (IsCompetitionBtnShown()) ++hand_tips_shown_;
}

void FrameMenuView::RefreshCoinTips() {
    shown_coins_ = UserInfo::SharedUserInfo()->GetEconomyList()->coins();
    GameRecordManager::SharedGameRecordManager()->SetRecord(kRecordCoins, shown_coins_);
    engine::Log::debug(kGameLogTag, "FrameMenuView::RefreshCoinTips %d", shown_coins_);
}

void FrameMenuView::AddProgress(int points, const engine::Vec2 &from_world, const Callback &done, bool) {
    engine::Log::debug(kGameLogTag, "FrameMenuView::AddProgress %d %g %g", points, from_world.x,
                       from_world.y);
    ++flights_;
    last_from_ = from_world;
    shown_progress_ += points;
    if (done) done();
}

void FrameMenuView::AutoAddCoin(int coins, const Callback &done) {
    engine::Log::debug(kGameLogTag, "FrameMenuView::AutoAddCoin %d", coins);
    if (done) done();
    // The collected coins show, and are saved, once the animation is over.
    RefreshCoinTips();
}

void FrameMenuView::ProgressFullEffect(const Callback &done) {
    engine::Log::debug(kGameLogTag, "FrameMenuView::ProgressFullEffect");
    shown_progress_ = UserInfo::SharedUserInfo()->GetEconomyList()->user_progress();
    if (done) done();
}

void FrameMenuView::ExitAllUI(bool with_coins) {
    engine::Log::debug(kGameLogTag, "FrameMenuView::ExitAllUI %s", with_coins ? "true" : "false");
    ui_shown_ = false;
}

void FrameMenuView::EnterAllUI() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::EnterAllUI");
    ui_shown_ = true;
}

void FrameMenuView::MenuClose() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::MenuClose");
    menu_expanded_ = false;
}

void FrameMenuView::EnterBtnsMenu() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::EnterBtnsMenu");
    btns_shown_ = true;
}

void FrameMenuView::ExitBtnsMenu() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::ExitBtnsMenu");
    btns_shown_ = false;
}

void FrameMenuView::HideGiftBtn() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::HideGiftBtn");
    gift_shown_ = false;
}

bool FrameMenuView::GetOneJigsawForRolePass() {
    bool won = UserInfo::SharedUserInfo()->GetOneJigsawClipForComplete();
    engine::Log::debug(kGameLogTag, "FrameMenuView::GetOneJigsawForRolePass %s", won ? "true" : "false");
    if (!won) return false;
    ShopView *shop = ViewManager::SharedLayoutManager()->logic_cast<ShopView>(ShopView::kViewId);
    if (shop) shop->EnterUnlock(kJigsawShopItem, Callback());
    return true;
}

void FrameMenuView::showBoxGiftBtns() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::showBoxGiftBtns");
}

void FrameMenuView::GetOneJigsawForCompetition() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::GetOneJigsawForCompetition");
}

void FrameMenuView::EnterPhotographyBtn() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::EnterPhotographyBtn");
}

void FrameMenuView::EnterCoinTips() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::EnterCoinTips");
}
