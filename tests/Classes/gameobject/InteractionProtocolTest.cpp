// The actor and target state machines and the hit protocol between them, on real armatures.
#include <string>
#include <vector>

#include "GameObjectFixture.h"
#include "Implementary/GameObject/GameNegativeObject.h"
#include "Implementary/GameObject/GamePositiveObject.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/FsmScheduler.h"
#include "engine/anim/ArmatureAnimation.h"

using namespace gameobject_test;
using engine::Vec2;

namespace {

using Lines = std::vector<std::string>;

// What the objects report, in order, with the frame it happened in.
struct Journal {
    // Must be set before the first Note, which reads the frame count through it; the test
    // fixture's constructor does so.
    const engine::Harness *harness = nullptr;
    Lines lines;
    // Runs parallel to lines: entry i is the frame of line i, so both have to grow and empty
    // together.
    std::vector<long> frames;

    void Note(const std::string &line) {
        lines.push_back(line);
        // A line noted while a frame runs gets the count of frames finished before it, which is
        // why the release test adds 1 to the difference.
        frames.push_back(harness->framesRun());
    }
    // Gives the frame of the first matching line, or -1 if the line is not there.
    long FrameOf(const std::string &line) const {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == line) return frames[i];
        }
        return -1;
    }
    Lines Take() {
        Lines taken;
        taken.swap(lines);
        // Cleared with the lines, or FrameOf would pair new lines with old frames.
        frames.clear();
        return taken;
    }
};

// A target whose hit animation counts a hit at its sign frame and ends at its end frame.
class TestTarget : public GameNegativeObject {
public:
    explicit TestTarget(Journal *journal) : journal_(journal) {}
    ~TestTarget() override {
        if (destroyed) *destroyed = true;
    }

    // An id of 0 means no animation for that phase. The event method without a name then runs in
    // place of the frame events.
    int hit_id = 0;
    int trigger_id = 0;
    int done_id = 0;
    // Counted down at the "sign" frame. At 1 the first hit finishes the target; at 2 the first
    // sign leaves 1, the collision is stopped and the end frame goes back to idle.
    int hits_left = 1;
    // Cleared and dropped from inside its own end frame, as a collection would.
    bool drop_at_end = false;
    // Points at a flag outside the object, because the object itself cannot be asked once it is
    // gone.
    bool *destroyed = nullptr;

    int on_hit_ani_id() const override { return hit_id; }
    int on_trigger_ani_id() const override { return trigger_id; }
    int on_done_ani_id() const override { return done_id; }

    // Reached from the actor's CollisionTarget. The answer is that of OnHit, which takes the
    // target into its hit state.
    bool OnCollision(GamePositiveObject *actor) override {
        journal_->Note("target collision");
        return OnHit(actor);
    }
    // Handles the three events of "t_hit": "start" at frame 2 is just noted, "sign" at 6 counts
    // the hit and reports to the actor, "end" at 10 chooses the next state.
    void OnHitEvent(const std::string &name) override {
        journal_->Note("target " + name);
        if (name == "sign") {
            --hits_left;
            if (hits_left > 0) OnCollisionStop();
            // The actor hears of completion here, four frames before "end", so it can be back in
            // control while the target still plays.
            OnCollisionComplete();
        } else if (name == "end") {
            if (drop_at_end) {
                Clear();
                release();
                // The release may have destroyed this object, so nothing after it may touch a
                // member.
                return;
            }
            if (hits_left <= 0) {
                OnDone();
            } else {
                OnIdle();
            }
        }
    }
    // Without an animation all frames come at once.
    void OnHitEvent() override {
        // Same names and order as the frame events of "t_hit", so both ways go through the same
        // code.
        OnHitEvent("start");
        OnHitEvent("sign");
        OnHitEvent("end");
    }
    void OnTriggerEvent() override { journal_->Note("target trigger at once"); }

    // The line is noted before the base method runs, here and in the other enter overrides, so
    // whatever entering the state sets off is listed after it.
    void state_ready_enter(BaseState *state) override {
        journal_->Note("target enter 0");
        GameNegativeObject::state_ready_enter(state);
    }
    void state_active_enter(BaseState *state) override {
        journal_->Note("target enter 1");
        GameNegativeObject::state_active_enter(state);
    }
    void state_on_hit_enter(BaseState *state) override {
        journal_->Note("target enter 4");
        GameNegativeObject::state_on_hit_enter(state);
    }
    void state_done_enter(BaseState *state) override {
        journal_->Note("target enter 5");
        GameNegativeObject::state_done_enter(state);
    }

private:
    Journal *journal_;
};

