/*
 * Draws one of two scenes according to elapsed time, switching from the outgoing to the incoming
 * at half progress. step() adds time, getProgress() maps it to 0..1, and visit() reads that on
 * each draw, so drawing never moves the transition forward. The fade adds a coloured cover on top
 * whose opacity peaks at the moment of the switch and hides it.
 */
#include "engine/scene/TransitionFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"

namespace engine {

namespace {
// Frame times added up in floating point can end a hair below the duration; this margin keeps such
// a sum from costing one more frame.
const double kTimeEpsilon = 1e-6;
}  // namespace

TransitionScene *TransitionScene::create(float duration, Scene *scene) {
    TransitionScene *transition = new TransitionScene();
    if (!transition->initWithDuration(duration, scene)) {
        transition->release();
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

TransitionScene::~TransitionScene() {
    safeRelease(in_scene_);
    safeRelease(out_scene_);
}

bool TransitionScene::initWithDuration(float duration, Scene *scene) {
    if (!scene || !Scene::init()) return false;
    duration_ = std::max(0.0f, duration);
    setRetained(in_scene_, scene);
    return true;
}

float TransitionScene::getProgress() const {
    // Avoids dividing by zero: a transition without length counts as finished and shows the
    // incoming scene at once.
    if (duration_ <= 0.0f) return 1.0f;
    return static_cast<float>(std::min(1.0, elapsed_ / duration_));
}

void TransitionScene::setOutScene(Scene *scene) {
    setRetained(out_scene_, scene);
}

void TransitionScene::step(float dt) {
    elapsed_ += dt;
}

bool TransitionScene::isDone() const {
    return elapsed_ >= duration_ - kTimeEpsilon;
}

void TransitionScene::visit(Renderer *renderer, const AffineTransform &parent_transform,
                            uint8_t parent_opacity) {
    // With no outgoing scene set, the incoming one is drawn from the start.
    Scene *shown = (getProgress() < 0.5f && out_scene_) ? out_scene_ : in_scene_;
    shown->visit(renderer, parent_transform, parent_opacity);
}

TransitionFade *TransitionFade::create(float duration, Scene *scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade *TransitionFade::create(float duration, Scene *scene, const Color3B &color) {
    TransitionFade *transition = new TransitionFade();
    if (!transition->initWithDuration(duration, scene, color)) {
        transition->release();
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

TransitionFade::~TransitionFade() {
    safeRelease(cover_);
}

bool TransitionFade::initWithDuration(float duration, Scene *scene) {
    return initWithDuration(duration, scene, Color3B::BLACK);
}

bool TransitionFade::initWithDuration(float duration, Scene *scene, const Color3B &color) {
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    fade_color_ = color;
    setRetained(cover_, LayerColor::create(Color4B(color.r, color.g, color.b, 0)));
    // Failing here lets visit() use cover_ without a null test.
    return cover_ != nullptr;
}

// At progress 0.25 the level is 0.5, and 127.5 rounds to 128. At 0.5 it is 1, giving 255, and at
// 0.75 it is back to 128.
uint8_t TransitionFade::getCoverOpacity() const {
    const float progress = getProgress();
    const float level = progress < 0.5f ? progress * 2.0f : (1.0f - progress) * 2.0f;
    return static_cast<uint8_t>(std::lround(std::clamp(level, 0.0f, 1.0f) * 255.0f));
}

void TransitionFade::visit(Renderer *renderer, const AffineTransform &parent_transform,
                           uint8_t parent_opacity) {
    // The scene goes first so that the cover lies over it.
    TransitionScene::visit(renderer, parent_transform, parent_opacity);
    cover_->setOpacity(getCoverOpacity());
    cover_->visit(renderer, parent_transform, parent_opacity);
}

}  // namespace engine
