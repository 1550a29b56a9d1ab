/*
 * Builds a node tree from a JSON layout document and, by a separate call, the timeline held in the
 * same document. Builder loads a file and walks down from its root: an object is first made by
 * type, then given the keys common to nodes, then its children, and a ProjectNode recurses into
 * another file. Keys remembers which keys were asked for, so the leftovers can be logged as
 * unknown. A bad value is logged and skipped, while a document that fails to load gives null. The
 * timeline reader builds no nodes; its tracks carry node names only.
 */
#include "engine/ui/LayoutReader.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Timeline.h"

namespace engine {
namespace ui {

namespace {

const char *const kTag = "LayoutReader";
const float kMaxFps = 1000.0f;
using Json = rapidjson::Value;

// The quotes around detail belong to the format, so a "value of" warning for the key size reads:
// value of 'size' skipped. Callers that add more text must balance the quotes themselves, as
// reportUnused does.
void warn(const std::string &file, const char *what, const std::string &detail) {
    Log::write(LogLevel::Warn, kTag, "%s: %s '%s' skipped", file.c_str(), what, detail.c_str());
}

// The file as a layout document, or false after one logged error.
bool loadDocument(const std::string &path, rapidjson::Document &doc) {
    const std::string text = FileUtils::getInstance()->getStringFromFile(path);
    if (text.empty()) {
        Log::error(kTag, "layout %s is missing or empty", path.c_str());
        return false;
    }
    if (!json::parse(text, &doc) || !doc.IsObject()) {
        Log::error(kTag, "layout %s does not parse", path.c_str());
        return false;
    }
    // The format mark is tested before the root, so some other JSON file is reported as not being
    // a layout instead of as a damaged one.
    if (json::stringMember(doc, "format") != "layout") {
        Log::error(kTag, "%s is not a layout file", path.c_str());
        return false;
    }
    // This proves that root exists and is an object, which lets buildFile index doc["root"]
    // without testing again.
    if (!json::objectMember(doc, "root")) {
        Log::error(kTag, "layout %s has no root node", path.c_str());
        return false;
    }
    return true;
}

// ---- value forms ----

bool readNumber(const Json &v, float &out) {
    // Integers pass as well as fractions. On refusal out keeps its old value, which is how
    // callers' defaults survive a bad key.
    if (!v.IsNumber()) return false;
    const double value = v.GetDouble();
    if (!std::isfinite(value)) return false;
    out = static_cast<float>(value);
    return true;
}

// Refuses a fraction such as 2.5 instead of rounding it, and also integers outside the range of
// int.
bool readInt(const Json &v, int &out) {
    if (!v.IsInt()) return false;
    out = v.GetInt();
    return true;
}

// The elements are written one after the other, so [10, "a"] returns false but leaves x at 10. Use
// the outputs only when this returns true.
bool readPair(const Json &v, float &x, float &y) {
    if (!v.IsArray() || v.Size() != 2) return false;
    return readNumber(v[0], x) && readNumber(v[1], y);
}

// A number for both, or a pair.
bool readOneOrPair(const Json &v, float &x, float &y) {
    // A single 2 gives x = 2 and y = 2; [2, 3] gives them separately.
    if (readNumber(v, x)) {
        y = x;
        return true;
    }
    return readPair(v, x, y);
}

uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::lround(std::min(255.0f, std::max(0.0f, value))));
}

// Takes three or four numbers on a 0 to 255 scale; with three, alpha comes out as 255. The outputs
// are written only after all the numbers have been read, so a bad element changes neither color
// nor alpha.
bool readColor(const Json &v, Color3B &color, uint8_t &alpha) {
    if (!v.IsArray() || (v.Size() != 3 && v.Size() != 4)) return false;
    float c[4] = {0, 0, 0, 255};
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
        if (!readNumber(v[i], c[i])) return false;
    }
    color = Color3B(toByte(c[0]), toByte(c[1]), toByte(c[2]));
    alpha = toByte(c[3]);
    return true;
}

