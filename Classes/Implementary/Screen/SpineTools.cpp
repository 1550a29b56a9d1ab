/*
 * Adds skeleton animations to parent nodes, plays them singly or as cross-faded queues on track 0,
 * and changes single slots: their attachment, bone geometry, alpha and timed tweens. A node is
 * added hidden and shown once something is played or tweened on it. Calls that take table ids look
 * the names up in AniTbl, then hand over to the overload that takes names. Slots are found by name
 * through GetSlot, and a tween runs as one action sequence on the skeleton node, its callback
 * last. A null node or a missing table row is reported through GAME_CHECK_FAILED and ends the call
 * early.
 */
#include "Implementary/Screen/SpineTools.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "Implementary/Data/Static/AniTbl.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/SlotFadeIn.h"
#include "Shared/Tools/SlotFadeOut.h"
#include "Shared/Tools/SlotScaleTo.h"
#include "Shared/Tools/SpineCache.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonBone.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSlot.h"
#include "engine/base/Log.h"

namespace {

// Cross-fade shares of the outgoing animation's duration.
const float kMixShare = 0.15f;
// Used by the three-step queues, kMixShare by the others. An outgoing animation of 2 s mixes for
// 0.4 s with this share and for 0.3 s with the other.
const float kMix3Share = 0.2f;

// (0, 0) stands for the parent's anchor point in its own content.
engine::Vec2 PlaceInParent(const engine::Node *parent, const engine::Vec2 &position) {
    // An exact test: a caller that really wants the parent's origin has to pass a tiny non-zero
    // value. For a parent of 200 x 100 with anchor (0.5, 0.5), a position of (0, 0) becomes (100,
    // 50), while (0, 30) is kept as it is.
    if (position.x != 0.0f || position.y != 0.0f) return position;
    const engine::Size &size = parent->getContentSize();
    const engine::Vec2 &anchor = parent->getAnchorPoint();
    return engine::Vec2(size.width * anchor.x, size.height * anchor.y);
}

// Seconds, 0 when the skeleton lacks the animation: a mix based on it is then 0 s.
float DurationOf(const engine::SkeletonAnimation *node, const std::string &name) {
    // Dereferences the node, so callers check it for null first.
    const engine::SkeletonAnimationData *animation = node->findAnimation(name);
    return animation ? animation->duration : 0.0f;
}

// Names of the table's animations, in order; false when any row is missing.
bool AniNames(std::initializer_list<int> ids, std::vector<std::string> *names) {
    // The order matters, since callers pick the names by index. On a missing row the names found
    // so far stay in the vector, so its content counts only when the result is true.
    for (int id : ids) {
        const Ani *row = AniTbl::SharedAniTbl()->ani(id);
        if (!row) return false;
        names->push_back(row->ani_name());
    }
    return true;
}

// Binds the callbacks to one queued entry, not to the node, so they report on that step of the
// queue alone. Empty callbacks are passed on too, unlike in PlayAnimation, which skips them.
void SetEntryListeners(engine::SkeletonAnimation *node, engine::SkeletonTrackEntry *entry,
                       const SpineTrackCallback &start, const SpineTrackCallback &end,
                       const SpineLoopCallback &complete, const SpineEventCallback &event) {
    node->setTrackStartListener(entry, start);
    node->setTrackEndListener(entry, end);
    node->setTrackCompleteListener(entry, complete);
    node->setTrackEventListener(entry, event);
}

// A completion listener that runs a plain callback, or none for an empty one.
SpineLoopCallback EachPass(const SpineTools::Callback &callback) {
    // Wrapping an empty callback would give a listener that looks set and then calls an empty
    // function at the end of the first pass, so an empty one is returned instead.
    if (!callback) return SpineLoopCallback();
    return [callback](int, int) { callback(); };
}

// The steps, then the callback when there is one, as one action on the node.
void RunChain(engine::Node *node, std::vector<engine::FiniteTimeAction *> steps,
              const SpineTools::Callback &callback) {
    // The callback is the last step of the sequence, so it runs only if the steps before it run to
    // their end. A sequence stopped half way never calls it. The vector is a copy, so the caller's
    // list does not grow.
    if (callback) steps.push_back(engine::CallFunc::create(callback));
    node->runAction(engine::Sequence::create(steps));
}

}  // namespace

SpineTools *SpineTools::s_instance_ = nullptr;

