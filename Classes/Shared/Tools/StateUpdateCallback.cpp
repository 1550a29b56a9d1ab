/*
 * Calls one bound per-tick function; Call checks nothing, so IsReady must hold first.
 */
#include "Shared/Tools/StateUpdateCallback.h"

bool StateUpdateCallback::IsReady() const {
    return target_ != nullptr && method_ != nullptr;
}

void StateUpdateCallback::Call(float dt, BaseState *state) const {
    (target_->*method_)(dt, state);
}