// The words are matched exactly, including case; for others, type is left as it was.
bool readTextureType(const Json &v, TextureResType &type) {
    if (!v.IsString()) return false;
    const std::string name = v.GetString();
    if (name == "local") {
        type = TextureResType::LOCAL;
    } else if (name == "plist") {
        type = TextureResType::PLIST;
    } else {
        return false;
    }
    return true;
}

// ---- node keys ----

// Reads one node object's keys, remembering which it used so the rest can be reported.
class Keys {
public:
    // Both arguments are held by reference, so the JSON object and the file name must outlive this
    // reader. Within Builder they do, as the document stays in buildFile's frame during the whole
    // walk.
    Keys(const Json &object, const std::string &file) : object_(object), file_(file) {}

    // Marks the key as used even when it is absent or its value later proves bad. A bad value is
    // therefore reported once, by bad, and not again as an unknown key.
    const Json *get(const char *key) {
        used_.insert(key);
        return json::member(object_, key);
    }
    // Unlike get, this leaves no mark, so a key that is only tested here would still be reported
    // as unknown.
    bool has(const char *key) const { return object_.HasMember(key); }
    void bad(const char *key) { warn(file_, "value of", key); }

    // The typed readers share one contract: true only when the key is present and well formed,
    // silence when it is absent, and a warning when the value has the wrong form. Callers can
    // apply a setting on true and otherwise leave the node's default alone.
    bool number(const char *key, float &out) {
        const Json *v = get(key);
        if (!v) return false;
        if (readNumber(*v, out)) return true;
        bad(key);
        return false;
    }
    bool integer(const char *key, int &out) {
        const Json *v = get(key);
        if (!v) return false;
        if (readInt(*v, out)) return true;
        bad(key);
        return false;
    }
    bool flag(const char *key, bool &out) {
        const Json *v = get(key);
        if (!v) return false;
        if (v->IsBool()) {
            out = v->GetBool();
            return true;
        }
        bad(key);
        return false;
    }
    bool string(const char *key, std::string &out) {
        const Json *v = get(key);
        if (!v) return false;
        if (v->IsString()) {
            out = v->GetString();
            return true;
        }
        bad(key);
        return false;
    }
    // one_allowed lets a lone number stand for both values, as scale and rotation use it; without
    // it, a lone number is a bad value.
    bool pair(const char *key, float &x, float &y, bool one_allowed = false) {
        const Json *v = get(key);
        if (!v) return false;
        if (one_allowed ? readOneOrPair(*v, x, y) : readPair(*v, x, y)) return true;
        bad(key);
        return false;
    }
    bool color(const char *key, Color3B &color, uint8_t &alpha) {
        const Json *v = get(key);
        if (!v) return false;
        if (readColor(*v, color, alpha)) return true;
        bad(key);
        return false;
    }
    // Falls back to LOCAL when the key is absent or unreadable. A node has one such key, so the
    // images read from the same object share it.
    TextureResType textureType() {
        TextureResType type = TextureResType::LOCAL;
        const Json *v = get("textureType");
        if (v && !readTextureType(*v, type)) bad("textureType");
        return type;
    }
    // Must run after the last read of the object, since keys not asked for by then count as
    // unknown. The detail closes and reopens the quotes of warn's format: for foo on a Button
    // called ok it logs 'foo' on Button 'ok'.
    void reportUnused(const std::string &type, const std::string &name) {
        for (auto it = object_.MemberBegin(); it != object_.MemberEnd(); ++it) {
            const std::string key = it->name.GetString();
            if (!used_.count(key)) warn(file_, "unknown key", key + "' on " + type + " '" + name);
        }
    }
    const std::string &file() const { return file_; }

private:
    const Json &object_;
    const std::string &file_;
    std::set<std::string> used_;
};

