/*
 * Reads armature JSON files into ArmatureData and registers the result by armature name and by
 * file. addArmatureFileInfo resolves the path, lets Reader check and convert the whole file into a
 * local list, and registers armatures once all of it has passed, so a refused file leaves nothing
 * behind. Reader goes from the file down to armatures, bones, movements and keys, handing on a
 * text that says where it is; the first failure ends the read and its reason names the place.
 * files_, asked_names_ and armatures_ have to change together. Data is handed out as shared
 * pointers, so removing a file does not pull it from under armatures still holding it.
 */
#include "engine/anim/ArmatureDataManager.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>

#include "engine/actions/ActionEase.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

const char *kTag = "anim";
ArmatureDataManager *g_instance = nullptr;

// No armature is a million points wide or a million frames long; larger numbers are damage.
const double kLimit = 1e6;

using JsonValue = rapidjson::Value;

// Each reader answers false with the reason in *why.
struct Reader {
    // Has a meaning only after a reader has answered false.
    std::string why;

    // Answers false so that a reader can set the reason and give up in one return statement.
    bool fail(const std::string &reason) {
        why = reason;
        return false;
    }

    static const JsonValue *member(const JsonValue &object, const char *key) {
        return json::member(object, key);
    }

    // A missing key is no error: *out keeps what the caller put there, usually the struct's
    // default, such as 60 for fps. On failure *out is left untouched.
    bool number(const JsonValue &object, const char *key, const std::string &where, float *out) {
        const JsonValue *value = member(object, key);
        if (!value) return true;
        // The range is tested on the double, before narrowing to float. Whole numbers count as
        // numbers too, and exactly 1000000 still passes.
        if (!value->IsNumber() || !std::isfinite(value->GetDouble()) ||
            std::fabs(value->GetDouble()) > kLimit) {
            return fail(where + ": \"" + key + "\" is not a number in range");
        }
        *out = static_cast<float>(value->GetDouble());
        return true;
    }

    bool integer(const JsonValue &object, const char *key, const std::string &where, int low, int high,
                 int *out) {
        const JsonValue *value = member(object, key);
        if (!value) return true;
        // IsInt refuses 30.0 as well as 30, if written with a fraction, and numbers too large for
        // an int, so GetInt is reached only with a value it can return.
        if (!value->IsInt() || value->GetInt() < low || value->GetInt() > high) {
            return fail(where + ": \"" + key + "\" is not a whole number from " + std::to_string(low) +
                        " to " + std::to_string(high));
        }
        *out = value->GetInt();
        return true;
    }

    bool boolean(const JsonValue &object, const char *key, const std::string &where, bool *out) {
        const JsonValue *value = member(object, key);
        if (!value) return true;
        if (!value->IsBool()) return fail(where + ": \"" + key + "\" is not true or false");
        *out = value->GetBool();
        return true;
    }

    // An optional text may be missing or empty, and callers treat both alike; a required one must
    // be there and hold at least one character.
    bool text(const JsonValue &object, const char *key, const std::string &where, bool required,
              std::string *out) {
        const JsonValue *value = member(object, key);
        if (!value) return required ? fail(where + ": \"" + key + "\" is missing") : true;
        if (!value->IsString()) return fail(where + ": \"" + key + "\" is not a text");
        *out = std::string(value->GetString(), value->GetStringLength());
        if (required && out->empty()) return fail(where + ": \"" + key + "\" is empty");
        return true;
    }

    bool pair(const JsonValue &object, const char *key, const std::string &where, bool non_negative, float *x,
              float *y) {
        const JsonValue *value = member(object, key);
        if (!value) return true;
        if (!value->IsArray() || value->Size() != 2)
            return fail(where + ": \"" + key + "\" is not two numbers");
        // Both numbers are read before either is stored, so [10, "a"] fails with x and y
        // unchanged.
        float read[2];
        for (rapidjson::SizeType i = 0; i < 2; ++i) {
            const JsonValue &item = (*value)[i];
            // non_negative is asked for sizes only; a scale of [-1, 1], which mirrors, is
            // accepted.
            if (!item.IsNumber() || !std::isfinite(item.GetDouble()) ||
                std::fabs(item.GetDouble()) > kLimit || (non_negative && item.GetDouble() < 0)) {
                return fail(where + ": \"" + key + "\" is not two numbers in range");
            }
            read[i] = static_cast<float>(item.GetDouble());
        }
        *x = read[0];
        *y = read[1];
        return true;
    }

