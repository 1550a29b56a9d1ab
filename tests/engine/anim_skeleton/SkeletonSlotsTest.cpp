/*
 * Checks what a loaded skeleton node offers the game: bone geometry, touch areas, attachments,
 * skins, slot colours and images put in at run time. Most tests add a pet from the shared cache,
 * change it through the node or directly through its bones and slots, and read the result back
 * from the same objects. Changes belong to the node, not to the data it shares. Failed calls are
 * made in a group at the end of several tests, so that one error count covers them.
 */
#include "SkeletonFixture.h"
#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonAttachment.h"
#include "engine/anim/SkeletonBone.h"
#include "engine/anim/SkeletonBounds.h"
#include "engine/anim/SkeletonSlot.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using engine::SkeletonAnimation;
using engine::SkeletonAttachment;
using engine::SkeletonBone;
using engine::SkeletonSlot;
using engine::Vec2;

namespace skeleton_test {
namespace {

class SkeletonSlotsTest : public SkeletonTest {};

void expectPoint(const Vec2 &actual, float x, float y) {
    // EXPECT_FLOAT_EQ allows four float steps. Near 0 those steps are vanishingly small, so an
    // expected 0 has to come out practically exact even after a right-angle turn.
    EXPECT_FLOAT_EQ(actual.x, x);
    EXPECT_FLOAT_EQ(actual.y, y);
}

TEST_F(SkeletonSlotsTest, BoneWorldGeometryIsExactAndFollowsLocalChanges) {
    SkeletonAnimation *pet = addPet();
    SkeletonBone *body = pet->findBone("body");
    SkeletonBone *head = pet->findSlot("skin_maozi")->getBone();
    ASSERT_EQ(head, pet->findBone("head"));
    expectPoint(body->getWorldPosition(), 10, 100);
    EXPECT_FLOAT_EQ(body->getWorldRotation(), 90);
    EXPECT_FLOAT_EQ(body->getWorldScaleX(), 2);
    EXPECT_FLOAT_EQ(body->getWorldScaleY(), 1);
    expectPoint(head->getWorldPosition(), 10, 200);
    EXPECT_FLOAT_EQ(head->getWorldRotation(), 90);
    // Head space (0, 10) is body space (50, 10): 10 units against the body's turned y axis.
    expectPoint(head->localToWorld(Vec2(0, 10)), 0, 200);
    // The inverse of the line above; it has to undo the parent's stretch as well as the turn.
    expectPoint(head->worldToLocal(Vec2(0, 200)), 0, 10);

    // Local values are read and written directly; world values never go stale.
    head->x = 60;
    body->rotation = 0;
    body->scale_x = 1;
    // With body unturned and unstretched, head lies 60 to the right of it: 10 + 60 = 70, at body's
    // own height of 100. No update call comes between the writes and this read.
    expectPoint(head->getWorldPosition(), 70, 100);
    pet->setBonesToSetupPose();
    EXPECT_FLOAT_EQ(head->x, 50);
    expectPoint(head->getWorldPosition(), 10, 200);

    // The skeleton's space is the node's own, whatever the anchor.
    pet->setAnchorPoint(Vec2(0.5f, 0.5f));
    pet->setPosition(Vec2(100, 50));
    pet->setScale(2);
    // The node maps the bone at (10, 200) to 100 + 2 * 10 and 50 + 2 * 200. An anchor offset of
    // half the size would shift both numbers.
    expectPoint(pet->convertToWorldSpace(head->getWorldPosition()), 120, 450);
}

TEST_F(SkeletonSlotsTest, BoundingBoxesHitInSlotOrderInTheCurrentPose) {
    SkeletonAnimation *pet = addPet();
    pet->setPosition(Vec2(100, 50));
    engine::SkeletonBounds bounds;
    bounds.update(pet);
    // Only the two touch slots count; slots that show images give no polygon.
    EXPECT_EQ(bounds.getPolygonCount(), 2u);
    SkeletonAttachment *head = pet->getAttachment("touch_head", "touch_head");
    SkeletonAttachment *body = pet->getAttachment("touch_body", "touch_body");
    ASSERT_NE(head, nullptr);
    ASSERT_NE(bounds.getPolygon(head), nullptr);

    // In the skeleton, the head box spans x -50..60, y 80..320; the body box x -10..30, y 60..140.
    struct Case {
        Vec2 world;
        bool in_head, in_body;
        const char *first;
    };
    // Subtract the node position (100, 50) to compare with the spans above. (100, 150) becomes (0,
    // 100), inside both boxes, and touch_head wins because its slot comes first. (155, 150)
    // becomes (55, 100), past the body box's right edge at 30. (100, 380) becomes (0, 330), just
    // above the head box's top at 320.
    const Case cases[] = {
        {{100, 350}, true, false, "touch_head"}, {{155, 150}, true, false, "touch_head"},
        {{120, 120}, false, true, "touch_body"}, {{100, 150}, true, true, "touch_head"},
        {{45, 250}, false, false, nullptr},      {{100, 380}, false, false, nullptr},
    };
    for (const Case &c : cases) {
        Vec2 point = pet->convertToNodeSpace(c.world);
        SCOPED_TRACE(testing::Message() << "world " << c.world.x << ", " << c.world.y);
        EXPECT_EQ(bounds.containsPoint(head, point), c.in_head);
        EXPECT_EQ(bounds.containsPoint(body, point), c.in_body);
        const SkeletonAttachment *first = bounds.containsPoint(point);
        // No hit and no expected name both turn into "", so a miss can be compared like any other
        // result.
        EXPECT_EQ(first ? first->getName() : "", c.first ? c.first : "");
    }

    // A slot that shows no box is not hit, and the pose is taken at each update.
    pet->setAttachment("touch_head", "");
    pet->findBone("body")->y = 0;
    // The polygons are those of the last update, so both changes above show only after this call.
    // Body's box now spans y -40..40, and the world point (120, 20) becomes (20, -30), inside it.
    bounds.update(pet);
    EXPECT_EQ(bounds.getPolygon(head), nullptr);
    EXPECT_FALSE(bounds.containsPoint(head, pet->convertToNodeSpace(Vec2(100, 350))));
    EXPECT_TRUE(bounds.containsPoint(body, pet->convertToNodeSpace(Vec2(120, 20))));
    EXPECT_NE(bounds.getSlotPolygon("touch_body"), nullptr);
}

TEST_F(SkeletonSlotsTest, AttachmentsAreSetByNameAndMissingNamesAreLoggedFailures) {
    SkeletonAnimation *pet = addPet();
    SkeletonSlot *hat = pet->findSlot("skin_maozi");
    EXPECT_EQ(hat->getAttachmentName(), "maozi_00");
    EXPECT_EQ(pet->findSlot("skin_shangyi")->getAttachment(), nullptr);

    EXPECT_TRUE(pet->setAttachment("skin_maozi", "maozi_01"));
    EXPECT_EQ(hat->getAttachment(), pet->getAttachment("skin_maozi", "maozi_01"));
    EXPECT_EQ(hat->getAttachment()->getType(), SkeletonAttachment::Type::MESH);
    // An empty name is the way to clear a slot: it succeeds and logs nothing, unlike a name that
    // cannot be found.
    EXPECT_TRUE(pet->setAttachment("skin_maozi", ""));
    EXPECT_EQ(hat->getAttachment(), nullptr);
    EXPECT_EQ(hat->getAttachmentName(), "");
    EXPECT_EQ(errorCount(), 0u);

    EXPECT_FALSE(pet->setAttachment("skin_maozi", "maozi_99"));
    EXPECT_FALSE(pet->setAttachment("skin_hat", "maozi_00"));
    EXPECT_EQ(pet->findSlot("skin_hat"), nullptr);
    EXPECT_EQ(pet->findBone("tail"), nullptr);
    EXPECT_EQ(pet->getAttachment("skin_maozi", "maozi_99"), nullptr);
    EXPECT_EQ(errorCount(), 4u);

    // Regions keep their place in the page: 80 x 60 at the corner of a 128 x 128 page.
    SkeletonAttachment *region = pet->getAttachment("skin_maozi", "maozi_00");
    // The offset and size come from the skeleton file, the texture coordinates from the atlas rect
    // divided by the page size: 80 / 128 = 0.625 across and 60 / 128 = 0.46875 down.
    EXPECT_FLOAT_EQ(region->getY(), 20);
    EXPECT_FLOAT_EQ(region->getWidth(), 80);
    EXPECT_FLOAT_EQ(region->getU2(), 80 / 128.0f);
    EXPECT_FLOAT_EQ(region->getV2(), 60 / 128.0f);
    EXPECT_EQ(region->getTexture()->getPixelsWide(), 128);
    // Without a size of its own an image takes its region's.
    EXPECT_FLOAT_EQ(pet->getAttachment("skin_shangyi", "shangyi_00")->getHeight(), 50);
}

TEST_F(SkeletonSlotsTest, SkinsSwapShownAttachmentsAndFallBackToTheDefaultSkin) {
    SkeletonAnimation *pet = addPet();
    EXPECT_EQ(pet->getDefaultAttachmentName("skin_maozi"), "maozi_00");
    // This slot shows nothing in the setup pose, yet it has a default name: the one image the
    // default skin holds for it.
    EXPECT_EQ(pet->getDefaultAttachmentName("skin_shangyi"), "shangyi_00");
    SkeletonAttachment *plain = pet->findSlot("skin_maozi")->getAttachment();

    EXPECT_TRUE(pet->setSkin("skins1"));
    EXPECT_EQ(pet->getSkinName(), "skins1");
    // Fetched again because the skin change swaps the attachment object under the same name. The
    // slot still shows maozi_00, but now the skin's version, which draws the maozi_01 region.
    SkeletonAttachment *shown = pet->findSlot("skin_maozi")->getAttachment();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, plain);
    EXPECT_EQ(shown->getPath(), "maozi_01");
    EXPECT_EQ(pet->getAttachment("skin_maozi", "maozi_00"), shown);
    // Names the skin lacks come from the default skin.
    EXPECT_EQ(pet->getAttachment("skin_maozi", "maozi_01")->getType(), SkeletonAttachment::Type::MESH);
    // The skin says nothing about this slot, so what it shows is kept.
    EXPECT_EQ(pet->findSlot("touch_head")->getAttachmentName(), "touch_head");

