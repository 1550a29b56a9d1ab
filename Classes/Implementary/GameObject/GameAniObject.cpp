/*
 * Wraps one node that is either an armature or a Spine skeleton and plays, pauses, queries and
 * measures it. Each call casts the shared node to the kind it needs, so a call meant for the other
 * kind answers false, null or an empty area, or falls back to the base class. Armature plays set
 * their callbacks before the animation starts and take them off again if it is refused. Frame
 * events reach a virtual listener through a lambda that checks that the object still exists. The
 * table lookups and the animation work itself are left to the shared tools.
 */
#include "Implementary/GameObject/GameAniObject.h"

#include "Implementary/Data/Static/AniTbl.h"
#include "Implementary/Screen/AnimationTools.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/anim/Armature.h"
#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"

using engine::Armature;
using engine::Rect;
using engine::Vec2;

namespace {

AnimationTools *Tools() {
    return AnimationTools::SharedAnimationTools();
}

SpineTools *Spine() {
    return SpineTools::SharedSpineTools();
}

}  // namespace

GameAniObject *GameAniObject::Create() {
    GameAniObject *object = new GameAniObject();
    object->autorelease();
    return object;
}

GameAniObject::GameAniObject() = default;

GameAniObject::~GameAniObject() = default;

// Null both for a missing node and for a skeleton; the armature methods below rely on this one
// test for both cases.
Armature *GameAniObject::armature() const {
    return dynamic_cast<Armature *>(node_);
}

engine::SkeletonAnimation *GameAniObject::spine_ani() const {
    return dynamic_cast<engine::SkeletonAnimation *>(node_);
}

void GameAniObject::InitAniObj(Armature *armature, bool record) {
    InitObj(armature, record);
}

// The node must be stored before the play, because the play finds its armature through it. The
// result of the play is not reported, so a refused id still leaves the object initialised.
void GameAniObject::InitAniObj(Armature *armature, int ani_id, bool record) {
    InitObj(armature, record);
    PlayAni(ani_id, engine::MovementEventCallback());
}

void GameAniObject::InitSpineObj(engine::SkeletonAnimation *skeleton, bool record) {
    InitObj(skeleton, record);
}

void GameAniObject::ShowAni() {
    SetVisible(true);
}

void GameAniObject::HideAni() {
    SetVisible(false);
}

void GameAniObject::SetFrameEventListener(Armature *armature) {
    // Made once and shared with every armature it is set on: each play sets it again.
    if (!frame_listener_) {
        // Through the life cell: the armature may outlive an object held by value in a view.
        std::shared_ptr<GameObject *> life = this->life();
        // The lambda reads the object through the cell at each event, so one listener stays valid
        // for as long as an armature keeps it. A null cell means the object is gone.
        frame_listener_ = [life](engine::Bone *bone, const std::string &name, int origin, int current) {
            auto *self = static_cast<GameAniObject *>(*life);
            if (!self) return;
            // Held across the call, since a listener may release the object that is running it.
            self->retain();
            self->AnimationFrameEventListener(bone, name, origin, current);
            self->release();
        };
    }
    armature->getAnimation()->setFrameEventCallFunc(frame_listener_);
}

// Empty callbacks replace both hooks, so the armature no longer holds the closures or what they
// captured.
void GameAniObject::ClearAnimationCallbacks(Armature *armature) {
    armature->getAnimation()->setMovementEventCallFunc(engine::MovementEventCallback());
    armature->getAnimation()->setFrameEventCallFunc(engine::FrameEventCallback());
}

// The common path of the armature plays: show, hook, then start. Both callbacks are in place
// before the start so that events raised by it are delivered. On failure both are cleared,
// including any left from an earlier animation, while the node stays visible.
bool GameAniObject::PlayWithCallbacks(const engine::MovementEventCallback &callback,
                                      const std::function<bool(Armature *)> &play) {
    Armature *arm = armature();
    if (!arm) return false;
    ShowAni();
    arm->getAnimation()->setMovementEventCallFunc(callback);
    SetFrameEventListener(arm);
    if (play(arm)) return true;
    ClearAnimationCallbacks(arm);
    return false;
}

bool GameAniObject::PlayAni(int ani_id, const engine::MovementEventCallback &callback) {
    return PlayWithCallbacks(callback,
                             [ani_id](Armature *arm) { return Tools()->PlayAnimation(arm, ani_id); });
}

