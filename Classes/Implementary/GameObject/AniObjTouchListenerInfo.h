#pragma once
// One touchable part of a game object: its touch listener and the callback its phases go to.
// A callback answering true asks the object to drag its node for that phase. Copies of a callback
// share it, so the copy taken for a call allocates nothing.
#include "engine/base/SharedFunction.h"
#include "engine/ui/Widget.h"

namespace engine {
class EventListenerTouchOneByOne;
class Node;
class Touch;
}  // namespace engine

using AniObjTouchCallback = engine::SharedFunction<bool(
    engine::Node *touched, engine::ui::Widget::TouchEventType type, engine::Touch *touch)>;

struct AniObjTouchListenerInfo {
    // Held by the record's owner while the record is stored.
    engine::EventListenerTouchOneByOne *listener = nullptr;
    AniObjTouchCallback callback;
};
