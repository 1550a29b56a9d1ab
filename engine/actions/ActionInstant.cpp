/*
 * Each action does its whole job in update() and ignores the progress passed in, so when it fires
 * is up to whoever steps it. The factories share one path: construct, store the settings, then
 * hand the object and a success flag to autoreleaseOrNull. Clones are built from the stored
 * settings alone and carry no run state. Actions that write to the node skip the work when target_
 * is null.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/scene/Node.h"

namespace engine {

// --- CallFunc ---

CallFunc *CallFunc::create(const std::function<void()> &function) {
    CallFunc *action = new CallFunc();
    return autoreleaseOrNull(action, action->initWithFunction(function));
}

CallFunc *CallFunc::create(Ref *target, SEL_CallFunc selector) {
    CallFunc *action = new CallFunc();
    return autoreleaseOrNull(action, action->initWithTarget(target, selector));
}

CallFunc::~CallFunc() {
    // Balances the retain made in initWithTarget(); the pointer is still null for an action built
    // from a function object.
    safeRelease(callback_target_);
}

bool CallFunc::initWithFunction(const std::function<void()> &function) {
    function_ = function;
    return true;
}

bool CallFunc::initWithTarget(Ref *target, SEL_CallFunc selector) {
    // Both are required, because execute() tests only the target before it calls through the
    // selector.
    if (!target || !selector) return false;
    setRetained(callback_target_, target);
    selector_ = selector;
    return true;
}

void CallFunc::execute() {
    // The call may drop the last reference to this action (and so to its function and target).
    retain();
    // A target takes precedence; the function object is looked at only when there is none.
    if (callback_target_) {
        (callback_target_->*selector_)();
    } else if (function_) {
        function_();
    }
    // Must stay last: it may delete this action, so no member can be touched after it.
    release();
}

// Nothing remembers an earlier run, so each update makes the call again.
void CallFunc::update(float) {
    execute();
}

CallFunc *CallFunc::clone() const {
    CallFunc *copy = new CallFunc();
    // Picks the init that matches how this action was built; a copy with a target takes its own
    // retain on it.
    bool ok = callback_target_ ? copy->initWithTarget(callback_target_, selector_)
                               : copy->initWithFunction(function_);
    return autoreleaseOrNull(copy, ok);
}

CallFunc *CallFunc::reverse() const {
    return clone();
}

// --- CallFuncN ---

CallFuncN *CallFuncN::create(const std::function<void(Node *)> &function) {
    CallFuncN *action = new CallFuncN();
    action->function_ = function;
    return autoreleaseOrNull(action, true);
}

CallFuncN *CallFuncN::create(Ref *target, SEL_CallFuncN selector) {
    CallFuncN *action = new CallFuncN();
    // Nothing is retained unless both parts are given, and the same test then reports failure to
    // autoreleaseOrNull.
    if (target && selector) {
        setRetained(action->callback_target_, target);
        action->selector_ = selector;
    }
    return autoreleaseOrNull(action, target && selector);
}

CallFuncN::~CallFuncN() {
    safeRelease(callback_target_);
}

void CallFuncN::execute() {
    // The node is handed over as it stands, null included, so a callback run through a direct
    // execute() has to allow for that.
    Node *node = target_;
    retain();
    if (callback_target_) {
        (callback_target_->*selector_)(node);
    } else if (function_) {
        function_(node);
    }
    release();
}

void CallFuncN::update(float) {
    execute();
}

CallFuncN *CallFuncN::clone() const {
    return callback_target_ ? create(callback_target_, selector_) : create(function_);
}

CallFuncN *CallFuncN::reverse() const {
    return clone();
}

// --- Visibility ---

Show *Show::create() {
    return autoreleaseOrNull(new Show(), true);
}

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Show *Show::clone() const {
    return create();
}

// Gives a plain Hide and does not look at how visible the node was before Show ran.
ActionInstant *Show::reverse() const {
    return Hide::create();
}

Hide *Hide::create() {
    return autoreleaseOrNull(new Hide(), true);
}

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Hide *Hide::clone() const {
    return create();
}

ActionInstant *Hide::reverse() const {
    return Show::create();
}

ToggleVisibility *ToggleVisibility::create() {
    return autoreleaseOrNull(new ToggleVisibility(), true);
}

void ToggleVisibility::update(float) {
    // Reads the visibility when it runs, not when it is created, so two toggles in a chain cancel
    // out.
    if (target_) target_->setVisible(!target_->isVisible());
}

ToggleVisibility *ToggleVisibility::clone() const {
    return create();
}

// A toggle undoes itself, so the reverse is just another toggle.
ToggleVisibility *ToggleVisibility::reverse() const {
    return create();
}

// --- Place, RemoveSelf ---

Place *Place::create(const Vec2 &position) {
    Place *action = new Place();
    action->position_ = position;
    return autoreleaseOrNull(action, true);
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Place *Place::clone() const {
    return create(position_);
}

RemoveSelf *RemoveSelf::create(bool cleanup) {
    RemoveSelf *action = new RemoveSelf();
    action->cleanup_ = cleanup;
    return autoreleaseOrNull(action, true);
}

void RemoveSelf::update(float) {
    // With cleanup the node's actions stop, this one among them, so nothing may follow this call
    // here.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

RemoveSelf *RemoveSelf::clone() const {
    return create(cleanup_);
}

// --- Instant setters ---

SetScale *SetScale::create(float scale) {
    // One factor for both axes; clone() uses the two-argument form, so uneven scales survive a
    // copy.
    return create(scale, scale);
}

SetScale *SetScale::create(float scale_x, float scale_y) {
    SetScale *action = new SetScale();
    action->scale_x_ = scale_x;
    action->scale_y_ = scale_y;
    return autoreleaseOrNull(action, true);
}

void SetScale::update(float) {
    if (target_) target_->setScale(scale_x_, scale_y_);
}

SetScale *SetScale::clone() const {
    return create(scale_x_, scale_y_);
}

SetRotation *SetRotation::create(float degrees) {
    SetRotation *action = new SetRotation();
    action->degrees_ = degrees;
    return autoreleaseOrNull(action, true);
}

void SetRotation::update(float) {
    if (target_) target_->setRotation(degrees_);
}

SetRotation *SetRotation::clone() const {
    return create(degrees_);
}

// The byte type already limits the value to 0..255, so no clamp is needed.
SetOpacity *SetOpacity::create(uint8_t opacity) {
    SetOpacity *action = new SetOpacity();
    action->opacity_ = opacity;
    return autoreleaseOrNull(action, true);
}

void SetOpacity::update(float) {
    if (target_) target_->setOpacity(opacity_);
}

SetOpacity *SetOpacity::clone() const {
    return create(opacity_);
}

}  // namespace engine
