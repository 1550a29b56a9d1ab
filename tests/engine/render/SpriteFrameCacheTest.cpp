/*
 * Loads JSON sprite sheets into the frame cache and checks what can be looked up afterwards. A
 * sheet names one texture and its frames; loading registers the frames by name and ties them to
 * that texture, or to a placeholder if the picture is absent. A damaged sheet is rejected as a
 * whole, while a missing picture is only logged. Names are shared between sheets, so a later sheet
 * or a frame added by hand takes a name over, and removal has to respect that.
 */
#include "RenderFixture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Vec2;

namespace render_test {
namespace {

// The three frames differ on purpose: a plain one, a rotated and trimmed one, and one that gives
// only its rect and so relies on the defaults. A rect holds the upright size, so the rotated 40 x
// 30 fish takes up 30 x 40 pixels in the texture.
const char *kSheet = R"({ "format": "spritesheet", "texture": "ui/common.png", "frames": {
    "btn_ok.png": { "rect": [0, 0, 120, 60], "rotated": false, "offset": [0, 0], "sourceSize": [120, 60] },
    "fish_01.png": { "rect": [120, 0, 40, 30], "rotated": true, "offset": [2, -3], "sourceSize": [50, 40] },
    "dot.png": { "rect": [0, 60, 8, 8] } } })";

class SpriteFrameCacheTest : public RenderFixture {
protected:
    // Fetched anew on each call, because the fixture resets the singletons in SetUp and a pointer
    // kept from before that would be stale.
    SpriteFrameCache *frames() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, SheetFramesKeepRectRotationOffsetAndOriginalSize) {
    writePng("ui/common.png", 200, 100);
    writeFile("ui/common.plist", kSheet);
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("ui/common.plist"));
    EXPECT_EQ(frames()->getSpriteFrameCount(), 3u);

    SpriteFrame *fish = frames()->getSpriteFrameByName("fish_01.png");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->getRect(), Rect(120, 0, 40, 30));
    EXPECT_TRUE(fish->isRotated());
    EXPECT_EQ(fish->getOffset(), Vec2(2, -3));
    EXPECT_EQ(fish->getOriginalSize(), Size(50, 40));
    // Defaults: not rotated, centred, untrimmed.
    SpriteFrame *dot = frames()->getSpriteFrameByName("dot.png");
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->isRotated());
    EXPECT_EQ(dot->getOffset(), Vec2::ZERO);
    EXPECT_EQ(dot->getOriginalSize(), Size(8, 8));
    // Every frame shares the sheet's cached texture.
    EXPECT_EQ(dot->getTexture(), fish->getTexture());
    // The texture is cached under the name written in the sheet, not under the sheet's own path.
    EXPECT_EQ(dot->getTexture(), engine::TextureCache::getInstance()->getTextureForKey("ui/common.png"));
    // An unknown name gives null and, as the error count below shows, logs no error.
    EXPECT_EQ(frames()->getSpriteFrameByName("btn_missing.png"), nullptr);
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, DamagedSheetsAddNothingAndLogOneErrorNamingTheFile) {
    // Pairs of file name and content. A null content means the file is not written at all, while
    // "" makes an empty file. In short_rect.plist the frame "ok" is valid and must still not be
    // added, since one bad frame rejects the sheet. The huge width is valid JSON but far beyond
    // the range of a float.
    const char *cases[][2] = {
        {"missing.plist", nullptr},
        {"empty.plist", ""},
        {"text.plist", "not json at all"},
        {"truncated.plist",
         R"({ "format": "spritesheet", "texture": "a.png", "frames": { "a": { "rect": [0,)"},
        {"layout.plist", R"({ "format": "layout", "texture": "a.png", "frames": {} })"},
        {"noformat.plist", R"({ "texture": "a.png", "frames": {} })"},
        {"notexture.plist", R"({ "format": "spritesheet", "frames": {} })"},
        {"frames_array.plist", R"({ "format": "spritesheet", "texture": "a.png", "frames": [] })"},
        {"short_rect.plist",
         R"({ "format": "spritesheet", "texture": "a.png", "frames": { "ok": { "rect": [0, 0, 1, 1] },
             "bad": { "rect": [0, 0, 1] } } })"},
        {"text_rotated.plist",
         R"({ "format": "spritesheet", "texture": "a.png", "frames": { "a": { "rect": [0, 0, 1, 1], "rotated": "no" } } })"},
        {"huge.plist",
         R"({ "format": "spritesheet", "texture": "a.png", "frames": { "a": { "rect": [0, 0, 1e300, 1] } } })"},
        {"negative.plist",
         R"({ "format": "spritesheet", "texture": "a.png", "frames": { "a": { "rect": [0, 0, -1, 1] } } })"},
    };
    // The picture has to exist: a missing one logs an error of its own, which would blur whether
    // the sheet was at fault.
    writePng("a.png", 4, 4);
    for (const auto &c : cases) {
        if (c[1]) writeFile(c[0], c[1]);
        engine::Log::clear();
        EXPECT_FALSE(frames()->addSpriteFramesWithFile(c[0])) << c[0];
        EXPECT_NE(onlyError().find(c[0]), std::string::npos) << c[0] << ": " << errorCount() << " errors";
        // The cache is not emptied between cases, so a frame left behind by one of them would also
        // show up in the next.
        EXPECT_EQ(frames()->getSpriteFrameCount(), 0u) << c[0];
        EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded(c[0])) << c[0];
    }
}