// Holds the state of one createNode call across its nested files. open_files_ grows and shrinks
// with the recursion, while depth_refused_, once set, stays set until the Builder is gone.
class Builder {
public:
    Node *buildFile(const std::string &path);

private:
    // `depth` counts the nodes above this one in its file.
    Node *buildNode(const Json &object, const std::string &file, int depth);
    Node *makeNode(const std::string &type, Keys &keys);
    Node *makeProjectNode(Keys &keys);
    void readLayoutKeys(Layout *layout, Keys &keys);
    void readScrollKeys(ScrollView *view, Keys &keys);
    void readCommonKeys(Node *node, Keys &keys);

    std::vector<std::string> open_files_;  // full paths being built, outermost first
    bool depth_refused_ = false;           // logged once; the rest of the tree is cut short
};

// Also entered from makeProjectNode for an included file, so doc is one of several documents that
// may be open at once. The node depth starts again from 0 for each file.
Node *Builder::buildFile(const std::string &path) {
    rapidjson::Document doc;
    if (!loadDocument(path, doc)) return nullptr;
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        const std::string key = it->name.GetString();
        // The timeline key is accepted but not read here; createTimeline handles it.
        if (key != "format" && key != "size" && key != "root" && key != "timeline")
            warn(path, "unknown key", key);
    }
    // Pushed only after the document has loaded and popped before the null test below, so the list
    // stays balanced on both outcomes. Because of the pop, one file may be included twice side by
    // side; only nesting it within itself is refused.
    open_files_.push_back(FileUtils::getInstance()->fullPathForFilename(path));
    Node *root = buildNode(doc["root"], path, 0);
    open_files_.pop_back();
    if (!root) return nullptr;
    float w = 0.0f, h = 0.0f;
    // The size beside the root is a fallback: a root with its own size key wins, even if that
    // value was bad. HasMember must come first, because rapidjson's operator[] requires the member
    // to exist.
    if (doc.HasMember("size") && !doc["root"].HasMember("size")) {
        if (readPair(doc["size"], w, h)) {
            root->setContentSize(Size(w, h));
        } else {
            warn(path, "value of", "size");
        }
    }
    return root;
}

// Returns null when the object can't become a node, and the caller then goes on without it.
// Children are built only after their parent exists, so a refused parent drops its whole subtree
// unread.
Node *Builder::buildNode(const Json &object, const std::string &file, int depth) {
    if (!object.IsObject()) {
        warn(file, "node", "(not an object)");
        return nullptr;
    }
    // Scenes are walked recursively every frame; a tree this deep is damage, not a layout.
    if (depth >= json::kMaxDepth) {
        Log::error(kTag, "layout %s nests nodes deeper than %d; the deeper ones are left out", file.c_str(),
                   json::kMaxDepth);
        // The flag stops the child loops at the levels above too, so a huge damaged tree ends
        // after one error instead of logging one per branch. Nodes already built are kept and
        // still returned.
        depth_refused_ = true;
        return nullptr;
    }
    Keys keys(object, file);
    std::string type;
    if (!keys.string("type", type)) {
        warn(file, "node without a type", "");
        return nullptr;
    }
    // Kind-specific keys are read first, and the common ones go on top. For a ProjectNode the
    // result is the included file's root, so name, position and the rest given here override what
    // that file set, and children here are added to its own.
    Node *node = makeNode(type, keys);
    if (!node) return nullptr;
    readCommonKeys(node, keys);
    if (const Json *children = keys.get("children")) {
        if (!children->IsArray()) {
            keys.bad("children");
        } else {
            for (const Json &child_object : children->GetArray()) {
                if (depth_refused_) break;
                if (Node *child = buildNode(child_object, file, depth + 1)) node->addChild(child);
            }
        }
    }
    // The name was set by readCommonKeys, so the warning can say which node holds the unknown key.
    keys.reportUnused(type, node->getName());
    return node;
}

