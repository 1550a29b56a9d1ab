/*
 * Keeps a list of observers by name and calls the matching ones synchronously when a notification
 * is posted. Posting works on a copied list of shared entries, so removal both erases an entry and
 * sets its removed flag, which a post in progress checks before each call. The shared instance is
 * created on first use and again after destroyInstance.
 */
#include "engine/input/NotificationCenter.h"

#include <algorithm>

namespace engine {

namespace {
NotificationCenter *g_instance = nullptr;
}

NotificationCenter *NotificationCenter::getInstance() {
    if (!g_instance) g_instance = new NotificationCenter();
    return g_instance;
}

void NotificationCenter::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

NotificationCenter::~NotificationCenter() {
    // Stops a post still in progress from calling its remaining observers.
    for (auto &observer : observers_) observer->removed = true;
}

// Does not retain the target, so it must be removed before it is destroyed.
void NotificationCenter::addObserver(Ref *target, SEL_CallFuncO selector, const std::string &name,
                                     Ref *object) {
    if (!target || !selector) return;
    for (const auto &observer : observers_) {
        // The selector and object are not compared: a second registration of the same target and
        // name is dropped, and the first stays in force.
        if (observer->target == target && observer->name == name) return;
    }
    observers_.push_back(std::make_shared<Observer>(Observer{target, selector, name, object, false}));
}

void NotificationCenter::removeObserver(Ref *target, const std::string &name) {
    auto it = std::find_if(observers_.begin(), observers_.end(), [&](const std::shared_ptr<Observer> &o) {
        return o->target == target && o->name == name;
    });
    if (it == observers_.end()) return;
    (*it)->removed = true;
    observers_.erase(it);
}

int NotificationCenter::removeAllObservers(Ref *target) {
    int count = 0;
    for (auto &observer : observers_) {
        if (observer->target == target) {
            observer->removed = true;
            ++count;
        }
    }
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [](const std::shared_ptr<Observer> &o) { return o->removed; }),
                     observers_.end());
    return count;
}

void NotificationCenter::postNotification(const std::string &name) {
    postNotification(name, nullptr);
}

void NotificationCenter::postNotification(const std::string &name, Ref *object) {
    // A copy: observers may add and remove observers while they are called.
    std::vector<std::shared_ptr<Observer>> matching;
    for (const auto &observer : observers_) {
        // An observer without an object gets every post of its name; one with an object gets only
        // posts carrying that same pointer, so never those from the one-argument overload.
        if (observer->name == name && (!observer->object || observer->object == object)) {
            matching.push_back(observer);
        }
    }
    for (const auto &observer : matching) {
        // If A and B match and A removes B, B is skipped; an observer added by A waits for the
        // next post.
        if (observer->removed) continue;
        // Held for the call, so an observer that drops its last other reference finishes first.
        Ref *target = observer->target;
        target->retain();
        (target->*(observer->selector))(object);
        target->release();
    }
}

}  // namespace engine
