#pragma once
// Routes touches, keys, accelerations and custom events to listeners. Listeners with scene-graph
// priority follow the drawing order of their nodes (topmost first); fixed-priority listeners below 0
// run before them, the others after. Removal during dispatch is safe.
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;
class Event;
class EventListener;

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void addEventListenerWithSceneGraphPriority(EventListener *listener, Node *node);
    void addEventListenerWithFixedPriority(EventListener *listener, int fixed_priority);
    void removeEventListener(EventListener *listener);
    void removeEventListenersForTarget(Node *target, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node *target, bool recursive = false);
    void resumeEventListenersForTarget(Node *target, bool recursive = false);
    void dispatchEvent(Event *event);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    bool enabled_ = true;
};

}  // namespace engine
