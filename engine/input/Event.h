#pragma once
// Base of everything the dispatcher routes: its kind, whether a listener stopped it, and the node
// of the listener being called right now.
#include "engine/base/Ref.h"

namespace engine {

class Node;

class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION, CUSTOM };

    explicit Event(Type type) : type_(type) {}

    Type getType() const { return type_; }
    // Later listeners do not get this event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node the firing listener is registered on; null for fixed-priority listeners.
    Node *getCurrentTarget() const { return current_target_; }
    void setCurrentTarget(Node *target) { current_target_ = target; }

private:
    Type type_;
    bool stopped_ = false;
    Node *current_target_ = nullptr;
};

}  // namespace engine
