// Frame animations: the cache by name, and Animate showing frame k from k x delay, ending on the
// last frame, or restoring the first when asked.
#include <gtest/gtest.h>

#include "ActionTestSupport.h"
#include "engine/actions/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// The frames differ only in the x of their rect, so a test can tell which one a sprite shows by
// reading origin.x.
class AnimateTest : public actiontest::ActionTest {
protected:
    // The 40 wide texture has room for four 10 wide cells, at x 0, 10, 20 and 30. autorelease
    // hands over the reference from new, so tests release nothing.
    SpriteFrame *makeFrame(float x) {
        Texture2D *texture = new Texture2D();
        texture->autorelease();
        texture->initAsPlaceholder(40, 10);
        return SpriteFrame::createWithTexture(texture, Rect(x, 0, 10, 10));
    }
};

TEST_F(AnimateTest, CacheAddsReplacesAndRemovesByName) {
    AnimationCache *cache = AnimationCache::getInstance();
    // The null entry is dropped, not stored, so one frame is left.
    Animation *first = Animation::createWithSpriteFrames({makeFrame(0), nullptr}, 0.1f);
    EXPECT_EQ(first->getFrames().size(), 1u);
    cache->addAnimation(first, "a");
    EXPECT_EQ(cache->getAnimation("a"), first);
    Animation *second = Animation::createWithSpriteFrames({makeFrame(0), makeFrame(10)}, 0.1f);
    cache->addAnimation(second, "a");
    EXPECT_EQ(cache->getAnimation("a"), second);
    EXPECT_EQ(cache->getAnimationCount(), 1u);
    cache->removeAnimation("a");
    // The name is already gone; removing it a second time must change nothing.
    cache->removeAnimation("a");
    EXPECT_EQ(cache->getAnimation("a"), nullptr);
}

TEST_F(AnimateTest, FramesFollowTheClockAndTheLastStays) {
    SpriteFrame *frames[3] = {makeFrame(0), makeFrame(10), makeFrame(20)};
    Animation *animation = Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, 0.1f);
    // Starts on x 30, which is not in the animation, so a 0 can only come from the action.
    Sprite *sprite = Sprite::createWithSpriteFrame(makeFrame(30));
    scene_->addChild(sprite);
    Animate *animate = Animate::create(animation);
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    sprite->runAction(animate);
    struct Stop {
        int frames;
        float rect_x;
    };
    // At 60 steps a second a 0.1 s delay is six steps: step 5 still shows x 0, step 6 shows 10,
    // step 12 shows 20, and step 30 is past the 0.3 s end. Stops must ascend, since only the
    // difference is stepped.
    for (Stop stop : {Stop{1, 0}, Stop{5, 0}, Stop{6, 10}, Stop{12, 20}, Stop{30, 20}}) {
        step(stop.frames - frame());
        EXPECT_FLOAT_EQ(sprite->getSpriteFrame()->getRect().origin.x, stop.rect_x) << "frame " << stop.frames;
    }
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimateTest, RestoreOriginalFrameAtTheEnd) {
    // Two loops of two frames take 0.4 s, or 24 steps: step 13 falls in the second loop, step 33
    // past the end.
    Animation *animation = Animation::createWithSpriteFrames({makeFrame(0), makeFrame(10)}, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    Sprite *sprite = Sprite::createWithSpriteFrame(makeFrame(30));
    scene_->addChild(sprite);
    sprite->runAction(Animate::create(animation));
    step(13);
    EXPECT_FLOAT_EQ(sprite->getSpriteFrame()->getRect().origin.x, 0);  // the second loop
    step(20);
    EXPECT_FLOAT_EQ(sprite->getSpriteFrame()->getRect().origin.x, 30);
}

}  // namespace