SpineTools *SpineTools::SharedSpineTools() {
    if (!s_instance_) {
        s_instance_ = new SpineTools();
        engine::Log::debug(kGameLogTag, "SpineTools created");
    }
    return s_instance_;
}

void SpineTools::PurgeSpineTools() {
    if (!s_instance_) return;
    engine::safeRelease(s_instance_);
    engine::Log::debug(kGameLogTag, "SpineTools purged");
}

// --- Creation and playing ---

engine::SkeletonAnimation *SpineTools::AddAnimation(const std::string &json_path,
                                                    const std::string &atlas_path, engine::Node *parent,
                                                    int tag, const engine::Vec2 &position, bool use_cache) {
    // Checked before anything is loaded, so a call without a parent creates no skeleton.
    if (!parent) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    engine::SkeletonAnimation *node =
        use_cache ? SpineCache::SharedSpineCache()->AddSpineAni(json_path, atlas_path)
                  : engine::SkeletonAnimation::createWithFile(json_path, atlas_path, 1.0f);
    if (!node) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    node->setTag(tag);
    // The child takes the parent's own z order as its place among the parent's children: under a
    // parent at z 5 it is added at z 5, above siblings at 0.
    parent->addChild(node, parent->getLocalZOrder());
    node->setPosition(PlaceInParent(parent, position));
    // Hidden until PlayAnimation, one of the queues or a slot tween shows it. A caller that only
    // adds the node sees nothing.
    node->setVisible(false);
    return node;
}

// The table id becomes the node's tag, so the child can be found again in its parent by the
// animation's id.
engine::SkeletonAnimation *SpineTools::AddAnimation(int ani_id, engine::Node *parent,
                                                    const engine::Vec2 &position, bool use_cache) {
    const Ani *row = AniTbl::SharedAniTbl()->ani(ani_id);
    if (!row) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    // A row that is no skeleton gives null without a report, whereas a missing row counts as a
    // failed check. Callers have to expect null in both cases.
    if (!row->IsSkeleton()) return nullptr;
    return AddAnimation(row->ani_file_path(), row->ani_file_name(), parent, ani_id, position, use_cache);
}

engine::SkeletonAnimation *SpineTools::AddAnimationAndPlay(int ani_id, engine::Node *parent,
                                                           const engine::Vec2 &position, bool use_cache) {
    engine::SkeletonAnimation *node = AddAnimation(ani_id, parent, position, use_cache);
    if (node) {
        // The row needs no second null check: a node came back, so AddAnimation found the row. The
        // animation loops, and four empty callbacks leave the node's listeners untouched.
        PlayAnimation(node, AniTbl::SharedAniTbl()->ani(ani_id)->ani_name(), nullptr, nullptr, nullptr,
                      nullptr, true);
    }
    return node;
}

engine::SkeletonAnimation *SpineTools::AddAnimationAndPlay(const std::string &json_path,
                                                           const std::string &atlas_path,
                                                           const std::string &animation_name,
                                                           engine::Node *parent, int tag,
                                                           const engine::Vec2 &position, bool use_cache) {
    engine::SkeletonAnimation *node = AddAnimation(json_path, atlas_path, parent, tag, position, use_cache);
    // The result of playing is not passed on. The node is returned even when the skeleton has no
    // animation of that name, so a non-null result only tells that the node was added.
    if (node) PlayAnimation(node, animation_name, nullptr, nullptr, nullptr, nullptr, true);
    return node;
}

bool SpineTools::PlayAnimation(engine::SkeletonAnimation *node, const std::string &animation_name,
                               const SpineTrackCallback &start, const SpineTrackCallback &end,
                               const SpineLoopCallback &complete, const SpineEventCallback &event,
                               bool loop) {
    if (!node) {
        GAME_CHECK_FAILED();
        return false;
    }
    // Only callbacks that are given replace the node's listeners; an empty one keeps what an
    // earlier call installed. If one call sets a complete listener and the next passes none, that
    // listener also hears the second animation. StopAnimation in between removes it. They are set
    // before the animation, so they are in place when it starts.
    if (start) node->setStartListener(start);
    if (end) node->setEndListener(end);
    if (complete) node->setCompleteListener(complete);
    if (event) node->setEventListener(event);
    // Comes before the animation is set, so the node is visible even when the name is unknown and
    // the call returns false.
    node->setVisible(true);
    if (!node->setAnimation(0, animation_name, loop)) {
        GAME_CHECK_FAILED();
        return false;
    }
    return true;
}

