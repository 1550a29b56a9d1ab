#pragma once
// The movement-end handler of a game object and the movement it waits for.
#include <functional>
#include <string>

#include "engine/anim/ArmatureAnimation.h"
#include "engine/base/SharedFunction.h"

using AniEventMovementHandler = std::function<void(engine::MovementEventType type)>;

struct AniEventMovementInfo {
    std::string movement_name;
    // Shared, so holding it for its call copies nothing.
    engine::SharedFunction<void(engine::MovementEventType type)> handler;
};
