#pragma once
// The frame-event handler of a game object, called with each frame event's name.
#include <functional>
#include <string>

#include "engine/base/SharedFunction.h"

using AniEventFrameHandler = std::function<void(const std::string &event_name)>;

struct AniEventFrameInfo {
    // Shared, so holding it for its call copies nothing.
    engine::SharedFunction<void(const std::string &event_name)> handler;
};
