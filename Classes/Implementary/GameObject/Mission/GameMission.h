#pragma once
// One mission as a world object: its state machine follows the mission's saved record (ready, active,
// accepted, fulfilled, committed, cooling down), and every step of the record moves the machine with
// it. Nothing in the game creates missions at run time; the mission board would drive them.
#include "Implementary/Data/EGameMissionType.h"
#include "Implementary/GameObject/GameAniEventObject.h"

namespace engine {
class Armature;
namespace ui {
class Widget;
}
}  // namespace engine

class BaseState;
class MissionInfo;

class GameMission : public GameAniEventObject {
public:
    // The machine's states, the same ids as the saved record's.
    enum EMissionFsmState {
        kMissionStateReady = 0,
        kMissionStateActive = 1,
        kMissionStateAccept = 2,
        kMissionStateFulfil = 3,
        kMissionStateCommit = 4,
        kMissionStateCoolingDown = 5,
    };

    // Autoreleased, of kind mission.
    static GameMission *Create();
    GameMission();
    ~GameMission() override;

    // Binds the node, then as InitMission(type).
    virtual void InitMission(const EGameMissionType &type, engine::ui::Widget *widget, bool record);
    virtual void InitMission(const EGameMissionType &type, engine::Armature *armature, bool record);
    // Takes the type's saved record, builds the machine, makes it active and goes to the saved state.
    virtual void InitMission(const EGameMissionType &type);

    // Once: the machine with states 0 to 5, current state 0, inactive.
    void regist_fsm();
    // The saved state read again and gone to.
    void UpdateFromReadInfo();
    // State 0 and a fresh record.
    void Reset();

    // State 1 and the record offered; the object's own Active is not run.
    void Active() override;
    // Accepts when the mission may be accepted; answers whether it did.
    bool Accept();
    void Fulfil();
    // State 4, which moves on to cooling down.
    void Commit();
    void CoolingDown();
    // Counts one step of the action; a full count fulfils the record (the machine stays). Answers
    // whether the step counted.
    bool Handle(int process_id, int a, int b, int c);

    bool IsReady() const;
    bool CanAccept() const;
    bool IsAccept() const;
    bool IsHandleFulfil() const;
    bool IsFulfil() const;
    bool IsCommit() const;
    bool IsCoolingDown() const;
    // On the board: accepted, fulfilled, committed or cooling down.
    bool IsDisplay() const;

    // Counts a running cool-down down; when it has run out the mission starts over, is saved and the
    // board hears of it.
    void Tick(float dt);

    // Also takes the machine out of the scheduler.
    void Clear() override;

    EGameMissionType mission_type() const { return mission_type_; }
    MissionInfo *mission_info() const { return mission_info_; }

    void state_ready_enter(BaseState *state);
    void state_ready_exit(BaseState *state);
    void state_active_enter(BaseState *state);
    void state_active_exit(BaseState *state);
    void state_accept_enter(BaseState *state);
    void state_accept_exit(BaseState *state);
    void state_fulfil_enter(BaseState *state);
    void state_fulfil_exit(BaseState *state);
    void state_commit_enter(BaseState *state);
    void state_commit_exit(BaseState *state);
    void state_coolingdown_enter(BaseState *state);
    void state_coolingdown_exit(BaseState *state);

private:
    EGameMissionType mission_type_ = static_cast<EGameMissionType>(-1);
    MissionInfo *mission_info_ = nullptr;  // not owned: the saved state's
};
