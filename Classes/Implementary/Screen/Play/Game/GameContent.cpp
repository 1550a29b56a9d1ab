/*
 * Runs the pet's room on the play screen, from the pet's arrival through the rooms to its need
 * bubble. InitView caches the layout nodes, binds the pet's skeleton and hooks enter and exit
 * handlers into the shared state machine; Open then sends that machine to the arrival state. From
 * there nested timers lead through the room change, the frame menu and the music to the start of
 * the need cycle. The room handlers show the pet and, apart from the kitchen, swap the backdrop
 * and slide the pet to an offset from its initial position. Close ends the need cycle before
 * clearing pet and monsters, and Dispose takes the handlers off the machine again.
 */
#include "Implementary/Screen/Play/Game/GameContent.h"

#include <algorithm>
#include <vector>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/MissionInfo.h"
#include "Implementary/Data/Dynamic/MissionList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/Data/Static/LoadRes.h"
#include "Implementary/Data/Static/LoadResTbl.h"
#include "Implementary/Data/Static/StaticMission.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/Background/BackgroundView.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/ViewManager.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/BaseState.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/NativeState.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using view_shortcuts::Actions;

// A direct child of the parent by name; null when either is missing.
engine::Node *Child(engine::Node *parent, const char *name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

// Fades the node out over the time, its running actions stopped first, and hides it at the end.
void FadeOutAndHide(engine::Node *node, float time) {
    if (!node) return;
    // Opacity 0 alone would leave isVisible() true, so the hide follows as a last step once the
    // fade has run its time.
    Actions()->FadeOutNode(node, time, engine::CallFunc::create([node]() { node->setVisible(false); }), true);
}

// The game state machine's state, or null.
NativeState *GameState(int state_id) {
    Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm();
    return fsm ? fsm->GetState(state_id) : nullptr;
}

}  // namespace

GameContent::GameContent(EViewId id) : GameView(id) {}

// Wrapped callbacks hold their own reference to this flag, so clearing it turns those still
// pending into no-ops instead of calls on a destroyed view.
GameContent::~GameContent() {
    *life_ = false;
}

// The lambda copies the shared pointer, not the view, so the flag stays readable after the view is
// gone. It is tested when the callback fires, not when it is wrapped. Use this for callbacks
// handed to objects that may outlive the view, such as the armature listeners below. The flag is a
// plain bool, so callbacks must run on the thread that destroys the view.
std::function<void()> GameContent::Guarded(const std::function<void()> &function) {
    std::shared_ptr<bool> life = life_;
    return [life, function]() {
        if (*life) function();
    };
}

