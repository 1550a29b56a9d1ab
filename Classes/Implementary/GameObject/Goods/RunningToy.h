#pragma once
// What the music player, the bed and the toy car share: a touch hits at once (the pet reacts and the
// toy goes home and is released); its touch animation's end sets it running at a far point with its
// trigger sound looping, and its timer then credits progress and hits it again. A touch while it
// runs stops it without credit. These toys never follow the finger.
#include "Implementary/GameObject/Goods/GameGood.h"

class RunningToy : public GameGood {
public:
    // Cancels the timer, then runs it anew.
    void RunDurationAction();
    void CancelDurationAction();

    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchMove(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchCancelled(int touch_id, const engine::Vec2 &location) override;
    bool OnTouchMoment() override;
    using GameGood::OnTouchEvent;
    void OnTouchEvent(engine::MovementEventType type) override;
    using GameGood::OnHitMoment;
    bool OnHitMoment() override;
    bool OnTriggerMoment() override;
    bool OnReleaseMoment() override;

protected:
    struct Running {
        int timer_tag;
        float timer_seconds;
        engine::Vec2 world_point;  // where it runs
        int pet_ani;               // the pet's animation while it runs
    };
    explicit RunningToy(const Running &running) : running_(running) {}

    // The pet's mix at the touch moment.
    virtual void PlayPetMix(GameRole *pet) = 0;
    // After the timer's hit.
    virtual void TimerDone() {}

private:
    Running running_;
};