    // A null *out with a true answer means an optional list is missing, so callers test the
    // pointer before use. An empty list gives a pointer with size 0. The pointer leads into the
    // parsed document and is good only while that document lives.
    bool array(const JsonValue &object, const char *key, const std::string &where, bool required,
               const JsonValue **out) {
        const JsonValue *value = member(object, key);
        *out = nullptr;
        if (!value) return required ? fail(where + ": \"" + key + "\" is missing") : true;
        if (!value->IsArray()) return fail(where + ": \"" + key + "\" is not a list");
        *out = value;
        return true;
    }

    // The type decides which other keys are read; those belonging to another type are ignored, not
    // refused.
    bool display(const JsonValue &value, const std::string &where, ArmatureDisplayData *out) {
        if (!value.IsObject()) return fail(where + " is not an object");
        std::string type;
        if (!text(value, "type", where, true, &type)) return false;
        if (type == "image") {
            out->kind = ArmatureDisplayData::Kind::IMAGE;
            std::string texture_type;
            if (!text(value, "texture", where, true, &out->texture) ||
                !text(value, "textureType", where, false, &texture_type) ||
                !pair(value, "size", where, true, &out->size.width, &out->size.height)) {
                return false;
            }
            // Leaving textureType out means the same as "image": the texture is taken as a path,
            // not as a sprite-frame name.
            if (!texture_type.empty() && texture_type != "plist" && texture_type != "image") {
                return fail(where + ": unknown textureType \"" + texture_type + "\"");
            }
            out->from_sprite_frame = texture_type == "plist";
        } else if (type == "armature") {
            out->kind = ArmatureDisplayData::Kind::ARMATURE;
            if (!text(value, "armature", where, true, &out->armature)) return false;
        } else if (type == "none") {
            out->kind = ArmatureDisplayData::Kind::NONE;
        } else {
            return fail(where + ": unknown display type \"" + type + "\"");
        }
        return true;
    }

    // The name is read first because the later messages quote it, as in: armature "hero" bone 2
    // "arm".
    bool bone(const JsonValue &value, const std::string &where, ArmatureBoneData *out) {
        if (!value.IsObject()) return fail(where + " is not an object");
        if (!text(value, "name", where, true, &out->name)) return false;
        const std::string here = where + " \"" + out->name + "\"";
        const JsonValue *displays = nullptr;
        if (!text(value, "parent", here, false, &out->parent) ||
            !pair(value, "position", here, false, &out->position.x, &out->position.y) ||
            !number(value, "rotation", here, &out->rotation) ||
            !pair(value, "scale", here, false, &out->scale.x, &out->scale.y) ||
            !integer(value, "z", here, -100000, 100000, &out->z) ||
            !array(value, "displays", here, false, &displays)) {
            return false;
        }
        // A bone without displays is valid. Its keys can then name no display but -1, since
        // boneFrames checks indexes against this list.
        if (!displays) return true;
        for (rapidjson::SizeType i = 0; i < displays->Size(); ++i) {
            ArmatureDisplayData data;
            if (!display((*displays)[i], here + " display " + std::to_string(i), &data)) return false;
            // The place in this list is the index that a key's "display" refers to, so the file's
            // order has to be kept.
            out->displays.push_back(data);
        }
        return true;
    }

