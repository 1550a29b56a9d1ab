/*
 * Calls one bound event handler; Call does not compare ids, so the caller selects by event_id
 * first.
 */
#include "Shared/Tools/StateEventCallback.h"

bool StateEventCallback::IsReady() const {
    return event_id_ != -1 && target_ != nullptr && method_ != nullptr;
}

void StateEventCallback::Call(int event_id) const {
    (target_->*method_)(event_id);
}