// Nodes are looked up along the chain root, Panel_bg, Node_role, Node_tips. A missing parent
// therefore reports a failed check for itself and again for the lookups beneath it. The fields
// concerned stay null, which is why the later methods test them before use.
void GameContent::InitView(engine::Node *root) {
    GameView::InitView(root);
    Record("GameContent::InitView");
    auto *panel_bg = dynamic_cast<engine::ui::Layout *>(Child(root, "Panel_bg"));
    if (!panel_bg) GAME_CHECK_FAILED();
    engine::Node *role_node = Child(panel_bg, "Node_role");
    if (!role_node) GAME_CHECK_FAILED();
    pass_particle_ = dynamic_cast<engine::ParticleSystem *>(Child(root, "Particle_complete"));
    if (!pass_particle_) GAME_CHECK_FAILED();
    tips_node_ = Child(role_node, "Node_tips");
    if (tips_node_) {
        // The bubble, the click hint and the fly are siblings under Node_role, so these z values
        // decide which of them draws on top, whatever their order in the layout.
        tips_node_->setLocalZOrder(kTipsZOrder);
    } else {
        GAME_CHECK_FAILED();
    }
    auto *tips_armature = dynamic_cast<engine::Armature *>(Child(tips_node_, "ani_tips"));
    if (!tips_armature) GAME_CHECK_FAILED();
    need_icon_ = dynamic_cast<engine::ui::ImageView *>(Child(tips_node_, "Image_icon"));
    if (!need_icon_) GAME_CHECK_FAILED();
    auto *click_armature = dynamic_cast<engine::Armature *>(Child(role_node, "ani_click"));
    if (click_armature) {
        click_armature->setLocalZOrder(kClickZOrder);
    } else {
        GAME_CHECK_FAILED();
    }
    auto *fly_armature = dynamic_cast<engine::Armature *>(Child(role_node, "ani_cangying"));
    if (fly_armature) {
        fly_armature->setLocalZOrder(kFlyZOrder);
    } else {
        GAME_CHECK_FAILED();
    }
    role_enter_node_ = Child(panel_bg, "Node_role_enter");
    if (!role_enter_node_) GAME_CHECK_FAILED();
    fg_panel_ = dynamic_cast<engine::ui::Layout *>(Child(panel_bg, "Panel_fg"));
    if (fg_panel_) {
        // The panel takes the design size rather than the size saved in the layout, so it spans
        // the whole design area.
        fg_panel_->setContentSize(design_size());
    } else {
        GAME_CHECK_FAILED();
    }
    skip_text_ = dynamic_cast<engine::ui::Text *>(Child(root, "Text_skip"));
    if (skip_text_) {
        skip_text_->setLocalZOrder(kSkipZOrder);
    } else {
        GAME_CHECK_FAILED();
    }

    // The skeleton comes first because the monster setup below needs it. RoleMoveTo later measures
    // its offsets from the initial position of role_obj_.
    engine::SkeletonAnimation *skeleton = BindRole(role_node);
    role_obj_.InitObj(role_node, true);
    tips_ani_.InitAniObj(tips_armature, true);
    click_ani_.InitAniObj(click_armature, true);
    fly_ani_.InitAniObj(fly_armature, true);
    // Every monster lives on the one pet skeleton.
    if (skeleton) {
        MonsterCollection *monsters = RuntimeInfo::SharedMonsterCollection();
        // The loop index is cast straight to the enum, so the monster types must run from 0 to
        // kGameMonsterCount - 1 without gaps. A type without a monster object is skipped.
        for (int type = 0; type < kGameMonsterCount; ++type) {
            GameMonster *monster = monsters->game_monster(static_cast<EGameMonsterType>(type));
            if (monster) monster->InitMonster(static_cast<EGameMonsterType>(type), skeleton, true);
        }
    }
    // Registered last, so a state entered from now on finds the nodes and wrappers above already
    // set up.
    regist_fsm();
}

engine::SkeletonAnimation *GameContent::BindRole(engine::Node *role_node) {
    GameRole *role = RuntimeInfo::SharedRoleCollection()->cur_game_role_;
    if (!role) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    // InitView has already reported a missing Node_role, so this null answer stays silent.
    if (!role_node) return nullptr;
    // The pet type is its role row's id minus 1, which is its place in the collection (the pet
    // selection has bound it, but a pet chosen otherwise may not be yet).
    const std::vector<GameRole *> &roles = RuntimeInfo::SharedRoleCollection()->game_roles();
    // The distance from the start of the list is the type: a pet in the third place gives 2,
    // matching row id 3. The current pet must be in the list, since otherwise the distance would
    // be the list's size, which is no valid type.
    const auto type = static_cast<EGameRoleType>(std::find(roles.begin(), roles.end(), role) - roles.begin());
    // A pet row without an idle animation binds nothing.
    return role->CreateSpineAni(type, role_node, true);
}

