// The layout reader on a fixture tree (kinds, geometry, looks, nested layouts, animation nodes),
// its warnings for what it skips, and its refusal of damaged or foreign files.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/anim/Armature.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Timeline.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Has one node for each kind that the first test checks, and the expected numbers there are worked
// out from these values. The name "Image_bg" is used twice, under the root and under Panel_clip;
// the lookups search direct children only, so they do not meet. A key the reader does not know
// would add a warning and fail the test.
const char *const kHomeLayout = R"({ "format": "layout", "size": [640, 960],
  "root": { "type": "Layout", "name": "root", "children": [
    { "type": "ImageView", "name": "Image_bg", "position": [320, 480], "anchor": [0.5, 0.5],
      "size": [640, 960], "texture": "ui/bg.png", "textureType": "local" },
    { "type": "Button", "name": "Button_start", "tag": 12, "position": [320, 200], "normal": "ui/btn.png",
      "pressed": "", "disabled": "", "touchEnabled": true, "zorder": 5, "text": "Go" },
    { "type": "Layout", "name": "Panel_clip", "size": [100, 40], "clipping": true, "visible": false,
      "backgroundColor": [10, 20, 30, 0], "opacity": 128, "children": [
        { "type": "ImageView", "name": "Image_bg", "texture": "btn_ok.png", "textureType": "plist" } ] },
    { "type": "Text", "name": "Text_content", "text": "hi", "font": "a.ttf", "fontSize": 20,
      "color": [255, 0, 0] },
    { "type": "TextBMFont", "name": "BitmapFontLabel_coin", "text": "12", "font": "fonts/num.fnt" },
    { "type": "TextAtlas", "name": "Label_Round", "text": "3", "texture": "ui/digits.png",
      "itemSize": [14, 20], "startChar": "0" },
    { "type": "LoadingBar", "name": "Node_loading_bar", "texture": "ui/btn.png", "percent": 40 },
    { "type": "CheckBox", "name": "CheckBox_tab", "normal": "ui/btn.png", "selected": true,
      "enabled": false },
    { "type": "ListView", "name": "ListView_icon", "size": [92, 480], "direction": "vertical",
      "itemsMargin": 10, "bounce": true, "children": [
        { "type": "ImageView", "name": "Item_1", "size": [92, 100], "anchor": [0, 0] },
        { "type": "ImageView", "name": "Item_2", "size": [92, 100], "anchor": [0, 0] } ] },
    { "type": "ScrollView", "name": "ScrollView_cloth", "size": [200, 100], "innerSize": [600, 100],
      "direction": "horizontal", "touchEnabled": true },
    { "type": "Sprite", "name": "Sprite_star", "texture": "ui/btn.png", "flipX": true, "scale": [2, 3],
      "rotation": 30 },
    { "type": "Node", "name": "Node_role", "position": [1, 2], "scale": 0.5 },
    { "type": "Armature", "name": "ani_shuzi", "file": "ani/tools.json", "armature": "ani_shuzi",
      "position": [100, 100], "children": [ { "type": "ImageView", "name": "Image_lock" } ] },
    { "type": "Skeleton", "name": "Node_pet", "file": "spine/pet.json", "atlas": "spine/pet.atlas",
      "animation": "idle" },
    { "type": "Particle", "name": "Particle_effect", "file": "particle/star.json" } ] } })";

// Supplies the files that the layouts name. Nodes without a "size" take theirs from these files,
// so a changed picture size also changes expected values in the tests.
class LayoutReaderTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Much smaller than the 640 by 960 that the layout gives Image_bg, so the test can tell
        // which of the two sizes was used.
        writeImage("ui/bg.png", 64, 64);
        writeImage("ui/btn.png", 120, 60);
        writeImage("ui/lock.png", 10, 10);
        writeImage("particle/star.png", 8, 8);
        writeImage("spine/pet.png", 16, 16);
        // No characters are listed, so each one takes the default advance of 15.
        harness_.writeResource("fonts/num.fnt",
                               R"({ "format": "bmfont", "lineHeight": 30, "defaultAdvance": 15 })");
        // The only bone shows nothing, so the armature needs no texture file.
        harness_.writeResource("ani/tools.json", R"({ "format": "armature", "fps": 60, "armatures": [
            { "name": "ani_shuzi", "size": [120, 160], "anchor": [0.5, 0.5],
              "bones": [ { "name": "body", "parent": "", "displays": [ { "type": "none" } ] } ],
              "movements": [ { "name": "idle", "frames": 30, "loop": true } ] } ] })");
        harness_.writeResource("spine/pet.json", R"({ "format": "skeleton", "size": [300, 400],
            "bones": [ { "name": "root" } ], "slots": [], "skins": { "default": {} },
            "animations": { "idle": { "duration": 2.0 } } })");
        harness_.writeResource("spine/pet.atlas",
                               R"({ "format": "atlas", "pages": ["pet.png"], "regions": [] })");
        harness_.writeResource("particle/star.json", R"({ "format": "particle", "duration": 1.5,
            "texture": "particle/star.png", "maxParticles": 40, "life": 0.8 })");
        writeImage("ui/sheet.png", 64, 64);
        // The frame's name, "btn_ok.png", is what a node with textureType "plist" refers to; there
        // is no picture file of that name.
        harness_.writeResource("ui/sheet.plist", R"({ "format": "spritesheet", "texture": "ui/sheet.png",
            "frames": { "btn_ok.png": { "rect": [0, 0, 30, 20], "rotated": false, "offset": [0, 0],
                                        "sourceSize": [30, 20] } } })");
        // The layout names the frame but not its sheet, so the sheet must be in the cache before a
        // layout is read.
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/sheet.plist"));
        // The tests count log entries, so whatever the preparation logged must not be among them.
        Log::clear();
    }
};