bool SpineTools::PlayAnimation(engine::SkeletonAnimation *node, int ani_id, const SpineTrackCallback &start,
                               const SpineTrackCallback &end, const SpineLoopCallback &complete,
                               const SpineEventCallback &event, bool loop) {
    const Ani *row = AniTbl::SharedAniTbl()->ani(ani_id);
    if (!row) {
        GAME_CHECK_FAILED();
        return false;
    }
    // The id serves only to find the name; a null node is caught by the overload called here.
    return PlayAnimation(node, row->ani_name(), start, end, complete, event, loop);
}

// Ends the tracks first and drops the listeners afterwards, so an end reported while the tracks
// are cleared still reaches them. Dropping them gives the next PlayAnimation a fresh start. The
// node stays visible, and slot tweens running on it are not stopped here.
void SpineTools::StopAnimation(engine::SkeletonAnimation *node) {
    if (!node) {
        GAME_CHECK_FAILED();
        return;
    }
    node->clearTracks();
    node->setStartListener(nullptr);
    node->setEndListener(nullptr);
    node->setCompleteListener(nullptr);
    node->setEventListener(nullptr);
}

// Unlike StopAnimation it clears no track and drops no listener, so ResumeAnimation can carry on
// with the same queue.
void SpineTools::PauseAnimation(engine::SkeletonAnimation *node) {
    if (!node) {
        GAME_CHECK_FAILED();
        return;
    }
    node->pause();
}

void SpineTools::ResumeAnimation(engine::SkeletonAnimation *node) {
    if (!node) {
        GAME_CHECK_FAILED();
        return;
    }
    node->resume();
}

// The strict form of DurationOf: an unknown animation is reported here, while the mixes quietly
// take 0 s. The null test comes first because the lookup dereferences the node.
float SpineTools::GetAnimationDuration(engine::SkeletonAnimation *node, const std::string &animation_name) {
    if (!node || !node->findAnimation(animation_name)) {
        GAME_CHECK_FAILED();
        return 0.0f;
    }
    return DurationOf(node, animation_name);
}

float SpineTools::GetAnimationDuration(engine::SkeletonAnimation *node, int ani_id) {
    const Ani *row = AniTbl::SharedAniTbl()->ani(ani_id);
    if (!row) {
        GAME_CHECK_FAILED();
        return 0.0f;
    }
    return GetAnimationDuration(node, row->ani_name());
}

// --- Queues ---

bool SpineTools::PlayMixAnimation(engine::SkeletonAnimation *node, const std::string &a, const std::string &b,
                                  bool mix, float delay, bool loop_b, const SpineTrackCallback &start,
                                  const SpineTrackCallback &end, const SpineLoopCallback &complete,
                                  const SpineEventCallback &event) {
    // Has to precede the mix, because DurationOf dereferences the node.
    if (!node) {
        GAME_CHECK_FAILED();
        return false;
    }
    node->setVisible(true);
    // The mix is taken when b is queued, so it is set first.
    if (mix && !node->setMix(a, b, kMixShare * DurationOf(node, a))) {
        GAME_CHECK_FAILED();
        return false;
    }
    // Both go on track 0, so b takes over from a instead of playing over it. The first one loops
    // and so keeps moving however long b is delayed. If a starts but b can't be queued, the call
    // returns false with a still playing.
    engine::SkeletonTrackEntry *entry =
        node->setAnimation(0, a, true) ? node->addAnimation(0, b, loop_b, delay) : nullptr;
    if (!entry) {
        GAME_CHECK_FAILED();
        return false;
    }
    // Bound to b's entry, so passes of a are not reported to these callbacks.
    SetEntryListeners(node, entry, start, end, complete, event);
    return true;
}

bool SpineTools::PlayMixAnimation(engine::SkeletonAnimation *node, int a, int b, bool mix, float delay,
                                  bool loop_b, const SpineTrackCallback &start, const SpineTrackCallback &end,
                                  const SpineLoopCallback &complete, const SpineEventCallback &event) {
    std::vector<std::string> names;
    // Both names are resolved before the node is touched, so one missing row leaves the current
    // animation running.
    if (!AniNames({a, b}, &names)) {
        GAME_CHECK_FAILED();
        return false;
    }
    return PlayMixAnimation(node, names[0], names[1], mix, delay, loop_b, start, end,
                            complete, event);
}

