#pragma once
// The bed: while it stands away for 7 s the pet sleeps in it (animation 16, whose "sound" event
// snores); then the credit, the hit, and the bed is active again.
#include "Implementary/GameObject/Goods/RunningToy.h"

class chuang : public RunningToy {
public:
    static constexpr int kTimerTag = 2947387;
    static constexpr float kTimerSeconds = 7.0f;

    // Autoreleased.
    static chuang *Create();

protected:
    chuang();
    void PlayPetMix(GameRole *pet) override;
    void TimerDone() override { GoActive(); }
};