TEST_F(LayoutReaderTest, FixtureTreeCarriesKindsGeometryAndLooks) {
    harness_.writeResource("home.csb", kHomeLayout);
    Node *root = LayoutReader::createNode("home.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(countLevel(LogLevel::Error), 0u);
    // No warning means that the reader knew each key and value in the layout.
    EXPECT_EQ(countLevel(LogLevel::Warn), 0u);
    ASSERT_NE(dynamic_cast<Layout *>(root), nullptr);
    // The root has no size of its own and takes the one given for the file.
    EXPECT_EQ(root->getContentSize(), Size(640, 960));

    auto *bg = root->getChildByName<ImageView *>("Image_bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getContentSize(), Size(640, 960));  // a given size wins over the texture's
    EXPECT_EQ(bg->getTextureSize(), Size(64, 64));
    EXPECT_EQ(bg->getPosition(), Vec2(320, 480));
    EXPECT_EQ(bg->getRenderFile().file, "ui/bg.png");

    auto *start = root->getChildByName<Button *>("Button_start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getTag(), 12);
    EXPECT_EQ(start->getLocalZOrder(), 5);
    // No size is given, so the button takes that of its normal picture, 120 by 60. The empty
    // "pressed" and "disabled" entries cause no warning.
    EXPECT_EQ(start->getContentSize(), Size(120, 60));
    EXPECT_EQ(start->getAnchorPoint(), Vec2(0.5f, 0.5f));  // the widget kind's default
    EXPECT_TRUE(start->isTouchEnabled());
    EXPECT_EQ(start->getTitleText(), "Go");

    auto *clip = root->getChildByName<Layout *>("Panel_clip");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isClippingEnabled());
    EXPECT_FALSE(clip->isVisible());
    EXPECT_EQ(clip->getOpacity(), 128);
    // The fourth number of backgroundColor is the opacity of the background alone: it is 0 here,
    // while the node itself keeps its 128.
    EXPECT_EQ(clip->getBackGroundColor(), Color3B(10, 20, 30));
    EXPECT_EQ(clip->getBackGroundColorOpacity(), 0);
    // No anchor is given here either, but a Layout starts at (0, 0) where the button started at
    // its middle.
    EXPECT_EQ(clip->getAnchorPoint(), Vec2(0, 0));
    auto *framed = clip->getChildByName<ImageView *>("Image_bg");
    ASSERT_NE(framed, nullptr);
    // The size comes from the frame, 30 by 20, and not from the 64 by 64 sheet.
    EXPECT_EQ(framed->getContentSize(), Size(30, 20));
    EXPECT_EQ(framed->getRenderFile().type, TextureResType::PLIST);

    auto *text = root->getChildByName<Text *>("Text_content");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "hi");
    EXPECT_EQ(text->getFontName(), "a.ttf");
    // Two characters of 12 each make 24; the height equals the font size of 20.
    EXPECT_EQ(text->getContentSize(), Size(24, 20));
    EXPECT_EQ(text->getColor(), Color3B(255, 0, 0));
    auto *coin = root->getChildByName<TextBMFont *>("BitmapFontLabel_coin");
    ASSERT_NE(coin, nullptr);
    // Two characters with an advance of 15 make 30, and the line height is 30.
    EXPECT_EQ(coin->getContentSize(), Size(30, 30));
    auto *round = root->getChildByName<TextAtlas *>("Label_Round");
    ASSERT_NE(round, nullptr);
    // One character takes one cell of itemSize.
    EXPECT_EQ(round->getContentSize(), Size(14, 20));
    auto *bar = root->getChildByName<LoadingBar *>("Node_loading_bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 40.0f);
    auto *tab = root->getChildByName<CheckBox *>("CheckBox_tab");
    ASSERT_NE(tab, nullptr);
    // Selected and disabled are independent: the box keeps its tick although it cannot be used.
    EXPECT_TRUE(tab->isSelected());
    EXPECT_FALSE(tab->isEnabled());

    auto *list = root->getChildByName<ListView *>("ListView_icon");
    ASSERT_NE(list, nullptr);
    // Children of a ListView in the file become its items, so they are placed by the list.
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItemsMargin(), 10.0f);
    EXPECT_TRUE(list->isBounceEnabled());
    EXPECT_EQ(list->getItem(1)->getName(), "Item_2");
    // Items are stacked from the top of the 480 high list: the first fills 380 to 480, then come
    // the margin of 10 and the second item's 100, so its lower edge is at 270. The places are
    // already right here, without a frame having run.
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(0, 270));
    auto *cloth = root->getChildByName<ScrollView *>("ScrollView_cloth");
    ASSERT_NE(cloth, nullptr);
    EXPECT_EQ(cloth->getDirection(), ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(cloth->getInnerContainerSize(), Size(600, 100));

    auto *star = root->getChildByName<Sprite *>("Sprite_star");
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->isFlippedX());
    // A pair sets the two axes apart; the single 0.5 on Node_role further down sets both.
    EXPECT_EQ(star->getScaleX(), 2.0f);
    EXPECT_EQ(star->getScaleY(), 3.0f);
    EXPECT_EQ(star->getRotation(), 30.0f);
    // The content size is the unscaled one, so the scale of 2 by 3 does not show in it.
    EXPECT_EQ(star->getContentSize(), Size(120, 60));
    Node *role = root->getChildByName("Node_role");
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->getPosition(), Vec2(1, 2));
    EXPECT_EQ(role->getScaleY(), 0.5f);

    auto *armature = root->getChildByName<Armature *>("ani_shuzi");
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getPosition(), Vec2(100, 100));
    EXPECT_NE(armature->getBone("body"), nullptr);
    // An animation node may carry ordinary children next to its bones.
    EXPECT_NE(armature->getChildByName<ImageView *>("Image_lock"), nullptr);
    auto *pet = root->getChildByName<SkeletonAnimation *>("Node_pet");
    ASSERT_NE(pet, nullptr);
    // Track 0 has an entry because the layout's "animation" key already started "idle".
    EXPECT_NE(pet->getCurrent(0), nullptr);
    auto *effect = root->getChildByName<ParticleSystem *>("Particle_effect");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getFile(), "particle/star.json");
}