// Queues a and b as loops and c as a single pass, with the callbacks on c only: complete therefore
// marks the end of the whole queue.
bool SpineTools::PlayMix3Animation(engine::SkeletonAnimation *node, const std::string &a,
                                   const std::string &b, const std::string &c, bool mix_ab, bool mix_bc,
                                   float delay_b, float delay_c, const SpineTrackCallback &start,
                                   const SpineTrackCallback &end, const SpineLoopCallback &complete,
                                   const SpineEventCallback &event) {
    if (!node) {
        GAME_CHECK_FAILED();
        return false;
    }
    node->setVisible(true);
    // The mixes are set before anything is queued, as in PlayMixAnimation. With a of 2 s and b of
    // 1 s, the first change takes 0.4 s and the second 0.2 s. A false flag only skips setMix; it
    // does not write a mix of 0.
    if ((mix_ab && !node->setMix(a, b, kMix3Share * DurationOf(node, a))) ||
        (mix_bc && !node->setMix(b, c, kMix3Share * DurationOf(node, b)))) {
        GAME_CHECK_FAILED();
        return false;
    }
    engine::SkeletonTrackEntry *entry = nullptr;
    // The entry stays null if any of the three steps fails, so the one test below covers them all.
    if (node->setAnimation(0, a, true) && node->addAnimation(0, b, true, delay_b))
        entry = node->addAnimation(0, c, false, delay_c);
    if (!entry) {
        GAME_CHECK_FAILED();
        return false;
    }
    SetEntryListeners(node, entry, start, end, complete, event);
    return true;
}

bool SpineTools::PlayMix3Animation(engine::SkeletonAnimation *node, int a, int b, int c, bool mix_ab,
                                   bool mix_bc, float delay_b, float delay_c, const SpineTrackCallback &start,
                                   const SpineTrackCallback &end, const SpineLoopCallback &complete,
                                   const SpineEventCallback &event) {
    std::vector<std::string> names;
    if (!AniNames({a, b, c}, &names)) {
        GAME_CHECK_FAILED();
        return false;
    }
    return PlayMix3Animation(node, names[0], names[1], names[2], mix_ab, mix_bc,
                             delay_b, delay_c, start, end, complete, event);
}

// Same queue as the overload above, but with a plain callback for each of the three steps in place
// of start, end and complete listeners on the last.
bool SpineTools::PlayMix3Animation(engine::SkeletonAnimation *node, const std::string &a,
                                   const std::string &b, const std::string &c, bool mix_ab, bool mix_bc,
                                   float delay_b, float delay_c, const Callback &callback_a,
                                   const Callback &callback_b, const Callback &callback_c,
                                   const SpineEventCallback &event) {
    if (!node) {
        GAME_CHECK_FAILED();
        return false;
    }
    node->setVisible(true);
    if ((mix_ab && !node->setMix(a, b, kMix3Share * DurationOf(node, a))) ||
        (mix_bc && !node->setMix(b, c, kMix3Share * DurationOf(node, b)))) {
        GAME_CHECK_FAILED();
        return false;
    }
    // Each step is queued only if the one before it succeeded, so a non-null entry_c proves that
    // the other two entries are valid as well.
    engine::SkeletonTrackEntry *entry_a = node->setAnimation(0, a, true);
    engine::SkeletonTrackEntry *entry_b = entry_a ? node->addAnimation(0, b, true, delay_b) : nullptr;
    engine::SkeletonTrackEntry *entry_c = entry_b ? node->addAnimation(0, c, false, delay_c) : nullptr;
    if (!entry_c) {
        GAME_CHECK_FAILED();
        return false;
    }
    // The callbacks of a and b run once per finished pass, as both loop: if a goes round three
    // times before b takes over, callback_a runs three times. A caller that wants a single call
    // has to count for itself. The last animation does not loop.
    node->setTrackCompleteListener(entry_a, EachPass(callback_a));
    node->setTrackCompleteListener(entry_b, EachPass(callback_b));
    node->setTrackCompleteListener(entry_c, EachPass(callback_c));
    // Animation events are reported for c only.
    node->setTrackEventListener(entry_c, event);
    return true;
}

