#pragma once
// The toy car: while it drives away for 9 s the pet watches it (animation 17); then the credit, the
// hit, and the car is active again. Its release shows the car first.
#include "Implementary/GameObject/Goods/RunningToy.h"

class che : public RunningToy {
public:
    static constexpr int kTimerTag = 2947386;
    static constexpr float kTimerSeconds = 9.0f;

    // Autoreleased.
    static che *Create();

    void OnReleaseEvent(engine::MovementEventType type) override;
    void OnReleaseEvent() override;

protected:
    che();
    void PlayPetMix(GameRole *pet) override;
    void TimerDone() override { GoActive(); }
};
