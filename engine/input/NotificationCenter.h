#pragma once
// Observers by name on a target: posting a name calls every observer of it at once, in the order
// they were added. An observer removed while a post is delivered is not called.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

using SEL_CallFuncO = void (Ref::*)(Ref *);

template <typename T>
SEL_CallFuncO callfuncO_selector(void (T::*method)(Ref *)) {
    return static_cast<SEL_CallFuncO>(method);
}

class NotificationCenter {
public:
    static NotificationCenter *getInstance();
    static void destroyInstance();

    // An observer with an object hears only posts of that object; one without hears every post of
    // the name. A target observes a name once; a second add is ignored.
    void addObserver(Ref *target, SEL_CallFuncO selector, const std::string &name, Ref *object);
    void removeObserver(Ref *target, const std::string &name);
    // Returns how many observations were removed.
    int removeAllObservers(Ref *target);
    void postNotification(const std::string &name);
    void postNotification(const std::string &name, Ref *object);
    size_t getObserverCount() const { return observers_.size(); }

private:
    struct Observer {
        Ref *target;
        SEL_CallFuncO selector;
        std::string name;
        Ref *object;
        bool removed;
    };

    NotificationCenter() = default;
    ~NotificationCenter();

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
