#pragma once
// Creates and plays skeletal animations by table id (rows of type 2), queues two or three of them
// with cross-fades, installs the start, end, completion and key-event listeners, changes what slots
// show, reads and sets a slot bone's geometry and a slot's alpha, and tweens one slot with the slot
// actions. Skeleton nodes are created hidden; playing shows them. All queues play on track 0.
// One heap instance, made on first use and purged at shutdown.
#include <functional>
#include <string>

#include "engine/anim/SkeletonTrackEntry.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class SkeletonAnimation;
class SkeletonAttachment;
class SkeletonSlot;
class Texture2D;
}  // namespace engine

// A start or an end on a track; an empty function means none.
using SpineTrackCallback = engine::SkeletonTrackListener;
// One pass of an animation completed (track, passes so far).
using SpineLoopCallback = engine::SkeletonCompleteListener;
// A key event with the runtime's event record.
using SpineEventCallback = engine::SkeletonEventListener;

class SpineTools : public engine::Ref {
public:
    using Callback = std::function<void()>;

    static SpineTools *SharedSpineTools();
    static void PurgeSpineTools();

    // Creation. The node joins the parent at the parent's own z-order, hidden. Position (0, 0) means
    // the parent's anchor point in its own content; any other position is used as it is. With
    // use_cache the node shares its pair's data through SpineCache; otherwise it loads its own.
    engine::SkeletonAnimation *AddAnimation(const std::string &json_path, const std::string &atlas_path,
                                            engine::Node *parent, int tag, const engine::Vec2 &position,
                                            bool use_cache);
    // The row's files, tagged with the id; null without a row (logged) or for a row of another type.
    engine::SkeletonAnimation *AddAnimation(int ani_id, engine::Node *parent, const engine::Vec2 &position,
                                            bool use_cache);
    // Also loops the row's animation, without listeners.
    engine::SkeletonAnimation *AddAnimationAndPlay(int ani_id, engine::Node *parent,
                                                   const engine::Vec2 &position, bool use_cache);
    engine::SkeletonAnimation *AddAnimationAndPlay(const std::string &json_path,
                                                   const std::string &atlas_path,
                                                   const std::string &animation_name, engine::Node *parent,
                                                   int tag, const engine::Vec2 &position, bool use_cache);

    // Each non-empty listener replaces the node's listener of its kind (an empty one keeps the one
    // installed before); the node shows and the animation plays on track 0. False (logged) when the
    // runtime refuses it.
    bool PlayAnimation(engine::SkeletonAnimation *node, const std::string &animation_name,
                       const SpineTrackCallback &start, const SpineTrackCallback &end,
                       const SpineLoopCallback &complete, const SpineEventCallback &event, bool loop);
    bool PlayAnimation(engine::SkeletonAnimation *node, int ani_id, const SpineTrackCallback &start,
                       const SpineTrackCallback &end, const SpineLoopCallback &complete,
                       const SpineEventCallback &event, bool loop);
    // Clears every track, then removes the four node listeners.
    void StopAnimation(engine::SkeletonAnimation *node);
    // The animation stands still while the node is paused.
    void PauseAnimation(engine::SkeletonAnimation *node);
    void ResumeAnimation(engine::SkeletonAnimation *node);
    // Seconds; 0 for a missing node, row or animation.
    float GetAnimationDuration(engine::SkeletonAnimation *node, const std::string &animation_name);
    float GetAnimationDuration(engine::SkeletonAnimation *node, int ani_id);

    // Queues with cross-fades. Each shows the node and answers false as soon as the runtime refuses
    // a step. The id forms answer false for a missing row before touching the node.
    //
    // a loops; b follows after the delay (a delay of 0 or less: at the end of a's pass), with a mix
    // of 0.15 x duration(a) when asked; the listeners go on b's entry.
    bool PlayMixAnimation(engine::SkeletonAnimation *node, const std::string &a, const std::string &b,
                          bool mix, float delay, bool loop_b, const SpineTrackCallback &start,
                          const SpineTrackCallback &end, const SpineLoopCallback &complete,
                          const SpineEventCallback &event);
    bool PlayMixAnimation(engine::SkeletonAnimation *node, int a, int b, bool mix, float delay, bool loop_b,
                          const SpineTrackCallback &start, const SpineTrackCallback &end,
                          const SpineLoopCallback &complete, const SpineEventCallback &event);
    // a loops; b loops after delay_b; c plays once after delay_c; mixes of 0.2 x the outgoing
    // duration when asked; the listeners go on c's entry.
    bool PlayMix3Animation(engine::SkeletonAnimation *node, const std::string &a, const std::string &b,
                           const std::string &c, bool mix_ab, bool mix_bc, float delay_b, float delay_c,
                           const SpineTrackCallback &start, const SpineTrackCallback &end,
                           const SpineLoopCallback &complete, const SpineEventCallback &event);
    bool PlayMix3Animation(engine::SkeletonAnimation *node, int a, int b, int c, bool mix_ab, bool mix_bc,
                           float delay_b, float delay_c, const SpineTrackCallback &start,
                           const SpineTrackCallback &end, const SpineLoopCallback &complete,
                           const SpineEventCallback &event);
    // The same queue; each entry runs its own callback at every completed pass, the event listener
    // goes on c's entry.
    bool PlayMix3Animation(engine::SkeletonAnimation *node, const std::string &a, const std::string &b,
                           const std::string &c, bool mix_ab, bool mix_bc, float delay_b, float delay_c,
                           const Callback &callback_a, const Callback &callback_b, const Callback &callback_c,
                           const SpineEventCallback &event);
    bool PlayMix3Animation(engine::SkeletonAnimation *node, int a, int b, int c, bool mix_ab, bool mix_bc,
                           float delay_b, float delay_c, const Callback &callback_a,
                           const Callback &callback_b, const Callback &callback_c,
                           const SpineEventCallback &event);
    // a loops; b plays once after the delay; a once more after b; mixes of 0.15 x the outgoing
    // duration when asked; the listeners go on that last pass of a.
    bool PlayMixBackAnimation(engine::SkeletonAnimation *node, const std::string &a, const std::string &b,
                              bool mix_ab, bool mix_ba, float delay, const SpineTrackCallback &start,
                              const SpineTrackCallback &end, const SpineLoopCallback &complete,
                              const SpineEventCallback &event);
    bool PlayMixBackAnimation(engine::SkeletonAnimation *node, int a, int b, bool mix_ab, bool mix_ba,
                              float delay, const SpineTrackCallback &start, const SpineTrackCallback &end,
                              const SpineLoopCallback &complete, const SpineEventCallback &event);

