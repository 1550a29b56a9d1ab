/*
 * Turns shared skeleton data into a living node with its own bones, slots and animation state.
 * bones_ and slots_ have the same order as the data's lists, so an index found in the data is used
 * directly on them. Animation calls pass to state_, while applyBoneKeys and applyAttachmentKey
 * write keyed values into the bones and slots that draw later reads. Attachments are looked up by
 * slot and name, first among the node's own, then in the chosen skin, then in the default skin.
 * Calls that can run listeners hold a reference on the node until they return.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>

#include "engine/anim/SkeletonAttachment.h"
#include "engine/anim/SkeletonBone.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSlot.h"
#include "engine/base/Log.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
const char *kTag = "skeleton";
}

SkeletonAnimation *SkeletonAnimation::createWithData(SkeletonData *data) {
    SkeletonAnimation *node = new SkeletonAnimation();
    // On failure the release destroys a node that may have no data yet, which is why the
    // destructor tests data_.
    if (!node->initWithData(data)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

SkeletonAnimation *SkeletonAnimation::createWithFile(const std::string &skeleton_file,
                                                     const std::string &atlas_file, float scale) {
    SkeletonData *data = SkeletonData::createWithFiles(skeleton_file, atlas_file, scale);
    return data ? createWithData(data) : nullptr;
}

SkeletonAnimation::SkeletonAnimation() = default;

SkeletonAnimation::~SkeletonAnimation() {
    // Entries and slots go before the data they point into.
    state_.reset();
    // Slots were made with pointers to the bones, so they go first.
    slots_.clear();
    bones_.clear();
    for (OwnAttachment &own : own_attachments_) own.attachment->release();
    if (data_) {
        // Counted down while the data is surely alive, since the release after it may be the last
        // one.
        --data_->node_count_;
        data_->release();
    }
}

bool SkeletonAnimation::initWithData(SkeletonData *data) {
    if (!data) {
        Log::error(kTag, "a skeleton node needs skeleton data");
        return false;
    }
    if (!Node::init()) return false;
    // The reference and the node count are taken together, after the steps that can fail, and the
    // destructor gives both back when data_ is set.
    setRetained(data_, data);
    ++data_->node_count_;
    // Relies on the data listing a parent before its children: a bone with parent 2 needs
    // bones_[2] to exist already. A negative parent marks a root. Bones and slots are given the
    // address of their data entry, so those lists must not be reallocated while the node lives.
    for (const SkeletonBoneData &bone : data->getBones()) {
        SkeletonBone *parent = bone.parent >= 0 ? bones_[static_cast<size_t>(bone.parent)].get() : nullptr;
        bones_.push_back(std::make_unique<SkeletonBone>(&bone, parent));
    }
    for (const SkeletonSlotData &slot : data->getSlots())
        slots_.push_back(std::make_unique<SkeletonSlot>(&slot, bones_[static_cast<size_t>(slot.bone)].get()));
    state_ = std::make_unique<SkeletonAnimationState>(this);
    // Needs the slots built above. No skin or own attachment exists yet, so the set-up names are
    // looked up in the default skin.
    setSlotsToSetupPose();
    return true;
}

SkeletonTrackEntry *SkeletonAnimation::setAnimation(int track, const std::string &name, bool loop) {
    const SkeletonAnimationData *animation = findAnimation(name);
    // The state is thus only given an animation that exists and a track of 0 or more. A refused
    // call leaves the tracks as they were.
    if (!animation || track < 0) {
        Log::error(kTag, "skeleton %s: cannot play \"%s\" on track %d", data_->getFile().c_str(),
                   name.c_str(), track);
        return nullptr;
    }
    // Listeners run inside and may remove this node; the entry itself is autoreleased.
    retain();
    SkeletonTrackEntry *entry = state_->setAnimation(track, animation, loop);
    release();
    return entry;
}

SkeletonTrackEntry *SkeletonAnimation::addAnimation(int track, const std::string &name, bool loop,
                                                    float delay) {
    const SkeletonAnimationData *animation = findAnimation(name);
    if (!animation || track < 0) {
        Log::error(kTag, "skeleton %s: cannot queue \"%s\" on track %d", data_->getFile().c_str(),
                   name.c_str(), track);
        return nullptr;
    }
    // Keeps the node, and state_ with it, until the state's call has returned.
    retain();
    SkeletonTrackEntry *entry = state_->addAnimation(track, animation, loop, delay);
    release();
    return entry;
}

SkeletonTrackEntry *SkeletonAnimation::getCurrent(int track) const {
    return state_->getCurrent(track);
}

void SkeletonAnimation::clearTracks() {
    retain();
    state_->clearTracks();
    release();
}

void SkeletonAnimation::clearTrack(int track) {
    retain();
    state_->clearTrack(track);
    release();
}

const SkeletonAnimationData *SkeletonAnimation::findAnimation(const std::string &name) const {
    return data_->findAnimation(name);
}

bool SkeletonAnimation::setMix(const std::string &from, const std::string &to, float duration) {
    // Both names must exist, so a misspelt one is reported here and not stored as a mix that never
    // applies.
    if (!findAnimation(from) || !findAnimation(to)) {
        Log::error(kTag, "skeleton %s: no mix from \"%s\" to \"%s\": animation missing",
                   data_->getFile().c_str(), from.c_str(), to.c_str());
        return false;
    }
    state_->setMix(from, to, duration);
    return true;
}

float SkeletonAnimation::getMix(const std::string &from, const std::string &to) const {
    // Unlike setMix, this does not check the names against the data.
    return state_->getMix(from, to);
}

void SkeletonAnimation::setDefaultMix(float duration) {
    state_->setDefaultMix(duration);
}

float SkeletonAnimation::getDefaultMix() const {
    return state_->getDefaultMix();
}

void SkeletonAnimation::setStartListener(const SkeletonTrackListener &listener) {
    state_->setStartListener(listener);
}

void SkeletonAnimation::setEndListener(const SkeletonTrackListener &listener) {
    state_->setEndListener(listener);
}

void SkeletonAnimation::setCompleteListener(const SkeletonCompleteListener &listener) {
    state_->setCompleteListener(listener);
}

void SkeletonAnimation::setEventListener(const SkeletonEventListener &listener) {
    state_->setEventListener(listener);
}

void SkeletonAnimation::setTrackStartListener(SkeletonTrackEntry *entry,
                                              const SkeletonTrackListener &listener) {
    // A null entry is ignored, so the result of a refused setAnimation or addAnimation can be
    // passed straight in. A listener set here cannot hear what was reported while the call that
    // made the entry was still running.
    if (entry) entry->setStartListener(listener);
}

void SkeletonAnimation::setTrackEndListener(SkeletonTrackEntry *entry,
                                            const SkeletonTrackListener &listener) {
    if (entry) entry->setEndListener(listener);
}

void SkeletonAnimation::setTrackCompleteListener(SkeletonTrackEntry *entry,
                                                 const SkeletonCompleteListener &listener) {
    if (entry) entry->setCompleteListener(listener);
}

void SkeletonAnimation::setTrackEventListener(SkeletonTrackEntry *entry,
                                              const SkeletonEventListener &listener) {
    if (entry) entry->setEventListener(listener);
}

SkeletonBone *SkeletonAnimation::findBone(const std::string &name) const {
    int index = data_->findBoneIndex(name);
    if (index < 0) {
        Log::error(kTag, "skeleton %s: no bone \"%s\"", data_->getFile().c_str(), name.c_str());
        return nullptr;
    }
    // The node keeps ownership; the pointer is good only as long as the node lives.
    return bones_[static_cast<size_t>(index)].get();
}

SkeletonSlot *SkeletonAnimation::findSlot(const std::string &name) const {
    int index = slotIndex(name, "findSlot");
    return index < 0 ? nullptr : slots_[static_cast<size_t>(index)].get();
}

// Shared lookup for the methods that take a slot name. The operation is the caller's name for the
// log, and a negative result means the error has been logged already.
int SkeletonAnimation::slotIndex(const std::string &slot, const char *operation) const {
    int index = data_->findSlotIndex(slot);
    if (index < 0)
        Log::error(kTag, "skeleton %s: %s: no slot \"%s\"", data_->getFile().c_str(), operation,
                   slot.c_str());
    return index;
}

SkeletonAttachment *SkeletonAnimation::findAttachment(int slot, const std::string &attachment) const {
    // Own attachments come first, so a replaced texture wins over the skin and the default skin
    // for the same slot and name.
    for (const OwnAttachment &own : own_attachments_) {
        if (own.slot == slot && own.attachment->getName() == attachment) return own.attachment;
    }
    if (!skin_name_.empty()) {
        const SkeletonSkin *skin = data_->findSkin(skin_name_);
        // A chosen skin need not be complete: if it lacks a name for this slot, the search goes on
        // to the default skin.
        if (SkeletonAttachment *found = skin ? skin->find(slot, attachment) : nullptr) return found;
    }
    const SkeletonSkin *defaults = data_->getDefaultSkin();
    return defaults ? defaults->find(slot, attachment) : nullptr;
}

bool SkeletonAnimation::setAttachment(const std::string &slot, const std::string &attachment) {
    int index = slotIndex(slot, "setAttachment");
    if (index < 0) return false;
    SkeletonAttachment *found = nullptr;
    // An empty name clears the slot on purpose, while an unknown name is an error and leaves the
    // slot showing what it did.
    if (!attachment.empty()) {
        found = findAttachment(index, attachment);
        if (!found) {
            Log::error(kTag, "skeleton %s: slot \"%s\" has no attachment \"%s\"", data_->getFile().c_str(),
                       slot.c_str(), attachment.c_str());
            return false;
        }
    }
    slots_[static_cast<size_t>(index)]->setAttachment(found);
    return true;
}

SkeletonAttachment *SkeletonAnimation::getAttachment(const std::string &slot,
                                                     const std::string &attachment) const {
    int index = slotIndex(slot, "getAttachment");
    return index < 0 ? nullptr : findAttachment(index, attachment);
}

// The keyed counterpart of setAttachment: the slot comes as an index that must be in range, and a
// name that is not found clears the slot without a log line.
void SkeletonAnimation::applyAttachmentKey(int slot, const std::string &attachment) {
    SkeletonAttachment *found = attachment.empty() ? nullptr : findAttachment(slot, attachment);
    slots_[static_cast<size_t>(slot)]->setAttachment(found);
}

// Moves each keyed bone value from where it is now towards the keyed pose by alpha. At 1 it lands
// on the pose; at less, part of the earlier value remains, so the order of calls matters. Bones
// without a timeline are not touched.
void SkeletonAnimation::applyBoneKeys(const SkeletonAnimationData &animation, float time, float alpha) {
    for (const SkeletonBoneTimeline &timeline : animation.bone_timelines) {
        SkeletonBone *bone = bones_[static_cast<size_t>(timeline.bone)].get();
        const SkeletonBoneData &setup = bone->getData();
        float a = 0.0f, b = 0.0f;
        timeline.sample(time, &a, &b);
        // The pair to blend is x and y unless the SCALE case points it elsewhere.
        float *first = &bone->x, *second = &bone->y;
        switch (timeline.kind) {
            case SkeletonBoneTimeline::Kind::ROTATE:
                // Keys are offsets from the set-up rotation. With set-up 10, key 30, current 20
                // and alpha 0.5 the result is 20 + (10 + 30 - 20) * 0.5 = 30. Only one value is
                // keyed, so the pair blend below is skipped.
                bone->rotation += (setup.rotation + a - bone->rotation) * alpha;
                continue;
            case SkeletonBoneTimeline::Kind::TRANSLATE:
                a += setup.x;
                b += setup.y;
                break;
            case SkeletonBoneTimeline::Kind::SCALE:
                first = &bone->scale_x;
                second = &bone->scale_y;
                // Scale keys multiply the set-up scale where the others add to it: set-up 2 with
                // key 1.5 aims at 3.
                a *= setup.scale_x;
                b *= setup.scale_y;
                break;
        }
        *first += (a - *first) * alpha;
        *second += (b - *second) * alpha;
    }
}

bool SkeletonAnimation::setSkin(const std::string &name) {
    // Only the later lookups change; slots go on showing what they show.
    if (name.empty()) {
        skin_name_.clear();
        return true;
    }
    // Looked up before anything changes, so an unknown name leaves the current skin in place.
    const SkeletonSkin *skin = data_->findSkin(name);
    if (!skin) {
        Log::error(kTag, "skeleton %s: no skin \"%s\"", data_->getFile().c_str(), name.c_str());
        return false;
    }
    const SkeletonSkin *old = skin_name_.empty() ? nullptr : data_->findSkin(skin_name_);
    for (size_t i = 0; i < slots_.size(); ++i) {
        SkeletonSlot *slot = slots_[i].get();
        int index = static_cast<int>(i);
        if (old) {
            SkeletonAttachment *shown = slot->getAttachment();
            // Compares the attachment itself and not just its name. A slot showing an own copy or
            // a default-skin attachment is therefore left alone, even if the old skin has one of
            // the same name.
            if (!shown || old->find(index, shown->getName()) != shown) continue;
            // When the new skin has no attachment of that name, the slot keeps the old skin's one.
            if (SkeletonAttachment *replacement = skin->find(index, shown->getName()))
                slot->setAttachment(replacement);
        } else if (!slot->getData().attachment.empty()) {
            // With no skin chosen before, there is nothing to swap by name, so slots with a set-up
            // attachment get the new skin's version of it, whatever they show at the moment.
            if (SkeletonAttachment *setup = skin->find(index, slot->getData().attachment))
                slot->setAttachment(setup);
        }
    }
    skin_name_ = name;
    return true;
}

std::string SkeletonAnimation::getDefaultAttachmentName(const std::string &slot) const {
    int index = slotIndex(slot, "getDefaultAttachmentName");
    const SkeletonSkin *defaults = data_->getDefaultSkin();
    // The index is tested first, so a negative one never reaches the skin. An unknown slot and
    // data without a default skin both give "".
    return index < 0 || !defaults ? "" : defaults->firstAttachmentName(index);
}

void SkeletonAnimation::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void SkeletonAnimation::setBonesToSetupPose() {
    for (std::unique_ptr<SkeletonBone> &bone : bones_) bone->setToSetupPose();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        SkeletonSlot *slot = slots_[i].get();
        slot->color = slot->getData().color;
        const std::string &name = slot->getData().attachment;
        // Goes through the full lookup, so an own attachment stored under the set-up name, or the
        // chosen skin's, is shown in preference to the default skin's.
        slot->setAttachment(name.empty() ? nullptr : findAttachment(static_cast<int>(i), name));
    }
}

void SkeletonAnimation::putOwnAttachment(int slot, SkeletonAttachment *attachment) {
    // Retained before the old entry is released, so storing the same attachment again does not
    // destroy it.
    attachment->retain();
    for (OwnAttachment &own : own_attachments_) {
        // One entry per slot and name. findAttachment takes the first match, so a second entry
        // would never be found.
        if (own.slot == slot && own.attachment->getName() == attachment->getName()) {
            own.attachment->release();
            own.attachment = attachment;
            return;
        }
    }
    // Entries under new names add up and keep their attachments until the node is destroyed.
    own_attachments_.push_back(OwnAttachment{slot, attachment});
}

bool SkeletonAnimation::replaceAttachmentTexture(const std::string &slot, const std::string &attachment,
                                                 Texture2D *texture) {
    int index = slotIndex(slot, "replaceAttachmentTexture");
    if (index < 0) return false;
    // May find an own attachment from an earlier call, in which case that one is the base for the
    // new copy.
    SkeletonAttachment *base = findAttachment(index, attachment);
    if (!base || !base->hasImage() || !texture) {
        Log::error(kTag, "skeleton %s: cannot give attachment \"%s\" of slot \"%s\" a texture",
                   data_->getFile().c_str(), attachment.c_str(), slot.c_str());
        return false;
    }
    // A copy of our own: the data's attachment is shared with every other node made from it.
    SkeletonAttachment *copy = base->clone();
    copy->setWholeTexture(texture);
    putOwnAttachment(index, copy);
    // The slot switches to the copy at once, even if it was showing another attachment or nothing.
    slots_[static_cast<size_t>(index)]->setAttachment(copy);
    return true;
}

bool SkeletonAnimation::showTextureInSlot(const std::string &slot, Texture2D *texture) {
    int index = slotIndex(slot, "showTextureInSlot");
    if (index < 0) return false;
    if (!texture) {
        Log::error(kTag, "skeleton %s: no texture to show in slot \"%s\"", data_->getFile().c_str(),
                   slot.c_str());
        return false;
    }
    // A texture without a key is named by its number, so 12 gives "texture:12". Showing the same
    // texture in the slot again reuses that name and replaces the stored entry.
    std::string name =
        texture->getKey().empty() ? "texture:" + std::to_string(texture->getName()) : texture->getKey();
    SkeletonAttachment *region = SkeletonAttachment::create(SkeletonAttachment::Type::REGION, name);
    region->setPath(name);
    Size size = texture->getContentSize();
    // Sits at the bone's origin, unrotated and unscaled, at the texture's content size.
    region->setPlacement(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, size.width, size.height);
    region->setWholeTexture(texture);
    putOwnAttachment(index, region);
    slots_[static_cast<size_t>(index)]->setAttachment(region);
    return true;
}

bool SkeletonAnimation::showImageInSlot(const std::string &slot, const std::string &image_file) {
    // Checked before loading, so an unknown slot does not bring an image into the cache.
    if (slotIndex(slot, "showImageInSlot") < 0) return false;
    // The texture cache logs a missing or broken image itself.
    Texture2D *texture = TextureCache::getInstance()->addImage(image_file);
    return texture && showTextureInSlot(slot, texture);
}

void SkeletonAnimation::draw(Renderer * /*renderer*/, const AffineTransform &transform, uint8_t opacity) {
    Rasterizer *target = Rasterizer::current();
    if (!target) return;
    // List order is drawing order: a later slot covers an earlier one.
    for (const std::unique_ptr<SkeletonSlot> &slot : slots_) {
        SkeletonAttachment *attachment = slot->getAttachment();
        // Empty slots, attachments without an image and those with no texture draw nothing.
        Texture2D *texture = attachment && attachment->hasImage() ? attachment->getTexture() : nullptr;
        if (!texture) continue;
        const Color4F &tint = slot->color;
        auto channel = [](uint8_t node, float slot_value) {
            // Slot colours are floats and may lie outside 0 to 1; clamping keeps the product
            // within a byte. Adding 0.5 rounds to the nearest: 255 at 0.5 is 127.5 and becomes
            // 128. Opacity goes through the same step with the slot's alpha.
            float v = node * std::max(0.0f, std::min(1.0f, slot_value));
            return static_cast<uint8_t>(v + 0.5f);
        };
        Rasterizer::TexturedQuad quad = Rasterizer::TexturedQuad::of(
            texture,
            transform.concat(slot->getBone()->getWorldTransform())
                .concat(SkeletonBone::localTransform(attachment->getX(), attachment->getY(),
                                                     attachment->getRotation(), attachment->getScaleX(),
                                                     attachment->getScaleY())),
            Color3B(channel(displayed_color_.r, tint.r), channel(displayed_color_.g, tint.g),
                    channel(displayed_color_.b, tint.b)),
            channel(opacity, tint.a));
        const float w = attachment->getWidth(), h = attachment->getHeight();
        // Centred on the origin, so the attachment turns and scales about its middle: 40 by 20
        // spans -20 to 20 and -10 to 10.
        quad.quad = Rect(-w * 0.5f, -h * 0.5f, w, h);
        quad.texture_rect = attachment->getTextureRect();
        quad.grey = Rasterizer::isGreyEffect(program_state_);
        target->drawTexturedQuad(quad);
    }
}

void SkeletonAnimation::update(float delta) {
    // Without this hold, a listener that drops the last reference to the node would destroy state_
    // in the middle of its own update.
    retain();
    // A time scale of 2 turns a delta of 0.1 into 0.2, and 0 holds the animations still.
    state_->update(static_cast<double>(delta) * time_scale_);
    release();
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // Time advances through the scheduler only between onEnter and onExit.
    scheduleUpdate();
}

void SkeletonAnimation::onExit() {
    // Stops the updates but leaves the tracks alone, so a node that enters again carries on from
    // where it was.
    unscheduleUpdate();
    Node::onExit();
}

}  // namespace engine