    EXPECT_FALSE(pet->setSkin("skins9"));
    // A skin name that is not found leaves the current skin in place.
    EXPECT_EQ(pet->getSkinName(), "skins1");
    EXPECT_EQ(pet->getDefaultAttachmentName("skin_hat"), "");
    EXPECT_EQ(errorCount(), 2u);
}

TEST_F(SkeletonSlotsTest, SlotColourAndAlphaAreReadWrittenAndReset) {
    SkeletonAnimation *pet = addPet();
    SkeletonSlot *slot = pet->findSlot("touch_body");
    // File colours run 0..255 and are held as 0..1, so 128 reads as about 0.502.
    EXPECT_FLOAT_EQ(slot->color.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(pet->findSlot("skin_maozi")->color.a, 1.0f);
    slot->color.a = 0.25f;
    EXPECT_FLOAT_EQ(pet->findSlot("touch_body")->color.a, 0.25f);
    pet->setAttachment("touch_body", "");
    // The reset covers both halves of a slot's state, its colour and its attachment, and the slot
    // pointer taken earlier stays valid.
    pet->setSlotsToSetupPose();
    EXPECT_FLOAT_EQ(slot->color.a, 128 / 255.0f);
    EXPECT_EQ(slot->getAttachmentName(), "touch_body");
}

TEST_F(SkeletonSlotsTest, ReplacedAttachmentTextureShowsWholeOnThisNodeOnly) {
    writePng("dress/hat.png", 32, 16);
    engine::Texture2D *texture = engine::TextureCache::getInstance()->addImage("dress/hat.png");
    ASSERT_NE(texture, nullptr);
    SkeletonAnimation *pet = addPet();
    SkeletonAnimation *other = addPet();
    // The test means something only if both nodes share one data object; otherwise the check on
    // the other node would pass trivially.
    ASSERT_EQ(pet->getSkeletonData(), other->getSkeletonData());

    // The slot was showing maozi_00, so the call both replaces the image of maozi_01 and switches
    // the slot to it. Name, type and size stay those of the attachment, while the texture
    // coordinates change from the atlas rect to the whole image.
    EXPECT_TRUE(pet->replaceAttachmentTexture("skin_maozi", "maozi_01", texture));
    SkeletonAttachment *shown = pet->findSlot("skin_maozi")->getAttachment();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getName(), "maozi_01");
    EXPECT_EQ(shown->getType(), SkeletonAttachment::Type::MESH);
    EXPECT_EQ(shown->getTexture(), texture);
    EXPECT_FLOAT_EQ(shown->getU(), 0);
    EXPECT_FLOAT_EQ(shown->getV(), 0);
    EXPECT_FLOAT_EQ(shown->getU2(), 1);
    EXPECT_FLOAT_EQ(shown->getV2(), 1);
    EXPECT_FLOAT_EQ(shown->getWidth(), 40);  // the image fills the attachment's own box
    EXPECT_EQ(pet->getAttachment("skin_maozi", "maozi_01"), shown);

    // The node sharing the data still shows the atlas image.
    SkeletonAttachment *theirs = other->getAttachment("skin_maozi", "maozi_01");
    EXPECT_NE(theirs, shown);
    EXPECT_EQ(theirs->getTexture(), pet->getSkeletonData()->getAtlas()->getPage(0));
    EXPECT_EQ(other->findSlot("skin_maozi")->getAttachmentName(), "maozi_00");

    // An attachment key naming it shows the node's own image.
    pet->setAttachment("skin_maozi", "maozi_00");
    pet->setAnimation(0, "idle", false);
    // 60 frames are 1 s, just enough to reach the key for maozi_01 in "idle". The key goes by name
    // and so finds the node's replacement instead of the shared attachment.
    step(60);
    EXPECT_EQ(pet->findSlot("skin_maozi")->getAttachment(), shown);
    EXPECT_EQ(errorCount(), 0u);

    EXPECT_FALSE(pet->replaceAttachmentTexture("skin_hat", "maozi_01", texture));
    EXPECT_FALSE(pet->replaceAttachmentTexture("skin_maozi", "maozi_99", texture));
    // A touch area has no image to replace, so it is refused just like an unknown slot, an unknown
    // name or a null texture, with one error each.
    EXPECT_FALSE(pet->replaceAttachmentTexture("touch_head", "touch_head", texture));
    EXPECT_FALSE(pet->replaceAttachmentTexture("skin_maozi", "maozi_00", nullptr));
    EXPECT_EQ(errorCount(), 4u);
}

TEST_F(SkeletonSlotsTest, TextureShownInASlotIsANewRegionOfItsSize) {
    writePng("dress/top.png", 32, 16);
    SkeletonAnimation *pet = addPet();
    EXPECT_TRUE(pet->showImageInSlot("skin_shangyi", "dress/top.png"));
    SkeletonAttachment *shown = pet->findSlot("skin_shangyi")->getAttachment();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getType(), SkeletonAttachment::Type::REGION);
    // The loaded image is kept in the texture cache under its path, and the slot uses that same
    // texture object.
    EXPECT_EQ(shown->getTexture(), engine::TextureCache::getInstance()->getTextureForKey("dress/top.png"));
    EXPECT_FLOAT_EQ(shown->getWidth(), 32);
    EXPECT_FLOAT_EQ(shown->getHeight(), 16);
    EXPECT_FLOAT_EQ(shown->getU2(), 1);
    // The new region can be looked up by its name like one from the file, though the test does not
    // fix what that name is.
    EXPECT_EQ(pet->getAttachment("skin_shangyi", shown->getName()), shown);
    EXPECT_EQ(errorCount(), 0u);

    EXPECT_FALSE(pet->showImageInSlot("skin_shangyi", "dress/none.png"));
    // A missing image leaves the slot as it was. That also keeps the region alive for the next
    // call, which borrows its texture.
    EXPECT_EQ(pet->findSlot("skin_shangyi")->getAttachment(), shown);
    EXPECT_FALSE(pet->showTextureInSlot("skin_hat", shown->getTexture()));
    EXPECT_FALSE(pet->showTextureInSlot("skin_shangyi", nullptr));
    EXPECT_EQ(errorCount(), 3u);
}

}  // namespace
}  // namespace skeleton_test
