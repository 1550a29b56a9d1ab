#pragma once
// A touch listener that sees one finger at a time. onTouchBegan answers whether it claims the
// finger; only claimants get that finger's moved, ended and cancelled. A swallowing claimant hides
// the finger from every later listener.
#include <vector>

#include "engine/base/SharedFunction.h"
#include "engine/input/EventListener.h"

namespace engine {

class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne *create();

    SharedFunction<bool(Touch *, Event *)> onTouchBegan;
    SharedFunction<void(Touch *, Event *)> onTouchMoved;
    SharedFunction<void(Touch *, Event *)> onTouchEnded;
    SharedFunction<void(Touch *, Event *)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_touches_ = swallow; }
    bool isSwallowTouches() const { return swallow_touches_; }
    EventListenerTouchOneByOne *clone() override;
    // Whether this listener claimed the finger with this id and it is still down.
    bool hasClaimed(int touch_id) const;

private:
    friend class EventDispatcher;

    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    void claim(int touch_id);
    void unclaim(int touch_id);

    bool swallow_touches_ = false;
    std::vector<int> claimed_ids_;
};

}  // namespace engine
