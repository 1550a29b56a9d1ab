/*
 * Creates and clones touch listeners and keeps the list of finger ids each one has claimed. The
 * list holds an id at most once, and hasClaimed searches it linearly.
 */
#include "engine/input/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace engine {

EventListenerTouchOneByOne *EventListenerTouchOneByOne::create() {
    auto *listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerTouchOneByOne *EventListenerTouchOneByOne::clone() {
    auto *copy = create();
    // Copies of their own, as a copied listener's callbacks never shared state.
    copy->onTouchBegan = onTouchBegan.function();
    copy->onTouchMoved = onTouchMoved.function();
    copy->onTouchEnded = onTouchEnded.function();
    copy->onTouchCancelled = onTouchCancelled.function();
    // Claimed ids are not copied, so a clone made while a finger is down does not own that finger.
    copy->swallow_touches_ = swallow_touches_;
    copy->setEnabled(isEnabled());
    return copy;
}

bool EventListenerTouchOneByOne::hasClaimed(int touch_id) const {
    return std::find(claimed_ids_.begin(), claimed_ids_.end(), touch_id) != claimed_ids_.end();
}

void EventListenerTouchOneByOne::claim(int touch_id) {
    if (!hasClaimed(touch_id)) claimed_ids_.push_back(touch_id);
}

void EventListenerTouchOneByOne::unclaim(int touch_id) {
    // An id that was not claimed leaves the list unchanged.
    claimed_ids_.erase(std::remove(claimed_ids_.begin(), claimed_ids_.end(), touch_id), claimed_ids_.end());
}

}  // namespace engine
