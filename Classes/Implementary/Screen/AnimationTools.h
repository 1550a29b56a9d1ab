#pragma once
// Plays armature animations, particles and editor actions by table id.
// One heap instance, made on first use and purged at shutdown.
#include "engine/base/Ref.h"

class AnimationTools : public engine::Ref {
public:
    static AnimationTools *SharedAnimationTools();
    static void PurgeAnimationTools();

private:
    AnimationTools() = default;
    ~AnimationTools() override = default;

    static AnimationTools *s_instance_;
};
