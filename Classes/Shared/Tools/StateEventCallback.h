#pragma once
// An event handler: an event id, a target object and one of its member functions taking the event id.
#include <type_traits>

#include "engine/base/Ref.h"

class StateEventCallback {
public:
    using Method = void (engine::Ref::*)(int);

    StateEventCallback() = default;
    template <typename T, typename U>
    StateEventCallback(int event_id, T *target, void (U::*method)(int))
        : event_id_(event_id), target_(target), method_(static_cast<Method>(method)) {
        static_assert(std::is_base_of<U, T>::value, "the method must belong to the target");
        static_assert(std::is_base_of<engine::Ref, U>::value, "callback targets are Ref objects");
    }

    // Also needs an event id other than -1.
    bool IsReady() const;
    void Call(int event_id) const;
    int event_id() const { return event_id_; }
    engine::Ref *target() const { return target_; }

private:
    int event_id_ = -1;
    engine::Ref *target_ = nullptr;
    Method method_ = nullptr;
};
