/*
 * Calls one bound member function; Call checks nothing, so IsReady must hold first.
 */
#include "Shared/Tools/StateActiveCallback.h"

bool StateActiveCallback::IsReady() const {
    return target_ != nullptr && method_ != nullptr;
}

void StateActiveCallback::Call(BaseState *state) const {
    (target_->*method_)(state);
}