void GameContent::regist_fsm() {
    // Keeps a second InitView from adding the same handlers again; Dispose clears the flag. When
    // the machine is missing the flag stays false, so a later call can still register.
    if (fsm_registered_) return;
    struct Handlers {
        int state_id;
        void (GameContent::*enter)(BaseState *);
        void (GameContent::*exit)(BaseState *);
    };
    // The rows hold member function pointers and no object, so one static table serves every
    // instance; the view is bound in the loop below. A new room needs a row here for its handlers
    // to run.
    static const Handlers kHandlers[] = {
        {kGameStateRoleComing, &GameContent::game_role_coming_enter, &GameContent::game_role_coming_exit},
        {kGameStateInteractive, &GameContent::interactive_enter, &GameContent::interactive_exit},
        {kGameStateShower, &GameContent::shower_enter, &GameContent::shower_exit},
        {kGameStatePhotography, &GameContent::photography_enter, &GameContent::photography_exit},
        {kGameStateDressup, &GameContent::dressup_enter, &GameContent::dressup_exit},
        {kGameStateKitchen, &GameContent::kitchen_enter, &GameContent::kitchen_exit},
    };
    if (!RuntimeInfo::SharedRuntimeInfo()->fsm()) {
        GAME_CHECK_FAILED();
        return;
    }
    // Set before the loop and kept even if a single state is missing, because the rows that did
    // get added must still be removed by Dispose.
    fsm_registered_ = true;
    for (const Handlers &row : kHandlers) {
        NativeState *state = GameState(row.state_id);
        if (!state) {
            GAME_CHECK_FAILED();
            continue;
        }
        state->state_info().AddOnEnterInfo(StateActiveCallback(this, row.enter));
        state->state_info().AddOnExitInfo(StateActiveCallback(this, row.exit));
    }
}

void GameContent::RefreshData() {
    GameView::RefreshData();
    Record("GameContent::RefreshData");
    // A braced list needs one common element type, so the particle and text pointers are cast to
    // Node. The pet starts hidden as well and reappears through EnterRole or a room's enter
    // handler.
    for (engine::Node *node : {tips_node_, role_enter_node_, role_obj_.node(), click_ani_.node(),
                               static_cast<engine::Node *>(pass_particle_),
                               static_cast<engine::Node *>(skip_text_), fly_ani_.node()}) {
        if (node) node->setVisible(false);
    }
    // The foreground is the one node that starts shown; ComingEnd has it faded out after the
    // arrival.
    if (fg_panel_) fg_panel_->setVisible(true);
}

float GameContent::ActionEnter() {
    Record("GameContent::ActionEnter");
    return GameView::ActionEnter();
}

float GameContent::ActionExit() {
    Record("GameContent::ActionExit");
    return GameView::ActionExit();
}

void GameContent::Open() {
    GameView::Open();
    Record("GameContent::Open");
    Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm();
    // Entering this state calls game_role_coming_enter through the registered handlers, which
    // starts the whole sequence. Without a machine the view opens but no arrival begins.
    if (fsm) fsm->GoState(Fsm::kRootStateId, kGameStateRoleComing);
}

void GameContent::Close() {
    GameView::Close();
    Record("GameContent::Close");
    // The need cycle stops first, so it is no longer running when the pets and monsters are
    // cleared. The current monster is dropped before the collection is cleared for the same
    // reason: no cleared monster should remain the current one.
    EndRoleNeedTips();
    RuntimeInfo::SharedRoleCollection()->RolesClear();
    MonsterCollection *monsters = RuntimeInfo::SharedMonsterCollection();
    monsters->SetCurGameMonster(nullptr);
    monsters->MonstersClear();
}

void GameContent::Dispose() {
    GameView::Dispose();
    Record("GameContent::Dispose");
    Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm();
    // The machine is shared and its callbacks point at this view, so they have to be removed
    // before the view goes away. The flag is cleared in either case, which lets a later InitView
    // register anew.
    if (fsm_registered_ && fsm) fsm->RemoveStateInfoForTarget(this);
    fsm_registered_ = false;
}

void GameContent::Reset() {
    Record("GameContent::Reset");
    GameView::Reset();
}

// ---- the pet's arrival -----------------------------------------------------------------------------

