#pragma once
// Routes touches, keys, accelerations and custom events to listeners. Listeners with scene-graph
// priority follow the drawing order of their nodes (topmost first); fixed-priority listeners below 0
// run before them, the others after. Removal during dispatch is safe.
#include <functional>
#include <map>
#include <memory>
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
    // What one dispatch works on, kept per nesting depth so that a dispatch allocates nothing once
    // the buffers have grown.
    struct Scratch {
        std::vector<EventListener *> listeners;
        std::vector<Touch *> touches;
    };
    // The scratch of a new dispatch level; release it with leaveScratch.
    Scratch &enterScratch();
    void leaveScratch() { --scratch_depth_; }

    void addListener(EventListener *listener, Node *node, int fixed_priority);
    void listenersChanged() { ++listeners_version_; }
    // Fills `out` with the listeners for the event in calling order, each retained; the caller
    // releases them.
    void collectListeners(const Event *event, std::vector<EventListener *> &out);
    // Rebuilds the calling order of every listener when listeners, the running scene or the drawing
    // order changed since it was last built.
    void refreshCallingOrder();
    // Numbers the visible nodes under `node` in drawing order.
    void numberInDrawingOrder(Node *node, size_t &next);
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

    // Every listener in calling order: fixed priorities below 0, scene-graph listeners topmost first
    // (only those on visible nodes of the running scene), then the other fixed priorities. Kept
    // between dispatches and rebuilt only when one of the versions below moved.
    std::vector<EventListener *> calling_order_;
    unsigned long long listeners_version_ = 0;
    unsigned long long order_listeners_version_ = 0;
    unsigned long long order_drawing_version_ = 0;
    const Node *order_scene_ = nullptr;
    bool order_built_ = false;
    // Stamps the nodes numbered by the latest rebuild.
    unsigned long long numbering_ = 0;
    std::vector<std::unique_ptr<Scratch>> scratch_;
    size_t scratch_depth_ = 0;
};

}  // namespace engine
