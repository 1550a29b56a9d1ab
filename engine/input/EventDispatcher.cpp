/*
 * Routes touches, keys, acceleration and custom events to registered listeners. The handle methods
 * turn raw input into events for dispatchEvent, which takes a retained snapshot of the matching
 * listeners in calling order and asks canReceive before each call, since an earlier callback may
 * have changed the scene or the registrations. Touches take their own path, where a listener that
 * accepts the begin claims the finger's id and only claimants hear the rest. touches_ owns the
 * Touch of a finger that is down. Registration numbers from next_order_ break ties and keep
 * listeners added during a dispatch out of it.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/EventTouch.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

const char *const kTag = "EventDispatcher";

// With no director there is no scene, so only listeners with a fixed priority can be reached.
Node *runningScene() {
    Director *director = Director::peekInstance();
    return director ? director->getRunningScene() : nullptr;
}

// Nothing from the player gets through while one scene fades into the next.
bool inputBlocked() {
    Director *director = Director::peekInstance();
    return director && director->isInTransition();
}

bool isInputEvent(const Event *event) {
    // Custom events therefore pass during a transition. A kind added to Event::Type later counts
    // as input unless it is excluded here.
    return event->getType() != Event::Type::CUSTOM;
}

}  // namespace

EventDispatcher::EventDispatcher() {}

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    std::map<int, Touch *> touches;
    touches.swap(touches_);
    for (auto &entry : touches) entry.second->release();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener *listener, Node *node) {
    if (!node) {
        Log::error(kTag, "a scene-graph listener needs a node");
        return;
    }
    addListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener *listener, int fixed_priority) {
    if (fixed_priority == 0) {
        Log::error(kTag, "fixed priority 0 is reserved for scene-graph listeners");
        return;
    }
    // The sign decides the place: negative priorities are called before the scene-graph listeners,
    // positive ones after them.
    addListener(listener, nullptr, fixed_priority);
}

EventListenerCustom *EventDispatcher::addCustomEventListener(
    const std::string &event_name, const std::function<void(EventCustom *)> &callback) {
    EventListenerCustom *listener = EventListenerCustom::create(event_name, callback);
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::addListener(EventListener *listener, Node *node, int fixed_priority) {
    if (!listener) {
        Log::error(kTag, "cannot add a null listener");
        return;
    }
    if (listener->registered_) {
        Log::error(kTag, "listener already registered");
        return;
    }
    listener->retain();
    // Stored without a retain, so a node's listeners must be removed before the node is destroyed;
    // refreshCallingOrder reads through this pointer.
    listener->node_ = node;
    listener->fixed_priority_ = fixed_priority;
    listener->paused_ = false;
    listener->registered_ = true;
    listener->order_ = next_order_++;
    listeners_.push_back(listener);
    listenersChanged();
}

void EventDispatcher::removeEventListener(EventListener *listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    listenersChanged();
    // Unlinked and detached before the release, which may destroy the listener and run code that
    // calls back into the dispatcher. A dispatch under way holds its own reference and skips the
    // listener, as registered_ is now false.
    detachListener(listener);
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node *target, bool recursive) {
    if (!target) return;
    std::vector<EventListener *> removed;
    for (EventListener *listener : listeners_) {
        if (listener->node_ == target) removed.push_back(listener);
    }
    if (!removed.empty()) {
        listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                        [target](const EventListener *l) { return l->node_ == target; }),
                         listeners_.end());
        listenersChanged();
        for (EventListener *listener : removed) detachListener(listener);
    }
    if (recursive) {
        const std::vector<Node *> children = target->getChildren();
        for (Node *child : children) removeEventListenersForTarget(child, true);
    }
    // Released last: a listener's destructor may free objects whose own destructors come back here.
    for (EventListener *listener : removed) listener->release();
}

void EventDispatcher::removeCustomEventListeners(const std::string &event_name) {
    std::vector<EventListener *> removed;
    std::vector<EventListener *> kept;
    for (EventListener *listener : listeners_) {
        bool match = listener->getType() == EventListener::Type::CUSTOM &&
                     static_cast<EventListenerCustom *>(listener)->getEventName() == event_name;
        (match ? removed : kept).push_back(listener);
    }
    listeners_.swap(kept);
    listenersChanged();
    for (EventListener *listener : removed) detachListener(listener);
    for (EventListener *listener : removed) listener->release();
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener *> removed;
    removed.swap(listeners_);
    listenersChanged();
    for (EventListener *listener : removed) detachListener(listener);
    for (EventListener *listener : removed) listener->release();
}

void EventDispatcher::pauseEventListenersForTarget(Node *target, bool recursive) {
    setPausedForTarget(target, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node *target, bool recursive) {
    setPausedForTarget(target, recursive, false);
}

// Changes the listeners registered at this moment; one added later starts with paused_ false. The
// node's own pause is a separate test in canReceive.
void EventDispatcher::setPausedForTarget(Node *target, bool recursive, bool paused) {
    if (!target) return;
    for (EventListener *listener : listeners_) {
        if (listener->node_ == target) listener->paused_ = paused;
    }
    if (recursive) {
        for (Node *child : target->getChildren()) setPausedForTarget(child, true, paused);
    }
}

bool EventDispatcher::hasEventListener(const EventListener *listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

// Leaves the listener fit to be registered again. Claims are dropped too, or a later registration
// would receive moves of a finger it never accepted.
void EventDispatcher::detachListener(EventListener *listener) {
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
        static_cast<EventListenerTouchOneByOne *>(listener)->claimed_ids_.clear();
    }
}

// Hands out work vectors by nesting depth, so a dispatch started inside a callback does not
// overwrite the lists of the outer one. Each Scratch is allocated separately, which keeps
// references to it valid when scratch_ grows. Each call must be paired with leaveScratch, the
// innermost first.
EventDispatcher::Scratch &EventDispatcher::enterScratch() {
    if (scratch_depth_ == scratch_.size()) scratch_.push_back(std::make_unique<Scratch>());
    Scratch &scratch = *scratch_[scratch_depth_++];
    scratch.listeners.clear();
    scratch.touches.clear();
    return scratch;
}

// Numbers visible nodes in the order they are drawn. Example: a parent with leaf children at z -1,
// 0 and 2 gives the first child 0, the parent 1 and the others 2 and 3. A hidden node returns at
// once, so its whole subtree stays unnumbered.
void EventDispatcher::numberInDrawingOrder(Node *node, size_t &next) {
    if (!node->isVisible()) return;
    // Children are kept sorted by z then arrival; those below zero are drawn before their parent.
    const ChildList &children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawingOrder(children[i], next);
    // The stamp tells which run wrote the number. A node skipped this time keeps an older stamp,
    // so nothing needs resetting between runs.
    node->touch_order_stamp_ = numbering_;
    node->touch_order_ = next++;
    for (; i < children.size(); ++i) numberInDrawingOrder(children[i], next);
}

// Builds the list in three groups: negative priorities ascending, scene listeners with the last
// drawn node first, positive priorities ascending. The result is reused until the registrations,
// the drawing order version or the running scene change. It holds listeners for all kinds of
// event; collectListeners filters them.
void EventDispatcher::refreshCallingOrder() {
    Node *scene = runningScene();
    if (order_built_ && order_listeners_version_ == listeners_version_ &&
        order_drawing_version_ == Node::getDrawingOrderVersion() && order_scene_ == scene) {
        return;
    }
    order_built_ = true;
    order_listeners_version_ = listeners_version_;
    order_drawing_version_ = Node::getDrawingOrderVersion();
    order_scene_ = scene;
    // Ties keep the order of registration, as listeners_ holds them.
    auto by_priority = [](const EventListener *a, const EventListener *b) {
        if (a->fixed_priority_ != b->fixed_priority_) return a->fixed_priority_ < b->fixed_priority_;
        return a->order_ < b->order_;
    };
    calling_order_.clear();
    for (EventListener *listener : listeners_) {
        if (!listener->node_ && listener->fixed_priority_ < 0) calling_order_.push_back(listener);
    }
    std::sort(calling_order_.begin(), calling_order_.end(), by_priority);
    if (scene) {
        ++numbering_;
        size_t next = 0;
        numberInDrawingOrder(scene, next);
        // Nodes off the running scene or under a hidden ancestor have no number and get nothing.
        const size_t first = calling_order_.size();
        for (EventListener *listener : listeners_) {
            if (listener->node_ && listener->node_->touch_order_stamp_ == numbering_)
                calling_order_.push_back(listener);
        }
        std::sort(calling_order_.begin() + static_cast<std::ptrdiff_t>(first), calling_order_.end(),
                  [](const EventListener *a, const EventListener *b) {
                      if (a->node_->touch_order_ != b->node_->touch_order_)
                          return a->node_->touch_order_ > b->node_->touch_order_;
                      return a->order_ < b->order_;
                  });
    }
    const size_t after = calling_order_.size();
    for (EventListener *listener : listeners_) {
        if (!listener->node_ && listener->fixed_priority_ > 0) calling_order_.push_back(listener);
    }
    std::sort(calling_order_.begin() + static_cast<std::ptrdiff_t>(after), calling_order_.end(), by_priority);
}

void EventDispatcher::collectListeners(const Event *event, std::vector<EventListener *> &out) {
    refreshCallingOrder();
    for (EventListener *listener : calling_order_) {
        if (!listener->listensTo(event)) continue;
        // Balanced by a release after the caller's loop, also when that loop breaks early. Without
        // it, a callback that removes a later listener could leave a dangling pointer in the list.
        listener->retain();
        out.push_back(listener);
    }
}

// Asked right before each call, because the snapshot may be outdated by then. Example: if
// next_order_ is 7 when a dispatch starts, a listener added by a callback gets order 7 and is
// refused, as 7 >= 7. Removing a listener and adding it again has the same effect.
bool EventDispatcher::canReceive(const EventListener *listener, unsigned long long stamp) const {
    // Listeners added while an event is out take part from the next one.
    if (!listener->registered_ || listener->order_ >= stamp) return false;
    if (!listener->enabled_ || listener->paused_) return false;
    Node *node = listener->node_;
    if (!node) return true;
    if (!node->isRunning() || node->isPaused()) return false;
    Node *scene = runningScene();
    // Climbs to the root: each ancestor must be visible, and the root has to be the scene running
    // now, which may differ from the one the order was built for.
    for (Node *n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (!n->getParent()) return n == scene;
    }
    return false;
}

void EventDispatcher::dispatchEvent(Event *event) {
    if (!event) return;
    const bool blocked = !enabled_ || (isInputEvent(event) && inputBlocked());
    if (event->getType() == Event::Type::TOUCH) {
        // Touches go on even when blocked, because an end or cancel still has to clear the claims
        // on its finger.
        dispatchTouchEvent(static_cast<EventTouch *>(event), blocked);
        return;
    }
    if (blocked) return;
    const unsigned long long stamp = next_order_;
    std::vector<EventListener *> &listeners = enterScratch().listeners;
    collectListeners(event, listeners);
    for (EventListener *listener : listeners) {
        if (event->isStopped()) break;
        if (!canReceive(listener, stamp)) continue;
        Node *node = listener->node_;
        // The callback may remove the node or this listener, and detaching clears node_. The local
        // pointer and the extra reference keep the node alive until the matching release.
        if (node) node->retain();
        event->setCurrentTarget(node);
        listener->onEvent(event);
        event->setCurrentTarget(nullptr);
        if (node) node->release();
    }
    for (EventListener *listener : listeners) listener->release();
    leaveScratch();
}

void EventDispatcher::dispatchCustomEvent(const std::string &event_name, void *user_data) {
    // Lives on the stack, so a listener must not keep the pointer beyond the dispatch. The user
    // data is only passed through and stays the caller's to free.
    EventCustom event(event_name);
    event.setUserData(user_data);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch *event, bool blocked) {
    Scratch &scratch = enterScratch();
    std::vector<Touch *> &touches = scratch.touches;
    touches.assign(event->getTouches().begin(), event->getTouches().end());
    for (Touch *touch : touches) touch->retain();
    const EventTouch::EventCode code = event->getEventCode();
    const bool finishing = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
    for (Touch *touch : touches) {
        if (!blocked) dispatchTouch(event, touch);
        if (!finishing) continue;
        // The finger is gone: no claim on its id may outlive it, delivered or not.
        for (EventListener *listener : listeners_) {
            if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
                static_cast<EventListenerTouchOneByOne *>(listener)->unclaim(touch->getId());
            }
        }
    }
    for (Touch *touch : touches) touch->release();
    leaveScratch();
}

void EventDispatcher::dispatchTouch(EventTouch *event, Touch *touch) {
    const int id = touch->getId();
    const EventTouch::EventCode code = event->getEventCode();
    const unsigned long long stamp = next_order_;
    std::vector<EventListener *> &listeners = enterScratch().listeners;
    collectListeners(event, listeners);
    for (EventListener *listener : listeners) {
        // Stopping concerns the event, not one finger: the remaining touches of the same event
        // find it stopped and reach nobody.
        if (event->isStopped()) break;
        auto *touch_listener = static_cast<EventListenerTouchOneByOne *>(listener);
        // A listener added in mid-touch has no claim and waits for the next begin.
        if (code != EventTouch::EventCode::BEGAN && !touch_listener->hasClaimed(id)) continue;
        if (!canReceive(listener, stamp)) continue;
        Node *node = listener->node_;
        if (node) node->retain();
        event->setCurrentTarget(node);
        bool swallowed = false;
        // Callbacks are copied before the call so one that replaces itself keeps running safely
        // (a shared copy: it allocates nothing).
        if (code == EventTouch::EventCode::BEGAN) {
            auto began = touch_listener->onTouchBegan;
            if (began && began(touch, event)) {
                // If the callback removed its own listener, detachListener has already cleared the
                // claims; claiming now would leave an id behind for a later registration.
                if (touch_listener->registered_) touch_listener->claim(id);
                swallowed = touch_listener->swallow_touches_;
            }
        } else {
            auto callback = code == EventTouch::EventCode::MOVED   ? touch_listener->onTouchMoved
                            : code == EventTouch::EventCode::ENDED ? touch_listener->onTouchEnded
                                                                   : touch_listener->onTouchCancelled;
            if (callback) callback(touch, event);
        }
        event->setCurrentTarget(nullptr);
        if (node) node->release();
        if (swallowed) break;
    }
    for (EventListener *listener : listeners) listener->release();
    leaveScratch();
}

void EventDispatcher::handleTouchBegan(int id, const Vec2 &world) {
    auto it = touches_.find(id);
    // The same finger going down twice: its claimants hear it cancelled rather than left hanging.
    if (it != touches_.end()) endTouch(id, it->second->getLocation(), true);
    auto *touch = new Touch();
    touch->setTouchInfo(id, world);
    touches_[id] = touch;
    // The table keeps the reference that came with new. This second one covers the dispatch, in
    // which a callback may end the touch and so release the table's.
    touch->retain();
    EventTouch event(EventTouch::EventCode::BEGAN, touch);
    dispatchEvent(&event);
    touch->release();
}

void EventDispatcher::handleTouchMoved(int id, const Vec2 &world) {
    auto it = touches_.find(id);
    // Moves of an unknown id are dropped: its begin was never seen or the touch has already ended.
    if (it == touches_.end()) return;
    Touch *touch = it->second;
    touch->retain();
    touch->moveTo(world);
    EventTouch event(EventTouch::EventCode::MOVED, touch);
    dispatchEvent(&event);
    touch->release();
}

void EventDispatcher::handleTouchEnded(int id, const Vec2 &world) {
    endTouch(id, world, false);
}

void EventDispatcher::handleTouchCancelled(int id, const Vec2 &world) {
    endTouch(id, world, true);
}

void EventDispatcher::endTouch(int id, const Vec2 &world, bool cancelled) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // Out of the table first, so a callback that puts the same finger down again starts afresh.
    Touch *touch = it->second;
    // The table's reference passes to this function, which gives it up in the final release; hence
    // there is no retain here.
    touches_.erase(it);
    touch->moveTo(world);
    EventTouch event(cancelled ? EventTouch::EventCode::CANCELLED : EventTouch::EventCode::ENDED, touch);
    dispatchEvent(&event);
    touch->release();
}

void EventDispatcher::handleKey(EventKeyboard::KeyCode key_code, bool pressed) {
    EventKeyboard event(key_code, pressed);
    dispatchEvent(&event);
}

void EventDispatcher::handleAcceleration(const Acceleration &acceleration) {
    // With the accelerometer off, samples are dropped before an event is built, so even
    // fixed-priority listeners get none.
    if (!accelerometer_enabled_) return;
    EventAcceleration event(acceleration);
    dispatchEvent(&event);
}

}  // namespace engine
