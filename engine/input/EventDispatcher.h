#pragma once
// Routes touches, keys, accelerations and custom events to listeners. Listeners with scene-graph
// priority follow the drawing order of their nodes (topmost first); fixed-priority listeners below 0
// run before them, the others after. Removal during dispatch is safe.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/input/EventAcceleration.h"
#include "engine/input/EventKeyboard.h"

namespace engine {

class Node;
class Event;
class EventCustom;
class EventListener;
class EventListenerCustom;
class EventTouch;
class Touch;

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // The dispatcher retains a registered listener until it is removed. A listener is registered once.
    void addEventListenerWithSceneGraphPriority(EventListener *listener, Node *node);
    // 0 is reserved for scene-graph listeners and refused.
    void addEventListenerWithFixedPriority(EventListener *listener, int fixed_priority);
    // A fixed-priority (1) listener for the custom events of this name.
    EventListenerCustom *addCustomEventListener(const std::string &event_name,
                                                const std::function<void(EventCustom *)> &callback);
    void removeEventListener(EventListener *listener);
    void removeEventListenersForTarget(Node *target, bool recursive = false);
    void removeCustomEventListeners(const std::string &event_name);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node *target, bool recursive = false);
    void resumeEventListenersForTarget(Node *target, bool recursive = false);
    bool hasEventListener(const EventListener *listener) const;
    size_t getListenerCount() const { return listeners_.size(); }

    void dispatchEvent(Event *event);
    void dispatchCustomEvent(const std::string &event_name, void *user_data = nullptr);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Entry points for the harness and the runner: one finger per call, located in world space.
    void handleTouchBegan(int id, const Vec2 &world);
    void handleTouchMoved(int id, const Vec2 &world);
    void handleTouchEnded(int id, const Vec2 &world);
    void handleTouchCancelled(int id, const Vec2 &world);
    void handleKey(EventKeyboard::KeyCode key_code, bool pressed);

    // Samples reach listeners only while the accelerometer is on.
    void setAccelerometerEnabled(bool enabled) { accelerometer_enabled_ = enabled; }
    bool isAccelerometerEnabled() const { return accelerometer_enabled_; }
    void handleAcceleration(const Acceleration &acceleration);

private:
    void addListener(EventListener *listener, Node *node, int fixed_priority);
    // Listeners for the event in calling order, each retained; the caller releases them.
    std::vector<EventListener *> collectListeners(const Event *event);
    // Whether a listener may be called now: registered before `stamp`, enabled, not paused, and for
    // scene-graph listeners a visible, unpaused node in the running scene.
    bool canReceive(const EventListener *listener, unsigned long long stamp) const;
    // Unhooks a listener already taken out of listeners_; the caller releases it.
    static void detachListener(EventListener *listener);
    void dispatchTouchEvent(EventTouch *event, bool blocked);
    void dispatchTouch(EventTouch *event, Touch *touch);
    void endTouch(int id, const Vec2 &world, bool cancelled);
    void setPausedForTarget(Node *target, bool recursive, bool paused);

    bool enabled_ = true;
    bool accelerometer_enabled_ = false;
    std::vector<EventListener *> listeners_;
    // Stamps registrations, so a dispatch can tell which listeners were added during it.
    unsigned long long next_order_ = 0;
    std::map<int, Touch *> touches_;
};

}  // namespace engine
