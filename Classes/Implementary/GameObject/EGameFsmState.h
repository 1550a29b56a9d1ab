#pragma once
// The phases of play: the states of the game state machine. States 3 to 7 are the rooms, and
// room (EGameRoomType) = state - 3.
enum EGameFsmState : int {
    kGameStateReset = 0,
    kGameStateSelect = 1,
    kGameStateRoleComing = 2,
    kGameStateInteractive = 3,
    kGameStateShower = 4,
    kGameStatePhotography = 5,
    kGameStateDressup = 6,
    kGameStateKitchen = 7,
    kGameStatePass = 8,
    kGameStateCount = 9,
    // The first room's state; room = state - kGameStateFirstRoom.
    kGameStateFirstRoom = kGameStateInteractive,
};