// An actor that, while dragged, hits (or triggers) its one target when their areas meet.
class TestActor : public GamePositiveObject {
public:
    explicit TestActor(Journal *journal) : journal_(journal) {}

    // As with the target, an id of 0 means that phase has no animation.
    int touch_id = 0;
    int hit_id = 0;
    int release_id = 0;
    int done_id = 0;
    // Not owned. While null, a drag makes no area test.
    GameNegativeObject *target = nullptr;
    // Chooses what an overlap does: OnTrigger if set, OnHit otherwise.
    bool trigger = false;

    int on_touch_ani_id() const override { return touch_id; }
    int on_hit_ani_id() const override { return hit_id; }
    int on_release_ani_id() const override { return release_id; }
    int on_done_ani_id() const override { return done_id; }

    // The base handles the move first, and its false answer, as in states 0 and 1, skips the area
    // test. The test runs on every accepted move, so an overlap that lasts is reported again and
    // again.
    bool UserTouchMove(int touch_id_, const Vec2 &location) override {
        const bool answer = GamePositiveObject::UserTouchMove(touch_id_, location);
        if (answer && target && GetObjAreaInWorld().intersectsRect(target->GetObjAreaInWorld())) {
            if (!trigger) {
                // Needs no guard of its own: OnHit refuses a repeated report for the same target.
                OnHit(target);
            } else if (negative_ != target) {
                OnTrigger(target);
            }
        }
        return answer;
    }
    void OnHitEvent(const std::string &name) override {
        journal_->Note("actor frame " + name);
        // The "hit" event sits at frame 4 of the actor's animation, so the target is struck there
        // and not when OnHit is called.
        if (name == "hit") CollisionTarget();
    }
    void OnHitEvent() override {
        journal_->Note("actor hit at once");
        CollisionTarget();
    }
    // Called by way of the target's OnCollisionComplete. OnHitComplete then ends the actor's side
    // of the hit.
    void CollisionTargetComplete(GameNegativeObject *) override {
        journal_->Note("actor target complete");
        OnHitComplete();
    }
    // Runs once the actor has reached home; the line marks the frame in which the glide ended.
    bool OnReleaseMoment() override {
        journal_->Note("actor release");
        return GamePositiveObject::OnReleaseMoment();
    }

    void state_ready_enter(BaseState *state) override {
        journal_->Note("actor enter 0");
        GamePositiveObject::state_ready_enter(state);
    }
    void state_active_enter(BaseState *state) override {
        journal_->Note("actor enter 1");
        GamePositiveObject::state_active_enter(state);
    }
    void state_control_enter(BaseState *state) override {
        journal_->Note("actor enter 2");
        GamePositiveObject::state_control_enter(state);
    }
    void state_on_trigger_enter(BaseState *state) override {
        journal_->Note("actor enter 3");
        GamePositiveObject::state_on_trigger_enter(state);
    }
    void state_on_hit_enter(BaseState *state) override {
        journal_->Note("actor enter 4");
        GamePositiveObject::state_on_hit_enter(state);
    }
    void state_done_enter(BaseState *state) override {
        journal_->Note("actor enter 5");
        GamePositiveObject::state_done_enter(state);
    }

private:
    Journal *journal_;
};

// Builds actors and targets that share one journal, so the order of events across both objects can
// be compared as a single list.
class InteractionProtocolTest : public GameObjectTest {
protected:
    InteractionProtocolTest() { journal_.harness = &harness_; }

    // The actor on a "tool" at (100, 100), touched on its body bone, in state 1.
    TestActor *ActiveActor() {
        TestActor *actor = Keep(new TestActor(&journal_));
        // Drops the reference from new, leaving the one Keep took.
        actor->release();
        actor->InitPositiveObj(AddArmature("tool", Vec2(100, 100)), true);
        // Touches are tested against the "body" bone, which covers the full 100 x 80 of the
        // armature.
        actor->RegisterTouchListener("body");
        actor->touch_id = kAniTouch;
        actor->hit_id = kAniHit;
        actor->release_id = kAniRelease;
        actor->done_id = kAniDone;
        return actor;
    }

