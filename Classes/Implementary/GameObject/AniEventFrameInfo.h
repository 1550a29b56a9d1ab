#pragma once
// The frame-event handler of a game object, called with each frame event's name.
#include <functional>
#include <string>

using AniEventFrameHandler = std::function<void(const std::string &event_name)>;

struct AniEventFrameInfo {
    AniEventFrameHandler handler;
};
