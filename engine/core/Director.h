#pragma once
// Owns the frame loop and the scene stack, and reaches the scheduler, the action manager, the event
// dispatcher, the view and the renderer. One frame (mainLoop) is, in this order:
//   1. the scheduler's update (actions first, then update targets by priority, then timers);
//   2. a pending scene change takes effect, a running transition steps;
//   3. the running scene is drawn when a renderer is attached;
//   4. the autorelease pool is drained.
// Scene changes requested at any time take effect at step 2 of the next (or current) frame.
#include <vector>

#include "engine/base/Rect.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TransitionScene;

class Director {
public:
    static Director *getInstance();
    // Null when there is none; teardown paths use it so they never make a new director.
    static Director *peekInstance();
    // Takes every scene off the stage, then destroys the director with its scheduler, action manager
    // and event dispatcher. A later getInstance() makes a fresh one.
    static void destroyInstance();

    GLView *getOpenGLView() const { return view_; }
    void setOpenGLView(GLView *view);
    // The design resolution (the frame size when none is set); zero without a view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setContentScaleFactor(float factor) { content_scale_factor_ = factor; }
    float getContentScaleFactor() const { return content_scale_factor_; }
    void setAnimationInterval(float interval) { animation_interval_ = interval; }
    float getAnimationInterval() const { return animation_interval_; }
    // While stopped, mainLoop does nothing at all.
    void stopAnimation() { animation_stopped_ = true; }
    void startAnimation() { animation_stopped_ = false; }
    bool isAnimationStopped() const { return animation_stopped_; }

    void runWithScene(Scene *scene);
    // Accepts a transition scene (a fade) as well as a plain scene.
    void replaceScene(Scene *scene);
    // The covered scene leaves the stage (onExit) and enters again when popped.
    void pushScene(Scene *scene);
    // The root scene is never popped.
    void popScene();
    void popToRootScene();
    // The scene the game sees: during a transition, the scene being entered.
    Scene *getRunningScene() const;
    // True from the request of a transition until it ends; no input is delivered meanwhile.
    bool isInTransition() const;
    // The scene handed to the renderer: the transition itself while one runs.
    Scene *getDrawnScene() const { return running_; }

    void mainLoop(float dt);
    unsigned int getTotalFrames() const { return total_frames_; }

    Scheduler *getScheduler() const { return scheduler_; }
    ActionManager *getActionManager() const { return action_manager_; }
    EventDispatcher *getEventDispatcher() const { return event_dispatcher_; }
    // Not owned.
    void setRenderer(Renderer *renderer) { renderer_ = renderer; }
    Renderer *getRenderer() const { return renderer_; }

private:
    Director();
    ~Director();
    void setNext(Scene *scene);
    void applyPendingScene();
    void startTransition(TransitionScene *transition);
    void finishTransition();
    void leave(Scene *scene);
    bool inStack(const Scene *scene) const;
    TransitionScene *runningTransition() const;
    void purgeScenes();

    Scheduler *scheduler_ = nullptr;
    ActionManager *action_manager_ = nullptr;
    EventDispatcher *event_dispatcher_ = nullptr;
    GLView *view_ = nullptr;
    Renderer *renderer_ = nullptr;

    // Real scenes, retained; the top one is the scene the game is headed for.
    std::vector<Scene *> stack_;
    // What runs now (a scene or a transition) and what runs after step 2; both retained.
    Scene *running_ = nullptr;
    Scene *next_ = nullptr;

    float content_scale_factor_ = 1.0f;
    float animation_interval_ = 1.0f / 60.0f;
    bool animation_stopped_ = false;
    unsigned int total_frames_ = 0;
};

}  // namespace engine
