#pragma once
// Plays an animation's frames on a sprite: frame k shows from k x delay into each loop. The target
// must be a Sprite; on any other node the action only takes its time.
#include "engine/actions/Action.h"

namespace engine {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    // Null when the animation is null.
    static Animate *create(Animation *animation);
    ~Animate() override;

    void startWithTarget(Node *target) override;
    void stop() override;
    void update(float t) override;
    Animate *clone() const override;
    Animation *getAnimation() const { return animation_; }

protected:
    Animate() = default;

    Animation *animation_ = nullptr;
    SpriteFrame *original_frame_ = nullptr;
    int shown_ = -1;
};

}  // namespace engine