    // "bones": { "<bone>": [ { "frame", "position", "rotation", "scale", "display", "tween", "ease" } ] }.
    bool boneFrames(const JsonValue &value, const std::string &where,
                    const std::vector<ArmatureBoneData> &bones, ArmatureMovementData *out) {
        if (!value.IsObject()) return fail(where + ": \"bones\" is not an object");
        for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it) {
            const std::string name(it->name.GetString(), it->name.GetStringLength());
            const std::string at = where + " bone \"" + name + "\"";
            ArmatureBoneTimelineData timeline;
            // One past the last index marks a bone not found. The index is stored instead of the
            // name, so applyPose reaches the bone without a search.
            timeline.bone = bones.size();
            for (size_t i = 0; i < bones.size(); ++i) {
                if (bones[i].name == name) timeline.bone = i;
            }
            if (timeline.bone == bones.size()) return fail(where + ": no bone \"" + name + "\" to key");
            // An empty list is refused because applyPose reads a first key from each timeline
            // without checking for one.
            if (!it->value.IsArray() || it->value.Empty()) return fail(at + ": its frames are not a list");
            for (rapidjson::SizeType i = 0; i < it->value.Size(); ++i) {
                const JsonValue &item = it->value[i];
                const std::string key = at + " frame " + std::to_string(i);
                if (!item.IsObject()) return fail(key + " is not an object");
                ArmatureBoneFrameData frame;
                std::string ease;
                // Tested separately because integer takes a missing key as fine, which would
                // quietly place the key at frame 0.
                if (!member(item, "frame")) return fail(key + ": \"frame\" is missing");
                // The upper bound comes from the movement's length, so out->frames must be read
                // before this runs; a movement of 10 frames takes keys at 0 to 9. "display" starts
                // at -1, so kKeepDisplay cannot be written in a file and comes only from leaving
                // the key out.
                if (!integer(item, "frame", key, 0, out->frames - 1, &frame.frame) ||
                    !pair(item, "position", key, false, &frame.position.x, &frame.position.y) ||
                    !number(item, "rotation", key, &frame.rotation) ||
                    !pair(item, "scale", key, false, &frame.scale.x, &frame.scale.y) ||
                    !integer(item, "display", key, -1, 100000, &frame.display) ||
                    !boolean(item, "tween", key, &frame.tween) || !text(item, "ease", key, false, &ease)) {
                    return false;
                }
                // Equal frames are refused too: applyPose divides by the distance between
                // neighbouring keys and stops its search at the first one not reached.
                if (!timeline.frames.empty() && frame.frame <= timeline.frames.back().frame)
                    return fail(key + ": frames are not in order");
                // The size is cast to int because display may be -1 or -2, which would turn into
                // huge values in an unsigned comparison. With two displays, 0 and 1 pass and 2 is
                // refused.
                if (frame.display >= static_cast<int>(bones[timeline.bone].displays.size()))
                    return fail(key + ": no display " + std::to_string(frame.display));
                // "linear" leaves ease null, which applyPose takes as the straight way, so no ease
                // object is made for it.
                if (!ease.empty() && ease != "linear") {
                    frame.ease = ActionEase::createByName(ease);
                    if (!frame.ease) return fail(key + ": unknown ease \"" + ease + "\"");
                }
                timeline.frames.push_back(frame);
            }
            out->bone_timelines.push_back(std::move(timeline));
        }
        return true;
    }

    // bones and bone_data describe the same bones: the set answers whether an event's bone exists,
    // the list gives timelines their index and display count.
    bool movement(const JsonValue &value, const std::string &where, const std::set<std::string> &bones,
                  const std::vector<ArmatureBoneData> &bone_data, ArmatureMovementData *out) {
        if (!value.IsObject()) return fail(where + " is not an object");
        if (!text(value, "name", where, true, &out->name)) return false;
        const std::string here = where + " \"" + out->name + "\"";
        // The length has no usable default, since the limits for keys and events depend on it.
        if (!member(value, "frames")) return fail(here + ": \"frames\" is missing");
        const JsonValue *events = nullptr;
        // The checks run from left to right and stop at the first failure. "frames" has to be
        // stored before the keys and events below are read.
        if (!integer(value, "frames", here, 1, static_cast<int>(kLimit), &out->frames) ||
            !boolean(value, "loop", here, &out->loop) ||
            !integer(value, "tween", here, 0, static_cast<int>(kLimit), &out->tween) ||
            !array(value, "events", here, false, &events)) {
            return false;
        }
        if (const JsonValue *keyed = member(value, "bones")) {
            if (!boneFrames(*keyed, here, bone_data, out)) return false;
        }
        if (!events) return true;
        for (rapidjson::SizeType i = 0; i < events->Size(); ++i) {
            const JsonValue &item = (*events)[i];
            const std::string at = here + " event " + std::to_string(i);
            if (!item.IsObject()) return fail(at + " is not an object");
            ArmatureFrameEventData event;
            if (!member(item, "frame")) return fail(at + ": \"frame\" is missing");
            // An event past the last frame would never fire.
            if (!integer(item, "frame", at, 0, out->frames - 1, &event.frame) ||
                !text(item, "name", at, true, &event.name) || !text(item, "bone", at, false, &event.bone)) {
                return false;
            }
            // An event may leave its bone out, and the callback then gets a null bone; a name that
            // is given must match a bone.
            if (!event.bone.empty() && !bones.count(event.bone)) {
                return fail(at + ": no bone \"" + event.bone + "\"");
            }
            out->events.push_back(event);
        }
        // Playback walks the events once in order and jumpTo searches them by halves, so both need
        // them sorted. Unlike keys, events may stand in the file in any order: 8, 2, 8 becomes 2,
        // 8, 8, with the two at 8 as they were.
        std::stable_sort(out->events.begin(), out->events.end(),
                         [](const ArmatureFrameEventData &a, const ArmatureFrameEventData &b) {
                             return a.frame < b.frame;
                         });
        return true;
    }

    // Every parent must be a bone of the armature, following parents must never come back, and the
    // chain of parents stays within the depth the builders take.
    bool boneTree(const ArmatureData &armature, const std::string &where) {
        // Built from the complete bone list, so a parent may stand after its child in the file.
        std::map<std::string, std::string> parent_of;
        for (const ArmatureBoneData &b : armature.bones) parent_of[b.name] = b.parent;
        for (const ArmatureBoneData &b : armature.bones) {
            std::string at = b.parent;
            size_t steps = 0;
            while (!at.empty()) {
                auto found = parent_of.find(at);
                if (found == parent_of.end()) {
                    return fail(where + " bone \"" + b.name + "\": no parent bone \"" + at + "\"");
                }
                // A chain without a loop cannot pass more parents than there are bones. With a
                // under b and b under a, the walk from a counts b, a, b and fails at step 3 of 2
                // bones. In an armature with kMaxDepth bones or more, the depth check below meets
                // the loop first and gives its own reason.
                if (++steps > armature.bones.size()) {
                    return fail(where + " bone \"" + b.name + "\": its parents form a loop");
                }
                // steps counts parents, so a bone with kMaxDepth - 1 of them, which makes a chain
                // of kMaxDepth bones with itself, still passes.
                if (steps >= static_cast<size_t>(json::kMaxDepth)) {
                    return fail(where + " bone \"" + b.name + "\" is nested deeper than " +
                                std::to_string(json::kMaxDepth) + " bones");
                }
                at = found->second;
            }
        }
        return true;
    }

    // The frame rate belongs to the file, and each armature gets its own copy, because playback
    // sees only the armature's data.
    bool armature(const JsonValue &value, const std::string &where, float fps, ArmatureData *out) {
        if (!value.IsObject()) return fail(where + " is not an object");
        if (!text(value, "name", where, true, &out->name)) return false;
        const std::string here = "armature \"" + out->name + "\"";
        out->fps = fps;
        const JsonValue *bones = nullptr;
        const JsonValue *movements = nullptr;
        if (!pair(value, "size", here, true, &out->size.width, &out->size.height) ||
            !pair(value, "anchor", here, false, &out->anchor.x, &out->anchor.y) ||
            !array(value, "bones", here, false, &bones) ||
            !array(value, "movements", here, false, &movements)) {
            return false;
        }
        std::set<std::string> bone_names;
        // The list may be missing, which leaves an armature without bones; the pointer test covers
        // that case.
        for (rapidjson::SizeType i = 0; bones && i < bones->Size(); ++i) {
            ArmatureBoneData data;
            if (!bone((*bones)[i], here + " bone " + std::to_string(i), &data)) return false;
            // Parents, keys and events refer to bones by name, so a second bone of the same name
            // would make them ambiguous.
            if (!bone_names.insert(data.name).second)
                return fail(here + ": two bones named \"" + data.name + "\"");
            out->bones.push_back(data);
        }
        // Runs after the duplicate check, so the map from bone to parent has one entry for each
        // bone.
        if (!boneTree(*out, here)) return false;
        std::set<std::string> movement_names;
        for (rapidjson::SizeType i = 0; movements && i < movements->Size(); ++i) {
            ArmatureMovementData data;
            if (!movement((*movements)[i], here + " movement " + std::to_string(i), bone_names, out->bones,
                          &data))
                return false;
            // findMovement answers the first match, so a second movement of that name could not be
            // played by name.
            if (!movement_names.insert(data.name).second) {
                return fail(here + ": two movements named \"" + data.name + "\"");
            }
            out->movements.push_back(data);
        }
        return true;
    }

    // On failure *out may already hold the armatures read before the bad one, so the caller must
    // drop the list when the answer is false.
    bool file(const std::string &content, const std::string &full_path, std::vector<ArmatureData> *out) {
        rapidjson::Document doc;
        if (!json::parse(content, &doc)) return fail("does not parse (truncated or not JSON)");
        if (!doc.IsObject()) return fail("is not a JSON object");
        std::string format;
        if (!text(doc, "format", "the file", true, &format)) return false;
        if (format != "armature") return fail("is of format \"" + format + "\", not \"armature\"");
        float fps = 60.0f;
        if (!number(doc, "fps", "the file", &fps)) return false;
        // 0 is refused because dt is multiplied by fps, and a movement would then never advance.
        // The upper end, 1000, is allowed.
        if (fps <= 0.0f || fps > 1000.0f) return fail("\"fps\" is not from 0 to 1000");
        const JsonValue *armatures = nullptr;
        if (!array(doc, "armatures", "the file", true, &armatures)) return false;
        std::set<std::string> names;
        // An empty list passes: the file then counts as loaded but registers no armature.
        for (rapidjson::SizeType i = 0; i < armatures->Size(); ++i) {
            ArmatureData data;
            if (!armature((*armatures)[i], "armature " + std::to_string(i), fps, &data)) return false;
            if (!names.insert(data.name).second) return fail("two armatures named \"" + data.name + "\"");
            // Removal compares this path to tell which file an armature currently comes from.
            data.file = full_path;
            out->push_back(std::move(data));
        }
        return true;
    }
};

}  // namespace

