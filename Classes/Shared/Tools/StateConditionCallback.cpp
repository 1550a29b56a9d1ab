/*
 * Evaluates one bound condition and hands back its answer; Call checks nothing, so IsReady must
 * hold first.
 */
#include "Shared/Tools/StateConditionCallback.h"

bool StateConditionCallback::IsReady() const {
    return target_ != nullptr && method_ != nullptr && owner_ != nullptr && to_state_ != -1;
}

bool StateConditionCallback::Call(float dt, BaseState *state) const {
    return (target_->*method_)(dt, state);
}