// Creates the node for a type and reads the keys that only this type knows. The scratch variables
// are shared between branches and used only after a successful read. Returning null drops the node
// with its children, so branches whose asset may be missing return a plain Node instead.
Node *Builder::makeNode(const std::string &type, Keys &keys) {
    std::string text;
    float number = 0.0f;
    bool flag = false;
    if (type == "Node") return Node::create();
    if (type == "Sprite") {
        Sprite *sprite = Sprite::create();
        if (keys.string("texture", text)) {
            // With the plist type the text names a sprite frame; otherwise it names an image file.
            if (keys.textureType() == TextureResType::PLIST) {
                sprite->setSpriteFrame(text);
            } else {
                sprite->setTexture(text);
            }
        }
        return sprite;
    }
    if (type == "Layout") {
        Layout *layout = Layout::create();
        readLayoutKeys(layout, keys);
        return layout;
    }
    if (type == "ScrollView") {
        ScrollView *view = ScrollView::create();
        readScrollKeys(view, keys);
        return view;
    }
    if (type == "ListView") {
        ListView *view = ListView::create();
        readScrollKeys(view, keys);
        if (keys.number("itemsMargin", number)) view->setItemsMargin(number);
        return view;
    }
    if (type == "ImageView") {
        ImageView *image = ImageView::create();
        if (keys.string("texture", text)) image->loadTexture(text, keys.textureType());
        return image;
    }
    if (type == "Button") {
        Button *button = Button::create();
        std::string normal, pressed, disabled;
        // The results are ignored on purpose: a missing or bad name stays empty, and loadTextures
        // treats an empty name as a look left unset.
        keys.string("normal", normal);
        keys.string("pressed", pressed);
        keys.string("disabled", disabled);
        button->loadTextures(normal, pressed, disabled, keys.textureType());
        if (keys.string("text", text)) button->setTitleText(text);
        if (keys.string("font", text)) button->setTitleFontName(text);
        if (keys.number("fontSize", number)) button->setTitleFontSize(number);
        return button;
    }
    if (type == "Text") {
        Text *label = Text::create();
        if (keys.string("font", text)) label->setFontName(text);
        if (keys.number("fontSize", number)) label->setFontSize(number);
        if (keys.string("text", text)) label->setString(text);
        // Words other than center and right mean left, without a warning; vAlign below falls back
        // to top in the same way.
        if (keys.string("hAlign", text))
            label->setTextHorizontalAlignment(text == "center"  ? TextHAlignment::CENTER
                                              : text == "right" ? TextHAlignment::RIGHT
                                                                : TextHAlignment::LEFT);
        if (keys.string("vAlign", text))
            label->setTextVerticalAlignment(text == "center"   ? TextVAlignment::CENTER
                                            : text == "bottom" ? TextVAlignment::BOTTOM
                                                               : TextVAlignment::TOP);
        return label;
    }
    if (type == "TextBMFont") {
        TextBMFont *label = TextBMFont::create();
        if (keys.string("font", text)) label->setFntFile(text);
        if (keys.string("text", text)) label->setString(text);
        return label;
    }
    if (type == "TextAtlas") {
        TextAtlas *label = TextAtlas::create();
        // Read into locals first because setProperty takes all the values in one call. The item
        // size is cut to whole numbers, so 12.7 becomes 12.
        std::string string, map_file, start_char;
        float w = 0.0f, h = 0.0f;
        keys.string("text", string);
        keys.string("texture", map_file);
        keys.pair("itemSize", w, h);
        keys.string("startChar", start_char);
        label->setProperty(string, map_file, static_cast<int>(w), static_cast<int>(h), start_char);
        return label;
    }
    if (type == "LoadingBar") {
        LoadingBar *bar = LoadingBar::create();
        if (keys.string("texture", text)) bar->loadTexture(text, keys.textureType());
        if (keys.number("percent", number)) bar->setPercent(number);
        return bar;
    }
    if (type == "CheckBox") {
        CheckBox *box = CheckBox::create();
        std::string normal, pressed, disabled, cross;
        keys.string("normal", normal);
        keys.string("pressed", pressed);
        keys.string("disabled", disabled);
        // For a check box, texture names the cross, while normal, pressed and disabled are box
        // images. No key supplies a disabled cross, so a disabled box keeps showing the ordinary
        // one.
        keys.string("texture", cross);
        box->loadTextures(normal, pressed, cross, disabled, "", keys.textureType());
        if (keys.flag("selected", flag)) box->setSelected(flag);
        return box;
    }
    if (type == "Armature") {
        std::string file, name;
        // The file is registered before the armature is created by name, since the name is looked
        // up among registered data.
        if (keys.string("file", file)) ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
        keys.string("armature", name);
        if (Armature *armature = Armature::create(name)) return armature;
        // The miss is logged by the runtime; a plain node keeps the children and the name findable.
        return Node::create();
    }
    if (type == "Skeleton") {
        std::string file, atlas, animation;
        bool loop = true;
        keys.string("file", file);
        keys.string("atlas", atlas);
        keys.flag("loop", loop);
        SkeletonAnimation *skeleton = SkeletonDataCache::getInstance()->createAnimation(file, atlas);
        // The key is read before the pointer is tested, so animation counts as used even when the
        // skeleton could not be made. Swapping the two would add a false unknown-key warning.
        if (keys.string("animation", animation) && skeleton) skeleton->setAnimation(0, animation, loop);
        if (skeleton) return skeleton;
        return Node::create();
    }
    if (type == "Particle") {
        keys.string("file", text);
        if (ParticleSystem *particle = ParticleSystem::create(text)) return particle;
        return Node::create();
    }
    // Can return null, for a missing file name, a self-inclusion or a file that fails to load; the
    // node is then left out together with its children.
    if (type == "ProjectNode") return makeProjectNode(keys);
    warn(keys.file(), "unknown node type", type);
    return nullptr;
}

