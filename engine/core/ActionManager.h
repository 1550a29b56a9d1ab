#pragma once
// Steps every running action once per frame: targets in the order they first got an action, the
// actions of a target in the order they were run. The manager retains its actions, and each target
// while it has actions. A finished action is stopped and removed. Callbacks may stop, run or remove
// anything meanwhile: what is being called is held for the call, and removed entries are skipped.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts the action on the target. A new target takes the paused flag; a known one keeps its state.
    void addAction(Action *action, Node *target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node *target);
    // Removal does not call stop() (only a finished action is stopped); it clears the action's target.
    void removeAction(Action *action);
    void removeActionByTag(int tag, Node *target);
    void removeAllActionsByTag(int tag, Node *target);
    Action *getActionByTag(int tag, const Node *target) const;
    size_t getNumberOfRunningActionsInTarget(const Node *target) const;
    void pauseTarget(Node *target);
    void resumeTarget(Node *target);
    bool isTargetPaused(const Node *target) const;

    void update(float dt);

private:
    struct Entry;

    Entry *entryFor(const Node *target) const;
    // Takes the action at `index` out of the entry; the caller releases what it returns.
    Action *detachAt(Entry *entry, size_t index);
    // Drops an entry with no actions left; returns the target to release, or null.
    Node *retireIfEmpty(Entry *entry);
    // Takes the removed actions and the dead entries out of the lists, keeping the order of the rest.
    void compact();

    std::vector<Entry *> entries_;  // dead entries stay until compacted
    std::unordered_map<const Node *, Entry *> by_target_;
    size_t dead_entries_ = 0;
    bool in_pass_ = false;
    bool dirty_ = false;
};

}  // namespace engine
