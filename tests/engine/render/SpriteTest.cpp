/*
 * Builds sprites from image files, textures and sheet frames, and checks the size, drawn area,
 * blending and ownership that follow. The fixture writes one plain image and a sheet with a
 * trimmed and an untrimmed frame before a test starts, and the tests fetch those frames by name
 * from the shared frame cache. Tests that provoke failures read the fixture's error log, so they
 * clear it between failures they inspect one at a time. The ownership tests depend on the caches
 * and the autorelease pool being emptied in a set order.
 */
#include "RenderFixture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

using engine::BlendFactor;
using engine::BlendFunc;
using engine::Rect;
using engine::Scale9Sprite;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Texture2D;
using engine::Vec2;

namespace render_test {
namespace {

class SpriteTest : public RenderFixture {
protected:
    // The sheet's image is written before the plist that names it is loaded. A failed ASSERT here
    // makes the test framework skip the test body, so no test runs without its frames.
    void SetUp() override {
        RenderFixture::SetUp();
        writePng("ui/box.png", 40, 30);
        writePng("ui/sheet.png", 64, 64);
        // The trimmed frame keeps 16 x 12 pixels of a 24 x 20 picture. The plain one gives just a
        // rect, and the tests below expect its full size to fall back to that rect, 8 x 6.
        writeFile("ui/sheet.plist", R"({ "format": "spritesheet", "texture": "ui/sheet.png", "frames": {
            "trimmed.png": { "rect": [10, 20, 16, 12], "rotated": true, "offset": [3, -2], "sourceSize": [24, 20] },
            "plain.png": { "rect": [0, 0, 8, 6] } } })");
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/sheet.plist"));
    }
    // Repeated lookups give the same pointer while the cache holds the frame, which lets the tests
    // compare frames by address.
    SpriteFrame *frame(const char *name) {
        return SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
};

TEST_F(SpriteTest, ContentSizeComesFromTextureRectOrFrame) {
    Texture2D *box = engine::TextureCache::getInstance()->addImage("ui/box.png");
    struct Case {
        const char *what;
        Sprite *sprite;
        Size content;
        Rect rect;
    };
    // The checks after the loop pick rows 1, 5 and 6 by index, so a row added or moved here must
    // be followed there.
    const Case cases[] = {
        {"file", Sprite::create("ui/box.png"), Size(40, 30), Rect(0, 0, 40, 30)},
        {"file and rect", Sprite::create("ui/box.png", Rect(5, 6, 10, 12)), Size(10, 12), Rect(5, 6, 10, 12)},
        {"texture", Sprite::createWithTexture(box), Size(40, 30), Rect(0, 0, 40, 30)},
        {"texture and rect", Sprite::createWithTexture(box, Rect(1, 2, 3, 4)), Size(3, 4), Rect(1, 2, 3, 4)},
        {"frame", Sprite::createWithSpriteFrame(frame("plain.png")), Size(8, 6), Rect(0, 0, 8, 6)},
        {"trimmed frame by name", Sprite::createWithSpriteFrameName("trimmed.png"), Size(24, 20),
         Rect(10, 20, 16, 12)},
        {"empty", Sprite::create(), Size(0, 0), Rect::ZERO},
    };
    for (const Case &c : cases) {
        ASSERT_NE(c.sprite, nullptr) << c.what;
        // For the trimmed frame the two sizes differ: the content is the untrimmed 24 x 20, the
        // texture rect the 16 x 12 that was kept.
        EXPECT_EQ(c.sprite->getContentSize(), c.content) << c.what;
        EXPECT_EQ(c.sprite->getTextureRect(), c.rect) << c.what;
        EXPECT_EQ(c.sprite->getAnchorPoint(), Vec2(0.5f, 0.5f)) << c.what;
    }
    // A sprite made from a file shares the cached texture and does not load a second one.
    EXPECT_EQ(cases[1].sprite->getTexture(), box);
    EXPECT_EQ(cases[6].sprite->getTexture(), nullptr);
    EXPECT_TRUE(cases[5].sprite->isTextureRectRotated());
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(SpriteTest, MissingFileOrFrameGivesNoSpriteAndOneError) {
    EXPECT_EQ(Sprite::create("ui/nothing.png"), nullptr);
    EXPECT_NE(onlyError().find("ui/nothing.png"), std::string::npos);
    // Without this the first failure would still be in the log when the second is looked up.
    engine::Log::clear();
    EXPECT_EQ(Sprite::createWithSpriteFrameName("fish_09.png"), nullptr);
    EXPECT_NE(onlyError().find("fish_09.png"), std::string::npos);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("fish_09.png"), nullptr);
}

TEST_F(SpriteTest, FlipsMirrorTheTrimmedRegionButNotTheContentBox) {
    Sprite *sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(sprite, nullptr);
    // 16 x 12 inside 24 x 20: centred at (4, 4), moved by the offset (3, -2).
    EXPECT_EQ(sprite->getQuadRect(), Rect(7, 2, 16, 12));
    // The trimmed region leaves 7 free on the left and 24 - 7 - 16 = 1 on the right. Mirroring
    // swaps the two margins, so x becomes 1.
    sprite->setFlippedX(true);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_EQ(sprite->getQuadRect(), Rect(1, 2, 16, 12));
    // Vertically the margins are 2 below and 20 - 2 - 12 = 6 above, so y becomes 6 while x keeps
    // its own flip.
    sprite->setFlippedY(true);
    EXPECT_TRUE(sprite->isFlippedY());
    EXPECT_EQ(sprite->getQuadRect(), Rect(1, 6, 16, 12));
    EXPECT_EQ(sprite->getContentSize(), Size(24, 20));
    sprite->setFlippedX(false);
    EXPECT_FALSE(sprite->isFlippedX());
}

TEST_F(SpriteTest, SwappingTextureOrFrameResizesTheSprite) {
    Sprite *sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(), frame("trimmed.png"));