bool SpineTools::PlayMix3Animation(engine::SkeletonAnimation *node, int a, int b, int c, bool mix_ab,
                                   bool mix_bc, float delay_b, float delay_c, const Callback &callback_a,
                                   const Callback &callback_b, const Callback &callback_c,
                                   const SpineEventCallback &event) {
    std::vector<std::string> names;
    if (!AniNames({a, b, c}, &names)) {
        GAME_CHECK_FAILED();
        return false;
    }
    return PlayMix3Animation(node, names[0], names[1], names[2], mix_ab, mix_bc,
                             delay_b, delay_c, callback_a, callback_b, callback_c, event);
}

// Plays a in a loop, then b once, then a once more without looping. The delay holds back b only;
// the return to a is queued with 0.
bool SpineTools::PlayMixBackAnimation(engine::SkeletonAnimation *node, const std::string &a,
                                      const std::string &b, bool mix_ab, bool mix_ba, float delay,
                                      const SpineTrackCallback &start, const SpineTrackCallback &end,
                                      const SpineLoopCallback &complete, const SpineEventCallback &event) {
    if (!node) {
        GAME_CHECK_FAILED();
        return false;
    }
    node->setVisible(true);
    // The way there and the way back are separate pairs with separate times: with a of 2 s and b
    // of 1 s, a to b mixes for 0.3 s and b to a for 0.15 s.
    if ((mix_ab && !node->setMix(a, b, kMixShare * DurationOf(node, a))) ||
        (mix_ba && !node->setMix(b, a, kMixShare * DurationOf(node, b)))) {
        GAME_CHECK_FAILED();
        return false;
    }
    engine::SkeletonTrackEntry *entry = nullptr;
    if (node->setAnimation(0, a, true) && node->addAnimation(0, b, false, delay))
        entry = node->addAnimation(0, a, false, 0.0f);
    if (!entry) {
        GAME_CHECK_FAILED();
        return false;
    }
    // The entry is the second a, so complete means that the whole round trip is over, not that b
    // has ended.
    SetEntryListeners(node, entry, start, end, complete, event);
    return true;
}

bool SpineTools::PlayMixBackAnimation(engine::SkeletonAnimation *node, int a, int b, bool mix_ab, bool mix_ba,
                                      float delay, const SpineTrackCallback &start,
                                      const SpineTrackCallback &end, const SpineLoopCallback &complete,
                                      const SpineEventCallback &event) {
    std::vector<std::string> names;
    if (!AniNames({a, b}, &names)) {
        GAME_CHECK_FAILED();
        return false;
    }
    return PlayMixBackAnimation(node, names[0], names[1], mix_ab, mix_ba, delay, start, end,
                                complete, event);
}

// --- Slot skins ---

bool SpineTools::UpdateSlotSkin(engine::SkeletonAnimation *node, const std::string &slot,
                                const std::string &attachment) {
    // GetSlot has already reported a failure, so none is added here. A slot that was found also
    // proves that the node is not null.
    if (!GetSlot(node, slot)) return false;
    if (!node->setAttachment(slot, attachment)) {
        GAME_CHECK_FAILED();
        return false;
    }
    return true;
}

// Copies the name of the attachment shown, not its picture. The destination needs a slot of the
// same name and an attachment known there under that name, otherwise UpdateSlotSkin reports the
// failure.
void SpineTools::CopySlotSkin(engine::SkeletonAnimation *destination, engine::SkeletonAnimation *source,
                              const std::string &slot) {
    if (!destination) {
        GAME_CHECK_FAILED();
        return;
    }
    const engine::SkeletonSlot *shown = GetSlot(source, slot);
    if (!shown) return;
    UpdateSlotSkin(destination, slot, shown->getAttachmentName());
}

void SpineTools::SetSlotDefaultSkin(engine::SkeletonAnimation *node, const std::string &slot) {
    if (!GetSlot(node, slot)) return;
    UpdateSlotSkin(node, slot, node->getDefaultAttachmentName(slot));
}

bool SpineTools::changeslotToAttachment(engine::SkeletonAnimation *node, const std::string &slot,
                                        const std::string &attachment, engine::Texture2D *texture) {
    if (!GetSlot(node, slot)) return false;
    if (!node->replaceAttachmentTexture(slot, attachment, texture)) {
        GAME_CHECK_FAILED();
        return false;
    }
    return true;
}

// Takes the image path before the slot, while the neighbouring methods take the slot first. Both
// are strings, so swapped arguments still compile and show up only as a slot that isn't found.
bool SpineTools::ReplaceSlotSkin(engine::SkeletonAnimation *node, const std::string &image_path,
                                 const std::string &slot) {
    if (!GetSlot(node, slot)) return false;
    if (!node->showImageInSlot(slot, image_path)) {
        GAME_CHECK_FAILED();
        return false;
    }
    return true;
}