    // A target on a "target" at the position.
    TestTarget *ActiveTarget(const Vec2 &position) {
        TestTarget *target = Keep(new TestTarget(&journal_));
        target->release();
        target->InitNegativeObj(AddArmature("target", position), true);
        // trigger_id stays 0, so a trigger on this target runs its event inside the call.
        target->hit_id = kAniTargetHit;
        target->done_id = kAniTargetDone;
        return target;
    }

    // Both machines enter state 0 (ready), then state 1 (active).
    void Activate(GamePositiveObject *actor, GameNegativeObject *target) {
        // The first step lets the machines enter state 0. GoActive from there waits for a tick, so
        // a second step is needed before state 1 holds.
        Step();
        if (actor) actor->GoActive();
        if (target) target->GoActive();
        Step();
        // Throws away the enter lines, so a test's journal starts with its own events.
        journal_.Take();
    }

    Journal journal_;
};

}  // namespace

TEST_F(InteractionProtocolTest, BindingStartsInReadyAndGoActiveWaitsForTheNextTick) {
    TestActor *actor = ActiveActor();
    TestTarget *target = ActiveTarget(Vec2(300, 100));
    // The state is already 0 after binding, but its enter method has not run, so the node still
    // shows.
    EXPECT_TRUE(actor->IsOnReady());
    EXPECT_TRUE(actor->node()->isVisible());
    Step();
    EXPECT_EQ(journal_.Take(), (Lines{"actor enter 0", "target enter 0"}));
    EXPECT_FALSE(actor->node()->isVisible());
    EXPECT_TRUE(actor->locked());
    actor->GoActive();
    target->GoActive();
    // GoActive has only asked for state 1; the node appears when the next tick enters it.
    EXPECT_FALSE(target->node()->isVisible());
    Step();
    EXPECT_EQ(journal_.Take(), (Lines{"actor enter 1", "target enter 1"}));
    EXPECT_TRUE(target->node()->isVisible());
    EXPECT_EQ(target->node()->getOpacity(), 255);
    EXPECT_FALSE(actor->locked());
    // Already active: at once.
    target->SetVisible(false);
    target->GoActive();
    EXPECT_TRUE(target->node()->isVisible());
}

// A whole interaction from touch to return home: control, hit, the target's frames, control again,
// then release, done and active.
TEST_F(InteractionProtocolTest, DraggingTheActorOntoItsTargetRunsTheHitAndTheReleaseInOrder) {
    TestActor *actor = ActiveActor();
    TestTarget *target = ActiveTarget(Vec2(300, 100));
    actor->target = target;
    Activate(actor, target);

    harness_.touchDown(Vec2(100, 100));
    EXPECT_TRUE(actor->IsOnControl());
    Step(2);
    // The actor tests where it was before this move's drag, so the second move hits.
    harness_.touchMove(Vec2(300, 100));
    // For this test the actor still covers x 50 to 150, clear of the target's 270 to 330.
    EXPECT_TRUE(actor->IsOnControl());
    // The actor now counts as centred at 300 and covers 250 to 350, so the areas meet.
    harness_.touchMove(Vec2(301, 100));
    EXPECT_TRUE(actor->IsOnHit());
    EXPECT_TRUE(actor->hitting());
    EXPECT_EQ(actor->negative(), target);
    // Enough for the actor's event at frame 4, the target's 12 frames after it and the 6 of its
    // done animation.
    Step(40);
    EXPECT_EQ(journal_.Take(),
              (Lines{"actor enter 2", "actor enter 4", "actor frame hit", "target collision",
                     "target enter 4", "target start", "target sign", "actor target complete",
                     "actor enter 2", "target end", "target enter 5"}));
    EXPECT_TRUE(actor->IsOnControl());
    EXPECT_EQ(actor->negative(), nullptr);
    EXPECT_FALSE(actor->hitting());
    // Back in control the touch animation plays again, since the actor is still being held.
    EXPECT_TRUE(actor->IsCurrentAni(kAniTouch));
    EXPECT_TRUE(target->IsOnDone());
    EXPECT_FALSE(target->node()->isVisible());
    EXPECT_EQ(target->positive(), nullptr);

    // Lifted: the actor glides home locked, then plays its release and done phases.
    const long lifted = harness_.framesRun();
    harness_.touchUp(Vec2(301, 100));
    EXPECT_TRUE(actor->locked());
    // Covers 51 frames of glide plus 6 of release and 6 of done, with room for the ticks between
    // them.
    Step(100);
    EXPECT_EQ(journal_.lines, (Lines{"actor release", "actor enter 5", "actor enter 1"}));
    // The 0.85 s glide ends in the 51st frame.
    EXPECT_EQ(journal_.FrameOf("actor release") - lifted + 1, 51);
    // Home is the position recorded when the actor was bound.
    EXPECT_EQ(actor->node()->getPosition(), Vec2(100, 100));
    EXPECT_TRUE(actor->IsOnActive());
    EXPECT_FALSE(actor->locked());
}

