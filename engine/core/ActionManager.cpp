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
    // The action count when the pass order was built, which is the count when the pass began: any
    // change builds it again before the next pass. A pass steps no further, so an action run during
    // it waits for the next one wherever its target is. Zero for an entry added during the pass.
    size_t counted = 0;
    bool paused = false;
    bool dead = false;
    // Not stepped now: one test of both flags per step.
    bool idle() const { return paused | dead; }
};

ActionManager::ActionManager() {
    // Room for a busy scene's actions and a busy frame's finished ones, so that play frames seldom
    // grow either.
    order_.reserve(256);
    releases_.reserve(256);
}

ActionManager::~ActionManager() {
    in_pass_ = false;
    removeAllActions();
    compact();
    releaseOwed();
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
    changed();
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
    changed();
    return action;
}

Node *ActionManager::retireIfEmpty(Entry *entry) {
    if (entry->live > 0 || entry->dead) return nullptr;
    Node *target = entry->target;
    entry->dead = true;
    by_target_.erase(target);
    changed();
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
    changed();
    Node *released_target = retireIfEmpty(entry);
    // Releases come last: destructors may call back into the manager.
    for (Action *action : removed) drop(action);
    if (released_target) drop(released_target);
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
    drop(removed);
    if (released_target) drop(released_target);
}

void ActionManager::removeActionByTag(int tag, Node *target) {
    Entry *entry = entryFor(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        Action *action = entry->actions[i];
        if (!action || action->getTag() != tag) continue;
        Action *removed = detachAt(entry, i);
        Node *released_target = retireIfEmpty(entry);
        drop(removed);
        if (released_target) drop(released_target);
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
    for (Action *action : removed) drop(action);
    if (released_target) drop(released_target);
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
    if (Entry *entry = entryFor(target)) {
        entry->paused = true;
        changed();
    }
}

void ActionManager::resumeTarget(Node *target) {
    if (Entry *entry = entryFor(target)) {
        entry->paused = false;
        changed();
    }
}

bool ActionManager::isTargetPaused(const Node *target) const {
    Entry *entry = entryFor(target);
    return entry && entry->paused;
}

void ActionManager::drop(Ref *ref) {
    if (in_pass_) {
        releases_.push_back(ref);
    } else {
        ref->release();
    }
}

void ActionManager::changed() {
    ++changes_;
    order_stale_ = true;
}

void ActionManager::update(float dt) {
    // A pass run from inside a step walks the lists and leaves the sweep and the releases to the
    // outer pass. Nothing is released before the pass ends, so whatever is being stepped stays
    // alive without a hold.
    const bool outer_pass = in_pass_;
    in_pass_ = true;
    // Targets and actions added during the pass are appended, beyond the counts the outer pass
    // took; a pass run from inside a step keeps to them too, being part of the same frame.
    const size_t target_count = entries_.size();
    if (outer_pass) {
        walk(dt, 0, target_count);
    } else {
        stepInOrder(dt, target_count);
    }
    in_pass_ = outer_pass;
    if (in_pass_) return;
    if (dirty_) compact();
    releaseOwed();
}

void ActionManager::stepInOrder(float dt, size_t target_count) {
    if (order_stale_) {
        order_.clear();
        for (size_t i = 0; i < target_count; ++i) {
            Entry *entry = entries_[i];
            // Also for the paused: one resumed during the pass steps what it had.
            entry->counted = entry->actions.size();
            if (entry->idle()) continue;
            for (size_t j = 0; j < entry->counted; ++j) {
                Action *action = entry->actions[j];
                if (action) order_.push_back({action, static_cast<uint32_t>(i), static_cast<uint32_t>(j)});
            }
        }
        order_stale_ = false;
    }
    // Only an outer pass builds the order, before it steps: it stays put for the whole pass.
    const uint64_t changes = changes_;
    const Turn *const end = order_.data() + order_.size();
    for (const Turn *turn = order_.data(); turn != end; ++turn) {
        const bool done = turn->action->step(dt);
        if (changes_ == changes && !done) continue;
        goOnWalking(dt, *turn, done, target_count);
        return;
    }
}

void ActionManager::goOnWalking(float dt, Turn turn, bool done, size_t target_count) {
    Entry *entry = entries_[turn.entry];
    if (done && !entry->dead && entry->actions[turn.index] == turn.action) finish(entry, turn.index);
    stepEntry(dt, entry, turn.index + 1, entry->counted);
    walk(dt, turn.entry + 1, target_count);
}

void ActionManager::walk(float dt, size_t first, size_t target_count) {
    for (size_t i = first; i < target_count; ++i) {
        Entry *entry = entries_[i];
        stepEntry(dt, entry, 0, entry->counted);
    }
}

void ActionManager::stepEntry(float dt, Entry *entry, size_t first, size_t count) {
    for (size_t j = first; j < count && !entry->idle(); ++j) {
        Action *action = entry->actions[j];
        if (!action) continue;
        if (action->step(dt) && !entry->dead && entry->actions[j] == action) finish(entry, j);
    }
}

void ActionManager::releaseOwed() {
    // In the order they were taken off. A destructor may remove more (released at once, outside a
    // pass) or even run a pass that releases the rest: the read position is shared.
    while (released_ < releases_.size()) releases_[released_++]->release();
    releases_.clear();
    released_ = 0;
}

void ActionManager::finish(Entry *entry, size_t index) {
    Action *action = entry->actions[index];
    action->stop();
    // stop() may have taken it off or dropped the target's actions already.
    if (entry->dead || entry->actions[index] != action) return;
    Action *removed = detachAt(entry, index);
    Node *released_target = retireIfEmpty(entry);
    drop(removed);
    if (released_target) drop(released_target);
}

void ActionManager::compact() {
    changed();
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