// The one lookup by name. It accepts a null node and reports it like an unknown slot, so callers
// need no null check of their own before using the node after a hit.
engine::SkeletonSlot *SpineTools::GetSlot(engine::SkeletonAnimation *node, const std::string &slot) {
    engine::SkeletonSlot *found = node ? node->findSlot(slot) : nullptr;
    if (!found) GAME_CHECK_FAILED();
    return found;
}

// False has two meanings: the slot is missing, which is reported, or it exists and shows nothing,
// which is not.
bool SpineTools::IsDisplaySkin(engine::SkeletonAnimation *node, const std::string &slot) {
    const engine::SkeletonSlot *found = GetSlot(node, slot);
    return found && found->getAttachment();
}

std::string SpineTools::GetDisplaySkinName(engine::SkeletonAnimation *node, const std::string &slot) {
    const engine::SkeletonSlot *found = GetSlot(node, slot);
    return found ? found->getAttachmentName() : std::string();
}

// Looks the attachment up by name, whether or not the slot is showing it at the moment.
engine::SkeletonAttachment *SpineTools::GetAttachment(engine::SkeletonAnimation *node,
                                                      const std::string &slot,
                                                      const std::string &attachment) {
    if (!GetSlot(node, slot)) return nullptr;
    engine::SkeletonAttachment *found = node->getAttachment(slot, attachment);
    if (!found) GAME_CHECK_FAILED();
    return found;
}

// --- Slot geometry and alpha ---

engine::Vec2 SpineTools::GetSlotPos(engine::SkeletonSlot *slot) {
    if (!slot) {
        GAME_CHECK_FAILED();
        return engine::Vec2::ZERO;
    }
    // The slot has no position of its own; this is its bone's, relative to the parent bone.
    // GetSlotWorldPos gives the place on the screen's side.
    return engine::Vec2(slot->getBone()->x, slot->getBone()->y);
}

void SpineTools::SetSlotPos(engine::SkeletonSlot *slot, const engine::Vec2 &position) {
    if (!slot) {
        GAME_CHECK_FAILED();
        return;
    }
    // Moves the bone, so other slots on the same bone and its child bones move along. An animation
    // that keys this bone writes its own values over these on its next update. The same holds for
    // rotation and scale below.
    slot->getBone()->x = position.x;
    slot->getBone()->y = position.y;
}

float SpineTools::GetSlotRotate(engine::SkeletonSlot *slot) {
    if (!slot) {
        GAME_CHECK_FAILED();
        return 0.0f;
    }
    return slot->getBone()->rotation;
}

void SpineTools::SetSlotRotate(engine::SkeletonSlot *slot, float rotation) {
    if (!slot) {
        GAME_CHECK_FAILED();
        return;
    }
    slot->getBone()->rotation = rotation;
}

// A null slot gives (0, 0), the same value as a slot that has been shrunk away, not the neutral
// (1, 1).
engine::Vec2 SpineTools::GetSlotScale(engine::SkeletonSlot *slot) {
    if (!slot) {
        GAME_CHECK_FAILED();
        return engine::Vec2::ZERO;
    }
    return engine::Vec2(slot->getBone()->scale_x, slot->getBone()->scale_y);
}

void SpineTools::SetSlotScale(engine::SkeletonSlot *slot, float scale_x, float scale_y) {
    if (!slot) {
        GAME_CHECK_FAILED();
        return;
    }
    slot->getBone()->scale_x = scale_x;
    slot->getBone()->scale_y = scale_y;
}

void SpineTools::UpdateSlotScale(engine::SkeletonAnimation *node, const std::string &slot, float scale_x,
                                 float scale_y) {
    // The setter is skipped for a missing slot, so the failure GetSlot reported is not reported a
    // second time.
    if (engine::SkeletonSlot *found = GetSlot(node, slot)) SetSlotScale(found, scale_x, scale_y);
}

void SpineTools::UpdateSlotScale(engine::SkeletonAnimation *node, const std::string &slot, float scale) {
    UpdateSlotScale(node, slot, scale, scale);
}