bool GameAniObject::PlayAni(const std::string &movement_name, const engine::MovementEventCallback &callback) {
    // Capturing the name by reference is enough because the lambda runs before this call returns
    // and is not stored.
    return PlayWithCallbacks(
        callback, [&movement_name](Armature *arm) { return Tools()->PlayAnimation(arm, movement_name); });
}

bool GameAniObject::PlayAni(int ani_id, int other_id, const engine::MovementEventCallback &callback) {
    return PlayWithCallbacks(callback, [ani_id, other_id](Armature *arm) {
        // The other animation starts first and ani_id directly after it, so ani_id is the one
        // played last. If the first is refused, the second is not tried and the whole play counts
        // as failed.
        return Tools()->PlayAnimation(arm, other_id) && Tools()->PlayAnimation(arm, ani_id);
    });
}

// Hides the object when the movement ends. A looping movement counts as ended after its first
// pass, because LOOP_COMPLETE hides it as well. Hiding does not stop the animation.
bool GameAniObject::PlayAniOnce(int ani_id) {
    std::shared_ptr<GameObject *> life = this->life();
    return PlayAni(ani_id, [life](Armature *, engine::MovementEventType type, const std::string &) {
        GameObject *self = *life;
        if (!self) return;
        if (type == engine::MovementEventType::COMPLETE || type == engine::MovementEventType::LOOP_COMPLETE)
            self->SetVisible(false);
    });
}

// Shows the object held on frame 0 of the animation. The movement callback is not touched, so a
// failure has only the frame callback to take back.
bool GameAniObject::PlayAniPauseToStart(int ani_id) {
    Armature *arm = armature();
    if (!arm) return false;
    ShowAni();
    SetFrameEventListener(arm);
    if (Tools()->GoToPauseAnimation(arm, ani_id, 0)) return true;
    arm->getAnimation()->setFrameEventCallFunc(engine::FrameEventCallback());
    return false;
}

// Starts ani_id at the mirror image of the frame now showing, so that an opposite movement can
// take over midway. The position is rounded down to a multiple of n first. With a duration of 30,
// current frame 12 and n of 5, 12 becomes 10 and the start is 30 - 1 - 10 = 19; with n of 1 it is
// 17.
bool GameAniObject::PlayReverseAni(int ani_id, int n) {
    Armature *arm = armature();
    if (!arm) return false;
    SetFrameEventListener(arm);
    Ani *row = AniTbl::SharedAniTbl()->ani(ani_id);
    if (!row) {
        GAME_CHECK_FAILED();
        return false;
    }
    // n is a divisor below, so zero and negative values become 1, which means no rounding.
    if (n <= 0) n = 1;
    engine::ArmatureAnimation *animation = arm->getAnimation();
    // Read before the new play, which changes the current frame. A negative index counts as frame
    // 0, giving a start at the last frame.
    const int current = animation->getCurrentFrameIndex() < 0 ? 0 : animation->getCurrentFrameIndex();
    const int duration = animation->getMovementDuration(row->ani_name());
    if (!Tools()->PlayAnimation(arm, ani_id)) return false;
    int frame = duration - 1 - n * (current / n);
    // A frame of another, longer movement must not send the jump outside this one.
    if (frame > duration - 1) frame = duration - 1;
    // Current frame 50 against a duration of 30 with n of 1 gives 29 - 50 = -21, which becomes 0.
    // This check comes last so that a duration of 0, whose last frame would be -1, also ends at 0.
    if (frame < 0) frame = 0;
    animation->gotoAndPlay(frame);
    return true;
}

// Continues whatever movement is paused; ani_id is only checked against the table and does not
// select it. A caller that needs a particular animation asks IsPauseAni(ani_id) first, as
// PlayFramePhase does. Answers false when nothing is paused.
bool GameAniObject::ResumeAni(int ani_id) {
    Armature *arm = armature();
    if (!arm) return false;
    if (!AniTbl::SharedAniTbl()->ani(ani_id)) GAME_CHECK_FAILED();
    if (!Tools()->IsAnimationPause(arm)) return false;
    // PauseAni took the frame callback off, so it must be hooked again before the movement runs
    // on, or its frame events would be lost.
    SetFrameEventListener(arm);
    Tools()->ResumeAnimation(arm);
    return true;
}

void GameAniObject::PauseAni() {
    Armature *arm = armature();
    if (!arm) return;
    Tools()->PauseAnimation(arm);
    // Only the frame callback is removed. The movement callback is left alone here, which is why
    // ResumeAni has no need to set it.
    arm->getAnimation()->setFrameEventCallFunc(engine::FrameEventCallback());
}

