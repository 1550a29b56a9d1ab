/*
 * Runs one screen as a scene whose views are opened and closed from a list of records. The records
 * are filled in beforehand; onEnter opens the views marked open on the game layer, and onExit
 * tells those marked close to leave. The input lock shows or hides a panel that belongs to the
 * lock view, while the sticky flag belongs to the screen. The back key arrives through a keyboard
 * listener renewed on entry, and HandleBackKey decides by overlay and screen what it does.
 */
#include "Implementary/Screen/GameScreen.h"

#include "Implementary/Data/Static/GameString.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/EGameScreenID.h"
#include "Implementary/Screen/GameLock/GameLockView.h"
#include "Implementary/Screen/Menu/GameSelectView.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/Play/GamePassView.h"
#include "Implementary/Screen/Play/MissionView.h"
#include "Implementary/Screen/Play/RewardView.h"
#include "Implementary/Screen/Play/SnapshotView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewLogic.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"

namespace {

ViewManager *Views() {
    return ViewManager::SharedLayoutManager();
}

// The node of that name in the live view's layout shows.
bool ViewNodeShown(EViewId id, const char *name) {
    View *view = Views()->GetLayout(id);
    engine::Node *node = view && view->ui() ? engine::ui::Helper::seekNodeByName(view->ui(), name) : nullptr;
    return node && node->isVisible();
}

engine::Node *LockPanel() {
    View *view = Views()->GetLayout(kViewGameLock);
    GameLockView *lock = view ? view->logic_cast<GameLockView>() : nullptr;
    return lock ? lock->lock_panel() : nullptr;
}

}  // namespace

