#pragma once
// The room stage of the play screen (view 16): the pet in its room, its need bubble and its pass
// effect. A shell so far: it logs what it is asked, binds the current pet's skeleton under
// "Node_role" with every monster on it when it is built, attaches its handlers to the play states 2 to 7
// when it is built (removed when disposed), sends the game to state 2 when it opens, readies and
// activates the monsters when the pet arrives and enters the first room 0.5 s later, and runs the
// need cycle's start and end.
#include "Implementary/Data/EGameMissionType.h"
#include "Implementary/Screen/Play/GameView.h"
#include "engine/base/Vec2.h"

class BaseState;

class GameContent : public GameView {
public:
    static constexpr EViewId kViewId = kViewGameContent;
    // Seconds from the pet's arrival to the first room.
    static constexpr float kComingTime = 0.5f;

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

    // The need cycle's start and end.
    void StartRoleNeedTips();
    void EndRoleNeedTips();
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
    // The pet has arrived: the first room.
    void ComingEnd();

    // The handlers of the play states; the pet's arrival goes on in game_role_coming_enter.
    void game_state_enter(BaseState *state);
    void game_state_exit(BaseState *state);
    void game_role_coming_enter(BaseState *state);

    // The need icon ("Image_icon" of the layout), where the hand tip points; null without one.
    engine::Node *need_icon() const;

private:
    // The current pet's skeleton under "Node_role", and every monster bound to it.
    void BindRole();
};