Node *Builder::makeProjectNode(Keys &keys) {
    std::string file;
    if (!keys.string("file", file)) {
        warn(keys.file(), "ProjectNode without a file", "");
        return nullptr;
    }
    const std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    // Compares full paths, so two spellings of one file are still recognised. If a.json includes
    // b.json and b.json includes a.json, the second a.json is found in open_files_ and refused,
    // which ends the recursion. An empty path is left to buildFile, which logs the missing file.
    if (!full.empty() && std::find(open_files_.begin(), open_files_.end(), full) != open_files_.end()) {
        Log::error(kTag, "%s: layout %s would include itself", keys.file().c_str(), file.c_str());
        return nullptr;
    }
    return buildFile(file);
}

void Builder::readLayoutKeys(Layout *layout, Keys &keys) {
    std::string file;
    Color3B color;
    uint8_t alpha = 255;
    bool flag = false;
    if (keys.string("backgroundImage", file)) layout->setBackGroundImage(file, keys.textureType());
    if (keys.color("backgroundColor", color, alpha)) {
        // Without a backgroundColor key the type stays NONE and no colour renderer is made. A
        // colour of three numbers gives an opaque background, as alpha is then 255.
        layout->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
        layout->setBackGroundColor(color);
        layout->setBackGroundColorOpacity(alpha);
    }
    if (keys.flag("clipping", flag)) layout->setClippingEnabled(flag);
}

void Builder::readScrollKeys(ScrollView *view, Keys &keys) {
    // Scroll and list views are panels too, so they take the background and clipping keys as well.
    readLayoutKeys(view, keys);
    std::string direction;
    bool flag = false;
    if (keys.string("direction", direction)) {
        if (direction == "vertical") {
            view->setDirection(ScrollView::Direction::VERTICAL);
        } else if (direction == "horizontal") {
            view->setDirection(ScrollView::Direction::HORIZONTAL);
        } else if (direction == "both") {
            view->setDirection(ScrollView::Direction::BOTH);
        } else if (direction == "none") {
            view->setDirection(ScrollView::Direction::NONE);
        } else {
            keys.bad("direction");
        }
    }
    if (keys.flag("bounce", flag)) view->setBounceEnabled(flag);
}