void GameContent::game_role_coming_enter(BaseState *) {
    Record("GameContent::game_role_coming_enter");
    EnterRoleComing();
    // The timer only schedules ComingEnd; the monsters and the pet's fade below start right away
    // and run during the wait.
    DelayCall(kComingTime, [this]() { ComingEnd(); });
    MonsterCollection *monsters = RuntimeInfo::SharedMonsterCollection();
    // The order matters: the monsters are made ready first and only then active.
    monsters->MonstersGoReady();
    monsters->MonstersGoActive();
    EnterRole();
}

void GameContent::game_role_coming_exit(BaseState *) {
    Record("GameContent::game_role_coming_exit");
}

void GameContent::EnterRoleComing() {
    Record("GameContent::EnterRoleComing");
    if (role_enter_node_) Actions()->FadeInNode(role_enter_node_, true, kFadeTime, nullptr, true);
}

void GameContent::ExitRoleComing() {
    Record("GameContent::ExitRoleComing");
    // The entrance node fades out over kFadeTime, while the skip text disappears at once.
    FadeOutAndHide(role_enter_node_, kFadeTime);
    if (skip_text_) skip_text_->setVisible(false);
}

// The delays are nested, so they add up: the menu and music come kFgDelay after this call, the
// needs kFgDelay + kNeedDelay after it. The room is entered while the foreground panel is still
// up, and only then does the panel fade.
void GameContent::ComingEnd() {
    Record("GameContent::ComingEnd");
    ExitRoleComing();
    RuntimeInfo::SharedRuntimeInfo()->EnterGameRoom(kRoomInteractive);
    DelayCall(kFgDelay, [this]() {
        ExitFg();
        FrameMenuView *frame_menu =
            ViewManager::SharedLayoutManager()->logic_cast<FrameMenuView>(kViewFrameMenu);
        if (frame_menu) {
            frame_menu->EnterBtnsMenu();
            frame_menu->EnterCoinTips();
        } else {
            GAME_CHECK_FAILED();
        }
        GameAudioManager::SharedGameAudioManager()->PlayMusic(kPlayMusic);
        DelayCall(kNeedDelay, [this]() {
            StartRoleNeedTips();
            PlatformInterface::SharedPlatformInterface()->ShowOtherFullAD();
        });
    });
}

void GameContent::EnterRole() {
    Record("GameContent::EnterRole");
    if (engine::Node *node = role_obj_.node()) Actions()->FadeInNode(node, true, kFadeTime, nullptr, true);
}

void GameContent::ExitRole() {
    Record("GameContent::ExitRole");
    FadeOutAndHide(role_obj_.node(), kFadeTime);
}

void GameContent::ExitFg() {
    Record("GameContent::ExitFg");
    FadeOutAndHide(fg_panel_, kFgFadeTime);
}

void GameContent::EnterFg() {
    Record("GameContent::EnterFg");
    if (fg_panel_) Actions()->FadeInNode(fg_panel_, true, kFgFadeTime, nullptr, true);
}

void GameContent::PlayCangYing() {
    Record("GameContent::PlayCangYing");
    fly_ani_.SetVisible(true);
    // The armature keeps the callback, so the hide goes through Guarded. Only COMPLETE hides the
    // fly; other movement events leave it visible.
    const std::function<void()> hide = Guarded([this]() { fly_ani_.SetVisible(false); });
    fly_ani_.PlayMovementEventAni(kFlyAniId, [hide](engine::MovementEventType type) {
        if (type == engine::MovementEventType::COMPLETE) hide();
    });
    GameAudioManager::SharedGameAudioManager()->PlayEffect(kFlySound);
}

// ---- the rooms ---------------------------------------------------------------------------------------

