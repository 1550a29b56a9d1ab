#pragma once
// Steps every running action once per frame: targets in the order they first got an action, the
// actions of a target in the order they were run. The manager retains its actions, and each target
// while it has actions. A finished action is stopped and removed. Callbacks may stop, run or remove
// anything meanwhile: removed entries are skipped, and what the pass takes off is released when the
// pass ends, so nothing it is stepping goes away under it.
#include <cstddef>
#include <cstdint>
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
    // One running action in the order a pass steps them, and where it sits.
    struct Turn {
        Action *action;
        uint32_t entry;
        uint32_t index;
    };

    Entry *entryFor(const Node *target) const;
    // Takes the action at `index` out of the entry; the caller releases what it returns.
    Action *detachAt(Entry *entry, size_t index);
    // Releases now, or at the end of the pass when one is running.
    void drop(Ref *ref);
    void releaseOwed();
    // Any change to the lists: the order is built again for the next pass, and a pass stepping
    // from it goes on walking the lists.
    void changed();
    // The outer pass steps from the order built from the lists while they stay as they were.
    void stepInOrder(float dt, size_t target_count);
    // After a turn that finished its action or changed the lists: the rest of the pass walks them.
    void goOnWalking(float dt, Turn turn, bool done, size_t target_count);
    // Steps the entries from `first` on, each up to the action count it had when the pass began.
    void walk(float dt, size_t first, size_t target_count);
    // Steps the entry's actions from `first` to `count` while it is neither paused nor dead.
    void stepEntry(float dt, Entry *entry, size_t first, size_t count);
    // Stops the finished action at `index` and takes it out, unless stop() already did.
    void finish(Entry *entry, size_t index);
    // Drops an entry with no actions left; returns the target to release, or null.
    Node *retireIfEmpty(Entry *entry);
    // Takes the removed actions and the dead entries out of the lists, keeping the order of the rest.
    void compact();

    std::vector<Entry *> entries_;  // dead entries stay until compacted
    std::unordered_map<const Node *, Entry *> by_target_;
    // What a pass steps while the lists stay as they were when it began: no entry to visit per
    // action. Built again by the first pass after a change.
    std::vector<Turn> order_;
    bool order_stale_ = true;
    uint64_t changes_ = 0;
    // Releases owed by the running pass, made once it ends; released_ is the next to make.
    std::vector<Ref *> releases_;
    size_t released_ = 0;
    size_t dead_entries_ = 0;
    bool in_pass_ = false;
    bool dirty_ = false;
};

}  // namespace engine
