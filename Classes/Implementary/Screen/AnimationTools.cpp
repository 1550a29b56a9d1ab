/*
 * Turns table ids into armatures, movements and particles under a parent node. The id overloads
 * look up a row and hand its names to the string overloads, which do the loading and playing.
 * Seeking starts the movement through PlayAnimation first, because the frame and length calls
 * refer to the current movement. A failed check is logged and, for armatures, gives null, false or
 * 0 where there is a result. The view timelines at the end come from the view manager, and a
 * missing one passes silently.
 */
#include "Implementary/Screen/AnimationTools.h"

#include <memory>

#include "Implementary/Data/Static/AniTbl.h"
#include "Implementary/Data/Static/ParticleTbl.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/Bone.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Timeline.h"

namespace {

// (0, 0) stands for the parent's anchor point in its own content.
engine::Vec2 PlaceInParent(const engine::Node *parent, const engine::Vec2 &position) {
    // One non-zero coordinate is enough to keep a position: (0, 5) is used as it is. For (0, 0), a
    // 200 by 100 parent anchored at (0.5, 0.5) gives (100, 50).
    if (position.x != 0.0f || position.y != 0.0f) return position;
    const engine::Size &size = parent->getContentSize();
    const engine::Vec2 &anchor = parent->getAnchorPoint();
    return engine::Vec2(size.width * anchor.x, size.height * anchor.y);
}

}  // namespace

AnimationTools *AnimationTools::s_instance_ = nullptr;

AnimationTools *AnimationTools::SharedAnimationTools() {
    if (!s_instance_) {
        s_instance_ = new AnimationTools();
        engine::Log::debug(kGameLogTag, "AnimationTools created");
    }
    return s_instance_;
}

void AnimationTools::PurgeAnimationTools() {
    if (!s_instance_) return;
    // Gives up the tools' own reference. An end callback set by PlayUIAnimation with these tools
    // as its target holds another, so the object can outlive this call.
    engine::safeRelease(s_instance_);
    engine::Log::debug(kGameLogTag, "AnimationTools purged");
}

engine::Armature *AnimationTools::AddAnimation(const std::string &file_path, const std::string &armature_name,
                                               engine::Node *parent, int tag, const engine::Vec2 &position) {
    if (!parent) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    // The data manager logs a file that does not load; the armature then has no data to come from.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file_path);
    engine::Armature *armature = engine::Armature::create(armature_name);
    if (!armature) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    armature->setTag(tag);
    parent->addChild(armature, parent->getLocalZOrder());
    armature->setPosition(PlaceInParent(parent, position));
    armature->setVisible(false);
    return armature;
}

engine::Armature *AnimationTools::AddAnimation(int ani_id, engine::Node *parent,
                                               const engine::Vec2 &position) {
    const Ani *row = AniTbl::SharedAniTbl()->ani(ani_id);
    if (!row) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    // The id doubles as the tag, so two armatures of one id under the same parent share a tag.
    return AddAnimation(row->ani_file_path(), row->ani_file_name(), parent, ani_id, position);
}

engine::Armature *AnimationTools::AddAnimationAndPlay(int ani_id, engine::Node *parent,
                                                      const engine::Vec2 &position) {
    const Ani *row = AniTbl::SharedAniTbl()->ani(ani_id);
    if (!row) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    engine::Armature *armature = AddAnimation(ani_id, parent, position);
    // A non-null result means the armature was added, not that the movement runs: PlayAnimation's
    // answer is not passed on.
    if (armature) PlayAnimation(armature, row->ani_name());
    return armature;
}

engine::Armature *AnimationTools::AddAnimationAndPlay(const std::string &file_path,
                                                      const std::string &armature_name,
                                                      const std::string &movement_name, engine::Node *parent,
                                                      int tag, const engine::Vec2 &position) {
    engine::Armature *armature = AddAnimation(file_path, armature_name, parent, tag, position);
    if (armature) PlayAnimation(armature, movement_name);
    return armature;
}

bool AnimationTools::PlayAnimation(engine::Armature *armature, const std::string &movement_name) {
    if (!armature) {
        GAME_CHECK_FAILED();
        return false;
    }
    // Shown before the movement is checked, so a false answer for an unknown movement still leaves
    // the armature visible.
    armature->setVisible(true);
    engine::ArmatureAnimation *animation = armature->getAnimation();
    if (!animation || !animation->hasMovement(movement_name)) {
        GAME_CHECK_FAILED();
        return false;
    }
    animation->stop();
    return animation->play(movement_name);
}

bool AnimationTools::PlayAnimation(engine::Armature *armature, int ani_id) {
    const Ani *row = AniTbl::SharedAniTbl()->ani(ani_id);
    if (!row) {
        GAME_CHECK_FAILED();
        return false;
    }
    return PlayAnimation(armature, row->ani_name());
}

