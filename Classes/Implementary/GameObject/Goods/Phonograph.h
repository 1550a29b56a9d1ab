#pragma once
// The music player: while it runs the pet dances (animation 1 with its looping sound) for 11 s; a
// touch silences the background music, and the release brings it back.
#include "Implementary/GameObject/Goods/RunningToy.h"

class Phonograph : public RunningToy {
public:
    static constexpr int kTimerTag = 2947385;
    static constexpr float kTimerSeconds = 11.0f;

    // Autoreleased.
    static Phonograph *Create();

    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;

protected:
    Phonograph();
    void PlayPetMix(GameRole *pet) override;
};