// A node whose type is unknown or absent is left out. A node of a known kind stays, and loses only
// the keys that cannot be used.
TEST_F(LayoutReaderTest, UnknownTypesKeysAndValuesAreSkippedWithAWarning) {
    harness_.writeResource("odd.json", R"({ "format": "layout", "editor": "x",
      "root": { "type": "Node", "name": "root", "children": [
        { "type": "Widget3D", "name": "gone" },
        { "type": "ImageView", "name": "Image_a", "bogus": 1, "position": "left", "tag": 3 },
        { "name": "no type" },
        { "type": "Node", "name": "kept", "touchEnabled": true } ] } })");
    Node *root = LayoutReader::createNode("odd.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(countLevel(LogLevel::Error), 0u);
    // editor, Widget3D, bogus, position, no type, touchEnabled on a plain node.
    EXPECT_EQ(countLevel(LogLevel::Warn), 6u);
    // Two of the four listed children remain: Widget3D and the one without a type are gone.
    EXPECT_EQ(root->getChildrenCount(), 2u);
    Node *image = root->getChildByName("Image_a");
    ASSERT_NE(image, nullptr);
    // "tag" comes after two bad keys and is still applied, so a bad key does not end the reading
    // of its node.
    EXPECT_EQ(image->getTag(), 3);
    // The unusable position leaves the default in place.
    EXPECT_EQ(image->getPosition(), Vec2(0, 0));
    EXPECT_NE(root->getChildByName("kept"), nullptr);
}

// Runs both entry points on the same file. Each must return null and log exactly one error, so a
// failure may not be reported a second time on its way up.
TEST_F(LayoutReaderTest, DamagedOrForeignFilesAreRefusedWithOneError) {
    // The name serves as file name and as failure message. The last two rows carry a valid
    // timeline on purpose: a layout that merely lacks one gives null without an error, so the
    // error from createTimeline must come from the bad root.
    struct Case {
        const char *name;
        const char *content;  // null: no file at all
    } cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"not json", "<layout/>"},
        {"truncated", R"({ "format": "layout", "root": { "type": "Node")"},
        {"foreign", R"({ "format": "armature", "root": { "type": "Node" } })"},
        {"format not text", R"({ "format": 3, "root": { "type": "Node" } })"},
        {"no root", R"({ "format": "layout", "timeline": { "fps": 60 } })"},
        {"root not a node", R"({ "format": "layout", "root": [], "timeline": { "fps": 60 } })"},
    };
    for (const Case &c : cases) {
        const std::string file = std::string("bad/") + c.name + ".csb";
        // A null content writes nothing and tests the absent file; an empty text still creates a
        // file.
        if (c.content) harness_.writeResource(file, c.content);
        Log::clear();
        EXPECT_EQ(LayoutReader::createNode(file), nullptr) << c.name;
        EXPECT_EQ(countLevel(LogLevel::Error), 1u) << c.name;
        // Cleared again, so the error from createNode is not counted for createTimeline.
        Log::clear();
        EXPECT_EQ(LayoutReader::createTimeline(file), nullptr) << c.name;
        EXPECT_EQ(countLevel(LogLevel::Error), 1u) << c.name;
    }
}

