/*
 * Scene changes happen in two stages. The request methods edit stack_ at once and park the scene
 * in next_; mainLoop later moves next_ into running_ and makes the enter and exit calls, so
 * between the two the stack is ahead of the stage. A fade takes the same path, but it sits in
 * running_ while its destination sits on the stack, and finishTransition puts the destination in
 * its place. stack_, next_ and running_ each hold their own reference, so a scene taken off the
 * stack survives until it has left the stage.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

namespace engine {

namespace {
Director *g_director = nullptr;

// The scene a request is headed for: a transition's incoming scene, or the scene itself.
Scene *destinationOf(Scene *scene) {
    auto *transition = dynamic_cast<TransitionScene *>(scene);
    return transition ? transition->getInScene() : scene;
}
}  // namespace

Director *Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

Director *Director::peekInstance() {
    return g_director;
}

void Director::destroyInstance() {
    Director *director = g_director;
    if (!director) return;
    // Scenes leave while the director still exists: their onExit and destructors may reach it.
    director->purgeScenes();
    // Cleared before the delete, so peekInstance() gives null while the destructor runs.
    g_director = nullptr;
    delete director;
}

Director::Director() {
    scheduler_ = new Scheduler();
    action_manager_ = new ActionManager();
    // This registration is what drives the actions: mainLoop updates the scheduler and never calls
    // the action manager itself.
    scheduler_->scheduleUpdate(action_manager_, Scheduler::PRIORITY_SYSTEM, false);
    event_dispatcher_ = new EventDispatcher();
}

Director::~Director() {
    safeRelease(view_);
    scheduler_->unscheduleAll();
    scheduler_->unscheduleAllForTarget(action_manager_);
    action_manager_->removeAllActions();
    safeRelease(event_dispatcher_);
    safeRelease(action_manager_);
    safeRelease(scheduler_);
}

void Director::purgeScenes() {
    // A pending request is dropped first, so that it cannot take the stage during teardown.
    safeRelease(next_);
    if (running_) {
        // Mid-fade both scenes may be on stage, so each one exits, then the transition, and
        // cleanup follows once all have exited.
        if (TransitionScene *transition = runningTransition()) {
            Scene *out = transition->getOutScene();
            Scene *in = transition->getInScene();
            if (out && out->isRunning()) out->onExit();
            if (in->isRunning()) in->onExit();
            transition->onExit();
            if (out) out->cleanup();
            in->cleanup();
        } else {
            running_->onExit();
        }
        running_->cleanup();
        safeRelease(running_);
    }
    std::vector<Scene *> stack;
    // The loops walk a local copy, so a callback that requests a scene change cannot alter the
    // vector under them.
    stack.swap(stack_);
    for (Scene *scene : stack) {
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
    }
    for (Scene *scene : stack) scene->release();
    // A scene requested from an onExit above never runs.
    safeRelease(next_);
}

void Director::setOpenGLView(GLView *view) {
    setRetained(view_, view);
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size::ZERO;
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2::ZERO;
}

// There is one slot: a later request in the same frame replaces the earlier one, which then never
// enters.
void Director::setNext(Scene *scene) {
    setRetained(next_, scene);
}

void Director::runWithScene(Scene *scene) {
    if (!scene) return;
    if (!stack_.empty()) {
        Log::error("Director", "runWithScene with a scene already running: replacing it");
        replaceScene(scene);
        return;
    }
    Scene *destination = destinationOf(scene);
    destination->retain();
    stack_.push_back(destination);
    setNext(scene);
}

void Director::replaceScene(Scene *scene) {
    if (!scene) return;
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    Scene *destination = destinationOf(scene);
    // Retained before the old top is released, so replacing a scene with itself does not destroy
    // it on the way.
    destination->retain();
    Scene *replaced = stack_.back();
    stack_.back() = destination;
    setNext(scene);
    replaced->release();
}

void Director::pushScene(Scene *scene) {
    if (!scene) return;
    Scene *destination = destinationOf(scene);
    destination->retain();
    stack_.push_back(destination);
    setNext(scene);
}

void Director::popScene() {
    if (stack_.size() <= 1) {
        Log::error("Director", "popScene on the root scene ignored");
        return;
    }
    Scene *popped = stack_.back();
    stack_.pop_back();
    // The popped scene is still in running_ here. With a stack of A, B this leaves A on the stack
    // and in next_, and B exits when the change is applied.
    setNext(stack_.back());
    popped->release();
}

void Director::popToRootScene() {
    if (stack_.size() <= 1) return;
    std::vector<Scene *> popped(stack_.begin() + 1, stack_.end());
    // The stack is cut and the root requested before any release, so a scene's destructor already
    // sees the final stack.
    stack_.resize(1);
    setNext(stack_.front());
    for (Scene *scene : popped) scene->release();
}

TransitionScene *Director::runningTransition() const {
    return dynamic_cast<TransitionScene *>(running_);
}

Scene *Director::getRunningScene() const {
    TransitionScene *transition = runningTransition();
    return transition ? transition->getInScene() : running_;
}

bool Director::isInTransition() const {
    return runningTransition() != nullptr || dynamic_cast<TransitionScene *>(next_) != nullptr;
}

bool Director::inStack(const Scene *scene) const {
    return std::find(stack_.begin(), stack_.end(), scene) != stack_.end();
}

// Takes a scene off the stage for a plain change; a fade splits the same calls between
// startTransition and finishTransition. The stack is already updated by now: after a push the old
// scene is still in it and skips cleanup, after a pop or replace it is gone and gets it.
void Director::leave(Scene *scene) {
    scene->onExitTransitionDidStart();
    scene->onExit();
    // A scene still on the stack was only covered; it keeps its actions for when it comes back.
    if (!inStack(scene)) scene->cleanup();
}

void Director::applyPendingScene() {
    if (!next_) return;
    Scene *next = next_;  // the director's reference moves to `running_`
    next_ = nullptr;
    // Happens when requests cancel out, such as a push and a pop in one frame: the scene stays on
    // stage with no exit or enter calls, and the extra reference is given back.
    if (next == running_) {
        next->release();
        return;
    }
    if (auto *transition = dynamic_cast<TransitionScene *>(next)) {
        startTransition(transition);
        return;
    }
    Scene *old = running_;
    if (old) leave(old);
    // running_ already names the new scene when the old one is released, so a destructor that asks
    // for the running scene gets a live one.
    running_ = next;
    if (old) old->release();
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::startTransition(TransitionScene *transition) {
    Scene *old = running_;
    // Handed over before the director gives up its own reference below; finishTransition reads it
    // back to make the outgoing scene exit.
    transition->setOutScene(old);
    running_ = transition;
    if (old) {
        old->onExitTransitionDidStart();
        old->release();
    }
    transition->onEnter();
    // The incoming scene enters as the fade starts; the outgoing one keeps running until it ends.
    transition->getInScene()->onEnter();
}

void Director::finishTransition() {
    TransitionScene *transition = runningTransition();
    Scene *out = transition->getOutScene();
    Scene *in = transition->getInScene();
    // This becomes the reference running_ holds, and it is taken before the transition is
    // released.
    in->retain();
    if (out) {
        out->onExit();
        // Same rule as in leave(): a scene covered by a pushed fade is still on the stack and is
        // not cleaned up.
        if (!inStack(out)) out->cleanup();
    }
    in->onEnterTransitionDidFinish();
    transition->onExit();
    running_ = in;
    transition->release();
}

void Director::mainLoop(float dt) {
    if (animation_stopped_) return;

    // 1. Actions, update targets, timers. Held, since a callback may tear the director down.
    Scheduler *scheduler = scheduler_;
    scheduler->retain();
    scheduler->update(dt);
    scheduler->release();
    // Compares the global with the pointer value and reads no member, since a callback may have
    // deleted this object.
    if (g_director != this) return;

    // 2. A running transition steps; a pending change waits for its end, then takes effect.
    TransitionScene *transition = runningTransition();
    if (transition) {
        transition->step(dt);
        if (transition->isDone()) {
            finishTransition();
            // Lets a change that was requested during the fade start in this same frame.
            transition = nullptr;
        }
    }
    if (!transition) applyPendingScene();
    if (g_director != this) return;

    // 3. Drawing.
    if (renderer_ && running_) renderer_->drawScene(running_);
    ++total_frames_;

    // 4. What nobody kept from this frame goes.
    PoolManager::getInstance()->getCurrentPool()->clear();
}

}  // namespace engine