// The slot's own alpha, from 0 to 1. Whether the node is visible does not enter into it.
float SpineTools::GetSlotAlpha(engine::SkeletonSlot *slot) {
    if (!slot) {
        GAME_CHECK_FAILED();
        return 0.0f;
    }
    return slot->color.a;
}

void SpineTools::SetSlotAlpha(engine::SkeletonSlot *slot, float alpha) {
    if (!slot) {
        GAME_CHECK_FAILED();
        return;
    }
    slot->color.a = alpha;
}

void SpineTools::UpdateSlotAlpha(engine::SkeletonAnimation *node, const std::string &slot, float alpha) {
    if (engine::SkeletonSlot *found = GetSlot(node, slot)) SetSlotAlpha(found, alpha);
}

engine::Vec2 SpineTools::GetSlotWorldPos(engine::SkeletonAnimation *node, const std::string &slot) {
    const engine::SkeletonSlot *found = GetSlot(node, slot);
    if (!found) return engine::Vec2::ZERO;
    // The bone's position is in the skeleton's space: the node's scale and rotation apply to it.
    return node->convertToWorldSpace(found->getBone()->getWorldPosition());
}

// --- Slot tweens ---

void SpineTools::SlotFadeIn(engine::SkeletonAnimation *node, const std::string &slot, float time,
                            const Callback &callback) {
    engine::SkeletonSlot *found = GetSlot(node, slot);
    if (!found) return;
    // Stops every action on the node, not just those for this slot: tweens of other slots of the
    // same skeleton end where they are, and their callbacks never run.
    node->stopAllActions();
    node->setVisible(true);
    // Set at once, so the slot doesn't flash at its old alpha before the first step of the action.
    // Its scale is left alone: a slot shrunk to 0 stays unseen.
    found->color.a = 0.0f;
    // The leading :: names the action class, which has the same name as this method.
    RunChain(node, {::SlotFadeIn::Create(found, time)}, callback);
}

void SpineTools::SlotFadeOut(engine::SkeletonAnimation *node, const std::string &slot, float time,
                             const Callback &callback) {
    engine::SkeletonSlot *found = GetSlot(node, slot);
    if (!found) return;
    // Nothing is stopped here, so tweens already running on the node go on beside this one, and
    // several slots can fade out together.
    node->setVisible(true);
    RunChain(node, {::SlotFadeOut::Create(found, time)}, callback);
}

void SpineTools::SlotScaleIn(engine::SkeletonAnimation *node, const std::string &slot, float time,
                             const Callback &callback) {
    engine::SkeletonSlot *found = GetSlot(node, slot);
    if (!found) return;
    node->setVisible(true);
    found->color.a = 0.0f;
    SetSlotScale(found, 0.0f, 0.0f);
    // Alpha jumps to 1 as the first step, then the slot grows from 0 to scale 1, whatever its
    // scale was before. The lambda holds a bare pointer to the slot, which belongs to the skeleton
    // of the node that runs the action.
    engine::CallFunc *opaque = engine::CallFunc::create([found]() { found->color.a = 1.0f; });
    RunChain(node, {opaque, SlotScaleTo::Create(found, time, 1.0f, 1.0f)}, callback);
}

void SpineTools::SlotScaleOut(engine::SkeletonAnimation *node, const std::string &slot, float time,
                              const Callback &callback) {
    engine::SkeletonSlot *found = GetSlot(node, slot);
    if (!found) return;
    node->stopAllActions();
    node->setVisible(true);
    // Alpha is untouched, so the slot ends opaque but with no size. SlotScaleIn and
    // SlotFadeScaleIn bring it back; SlotFadeIn alone does not, as it sets no scale.
    RunChain(node, {SlotScaleTo::Create(found, time, 0.0f, 0.0f)}, callback);
}

void SpineTools::SlotFadeScaleIn(engine::SkeletonAnimation *node, const std::string &slot, float time,
                                 const Callback &callback) {
    engine::SkeletonSlot *found = GetSlot(node, slot);
    if (!found) return;
    node->stopAllActions();
    node->setVisible(true);
    found->color.a = 0.0f;
    SetSlotScale(found, 0.0f, 0.0f);
    // Both run side by side over the same time and count as one step, so the callback comes after
    // one time span, not two.
    engine::Spawn *both = engine::Spawn::createWithTwoActions(::SlotFadeIn::Create(found, time),
                                                              SlotScaleTo::Create(found, time, 1, 1));
    RunChain(node, {both}, callback);
}

