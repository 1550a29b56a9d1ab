#pragma once
// An enter or exit callback: a target object and one of its member functions taking the state.
#include <type_traits>

#include "engine/base/Ref.h"

class BaseState;

class StateActiveCallback {
public:
    using Method = void (engine::Ref::*)(BaseState *);

    StateActiveCallback() = default;
    template <typename T, typename U>
    StateActiveCallback(T *target, void (U::*method)(BaseState *))
        : target_(target), method_(static_cast<Method>(method)) {
        static_assert(std::is_base_of<U, T>::value, "the method must belong to the target");
        static_assert(std::is_base_of<engine::Ref, U>::value, "callback targets are Ref objects");
    }

    // Set target and set method: only such records go into a list.
    bool IsReady() const;
    void Call(BaseState *state) const;
    engine::Ref *target() const { return target_; }

private:
    engine::Ref *target_ = nullptr;
    Method method_ = nullptr;
};
