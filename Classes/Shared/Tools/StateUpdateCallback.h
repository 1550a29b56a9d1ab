#pragma once
// A per-tick callback: a target object and one of its member functions taking the frame time and the state.
#include <type_traits>

#include "engine/base/Ref.h"

class BaseState;

class StateUpdateCallback {
public:
    using Method = void (engine::Ref::*)(float, BaseState *);

    StateUpdateCallback() = default;
    template <typename T, typename U>
    StateUpdateCallback(T *target, void (U::*method)(float, BaseState *))
        : target_(target), method_(static_cast<Method>(method)) {
        static_assert(std::is_base_of<U, T>::value, "the method must belong to the target");
        static_assert(std::is_base_of<engine::Ref, U>::value, "callback targets are Ref objects");
    }

    bool IsReady() const;
    void Call(float dt, BaseState *state) const;
    engine::Ref *target() const { return target_; }

private:
    engine::Ref *target_ = nullptr;
    Method method_ = nullptr;
};