    // A whole texture must clear what the trimmed frame left behind: its rotation, its 24 x 20
    // size and its offset. Otherwise the quad would not start at (0, 0).
    sprite->setTexture("ui/box.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 40, 30));
    EXPECT_FALSE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getQuadRect(), Rect(0, 0, 40, 30));
    // The frame it reports now describes the box.
    SpriteFrame *described = sprite->getSpriteFrame();
    EXPECT_EQ(described->getTexture(), sprite->getTexture());
    EXPECT_EQ(described->getRect(), Rect(0, 0, 40, 30));

    sprite->setSpriteFrame("plain.png");
    EXPECT_EQ(sprite->getTexture(), frame("plain.png")->getTexture());
    EXPECT_EQ(sprite->getContentSize(), Size(8, 6));
    // A missing frame or file leaves the sprite as it was.
    sprite->setSpriteFrame("nothing.png");
    sprite->setTexture("ui/nothing.png");
    EXPECT_EQ(sprite->getSpriteFrame(), frame("plain.png"));
    // One error comes from the missing frame and one from the missing file.
    EXPECT_EQ(errorCount(), 2u);

    // Choosing a region by hand resizes the content too, here from 8 x 6 to 5 x 5.
    sprite->setTextureRect(Rect(0, 0, 5, 5));
    EXPECT_EQ(sprite->getContentSize(), Size(5, 5));
}

TEST_F(SpriteTest, BlendFollowsTheTextureUntilSet) {
    Sprite *sprite = Sprite::create("ui/box.png");
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
    // The test owns the reference that comes with new and gives it back at the end.
    Texture2D *drawn = new Texture2D();
    drawn->initAsPlaceholder(4, 4);
    drawn->setPremultipliedAlpha(true);
    sprite->setTexture(drawn);
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    const BlendFunc eraser{BlendFactor::ZERO, BlendFactor::ONE_MINUS_SRC_ALPHA};
    // From here on the blend is explicit: going back to a texture that is not premultiplied would
    // otherwise restore the default.
    sprite->setBlendFunc(eraser);
    sprite->setTexture("ui/box.png");
    EXPECT_EQ(sprite->getBlendFunc(), eraser);
    drawn->release();
}

TEST_F(SpriteTest, SpriteHoldsItsTextureAndFrame) {
    Texture2D *box = engine::TextureCache::getInstance()->addImage("ui/box.png");
    Sprite *sprite = Sprite::createWithTexture(box);
    // The sprite needs a holder of its own, because clearing the pool below drops the reference
    // create() left there.
    sprite->retain();
    engine::TextureCache::getInstance()->removeAllTextures();
    // With the cache emptied, the remaining reference is the sprite's.
    EXPECT_EQ(box->getReferenceCount(), 1u);
    SpriteFrame *plain = frame("plain.png");
    // The pointer to the box is not used after this, since its last holder takes the frame's
    // texture instead.
    sprite->setSpriteFrame(plain);
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::PoolManager::getInstance()->getCurrentPool()->clear();  // the end of the frame
    EXPECT_EQ(sprite->getSpriteFrame(), plain);
    // The count is read after both the cache and the pool have let go, so the 1 can be put down to
    // the sprite.
    EXPECT_EQ(plain->getReferenceCount(), 1u);
    sprite->release();
}

TEST_F(SpriteTest, NineSliceSpriteStretchesToItsPreferredSize) {
    writePng("Fishing/fishrope.png", 8, 2);
    Scale9Sprite *rope = Scale9Sprite::create("Fishing/fishrope.png");
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->getOriginalSize(), Size(8, 2));
    EXPECT_EQ(rope->getContentSize(), Size(8, 2));
    // The insets are a rect inside the 8 x 2 image: 1 + 6 + 1 columns, so one column at either end
    // stays out of the stretched middle.
    rope->setCapInsets(Rect(1, 0, 6, 2));
    rope->setPreferredSize(Size(100, 2));
    rope->setAnchorPoint(Vec2(0, 0.5f));
    EXPECT_EQ(rope->getContentSize(), Size(100, 2));
    EXPECT_EQ(rope->getPreferredSize(), Size(100, 2));
    EXPECT_EQ(rope->getCapInsets(), Rect(1, 0, 6, 2));
    EXPECT_EQ(rope->getOriginalSize(), Size(8, 2));
    ASSERT_NE(rope->getSprite(), nullptr);
    // Filtering is a property of the texture, so it is reached through the inner sprite.
    rope->getSprite()->getTexture()->setAliasTexParameters();
    EXPECT_FALSE(rope->getSprite()->getTexture()->isAntialiased());

    Scale9Sprite *button = Scale9Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getSprite()->getSpriteFrame(), frame("trimmed.png"));
    EXPECT_EQ(button->getContentSize(), Size(24, 20));
    button->setPreferredSize(Size(50, 50));
    // A new frame replaces the original size, but a preferred size set earlier still decides the
    // content size.
    button->setSpriteFrame(frame("plain.png"));
    EXPECT_EQ(button->getOriginalSize(), Size(8, 6));
    EXPECT_EQ(button->getContentSize(), Size(50, 50));
}

}  // namespace
}  // namespace render_test