// Applies the keys shared by the node kinds, in an order that matters for the size. Keys that only
// suit widgets, sprites or scroll views are asked for only on those, so touchEnabled on a plain
// Node ends up reported as unknown.
void Builder::readCommonKeys(Node *node, Keys &keys) {
    std::string text;
    int integer = 0;
    float x = 0.0f, y = 0.0f;
    bool flag = false;
    Color3B color;
    uint8_t alpha = 255;
    auto *widget = dynamic_cast<Widget *>(node);

    if (keys.string("name", text)) node->setName(text);
    if (keys.integer("tag", integer)) node->setTag(integer);
    if (keys.pair("anchor", x, y)) node->setAnchorPoint(Vec2(x, y));
    if (widget) {
        // An explicit ignoreSize wins. Without one, giving a size implies a custom size, so the
        // mode that follows the texture is turned off before setContentSize below.
        if (keys.flag("ignoreSize", flag)) {
            widget->ignoreContentAdaptWithSize(flag);
        } else if (keys.has("size")) {
            widget->ignoreContentAdaptWithSize(false);
        }
    }
    if (keys.pair("size", x, y)) node->setContentSize(Size(x, y));
    if (keys.pair("position", x, y)) node->setPosition(Vec2(x, y));
    if (keys.pair("scale", x, y, true)) {
        node->setScaleX(x);
        node->setScaleY(y);
    }
    if (keys.pair("rotation", x, y, true)) {
        // Equal values are a plain rotation, such as 30 or [30, 30]; differing ones are set as
        // separate skews for x and y.
        if (x == y) {
            node->setRotation(x);
        } else {
            node->setRotationSkewX(x);
            node->setRotationSkewY(y);
        }
    }
    if (keys.flag("visible", flag)) node->setVisible(flag);
    // Opacity is on a 0 to 255 scale, not 0 to 1: a value of 0.5 rounds to 1, which is almost
    // invisible.
    if (keys.number("opacity", x)) node->setOpacity(toByte(x));
    if (keys.color("color", color, alpha)) node->setColor(color);
    if (keys.integer("zorder", integer)) node->setLocalZOrder(integer);

    // The inner size is measured against the view's own size, read just above.
    if (auto *view = dynamic_cast<ScrollView *>(node)) {
        if (keys.pair("innerSize", x, y)) view->setInnerContainerSize(Size(x, y));
    }
    if (!widget) {
        // Sprites have flip setters of their own, outside the Widget class, so the same two keys
        // are read here for them.
        if (auto *sprite = dynamic_cast<Sprite *>(node)) {
            if (keys.flag("flipX", flag)) sprite->setFlippedX(flag);
            if (keys.flag("flipY", flag)) sprite->setFlippedY(flag);
        }
        return;
    }
    if (keys.flag("touchEnabled", flag)) widget->setTouchEnabled(flag);
    if (keys.flag("enabled", flag)) widget->setEnabled(flag);
    if (keys.flag("flipX", flag)) widget->setFlippedX(flag);
    if (keys.flag("flipY", flag)) widget->setFlippedY(flag);
}

// ---- timelines ----

bool readProperty(const std::string &name, TimelineData::Property &property) {
    // Built once, on the first call. A new property needs an entry here and a case in
    // readKeyValue.
    static const std::map<std::string, TimelineData::Property> kProperties = {
        {"position", TimelineData::Property::POSITION}, {"scale", TimelineData::Property::SCALE},
        {"rotation", TimelineData::Property::ROTATION}, {"opacity", TimelineData::Property::OPACITY},
        {"visible", TimelineData::Property::VISIBLE},   {"texture", TimelineData::Property::TEXTURE},
    };
    auto found = kProperties.find(name);
    if (found == kProperties.end()) return false;
    property = found->second;
    return true;
}