bool AnimationTools::GoToPlayAnimation(engine::Armature *armature, int ani_id, int frame) {
    if (!PlayAnimation(armature, ani_id)) return false;
    // PlayAnimation's true answer proves that the armature and its animation exist, so neither is
    // checked again. The frame goes on unchecked.
    return armature->getAnimation()->gotoAndPlay(frame);
}

bool AnimationTools::GoToLastFramePlayAnimation(engine::Armature *armature, int ani_id) {
    if (!PlayAnimation(armature, ani_id)) return false;
    engine::ArmatureAnimation *animation = armature->getAnimation();
    // Frames count from 0, so a movement of 30 frames ends at 29. The duration is read after
    // PlayAnimation because it belongs to the movement now current.
    return animation->gotoAndPlay(animation->getRawDuration() - 1);
}

bool AnimationTools::GoToPauseAnimation(engine::Armature *armature, int ani_id, int frame) {
    if (!PlayAnimation(armature, ani_id)) return false;
    return armature->getAnimation()->gotoAndPause(frame);
}

void AnimationTools::PauseAnimation(engine::Armature *armature) {
    if (!armature || !armature->getAnimation()) {
        GAME_CHECK_FAILED();
        return;
    }
    armature->getAnimation()->pause();
}

void AnimationTools::ResumeAnimation(engine::Armature *armature) {
    if (!armature || !armature->getAnimation()) {
        GAME_CHECK_FAILED();
        return;
    }
    armature->getAnimation()->resume();
}

void AnimationTools::StopAnimation(engine::Armature *armature) {
    if (!armature || !armature->getAnimation()) {
        GAME_CHECK_FAILED();
        return;
    }
    armature->getAnimation()->stop();
}

int AnimationTools::GetAnimationCurrentIndex(engine::Armature *armature) {
    if (!armature || !armature->getAnimation()) {
        GAME_CHECK_FAILED();
        // The same value as the first frame's index, so the result alone does not tell a failure
        // from frame 0.
        return 0;
    }
    return armature->getAnimation()->getCurrentFrameIndex();
}

bool AnimationTools::IsAnimationPlay(engine::Armature *armature) {
    if (!armature || !armature->getAnimation()) {
        GAME_CHECK_FAILED();
        return false;
    }
    return armature->getAnimation()->isPlaying();
}

bool AnimationTools::IsAnimationPlay(engine::Armature *armature, int ani_id) {
    const Ani *row = AniTbl::SharedAniTbl()->ani(ani_id);
    if (!row) {
        GAME_CHECK_FAILED();
        return false;
    }
    return IsAnimationPlay(armature) && armature->getAnimation()->getCurrentMovementID() == row->ani_name();
}

bool AnimationTools::IsAnimationPause(engine::Armature *armature) {
    if (!armature || !armature->getAnimation()) {
        GAME_CHECK_FAILED();
        return false;
    }
    return armature->getAnimation()->isPaused();
}

bool AnimationTools::IsCurrentAnimationPause(engine::Armature *armature) {
    return IsAnimationPause(armature);
}

bool AnimationTools::IsCurrentAnimationPause(engine::Armature *armature, int ani_id) {
    // IsCurrentAnimation is false for a null armature or animation, so the second half runs only
    // when both exist.
    return IsCurrentAnimation(armature, ani_id) && armature->getAnimation()->isPaused();
}

bool AnimationTools::IsCurrentAnimation(engine::Armature *armature, int ani_id) {
    // Answered before the lookup, so asking with no animation set leaves no failed-check line.
    if (ani_id == 0) return false;
    const Ani *row = AniTbl::SharedAniTbl()->ani(ani_id);
    if (!row || !armature || !armature->getAnimation()) {
        GAME_CHECK_FAILED();
        return false;
    }
    // Compares movement names only: two rows with the same movement name both match, even when
    // their files differ.
    return armature->getAnimation()->getCurrentMovementID() == row->ani_name();
}

int AnimationTools::GetAnimationDuration(engine::Armature *armature, int ani_id) {
    const Ani *row = AniTbl::SharedAniTbl()->ani(ani_id);
    if (!row || !armature || !armature->getAnimation() ||
        !armature->getAnimation()->hasMovement(row->ani_name())) {
        GAME_CHECK_FAILED();
        return 0;
    }
    return armature->getAnimation()->getMovementDuration(row->ani_name());
}

void AnimationTools::ChangeBoneSkin(engine::Armature *armature, const std::string &bone_name,
                                    engine::Sprite *sprite) {
    engine::Bone *bone = armature ? armature->getBone(bone_name) : nullptr;
    if (!bone || !sprite) {
        GAME_CHECK_FAILED();
        return;
    }
    // The order keeps the bone covered: the sprite is added beside the old display, shown, and
    // only then is the old one removed. If adding fails, the old display stays. A bone that had
    // one display ends with one again, so the next change can use the same indices.
    if (!bone->addDisplay(sprite, 1)) {
        GAME_CHECK_FAILED();
        return;
    }
    bone->changeDisplayWithIndex(1, true);
    bone->removeDisplay(0);
}