TEST_F(InteractionProtocolTest, ATargetWithoutAnimationRunsAllItsFrameWorkInOneCall) {
    TestActor *actor = ActiveActor();
    TestTarget *target = ActiveTarget(Vec2(300, 100));
    target->hit_id = 0;
    target->done_id = 0;
    Activate(actor, target);
    // Called directly, without a touch, so the actor hits from state 1 and not from control.
    EXPECT_TRUE(actor->OnHit(target));
    // Long enough for the event at frame 4 and the ticks after it. The expected list has no
    // "target enter 4": the target goes from hit to done within one call, before its machine
    // ticks.
    Step(10);
    // The hit began in state 1: the actor goes idle again and forgets the target.
    EXPECT_EQ(journal_.Take(),
              (Lines{"actor enter 4", "actor frame hit", "target collision", "target start", "target sign",
                     "actor target complete", "target end", "actor enter 1", "target enter 5"}));
    EXPECT_EQ(actor->negative(), nullptr);
    EXPECT_FALSE(target->node()->isVisible());
}

TEST_F(InteractionProtocolTest, ATriggerKeepsTheActorInPlaceAndAHitFromItKeepsTheTarget) {
    TestActor *actor = ActiveActor();
    TestTarget *target = ActiveTarget(Vec2(300, 100));
    actor->target = target;
    actor->trigger = true;
    Activate(actor, target);

    harness_.touchDown(Vec2(100, 100));
    harness_.touchMove(Vec2(300, 100));
    harness_.touchMove(Vec2(301, 100));
    EXPECT_TRUE(actor->IsOnTrigger());
    const Vec2 dropped = actor->node()->getPosition();
    // Lifted in the trigger state: no way home.
    harness_.touchUp(Vec2(301, 100));
    // More than the 51 frames of a glide home, so an unchanged position shows that none was
    // started.
    Step(70);
    EXPECT_EQ(actor->node()->getPosition(), dropped);
    EXPECT_FALSE(actor->locked());
    EXPECT_TRUE(actor->IsOnTrigger());
    journal_.Take();

    // A hit from the trigger state goes against the triggered target and keeps it afterwards.
    EXPECT_TRUE(actor->OnHit());
    // The hit animation takes 12 frames, and the target's sign comes 6 frames after it is struck
    // at frame 4.
    Step(30);
    EXPECT_EQ(journal_.lines.front(), "actor enter 4");
    EXPECT_GE(journal_.FrameOf("actor target complete"), 0);
    // Hits begun in control or active return there when complete. This one stays in the hit state
    // and keeps its target, though it no longer counts as hitting.
    EXPECT_TRUE(actor->IsOnHit());
    EXPECT_EQ(actor->negative(), target);
    EXPECT_FALSE(actor->hitting());
    // In the hit state a new touch is refused.
    EXPECT_FALSE(actor->UserTouchBegin(0, Vec2()));
}

TEST_F(InteractionProtocolTest, TheTargetTriggerActivatesItWithoutASetVisibleOfItsOwn) {
    TestActor *actor = ActiveActor();
    TestTarget *target = ActiveTarget(Vec2(300, 100));
    // Enters the ready state, which hides and locks the target.
    Step();
    // Moved away, so the position check below shows that the trigger also brings the node home.
    target->node()->setPosition(0, 0);
    EXPECT_TRUE(target->locked());
    // Runs straight from ready, with no GoActive before it: the call itself shows, places and
    // unlocks the target.
    EXPECT_TRUE(target->OnTrigger(actor));
    EXPECT_EQ(journal_.lines.back(), "target trigger at once");
    EXPECT_TRUE(target->IsOnTrigger());
    EXPECT_EQ(target->positive(), actor);
    EXPECT_TRUE(target->node()->isVisible());
    EXPECT_EQ(target->node()->getPosition(), Vec2(300, 100));
    EXPECT_FALSE(target->locked());
}

