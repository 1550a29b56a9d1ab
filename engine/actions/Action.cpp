#include "engine/actions/Action.h"

#include <cstdio>

namespace engine {

void Action::startWithTarget(Node *target) {
    target_ = target;
    original_target_ = target;
    parent_ = nullptr;
    ++start_count_;
}

void Action::stop() {
    target_ = nullptr;
}

void Action::update(float) {}

std::string Action::description() const {
    char text[64];
    std::snprintf(text, sizeof(text), "<Action | Tag = %d>", tag_);
    return text;
}

bool Action::isDetached() const {
    for (const Action *action = this; action; action = action->parent_) {
        if (!action->target_) return true;
    }
    return false;
}

bool ActionInterval::initWithDuration(float duration) {
    duration_ = (duration > 0.0f) ? duration : 0.0f;
    elapsed_ = 0.0;
    return true;
}

bool ActionInterval::isDone() const {
    return elapsed_ >= static_cast<double>(duration_) - kTimeEpsilon;
}

void ActionInterval::startWithTarget(Node *target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
}

bool ActionInterval::step(float dt) {
    elapsed_ += dt;
    // Composites may hand back negative time (an eased sequence swinging back); never before the start.
    if (elapsed_ < 0.0) elapsed_ = 0.0;
    update(progress());
    // Asked again: the update may have restarted the action.
    return ActionInterval::isDone();
}

ActionInterval *ActionInterval::clone() const {
    return nullptr;
}

double ActionInterval::getOvershoot() const {
    double over = elapsed_ - static_cast<double>(duration_);
    return over > 0.0 ? over : 0.0;
}

float ActionInterval::progress() const {
    // Only ActionInterval::step asks, and every action with an isDone of its own steps itself.
    if (ActionInterval::isDone()) return 1.0f;
    return static_cast<float>(elapsed_ / static_cast<double>(duration_));
}

void ActionInstant::startWithTarget(Node *target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

bool ActionInstant::step(float) {
    if (done_) return true;
    // Marked first: the update may call back into whoever runs us.
    done_ = true;
    update(1.0f);
    return done_;
}

ActionInstant *ActionInstant::clone() const {
    return nullptr;
}

}  // namespace engine
