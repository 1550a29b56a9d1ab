/*
 * Switches the game between its screens and runs mini games on top of them. A switch builds a new
 * GameScreen in building_scene_, closes the views of current_scene_, fills the new screen from a
 * table and hands it to the director, while the old one waits in leaving_scenes_ until the fade is
 * over. The same table supplies the resource lists to load and unload. For a mini game the manager
 * keeps the covered screen and the two callbacks, lends the loading view to that screen, and
 * undoes this when the result arrives; a visit number ties each result to its entry. Scenes are
 * retained by hand, and Clear lets go of what is still held.
 */
#include "Implementary/Screen/ScreenManager.h"

#include <algorithm>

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
#include "Implementary/Data/Static/LoadRes.h"
#include "Implementary/Data/Static/LoadResTbl.h"
#include "Implementary/Data/Static/StaticView.h"
#include "Implementary/Data/Static/StaticViewTbl.h"
#include "Implementary/Screen/GameScreen.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionFade.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Helper.h"

namespace {

struct ScreenViews {
    std::vector<EViewId> open;
    std::vector<EViewId> load;
    std::vector<EViewId> unload;
};

// By screen id - 1: the views each screen opens in order, and those whose resources the loading
// view loads before it and unloads when it is left.
const ScreenViews &ScreenTable(int screen_id) {
    // Rows must follow the screen ids without a gap: id 3 reads index 2. A view can be opened
    // without being in the same row's load list: the home page loads the shop but does not unload
    // it, and the two later screens open it without loading it again.
    static const ScreenViews kScreens[] = {
        {{kViewLogo}, {kViewLogo}, {kViewLogo}},
        {{kViewLoading}, {kViewLoading}, {}},
        {{kViewHomePage, kViewShop, kViewMsgBox, kViewGameLock}, {kViewHomePage, kViewShop}, {kViewHomePage}},
        {{kViewBackground, kViewGameSelect, kViewFrameMenu, kViewSnapshot, kViewShop, kViewMsgBox, kViewFrameMenu,
          kViewGameLock, kViewReward},
         {kViewBackground, kViewFrameMenu, kViewSnapshot, kViewMsgBox, kViewGameSelect},
         {kViewGameSelect}},
        {{kViewBackground, kViewFrameMenu, kViewSnapshot, kViewShop, kViewMsgBox, kViewGameContent, kViewGameMenu,
          kViewGamePhotography, kViewGameCompetition, kViewGameLock, kViewReward},
         {kViewGameMenu, kViewGameContent, kViewGameCompetition, kViewGamePhotography},
         {kViewGameMenu, kViewGameContent, kViewGameCompetition, kViewGamePhotography}},
    };
    // An unknown id gets three empty lists, so callers loop over nothing and need no test of their
    // own.
    static const ScreenViews kNone;
    return screen_id >= kScreenLogo && screen_id <= kScreenGamePlay ? kScreens[screen_id - 1] : kNone;
}

}  // namespace

ScreenManager *ScreenManager::SharedSceneManager() {
    static ScreenManager instance;
    return &instance;
}

// The order matters. Begin creates the screen that OpenLayout fills, and the closes must go out
// while current_scene_ is still the outgoing screen, because End puts the new one in its place.
void ScreenManager::SwitchTo(int screen_id, const char *name) {
    engine::Log::debug(kGameLogTag, "ScreenManager::%s", name);
    running_screen_id_ = screen_id;
    Begin(screen_id);
    CloseRunningLayouts();
    for (EViewId id : ScreenTable(screen_id).open) OpenLayout(id);
    End();
}

void ScreenManager::GoToLogoScreen() {
    SwitchTo(kScreenLogo, "GoToLogoScreen");
}

void ScreenManager::GoToLoadingScreen() {
    SwitchTo(kScreenLoading, "GoToLoadingScreen");
}

void ScreenManager::GoToHomePageScreen() {
    SwitchTo(kScreenHomePage, "GoToHomePageScreen");
}

void ScreenManager::GoToGameSelectScreen() {
    SwitchTo(kScreenGameSelect, "GoToGameSelectScreen");
}

void ScreenManager::GoToGamePlayScreen() {
    SwitchTo(kScreenGamePlay, "GoToGamePlayScreen");
}

void ScreenManager::GoToScreen(int screen_id) {
    switch (screen_id) {
        case kScreenLogo:
            GoToLogoScreen();
            break;
        case kScreenLoading:
            GoToLoadingScreen();
            break;
        case kScreenHomePage:
            GoToHomePageScreen();
            break;
        case kScreenGameSelect:
            GoToGameSelectScreen();
            break;
        case kScreenGamePlay:
            GoToGamePlayScreen();
            break;
        default:
            break;
    }
}

