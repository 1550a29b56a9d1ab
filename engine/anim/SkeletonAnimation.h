#pragma once
// A skeleton on the stage: bones, slots and skins made from shared skeleton data, and tracks of
// animations played on it. Playback advances in the scheduler's update while the node is in the
// running scene and not paused. The skeleton's space is the node's own space: a bone at (x, y) sits
// at (x, y) of the node, whatever its anchor (the node has no content size of its own).
// Names the skeleton lacks (animations, slots, bones, skins, attachments) are logged and refused.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonTrackEntry.h"
#include "engine/scene/Node.h"

namespace engine {

class SkeletonAttachment;
class SkeletonBone;
class SkeletonData;
class SkeletonSlot;
class Texture2D;
struct SkeletonAnimationData;

class SkeletonAnimation : public Node {
public:
    // Autoreleased. On shared data (retained, not copied); null and a logged error for null data.
    static SkeletonAnimation *createWithData(SkeletonData *data);
    // Data of its own from the two files; null when they do not load (their loader logs why).
    static SkeletonAnimation *createWithFile(const std::string &skeleton_file, const std::string &atlas_file,
                                             float scale = 1.0f);
    ~SkeletonAnimation() override;

    SkeletonData *getSkeletonData() const { return data_; }

    // Tracks. Null (logged) for an animation the data lacks or a negative track.
    SkeletonTrackEntry *setAnimation(int track, const std::string &name, bool loop);
    SkeletonTrackEntry *addAnimation(int track, const std::string &name, bool loop, float delay = 0.0f);
    SkeletonTrackEntry *getCurrent(int track = 0) const;
    // The current entries end (end listeners run); queued ones are dropped.
    void clearTracks();
    void clearTrack(int track = 0);
    const SkeletonAnimationData *findAnimation(const std::string &name) const;
    // The blend used when `to` follows `from`; false (logged) when either is missing.
    bool setMix(const std::string &from, const std::string &to, float duration);
    float getMix(const std::string &from, const std::string &to) const;
    // For pairs without a mix of their own.
    void setDefaultMix(float duration);
    float getDefaultMix() const;
    // Multiplies the frame time of every track.
    void setTimeScale(float scale) { time_scale_ = scale < 0.0f ? 0.0f : scale; }
    float getTimeScale() const { return time_scale_; }

    // Node-wide listeners, called after an entry's own; each setter replaces the earlier one and an
    // empty function removes it.
    void setStartListener(const SkeletonTrackListener &listener);
    void setEndListener(const SkeletonTrackListener &listener);
    void setCompleteListener(const SkeletonCompleteListener &listener);
    void setEventListener(const SkeletonEventListener &listener);
    // An entry's own listeners.
    void setTrackStartListener(SkeletonTrackEntry *entry, const SkeletonTrackListener &listener);
    void setTrackEndListener(SkeletonTrackEntry *entry, const SkeletonTrackListener &listener);
    void setTrackCompleteListener(SkeletonTrackEntry *entry, const SkeletonCompleteListener &listener);
    void setTrackEventListener(SkeletonTrackEntry *entry, const SkeletonEventListener &listener);

    // Bones and slots, in the data's order.
    size_t getBoneCount() const { return bones_.size(); }
    SkeletonBone *getBone(size_t index) const {
        return index < bones_.size() ? bones_[index].get() : nullptr;
    }
    SkeletonBone *getRootBone() const { return getBone(0); }
    size_t getSlotCount() const { return slots_.size(); }
    SkeletonSlot *getSlot(size_t index) const {
        return index < slots_.size() ? slots_[index].get() : nullptr;
    }
    // Null (logged) when missing.
    SkeletonBone *findBone(const std::string &name) const;
    SkeletonSlot *findSlot(const std::string &name) const;

    // The slot shows the attachment of that name ("" empties it); false (logged) when the slot or
    // the attachment is missing.
    bool setAttachment(const std::string &slot, const std::string &attachment);
    // The node's own images first, then the current skin, then the default skin; null when missing.
    SkeletonAttachment *getAttachment(const std::string &slot, const std::string &attachment) const;
    // Slots showing an attachment of the old skin switch to the new skin's one of the same name;
    // with no skin set before, slots take their set-up attachment from the new skin. "" clears the
    // skin. False (logged) when the data has no such skin.
    bool setSkin(const std::string &name);
    const std::string &getSkinName() const { return skin_name_; }
    // The first attachment name the default skin holds for the slot, "" when none or no slot.
    std::string getDefaultAttachmentName(const std::string &slot) const;
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // The named image attachment of the slot shows the whole texture (coordinates 0..1) from now on,
    // on this node only, and the slot shows it. False (logged) for a missing slot or attachment, an
    // attachment without an image, or no texture.
    bool replaceAttachmentTexture(const std::string &slot, const std::string &attachment, Texture2D *texture);
    // A new region attachment of the whole texture, centred on the slot's bone at the texture's size,
    // shown in the slot; it is named after the texture's key. False (logged) as above.
    bool showTextureInSlot(const std::string &slot, Texture2D *texture);
    // The same with an image file loaded through the texture cache.
    bool showImageInSlot(const std::string &slot, const std::string &image_file);

    // Image attachments as textured quads at their slots' bones, in slot order, tinted by the slot's
    // colour and the node's.
    void draw(Renderer *renderer, const AffineTransform &transform, uint8_t opacity) override;

    // Advances every track by delta times the time scale; 0 applies keys due now.
    void update(float delta) override;
    void onEnter() override;
    void onExit() override;

protected:
    SkeletonAnimation();
    bool initWithData(SkeletonData *data);

private:
    friend class SkeletonAnimationState;

    // An attachment key of a playing animation.
    void applyAttachmentKey(int slot, const std::string &attachment);
    // The animation's bone keys at a time: each keyed bone moves `alpha` of the way from where it is to
    // the keyed pose (1: onto it). Bones without keys keep what they have.
    void applyBoneKeys(const SkeletonAnimationData &animation, float time, float alpha);
    SkeletonAttachment *findAttachment(int slot, const std::string &attachment) const;
    int slotIndex(const std::string &slot, const char *operation) const;
    void putOwnAttachment(int slot, SkeletonAttachment *attachment);

    struct OwnAttachment {
        int slot;
        SkeletonAttachment *attachment;  // retained
    };

    SkeletonData *data_ = nullptr;  // retained
    std::vector<std::unique_ptr<SkeletonBone>> bones_;
    std::vector<std::unique_ptr<SkeletonSlot>> slots_;
    std::string skin_name_;
    // Images this node changed or made, found before the skins.
    std::vector<OwnAttachment> own_attachments_;
    std::unique_ptr<SkeletonAnimationState> state_;
    float time_scale_ = 1.0f;
};

}  // namespace engine
