#pragma once
// Scene transitions. The director runs a transition in place of the scene it leads to: the incoming
// scene enters as the transition starts, the outgoing scene keeps running (actions included) and
// leaves when it ends. No input is delivered meanwhile. Time is kept in double precision and the
// transition is over once elapsed >= duration - 1e-6.
// TransitionFade: the outgoing scene fades to a colour, then the incoming one fades in from it.
#include "engine/base/Color.h"
#include "engine/scene/Scene.h"

namespace engine {

class LayerColor;

class TransitionScene : public Scene {
public:
    static TransitionScene *create(float duration, Scene *scene);
    virtual bool initWithDuration(float duration, Scene *scene);

    Scene *getInScene() const { return in_scene_; }
    Scene *getOutScene() const { return out_scene_; }
    float getDuration() const { return duration_; }
    double getElapsed() const { return elapsed_; }
    // 0 at the start, 1 at the end.
    float getProgress() const;

    // The director's side: the scene being left is known only when the transition starts.
    void setOutScene(Scene *scene);
    void step(float dt);
    bool isDone() const;

    // Draws the scene that shows at this moment: the outgoing one first, the incoming one after.
    void visit(Renderer *renderer, const AffineTransform &parent_transform, uint8_t parent_opacity) override;

protected:
    TransitionScene() = default;
    ~TransitionScene() override;

    Scene *in_scene_ = nullptr;
    Scene *out_scene_ = nullptr;
    float duration_ = 0.0f;
    double elapsed_ = 0.0;
};

class TransitionFade : public TransitionScene {
public:
    static TransitionFade *create(float duration, Scene *scene);
    static TransitionFade *create(float duration, Scene *scene, const Color3B &color);
    bool initWithDuration(float duration, Scene *scene) override;
    bool initWithDuration(float duration, Scene *scene, const Color3B &color);

    const Color3B &getFadeColor() const { return fade_color_; }
    // The cover rises to opaque at half time, then falls back to clear.
    uint8_t getCoverOpacity() const;

    void visit(Renderer *renderer, const AffineTransform &parent_transform, uint8_t parent_opacity) override;

protected:
    TransitionFade() = default;
    ~TransitionFade() override;

    Color3B fade_color_ = Color3B::BLACK;
    LayerColor *cover_ = nullptr;
};

}  // namespace engine
