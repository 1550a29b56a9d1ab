#pragma once
// A game object whose node is an armature or a skeleton-animation node: plays armature movements
// by animation-table id (routing the armature's frame events to a virtual listener), skeleton
// animations by id, and reaches bones and slots. Every operation does nothing (false, null, an empty
// rectangle) when the node is not of the kind it needs.
#include <functional>
#include <string>

#include "Implementary/GameObject/GameObject.h"
#include "Implementary/Screen/SpineTools.h"
#include "engine/anim/ArmatureAnimation.h"

namespace engine {
class Armature;
class Bone;
class SkeletonAnimation;
class Sprite;
class Texture2D;
}  // namespace engine

class GameAniObject : public GameObject {
public:
    static GameAniObject *Create();
    GameAniObject();
    ~GameAniObject() override;

    engine::Armature *armature() const;
    engine::SkeletonAnimation *spine_ani() const;

    void InitAniObj(engine::Armature *armature, bool record);
    // Binds, then plays the animation without a movement callback.
    void InitAniObj(engine::Armature *armature, int ani_id, bool record);
    void InitSpineObj(engine::SkeletonAnimation *skeleton, bool record);

    void ShowAni();
    void HideAni();
    // Shows the node, installs the movement callback and the frame-event listener and plays the
    // row's movement; a failed play leaves neither callback installed. Answers whether it played.
    bool PlayAni(int ani_id, const engine::MovementEventCallback &callback);
    bool PlayAni(const std::string &movement_name, const engine::MovementEventCallback &callback);
    // Plays other_id and, only when that played, ani_id at once in its place; true when both played.
    bool PlayAni(int ani_id, int other_id, const engine::MovementEventCallback &callback);
    // Hides the node when the movement completes or completes a loop.
    bool PlayAniOnce(int ani_id);
    // The movement shown paused at its first frame.
    bool PlayAniPauseToStart(int ani_id);
    // Plays the row's movement from the mirror of the current frame, taken down to a multiple of n
    // (n below 1 counts as 1), so a reversed movement picks up where the forward one stood.
    bool PlayReverseAni(int ani_id, int n);
    // Resumes a paused current movement with the frame-event listener back; false when not paused.
    bool ResumeAni(int ani_id);
    // Both also remove the frame-event listener.
    void PauseAni();
    void StopAni();
    bool IsPlayAni();
    bool IsPlayAni(int ani_id);
    bool IsPauseAni();
    bool IsPauseAni(int ani_id);
    bool IsCurrentAni(int ani_id);

    // The bone's display node when it shows a sprite; null (logged when the bone is missing) otherwise.
    engine::Sprite *GetBone(const std::string &bone_name);
    // The bone sprite's content rectangle at (0, 0) or at its world origin; empty without one.
    engine::Rect GetBoneArea(const std::string &bone_name);
    engine::Rect GetBoneAreaInWorld(const std::string &bone_name);
    void SetAniBoneVisible(const std::string &bone_name, bool visible);
    // The bone shows its display of that index.
    void RefreshAniRes(const std::string &bone_name, int display_index);

    void StopSpine();
    bool PlaySpine(int ani_id, const SpineTrackCallback &start, const SpineTrackCallback &end,
                   const SpineLoopCallback &complete, const SpineEventCallback &event, bool loop);
    bool PlayMixSpine(int a, int b, bool mix, float delay, bool loop_b, const SpineTrackCallback &start,
                      const SpineTrackCallback &end, const SpineLoopCallback &complete,
                      const SpineEventCallback &event);
    bool PlayMix3Spine(int a, int b, int c, bool mix_ab, bool mix_bc, float delay_b, float delay_c,
                       const SpineTrackCallback &start, const SpineTrackCallback &end,
                       const SpineLoopCallback &complete, const SpineEventCallback &event);
    bool PlayMix3Spine(int a, int b, int c, bool mix_ab, bool mix_bc, float delay_b, float delay_c,
                       const SpineTools::Callback &callback_a, const SpineTools::Callback &callback_b,
                       const SpineTools::Callback &callback_c, const SpineEventCallback &event);
    bool PlayMixBackSpine(int a, int b, bool mix_ab, bool mix_ba, float delay,
                          const SpineTrackCallback &start, const SpineTrackCallback &end,
                          const SpineLoopCallback &complete, const SpineEventCallback &event);
    bool RefreshSpineSlotAttachment(const std::string &slot, const std::string &attachment);
    bool changeslotToAttachment(const std::string &slot, const std::string &attachment,
                                engine::Texture2D *texture);

    void StopAll() override;
    void CopyFrom(GameObject *other) override;
    // Armatures: the content size times the scale, at (0, 0) or at the world origin; otherwise as
    // for widgets.
    engine::Rect GetObjArea() override;
    engine::Rect GetObjAreaInWorld() override;
    void Ready() override;
    void Active() override;
    void Clear() override;
    void Lock() override;
    void UnLock() override;

    // Every frame event of a movement this object played.
    virtual void AnimationFrameEventListener(engine::Bone *bone, const std::string &event_name,
                                             int origin_frame, int current_frame);

protected:
    // The armature's frame events go to AnimationFrameEventListener.
    void SetFrameEventListener(engine::Armature *armature);
    static void ClearAnimationCallbacks(engine::Armature *armature);
    // Shows the armature, sets its callbacks and plays; the callbacks are taken back when play fails.
    bool PlayWithCallbacks(const engine::MovementEventCallback &callback,
                           const std::function<bool(engine::Armature *)> &play);

private:
    engine::SharedFunction<void(engine::Bone *, const std::string &, int, int)> frame_listener_;
};
