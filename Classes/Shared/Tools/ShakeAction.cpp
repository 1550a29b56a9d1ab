/*
 * Each frame sets the node to the start place plus a fresh random offset. The start place is
 * recorded when the action starts, so that must happen before any update or stop.
 */
#include "Shared/Tools/ShakeAction.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace {

// A draw of the 48-bit generator as a fraction in [0, 1).
float RandomFraction() {
    return static_cast<float>(engine::Random::rand48()) * (1.0f / 2147483648.0f);
}

}  // namespace

ShakeAction *ShakeAction::create(float duration, float strength) {
    return createWithStrength(duration, strength, strength);
}

ShakeAction *ShakeAction::createWithStrength(float duration, float strength_x, float strength_y) {
    ShakeAction *action = new ShakeAction();
    return autoreleaseOrNull(action, action->initWithDuration(duration, strength_x, strength_y));
}

bool ShakeAction::initWithDuration(float duration, float strength_x, float strength_y) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    strength_x_ = strength_x;
    strength_y_ = strength_y;
    return true;
}

void ShakeAction::startWithTarget(engine::Node *target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    start_x_ = target->getPositionX();
    start_y_ = target->getPositionY();
}

void ShakeAction::stop() {
    // Undoes the last random offset before the base class ends the action, while target_ is still
    // at hand.
    if (target_) target_->setPosition(start_x_, start_y_);
    ActionInterval::stop();
}

void ShakeAction::update(float progress) {
    if (!target_) return;
    // Turns the fraction into -1..1 before scaling: 0.75 gives 0.5, so strength 10 at progress 0.5
    // moves 2.5. Offsets count from the start place, so they don't pile up.
    const float offset_x = (2.0f * RandomFraction() - 1.0f) * strength_x_ * progress;
    const float offset_y = (2.0f * RandomFraction() - 1.0f) * strength_y_ * progress;
    target_->setPosition(start_x_ + offset_x, start_y_ + offset_y);
}

ShakeAction *ShakeAction::clone() const {
    return createWithStrength(duration_, strength_x_, strength_y_);
}
