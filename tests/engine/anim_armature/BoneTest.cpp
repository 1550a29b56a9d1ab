// Bones: order and lookup, exact world transforms in set-up pose, display lists.
#include <vector>

#include "ArmatureFixture.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

using armature_test::ArmatureTest;
using engine::Armature;
using engine::Bone;
using engine::BoneDisplayType;
using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

namespace {

// The tolerance takes up float rounding from turning and scaling; what names the point in the
// failure message.
void expectNear(const Vec2 &actual, const Vec2 &expected, const char *what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

// Lists the names in the order the armature keeps its bones, so a test can check the order and not
// just which bones exist.
std::vector<std::string> boneNames(const Armature *armature) {
    std::vector<std::string> names;
    for (const Bone *bone : armature->getBones()) names.push_back(bone->getName());
    return names;
}

}  // namespace

TEST_F(ArmatureTest, ArmatureTakesItsBoxAndBonesFromTheData) {
    Armature *pet = addPet();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->getArmatureName(), "pet");
    EXPECT_EQ(pet->getContentSize(), Size(120, 160));
    EXPECT_EQ(pet->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(boneNames(pet), (std::vector<std::string>{"body", "head", "hat"}));
    // The bones must be found by name as well as in the list, three in each.
    EXPECT_EQ(pet->getBoneDic().size(), 3u);
    EXPECT_EQ(pet->getBone("head")->getParentBone(), pet->getBone("body"));
    EXPECT_EQ(pet->getBone("head")->getArmature(), pet);
    EXPECT_EQ(pet->getBone("head")->getLocalZOrder(), 2);
    // Bone names are matched with their case, and a miss gives null.
    EXPECT_EQ(pet->getBone("Head"), nullptr);
}

TEST_F(ArmatureTest, BoneAndDisplayWorldTransformsFollowTheSetUpPose) {
    Armature *pet = addPet();
    ASSERT_NE(pet, nullptr);
    Bone *body = pet->getBone("body");
    Bone *head = pet->getBone("head");
    Bone *hat = pet->getBone("hat");
    // Root bones sit at the armature's anchor; head is turned 90 degrees clockwise and doubled along x.
    expectNear(body->convertToWorldSpace(Vec2()), Vec2(200, 100), "body");
    // The pet stands at (200, 100) and its bones start from its anchor there, so the head, 50
    // above the body, is at y 150.
    expectNear(head->convertToWorldSpace(Vec2()), Vec2(200, 150), "head");
    // The hat's 10 along x is doubled to 20 by the head's scale and points straight down after its
    // turn: 150 - 20 = 130.
    expectNear(hat->convertToWorldSpace(Vec2()), Vec2(200, 130), "hat, 10 along head's x");
    // Node space starts at the lower left corner of the box, at (200 - 60, 100 - 80) = (140, 20),
    // so the hat is at (60, 110) in it.
    expectNear(pet->convertToNodeSpace(hat->convertToWorldSpace(Vec2())), Vec2(60, 110), "hat in the armature");

    // The body image, centred on its bone, covers the armature's box exactly.
    Node *image = body->getDisplayRenderNode();
    ASSERT_NE(image, nullptr);
    expectNear(image->convertToWorldSpace(Vec2()), pet->convertToWorldSpace(Vec2()), "image origin");
    expectNear(image->convertToWorldSpace(Vec2(120, 160)), Vec2(260, 180), "image corner");

    // Mirrored, the armature's box flips around its position, and the image with it.
    pet->setScaleX(-1.0f);
    // With x mirrored around 200 the corner from 140 lands on 260, while y stays 20.
    expectNear(image->convertToWorldSpace(Vec2()), Vec2(260, 20), "mirrored image origin");
    expectNear(hat->convertToWorldSpace(Vec2()), Vec2(200, 130), "hat on the mirror axis");

    // A bone moved by the game is placed from the armature's anchor.
    pet->setScaleX(1.0f);
    body->setPosition(150, 150);
    // (200, 100) from the armature and (150, 150) from the bone.
    expectNear(body->convertToWorldSpace(Vec2()), Vec2(350, 250), "moved body");
    expectNear(head->convertToWorldSpace(Vec2()), Vec2(350, 300), "head follows its parent");
}

TEST_F(ArmatureTest, DisplaysAreImagesFramesPlaceholdersNestedArmaturesOrNothing) {
    // A real image for head, a sprite frame for body's second display; body's own image is missing.
    std::vector<unsigned char> pixels(4 * 3 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.data(), 4, 3));
    // Must be written before addPet, because the displays are looked up when the armature is made.
    // Body's own ani/body.png is never written, which gives the placeholder.
    ASSERT_TRUE(image.saveToFile(harness_.resourceDir() + "/ani/head.png"));
    engine::Texture2D *sheet = new engine::Texture2D();
    sheet->initAsPlaceholder(64, 64);
    // Cached under the name that body's second display asks for with textureType "plist".
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(sheet, engine::Rect(0, 0, 30, 20)), "btn_ok.png");
    // Gives back the reference from new; the frame keeps the texture alive from here on.
    sheet->release();

    Armature *pet = addPet();
    ASSERT_NE(pet, nullptr);
    Bone *body = pet->getBone("body");
    EXPECT_EQ(body->getDisplayCount(), 3);
    EXPECT_EQ(body->getCurrentDisplayIndex(), 0);
    EXPECT_EQ(body->getDisplayType(), BoneDisplayType::SPRITE);
    auto *placeholder = dynamic_cast<Sprite *>(body->getDisplayRenderNode());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->getContentSize(), Size(120, 160)) << "the declared size";
    EXPECT_EQ(placeholder->getParent(), body);
    auto *head_image = dynamic_cast<Sprite *>(pet->getBone("head")->getDisplayRenderNode());
    ASSERT_NE(head_image, nullptr);
    EXPECT_EQ(head_image->getContentSize(), Size(4, 3)) << "a real image keeps its own size";

    ASSERT_TRUE(body->changeDisplayWithIndex(1, false));
    // The size of the cached frame counts, not the [8, 8] declared in the file.
    EXPECT_EQ(body->getDisplayRenderNode()->getContentSize(), Size(30, 20));
    EXPECT_EQ(body->getDisplayRenderNode()->getParent(), body);
    EXPECT_EQ(placeholder->getParent(), nullptr) << "only the shown display hangs under the bone";
    ASSERT_TRUE(body->changeDisplayWithIndex(2, false));
    // A display of type "none" is a proper choice: it shows nothing and logs nothing, unlike an
    // index the list does not have.
    EXPECT_EQ(body->getDisplayType(), BoneDisplayType::NONE);
    EXPECT_EQ(body->getDisplayRenderNode(), nullptr);
    EXPECT_EQ(engine::Log::count("has no display"), 0u);
    // Indices run from 0 to 2. A refused change leaves the current display alone and logs one
    // message.
    EXPECT_FALSE(body->changeDisplayWithIndex(3, false));
    EXPECT_EQ(body->getCurrentDisplayIndex(), 2);
    EXPECT_EQ(engine::Log::count("has no display"), 1u);
    ASSERT_TRUE(body->changeDisplayWithIndex(0, true));
    // Coming back to index 0 shows the same node again: hidden displays are detached from the bone
    // but kept, not rebuilt.
    EXPECT_EQ(body->getDisplayRenderNode(), placeholder);

    // The hat shows a nested armature, which runs with its parent.
    Bone *hat = pet->getBone("hat");
    EXPECT_EQ(hat->getDisplayType(), BoneDisplayType::ARMATURE);
    auto *star = dynamic_cast<Armature *>(hat->getDisplayRenderNode());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getArmatureName(), "star");
    EXPECT_TRUE(star->isRunning());
    ASSERT_TRUE(star->getAnimation()->play("spin"));
    // "spin" has six looping frames, so seven steps end on frame 1. No one steps the star itself;
    // it advances with the scene it hangs in.
    step(7);
    EXPECT_EQ(star->getAnimation()->getCurrentFrameIndex(), 1);
}