// Made on first use; a call after destroyInstance makes a new manager with nothing registered.
ArmatureDataManager *ArmatureDataManager::getInstance() {
    if (!g_instance) g_instance = new ArmatureDataManager();
    return g_instance;
}

void ArmatureDataManager::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string &path) {
    // The full path identifies a file, so different spellings that resolve to the same path are
    // read once.
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        Log::error(kTag, "armature file not found: %s", path.c_str());
        return false;
    }
    // A file already registered is not read again, even if it has changed on disk; it has to be
    // removed first. The new spelling is still noted, so that it can be used for lookup and
    // removal.
    if (files_.count(full)) {
        asked_names_[path] = full;
        return true;
    }
    std::vector<ArmatureData> read;
    Reader reader;
    if (!reader.file(FileUtils::getInstance()->getStringFromFile(full), full, &read)) {
        Log::error(kTag, "armature file %s refused: %s", path.c_str(), reader.why.c_str());
        return false;
    }
    std::vector<std::string> names;
    for (ArmatureData &data : read) {
        // Copied before data is moved from below; from then on the name is read through shared.
        names.push_back(data.name);
        auto shared = std::make_shared<const ArmatureData>(std::move(data));
        // A name already registered by another file now leads to this data. Armatures made earlier
        // keep the data they hold.
        armatures_[shared->name] = shared;
    }
    files_[full] = names;
    asked_names_[path] = full;
    return true;
}