GameScreen *GameScreen::Create(int screen_id) {
    GameScreen *screen = new GameScreen(screen_id);
    // A screen that fails to initialise is not yet in the autorelease pool, so it is deleted
    // directly. On success the caller gets an autoreleased object and must retain it or hand it on
    // to keep it.
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

GameScreen::~GameScreen() {
    if (keyboard_listener_) {
        // The listener's callback captures this screen, so it has to leave the dispatcher before
        // the screen is gone.
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(keyboard_listener_);
        engine::safeRelease(keyboard_listener_);
    }
}

engine::Node *GameScreen::game_layer() const {
    return getChildByTag(game_layer_tag_);
}

void GameScreen::AddLayout(EViewId id) {
    layouts_.push_back(id);
}

void GameScreen::AddTranslate(const ViewRecord &record) {
    translates_.push_back(record);
}

void GameScreen::TranslateCloseAll() {
    // Covers the views registered so far, so it belongs after the AddLayout calls. A second call
    // would add the same records again and make onExit run each Exit twice.
    for (EViewId id : layouts_) translates_.push_back({id, kHandleClose});
}

void GameScreen::LockUi(bool sticky) {
    engine::Log::debug(kGameLogTag, "GameScreen::LockUi %s", sticky ? "true" : "false");
    // Set here but not cleared by a plain lock: after LockUi(true) and LockUi(false),
    // UnlockUi(false) still does nothing and UnlockUi(true) is needed. Plain locks are not
    // counted, so one plain unlock ends several of them.
    if (sticky) sticky_lock_ = true;
    if (engine::Node *panel = LockPanel()) panel->setVisible(true);
}

void GameScreen::UnlockUi(bool force) {
    engine::Log::debug(kGameLogTag, "GameScreen::UnlockUi %s", force ? "true" : "false");
    if (force) {
        sticky_lock_ = false;
    } else if (sticky_lock_) {
        return;
    }
    if (engine::Node *panel = LockPanel()) panel->setVisible(false);
}

bool GameScreen::IsUiLock() const {
    // Reads the panel, not the sticky flag, so without a lock view the answer is false even after
    // a sticky lock.
    engine::Node *panel = LockPanel();
    return panel && panel->isVisible();
}

void GameScreen::onEnter() {
    engine::Scene::onEnter();
    ScreenManager *screens = ScreenManager::SharedSceneManager();
    // During a mini game the views are left as they are; only the keyboard listener below is
    // renewed.
    if (!screens->in_mini_game()) {
        // Copied: opening a view may add records.
        const std::vector<ViewRecord> records = translates_;
        for (const ViewRecord &record : records) {
            if (record.type != kHandleOpen) continue;
            // Comes before OpenView, which gives up when the view manager has no live view for the
            // id.
            Views()->AddLayout(record.id);
            if (record.id == kViewBackground) {
                // The background enters half a fade after the other views.
                runAction(engine::Sequence::create(
                    {engine::DelayTime::create(screens->fade_time() * 0.5f),
                     engine::CallFunc::create([this]() { OpenView(kViewBackground); })}));
            } else {
                OpenView(record.id);
            }
        }
    }
    engine::EventDispatcher *dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // A scene can enter more than once; without this the earlier listener would stay and one key
    // would be handled twice.
    if (keyboard_listener_) {
        dispatcher->removeEventListener(keyboard_listener_);
        engine::safeRelease(keyboard_listener_);
    }
    keyboard_listener_ = engine::EventListenerKeyboard::create();
    // This reference is the one released in the destructor or on the next entry.
    keyboard_listener_->retain();
    keyboard_listener_->onKeyPressed = [](engine::EventKeyboard::KeyCode, engine::Event *) {};
    keyboard_listener_->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event *event) {
        onKeyReleased(code, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keyboard_listener_, this);
}

void GameScreen::OpenView(EViewId id) {
    View *view = Views()->GetLayout(id);
    engine::Node *layer = game_layer();
    if (!view || !view->ui() || !layer) return;
    engine::Node *root = view->ui();
    // A node can have one parent only, and the root may still hang on an earlier screen's layer.
    // Enter runs last, when the root is in place.
    if (root->getParent()) root->removeFromParentAndCleanup(true);
    layer->addChild(root, view->zorder());
    view->logic()->Enter(nullptr, nullptr);
}

void GameScreen::onExit() {
    engine::Scene::onExit();
    // Copied as in onEnter, in case an Exit changes the records. The list itself is kept, so a
    // screen that enters again opens the same views.
    const std::vector<ViewRecord> records = translates_;
    for (const ViewRecord &record : records) {
        if (record.type != kHandleClose) continue;
        View *view = Views()->GetLayout(record.id);
        if (view) view->logic()->Exit(nullptr, nullptr);
    }
}

void GameScreen::onKeyReleased(engine::EventKeyboard::KeyCode key_code, engine::Event *) {
    engine::Log::debug(kGameLogTag, "-----c++-----onKeyReleased---keyCode: %d", static_cast<int>(key_code));
    if (key_code == engine::EventKeyboard::KeyCode::KEY_BACK) HandleBackKey();
}

void GameScreen::HandleBackKey() {
    ScreenManager *screens = ScreenManager::SharedSceneManager();
    const int screen = screens->running_screen_id();
    if (screen == kScreenLogo || screen == kScreenLoading) return;
    // Overlays are asked before the screen itself, and the first one showing uses up the key. The
    // snapshot is the one the key also closes.
    MissionView *missions = Views()->logic_cast<MissionView>(kViewMission);
    if (missions && missions->IsShowMissionMenu()) return;
    RewardView *reward = Views()->logic_cast<RewardView>(kViewReward);
    if (reward && reward->IsRewardShow()) return;
    if (screens->in_mini_game()) return;
    GamePassView *pass = Views()->logic_cast<GamePassView>(kViewGamePass);
    if (pass && pass->IsShowGamePass()) return;
    SnapshotView *snapshot = Views()->logic_cast<SnapshotView>(kViewSnapshot);
    if (snapshot && snapshot->IsShowSnapShot()) {
        snapshot->HideSnapshotWithAction();
        return;
    }
    if (ViewNodeShown(kViewGameCompetition, "Panel_thank")) return;

    if (screen == kScreenGameSelect) {
        GameSelectView *select = Views()->logic_cast<GameSelectView>(kViewGameSelect);
        if (!select) {
            // Without the selection nothing can be under way: the way home stays open.
            GAME_CHECK_FAILED();
        } else if (select->selection_started()) {
            return;
        }
        screens->LoadingAndGoToScreen(kScreenHomePage);
        return;
    }
    if (screen == kScreenGamePlay) {
        // The key does nothing while a pass is running.
        if (RuntimeInfo::SharedEconomyManager()->pass_running()) return;
        MsgBoxView *box = Views()->logic_cast<MsgBoxView>(kViewMsgBox);
        if (!box) {
            // The play screen is never left without the question.
            GAME_CHECK_FAILED();
            return;
        }
        // The question is already showing, so a second press does not ask again.
        if (ViewNodeShown(kViewMsgBox, "Panel_bg")) return;
        GameString *question = GameStringTbl::SharedGameStringTbl()->game_string(1);
        // Without the text row the question is empty, but the box still appears. Only yes has a
        // callback: it sends the state machine to its root state, then leaves for the home page.
        box->ShowMsgWithYN(
            question ? question->GetLanguageText() : std::string(),
            []() {
                if (Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm()) fsm->GoState(Fsm::kRootStateId, 0);
                ScreenManager::SharedSceneManager()->LoadingAndGoToScreen(kScreenHomePage);
            },
            MsgBoxView::Callback(), true, true);
        return;
    }
    if (screen == kScreenHomePage) PlatformInterface::SharedPlatformInterface()->ExitAD();
}

GameScreen *GameScreen::RunningScreen() {
    // During a fade the director runs the transition; the new screen is on the stage already.
    GameScreen *current = ScreenManager::SharedSceneManager()->current_scene();
    // A current scene that is not on the stage yet is passed over for the director's scene, and
    // the cast gives null when that is not a GameScreen, as with a transition.
    if (current && current->isRunning()) return current;
    return dynamic_cast<GameScreen *>(engine::Director::getInstance()->getRunningScene());
}
