/*
 * Reads a skeleton's bones, slots, skins and animations from JSON, and evaluates animation keys at
 * a given time. The sections are read in that order because each turns names into indices of lists
 * read before it: slots point at bones, skins at slots, animations at both. Reading stops at the
 * first fault, and the partly filled object is then released, which also frees the attachments it
 * had collected. Positions and sizes are multiplied by the load scale once, while reading, so
 * later users work with scaled values. Curves and timelines rely on the checks made here and do
 * not repeat them.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonAttachment.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

using JsonValue = rapidjson::Value;

// Passes the length explicitly, so a name containing a zero character is not cut short.
std::string nameOf(const JsonValue &member_name) {
    return std::string(member_name.GetString(), member_name.GetStringLength());
}

bool readColor(const JsonValue &object, Color4F *color) {
    const JsonValue *found = json::member(object, "color");
    // An absent colour is no fault; the caller's value stays as it was.
    if (!found) return true;
    // Alpha starts at 255, so a colour of three numbers is opaque: [255, 0, 51] becomes (1, 0,
    // 0.2, 1).
    float c[4] = {255.0f, 255.0f, 255.0f, 255.0f};
    bool ok = SkeletonJson::readNumbers(*found, c, 4) || SkeletonJson::readNumbers(*found, c, 3);
    if (!ok) return false;
    for (float v : c) {
        if (v < 0.0f || v > 255.0f) return false;
    }
    *color = Color4F(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f);
    return true;
}

// Reads one file; the first fault found becomes the one error line.
class SkeletonReader {
public:
    // The atlas is borrowed, not retained. The reader lives only inside
    // SkeletonData::initWithFile, where the data object already holds a reference.
    SkeletonReader(const std::string &file, SkeletonAtlas *atlas, float scale)
        : file_(file), atlas_(atlas), scale_(scale) {}

    // Returns false so that a bool reader can log and leave in one statement; the readers that
    // return a pointer call it and then return null themselves.
    bool fail(const std::string &what) {
        Log::error("skeleton", "skeleton file %s: %s", file_.c_str(), what.c_str());
        return false;
    }

    // Every named parent must already be in the list, so a bone's parent index is smaller than its
    // own index. That rules out loops, and it lets a single forward pass meet parents before their
    // children.
    bool readBones(const JsonValue &bones, std::vector<SkeletonBoneData> *out) {
        if (!bones.IsArray() || bones.Empty()) return fail("no bones");
        for (const JsonValue &value : bones.GetArray()) {
            SkeletonBoneData bone;
            std::string parent;
            // The name is read before the other fields so that the error line can show it when a
            // later field is bad.
            bool ok = value.IsObject() && SkeletonJson::readString(value, "name", "", &bone.name) &&
                      !bone.name.empty() && SkeletonJson::readString(value, "parent", "", &parent) &&
                      SkeletonJson::readFloat(value, "x", 0.0f, &bone.x) &&
                      SkeletonJson::readFloat(value, "y", 0.0f, &bone.y) &&
                      SkeletonJson::readFloat(value, "rotation", 0.0f, &bone.rotation) &&
                      SkeletonJson::readFloat(value, "scaleX", 1.0f, &bone.scale_x) &&
                      SkeletonJson::readFloat(value, "scaleY", 1.0f, &bone.scale_y);
            // Names have to be unique, because slots, timelines and child bones all find a bone by
            // name.
            if (!ok || indexOf(*out, bone.name) >= 0) return fail("bone \"" + bone.name + "\" is malformed");
            if (!parent.empty()) {
                bone.parent = indexOf(*out, parent);
                if (bone.parent < 0) return fail("bone \"" + bone.name + "\" names no earlier parent");
                // Poses are worked out down the parent chain; an endless chain is damage.
                if (depthOf(*out, bone.parent) >= json::kMaxDepth)
                    return fail("bone \"" + bone.name + "\" is nested deeper than " +
                                std::to_string(json::kMaxDepth) + " bones");
            }
            // Only the position is a length. Rotation and scale factors do not depend on the unit,
            // so they stay as read.
            bone.x *= scale_;
            bone.y *= scale_;
            out->push_back(bone);
        }
        return true;
    }

    // The bones must have been read in full before this call, since each slot stores an index into
    // that list.
    bool readSlots(const JsonValue &slots, const std::vector<SkeletonBoneData> &bones,
                   std::vector<SkeletonSlotData> *out) {
        if (!slots.IsArray()) return fail("slots are not a list");
        for (const JsonValue &value : slots.GetArray()) {
            SkeletonSlotData slot;
            std::string bone;
            bool ok = value.IsObject() && SkeletonJson::readString(value, "name", "", &slot.name) &&
                      !slot.name.empty() && SkeletonJson::readString(value, "bone", "", &bone) &&
                      readOptionalName(value, "attachment", &slot.attachment) &&
                      readColor(value, &slot.color);
            if (!ok || indexOf(*out, slot.name) >= 0) return fail("slot \"" + slot.name + "\" is malformed");
            // A slot without a bone entry looks up an empty name. No bone has one, so the result
            // is -1 and the slot is refused below.
            slot.bone = indexOf(bones, bone);
            if (slot.bone < 0) return fail("slot \"" + slot.name + "\" names no bone");
            out->push_back(slot);
        }
        return true;
    }

    bool readSkins(const JsonValue &skins, const std::vector<SkeletonSlotData> &slots,
                   std::vector<SkeletonSkin> *out) {
        if (!skins.IsObject()) return fail("skins are not an object");
        for (auto skin_it = skins.MemberBegin(); skin_it != skins.MemberEnd(); ++skin_it) {
            // The skin goes into the output list before it is filled. If a later attachment fails,
            // those already retained are then reachable from skins_, and the SkeletonData
            // destructor releases them. Filling a local skin first would leak them.
            out->emplace_back();
            SkeletonSkin &skin = out->back();
            skin.name = nameOf(skin_it->name);
            if (!skin_it->value.IsObject()) return fail("skin \"" + skin.name + "\" is malformed");
            for (auto slot_it = skin_it->value.MemberBegin(); slot_it != skin_it->value.MemberEnd();
                 ++slot_it) {
                std::string slot_name = nameOf(slot_it->name);
                int slot = indexOf(slots, slot_name);
                // An unknown slot name and a slot value that is not an object share this one
                // error.
                if (slot < 0 || !slot_it->value.IsObject())
                    return fail("skin \"" + skin.name + "\" names no slot \"" + slot_name + "\"");
                for (auto it = slot_it->value.MemberBegin(); it != slot_it->value.MemberEnd(); ++it) {
                    SkeletonSkin::Entry entry;
                    entry.slot = slot;
                    entry.name = nameOf(it->name);
                    entry.attachment = readAttachment(entry.name, it->value);
                    // readAttachment has already logged the reason, so calling fail again would
                    // give a second error line.
                    if (!entry.attachment) return false;
                    // The attachment arrives autoreleased; this reference keeps it alive for as
                    // long as the skeleton data lives.
                    entry.attachment->retain();
                    skin.entries.push_back(entry);
                }
            }
        }
        return true;
    }

    bool readAnimations(const JsonValue &animations, const std::vector<SkeletonBoneData> &bones,
                        const std::vector<SkeletonSlotData> &slots, std::vector<SkeletonAnimationData> *out) {
        if (!animations.IsObject()) return fail("animations are not an object");
        for (auto it = animations.MemberBegin(); it != animations.MemberEnd(); ++it) {
            SkeletonAnimationData animation;
            animation.name = nameOf(it->name);
            if (!readAnimation(it->value, bones, slots, &animation)) return false;
            // Animations hold no counted references, so one can be read into a local and added
            // only once it is complete.
            out->push_back(animation);
        }
        return true;
    }

private:
    template <typename T>
    static int indexOf(const std::vector<T> &list, const std::string &name) {
        // A plain scan that gives the first match. The result -1 doubles as the "not found" mark
        // that callers test for.
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // Bones from `bone` up to the root.
    static int depthOf(const std::vector<SkeletonBoneData> &bones, int bone) {
        int depth = 0;
        // Counts the starting bone too, so a root gives 1 and its child 2. readBones refuses a
        // parent whose depth has reached the limit, so the longest chain it accepts has exactly
        // json::kMaxDepth bones.
        for (; bone >= 0 && depth <= json::kMaxDepth; bone = bones[static_cast<size_t>(bone)].parent) ++depth;
        return depth;
    }

    // A name that may be absent or null (nothing).
    static bool readOptionalName(const JsonValue &object, const char *key, std::string *out) {
        const JsonValue *found = json::member(object, key);
        // An explicit null is taken as an empty name here, before readString is asked for a
        // string.
        if (found && found->IsNull()) {
            out->clear();
            return true;
        }
        return SkeletonJson::readString(object, key, "", out);
    }

    // Gives back an autoreleased attachment, or null after logging exactly one error. The caller
    // must retain what it wants to keep.
    SkeletonAttachment *readAttachment(const std::string &name, const JsonValue &value) {
        std::string type_name;
        if (!value.IsObject() || !SkeletonJson::readString(value, "type", "region", &type_name)) {
            fail("attachment \"" + name + "\" is malformed");
            return nullptr;
        }
        // Branches off early, because a bounding box has no image and so needs no atlas region.
        if (type_name == "boundingbox") return readBoundingBox(name, value);
        SkeletonAttachment::Type type = SkeletonAttachment::Type::REGION;
        if (type_name == "mesh") {
            type = SkeletonAttachment::Type::MESH;
        } else if (type_name == "weightedmesh") {
            type = SkeletonAttachment::Type::WEIGHTED_MESH;
        } else if (type_name != "region") {
            fail("attachment \"" + name + "\" has an unknown type \"" + type_name + "\"");
            return nullptr;
        }
        std::string path;
        // A size of -1 marks "not given". Any negative size in the file is therefore treated the
        // same way.
        float x = 0, y = 0, rotation = 0, sx = 1, sy = 1, width = -1, height = -1;
        // The region's name defaults to the attachment's own name, so path is needed only where
        // the two differ.
        bool ok = SkeletonJson::readString(value, "path", name, &path) &&
                  SkeletonJson::readFloat(value, "x", 0, &x) && SkeletonJson::readFloat(value, "y", 0, &y) &&
                  SkeletonJson::readFloat(value, "rotation", 0, &rotation) &&
                  SkeletonJson::readFloat(value, "scaleX", 1, &sx) &&
                  SkeletonJson::readFloat(value, "scaleY", 1, &sy) &&
                  SkeletonJson::readFloat(value, "width", -1, &width) &&
                  SkeletonJson::readFloat(value, "height", -1, &height);
        if (!ok) {
            fail("attachment \"" + name + "\" is malformed");
            return nullptr;
        }
        const SkeletonAtlasRegion *region = atlas_->findRegion(path);
        if (!region) {
            fail("attachment \"" + name + "\" needs region \"" + path + "\", which atlas " +
                 atlas_->getFile() + " lacks");
            return nullptr;
        }
        // Without a size of its own the image takes its region's.
        if (width < 0) width = region->rect.size.width;
        // Each dimension falls back by itself, so a file may give the width and leave the height
        // to the region.
        if (height < 0) height = region->rect.size.height;
        SkeletonAttachment *attachment = SkeletonAttachment::create(type, name);
        attachment->setPath(path);
        // Scaling comes after the fallback, so a size taken from the region shrinks or grows as
        // well: a region 64 wide at scale 0.5 is shown 32 wide. The texture rectangle below stays
        // unscaled because it counts pixels of the page.
        attachment->setPlacement(x * scale_, y * scale_, rotation, sx, sy, width * scale_, height * scale_);
        attachment->setTexture(atlas_->getPage(static_cast<size_t>(region->page)), region->rect);
        return attachment;
    }

    SkeletonAttachment *readBoundingBox(const std::string &name, const JsonValue &value) {
        const JsonValue *found = json::arrayMember(value, "vertices");
        // Three points need six numbers, and an odd count would leave an x without its y. Both are
        // settled here, before the vector is sized from the count.
        bool ok = found && found->Size() >= 6 && found->Size() % 2 == 0;
        std::vector<float> vertices(ok ? found->Size() : 0);
        if (ok) ok = SkeletonJson::readNumbers(*found, vertices.data(), found->Size());
        if (!ok) {
            fail("bounding box \"" + name + "\" needs at least three x, y pairs");
            return nullptr;
        }
        // Vertices are lengths in the bone's space, so they follow the load scale just as bone
        // positions do.
        for (float &v : vertices) v *= scale_;
        SkeletonAttachment *attachment =
            SkeletonAttachment::create(SkeletonAttachment::Type::BOUNDING_BOX, name);
        attachment->setVertices(vertices);
        return attachment;
    }

    bool readAnimation(const JsonValue &value, const std::vector<SkeletonBoneData> &bones,
                       const std::vector<SkeletonSlotData> &slots, SkeletonAnimationData *animation) {
        const std::string label = "animation \"" + animation->name + "\"";
        // A negative duration stands for "not given", and the length is then taken from the keys.
        float duration = -1.0f;
        if (!value.IsObject() || !SkeletonJson::readFloat(value, "duration", -1.0f, &duration))
            return fail(label + " is malformed");
        // Collects the latest time among events, attachment keys and bone keys, so all three must
        // be read before the duration is settled.
        float last = 0.0f;
        if (const JsonValue *events = json::member(value, "events")) {
            if (!events->IsArray()) return fail(label + ": events are not a list");
            for (const JsonValue &e : events->GetArray()) {
                SkeletonEvent event;
                bool ok = e.IsObject() && SkeletonJson::readFloat(e, "time", 0, &event.time) &&
                          event.time >= 0 && SkeletonJson::readString(e, "name", "", &event.name) &&
                          !event.name.empty() && SkeletonJson::readInt(e, "int", 0, &event.int_value) &&
                          SkeletonJson::readFloat(e, "float", 0, &event.float_value) &&
                          SkeletonJson::readString(e, "string", "", &event.string_value);
                if (!ok) return fail(label + ": an event is malformed");
                last = std::max(last, event.time);
                animation->events.push_back(event);
            }
        }
        if (const JsonValue *keys = json::member(value, "attachments")) {
            if (!keys->IsArray()) return fail(label + ": attachment keys are not a list");
            for (const JsonValue &k : keys->GetArray()) {
                SkeletonAttachmentKey key;
                std::string slot;
                bool ok = k.IsObject() && SkeletonJson::readFloat(k, "time", 0, &key.time) && key.time >= 0 &&
                          SkeletonJson::readString(k, "slot", "", &slot) &&
                          readOptionalName(k, "attachment", &key.attachment);
                // The slot is looked up only when the fields were read properly; a bad key and an
                // unknown slot both end as -1 and share one error.
                key.slot = ok ? indexOf(slots, slot) : -1;
                if (key.slot < 0) return fail(label + ": an attachment key is malformed or names no slot");
                last = std::max(last, key.time);
                animation->attachment_keys.push_back(key);
            }
        }
        const JsonValue *timelines = json::member(value, "bones");
        if (timelines && !readBoneTimelines(*timelines, bones, label, animation, &last)) return false;
        // Without a duration the animation lasts until its last key; keys past a given one are damage.
        if (duration < 0) duration = last;
        // With keys up to 1.5 and no duration the animation lasts 1.5; with a given duration of
        // 1.0 it is refused. A key exactly at the end is accepted.
        if (last > duration) return fail(label + " has keys after its end");
        animation->duration = duration;
        // Events may stand in any order in the file. The sort is stable, so events with equal
        // times keep their file order.
        std::stable_sort(animation->events.begin(), animation->events.end(),
                         [](const SkeletonEvent &a, const SkeletonEvent &b) { return a.time < b.time; });
        // Stable for the same reason: when two keys set one slot at the same time, the one written
        // later stays later.
        std::stable_sort(
            animation->attachment_keys.begin(), animation->attachment_keys.end(),
            [](const SkeletonAttachmentKey &a, const SkeletonAttachmentKey &b) { return a.time < b.time; });
        return true;
    }

    // "linear" (also when absent), "stepped", or [cx1, cy1, cx2, cy2] with both x in 0..1.
    static bool readCurve(const JsonValue &key, SkeletonCurve *curve) {
        const JsonValue *found = json::member(key, "curve");
        // Leaves the key's curve as it was constructed.
        if (!found) return true;
        if (found->IsString()) {
            const std::string name = found->GetString();
            if (name == "linear") return true;
            if (name != "stepped") return false;
            curve->kind = SkeletonCurve::Kind::STEPPED;
            return true;
        }
        float c[4];
        // Only the two x values are limited, because SkeletonCurve::apply searches along x and
        // needs it to rise. The y values are free, so a curve may overshoot its end values and
        // come back.
        if (!SkeletonJson::readNumbers(*found, c, 4) || c[0] < 0 || c[0] > 1 || c[2] < 0 || c[2] > 1)
            return false;
        *curve = SkeletonCurve{SkeletonCurve::Kind::BEZIER, c[0], c[1], c[2], c[3]};
        return true;
    }

    // "bones": { "<bone>": { "rotate": [keys], "translate": [keys], "scale": [keys] } }.
    bool readBoneTimelines(const JsonValue &value, const std::vector<SkeletonBoneData> &bones,
                           const std::string &label, SkeletonAnimationData *animation, float *last) {
        if (!value.IsObject()) return fail(label + ": bone keys are not an object");
        for (auto bone_it = value.MemberBegin(); bone_it != value.MemberEnd(); ++bone_it) {
            const std::string bone_name = nameOf(bone_it->name);
            const std::string where = label + " bone \"" + bone_name + "\"";
            int bone = indexOf(bones, bone_name);
            if (bone < 0) return fail(label + " keys bone \"" + bone_name + "\", which the skeleton lacks");
            if (!bone_it->value.IsObject()) return fail(where + " is malformed");
            for (auto it = bone_it->value.MemberBegin(); it != bone_it->value.MemberEnd(); ++it) {
                const std::string kind = nameOf(it->name);
                SkeletonBoneTimeline timeline;
                timeline.bone = bone;
                // A rotate timeline has a single value, read from "angle" into a; the second key
                // name is used only for translate and scale.
                const char *a_key = "x", *b_key = "y";
                float fallback = 0.0f;
                if (kind == "rotate") {
                    timeline.kind = SkeletonBoneTimeline::Kind::ROTATE;
                    a_key = "angle";
                } else if (kind == "translate") {
                    timeline.kind = SkeletonBoneTimeline::Kind::TRANSLATE;
                } else if (kind == "scale") {
                    timeline.kind = SkeletonBoneTimeline::Kind::SCALE;
                    // A missing scale axis means unchanged, which is 1 and not 0: a key with only
                    // x = 2 gives (2, 1).
                    fallback = 1.0f;
                } else {
                    return fail(where + " has keys of an unknown kind \"" + kind + "\"");
                }
                // An empty list is refused because SkeletonBoneTimeline::sample reads the first or
                // last key without checking that there is one.
                if (!it->value.IsArray() || it->value.Empty())
                    return fail(where + ": " + kind + " keys are not a list");
                for (const JsonValue &k : it->value.GetArray()) {
                    SkeletonBoneKey key;
                    bool ok = k.IsObject() && SkeletonJson::readFloat(k, "time", 0, &key.time) &&
                              key.time >= 0 && SkeletonJson::readFloat(k, a_key, fallback, &key.a) &&
                              (timeline.kind == SkeletonBoneTimeline::Kind::ROTATE ||
                               SkeletonJson::readFloat(k, b_key, fallback, &key.b)) &&
                              readCurve(k, &key.curve);
                    // Times must strictly rise. Sampling divides by the gap between neighbouring
                    // keys, so two equal times would divide by zero. Unlike events, these keys are
                    // not sorted afterwards.
                    if (ok && !timeline.keys.empty() && key.time <= timeline.keys.back().time) ok = false;
                    if (!ok) return fail(where + ": a " + kind + " key is malformed or out of time order");
                    if (timeline.kind == SkeletonBoneTimeline::Kind::TRANSLATE) {
                        // Offsets are lengths and follow the load scale; angles and scale factors
                        // do not.
                        key.a *= scale_;
                        key.b *= scale_;
                    }
                    *last = std::max(*last, key.time);
                    timeline.keys.push_back(key);
                }
                // One timeline is stored per bone and kind, in file order.
                animation->bone_timelines.push_back(timeline);
            }
        }
        return true;
    }

    std::string file_;
    SkeletonAtlas *atlas_;
    float scale_;
};

}  // namespace

// Maps the share of time passed between two keys to the share of the value change. Input at or
// beyond either end is pinned to 0 or 1 before the kind of curve matters.
float SkeletonCurve::apply(float percent) const {
    if (percent <= 0.0f) return 0.0f;
    if (percent >= 1.0f) return 1.0f;
    // Holds the earlier key's value for the whole stretch; the jump comes only when percent
    // reaches 1, which the test above handles.
    if (kind == Kind::STEPPED) return 0.0f;
    if (kind == Kind::LINEAR) return percent;
    // x(t) rises from 0 to 1 since both control x lie in 0..1: find t by halving, then read y(t).
    auto bezier = [](double p1, double p2, double t) {
        // A cubic whose ends are fixed at 0 and 1: the first term vanishes and the last is just t
        // cubed, which leaves only the two control values to pass in.
        double u = 1.0 - t;
        return 3.0 * u * u * t * p1 + 3.0 * u * t * t * p2 + t * t * t;
    };
    // The wanted t stays between lo and hi. Forty halvings narrow that gap to about 1e-12, finer
    // than a float can show. For the curve [1, 0, 1, 0] and percent 0.875 the search settles at t
    // = 0.5, and the result is 0.125.
    double lo = 0.0, hi = 1.0;
    for (int i = 0; i < 40; ++i) {
        double mid = (lo + hi) * 0.5;
        (bezier(cx1, cx2, mid) < percent ? lo : hi) = mid;
    }
    return static_cast<float>(bezier(cy1, cy2, (lo + hi) * 0.5));
}

void SkeletonBoneTimeline::sample(float time, float *a, float *b) const {
    // Keys are few; the first key after the time bounds the stretch it is in.
    size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    // Before the first key its value is held, and from the last key on the last value is held. A
    // timeline with one key is therefore constant, and neither case goes on to the interpolation.
    if (next == 0 || next == keys.size()) {
        const SkeletonBoneKey &key = keys[next == 0 ? 0 : keys.size() - 1];
        *a = key.a;
        *b = key.b;
        return;
    }
    // The earlier key's curve shapes the stretch up to the next key, so the last key's curve has
    // no effect. With linear keys a = 10 at time 1 and a = 30 at time 3, time 1.5 gives a share of
    // 0.25 and a = 15. Angles are blended as plain numbers: going from 350 to 10 turns back
    // through 180, not by the short way.
    const SkeletonBoneKey &from = keys[next - 1], &to = keys[next];
    float share = from.curve.apply((time - from.time) / (to.time - from.time));
    *a = from.a + (to.a - from.a) * share;
    *b = from.b + (to.b - from.b) * share;
}

// The slot is an index into the skeleton's slot list. The result is not retained for the caller
// and lives as long as the skeleton data keeps its reference.
SkeletonAttachment *SkeletonSkin::find(int slot, const std::string &attachment) const {
    for (const Entry &entry : entries) {
        if (entry.slot == slot && entry.name == attachment) return entry.attachment;
    }
    return nullptr;
}

// First means first in the file, as readSkins adds entries in that order. An empty string tells
// that the skin has nothing for the slot.
std::string SkeletonSkin::firstAttachmentName(int slot) const {
    for (const Entry &entry : entries) {
        if (entry.slot == slot) return entry.name;
    }
    return "";
}

SkeletonData *SkeletonData::createWithFile(const std::string &file, SkeletonAtlas *atlas, float scale) {
    if (!atlas) {
        Log::error("skeleton", "skeleton file %s: no atlas", file.c_str());
        return nullptr;
    }
    SkeletonData *data = new SkeletonData();
    if (!data->initWithFile(file, atlas, scale)) {
        // Runs the destructor, which releases the atlas and any attachments read before the fault.
        data->release();
        return nullptr;
    }
    data->autorelease();
    return data;
}

SkeletonData *SkeletonData::createWithFiles(const std::string &file, const std::string &atlas_file,
                                            float scale) {
    SkeletonAtlas *atlas = SkeletonAtlas::createWithFile(atlas_file);
    // The atlas is autoreleased here; the skeleton data takes its own reference while loading, so
    // the caller has no need to keep it.
    return atlas ? createWithFile(file, atlas, scale) : nullptr;
}

SkeletonData::~SkeletonData() {
    for (SkeletonSkin &skin : skins_) {
        // Balances the retain that readSkins made for each entry.
        for (SkeletonSkin::Entry &entry : skin.entries) safeRelease(entry.attachment);
    }
    safeRelease(atlas_);
}

bool SkeletonData::initWithFile(const std::string &file, SkeletonAtlas *atlas, float scale) {
    rapidjson::Document doc;
    if (!SkeletonJson::readDocument(file, "skeleton", "skeleton", &doc)) return false;
    file_ = file;
    // Retained before any section is read, so the destructor has the same reference to give back
    // whether loading succeeds or stops halfway.
    setRetained(atlas_, atlas);
    SkeletonReader reader(file, atlas, scale);
    // Written as a negated comparison so that a NaN scale is refused along with zero and negative
    // ones; scale <= 0 would let NaN through.
    if (!(scale > 0.0f)) return reader.fail("scale must be above 0");

    // The size is optional and keeps its default when absent. When given, it is scaled like every
    // other length.
    if (const JsonValue *size = json::member(doc, "size")) {
        float s[2];
        if (!SkeletonJson::readNumbers(*size, s, 2) || s[0] < 0 || s[1] < 0)
            return reader.fail("size is malformed");
        size_ = Size(s[0] * scale, s[1] * scale);
    }
    const JsonValue *bones = json::member(doc, "bones");
    // Bones are the one section a skeleton must have; slots, skins and animations may each be left
    // out.
    if (!bones) return reader.fail("no bones");
    if (!reader.readBones(*bones, &bones_)) return false;
    const JsonValue *slots = json::member(doc, "slots");
    if (slots && !reader.readSlots(*slots, bones_, &slots_)) return false;
    const JsonValue *skins = json::member(doc, "skins");
    if (skins && !reader.readSkins(*skins, slots_, &skins_)) return false;
    const JsonValue *animations = json::member(doc, "animations");
    // Needs the finished bone and slot lists, because keys store indices into them.
    if (animations && !reader.readAnimations(*animations, bones_, slots_, &animations_)) return false;
    return true;
}

// The index is the same one that slots and bone timelines store for their bone, so the two can be
// compared directly.
int SkeletonData::findBoneIndex(const std::string &name) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Gives the index that SkeletonSkin::find and SkeletonSkin::firstAttachmentName expect, or -1 when
// no slot has the name.
int SkeletonData::findSlotIndex(const std::string &name) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into skins_, so it must not be used after the skeleton data is gone. readSkins
// does not refuse a repeated skin name, and the first one in the file is found.
const SkeletonSkin *SkeletonData::findSkin(const std::string &name) const {
    for (const SkeletonSkin &skin : skins_) {
        if (skin.name == name) return &skin;
    }
    return nullptr;
}

// Points into animations_ with the same lifetime as above, and again the first of two equal names
// is returned.
const SkeletonAnimationData *SkeletonData::findAnimation(const std::string &name) const {
    for (const SkeletonAnimationData &animation : animations_) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

}  // namespace engine
