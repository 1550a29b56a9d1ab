#pragma once
// Runs per-frame updates and timers. Update targets run by priority (lower first), then timers in
// the order they were scheduled. An entry added during a pass first runs in the next frame; one
// removed during a pass does not run after its removal. Ref targets are held for the duration of
// their call, so a callback may unschedule itself or drop the last reference to its target.
#include <climits>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

using SEL_SCHEDULE = void (Ref::*)(float);
template <typename T>
SEL_SCHEDULE schedule_selector(void (T::*method)(float)) {
    return static_cast<SEL_SCHEDULE>(method);
}

class Scheduler : public Ref {
public:
    static constexpr unsigned int REPEAT_FOREVER = 0xfffffffe;
    // The director's own updates (the action manager); they run first and survive unscheduleAll.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler() override;

    void update(float dt);
    // How many passes (update calls) have begun; an entry added now first runs in pass count + 1.
    unsigned long long getPassCount() const { return passes_; }

    // A timer fires repeat + 1 times, then unschedules itself. The first firing comes `delay` seconds
    // after scheduling when delay > 0, else one interval after; interval 0 fires every frame.
    // Scheduling a selector or key that is already scheduled for the target replaces it.
    void schedule(SEL_SCHEDULE selector, Ref *target, float interval, unsigned int repeat, float delay,
                  bool paused);
    void schedule(SEL_SCHEDULE selector, Ref *target, float interval, bool paused);
    void schedule(const std::function<void(float)> &callback, void *target, float interval,
                  unsigned int repeat, float delay, bool paused, const std::string &key);
    void schedule(const std::function<void(float)> &callback, void *target, float interval, bool paused,
                  const std::string &key);
    void unschedule(SEL_SCHEDULE selector, Ref *target);
    void unschedule(const std::string &key, void *target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref *target) const;
    bool isScheduled(const std::string &key, const void *target) const;

    // Calls target->update(dt) every frame.
    template <class T>
    void scheduleUpdate(T *target, int priority, bool paused) {
        if (!target) return;
        Ref *ref = nullptr;
        if constexpr (std::is_base_of<Ref, T>::value) ref = target;
        scheduleUpdateCallback(
            target, ref, [target](float dt) { target->update(dt); }, priority, paused);
    }
    void unscheduleUpdate(void *target);
    void unscheduleAllForTarget(void *target);
    // Everything except the director's own updates.
    void unscheduleAll();

    // The paused state belongs to a target while it has something scheduled; a new target takes the
    // `paused` flag of its first schedule.
    void pauseTarget(void *target);
    void resumeTarget(void *target);
    bool isTargetPaused(void *target) const;

private:
    struct TargetState;
    struct UpdateEntry;
    struct Timer;

    void scheduleUpdateCallback(void *target, Ref *ref, std::function<void(float)> callback, int priority,
                                bool paused);
    // Times the timer, adds it and retires the one it replaces (null for none).
    void addTimer(Timer *timer, float interval, unsigned int repeat, float delay, bool paused,
                  Timer *replaced);
    TargetState &stateFor(void *target, bool paused);
    Timer *findTimer(const void *target, SEL_SCHEDULE selector, const std::string *key) const;
    void retireTimer(Timer *timer);
    void retireUpdate(UpdateEntry *entry);
    void forgetIfEmpty(void *target);
    // Outside a pass, drops the callbacks of the entries retired since (what they hold goes now),
    // and sweeps the dead entries out of the lists once there are as many dead as live ones.
    void flushRetired();
    // Takes every dead entry out of the lists (keeping the order of the rest) and frees it.
    void sweepDead();
    void runUpdates(float dt);
    void runTimers(float dt);

    std::unordered_map<const void *, TargetState> targets_;
    std::vector<UpdateEntry *> updates_;  // sorted by priority, then by arrival; dead ones until swept
    std::vector<Timer *> timers_;         // in the order scheduled; dead ones until swept
    std::vector<UpdateEntry *> pass_;     // the updates of the running pass
    std::vector<UpdateEntry *> retired_updates_;
    std::vector<Timer *> retired_timers_;
    size_t dead_updates_ = 0;
    size_t dead_timers_ = 0;
    // Numbers timers as they are scheduled.
    unsigned long long next_timer_arrival_ = 0;
    unsigned long long passes_ = 0;
    bool in_pass_ = false;
};

}  // namespace engine