// The load still succeeds, with one error naming the picture. The placeholder is sized from the
// frames: the right edge is 120 + 30 = 150, where ignoring the rotation would give 160, and the
// bottom edge is 60 + 8 = 68.
TEST_F(SpriteFrameCacheTest, SheetWithoutItsImageKeepsFramesOnAPlaceholderOfItsExtent) {
    writeFile("ui/common.plist", kSheet);
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("ui/common.plist"));
    EXPECT_NE(onlyError().find("ui/common.png"), std::string::npos);
    SpriteFrame *fish = frames()->getSpriteFrameByName("fish_01.png");
    ASSERT_NE(fish, nullptr);
    ASSERT_NE(fish->getTexture(), nullptr);
    EXPECT_TRUE(fish->getTexture()->isPlaceholder());
    // The rotated fish covers 30 x 40 pixels from x 120; the button and dot reach y 68.
    EXPECT_EQ(fish->getTexture()->getContentSize(), Size(150, 68));
}

TEST_F(SpriteFrameCacheTest, SheetImageIsFoundNextToTheSheet) {
    writePng("Minigames_en/Fishing/Fishing.png", 16, 16);
    writeFile(
        "Minigames_en/Fishing/Fishing.plist",
        R"({ "format": "spritesheet", "texture": "Fishing.png", "frames": { "hook.png": { "rect": [0, 0, 4, 9] } } })");
    // The sheet names "Fishing.png" without a folder and no such file lies in the resource root,
    // so it is found only by looking in the sheet's own folder.
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("Minigames_en/Fishing/Fishing.plist"));
    SpriteFrame *hook = frames()->getSpriteFrameByName("hook.png");
    ASSERT_NE(hook, nullptr);
    EXPECT_FALSE(hook->getTexture()->isPlaceholder());
    // A width of 16 is that of the real picture; a placeholder fitted to the single frame would be
    // 4 wide.
    EXPECT_EQ(hook->getTexture()->getPixelsWide(), 16);
    // Trying more than one place for the picture must not log an error when one of them succeeds.
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetDropsOnlyTheFramesItStillOwns) {
    writePng("ui/common.png", 200, 100);
    writeFile("ui/common.plist", kSheet);
    writeFile(
        "ui/other.plist",
        R"({ "format": "spritesheet", "texture": "ui/common.png", "frames": { "dot.png": { "rect": [1, 1, 2, 2] } } })");
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("ui/common.plist"));
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("ui/other.plist"));
    // Only the identity of this frame matters here, so it has no texture.
    SpriteFrame *own = SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 1, 1));
    frames()->addSpriteFrame(own, "btn_ok.png");

    // Of the three names the sheet brought in, only fish_01.png is still its own: dot.png now
    // belongs to the other sheet and btn_ok.png to the frame added by hand.
    frames()->removeSpriteFramesFromFile("ui/common.plist");
    EXPECT_EQ(frames()->getSpriteFrameByName("fish_01.png"), nullptr);
    EXPECT_EQ(frames()->getSpriteFrameByName("btn_ok.png"), own);
    ASSERT_NE(frames()->getSpriteFrameByName("dot.png"), nullptr);
    EXPECT_EQ(frames()->getSpriteFrameByName("dot.png")->getRect(), Rect(1, 1, 2, 2));
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("ui/common.plist"));
    // Loaded again after removal, the sheet is read anew.
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("ui/common.plist"));
    EXPECT_NE(frames()->getSpriteFrameByName("fish_01.png"), nullptr);

    // Unlike removal by file, this empties the cache whatever the frames came from.
    frames()->removeSpriteFrames();
    EXPECT_EQ(frames()->getSpriteFrameCount(), 0u);
}

}  // namespace
}  // namespace render_test