void GameContent::RefreshRoomBg(int load_res_id) {
    const LoadRes *res = LoadResTbl::SharedLoadResTbl()->load_res(load_res_id);
    BackgroundView *background =
        ViewManager::SharedLayoutManager()->logic_cast<BackgroundView>(kViewBackground);
    // On either failure the previous backdrop stays in place.
    if (!res || !background) {
        GAME_CHECK_FAILED();
        return;
    }
    background->RefreshScreenBg(res->file(), true);
}

void GameContent::interactive_enter(BaseState *) {
    Record("GameContent::interactive_enter");
    RefreshRoomBg(kInteractiveBg);
    RoleMoveOnCentre_interactive();
    // Each room shows the pet on entry, because RefreshData or ExitRole may have left it hidden.
    role_obj_.SetVisible(true);
}

void GameContent::interactive_exit(BaseState *) {
    Record("GameContent::interactive_exit");
}

void GameContent::shower_enter(BaseState *) {
    Record("GameContent::shower_enter");
    RefreshRoomBg(kShowerBg);
    RoleMoveOnLeft();
    role_obj_.SetVisible(true);
}

void GameContent::shower_exit(BaseState *) {
    Record("GameContent::shower_exit");
    // The hint sits at a point belonging to this room, so it must not stay on screen in the next
    // one.
    ExitPropClickTips();
}

void GameContent::photography_enter(BaseState *) {
    Record("GameContent::photography_enter");
    RefreshRoomBg(kPhotographyBg);
    RoleMoveOnCentre();
    role_obj_.SetVisible(true);
}

void GameContent::photography_exit(BaseState *) {
    Record("GameContent::photography_exit");
}

void GameContent::dressup_enter(BaseState *) {
    Record("GameContent::dressup_enter");
    RefreshRoomBg(kDressupBg);
    RoleMoveOnCentre_dress();
    role_obj_.SetVisible(true);
}

void GameContent::dressup_exit(BaseState *) {
    Record("GameContent::dressup_exit");
}

void GameContent::kitchen_enter(BaseState *) {
    Record("GameContent::kitchen_enter");
    // No backdrop is set and no move started here: the pet stays where the previous room put it.
    role_obj_.SetVisible(true);
}

void GameContent::kitchen_exit(BaseState *) {
    Record("GameContent::kitchen_exit");
}

// Offsets count from the initial position, not from the current one, so they never accumulate.
// With an initial position of (400, 200), RoleMoveOnLeft goes to (305, 200) and
// RoleMoveOnCentre_dress after it to (355, 190), not to (260, 190).
void GameContent::RoleMoveTo(const engine::Vec2 &offset, bool skip_when_there) {
    engine::Node *node = role_obj_.node();
    if (!node) return;
    const engine::Vec2 target = role_obj_.initial_pos() + offset;
    // The comparison is with the position right now, so a pet still on its way elsewhere gets a
    // new move.
    if (skip_when_there && node->getPosition() == target) return;
    // Ends an earlier move so that two do not pull at the position together. It also ends any
    // other action on the node, including a fade from EnterRole or ExitRole that is still running.
    node->stopAllActions();
    node->runAction(engine::MoveTo::create(kMoveTime, target));
}

void GameContent::RoleMoveOnCentre_interactive() {
    // The toy room always starts the move again, even with the pet already there.
    RoleMoveTo(engine::Vec2(0.0f, 35.0f), false);
}

void GameContent::RoleMoveOnLeft() {
    RoleMoveTo(engine::Vec2(-95.0f, 0.0f), true);
}

void GameContent::RoleMoveOnCentre() {
    RoleMoveTo(engine::Vec2::ZERO, true);
}

void GameContent::RoleMoveOnCentre_dress() {
    RoleMoveTo(engine::Vec2(-45.0f, -10.0f), true);
}

void GameContent::RoleMoveOnLeft_dress() {
    // Keeps the height of RoleMoveOnCentre_dress, so going between the two is a purely horizontal
    // slide of 45.
    RoleMoveTo(engine::Vec2(-90.0f, -10.0f), true);
}

