/*
 * Keeps one heap instance as the target of a repeating scheduler callback. Start replaces an
 * earlier instance, Pause and Resume act on that target, and Stop leaves the work to Dispose. Each
 * callback ticks the state machines before the host bridge, so the bridge's tick comes after
 * whatever the state handlers did in that update.
 */
#include "Shared/Tools/GlobalSchedule.h"

#include "Shared/Tools/FsmScheduler.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

GlobalSchedule *GlobalSchedule::p_schedule_instance_ = nullptr;

GlobalSchedule::GlobalSchedule(float interval, float delay) {
    engine::Director::getInstance()->getScheduler()->schedule(
        engine::schedule_selector(&GlobalSchedule::globalUpdate), this, interval,
        engine::Scheduler::REPEAT_FOREVER, delay, false);
}

void GlobalSchedule::Start(float interval, float delay) {
    // A second start would leave the first instance ticking with nothing to stop it.
    if (p_schedule_instance_) Stop();
    p_schedule_instance_ = new GlobalSchedule(interval, delay);
}

void GlobalSchedule::Pause() {
    engine::Director::getInstance()->getScheduler()->pauseTarget(p_schedule_instance_);
}

void GlobalSchedule::Resume() {
    engine::Director::getInstance()->getScheduler()->resumeTarget(p_schedule_instance_);
}

void GlobalSchedule::Stop() {
    Dispose();
}

void GlobalSchedule::Dispose() {
    if (!p_schedule_instance_) return;
    // Unscheduled first: the scheduler must never hold an instance that is gone.
    if (engine::Director *director = engine::Director::peekInstance()) {
        director->getScheduler()->unschedule(engine::schedule_selector(&GlobalSchedule::globalUpdate),
                                             p_schedule_instance_);
    }
    delete p_schedule_instance_;
    // Cleared so that a repeated Stop returns at once and Start can tell that no instance is left.
    p_schedule_instance_ = nullptr;
}

void GlobalSchedule::globalUpdate(float dt) {
    FsmScheduler::SharedFsmScheduler()->Tick(dt);
    PlatformInterface::SharedPlatformInterface()->Tick(dt);
}