void GameAniObject::StopAni() {
    Armature *arm = armature();
    if (!arm) return;
    Tools()->StopAnimation(arm);
    arm->getAnimation()->setFrameEventCallFunc(engine::FrameEventCallback());
}

bool GameAniObject::IsPlayAni() {
    Armature *arm = armature();
    return arm && Tools()->IsAnimationPlay(arm);
}

bool GameAniObject::IsPlayAni(int ani_id) {
    Armature *arm = armature();
    return arm && Tools()->IsAnimationPlay(arm, ani_id);
}

bool GameAniObject::IsPauseAni() {
    Armature *arm = armature();
    return arm && Tools()->IsAnimationPause(arm);
}

// Asks about this animation in particular, whereas the version without an id accepts any paused
// one.
bool GameAniObject::IsPauseAni(int ani_id) {
    Armature *arm = armature();
    return arm && Tools()->IsCurrentAnimationPause(arm, ani_id);
}

bool GameAniObject::IsCurrentAni(int ani_id) {
    Armature *arm = armature();
    return arm && Tools()->IsCurrentAnimation(arm, ani_id);
}

// An unknown bone name is reported as a failed check, but a bone that currently displays something
// other than a sprite is an ordinary case and quietly gives null.
engine::Sprite *GameAniObject::GetBone(const std::string &bone_name) {
    Armature *arm = armature();
    if (!arm) return nullptr;
    engine::Bone *bone = arm->getBone(bone_name);
    if (!bone) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    if (bone->getDisplayType() != engine::BoneDisplayType::SPRITE) return nullptr;
    return dynamic_cast<engine::Sprite *>(bone->getDisplayRenderNode());
}

// The area in the sprite's own space: its corner is (0, 0) and its size is the unscaled content
// size. Without a sprite the rectangle is empty.
Rect GameAniObject::GetBoneArea(const std::string &bone_name) {
    engine::Sprite *sprite = GetBone(bone_name);
    if (!sprite) return Rect();
    return Rect(Vec2(), sprite->getContentSize());
}

Rect GameAniObject::GetBoneAreaInWorld(const std::string &bone_name) {
    engine::Sprite *sprite = GetBone(bone_name);
    if (!sprite) return Rect();
    // The sprite's local origin is converted to world space, while the size stays the content
    // size. A 40 by 20 sprite whose origin lands on (300, 200) gives (300, 200, 40, 20).
    return Rect(sprite->convertToWorldSpace(Vec2()), sprite->getContentSize());
}

void GameAniObject::SetAniBoneVisible(const std::string &bone_name, bool visible) {
    Armature *arm = armature();
    if (!arm) return;
    engine::Bone *bone = arm->getBone(bone_name);
    if (!bone) {
        GAME_CHECK_FAILED();
        return;
    }
    // Acts on the node the bone displays at this moment; a bone that displays nothing is left
    // alone.
    if (engine::Node *display = bone->getDisplayRenderNode()) display->setVisible(visible);
}

void GameAniObject::RefreshAniRes(const std::string &bone_name, int display_index) {
    Armature *arm = armature();
    if (!arm) return;
    engine::Bone *bone = arm->getBone(bone_name);
    if (!bone) {
        GAME_CHECK_FAILED();
        return;
    }
    bone->changeDisplayWithIndex(display_index, true);
}

void GameAniObject::StopSpine() {
    if (engine::SkeletonAnimation *skeleton = spine_ani()) Spine()->StopAnimation(skeleton);
}

bool GameAniObject::PlaySpine(int ani_id, const SpineTrackCallback &start, const SpineTrackCallback &end,
                              const SpineLoopCallback &complete, const SpineEventCallback &event, bool loop) {
    engine::SkeletonAnimation *skeleton = spine_ani();
    // The cast is tested first, so the tools are not called for an armature or a missing node and
    // the answer is false. The other Spine methods below follow the same pattern.
    return skeleton && Spine()->PlayAnimation(skeleton, ani_id, start, end, complete, event, loop);
}

bool GameAniObject::PlayMixSpine(int a, int b, bool mix, float delay, bool loop_b,
                                 const SpineTrackCallback &start, const SpineTrackCallback &end,
                                 const SpineLoopCallback &complete, const SpineEventCallback &event) {
    engine::SkeletonAnimation *skeleton = spine_ani();
    return skeleton &&
           Spine()->PlayMixAnimation(skeleton, a, b, mix, delay, loop_b, start, end, complete, event);
}

