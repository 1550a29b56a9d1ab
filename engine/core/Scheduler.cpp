/*
 * Drives per-frame callbacks from one update call: a pass runs the updates, then the timers, and
 * then disposes of what was removed. An entry sits in an ordered list that owns it and is also
 * linked from its target's TargetState, which serves lookup and pausing. Removal has stages:
 * retiring marks an entry dead and unlinks it, flushRetired destroys its callback, and sweepDead
 * frees its memory. The last two wait while in_pass_ is set, so the loops can hold entry pointers
 * across callbacks. A dead entry has a null state, which is why dead is tested first.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {
// The frame clock's tolerance: a wait of d seconds is over once elapsed >= d - 1e-6.
const double kTimeEpsilon = 1e-6;
}  // namespace

// Shared by everything scheduled for one target. Entries point straight at this struct inside
// targets_; an unordered_map keeps element addresses through a rehash, so the pointers hold until
// forgetIfEmpty erases the element.
struct Scheduler::TargetState {
    bool paused = false;
    UpdateEntry *update = nullptr;
    // Keyed timers by key; selector timers (a target has few) in a list.
    std::unordered_map<std::string, Timer *> keyed;
    std::vector<Timer *> selectors;
    bool empty() const { return !update && keyed.empty() && selectors.empty(); }
};

struct Scheduler::UpdateEntry {
    void *target = nullptr;
    // Null when the target does not derive from Ref; such a target is not kept alive during its
    // call and has to be unscheduled before it is destroyed.
    Ref *ref = nullptr;
    std::function<void(float)> callback;
    int priority = 0;
    bool dead = false;
    TargetState *state = nullptr;
};

struct Scheduler::Timer {
    void *target = nullptr;
    Ref *ref = nullptr;
    SEL_SCHEDULE selector = nullptr;
    std::function<void(float)> callback;
    std::string key;
    double interval = 0.0;
    double delay = 0.0;
    unsigned int repeat = 0;
    // Counts firings, a delayed first one included. It is compared with repeat after the
    // increment, so repeat 2 ends the timer on its third firing.
    unsigned int fired = 0;
    double elapsed = 0.0;
    bool delay_pending = false;
    bool dead = false;
    unsigned long long arrival = 0;
    TargetState *state = nullptr;
};

Scheduler::Scheduler() {}

// The two lists own the entries, dead ones included, while the other containers only refer to
// them. Emptying the members before the deletes means that a captured object whose destructor
// unschedules something finds no target and reaches no freed entry.
Scheduler::~Scheduler() {
    std::vector<UpdateEntry *> updates;
    std::vector<Timer *> timers;
    updates.swap(updates_);
    timers.swap(timers_);
    retired_updates_.clear();
    retired_timers_.clear();
    pass_.clear();
    targets_.clear();
    for (UpdateEntry *entry : updates) delete entry;
    for (Timer *timer : timers) delete timer;
}

void Scheduler::update(float dt) {
    ++passes_;
    in_pass_ = true;
    runUpdates(dt);
    runTimers(dt);
    in_pass_ = false;
    flushRetired();
    // Once a frame: the lists lose what died in it.
    if (dead_updates_ > 0 || dead_timers_ > 0) sweepDead();
}

void Scheduler::runUpdates(float dt) {
    // A copy, because updates scheduled meanwhile are inserted by priority and first run next frame.
    pass_ = updates_;
    for (size_t i = 0; i < pass_.size(); ++i) {
        UpdateEntry *entry = pass_[i];
        if (entry->dead || entry->state->paused) continue;
        Ref *ref = entry->ref;
        if (ref) ref->retain();
        entry->callback(dt);
        if (ref) ref->release();
    }
    pass_.clear();
}

void Scheduler::runTimers(float dt) {
    // Timers are appended, so the ones added during this pass lie beyond `count`.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer *timer = timers_[i];
        if (timer->dead || timer->state->paused) continue;
        timer->elapsed += dt;
        const double due = timer->delay_pending ? timer->delay : timer->interval;
        if (timer->elapsed < due - kTimeEpsilon) continue;
        const float passed = static_cast<float>(timer->elapsed);
        // The overshoot carries into the next wait, which keeps the average rate: with interval
        // 0.5 and frames of 0.3 s, the second frame reaches 0.6, the callback gets 0.6 and 0.1
        // remains. A timer fires at most once per pass, so the surplus of a long frame is worked
        // off in the following ones. A zero wait keeps no remainder.
        timer->elapsed = due > 0.0 ? timer->elapsed - due : 0.0;
        timer->delay_pending = false;
        ++timer->fired;
        // Retired before the call, so a last callback may schedule the same key again.
        if (timer->repeat != REPEAT_FOREVER && timer->fired > timer->repeat) retireTimer(timer);
        Ref *ref = timer->ref;
        if (ref) ref->retain();
        if (timer->selector) {
            (ref->*(timer->selector))(passed);
        } else {
            timer->callback(passed);
        }
        if (ref) ref->release();
    }
}

// The caller must link an entry to a state created here, because forgetIfEmpty, which erases empty
// states, runs only when something is retired.
Scheduler::TargetState &Scheduler::stateFor(void *target, bool paused) {
    auto found = targets_.find(target);
    if (found != targets_.end()) return found->second;
    TargetState &state = targets_[target];
    state.paused = paused;
    return state;
}

void Scheduler::addTimer(Timer *timer, float interval, unsigned int repeat, float delay, bool paused,
                         Timer *replaced) {
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    TargetState &state = stateFor(timer->target, paused);
    timer->state = &state;
    timer->delay_pending = timer->delay > 0.0;
    timer->arrival = next_timer_arrival_++;
    // In before the replaced one leaves, so the target never looks empty meanwhile; the new timer
    // takes the replaced one's key.
    if (timer->selector) {
        state.selectors.push_back(timer);
    } else {
        state.keyed[timer->key] = timer;
    }
    timers_.push_back(timer);
    // A callback may replace itself this way: during a pass the old timer is only marked and
    // queued, so its function object outlives the call.
    if (replaced) retireTimer(replaced);
    flushRetired();
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref *target, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (!target || !selector) return;
    Timer *old = findTimer(target, selector, nullptr);
    Timer *timer = new Timer();
    timer->target = target;
    timer->ref = target;
    timer->selector = selector;
    addTimer(timer, interval, repeat, delay, paused, old);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref *target, float interval, bool paused) {
    schedule(selector, target, interval, REPEAT_FOREVER, 0.0f, paused);
}

void Scheduler::schedule(const std::function<void(float)> &callback, void *target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string &key) {
    if (!target) return;
    if (!callback) {
        Log::error("Scheduler", "empty callback for key '%s' ignored", key.c_str());
        return;
    }
    // Looked up before addTimer, which points the key at the new timer and would hide the old one
    // from a search.
    Timer *old = findTimer(target, nullptr, &key);
    Timer *timer = new Timer();
    timer->target = target;
    timer->callback = callback;
    timer->key = key;
    addTimer(timer, interval, repeat, delay, paused, old);
}

void Scheduler::schedule(const std::function<void(float)> &callback, void *target, float interval,
                         bool paused, const std::string &key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref *target) {
    if (!target || !selector) return;
    if (Timer *timer = findTimer(target, selector, nullptr)) retireTimer(timer);
    flushRetired();
}

void Scheduler::unschedule(const std::string &key, void *target) {
    if (!target) return;
    if (Timer *timer = findTimer(target, nullptr, &key)) retireTimer(timer);
    flushRetired();
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref *target) const {
    return target && selector && findTimer(target, selector, nullptr);
}

bool Scheduler::isScheduled(const std::string &key, const void *target) const {
    return target && findTimer(target, nullptr, &key);
}

// A null selector means a lookup by key, and then key must not be null; with a selector the key is
// ignored. Finds live timers only, as retiring unlinks them from the state.
Scheduler::Timer *Scheduler::findTimer(const void *target, SEL_SCHEDULE selector,
                                       const std::string *key) const {
    auto found = targets_.find(target);
    if (found == targets_.end()) return nullptr;
    const TargetState &state = found->second;
    if (!selector) {
        auto keyed = state.keyed.find(*key);
        return keyed == state.keyed.end() ? nullptr : keyed->second;
    }
    for (Timer *timer : state.selectors) {
        if (timer->selector == selector) return timer;
    }
    return nullptr;
}

void Scheduler::scheduleUpdateCallback(void *target, Ref *ref, std::function<void(float)> callback,
                                       int priority, bool paused) {
    TargetState &state = stateFor(target, paused);
    UpdateEntry *old = state.update;
    // Scheduling again at the same priority changes nothing: the existing callback stays and the
    // paused argument has no effect. Another priority needs a new entry; if that happens during a
    // pass before the old entry's turn, the target gets no update in that frame.
    if (old && old->priority == priority) return;
    UpdateEntry *entry = new UpdateEntry();
    entry->target = target;
    entry->ref = ref;
    entry->callback = std::move(callback);
    entry->priority = priority;
    entry->state = &state;
    state.update = entry;
    // upper_bound lands behind equal priorities, which keeps arrival order among them: adding
    // priority 0 to -1, 0, 0, 5 inserts at index 3.
    auto position = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                     [](int p, const UpdateEntry *e) { return p < e->priority; });
    updates_.insert(position, entry);
    if (old) retireUpdate(old);
    flushRetired();
}

void Scheduler::unscheduleUpdate(void *target) {
    auto found = targets_.find(target);
    if (found == targets_.end() || !found->second.update) return;
    retireUpdate(found->second.update);
    flushRetired();
}

void Scheduler::unscheduleAllForTarget(void *target) {
    auto found = targets_.find(target);
    if (found == targets_.end()) return;
    // Retired in the order they were scheduled.
    std::vector<Timer *> timers(found->second.selectors);
    for (const auto &entry : found->second.keyed) timers.push_back(entry.second);
    std::sort(timers.begin(), timers.end(),
              [](const Timer *a, const Timer *b) { return a->arrival < b->arrival; });
    // Read before the loop, because retiring the last timer erases the state when there is no
    // update, and found is then invalid.
    UpdateEntry *update = found->second.update;
    for (Timer *timer : timers) retireTimer(timer);
    if (update) retireUpdate(update);
    flushRetired();
}

void Scheduler::unscheduleAll() {
    std::vector<Timer *> timers;
    for (Timer *timer : timers_) {
        if (!timer->dead) timers.push_back(timer);
    }
    std::vector<UpdateEntry *> updates;
    for (UpdateEntry *entry : updates_) {
        // Timers carry no priority, so unlike the updates every live timer goes, whoever scheduled
        // it.
        if (!entry->dead && entry->priority != PRIORITY_SYSTEM) updates.push_back(entry);
    }
    for (Timer *timer : timers) retireTimer(timer);
    for (UpdateEntry *entry : updates) retireUpdate(entry);
    flushRetired();
}

void Scheduler::pauseTarget(void *target) {
    auto found = targets_.find(target);
    if (found != targets_.end()) found->second.paused = true;
}

void Scheduler::resumeTarget(void *target) {
    auto found = targets_.find(target);
    if (found != targets_.end()) found->second.paused = false;
}

bool Scheduler::isTargetPaused(void *target) const {
    auto found = targets_.find(target);
    return found != targets_.end() && found->second.paused;
}

// Marks and unlinks a timer but frees nothing; the pointer stays in timers_ until a sweep. A
// second call returns early. Callers follow up with flushRetired, which update does on behalf of
// runTimers.
void Scheduler::retireTimer(Timer *timer) {
    if (timer->dead) return;
    timer->dead = true;
    ++dead_timers_;
    TargetState &state = *timer->state;
    if (timer->selector) {
        state.selectors.erase(std::remove(state.selectors.begin(), state.selectors.end(), timer),
                              state.selectors.end());
    } else {
        auto keyed = state.keyed.find(timer->key);
        // A replacement may already hold this key, put there by addTimer; erasing without the
        // check would unlink the new timer.
        if (keyed != state.keyed.end() && keyed->second == timer) state.keyed.erase(keyed);
    }
    timer->state = nullptr;
    forgetIfEmpty(timer->target);
    retired_timers_.push_back(timer);
}

void Scheduler::retireUpdate(UpdateEntry *entry) {
    if (entry->dead) return;
    entry->dead = true;
    ++dead_updates_;
    if (entry->state->update == entry) entry->state->update = nullptr;
    entry->state = nullptr;
    forgetIfEmpty(entry->target);
    retired_updates_.push_back(entry);
}

void Scheduler::forgetIfEmpty(void *target) {
    auto found = targets_.find(target);
    if (found != targets_.end() && found->second.empty()) targets_.erase(found);
}

void Scheduler::flushRetired() {
    // Callbacks die only outside a pass; they may hold objects whose destructors call back here.
    while (!in_pass_ && (!retired_timers_.empty() || !retired_updates_.empty())) {
        std::vector<Timer *> timers;
        std::vector<UpdateEntry *> updates;
        timers.swap(retired_timers_);
        updates.swap(retired_updates_);
        for (Timer *timer : timers) std::function<void(float)>().swap(timer->callback);
        for (UpdateEntry *entry : updates) std::function<void(float)>().swap(entry->callback);
        // Swapped back, so the buffers are kept for the next retirements.
        timers.clear();
        updates.clear();
        if (retired_timers_.empty()) retired_timers_.swap(timers);
        if (retired_updates_.empty()) retired_updates_.swap(updates);
    }
    // Sweeping as soon as the dead are as many as the living keeps removal linear overall.
    if (!in_pass_ && (dead_timers_ > 64 && dead_timers_ * 2 > timers_.size())) sweepDead();
    // The size counts the dead too: 65 dead among 129 entries start a sweep, while 65 among 130
    // wait for another death or for the end of the next pass.
    if (!in_pass_ && (dead_updates_ > 64 && dead_updates_ * 2 > updates_.size())) sweepDead();
}

void Scheduler::sweepDead() {
    if (in_pass_) return;
    if (dead_timers_ > 0) {
        // remove_if applies the predicate exactly once to each element, so deleting inside it
        // frees each dead timer once. The leftover slots from kept onwards are erased without
        // following their pointers.
        auto kept = std::remove_if(timers_.begin(), timers_.end(), [](Timer *timer) {
            if (!timer->dead) return false;
            delete timer;
            return true;
        });
        timers_.erase(kept, timers_.end());
        dead_timers_ = 0;
    }
    if (dead_updates_ > 0) {
        auto kept = std::remove_if(updates_.begin(), updates_.end(), [](UpdateEntry *entry) {
            if (!entry->dead) return false;
            delete entry;
            return true;
        });
        updates_.erase(kept, updates_.end());
        dead_updates_ = 0;
    }
}

}  // namespace engine