// The form of a value depends on the track's property: position needs a pair, scale and rotation
// take one number or a pair, opacity uses x alone, and visible and texture have fields of their
// own. The fields not named by the property keep their defaults.
bool readKeyValue(const Json &v, TimelineData::Property property, TimelineData::Keyframe &key) {
    switch (property) {
        case TimelineData::Property::POSITION:
            return readPair(v, key.x, key.y);
        case TimelineData::Property::SCALE:
        case TimelineData::Property::ROTATION:
            return readOneOrPair(v, key.x, key.y);
        case TimelineData::Property::OPACITY:
            return readNumber(v, key.x);
        case TimelineData::Property::VISIBLE:
            if (!v.IsBool()) return false;
            key.visible = v.GetBool();
            return true;
        case TimelineData::Property::TEXTURE:
            if (!v.IsString()) return false;
            key.texture = v.GetString();
            return true;
    }
    return false;
}

// Reads one track into data. A fault in the track's own fields drops the whole track, while a bad
// keyframe drops only itself.
void readTrack(const Json &object, const std::string &file, TimelineData &data) {
    TimelineData::Track track;
    std::string property;
    // The tests run left to right and stop at the first failure, so a member is indexed only once
    // it is known to exist.
    if (!object.IsObject() || !object.HasMember("node") || !object["node"].IsString() ||
        !object.HasMember("property") || !object["property"].IsString() || !object.HasMember("frames") ||
        !object["frames"].IsArray()) {
        warn(file, "timeline track", "(needs node, property and frames)");
        return;
    }
    track.node = object["node"].GetString();
    property = object["property"].GetString();
    if (!readProperty(property, track.property)) {
        warn(file, "timeline property", property);
        return;
    }
    for (const Json &frame : object["frames"].GetArray()) {
        TimelineData::Keyframe key;
        // The property was resolved above, because it decides how value is read. Negative frame
        // numbers are refused here, so later code can count on frames from 0 up.
        if (!frame.IsObject() || !frame.HasMember("frame") || !readInt(frame["frame"], key.frame) ||
            key.frame < 0 || !frame.HasMember("value") ||
            !readKeyValue(frame["value"], track.property, key)) {
            warn(file, "keyframe of track", track.node + "." + property);
            continue;
        }
        if (frame.HasMember("ease")) {
            const std::string ease = frame["ease"].IsString() ? frame["ease"].GetString() : "";
            // A missing ease or "linear" leaves key.ease unset. An unknown name is warned about,
            // but the keyframe is kept without an ease.
            if (ease != "linear") key.ease = ActionEase::createByName(ease);
            if (ease != "linear" && !key.ease) warn(file, "ease", ease);
        }
        if (frame.HasMember("textureType") && !readTextureType(frame["textureType"], key.texture_type))
            warn(file, "texture type of track", track.node);
        track.frames.push_back(key);
    }
    // Keyframes may be listed in any order in the file; 30, 0, 10 becomes 0, 10, 30. Those sharing
    // a frame keep their file order. readTimeline relies on this sorting when it takes the last
    // keyframe as the highest frame.
    std::stable_sort(
        track.frames.begin(), track.frames.end(),
        [](const TimelineData::Keyframe &a, const TimelineData::Keyframe &b) { return a.frame < b.frame; });
    // Added even when no keyframe survived, so users of tracks must allow for an empty frame list.
    data.tracks.push_back(track);
}

