#pragma once
// One of the four pets: an animated object with its own role state machine, which is made and
// registered when the pet is created and never removed. So far only the machine and its states are
// here; the skeleton, animations, touch areas, rest timer and role events come with the pets.
#include <functional>

#include "Implementary/Data/EGameRoleType.h"
#include "Implementary/GameObject/GameAniEventObject.h"

class Fsm;

class GameRole : public GameAniEventObject {
public:
    // Autoreleased, of kind role, with its role machine registered in state 0.
    static GameRole *Create();
    GameRole();
    ~GameRole() override;

    // Once: the machine with the states of ERoleFsmState, current state 0.
    void regist_role_fsm();

    EGameRoleType role_type() const { return role_type_; }

    // The pet's reactions as the economy asks for them. Until the pets' animations arrive each call
    // writes itself to the game log, every reaction is admitted and an animation ends at once.
    bool CheckRoleAniPriority(int ani);
    void PlayRoleAni(int ani, bool loop, const std::function<void()> &on_end, bool back_to_idle);
    // The pass animation (3), then on_end.
    void RoleOnPass(const std::function<void()> &on_end);
    // (Re)starts the rest timer.
    void CheckRoleRest();
    // Held by the scheduler, which keeps it until it is cleared.
    Fsm *role_fsm() const { return role_fsm_; }

private:
    EGameRoleType role_type_ = kGameRoleNone;
    Fsm *role_fsm_ = nullptr;
};
