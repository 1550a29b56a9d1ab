#pragma once
// A transition condition: when the target's member function answers true, the owner's current child
// becomes to_state. The owner is a plain pointer: the machine above the state, alive while it ticks.
#include <type_traits>

#include "engine/base/Ref.h"

class BaseState;
class NestedState;

class StateConditionCallback {
public:
    using Method = bool (engine::Ref::*)(float, BaseState *);

    StateConditionCallback() = default;
    template <typename T, typename U>
    StateConditionCallback(T *target, bool (U::*method)(float, BaseState *), NestedState *owner, int to_state)
        : target_(target), method_(static_cast<Method>(method)), owner_(owner), to_state_(to_state) {
        static_assert(std::is_base_of<U, T>::value, "the method must belong to the target");
        static_assert(std::is_base_of<engine::Ref, U>::value, "callback targets are Ref objects");
    }

    // Also needs an owner and a to_state other than -1.
    bool IsReady() const;
    bool Call(float dt, BaseState *state) const;
    engine::Ref *target() const { return target_; }
    NestedState *owner() const { return owner_; }
    int to_state() const { return to_state_; }

private:
    engine::Ref *target_ = nullptr;
    Method method_ = nullptr;
    NestedState *owner_ = nullptr;
    int to_state_ = -1;
};
