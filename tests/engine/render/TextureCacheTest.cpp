/*
 * Loads images through the shared texture cache and checks which texture comes back, under which
 * key, and who still holds it afterwards. Reference counts carry most of the proof: the cache
 * holds one reference per entry, and a test that wants to look at a texture after its removal
 * retains it first. Textures and images made with new belong to the test, which releases them at
 * the end.
 */
#include "RenderFixture.h"
#include "engine/render/Texture2D.h"

using engine::Image;
using engine::Size;
using engine::Texture2D;
using engine::TextureCache;

namespace render_test {
namespace {

class TextureCacheTest : public RenderFixture {
protected:
    TextureCache *cache() { return TextureCache::getInstance(); }
};

TEST_F(TextureCacheTest, TextureTakesItsSizeFromThePngAndKeepsItsPixels) {
    // Width and height differ, so a swap of the two would show.
    writePng("ui/box.png", 85, 110);
    Texture2D *texture = cache()->addImage("ui/box.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 85);
    EXPECT_EQ(texture->getPixelsHigh(), 110);
    EXPECT_EQ(texture->getContentSize(), Size(85, 110));
    ASSERT_NE(texture->getImage(), nullptr);
    // With an alpha of 252, multiplying it into the colour would turn 80 into 79, so this also
    // shows the pixels stay as stored.
    EXPECT_EQ(texture->getImage()->getPixel(2, 1), engine::Color4B(80, 40, 7, 252));
    EXPECT_FALSE(texture->isPlaceholder());
}

TEST_F(TextureCacheTest, PlaceholderHasItsDeclaredSizeAndNoPixels) {
    Texture2D *texture = new Texture2D();
    ASSERT_TRUE(texture->initAsPlaceholder(120, 160));
    EXPECT_EQ(texture->getContentSize(), Size(120, 160));
    EXPECT_TRUE(texture->isPlaceholder());
    EXPECT_EQ(texture->getImage(), nullptr);
    texture->release();
}

TEST_F(TextureCacheTest, OneFileIsOneTextureUnderItsFullPath) {
    writePng("ui/box.png", 2, 2);
    Texture2D *texture = cache()->addImage("ui/box.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getKey(), path("ui/box.png"));
    // The relative path, the full path and the short name found through the search path all
    // resolve to one full path, hence one entry.
    EXPECT_EQ(cache()->addImage(path("ui/box.png")), texture);
    engine::FileUtils::getInstance()->addSearchPath("ui");
    EXPECT_EQ(cache()->addImage("box.png"), texture);
    EXPECT_EQ(cache()->getTextureForKey("ui/box.png"), texture);
    EXPECT_EQ(cache()->getTextureForKey(path("ui/box.png")), texture);
    EXPECT_EQ(cache()->getTextureCount(), 1u);

    // Keeps the pointer valid once the cache drops its reference; the count below is then this
    // one.
    texture->retain();
    cache()->removeTextureForKey("ui/box.png");
    EXPECT_EQ(cache()->getTextureForKey("ui/box.png"), nullptr);
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    EXPECT_EQ(texture->getKey(), "");
    texture->release();
    EXPECT_NE(cache()->addImage("ui/box.png"), nullptr);
}

TEST_F(TextureCacheTest, MissingImageGivesNullAndOneError) {
    EXPECT_EQ(cache()->addImage("ui/nothing.png"), nullptr);
    EXPECT_NE(onlyError().find("ui/nothing.png"), std::string::npos);
    // The signature is right but no image data follows, so the file is found and the failure comes
    // from decoding.
    writeFile("ui/broken.png", "\x89PNG\r\n\x1a\n broken");
    engine::Log::clear();
    EXPECT_EQ(cache()->addImage("ui/broken.png"), nullptr);
    EXPECT_NE(onlyError().find("broken.png"), std::string::npos);
    // Failed loads leave no entry behind.
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, AddedTextureNeverReplacesAnExistingEntry) {
    const unsigned char pixel[] = {1, 2, 3, 4};
    Image *image = new Image();
    ASSERT_TRUE(image->initWithRawData(pixel, 1, 1));
    Texture2D *first = new Texture2D();
    Texture2D *second = new Texture2D();
    // Both textures are built on the same image, so only the key decides which one the cache
    // accepts.
    first->initWithImage(image);
    second->initWithImage(image);

    EXPECT_TRUE(cache()->addTexture(first, "decoded"));
    // One reference is the test's and one the cache's. The refused texture below stays at 1, as
    // the cache takes no hold on it.
    EXPECT_EQ(first->getReferenceCount(), 2u);
    EXPECT_FALSE(cache()->addTexture(second, "decoded"));
    EXPECT_EQ(second->getReferenceCount(), 1u);
    EXPECT_EQ(cache()->getTextureForKey("decoded"), first);
    // A texture made from an image under a taken key is the one already there.
    EXPECT_EQ(cache()->addImage(image, "decoded"), first);
    Texture2D *made = cache()->addImage(image, "other");
    ASSERT_NE(made, nullptr);
    // The texture refers to the image it was given, not to a copy.
    EXPECT_EQ(made->getImage(), image);

    second->release();
    first->release();
    image->release();
}

TEST_F(TextureCacheTest, RemovingUnusedTexturesKeepsTheHeldOnes) {
    writePng("a.png", 1, 1);
    writePng("b.png", 1, 1);
    Texture2D *held = cache()->addImage("a.png");
    cache()->addImage("b.png");
    // The held texture now has two references and the other just the cache's, which is what marks
    // it as unused.
    held->retain();
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->getTextureForKey("a.png"), held);
    EXPECT_EQ(cache()->getTextureForKey("b.png"), nullptr);
    // Removal by pointer takes the entry out even while somebody holds the texture, and the
    // holder's reference survives.
    cache()->removeTexture(held);
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    EXPECT_EQ(held->getReferenceCount(), 1u);
    held->release();
}

}  // namespace
}  // namespace render_test