void ScreenManager::LoadingAndGoToScreen(int target) {
    RuntimeInfo::SharedRuntimeInfo()->set_is_loading(true);
    // Added before the switch so that the target is already set when the loading screen opens the
    // view.
    View *view = ViewManager::SharedLayoutManager()->AddLayout(kViewLoading);
    LoadingView *loading = view ? view->logic_cast<LoadingView>() : nullptr;
    if (!loading) {
        GAME_CHECK_FAILED();
    } else {
        loading->SetLoadScreen(target);
    }
    GoToLoadingScreen();
}

void ScreenManager::Begin(int screen_id) {
    GameScreen *screen = GameScreen::Create(screen_id);
    // With no screen being built, OpenLayout and End do nothing.
    if (!screen) return;
    screen->set_game_layer_tag(GameScreen::kGameLayerTag);
    screen->addChild(engine::Layer::create(), 0, GameScreen::kGameLayerTag);
    // This one reference travels with the screen: from building_scene_ to current_scene_ in End,
    // on to leaving_scenes_, and it is given up in ReleaseLeaving or Clear. A screen begun but
    // never ended is released on the next line.
    screen->retain();
    engine::safeRelease(building_scene_);
    building_scene_ = screen;
}

void ScreenManager::CloseRunningLayouts() {
    if (current_scene_) current_scene_->TranslateCloseAll();
}

// Opens go to the screen being built, so this works only between Begin and End; CloseLayout
// addresses the current screen instead.
void ScreenManager::OpenLayout(EViewId id) {
    if (!building_scene_) return;
    building_scene_->AddLayout(id);
    building_scene_->AddTranslate({id, kHandleOpen});
}

void ScreenManager::CloseLayout(EViewId id) {
    if (current_scene_) current_scene_->AddTranslate({id, kHandleClose});
}

void ScreenManager::End() {
    GameScreen *screen = building_scene_;
    // Taken out first: the reference now belongs to the local pointer and then to current_scene_,
    // and Clear will not release it a second time.
    building_scene_ = nullptr;
    if (!screen) return;
    engine::Director *director = engine::Director::getInstance();
    GameScreen *old = current_scene_;
    // The new screen is the running one from now on: its views' delayed calls run on it.
    current_scene_ = screen;
    if (old && !old->isRunning()) {
        // Replaced before it ever ran (two switches in one frame): nothing of it can still show.
        director->replaceScene(engine::TransitionFade::create(fade_time_, screen));
        old->removeAllChildrenWithCleanup(true);
        old->release();
    } else if (old) {
        director->replaceScene(engine::TransitionFade::create(fade_time_, screen));
        // Kept until a fade later; shutdown lets go of it sooner.
        leaving_scenes_.push_back(old);
        // The fade still draws the outgoing screen, so its children must stay for fade_time_. The
        // wait runs on that screen itself, which is why a screen that never ran is handled apart
        // above.
        old->runAction(
            engine::Sequence::create({engine::DelayTime::create(fade_time_),
                                      engine::CallFunc::create([this, old]() { ReleaseLeaving(old); })}));
    } else if (director->getRunningScene()) {
        // No screen of this manager to fade from, but the director already runs some scene: a
        // plain replacement.
        director->replaceScene(screen);
    } else {
        // The very first scene; the director has nothing to replace yet.
        director->runWithScene(screen);
    }
}

void ScreenManager::ReleaseLeaving(GameScreen *screen) {
    auto it = std::find(leaving_scenes_.begin(), leaving_scenes_.end(), screen);
    // Being in the list stands for holding the reference. Whoever comes second, the fade's
    // callback or Clear, finds no entry and releases nothing.
    if (it == leaving_scenes_.end()) return;
    leaving_scenes_.erase(it);
    screen->removeAllChildrenWithCleanup(true);
    screen->release();
}

// Collects the background, the extra resources and the layout of one view, in that order. The load
// flag only marks the entries; nothing is loaded or unloaded here.
void ScreenManager::GetViewLoadRes(EViewId id, std::vector<LoadingMsg> &list, bool load) {
    StaticView *row = StaticViewTbl::SharedStaticViewTbl()->static_view(id);
    if (!row) {
        GAME_CHECK_FAILED();
        return;
    }
    LoadResTbl *resources = LoadResTbl::SharedLoadResTbl();
    // A bg of 0 means the view has none. The edit resource has no such exception, and a missing
    // row for it is reported.
    if (row->bg() != 0) {
        if (LoadRes *res = resources->load_res(row->bg())) {
            AddLoadingMsg(list, {res, load});
        } else {
            GAME_CHECK_FAILED();
        }
    }
    for (int res_id : row->load()) {
        if (LoadRes *res = resources->load_res(res_id)) {
            AddLoadingMsg(list, {res, load});
        } else {
            GAME_CHECK_FAILED();
        }
    }
    if (LoadRes *res = resources->load_res(row->edit())) {
        AddLoadingMsg(list, {res, load});
    } else {
        GAME_CHECK_FAILED();
    }
}

