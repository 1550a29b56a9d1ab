#include "Implementary/Screen/ScreenManager.h"

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/EGameEconomyId.h"
#include "Implementary/Data/EWealthType.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Loading/LoadingView.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/ViewManager.h"
#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGame.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Helper.h"

ScreenManager *ScreenManager::SharedSceneManager() {
    static ScreenManager instance;
    return &instance;
}

void ScreenManager::GoToLogoScreen() {
    engine::Log::debug(kGameLogTag, "ScreenManager::GoToLogoScreen");
}

void ScreenManager::Clear() {
    ReleaseMiniGameHolds();
    loading_lent_ = false;
    in_mini_game_ = false;
    mini_game_success_ = nullptr;
    mini_game_other_ = nullptr;
}

void ScreenManager::EnterMiniGame(const std::function<void()> &success, const std::function<void()> &other) {
    engine::Log::debug(kGameLogTag, "ScreenManager::EnterMiniGame");
    in_mini_game_ = true;
    const int visit = ++mini_game_visit_;
    BorrowLoadingView();
    GameAudioManager::SharedGameAudioManager()->StopAll();
    mini_game_success_ = success;
    mini_game_other_ = other;
    PlatformInterface::SharedPlatformInterface()->HideIconAD();
    engine::Director *director = engine::Director::getInstance();
    if (engine::Scene *screen = director->getRunningScene()) {
        screen->retain();
        if (mini_game_screen_) mini_game_screen_->release();
        mini_game_screen_ = screen;
    }
    // The push takes effect next frame, so the callback is in place before the module runs.
    director->pushScene(MiniGame::loadMiniGame(true));
    MiniGTools::getInstance()->SetResultCallback(
        [visit](int result) { ScreenManager::SharedSceneManager()->OnMiniGameResult(visit, result); });
}

void ScreenManager::EnterMiniGameForCoin(const std::function<void()> &, const std::function<void()> &other) {
    EnterMiniGame(
        []() {
            EconomyInfo *entry =
                UserInfo::SharedUserInfo()->GetEconomyList()->GetEconomyInfo(static_cast<EGameEconomyId>(83));
            if (!entry) {
                WriteFailedCheck(__FILE__, "operator()", 478);
                return;
            }
            // The yield is shown and paid as progress; the wallet stays as it is.
            const int amount = entry->Produce(kWealthCoin);
            MsgBoxView *box = ViewManager::SharedLayoutManager()->logic_cast<MsgBoxView>(kViewMsgBox);
            if (!box) {
                WriteFailedCheck(__FILE__, "operator()", 482);
                return;
            }
            box->ShowGetCoinMsg(amount, [amount]() {
                engine::Vec2 from;
                View *view = ViewManager::SharedLayoutManager()->GetLayout(kViewMsgBox);
                if (engine::Node *coin =
                        view ? engine::ui::Helper::seekNodeByName(view->ui(), "Image_coin_get") : nullptr)
                    from = coin->convertToWorldSpace(coin->getAnchorPointInPoints());
                if (!RuntimeInfo::SharedEconomyManager()->AddUserProgress(amount,
                                                                          from + engine::Vec2(100, 45)))
                    return;
                GameRole *role = RuntimeInfo::SharedRoleCollection()->cur_game_role_;
                if (role && role->CheckRoleAniPriority(15)) role->PlayRoleAni(15, false, nullptr, true);
            });
        },
        other);
}

void ScreenManager::EnterMiniGameForItem(int, const std::function<void()> &, const std::function<void()> &) {}

void ScreenManager::ExitMiniGame() {}

void ScreenManager::OnMiniGameResult(int visit, int result) {
    engine::Log::debug(kGameLogTag, "ScreenManager::OnMiniGameResult %d", result);
    std::function<void()> success;
    std::function<void()> other;
    success.swap(mini_game_success_);
    other.swap(mini_game_other_);
    engine::Node *screen = mini_game_screen_;
    mini_game_screen_ = nullptr;
    if (!screen) {
        FinishMiniGame(visit, result, success, other);
        return;
    }
    // Runs once the covered screen is running again; it dies with the screen at a shutdown.
    screen->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.0f), engine::CallFunc::create([visit, result, success, other]() {
             ScreenManager::SharedSceneManager()->FinishMiniGame(visit, result, success, other);
         })}));
    screen->release();
}

void ScreenManager::HandleMiniGameResult(int result) {
    std::function<void()> success;
    std::function<void()> other;
    success.swap(mini_game_success_);
    other.swap(mini_game_other_);
    FinishMiniGame(mini_game_visit_, result, success, other);
}