// Answers the full path a file is registered under, or an empty text. It tries the path as it
// resolves now, then the spelling used when adding, and last the given text itself, which finds a
// file named by its full path after it is gone from disk.
std::string ArmatureDataManager::registeredPath(const std::string &path) const {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (!full.empty() && files_.count(full)) return full;
    // The file may be gone from disk since; the name it was registered under still finds it.
    auto asked = asked_names_.find(path);
    if (asked != asked_names_.end() && files_.count(asked->second)) return asked->second;
    return files_.count(path) ? path : std::string();
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string &path) {
    const std::string full = registeredPath(path);
    if (full.empty()) return;
    for (const std::string &name : files_[full]) {
        auto found = armatures_.find(name);
        // If file A and then file B register "hero", the entry belongs to B, and removing A must
        // leave it in place.
        if (found != armatures_.end() && found->second->file == full) armatures_.erase(found);
    }
    // Erased after the loop, which walks the name list stored in this very entry.
    files_.erase(full);
    // Several spellings may lead to the same file, so the whole map is searched by value. erase
    // answers the next entry, which keeps the walk valid.
    for (auto it = asked_names_.begin(); it != asked_names_.end();) {
        it = it->second == full ? asked_names_.erase(it) : std::next(it);
    }
}

bool ArmatureDataManager::isArmatureFileLoaded(const std::string &path) const {
    return !registeredPath(path).empty();
}

// An unknown name gives null without a log line. The caller shares ownership, so the data stays
// alive even if its file is removed afterwards.
std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string &name) const {
    auto found = armatures_.find(name);
    return found == armatures_.end() ? nullptr : found->second;
}

}  // namespace engine
