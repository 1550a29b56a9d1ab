#pragma once
// The states of a pet's role state machine; the game state machine sends the current pet to the
// state of the room it enters. There is no state 2.
enum ERoleFsmState : int {
    kRoleStateReady = 0,
    kRoleStateAlive = 1,
    kRoleStateInteractive = 3,
    kRoleStateShower = 4,
    kRoleStatePhotography = 5,
    kRoleStateDressup = 6,
    kRoleStateCompetition = 7,
};