void ScreenManager::GetScreenLoadRes(int screen_id, std::vector<LoadingMsg> &list) {
    for (EViewId id : ScreenTable(screen_id).load) GetViewLoadRes(id, list, true);
}

void ScreenManager::GetScreenUnLoadRes(int screen_id, std::vector<LoadingMsg> &list) {
    for (EViewId id : ScreenTable(screen_id).unload) GetViewLoadRes(id, list, false);
}

// Keeps one entry per resource, and the later request wins without changing its place. If a list
// first gets resource 7 to unload and then the next screen's resource 7 to load, one load entry
// remains and the resource is not dropped.
void ScreenManager::AddLoadingMsg(std::vector<LoadingMsg> &list, const LoadingMsg &message) {
    for (LoadingMsg &entry : list) {
        if (entry.res == message.res) {
            entry.load = message.load;
            return;
        }
    }
    list.push_back(message);
}

void ScreenManager::Clear() {
    engine::safeRelease(building_scene_);
    while (!leaving_scenes_.empty()) {
        GameScreen *screen = leaving_scenes_.back();
        // Stops the pending fade callback; ReleaseLeaving then erases the entry, which is what
        // ends the loop.
        screen->stopAllActions();
        ReleaseLeaving(screen);
    }
    if (current_scene_) {
        GameScreen *screen = current_scene_;
        // Cleared before the views go, so that a call to CloseLayout during their removal finds no
        // screen.
        current_scene_ = nullptr;
        screen->stopAllActions();
        screen->removeAllChildrenWithCleanup(true);
        screen->release();
    }
    ReleaseMiniGameHolds();
    loading_lent_ = false;
    in_mini_game_ = false;
    mini_game_success_ = nullptr;
    mini_game_other_ = nullptr;
    // The shutdown's steps can be told apart in the log.
    engine::Log::debug(kGameLogTag, "ScreenManager cleared");
}

void ScreenManager::EnterMiniGame(const std::function<void()> &success, const std::function<void()> &other) {
    engine::Log::debug(kGameLogTag, "ScreenManager::EnterMiniGame");
    in_mini_game_ = true;
    // Each entry gets its own number. The result callback carries it along, so a late result can
    // be told from that of a newer visit.
    const int visit = ++mini_game_visit_;
    BorrowLoadingView();
    GameAudioManager::SharedGameAudioManager()->StopAll();
    mini_game_success_ = success;
    mini_game_other_ = other;
    PlatformInterface::SharedPlatformInterface()->HideIconAD();
    engine::Director *director = engine::Director::getInstance();
    if (engine::Scene *screen = director->getRunningScene()) {
        // The new hold is taken before the old one is dropped, so entering twice from the same
        // screen can't free it in between. OnMiniGameResult runs the callbacks on this screen.
        screen->retain();
        if (mini_game_screen_) mini_game_screen_->release();
        mini_game_screen_ = screen;
    }
    // The push takes effect next frame, so the callback is in place before the module runs.
    director->pushScene(MiniGame::loadMiniGame(true));
    MiniGTools::getInstance()->SetResultCallback(
        [visit](int result) { ScreenManager::SharedSceneManager()->OnMiniGameResult(visit, result); });
}

// The caller's success callback is not used: a win is answered here with the coin message. Only
// the other callback is passed on.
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
                // Stays at the origin when the message box or its coin image can't be found; the
                // progress is still added.
                engine::Vec2 from;
                View *view = ViewManager::SharedLayoutManager()->GetLayout(kViewMsgBox);
                if (engine::Node *coin =
                        view ? engine::ui::Helper::seekNodeByName(view->ui(), "Image_coin_get") : nullptr)
                    from = coin->convertToWorldSpace(coin->getAnchorPointInPoints());
                // The start point is offset from the coin's anchor: a coin at (600, 300) gives
                // (700, 345). When no progress is added, the role's animation is left out as well.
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
    // Moved out so that the members are empty before a callback runs; a callback may enter another
    // mini game, which stores its own pair there.
    success.swap(mini_game_success_);
    other.swap(mini_game_other_);
    engine::Node *screen = mini_game_screen_;
    mini_game_screen_ = nullptr;
    // No screen was covered, so there is nothing to wait for and the result is handled at once.
    if (!screen) {
        FinishMiniGame(visit, result, success, other);
        return;
    }
    // Runs once the covered screen is running again; it dies with the screen at a shutdown.
    screen->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.0f), engine::CallFunc::create([visit, result, success, other]() {
             ScreenManager::SharedSceneManager()->FinishMiniGame(visit, result, success, other);
         })}));
    // Ends the hold taken in EnterMiniGame; from here the director's scene stack keeps the screen,
    // and the action waits on it.
    screen->release();
}

