#pragma once
// Base of the listeners the dispatcher calls. A listener is bound either to a node (scene-graph
// priority: it follows the node's drawing order and state) or to a fixed priority.
#include "engine/base/Ref.h"

namespace engine {

class Event;
class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, ACCELERATION, CUSTOM };

    Type getType() const { return type_; }
    // An autoreleased listener with the same callbacks and settings, not registered.
    virtual EventListener *clone() = 0;
    // Whether this listener is meant for the event (its kind and, for custom events, its name).
    virtual bool listensTo(const Event *event) const;

    // A disabled listener stays registered but gets nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }
    // 0 for scene-graph listeners.
    int getFixedPriority() const { return fixed_priority_; }
    // The node for scene-graph listeners, null for fixed-priority ones.
    Node *getSceneGraphPriority() const { return node_; }

protected:
    explicit EventListener(Type type) : type_(type) {}
    // Called by the dispatcher for every event but touches, which it handles phase by phase.
    virtual void onEvent(Event *event);

private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    int fixed_priority_ = 0;
    Node *node_ = nullptr;
    // Stamp of the registration (see EventDispatcher).
    unsigned long long order_ = 0;
};

}  // namespace engine