    // Slot skins, by slot name; a slot the skeleton lacks is logged and changes nothing.
    // The slot shows the named attachment; "" empties it.
    bool UpdateSlotSkin(engine::SkeletonAnimation *node, const std::string &slot,
                        const std::string &attachment);
    // The destination's slot shows what the source's slot shows, or nothing.
    void CopySlotSkin(engine::SkeletonAnimation *destination, engine::SkeletonAnimation *source,
                      const std::string &slot);
    // The first attachment the default skin holds for the slot, or nothing.
    void SetSlotDefaultSkin(engine::SkeletonAnimation *node, const std::string &slot);
    // The slot's named attachment shows the whole texture from now on, on this node only, and the
    // slot shows it.
    bool changeslotToAttachment(engine::SkeletonAnimation *node, const std::string &slot,
                                const std::string &attachment, engine::Texture2D *texture);
    // The image, through the texture cache, shown in the slot as a new region attachment.
    bool ReplaceSlotSkin(engine::SkeletonAnimation *node, const std::string &image_path,
                         const std::string &slot);
    engine::SkeletonSlot *GetSlot(engine::SkeletonAnimation *node, const std::string &slot);
    bool IsDisplaySkin(engine::SkeletonAnimation *node, const std::string &slot);
    // "" when the slot shows nothing.
    std::string GetDisplaySkinName(engine::SkeletonAnimation *node, const std::string &slot);
    engine::SkeletonAttachment *GetAttachment(engine::SkeletonAnimation *node, const std::string &slot,
                                              const std::string &attachment);

    // A slot's geometry is its bone's local pose; its alpha (0 to 1) is the slot colour's.
    engine::Vec2 GetSlotPos(engine::SkeletonSlot *slot);
    void SetSlotPos(engine::SkeletonSlot *slot, const engine::Vec2 &position);
    // Degrees.
    float GetSlotRotate(engine::SkeletonSlot *slot);
    void SetSlotRotate(engine::SkeletonSlot *slot, float rotation);
    engine::Vec2 GetSlotScale(engine::SkeletonSlot *slot);
    void SetSlotScale(engine::SkeletonSlot *slot, float scale_x, float scale_y);
    void UpdateSlotScale(engine::SkeletonAnimation *node, const std::string &slot, float scale_x,
                         float scale_y);
    void UpdateSlotScale(engine::SkeletonAnimation *node, const std::string &slot, float scale);
    float GetSlotAlpha(engine::SkeletonSlot *slot);
    void SetSlotAlpha(engine::SkeletonSlot *slot, float alpha);
    void UpdateSlotAlpha(engine::SkeletonAnimation *node, const std::string &slot, float alpha);
    // The node's origin in world space plus the slot bone's position in the skeleton.
    engine::Vec2 GetSlotWorldPos(engine::SkeletonAnimation *node, const std::string &slot);

    // Slot tweens: one action chain on the node, which shows first; the callback (when not empty)
    // runs at the end. Those that stop the node's running actions first say so.
    //
    // Stops; alpha 0, then fades in.
    void SlotFadeIn(engine::SkeletonAnimation *node, const std::string &slot, float time,
                    const Callback &callback);
    void SlotFadeOut(engine::SkeletonAnimation *node, const std::string &slot, float time,
                     const Callback &callback);
    // Alpha 0 and scale 0; then alpha 1 at once and a scale to (1, 1).
    void SlotScaleIn(engine::SkeletonAnimation *node, const std::string &slot, float time,
                     const Callback &callback);
    // Stops; scales to (0, 0).
    void SlotScaleOut(engine::SkeletonAnimation *node, const std::string &slot, float time,
                      const Callback &callback);
    // Stops; alpha 0 and scale 0, then fades in and scales to (1, 1) together.
    void SlotFadeScaleIn(engine::SkeletonAnimation *node, const std::string &slot, float time,
                         const Callback &callback);
    // Stops; fades out and scales to (0, 0) together.
    void SlotFadeScaleOut(engine::SkeletonAnimation *node, const std::string &slot, float time,
                          const Callback &callback);
    // Stops; a 0.56 s pop-in from scale 0 through six squash steps to the slot's own scale (with
    // keep_scale) or (1, 1), after the delay when it is above 0.
    void SlotAppearAction(engine::SkeletonAnimation *node, const std::string &slot, const Callback &callback,
                          float delay, bool keep_scale);
    // A 0.4 s squash down to scale 0, after the delay when it is above 0; the slot stays at 0. A
    // callback runs 0.1 s after that.
    void SlotDisappearAction(engine::SkeletonAnimation *node, const std::string &slot,
                             const Callback &callback, float delay, bool keep_scale);

private:
    SpineTools() = default;
    ~SpineTools() override = default;

    static SpineTools *s_instance_;
};