// ---- the need cycle ------------------------------------------------------------------------------------

void GameContent::StartRoleNeedTips() {
    Record("GameContent::StartRoleNeedTips");
    RuntimeInfo::SharedNeedsCollection()->NeedStart();
}

void GameContent::EndRoleNeedTips() {
    Record("GameContent::EndRoleNeedTips");
    RuntimeInfo::SharedNeedsCollection()->NeedEnd();
}

void GameContent::EnterTips() {
    Record("GameContent::EnterTips");
    // A current need of -1 means there is none, and then a bubble still on screen is taken away
    // instead.
    if (RuntimeInfo::SharedNeedsCollection()->cur_need() == -1) {
        ExitTips();
        return;
    }
    if (!tips_node_) return;
    // A bubble already fully shown is left alone, so repeated calls do not restart its pop. One
    // caught at a lower opacity goes on and is shown afresh.
    if (tips_node_->isVisible() && tips_node_->getOpacity() == 255) return;
    tips_node_->setVisible(true);
    tips_node_->setOpacity(255);
    // The icon stays hidden until the bubble's pop has finished. The scale and the actions are
    // reset because an earlier pulse may still be running and have left the bubble anywhere from
    // 0.98 to 1.02.
    if (need_icon_) need_icon_->setVisible(false);
    tips_node_->setScale(1.0f);
    tips_node_->stopAllActions();
    engine::Node *bubble = tips_node_;
    engine::ui::ImageView *icon = need_icon_;
    // The steps are chained: the pop ends, the icon fades in, and only then is the icon enabled
    // and the bubble starts to pulse. Guarded keeps the captured nodes from being touched once the
    // view is destroyed.
    const std::function<void()> popped = Guarded([bubble, icon]() {
        if (!icon) return;
        Actions()->FadeInNode(icon, true, kFadeTime, engine::CallFunc::create([bubble, icon]() {
                                  icon->setEnabled(true);
                                  Actions()->PulseNode(bubble, 0.98f, 1.02f, 1.5f, true, true, nullptr);
                              }),
                              true);
    });
    const bool played = tips_ani_.PlayAni(
        kTipsAniId, [popped](engine::Armature *, engine::MovementEventType type, const std::string &) {
            if (type == engine::MovementEventType::COMPLETE) popped();
        });
    // Without its pop the bubble still shows its need.
    if (!played) popped();
}

void GameContent::ExitTips() {
    Record("GameContent::ExitTips");
    if (tips_node_ && tips_node_->isVisible()) tips_node_->setVisible(false);
}

void GameContent::RefreshRoleNeed(const EGameMissionType &mission) {
    engine::Log::debug(kGameLogTag, "GameContent::RefreshRoleNeed %d", static_cast<int>(mission));
    // Counted before any of the lookups can fail, so FulfilRoleNeed sees that another need was
    // asked for even when its picture is missing.
    ++shown_needs_;
    MissionInfo *info = UserInfo::SharedUserInfo()->GetMissionList()->mission(mission);
    const StaticMission *row = info ? info->static_mission() : nullptr;
    // Each link may be missing: the mission, its static row or the row's picture. All of them end
    // in the one check below, and the icon keeps its former picture and touch listener.
    const StaticRes *res = row ? StaticResTbl::SharedStaticResTbl()->static_res(row->res_id()) : nullptr;
    if (!res) {
        GAME_CHECK_FAILED();
        return;
    }
    if (!need_icon_) return;
    // Makes the image take its texture's own size, so the size read after loading is that of the
    // picture and not of the layout.
    need_icon_->ignoreContentAdaptWithSize(true);
    const bool chinese = GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordChinese, false);
    need_icon_->loadTexture(chinese ? res->res_cn() : res->res(),
                            static_cast<engine::ui::TextureResType>(res->texture_res_type()));
    const engine::Size size = need_icon_->getContentSize();
    if (size.width > 0.0f && size.height > 0.0f) {
        // The smaller ratio fits the picture into a square without distorting it. With a side of
        // 100, a 200 by 50 picture gets min(0.5, 2) = 0.5 and shows as 100 by 25, while a 50 by 40
        // one is enlarged by 2 to 100 by 80.
        need_icon_->setScale(std::min(kNeedIconSide / size.width, kNeedIconSide / size.height));
    } else {
        // An empty picture would scale to infinity: it keeps scale 1.
        need_icon_->setScale(1.0f);
        engine::Log::debug(kGameLogTag, "GameContent::RefreshRoleNeed: the picture of need %d has no size",
                           static_cast<int>(mission));
    }
    AddTouchListener(need_icon_, Guarded([this]() {
                         // While the pass particles are visible, a touch on the icon does nothing.
                         if (pass_particle_ && pass_particle_->isVisible()) return;
                         RuntimeInfo::SharedNeedsCollection()->AutoNeedHelper();
                     }),
                     true, 1);
}

