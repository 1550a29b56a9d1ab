#pragma once
// The bridge to the host activity, and the pacing timer that spaces paced advertisements.
#include "engine/base/Size.h"

class PlatformInterface {
public:
    static PlatformInterface *SharedPlatformInterface();
    static void PurgePlatformInterface();

    // Reports the fitted design resolution to the host.
    void InitGameScreenSize(const engine::Size &size);
    // Whether the host has an icon advertisement.
    bool HasIconAD();

    // Advances the pacing timer by the frame time; it never runs past 200 s.
    void Tick(float dt);
    // Whether a paced advertisement may show now (more than 60 s since the last one); remembered.
    bool CheckPopAdShow();
    bool can_pop_ad_show() const { return can_pop_ad_show_; }
    // Restarts the pacing after a paced advertisement.
    void ResetPopAdLimit();
    float pop_ad_timer() const { return pop_ad_timer_; }

private:
    PlatformInterface() = default;
    ~PlatformInterface() = default;

    float pop_ad_timer_ = 200.0f;
    int pop_ad_limit_num_ = 0;
    bool can_pop_ad_show_ = false;

    static PlatformInterface *s_instance_;
};
