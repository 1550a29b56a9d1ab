#pragma once
// Instant actions: they do their one thing in the first step and are done. Calls (CallFunc,
// CallFuncN), visibility (Show, Hide, ToggleVisibility), Place, RemoveSelf and the instant setters
// of scale, rotation and opacity used inside chains.
#include <cstdint>
#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Vec2.h"

namespace engine {

using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node *);

template <typename T>
SEL_CallFunc callfunc_selector(void (T::*method)()) {
    return static_cast<SEL_CallFunc>(method);
}

template <typename T>
SEL_CallFuncN callfuncN_selector(void (T::*method)(Node *)) {
    return static_cast<SEL_CallFuncN>(method);
}

// Calls a function object, or a member function on a target that stays retained until the action
// is gone. An empty function object still runs and does nothing.
class CallFunc : public ActionInstant {
public:
    static CallFunc *create(const std::function<void()> &function);
    static CallFunc *create(Ref *target, SEL_CallFunc selector);
    ~CallFunc() override;

    // Runs the call now.
    virtual void execute();
    void update(float t) override;
    CallFunc *clone() const override;
    // A call reversed is the same call.
    CallFunc *reverse() const override;
    Ref *getTargetCallback() const { return callback_target_; }

protected:
    CallFunc() = default;
    bool initWithFunction(const std::function<void()> &function);
    bool initWithTarget(Ref *target, SEL_CallFunc selector);

    std::function<void()> function_;
    Ref *callback_target_ = nullptr;
    SEL_CallFunc selector_ = nullptr;
};

// Calls back with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN *create(const std::function<void(Node *)> &function);
    static CallFuncN *create(Ref *target, SEL_CallFuncN selector);
    ~CallFuncN() override;

    virtual void execute();
    void update(float t) override;
    CallFuncN *clone() const override;
    CallFuncN *reverse() const override;

protected:
    CallFuncN() = default;

    std::function<void(Node *)> function_;
    Ref *callback_target_ = nullptr;
    SEL_CallFuncN selector_ = nullptr;
};

class Show : public ActionInstant {
public:
    static Show *create();
    void update(float t) override;
    Show *clone() const override;
    ActionInstant *reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide *create();
    void update(float t) override;
    Hide *clone() const override;
    ActionInstant *reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility *create();
    void update(float t) override;
    ToggleVisibility *clone() const override;
    ToggleVisibility *reverse() const override;
};

// Sets the position at once.
class Place : public ActionInstant {
public:
    static Place *create(const Vec2 &position);
    void update(float t) override;
    Place *clone() const override;

protected:
    Vec2 position_;
};

// Takes the node out of its parent; with cleanup (the default) its actions and schedules stop too.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf *create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf *clone() const override;

protected:
    bool cleanup_ = true;
};

class SetScale : public ActionInstant {
public:
    static SetScale *create(float scale);
    static SetScale *create(float scale_x, float scale_y);
    void update(float t) override;
    SetScale *clone() const override;

protected:
    float scale_x_ = 1.0f;
    float scale_y_ = 1.0f;
};

// Degrees, clockwise, as Node::setRotation.
class SetRotation : public ActionInstant {
public:
    static SetRotation *create(float degrees);
    void update(float t) override;
    SetRotation *clone() const override;

protected:
    float degrees_ = 0.0f;
};

class SetOpacity : public ActionInstant {
public:
    static SetOpacity *create(uint8_t opacity);
    void update(float t) override;
    SetOpacity *clone() const override;

protected:
    uint8_t opacity_ = 255;
};

}  // namespace engine