void ScreenManager::FinishMiniGame(int visit, int result, const std::function<void()> &success,
                                   const std::function<void()> &other) {
    engine::Log::debug(kGameLogTag, "ScreenManager::HandleMiniGameResult %d", result);
    GameAudioManager *audio = GameAudioManager::SharedGameAudioManager();
    audio->SetMusicOn(audio->IsMusicOn());
    if (result == 1) {
        if (success) success();
    } else if (result == 0 || result == 2) {
        if (other) other();
    }
    // A visit entered after this result (a tap in the frame after the pop) keeps its flag and view.
    if (visit != mini_game_visit_) return;
    ReverLoadingView();
    in_mini_game_ = false;
}

void ScreenManager::BorrowLoadingView() {
    View *view = ViewManager::SharedLayoutManager()->GetLayout(kViewLoading);
    engine::Scene *screen = engine::Director::getInstance()->getRunningScene();
    if (!view || !view->ui() || !screen) return;
    engine::Node *root = view->ui();
    // A second borrow keeps the parent the first one remembered.
    if (!loading_lent_) {
        loading_parent_ = root->getParent();
        if (loading_parent_) loading_parent_->retain();
        loading_lent_ = true;
    }
    if (root->getParent() == screen) return;
    root->retain();
    root->removeFromParentAndCleanup(false);
    screen->addChild(root, view->zorder());
    root->release();
}

void ScreenManager::ReverLoadingView() {
    if (!loading_lent_) return;
    loading_lent_ = false;
    View *view = ViewManager::SharedLayoutManager()->GetLayout(kViewLoading);
    if (engine::Node *root = view ? view->ui() : nullptr) {
        root->retain();
        root->removeFromParentAndCleanup(false);
        if (loading_parent_) loading_parent_->addChild(root, view->zorder());
        root->release();
    }
    if (loading_parent_) loading_parent_->release();
    loading_parent_ = nullptr;
}

void ScreenManager::ReleaseMiniGameHolds() {
    if (loading_parent_) loading_parent_->release();
    loading_parent_ = nullptr;
    if (mini_game_screen_) mini_game_screen_->release();
    mini_game_screen_ = nullptr;
}

ScreenManager::ScreenManager() {
    InstallMiniGameCallbacks();
}

void ScreenManager::InstallMiniGameCallbacks() {
    MiniGTools *tools = MiniGTools::getInstance();
    auto host = []() { return PlatformInterface::SharedPlatformInterface(); };
    tools->isNativeAdLoadedCallback = [host]() { return host()->HaveNativeAd(); };
    tools->showNativeAdCallback = [host](const engine::Rect &rect) { host()->ShowNativeAdForMiniGame(rect); };
    tools->showLoadingNativeAdCallback = [host]() {
        LoadingView *loading = ViewManager::SharedLayoutManager()->logic_cast<LoadingView>(kViewLoading);
        View *view = ViewManager::SharedLayoutManager()->GetLayout(kViewLoading);
        if (!loading || !view) {
            WriteFailedCheck(__FILE__, "operator()", 25);
            return;
        }
        engine::Node *ad = engine::ui::Helper::seekNodeByName(view->ui(), "Panel_ad");
        if (!ad) return;
        ad->setContentSize(engine::Size(460, 360));
        engine::Rect rect = MiniGTools::getInstance()->toWorldRect(ad);
        host()->ShowNativeAd(rect);
    };
    tools->hideNativeAdCallback = [host]() { host()->HideNativeAd(); };
    tools->isRejectPopAndNativeCallback = [host]() { return !host()->IsNativeWithPop(); };
    tools->showPop1Callback = [host]() { host()->ShowPopADBegin(false); };
    tools->showPop2Callback = [host]() { host()->ShowPopADEnd(false); };
    tools->showNormalPopAdCallback = [host]() { host()->ShowPopAD(); };
    tools->isShowRandomPopAvailableCallback = [host]() { return host()->CheckPopAdShow(); };
    tools->confirmPopCallback = [host]() {
        if (host()->can_pop_ad_show()) host()->ResetPopAdLimit();
    };
    tools->hidePopAdCallback = []() {};
    tools->showBannerAdCallback = [host]() { host()->ShowBannerAD(); };
    tools->hideBannerAdCallback = [host]() { host()->HideBannerAD(); };
    tools->isSoundEnabledCallback = []() { return GameAudioManager::SharedGameAudioManager()->IsEffectOn(); };
}