TEST_F(InteractionProtocolTest, RepeatedHitReportsForTheSameTargetAreIgnored) {
    TestActor *actor = ActiveActor();
    TestTarget *first = ActiveTarget(Vec2(300, 100));
    TestTarget *second = ActiveTarget(Vec2(300, 300));
    first->hit_id = 0;
    second->hit_id = 0;
    Activate(actor, nullptr);
    // Puts the actor in control, where a hit normally starts.
    actor->OnTouch();
    EXPECT_TRUE(actor->OnHit(first));
    Step();
    // Refused because the hit on this target is still running. Without that, each move of a drag
    // would restart the animation before its event at frame 4.
    EXPECT_FALSE(actor->OnHit(first));
    Step();
    // Still the first hit animation, two frames in.
    EXPECT_EQ(actor->armature()->getAnimation()->getCurrentFrameIndex(), 2);
    // Another target is accepted in mid-hit: it replaces the first and starts the animation anew,
    // so one step later the index is 1.
    EXPECT_TRUE(actor->OnHit(second));
    EXPECT_EQ(actor->negative(), second);
    Step();
    EXPECT_EQ(actor->armature()->getAnimation()->getCurrentFrameIndex(), 1);
}

// For each state, the table holds the answers to touch begin, move and end, and whether lifting
// sends the actor home. State 3 accepts the end of a touch but stays where it is.
TEST_F(InteractionProtocolTest, TouchAnswersFollowTheActorState) {
    struct Case {
        int state;
        bool begin, move, end, goes_home;
    };
    const Case cases[] = {
        {0, false, false, false, false}, {1, true, false, false, false}, {2, false, true, true, true},
        {3, true, true, true, false},    {4, false, true, true, true},   {5, false, true, true, true},
    };
    TestActor *actor = ActiveActor();
    Activate(actor, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        actor->fsm()->GoState(c.state);
        EXPECT_EQ(actor->UserTouchBegin(0, Vec2()), c.begin);
        // Set again because an accepted begin takes the actor to control, which would spoil the
        // answers for states 1 and 3.
        actor->fsm()->GoState(c.state);
        EXPECT_EQ(actor->UserTouchMove(0, Vec2()), c.move);
        EXPECT_EQ(actor->UserTouchEnd(0, Vec2()), c.end);
        // The running action is the glide home, and the lock goes with it.
        EXPECT_EQ(actor->node()->getNumberOfRunningActions() > 0, c.goes_home);
        EXPECT_EQ(actor->locked(), c.goes_home);
        // Ends the glide and its lock, so the next state is tested on an idle, unlocked actor.
        actor->StopAll();
        actor->UnLock();
    }
    // State 1 accepted a touch in the table above, so the refusal here is due to the lock alone.
    actor->Lock();
    actor->fsm()->GoState(1);
    EXPECT_FALSE(actor->UserTouchBegin(0, Vec2()));
}

TEST_F(InteractionProtocolTest, ReleaseUnlocksOnlyWhenItsAnimationCompletes) {
    TestActor *actor = ActiveActor();
    Activate(actor, nullptr);
    // Without a release or done animation everything follows at once.
    actor->release_id = 0;
    actor->done_id = 0;
    EXPECT_TRUE(actor->OnRelease());
    EXPECT_FALSE(actor->locked());
    EXPECT_TRUE(actor->IsOnDone());
    // One tick to enter done, which has no animation to wait for, and one for active.
    Step(2);
    EXPECT_TRUE(actor->IsOnActive());
    // A release animation that never completes keeps the actor locked.
    actor->release_id = kAniReleaseLoop;
    EXPECT_TRUE(actor->OnRelease());
    // Ten rounds of the 6-frame loop without a completion, so the unlock and the done state that
    // hang on it do not come.
    Step(60);
    EXPECT_TRUE(actor->locked());
    EXPECT_TRUE(actor->IsOnActive());
}