// The included file's root takes the place of the ProjectNode itself, with no extra level between
// them: Image_hand is a direct child of Node_hand.
TEST_F(LayoutReaderTest, ProjectNodeBuildsAnotherLayoutInPlace) {
    harness_.writeResource("common/Ani_Hand.csb", R"({ "format": "layout",
      "root": { "type": "Node", "name": "hand_root", "position": [5, 5], "children": [
        { "type": "ImageView", "name": "Image_hand", "texture": "ui/lock.png" } ] } })");
    harness_.writeResource("main.csb", R"({ "format": "layout", "root": { "type": "Node", "name": "root",
      "children": [ { "type": "ProjectNode", "name": "Node_hand", "file": "common/Ani_Hand.csb",
                      "position": [10, 20], "tag": 4 } ] } })");
    Node *root = LayoutReader::createNode("main.csb");
    ASSERT_NE(root, nullptr);
    Node *hand = root->getChildByName("Node_hand");
    ASSERT_NE(hand, nullptr);
    // The including node's values win over those in the included file: (10, 20) replaces (5, 5),
    // just as the name Node_hand replaces hand_root.
    EXPECT_EQ(hand->getPosition(), Vec2(10, 20));
    EXPECT_EQ(hand->getTag(), 4);
    EXPECT_NE(hand->getChildByName<ImageView *>("Image_hand"), nullptr);
    EXPECT_EQ(countLevel(LogLevel::Error), 0u);
}

// A file may not be opened again while it is still being read, whether it is named directly or
// through another file.
TEST_F(LayoutReaderTest, LayoutsThatIncludeThemselvesAreCutWithAnError) {
    harness_.writeResource("a.csb",
                           R"({ "format": "layout", "root": { "type": "Node", "name": "a", "children": [
      { "type": "ProjectNode", "name": "to_b", "file": "b.csb" },
      { "type": "ProjectNode", "name": "to_self", "file": "a.csb" } ] } })");
    harness_.writeResource("b.csb",
                           R"({ "format": "layout", "root": { "type": "Node", "name": "b", "children": [
      { "type": "ProjectNode", "name": "back_to_a", "file": "a.csb" },
      { "type": "Node", "name": "b_leaf" } ] } })");
    Node *root = LayoutReader::createNode("a.csb");
    ASSERT_NE(root, nullptr);
    // One error is for "back_to_a", met while b.csb is read from within a.csb, the other for
    // "to_self". The cut nodes are left out, and their siblings, such as b_leaf, are still built.
    EXPECT_EQ(countLevel(LogLevel::Error), 2u);
    Node *b = root->getChildByName("to_b");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->getChildByName("b_leaf"), nullptr);
    EXPECT_EQ(b->getChildByName("back_to_a"), nullptr);
    EXPECT_EQ(root->getChildByName("to_self"), nullptr);
}

// Unlike a node of unknown type, which is dropped, an animation node whose file is absent is
// replaced by a plain node. Its name and children stay, so code that looks them up still finds
// them.
TEST_F(LayoutReaderTest, AnimationNodeThatCannotBeMadeLeavesAPlainNodeWithItsChildren) {
    harness_.writeResource("lost.csb", R"({ "format": "layout", "root": { "type": "Node", "children": [
      { "type": "Armature", "name": "ani_lost", "file": "ani/none.json", "armature": "ani_lost",
        "children": [ { "type": "ImageView", "name": "Image_xx" } ] } ] } })");
    Node *root = LayoutReader::createNode("lost.csb");
    ASSERT_NE(root, nullptr);
    Node *lost = root->getChildByName("ani_lost");
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(dynamic_cast<Armature *>(lost), nullptr);
    // The helper searches the whole tree; Image_xx sits two levels below the root.
    EXPECT_NE(Helper::seekWidgetByName(root, "Image_xx"), nullptr);
    // A lower bound only: the test does not fix how many errors the failed load logs.
    EXPECT_GE(countLevel(LogLevel::Error), 1u);
}

}  // namespace
