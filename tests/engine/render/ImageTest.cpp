/*
 * Checks that pictures survive the way to PNG and back, that differing PNG layouts end up as four
 * bytes per pixel, and that bad input leaves an image empty. Most tests save or write a file under
 * the temporary resource root and load it again by its relative name. The path helper makes the
 * folders in front of the last slash, so it has to run before a file is written into a subfolder.
 */
#include <png.h>

#include <cstring>

#include "RenderFixture.h"

using engine::Color4B;
using engine::Image;

namespace render_test {
namespace {

class ImageTest : public RenderFixture {};

// Low alpha is the hard case: if colours were multiplied by alpha on the way, (200, 100, 50, 1)
// would shrink to values of 0 or 1 and could not be restored.
TEST_F(ImageTest, PngRoundTripKeepsEveryRgbaByte) {
    // Transparent pixels keep their colour bytes too: a saved picture must read back as it was drawn.
    const unsigned char pixels[] = {255, 0,  0,  255, 0,   255, 0,  128, 0, 0, 255, 0,
                                    10,  20, 30, 40,  200, 100, 50, 1,   0, 0, 0,   0};
    Image image;
    ASSERT_TRUE(image.initWithRawData(pixels, 3, 2));
    ASSERT_TRUE(image.saveToFile(path("out/picture.png")));

    Image back;
    ASSERT_TRUE(back.initWithImageFile("out/picture.png"));
    EXPECT_EQ(back.getWidth(), 3);
    EXPECT_EQ(back.getHeight(), 2);
    // The length is asserted first because memcmp reads that many bytes from the decoded buffer.
    ASSERT_EQ(back.getDataLen(), sizeof pixels);
    EXPECT_EQ(std::memcmp(back.getData(), pixels, sizeof pixels), 0);
    // The image was loaded by a relative name but reports the full path it was found at.
    EXPECT_EQ(back.getFilePath(), path("out/picture.png"));
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(ImageTest, SavingAsRgbDropsOnlyTheAlpha) {
    const unsigned char pixels[] = {255, 0, 0, 10, 1, 2, 3, 200};
    Image image;
    ASSERT_TRUE(image.initWithRawData(pixels, 2, 1));
    ASSERT_TRUE(image.saveToFile(path("rgb.png"), true));
    Image back;
    ASSERT_TRUE(back.initWithImageFile("rgb.png"));
    // Red stays 255 although the source alpha was 10: the colour is copied, not blended, and the
    // missing alpha reads as 255.
    EXPECT_EQ(back.getPixel(0, 0), Color4B(255, 0, 0, 255));
    EXPECT_EQ(back.getPixel(1, 0), Color4B(1, 2, 3, 255));
}

TEST_F(ImageTest, EveryPngColourTypeDecodesToRgba) {
    // Two pixels written in each layout; what comes back is always 4 bytes per pixel.
    struct Case {
        png_uint_32 format;
        std::vector<unsigned char> bytes;
        Color4B first, second;
    };
    const Case cases[] = {
        {PNG_FORMAT_GRAY, {0, 200}, Color4B(0, 0, 0, 255), Color4B(200, 200, 200, 255)},
        {PNG_FORMAT_GA, {90, 255, 30, 0}, Color4B(90, 90, 90, 255), Color4B(30, 30, 30, 0)},
        {PNG_FORMAT_RGB, {1, 2, 3, 4, 5, 6}, Color4B(1, 2, 3, 255), Color4B(4, 5, 6, 255)},
        {PNG_FORMAT_RGBA_COLORMAP, {1, 0}, Color4B(9, 8, 7, 255), Color4B(0, 0, 0, 0)},
    };
    // The colour-mapped case stores indices, not colours: its bytes {1, 0} pick the second entry
    // (9, 8, 7, 255) and then the transparent first one.
    const unsigned char colormap[] = {0, 0, 0, 0, 9, 8, 7, 255};
    for (const Case &c : cases) {
        png_image png;
        // libpng requires the structure to be zeroed and its version set before the write call.
        std::memset(&png, 0, sizeof png);
        png.version = PNG_IMAGE_VERSION;
        png.width = 2;
        png.height = 1;
        png.format = c.format;
        png.colormap_entries = (c.format & PNG_FORMAT_FLAG_COLORMAP) ? 2 : 0;
        // A row stride of 0 tells libpng that the rows are tightly packed.
        ASSERT_TRUE(png_image_write_to_file(&png, path("typed.png").c_str(), 0, c.bytes.data(), 0,
                                            png.colormap_entries ? colormap : nullptr))
            << png.message;
        Image image;
        ASSERT_TRUE(image.initWithImageFile("typed.png")) << "format " << c.format;
        EXPECT_EQ(image.getDataLen(), 8u);
        EXPECT_EQ(image.getPixel(0, 0), c.first) << "format " << c.format;
        EXPECT_EQ(image.getPixel(1, 0), c.second) << "format " << c.format;
    }
}

TEST_F(ImageTest, MissingOrBrokenFilesFailWithOneErrorNamingThem) {
    writePng("good.png", 4, 4);
    const std::string good = readFile("good.png");
    writeFile("empty.png", "");
    writeFile("text.png", "this is not an image");
    // Half of a valid file passes a signature check and fails only later, as does the bare 8-byte
    // signature below.
    writeFile("truncated.png", good.substr(0, good.size() / 2));
    writeFile("signature.png", good.substr(0, 8));
    for (const char *name : {"missing.png", "empty.png", "text.png", "truncated.png", "signature.png"}) {
        // Cleared per file, since onlyError needs exactly one error and would return nothing once
        // a second file had failed.
        engine::Log::clear();
        Image image;
        EXPECT_FALSE(image.initWithImageFile(name)) << name;
        EXPECT_TRUE(image.isEmpty()) << name;
        EXPECT_EQ(image.getWidth(), 0) << name;
        EXPECT_NE(onlyError().find(name), std::string::npos) << name << ": " << errorCount() << " errors";
    }
}

TEST_F(ImageTest, PixelsAreAddressedFromTheTopRowAndOutsideIsTransparent) {
    writePng("grid.png", 3, 2);
    Image image;
    ASSERT_TRUE(image.initWithImageFile("grid.png"));
    EXPECT_EQ(image.getPixel(0, 0), Color4B(0, 0, 7, 255));
    // writePng gives pixel (2, 1) the values 2 * 40, 1 * 40, 7 and 255 - 2 - 1 = 252.
    EXPECT_EQ(image.getPixel(2, 1), Color4B(80, 40, 7, 252));
    // With a width of 3 and a height of 2, x = 3 and y = 2 are the first positions outside;
    // reading there is allowed and gives zeros.
    EXPECT_EQ(image.getPixel(3, 0), Color4B(0, 0, 0, 0));
    EXPECT_EQ(image.getPixel(0, 2), Color4B(0, 0, 0, 0));
    EXPECT_EQ(image.getPixel(-1, 0), Color4B(0, 0, 0, 0));
}

TEST_F(ImageTest, RelativeSaveNameGoesUnderTheWritablePath) {
    // path makes only the folders before a slash, so "save" itself does not exist yet and is left
    // to the engine to create.
    ASSERT_TRUE(engine::FileUtils::getInstance()->setWritablePath(path("save")));
    const unsigned char pixel[] = {9, 8, 7, 6};
    Image image;
    ASSERT_TRUE(image.initWithRawData(pixel, 1, 1));
    ASSERT_TRUE(image.saveToFile("cc.png"));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(path("save/cc.png")));
    EXPECT_EQ(back.getPixel(0, 0), Color4B(9, 8, 7, 6));
    // A relative name that climbs out of the writable folder is refused.
    EXPECT_FALSE(image.saveToFile("../escape.png"));
}

TEST_F(ImageTest, RefusesRawDataWithoutPixelsAndSavingAnEmptyImage) {
    const unsigned char one[] = {1, 2, 3, 4};
    Image image;
    EXPECT_FALSE(image.initWithRawData(one, 0, 1));
    EXPECT_FALSE(image.initWithRawData(nullptr, 1, 1));
    // Both refused calls left the image without pixels, so there is nothing to save and no file
    // may appear.
    EXPECT_FALSE(image.saveToFile(path("never.png")));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist("never.png"));
}

}  // namespace
}  // namespace render_test