// Handles a result at once, without waiting for the covered screen, and counts it as the result of
// the latest visit.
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
    // Applies the player's current music setting again, after EnterMiniGame stopped all sound.
    audio->SetMusicOn(audio->IsMusicOn());
    // 1 runs success, 0 and 2 run other; a different value runs neither but still ends the visit.
    if (result == 1) {
        if (success) success();
    } else if (result == 0 || result == 2) {
        if (other) other();
    }
    // A visit entered after this result (a tap in the frame after the pop) keeps its flag and view.
    if (visit != mini_game_visit_) return;
    // Reached only by the latest visit. If the success callback of visit 3 enters visit 4, the
    // numbers differ above and the flag and the lent view stay as visit 4 set them.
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
        // Remembered and retained, because the parent could otherwise be freed while the root is
        // away. It may be null when the root had no parent.
        loading_parent_ = root->getParent();
        if (loading_parent_) loading_parent_->retain();
        loading_lent_ = true;
    }
    if (root->getParent() == screen) return;
    // Removing the root drops its parent's reference, so this one keeps it alive during the move.
    // Cleanup is off to keep its running actions. ReverLoadingView moves it back in the same way.
    root->retain();
    root->removeFromParentAndCleanup(false);
    screen->addChild(root, view->zorder());
    root->release();
}

void ScreenManager::ReverLoadingView() {
    if (!loading_lent_) return;
    // Cleared first, so a second return does nothing and the parent is released once.
    loading_lent_ = false;
    View *view = ViewManager::SharedLayoutManager()->GetLayout(kViewLoading);
    if (engine::Node *root = view ? view->ui() : nullptr) {
        root->retain();
        root->removeFromParentAndCleanup(false);
        // Without a remembered parent the root is only taken off the screen it was lent to.
        if (loading_parent_) loading_parent_->addChild(root, view->zorder());
        root->release();
    }
    if (loading_parent_) loading_parent_->release();
    loading_parent_ = nullptr;
}

// Drops the references only and leaves the loading view where it is; Clear calls it once the
// screens are gone.
void ScreenManager::ReleaseMiniGameHolds() {
    if (loading_parent_) loading_parent_->release();
    loading_parent_ = nullptr;
    if (mini_game_screen_) mini_game_screen_->release();
    mini_game_screen_ = nullptr;
}

ScreenManager::ScreenManager() {
    InstallMiniGameCallbacks();
}

// Connects the mini game module to the game's ads and sound. The callbacks look up the shared
// objects at each call and keep no pointers to them; host is copied into each, so they stay valid
// after this function returns.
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
        // Set before the rectangle is taken, because toWorldRect works from the panel.
        ad->setContentSize(engine::Size(460, 360));
        engine::Rect rect = MiniGTools::getInstance()->toWorldRect(ad);
        host()->ShowNativeAd(rect);
    };
    tools->hideNativeAdCallback = [host]() { host()->HideNativeAd(); };
    // Asked the other way round: the module wants to know whether the two ads exclude each other,
    // the host says whether they may show together.
    tools->isRejectPopAndNativeCallback = [host]() { return !host()->IsNativeWithPop(); };
    tools->showPop1Callback = [host]() { host()->ShowPopADBegin(false); };
    tools->showPop2Callback = [host]() { host()->ShowPopADEnd(false); };
    tools->showNormalPopAdCallback = [host]() { host()->ShowPopAD(); };
    tools->isShowRandomPopAvailableCallback = [host]() { return host()->CheckPopAdShow(); };
    tools->confirmPopCallback = [host]() {
        // The limit is reset only while the host says a pop ad can show; otherwise it is left
        // untouched.
        if (host()->can_pop_ad_show()) host()->ResetPopAdLimit();
    };
    // Deliberately callable with no effect: an unset std::function would throw when called.
    tools->hidePopAdCallback = []() {};
    tools->showBannerAdCallback = [host]() { host()->ShowBannerAD(); };
    tools->hideBannerAdCallback = [host]() { host()->HideBannerAD(); };
    tools->isSoundEnabledCallback = []() { return GameAudioManager::SharedGameAudioManager()->IsEffectOn(); };
}
