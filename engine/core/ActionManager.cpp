#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

struct ActionManager::Entry {
    Node *target = nullptr;
    // During a pass removed slots turn null and are compacted afterwards, so indices stay valid.
    std::vector<Action *> actions;
    size_t live = 0;
    bool paused = false;
    bool dead = false;
};

ActionManager::ActionManager() {}

ActionManager::~ActionManager() {
    in_pass_ = false;
    removeAllActions();
    compact();
}

ActionManager::Entry *ActionManager::entryFor(const Node *target) const {
    auto found = by_target_.find(target);
    return found == by_target_.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action *action, Node *target, bool paused) {
    if (!action || !target) return;
    // One action object runs in one place at a time; a second run would step it twice a frame.
    if (Entry *owner = entryFor(action->getOriginalTarget())) {
        if (std::find(owner->actions.begin(), owner->actions.end(), action) != owner->actions.end()) {
            Log::error("ActionManager", "addAction: the action is already running");
            return;
        }
    }
    Entry *entry = entryFor(target);
    if (!entry) {
        entry = new Entry();
        entry->target = target;
        entry->paused = paused;
        target->retain();
        entries_.push_back(entry);
        by_target_[target] = entry;
    }
    action->retain();
    entry->actions.push_back(action);
    ++entry->live;
    action->startWithTarget(target);
}

Action *ActionManager::detachAt(Entry *entry, size_t index) {
    Action *action = entry->actions[index];
    // Taken off without stop(): a composite that is mid-step sees it has lost its target.
    action->setTarget(nullptr);
    if (in_pass_) {
        entry->actions[index] = nullptr;
        dirty_ = true;
    } else {
        entry->actions.erase(entry->actions.begin() + static_cast<std::ptrdiff_t>(index));
    }
    --entry->live;
    return action;
}

Node *ActionManager::retireIfEmpty(Entry *entry) {
    if (entry->live > 0 || entry->dead) return nullptr;
    Node *target = entry->target;
    entry->dead = true;
    by_target_.erase(target);
    // Outside a pass the dead are swept once they are as many as the living: removing targets one
    // by one stays linear overall.
    ++dead_entries_;
    dirty_ = true;
    if (!in_pass_ && dead_entries_ > 64 && dead_entries_ * 2 > entries_.size()) compact();
    return target;
}

void ActionManager::removeAllActions() {
    std::vector<Node *> targets;
    for (Entry *entry : entries_) {
        if (!entry->dead) targets.push_back(entry->target);
    }
    for (Node *target : targets) removeAllActionsFromTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node *target) {
    Entry *entry = entryFor(target);
    if (!entry) return;
    std::vector<Action *> removed;
    for (Action *&action : entry->actions) {
        if (!action) continue;
        action->setTarget(nullptr);
        removed.push_back(action);
        action = nullptr;
    }
    if (in_pass_) {
        dirty_ = true;
    } else {
        entry->actions.clear();
    }
    entry->live = 0;
    Node *released_target = retireIfEmpty(entry);
    // Releases come last: destructors may call back into the manager.
    for (Action *action : removed) action->release();
    if (released_target) released_target->release();
}

void ActionManager::removeAction(Action *action) {
    if (!action) return;
    // The original target stays set after stop() and after being taken off, unlike the target.
    Entry *entry = entryFor(action->getOriginalTarget());
    if (!entry) return;
    auto found = std::find(entry->actions.begin(), entry->actions.end(), action);
    if (found == entry->actions.end()) return;
    Action *removed = detachAt(entry, static_cast<size_t>(found - entry->actions.begin()));
    Node *released_target = retireIfEmpty(entry);
    removed->release();
    if (released_target) released_target->release();
}

void ActionManager::removeActionByTag(int tag, Node *target) {
    Entry *entry = entryFor(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        Action *action = entry->actions[i];
        if (!action || action->getTag() != tag) continue;
        Action *removed = detachAt(entry, i);
        Node *released_target = retireIfEmpty(entry);
        removed->release();
        if (released_target) released_target->release();
        return;
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node *target) {
    Entry *entry = entryFor(target);
    if (!entry) return;
    std::vector<Action *> removed;
    for (size_t i = 0; i < entry->actions.size();) {
        Action *action = entry->actions[i];
        if (action && action->getTag() == tag) {
            removed.push_back(detachAt(entry, i));
            if (in_pass_) ++i;
        } else {
            ++i;
        }
    }
    Node *released_target = retireIfEmpty(entry);
    for (Action *action : removed) action->release();
    if (released_target) released_target->release();
}

Action *ActionManager::getActionByTag(int tag, const Node *target) const {
    Entry *entry = entryFor(target);
    if (!entry) return nullptr;
    for (Action *action : entry->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node *target) const {
    Entry *entry = entryFor(target);
    return entry ? entry->live : 0;
}

void ActionManager::pauseTarget(Node *target) {
    if (Entry *entry = entryFor(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node *target) {
    if (Entry *entry = entryFor(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node *target) const {
    Entry *entry = entryFor(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    // A pass run from inside a step leaves the sweep to the outer pass, which still walks the lists.
    const bool outer_pass = in_pass_;
    in_pass_ = true;
    // Targets and actions added during the pass are appended, beyond the counts taken here.
    const size_t target_count = entries_.size();
    for (size_t i = 0; i < target_count; ++i) {
        Entry *entry = entries_[i];
        if (entry->dead || entry->paused) continue;
        Node *target = entry->target;
        target->retain();
        const size_t action_count = entry->actions.size();
        for (size_t j = 0; j < action_count && !entry->dead && !entry->paused; ++j) {
            Action *action = entry->actions[j];
            if (!action) continue;
            action->retain();
            action->step(dt);
            if (!entry->dead && entry->actions[j] == action && action->isDone()) {
                action->stop();
                if (!entry->dead && entry->actions[j] == action) {
                    Action *removed = detachAt(entry, j);
                    Node *released_target = retireIfEmpty(entry);
                    removed->release();
                    if (released_target) released_target->release();
                }
            }
            action->release();
        }
        target->release();
    }
    in_pass_ = outer_pass;
    if (!in_pass_ && dirty_) compact();
}

void ActionManager::compact() {
    dirty_ = false;
    dead_entries_ = 0;
    auto kept = std::remove_if(entries_.begin(), entries_.end(), [](Entry *entry) {
        if (entry->dead) {
            delete entry;
            return true;
        }
        entry->actions.erase(std::remove(entry->actions.begin(), entry->actions.end(), nullptr),
                             entry->actions.end());
        return false;
    });
    entries_.erase(kept, entries_.end());
}

}  // namespace engine