TEST_F(InteractionProtocolTest, GoGoneHidesAtOnceOnlyInTheDoneState) {
    TestTarget *target = ActiveTarget(Vec2(300, 100));
    Activate(nullptr, target);
    // In the active state the call just asks for the change, and the node shows until the next
    // tick.
    target->GoGone();
    EXPECT_TRUE(target->node()->isVisible());
    Step();
    // Hidden after a single step, long before the 6 frames of a done animation could have played.
    EXPECT_FALSE(target->node()->isVisible());
    // Shown again by hand while in the done state, so the next call can be seen to hide it without
    // a tick.
    target->SetVisible(true);
    target->GoGone();
    EXPECT_FALSE(target->node()->isVisible());
}

TEST_F(InteractionProtocolTest, HitStopPausesTheTargetAndReturnsTheActorToControl) {
    TestActor *actor = ActiveActor();
    TestTarget *target = ActiveTarget(Vec2(300, 100));
    Activate(actor, target);
    // Starts from control, which is the state OnHitStop has to return to.
    actor->OnTouch();
    Step();
    actor->OnHit(target);
    // Paused before its sign frame.
    Step(6);
    ASSERT_TRUE(target->IsOnHit());
    ASSERT_TRUE(target->IsPlayAni(kAniTargetHit));
    actor->OnHitStop();
    EXPECT_TRUE(target->IsPauseAni(kAniTargetHit));
    EXPECT_TRUE(actor->IsOnControl());
    // The actor has let go of the target, so the completion noted later arrives because the target
    // is given the actor again in its own OnHit.
    EXPECT_EQ(actor->negative(), nullptr);
    EXPECT_TRUE(actor->IsCurrentAni(kAniTouch));
    // A target hit while paused in its hit animation resumes it.
    journal_.Take();
    EXPECT_TRUE(target->OnHit(actor));
    Step(20);
    // There is no second "target enter 4" or "target start": the animation goes on from where it
    // was paused. "actor enter 2" was still waiting for its tick from OnHitStop.
    EXPECT_EQ(journal_.Take(), (Lines{"actor enter 2", "target sign", "actor target complete", "target end",
                                      "target enter 5"}));
}

TEST_F(InteractionProtocolTest, ATargetMayClearAndDropItselfInsideItsOwnFrameEvent) {
    TestActor *actor = ActiveActor();
    // Not passed to Keep: the reference from new is the one the target gives up in its end frame,
    // and a release by the fixture would be one too many.
    auto *target = new TestTarget(&journal_);
    target->InitNegativeObj(AddArmature("target", Vec2(300, 100)), true);
    target->hit_id = kAniTargetHit;
    target->drop_at_end = true;
    bool destroyed = false;
    target->destroyed = &destroyed;
    Activate(actor, target);
    actor->OnTouch();
    actor->OnHit(target);
    // From here the target is held by its machine and by nothing else once it drops itself.
    Step(30);
    EXPECT_EQ(journal_.lines.back(), "target end");
    // Set by the destructor, so the machine has let go of its last reference by now.
    EXPECT_TRUE(destroyed);
    // The actor dropped the target when the sign completed the hit, so it holds no pointer to the
    // destroyed object.
    EXPECT_EQ(actor->negative(), nullptr);
}

TEST_F(InteractionProtocolTest, ClearRemovesTheMachineAndTheNextBindMakesANewOne) {
    TestTarget *target = ActiveTarget(Vec2(300, 100));
    // Remembered so that the scheduler can be asked about this machine after Clear.
    Fsm *old = target->fsm();
    ASSERT_NE(old, nullptr);
    target->Clear();
    EXPECT_EQ(target->fsm(), nullptr);
    EXPECT_FALSE(FsmScheduler::SharedFsmScheduler()->ExistFsm(old));
    EXPECT_FALSE(target->IsOnReady());
    // Without a machine, state questions answer false and events or GoActive do nothing, so a
    // cleared object can still be called.
    target->HandleFsmEvent(3);
    target->GoActive();
    EXPECT_TRUE(target->is_node_null());
    target->InitNegativeObj(AddArmature("target", Vec2(0, 0)), true);
    ASSERT_NE(target->fsm(), nullptr);
    // The new machine is registered with the scheduler by the bind itself, so it will tick without
    // another call.
    EXPECT_TRUE(FsmScheduler::SharedFsmScheduler()->ExistFsm(target->fsm()));
    EXPECT_TRUE(target->IsOnReady());
}