TEST_F(ArmatureTest, AddedDisplayReplacesTheOnlyOneWhenTheOldIsRemoved) {
    Armature *pet = addPet();
    ASSERT_NE(pet, nullptr);
    Bone *head = pet->getBone("head");
    Sprite *skin = Sprite::create();
    skin->setContentSize(Size(50, 40));

    // The game's skin change: add at 1, show 1, remove 0.
    ASSERT_TRUE(head->addDisplay(skin, 1));
    // The new display is shown before the old one is removed, so the bone is never left without
    // one.
    ASSERT_TRUE(head->changeDisplayWithIndex(1, true));
    // Removing index 0 moves the skin from 1 to 0. The current index must follow it, so that the
    // same node stays on show.
    ASSERT_TRUE(head->removeDisplay(0));
    EXPECT_EQ(head->getDisplayCount(), 1);
    EXPECT_EQ(head->getCurrentDisplayIndex(), 0);
    EXPECT_EQ(head->getDisplayRenderNode(), skin);
    EXPECT_EQ(head->getDisplayType(), BoneDisplayType::SPRITE);
    EXPECT_EQ(skin->getParent(), head);
    EXPECT_EQ(head->getChildrenCount(), 1u) << "the old display is gone";

    // Adding at the shown index replaces the shown node; removing the shown display shows nothing.
    Sprite *other = Sprite::create();
    // An index already in use is overwritten, not shifted: the list stays at one display, and the
    // old node leaves the bone.
    ASSERT_TRUE(head->addDisplay(other, 0));
    EXPECT_EQ(head->getDisplayRenderNode(), other);
    EXPECT_EQ(skin->getParent(), nullptr);
    ASSERT_TRUE(head->removeDisplay(0));
    EXPECT_EQ(head->getDisplayRenderNode(), nullptr);
    // With the list empty no index is valid, so the current one becomes -1.
    EXPECT_EQ(head->getCurrentDisplayIndex(), -1);
    EXPECT_EQ(head->getChildrenCount(), 0u);

    // A node that hangs elsewhere, no node, and a bad index are refused.
    EXPECT_FALSE(head->addDisplay(pet->getBone("body")->getDisplayRenderNode(), 0));
    // The cast gives the null the type of a node pointer, so the call meant is the one that takes
    // a node.
    EXPECT_FALSE(head->addDisplay(static_cast<Node *>(nullptr), 0));
    EXPECT_FALSE(head->removeDisplay(0));
    // One error for each refusal; the last one is index 0 of a list that is already empty.
    EXPECT_EQ(errorCount(), 3u);
}
