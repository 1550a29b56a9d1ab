/*
 * Keeps child states by id and passes ticks and events on to the current one. A switch is first
 * only recorded by set_current_state_id; TickChildren later sees that the current id differs from
 * the last ticked one, exits the old child and lets the new one enter. The map owns one reference
 * to each child, taken in AddState and given up on removal or clearing.
 */
#include "Shared/Tools/NestedState.h"

NestedState *NestedState::Create(int state_id) {
    NestedState *state = new NestedState(state_id);
    state->Init();
    state->autorelease();
    return state;
}

NestedState::~NestedState() {
    ClearNestedState();
}

// The state's own conditions and updates run before the child's, so a switch they record is
// carried out in this same tick. One recorded by the child waits for the next.
void NestedState::TickHeld(float dt) {
    NativeState::TickHeld(dt);
    TickChildren(dt);
}

void NestedState::TickChildren(float dt) {
    // The first child to run has no predecessor to exit.
    if (last_ticked_state_id_ == -1) last_ticked_state_id_ = current_state_id_;
    // Only the ids at tick time count: going from 1 to 2 and back to 1 between two ticks exits and
    // enters nothing.
    if (current_state_id_ != last_ticked_state_id_) {
        // A child removed since its last tick is not found here, so its exit handlers do not run.
        if (NativeState *old_state = GetState(last_ticked_state_id_)) ExitChain(old_state);
        // Taken after the exit handlers, which may switch again: if 1 is left for 2 and its exit
        // handler selects 3, then 3 is entered and 2 is skipped.
        last_ticked_state_id_ = current_state_id_;
        // A child that was running before enters again.
        if (current_state_) current_state_->set_is_running(false);
    }
    // The child holds itself while it ticks.
    if (current_state_) current_state_->Tick(dt);
}

// Follows the current children down and calls OnExit on the leaf alone, not on the nested states
// passed on the way. A chain that ends without a current child exits nothing.
void NestedState::ExitChain(NativeState *state) {
    while (NestedState *nested = dynamic_cast<NestedState *>(state)) {
        state = nested->GetCurrentState();
        if (!state) return;
    }
    state->OnExit();
}

void NestedState::HandleEvent(int event_id) {
    // An inactive state silences everything below it.
    if (!is_active()) return;
    retain();
    NativeState::HandleEvent(event_id);
    // Looked up after the state's own handlers, which may have switched. The event then goes to
    // the new child, and a leaf that has not entered yet ignores it.
    if (NativeState *child = GetState(current_state_id_)) {
        child->retain();
        child->HandleEvent(event_id);
        child->release();
    }
    release();
}

void NestedState::AddState(NativeState *state) {
    if (!state) return;
    // Held first: re-adding a child under its own id must not free it.
    state->retain();
    RemoveState(state->state_id());
    children_[state->state_id()] = state;
    // Covers an id selected before its child exists: the pointer stays null until the child is
    // added. Replacing the current child is different, since RemoveState has reset the id to -1
    // and the caller must select it again.
    if (state->state_id() == current_state_id_) current_state_ = state;
}

NativeState *NestedState::AddNativeState(int state_id) {
    NativeState *state = NativeState::Create(state_id);
    AddState(state);
    return state;
}

NestedState *NestedState::AddNestedState(int state_id) {
    NestedState *state = NestedState::Create(state_id);
    AddState(state);
    return state;
}

NativeState *NestedState::GetState(int state_id) const {
    auto it = children_.find(state_id);
    return it == children_.end() ? nullptr : it->second;
}

NativeState *NestedState::GetCurrentState() const {
    return current_state_;
}

bool NestedState::RemoveState(int state_id) {
    auto it = children_.find(state_id);
    if (it == children_.end()) return false;
    NativeState *state = it->second;
    if (state_id == current_state_id_) {
        current_state_id_ = -1;
        current_state_ = nullptr;
    }
    // The entry is gone before the release, so a destructor run by it no longer finds the child in
    // the map.
    children_.erase(it);
    state->release();
    return true;
}

// Searches depth first in ascending id order, a child's whole subtree before its next sibling.
// Where an id occurs at several levels, the first one met wins; the state itself is not a
// candidate.
NativeState *NestedState::FindNativeState(int state_id) const {
    for (const auto &entry : children_) {
        if (entry.first == state_id) return entry.second;
        if (auto *nested = dynamic_cast<NestedState *>(entry.second)) {
            if (NativeState *found = nested->FindNativeState(state_id)) return found;
        }
    }
    return nullptr;
}

NestedState *NestedState::FindNestedState(int state_id) const {
    // A leaf met first under this id gives null, even if a nested state with the same id lies
    // further on.
    return dynamic_cast<NestedState *>(FindNativeState(state_id));
}

void NestedState::set_current_state_id(int state_id) {
    if (state_id == current_state_id_) return;
    previous_state_id_ = current_state_id_;
    current_state_id_ = state_id;
    current_state_ = GetState(state_id);
}

void NestedState::SwitchStateWithoutHandlers(int state_id) {
    if (state_id != current_state_id_) previous_state_id_ = current_state_id_;
    current_state_id_ = state_id;
    last_ticked_state_id_ = state_id;
    if (NativeState *state = GetState(state_id)) state->set_is_running(true);
}

void NestedState::RemoveStateInfoForTarget(engine::Ref *target) {
    // Released targets may run destructors that change the children, so the walk goes by id.
    auto it = children_.begin();
    while (it != children_.end()) {
        const int state_id = it->first;
        NativeState *child = it->second;
        child->retain();
        if (auto *nested = dynamic_cast<NestedState *>(child)) nested->RemoveStateInfoForTarget(target);
        child->state_info().RemoveAllTarget(target);
        child->release();
        // The next higher id is found even if this child has left the map meanwhile.
        it = children_.upper_bound(state_id);
    }
}

void NestedState::ClearNestedState() {
    std::map<int, NativeState *> old_children;
    // Emptied before any release, so a destructor that reaches back into this state meets no
    // half-released children.
    old_children.swap(children_);
    current_state_id_ = -1;
    current_state_ = nullptr;
    for (auto &entry : old_children) entry.second->release();
}
