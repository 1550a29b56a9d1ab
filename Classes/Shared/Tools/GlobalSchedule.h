#pragma once
// The game's one per-frame update, registered with the engine's scheduler: it ticks the state
// machines, then the host bridge's advertisement pacing. One live instance at most.
#include "engine/base/Ref.h"

class GlobalSchedule : public engine::Ref {
public:
    // Makes the instance and registers its update (repeat forever, not paused).
    static void Start(float interval, float delay);
    static void Pause();
    static void Resume();
    // Unregisters the update, then disposes of the instance.
    static void Stop();
    static void Dispose();

    void globalUpdate(float dt);

    // Made with new, never pooled, deleted by Dispose; null when there is none.
    static GlobalSchedule *p_schedule_instance_;

private:
    GlobalSchedule(float interval, float delay);
    ~GlobalSchedule() override = default;
};
