#pragma once
// The kind of a world object, set by the initialiser of each kind.
enum EGameObjectType {
    kGameObjectPlain = 0,
    kGameObjectRoom = 1,
    kGameObjectRole = 2,
    kGameObjectProp = 3,
    kGameObjectMonster = 4,
    kGameObjectGood = 5,
    kGameObjectMission = 7,
    kGameObjectReward = 8,
    kGameObjectPainting = 9,
};
