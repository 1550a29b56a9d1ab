#pragma once
// The movement-end handler of a game object and the movement it waits for.
#include <functional>
#include <string>

#include "engine/anim/ArmatureAnimation.h"

using AniEventMovementHandler = std::function<void(engine::MovementEventType type)>;

struct AniEventMovementInfo {
    std::string movement_name;
    AniEventMovementHandler handler;
};
