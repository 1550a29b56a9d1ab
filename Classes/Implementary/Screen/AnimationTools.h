#pragma once
// Plays armature animations and particles by table id, so that world objects and views never name
// a file or a movement themselves. Armatures are created hidden; every playing operation shows its
// armature first. The movement and frame callbacks belong to the world objects: these tools only
// start, stop, pause, seek and query. One heap instance, made on first use and purged at shutdown.
#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {
class Armature;
class Node;
class ParticleSystem;
class Sprite;
namespace ui {
class ImageView;
class Timeline;
}  // namespace ui
}  // namespace engine

class Particle;

class AnimationTools : public engine::Ref {
public:
    static AnimationTools *SharedAnimationTools();
    static void PurgeAnimationTools();

    // Creation. The armature joins the parent at the parent's own z-order, hidden. Position (0, 0)
    // means the parent's anchor point in its own content; any other position is used as it is.
    engine::Armature *AddAnimation(const std::string &file_path, const std::string &armature_name,
                                   engine::Node *parent, int tag, const engine::Vec2 &position);
    // The row's file and armature, tagged with the id; null (logged) without a row.
    engine::Armature *AddAnimation(int ani_id, engine::Node *parent, const engine::Vec2 &position);
    engine::Armature *AddAnimationAndPlay(int ani_id, engine::Node *parent, const engine::Vec2 &position);
    engine::Armature *AddAnimationAndPlay(const std::string &file_path, const std::string &armature_name,
                                          const std::string &movement_name, engine::Node *parent, int tag,
                                          const engine::Vec2 &position);

    // Playing and seeking: the movement's own loop and blend settings; false (logged) for a missing
    // armature, animation, row or movement.
    bool PlayAnimation(engine::Armature *armature, const std::string &movement_name);
    bool PlayAnimation(engine::Armature *armature, int ani_id);
    bool GoToPlayAnimation(engine::Armature *armature, int ani_id, int frame);
    // Plays on from the movement's last frame.
    bool GoToLastFramePlayAnimation(engine::Armature *armature, int ani_id);
    bool GoToPauseAnimation(engine::Armature *armature, int ani_id, int frame);
    void PauseAnimation(engine::Armature *armature);
    void ResumeAnimation(engine::Armature *armature);
    // Leaves the armature visible.
    void StopAnimation(engine::Armature *armature);
    int GetAnimationCurrentIndex(engine::Armature *armature);

    // Queries; id 0 is no animation.
    bool IsAnimationPlay(engine::Armature *armature);
    // Playing, and the current movement is the row's.
    bool IsAnimationPlay(engine::Armature *armature, int ani_id);
    bool IsAnimationPause(engine::Armature *armature);
    bool IsCurrentAnimationPause(engine::Armature *armature);
    bool IsCurrentAnimationPause(engine::Armature *armature, int ani_id);
    bool IsCurrentAnimation(engine::Armature *armature, int ani_id);
    // In frames; 0 (logged) when the armature lacks the row's movement.
    int GetAnimationDuration(engine::Armature *armature, int ani_id);

    // The sprite becomes the bone's display: added at index 1, shown, and the display at index 0
    // removed, so a bone with one display ends with the sprite alone.
    void ChangeBoneSkin(engine::Armature *armature, const std::string &bone_name, engine::Sprite *sprite);
    // A new sprite of the frame the image widget shows.
    void ChangeBoneSkin(engine::Armature *armature, const std::string &bone_name,
                        engine::ui::ImageView *image);

    // The row's particle file, named after the row, added to the parent at the position. With
    // replace, the parent's particle of that row goes first. Null (logged) without a row or file.
    engine::ParticleSystem *AddParticle(int particle_id, engine::Node *parent, const engine::Vec2 &position,
                                        bool replace);
    // Removes the parent's child named after the row, when there is one; answers the row.
    Particle *RemoveParticle(int particle_id, engine::Node *parent);

    // Editor timeline actions of views: the live view's timeline, when its layout is the view's
    // layout file and the timeline has an animation of that name; null otherwise.
    engine::ui::Timeline *GetUIAnimation(int view_id, const std::string &name);
    void StopUIAnimation(int view_id, const std::string &name);
    // Plays the named animation on the view's root; at its end the member function runs on the
    // target, these tools when the target is null. A missing animation does nothing.
    void PlayUIAnimation(int view_id, const std::string &name, engine::SEL_CallFunc selector,
                         engine::Ref *target = nullptr);

private:
    AnimationTools() = default;
    ~AnimationTools() override = default;

    static AnimationTools *s_instance_;
};