void SpineTools::SlotFadeScaleOut(engine::SkeletonAnimation *node, const std::string &slot, float time,
                                  const Callback &callback) {
    engine::SkeletonSlot *found = GetSlot(node, slot);
    if (!found) return;
    node->stopAllActions();
    node->setVisible(true);
    // Leaves the slot with both alpha and scale at 0, so showing it again means restoring both.
    engine::Spawn *both = engine::Spawn::createWithTwoActions(::SlotFadeOut::Create(found, time),
                                                              SlotScaleTo::Create(found, time, 0, 0));
    RunChain(node, {both}, callback);
}

void SpineTools::SlotAppearAction(engine::SkeletonAnimation *node, const std::string &slot,
                                  const Callback &callback, float delay, bool keep_scale) {
    engine::SkeletonSlot *found = GetSlot(node, slot);
    if (!found) return;
    node->stopAllActions();
    node->setVisible(true);
    // Read before the next line sets the scale to 0. With keep_scale on a slot already shrunk to
    // 0, each target is multiplied by 0 and the slot stays unseen; without it the slot ends at (1,
    // 1). Alpha is not changed here, so a faded slot has to be made opaque separately.
    const engine::Vec2 scale = keep_scale ? GetSlotScale(found) : engine::Vec2(1.0f, 1.0f);
    SetSlotScale(found, 0.0f, 0.0f);
    // Targets are given as shares of the final scale: for a slot of scale (2, 1), the first target
    // (0.3, 1.4) becomes (0.6, 1.4) and the last one (2, 1).
    auto to = [found, scale](float time, float x, float y) {
        return SlotScaleTo::Create(found, time, x * scale.x, y * scale.y);
    };
    std::vector<engine::FiniteTimeAction *> steps;
    // The scale is already 0 at this point, so the slot is hidden during the delay. A delay of 0
    // or less adds no step.
    if (delay > 0.0f) steps.push_back(engine::DelayTime::create(delay));
    // Six steps of 0.56 s in all swing between tall and flat, each starting where the one before
    // ended and with smaller swings towards the end. The last target has to stay (1, 1), since it
    // fixes the scale the slot keeps.
    steps.push_back(engine::EaseElasticIn::create(to(0.056f, 0.3f, 1.4f)));
    steps.push_back(engine::EaseIn::create(to(0.056f, 0.7f, 1.2f), 1.2f));
    steps.push_back(engine::EaseOut::create(to(0.112f, 1.2f, 0.7f), 1.2f));
    // A rate of 1.0 makes this ease and the next one linear.
    steps.push_back(engine::EaseIn::create(to(0.084f, 0.9f, 1.1f), 1.0f));
    steps.push_back(engine::EaseOut::create(to(0.084f, 1.1f, 0.9f), 1.0f));
    steps.push_back(engine::EaseElasticOut::create(to(0.168f, 1.0f, 1.0f)));
    RunChain(node, steps, callback);
}

void SpineTools::SlotDisappearAction(engine::SkeletonAnimation *node, const std::string &slot,
                                     const Callback &callback, float delay, bool keep_scale) {
    engine::SkeletonSlot *found = GetSlot(node, slot);
    if (!found) return;
    node->setVisible(true);
    // The scale the targets are multiplied by. A slot at (0.5, 0.5) goes first to (0.65, 0.35)
    // with keep_scale; without it, it swells to (1.3, 0.7) before it shrinks.
    const engine::Vec2 scale = keep_scale ? GetSlotScale(found) : engine::Vec2(1.0f, 1.0f);
    auto to = [found, scale](float x, float y) {
        return SlotScaleTo::Create(found, 0.1f, x * scale.x, y * scale.y);
    };
    std::vector<engine::FiniteTimeAction *> steps;
    if (delay > 0.0f) steps.push_back(engine::DelayTime::create(delay));
    // Four steps of 0.1 s: flat, tall, thin, gone. With a callback, another 0.1 s passes before it
    // runs, so it comes 0.5 s after the delay. Alpha is left as it was.
    steps.push_back(to(1.3f, 0.7f));
    steps.push_back(to(0.8f, 1.2f));
    steps.push_back(to(0.3f, 1.1f));
    steps.push_back(to(0.0f, 0.0f));
    // The shrunk slot stays at scale 0: whoever shows it again sets its scale.
    if (callback) steps.push_back(engine::DelayTime::create(0.1f));
    RunChain(node, steps, callback);
}