bool GameContent::FulfilRoleNeed(const EGameMissionType &mission) {
    engine::Log::debug(kGameLogTag, "GameContent::FulfilRoleNeed %d", static_cast<int>(mission));
    // The need's points fly from its icon.
    engine::Node *icon = need_icon();
    // The zero point in anchor-relative space is the icon's anchor, so this is its position on
    // screen. Without an icon the points start from the world origin.
    const engine::Vec2 from = icon ? icon->convertToWorldSpaceAR(engine::Vec2::ZERO) : engine::Vec2::ZERO;
    const bool added = RuntimeInfo::SharedEconomyManager()->AddUserProgressForMission(mission, from);
    // A need shown in between keeps its bubble.
    const int shown = shown_needs_;
    // If the count is 7 at this point and RefreshRoleNeed runs before the delay is over, it
    // becomes 8 and the hide is skipped. The bubble's hiding does not depend on whether the
    // progress was added.
    DelayCall(kFulfilTipsDelay, [this, shown]() {
        if (shown_needs_ == shown) ExitTips();
    });
    return added;
}

void GameContent::EnterRolePass() {
    Record("GameContent::EnterRolePass");
    if (!pass_particle_) return;
    pass_particle_->setVisible(true);
    // Stopping before the reset makes the effect start from the beginning even when it is already
    // running. Since visible particles block touches on the need icon, ExitRolePass has to follow
    // to let them through again.
    pass_particle_->stopSystem();
    pass_particle_->resetSystem();
}

void GameContent::ExitRolePass() {
    Record("GameContent::ExitRolePass");
    if (!pass_particle_) return;
    // Stopping ends only the emission and lets living particles run out, so hiding the node is
    // what clears them at once.
    pass_particle_->setVisible(false);
    pass_particle_->stopSystem();
}

void GameContent::EnterPropClickTips(const engine::Vec2 &world_point) {
    engine::Log::debug(kGameLogTag, "GameContent::EnterPropClickTips %g %g", world_point.x, world_point.y);
    engine::Node *hint = click_ani_.node();
    if (!hint) return;
    hint->setVisible(true);
    engine::Node *parent = hint->getParent();
    // A node's position is relative to its parent, so the world point is converted first. Under an
    // unscaled, unrotated parent whose origin lies at (100, 50), the world point (160, 90) becomes
    // (60, 40). Further calls simply move the visible hint.
    hint->setPosition(parent ? parent->convertToNodeSpace(world_point) : world_point);
}

void GameContent::ExitPropClickTips() {
    Record("GameContent::ExitPropClickTips");
    if (engine::Node *hint = click_ani_.node()) hint->setVisible(false);
}

// Converting to Node needs the complete ImageView type, which is included here. The answer is null
// if the layout had no icon.
engine::Node *GameContent::need_icon() const {
    return need_icon_;
}

engine::Node *GameContent::fg_panel() const {
    return fg_panel_;
}