// Turns a timeline object into shared data, skipping bad entries with a warning. last_frame
// gathers the highest frame used by animations and tracks, and it becomes the least duration
// allowed.
std::shared_ptr<TimelineData> readTimeline(const Json &object, const std::string &file) {
    auto data = std::make_shared<TimelineData>();
    int last_frame = 0;
    if (object.HasMember("fps")) {
        float fps = 0.0f;
        // A timeline ticks frames at this rate: past 1,000 a frame takes no time worth stepping.
        if (readNumber(object["fps"], fps) && fps > 0.0f && fps <= kMaxFps) {
            data->fps = fps;
        } else {
            warn(file, "value of", "fps");
        }
    }
    if (object.HasMember("animations") && object["animations"].IsArray()) {
        for (const Json &a : object["animations"].GetArray()) {
            TimelineData::Animation animation;
            // An animation needs a name and a range with 0 <= start <= end; start equal to end is
            // accepted. The values must be whole numbers.
            if (!a.IsObject() || !a.HasMember("name") || !a["name"].IsString() || !a.HasMember("start") ||
                !readInt(a["start"], animation.start) || !a.HasMember("end") ||
                !readInt(a["end"], animation.end) || animation.start < 0 || animation.end < animation.start) {
                // The name itself may be what is missing, so it is tested again before it goes
                // into the message.
                warn(file, "timeline animation",
                     a.IsObject() && a.HasMember("name") && a["name"].IsString() ? a["name"].GetString()
                                                                                 : "(unnamed)");
                continue;
            }
            animation.name = a["name"].GetString();
            last_frame = std::max(last_frame, animation.end);
            data->animations.push_back(animation);
        }
    }
    if (object.HasMember("tracks") && object["tracks"].IsArray()) {
        for (const Json &t : object["tracks"].GetArray()) readTrack(t, file, *data);
    }
    for (const TimelineData::Track &track : data->tracks) {
        // back() on an empty list is undefined, and a track can have lost all its keyframes.
        if (!track.frames.empty()) last_frame = std::max(last_frame, track.frames.back().frame);
    }
    if (object.HasMember("events") && object["events"].IsArray()) {
        for (const Json &e : object["events"].GetArray()) {
            TimelineData::Event event;
            if (!e.IsObject() || !e.HasMember("frame") || !readInt(e["frame"], event.frame) ||
                event.frame < 0) {
                warn(file, "timeline event", "(needs a frame)");
                continue;
            }
            // The text is optional; an event with only a frame is kept.
            if (e.HasMember("text") && e["text"].IsString()) event.text = e["text"].GetString();
            data->events.push_back(event);
        }
    }
    // Puts events in frame order, keeping file order for those on the same frame.
    std::stable_sort(
        data->events.begin(), data->events.end(),
        [](const TimelineData::Event &a, const TimelineData::Event &b) { return a.frame < b.frame; });
    data->duration = last_frame;
    if (object.HasMember("duration")) {
        int duration = 0;
        if (readInt(object["duration"], duration) && duration >= 0) {
            // A given duration can lengthen the timeline but not cut it: with a last frame of 60,
            // a duration of 40 gives 60 and one of 90 gives 90. If the value is bad, the last
            // frame stands.
            data->duration = std::max(duration, last_frame);
        } else {
            warn(file, "value of", "duration");
        }
    }
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        const std::string key = it->name.GetString();
        if (key != "fps" && key != "duration" && key != "animations" && key != "tracks" && key != "events")
            warn(file, "unknown timeline key", key);
    }
    return data;
}

}  // namespace

Node *LayoutReader::createNode(const std::string &path) {
    // A fresh Builder per call starts with no open files and a clear depth flag, so a refusal in
    // one layout does not affect the next.
    Builder builder;
    return builder.buildFile(path);
}

Timeline *LayoutReader::createTimeline(const std::string &path) {
    rapidjson::Document doc;
    if (!loadDocument(path, doc)) return nullptr;
    const Json *timeline = json::member(doc, "timeline");
    // Having no timeline is not logged, whereas one that is not an object is an error. Callers get
    // null in both cases.
    if (!timeline) return nullptr;
    if (!timeline->IsObject()) {
        Log::error(kTag, "layout %s has a damaged timeline", path.c_str());
        return nullptr;
    }
    return Timeline::create(readTimeline(*timeline, path));
}

}  // namespace ui
}  // namespace engine