bool GameAniObject::PlayMix3Spine(int a, int b, int c, bool mix_ab, bool mix_bc, float delay_b, float delay_c,
                                  const SpineTrackCallback &start, const SpineTrackCallback &end,
                                  const SpineLoopCallback &complete, const SpineEventCallback &event) {
    engine::SkeletonAnimation *skeleton = spine_ani();
    return skeleton && Spine()->PlayMix3Animation(skeleton, a, b, c, mix_ab, mix_bc, delay_b, delay_c, start,
                                                  end, complete, event);
}

// Takes a separate callback set for each of the three animations, where the overload above shares
// one set of start, end and complete. The event callback is common to all three in both.
bool GameAniObject::PlayMix3Spine(int a, int b, int c, bool mix_ab, bool mix_bc, float delay_b, float delay_c,
                                  const SpineTools::Callback &callback_a,
                                  const SpineTools::Callback &callback_b,
                                  const SpineTools::Callback &callback_c, const SpineEventCallback &event) {
    engine::SkeletonAnimation *skeleton = spine_ani();
    return skeleton && Spine()->PlayMix3Animation(skeleton, a, b, c, mix_ab, mix_bc, delay_b, delay_c,
                                                  callback_a, callback_b, callback_c, event);
}

bool GameAniObject::PlayMixBackSpine(int a, int b, bool mix_ab, bool mix_ba, float delay,
                                     const SpineTrackCallback &start, const SpineTrackCallback &end,
                                     const SpineLoopCallback &complete, const SpineEventCallback &event) {
    engine::SkeletonAnimation *skeleton = spine_ani();
    return skeleton &&
           Spine()->PlayMixBackAnimation(skeleton, a, b, mix_ab, mix_ba, delay, start, end, complete, event);
}

bool GameAniObject::RefreshSpineSlotAttachment(const std::string &slot, const std::string &attachment) {
    engine::SkeletonAnimation *skeleton = spine_ani();
    return skeleton && Spine()->UpdateSlotSkin(skeleton, slot, attachment);
}

bool GameAniObject::changeslotToAttachment(const std::string &slot, const std::string &attachment,
                                           engine::Texture2D *texture) {
    engine::SkeletonAnimation *skeleton = spine_ani();
    return skeleton && Spine()->changeslotToAttachment(skeleton, slot, attachment, texture);
}

// The base class stops its own work first, then the armature is stopped. Unlike StopAni this
// leaves the frame callback hooked, and a skeleton gets no extra stop here.
void GameAniObject::StopAll() {
    GameObject::StopAll();
    if (Armature *arm = armature()) Tools()->StopAnimation(arm);
}

void GameAniObject::CopyFrom(GameObject *other) {
    // The cast also turns a null source away. An accepted source is copied by the base class
    // alone, so no animation state is carried over here.
    if (!dynamic_cast<GameAniObject *>(other)) return;
    GameObject::CopyFrom(other);
}

Rect GameAniObject::GetObjArea() {
    Armature *arm = armature();
    if (!arm) return GameObject::GetObjArea();
    // The armature's own scale is applied to its content size: 200 by 100 at scale 0.5 gives 100
    // by 50. Other nodes use the base class's measure.
    return Rect(0.0f, 0.0f, arm->getContentSize().width * arm->getScaleX(),
                arm->getContentSize().height * arm->getScaleY());
}

Rect GameAniObject::GetObjAreaInWorld() {
    Armature *arm = armature();
    if (!arm) return GameObject::GetObjAreaInWorld();
    // The position comes from the full conversion to world space, but the size below is multiplied
    // by the armature's own scale only, as in GetObjArea.
    const Vec2 origin = arm->convertToWorldSpace(Vec2());
    return Rect(origin.x, origin.y, arm->getContentSize().width * arm->getScaleX(),
                arm->getContentSize().height * arm->getScaleY());
}

void GameAniObject::Ready() {
    GameObject::Ready();
}

void GameAniObject::Active() {
    GameObject::Active();
}

void GameAniObject::Clear() {
    GameObject::Clear();
}

void GameAniObject::Lock() {
    GameObject::Lock();
}

void GameAniObject::UnLock() {
    GameObject::UnLock();
}

// Empty on purpose of the hook: plays connect frame events for every object of this class, and one
// that does not care drops them here. GameAniEventObject overrides this to reach its stored
// handler.
void GameAniObject::AnimationFrameEventListener(engine::Bone * /*bone*/, const std::string & /*event_name*/,
                                                int /*origin_frame*/, int /*current_frame*/) {}