void AnimationTools::ChangeBoneSkin(engine::Armature *armature, const std::string &bone_name,
                                    engine::ui::ImageView *image) {
    engine::Scale9Sprite *renderer = image ? image->getImageRenderer() : nullptr;
    engine::Sprite *inner = renderer ? renderer->getSprite() : nullptr;
    engine::SpriteFrame *frame = inner ? inner->getSpriteFrame() : nullptr;
    if (!frame) {
        GAME_CHECK_FAILED();
        return;
    }
    // The widget's inner sprite already has a parent and stays with the widget; the bone gets its
    // own sprite of the same frame.
    engine::Sprite *sprite = engine::Sprite::createWithSpriteFrame(frame);
    if (!sprite) {
        GAME_CHECK_FAILED();
        return;
    }
    ChangeBoneSkin(armature, bone_name, sprite);
}

engine::ParticleSystem *AnimationTools::AddParticle(int particle_id, engine::Node *parent,
                                                    const engine::Vec2 &position, bool replace) {
    const Particle *row = ParticleTbl::SharedParticalTbl()->particle(particle_id);
    if (!row || !parent) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    // Removal comes before loading, so when the new file fails to load the old particle is gone as
    // well.
    if (replace) RemoveParticle(particle_id, parent);
    engine::ParticleSystem *particle = engine::ParticleSystem::create(row->res_file_path());
    if (!particle) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    particle->setName(row->name());
    parent->addChild(particle);
    // Used as it is: (0, 0) is the parent's origin here, not its anchor point as in AddAnimation.
    particle->setPosition(position);
    return particle;
}

Particle *AnimationTools::RemoveParticle(int particle_id, engine::Node *parent) {
    Particle *row = ParticleTbl::SharedParticalTbl()->particle(particle_id);
    if (!row || !parent) {
        GAME_CHECK_FAILED();
        return row;
    }
    // One child goes per call, so particles added several times without replace need as many
    // calls. The row is answered whether or not a child was found.
    if (engine::Node *old = parent->getChildByName(row->name())) parent->removeChild(old, true);
    return row;
}

// --- editor timeline actions of views ---

engine::ui::Timeline *AnimationTools::GetUIAnimation(int view_id, const std::string &name) {
    ViewManager *views = ViewManager::SharedLayoutManager();
    const EViewId id = static_cast<EViewId>(view_id);
    const std::string path = views->GetLayerFilePath(id);
    View *view = views->GetLayout(id);
    if (path.empty() || !view || !view->action()) return nullptr;
    return view->action()->isAnimationInfoExists(name) ? view->action() : nullptr;
}

void AnimationTools::StopUIAnimation(int view_id, const std::string &name) {
    engine::ui::Timeline *timeline = GetUIAnimation(view_id, name);
    View *view = ViewManager::SharedLayoutManager()->GetLayout(static_cast<EViewId>(view_id));
    // A timeline was found, so the view exists and needs no check of its own. The name only
    // decides whether to act: the whole timeline stops, whichever of its animations is playing.
    if (timeline && view->ui()) view->ui()->stopAction(timeline);
}

void AnimationTools::PlayUIAnimation(int view_id, const std::string &name, engine::SEL_CallFunc selector,
                                     engine::Ref *target) {
    engine::ui::Timeline *timeline = GetUIAnimation(view_id, name);
    View *view = ViewManager::SharedLayoutManager()->GetLayout(static_cast<EViewId>(view_id));
    if (!timeline || !view->ui()) return;
    // The selector is called on this object, so it must be a member of the target's class, or of
    // these tools when the target is null.
    engine::Ref *callee = target ? target : this;
    if (selector) {
        // Held by the timeline, which the view keeps: the callee stays while the callback may run.
        callee->retain();
        // Copies of the callback share this one reference, and the deleter gives it back once,
        // when the last copy is dropped.
        std::shared_ptr<engine::Ref> held(callee, [](engine::Ref *ref) { ref->release(); });
        timeline->setAnimationEndCallFunc(name, [held, selector]() { (held.get()->*selector)(); });
    } else {
        // Clears the callback an earlier call may have set for this name, which would otherwise
        // run again.
        timeline->setAnimationEndCallFunc(name, nullptr);
    }
    // The timeline is one action object used for every play, so it is taken off the root before it
    // is run again.
    view->ui()->stopAction(timeline);
    view->ui()->runAction(timeline);
    // Without looping the animation reaches its end, which is when the callback runs.
    timeline->play(name, false);
}
