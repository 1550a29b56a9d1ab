#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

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

Node *runningScene() {
    Director *director = Director::peekInstance();
    return director ? director->getRunningScene() : nullptr;
}

// Nothing from the player gets through while one scene fades into the next.
bool inputBlocked() {
    Director *director = Director::peekInstance();
    return director && director->isInTransition();
}

// Numbers the visible nodes under `node` in drawing order: children sorted by z then arrival,
// those below zero drawn before their parent, the rest after it.
void numberInDrawingOrder(Node *node, std::unordered_map<const Node *, size_t> &order) {
    if (!node->isVisible()) return;
    std::vector<Node *> children(node->getChildren());
    std::stable_sort(children.begin(), children.end(), [](const Node *a, const Node *b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawingOrder(children[i], order);
    const size_t next = order.size();
    order[node] = next;
    for (; i < children.size(); ++i) numberInDrawingOrder(children[i], order);
}

bool isInputEvent(const Event *event) {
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
    listener->node_ = node;
    listener->fixed_priority_ = fixed_priority;
    listener->paused_ = false;
    listener->registered_ = true;
    listener->order_ = next_order_++;
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener *listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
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
        for (EventListener *listener : removed) detachListener(listener);
    }
    if (recursive) {
        std::vector<Node *> children(target->getChildren());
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
    for (EventListener *listener : removed) detachListener(listener);
    for (EventListener *listener : removed) listener->release();
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener *> removed;
    removed.swap(listeners_);
    for (EventListener *listener : removed) detachListener(listener);
    for (EventListener *listener : removed) listener->release();
}

void EventDispatcher::pauseEventListenersForTarget(Node *target, bool recursive) {
    setPausedForTarget(target, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node *target, bool recursive) {
    setPausedForTarget(target, recursive, false);
}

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

void EventDispatcher::detachListener(EventListener *listener) {
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
        static_cast<EventListenerTouchOneByOne *>(listener)->claimed_ids_.clear();
    }
}

std::vector<EventListener *> EventDispatcher::collectListeners(const Event *event) {
    std::vector<EventListener *> before;
    std::vector<EventListener *> graph;
    std::vector<EventListener *> after;
    for (EventListener *listener : listeners_) {
        if (!listener->listensTo(event)) continue;
        if (listener->node_) {
            graph.push_back(listener);
        } else {
            (listener->fixed_priority_ < 0 ? before : after).push_back(listener);
        }
    }
    auto by_priority = [](const EventListener *a, const EventListener *b) {
        return a->fixed_priority_ < b->fixed_priority_;
    };
    std::stable_sort(before.begin(), before.end(), by_priority);
    std::stable_sort(after.begin(), after.end(), by_priority);

    std::vector<EventListener *> result(before);
    Node *scene = runningScene();
    if (!graph.empty() && scene) {
        std::unordered_map<const Node *, size_t> order;
        numberInDrawingOrder(scene, order);
        // Nodes off the running scene or under a hidden ancestor have no number and get nothing.
        std::vector<std::pair<size_t, EventListener *>> placed;
        for (EventListener *listener : graph) {
            auto it = order.find(listener->node_);
            if (it != order.end()) placed.emplace_back(it->second, listener);
        }
        std::stable_sort(placed.begin(), placed.end(),
                         [](const auto &a, const auto &b) { return a.first > b.first; });
        for (auto &entry : placed) result.push_back(entry.second);
    }
    result.insert(result.end(), after.begin(), after.end());
    for (EventListener *listener : result) listener->retain();
    return result;
}

bool EventDispatcher::canReceive(const EventListener *listener, unsigned long long stamp) const {
    // Listeners added while an event is out take part from the next one.
    if (!listener->registered_ || listener->order_ >= stamp) return false;
    if (!listener->enabled_ || listener->paused_) return false;
    Node *node = listener->node_;
    if (!node) return true;
    if (!node->isRunning() || node->isPaused()) return false;
    Node *scene = runningScene();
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
        dispatchTouchEvent(static_cast<EventTouch *>(event), blocked);
        return;
    }
    if (blocked) return;
    const unsigned long long stamp = next_order_;
    std::vector<EventListener *> listeners = collectListeners(event);
    for (EventListener *listener : listeners) {
        if (event->isStopped()) break;
        if (!canReceive(listener, stamp)) continue;
        Node *node = listener->node_;
        if (node) node->retain();
        event->setCurrentTarget(node);
        listener->onEvent(event);
        event->setCurrentTarget(nullptr);
        if (node) node->release();
    }
    for (EventListener *listener : listeners) listener->release();
}

void EventDispatcher::dispatchCustomEvent(const std::string &event_name, void *user_data) {
    EventCustom event(event_name);
    event.setUserData(user_data);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch *event, bool blocked) {
    std::vector<Touch *> touches(event->getTouches());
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
}

void EventDispatcher::dispatchTouch(EventTouch *event, Touch *touch) {
    const int id = touch->getId();
    const EventTouch::EventCode code = event->getEventCode();
    const unsigned long long stamp = next_order_;
    std::vector<EventListener *> listeners = collectListeners(event);
    for (EventListener *listener : listeners) {
        if (event->isStopped()) break;
        auto *touch_listener = static_cast<EventListenerTouchOneByOne *>(listener);
        if (code != EventTouch::EventCode::BEGAN && !touch_listener->hasClaimed(id)) continue;
        if (!canReceive(listener, stamp)) continue;
        Node *node = listener->node_;
        if (node) node->retain();
        event->setCurrentTarget(node);
        bool swallowed = false;
        // Callbacks are copied before the call so one that replaces itself keeps running safely.
        if (code == EventTouch::EventCode::BEGAN) {
            auto began = touch_listener->onTouchBegan;
            if (began && began(touch, event)) {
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
}

void EventDispatcher::handleTouchBegan(int id, const Vec2 &world) {
    auto it = touches_.find(id);
    // The same finger going down twice: its claimants hear it cancelled rather than left hanging.
    if (it != touches_.end()) endTouch(id, it->second->getLocation(), true);
    auto *touch = new Touch();
    touch->setTouchInfo(id, world);
    touches_[id] = touch;
    touch->retain();
    EventTouch event(EventTouch::EventCode::BEGAN, {touch});
    dispatchEvent(&event);
    touch->release();
}

void EventDispatcher::handleTouchMoved(int id, const Vec2 &world) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    Touch *touch = it->second;
    touch->retain();
    touch->moveTo(world);
    EventTouch event(EventTouch::EventCode::MOVED, {touch});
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
    touches_.erase(it);
    touch->moveTo(world);
    EventTouch event(cancelled ? EventTouch::EventCode::CANCELLED : EventTouch::EventCode::ENDED, {touch});
    dispatchEvent(&event);
    touch->release();
}

void EventDispatcher::handleKey(EventKeyboard::KeyCode key_code, bool pressed) {
    EventKeyboard event(key_code, pressed);
    dispatchEvent(&event);
}

void EventDispatcher::handleAcceleration(const Acceleration &acceleration) {
    if (!accelerometer_enabled_) return;
    EventAcceleration event(acceleration);
    dispatchEvent(&event);
}

}  // namespace engine
