#pragma once
// The room stage of the play screen (view 16): the pet in the middle of the room with every monster
// bound to its skeleton, the pet's arrival, the room backgrounds and pet moves of the rooms, the need
// bubble, the tap hint and the pass effect. Driven by the game states 2 to 7.
#include <functional>
#include <memory>

#include "Implementary/Data/EGameMissionType.h"
#include "Implementary/GameObject/GameAniEventObject.h"
#include "Implementary/GameObject/GameAniObject.h"
#include "Implementary/GameObject/GameObject.h"
#include "Implementary/Screen/Play/GameView.h"
#include "engine/base/Vec2.h"

class BaseState;

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
namespace ui {
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

class GameContent : public GameView {
public:
    static constexpr EViewId kViewId = kViewGameContent;
    // The arrival: the first room after 0.5 s, the room uncovered 0.25 s later, the first need 1 s
    // after that.
    static constexpr float kComingTime = 0.5f;
    static constexpr float kFgDelay = 0.25f;
    static constexpr float kNeedDelay = 1.0f;
    // Fades of the arrival node, the pet and the need icon; of the foreground.
    static constexpr float kFadeTime = 0.2f;
    static constexpr float kFgFadeTime = 0.5f;
    // Every pet move takes this long.
    static constexpr float kMoveTime = 0.8f;
    // The need icon fits a box of this side.
    static constexpr float kNeedIconSide = 85.0f;
    // A credited need's bubble hides this long after the credit.
    static constexpr float kFulfilTipsDelay = 0.5f;
    // Local z-orders of the bubble, the tap hint, the fly and "Text_skip".
    static constexpr int kTipsZOrder = 100;
    static constexpr int kClickZOrder = 200;
    static constexpr int kFlyZOrder = 50;
    static constexpr int kSkipZOrder = 1000;
    // Animation-table rows of the bubble's pop and of the fly; the fly's sound; the play music.
    static constexpr int kTipsAniId = 101;
    static constexpr int kFlyAniId = 107;
    static constexpr int kFlySound = 19;
    static constexpr int kPlayMusic = 300;
    // Load-resource rows of the room backgrounds.
    static constexpr int kInteractiveBg = 3;
    static constexpr int kDressupBg = 4;
    static constexpr int kShowerBg = 5;
    static constexpr int kPhotographyBg = 6;

    explicit GameContent(EViewId id);
    ~GameContent() override;

    void InitView(engine::Node *root) override;
    void RefreshData() override;
    float ActionEnter() override;
    float ActionExit() override;
    // The pet arrives: game state 2.
    void Open() override;
    // Also ends the need cycle, clears the pets and the monsters.
    void Close() override;
    void Dispose() override;
    void Reset() override;

    // The need bubble.
    void EnterTips();
    void ExitTips();
    void RefreshRoleNeed(const EGameMissionType &mission);
    // Credits the need's points from the need icon; answers whether progress was added.
    bool FulfilRoleNeed(const EGameMissionType &mission);
    void EnterRolePass();
    void ExitRolePass();
    void EnterPropClickTips(const engine::Vec2 &world_point);
    void ExitPropClickTips();
    // The pet's places in the dress-up room: in the middle, and beside an open clothing sub-menu.
    void RoleMoveOnCentre_dress();
    void RoleMoveOnLeft_dress();

    // The handlers of the play states.
    void game_role_coming_enter(BaseState *state);
    void game_role_coming_exit(BaseState *state);
    void interactive_enter(BaseState *state);
    void interactive_exit(BaseState *state);
    void shower_enter(BaseState *state);
    void shower_exit(BaseState *state);
    void photography_enter(BaseState *state);
    void photography_exit(BaseState *state);
    void dressup_enter(BaseState *state);
    void dressup_exit(BaseState *state);
    void kitchen_enter(BaseState *state);
    void kitchen_exit(BaseState *state);

    // The need cycle's start and end.
    void StartRoleNeedTips();
    void EndRoleNeedTips();
    // The arrival's steps.
    void EnterRoleComing();
    void ExitRoleComing();
    void ComingEnd();
    void EnterRole();
    void ExitFg();
    // Nothing calls these three.
    void ExitRole();
    void EnterFg();
    void PlayCangYing();

    // The need icon ("Image_icon" of the layout), where the hand tip points; null without one.
    engine::Node *need_icon() const;
    // The bubble, the pet's node, "Panel_fg", "Node_role_enter", the pass effect and the tap hint.
    engine::Node *tips_node() const { return tips_node_; }
    engine::Node *role_node() const { return role_obj_.node(); }
    engine::Node *fg_panel() const;
    engine::Node *role_enter_node() const { return role_enter_node_; }
    engine::ParticleSystem *pass_particle() const { return pass_particle_; }
    engine::Node *click_tips() const { return click_ani_.node(); }

private:
    // The enter and exit handlers on the states 2 to 7, once per build.
    void regist_fsm();
    // The current pet's skeleton under "Node_role", and every monster bound to it.
    engine::SkeletonAnimation *BindRole(engine::Node *role_node);
    // A room's background (a load-resource row) swapped in with a fade.
    void RefreshRoomBg(int load_res_id);
    // The pet's moves; (x0, y0) is its node's initial position.
    void RoleMoveOnCentre_interactive();
    void RoleMoveOnLeft();
    void RoleMoveOnCentre();
    // Stops the pet's actions and moves it to the point; a move already there is skipped when asked.
    void RoleMoveTo(const engine::Vec2 &offset, bool skip_when_there);
    // The function, run only while this view's wrappers exist.
    std::function<void()> Guarded(const std::function<void()> &function);

    engine::Node *tips_node_ = nullptr;
    GameAniObject tips_ani_;
    GameAniObject click_ani_;
    GameAniEventObject fly_ani_;
    engine::ui::ImageView *need_icon_ = nullptr;
    GameObject role_obj_;
    engine::Node *role_enter_node_ = nullptr;
    engine::ui::Text *skip_text_ = nullptr;
    engine::ui::Layout *fg_panel_ = nullptr;
    engine::ParticleSystem *pass_particle_ = nullptr;

    // False once the view is gone: callbacks held by its nodes' animations check it.
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
    bool fsm_registered_ = false;
    // Counts the needs shown, so a credit's delayed hiding spares a need shown after it.
    int shown_needs_ = 0;
};
