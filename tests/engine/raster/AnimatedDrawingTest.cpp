// What pictures show of skeletons, labels and particles: small scenes drawn over black, read back
// pixel by pixel (y up from the bottom row).
#include <string>

#include "RasterFixture.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonSlot.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "support/LogCount.h"

using engine::SoftwareRenderer;
using engine::Vec2;

namespace raster_test {
namespace {

class AnimatedDrawingTest : public RasterFixture {
protected:
    AnimatedDrawingTest() {
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        harness_.step();
    }

    // A PNG under the resources whose pixel (x, y), y from the top row, is pixel(x, y).
    void writePng(const std::string &name, int w, int h, const std::function<Color4B(int, int)> &pixel) {
        engine::Texture2D *texture = makeTexture(w, h, pixel);
        harness_.writeResource(name, "");
        ASSERT_TRUE(texture->getImage()->saveToFile(harness_.resourceDir() + "/" + name));
    }

    void draw() { renderer_.drawScene(scene_); }
    Color4B at(int x, int y) const { return renderer_.getPixel(x, y); }
    // Pixels that are not the black background, and the mean x of them.
    int lit(float *mean_x = nullptr) const {
        int count = 0;
        double sum = 0.0;
        for (int y = 0; y < renderer_.getHeight(); ++y)
            for (int x = 0; x < renderer_.getWidth(); ++x) {
                Color4B c = at(x, y);
                if (c.r || c.g || c.b) {
                    ++count;
                    sum += x;
                }
            }
        if (mean_x) *mean_x = count ? static_cast<float>(sum / count) : -1.0f;
        return count;
    }

    SoftwareRenderer renderer_{40, 40};
    engine::Scene *scene_ = nullptr;
};

TEST_F(AnimatedDrawingTest, RegionAttachmentIsDrawnAtItsRotatedBoneInSlotColour) {
    writePng("pet/pet.png", 8, 8, [](int, int) { return Color4B(255, 255, 255, 255); });
    // arm at (20, 10) turned a right angle; the image 5 along the arm's x, so centred on (20, 15) and
    // standing 4 wide by 10 high.
    harness_.writeResource("pet/pet.atlas", R"({ "format": "atlas", "pages": ["pet.png"],
        "regions": [ { "name": "a", "page": 0, "rect": [0, 0, 8, 8] } ] })");
    harness_.writeResource("pet/pet.json", R"({ "format": "skeleton",
        "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 20, "y": 10, "rotation": 90 } ],
        "slots": [ { "name": "s", "bone": "arm", "attachment": "a", "color": [255, 0, 0, 255] } ],
        "skins": { "default": { "s": { "a": { "x": 5, "width": 10, "height": 4 } } } } })");
    engine::SkeletonAnimation *pet =
        engine::SkeletonAnimation::createWithFile("pet/pet.json", "pet/pet.atlas");
    ASSERT_NE(pet, nullptr);
    scene_->addChild(pet);
    draw();
    EXPECT_EQ(lit(), 40);
    EXPECT_EQ(at(18, 10), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(21, 19), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(22, 15), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(20, 20), Color4B(0, 0, 0, 255));

    // The slot's alpha fades it; an emptied slot draws nothing.
    pet->findSlot("s")->color.a = 0.5f;
    draw();
    EXPECT_EQ(at(20, 15), Color4B(128, 0, 0, 255));
    pet->setAttachment("s", "");
    draw();
    EXPECT_EQ(lit(), 0);
}

TEST_F(AnimatedDrawingTest, ArmatureBoneDisplayFollowsItsBoneFrames) {
    writePng("ani/stick.png", 10, 2, [](int, int) { return Color4B(0, 255, 0, 255); });
    harness_.writeResource("ani/stick.json", R"({ "format": "armature", "armatures": [ { "name": "stick",
        "size": [0, 0], "anchor": [0, 0],
        "bones": [ { "name": "arm", "position": [20, 20], "displays": [ { "type": "image", "texture": "ani/stick.png" } ] } ],
        "movements": [ { "name": "turn", "frames": 2, "bones": { "arm": [ { "frame": 0, "rotation": 90 } ] } } ] } ] })");
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("ani/stick.json"));
    engine::Armature *stick = engine::Armature::create("stick");
    ASSERT_NE(stick, nullptr);
    scene_->addChild(stick);
    draw();
    // Lying across the bone's place, then standing once the frame turns the bone a right angle.
    EXPECT_EQ(lit(), 20);
    EXPECT_EQ(at(16, 20), Color4B(0, 255, 0, 255));
    EXPECT_EQ(at(20, 16), Color4B(0, 0, 0, 255));
    stick->getAnimation()->play("turn");
    harness_.step();
    draw();
    EXPECT_EQ(lit(), 20);
    EXPECT_EQ(at(16, 20), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(20, 16), Color4B(0, 255, 0, 255));
}

TEST_F(AnimatedDrawingTest, LabelsCoverTheirGlyphsInTheirColourAlignedInTheirArea) {
    struct Case {
        const char *name;
        const char *text;
    };
    // A Latin letter from the Latin font; a Chinese one from the Chinese font.
    const Case cases[] = {{"latin", "H"}, {"chinese", "\xe4\xb8\xad"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        engine::ui::Text *label = engine::ui::Text::create(c.text, "fonts/any.ttf", 20);
        label->setAnchorPoint(Vec2(0, 0));
        label->setTextColor(Color4B(0, 255, 0, 255));
        scene_->addChild(label);
        draw();
        float left_mean = 0.0f;
        const int covered = lit(&left_mean);
        EXPECT_GT(covered, 25);
        EXPECT_LT(covered, 20 * 20);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                Color4B p = at(x, y);
                ASSERT_EQ(p.r, 0) << x << "," << y;
                ASSERT_EQ(p.b, 0) << x << "," << y;
                // Nothing above the label's area.
                if (y >= 20) {
                    ASSERT_EQ(p.g, 0) << x << "," << y;
                }
            }
        }

        // Centred in an area of 40: the glyphs' middle moves to its middle.
        label->ignoreContentAdaptWithSize(false);
        label->setContentSize(engine::Size(40, 20));
        label->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
        draw();
        float centred_mean = 0.0f;
        EXPECT_EQ(lit(&centred_mean), covered);
        EXPECT_NEAR(centred_mean, 20.0f, 1.5f);
        EXPECT_LT(left_mean, 12.0f);
        label->removeFromParent();
    }
}

TEST_F(AnimatedDrawingTest, BitmapFontAndCharacterMapDrawTheirCells) {
    // Left half red, right half blue: cell 0 and cell 1 of 2 x 2 pixels.
    writePng("fonts/cells.png", 4, 2,
             [](int x, int) { return x < 2 ? Color4B(255, 0, 0, 255) : Color4B(0, 0, 255, 255); });
    harness_.writeResource("fonts/num.fnt", R"({ "format": "bmfont", "lineHeight": 2, "defaultAdvance": 3,
        "texture": "cells.png", "glyphs": { "1": { "rect": [0, 0, 2, 2] }, "2": { "rect": [2, 0, 2, 2] } } })");
    engine::ui::TextBMFont *bmf = engine::ui::TextBMFont::create("12", "fonts/num.fnt");
    bmf->setAnchorPoint(Vec2(0, 0));
    scene_->addChild(bmf);
    engine::ui::TextAtlas *map = engine::ui::TextAtlas::create("10", "fonts/cells.png", 2, 2, "0");
    map->setAnchorPoint(Vec2(0, 0));
    map->setPosition(0, 10);
    scene_->addChild(map);
    draw();
    EXPECT_EQ(at(0, 0), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(1, 1), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(2, 0), Color4B(0, 0, 0, 255));  // the advance of 3 leaves a gap
    EXPECT_EQ(at(3, 0), Color4B(0, 0, 255, 255));
    EXPECT_EQ(at(0, 10), Color4B(0, 0, 255, 255));  // "1" is the cell after the start character
    EXPECT_EQ(at(2, 11), Color4B(255, 0, 0, 255));
    EXPECT_EQ(lit(), 16);
}

TEST_F(AnimatedDrawingTest, ParticleQuadTakesItsColourAndSizeOverItsLife) {
    // One particle a second, living one second, growing from 10 to 20 while red turns to blue.
    const std::string look = R"("duration": -1, "maxParticles": 1, "life": 1, "startSize": 10, "endSize": 20,
        "startColor": [255, 0, 0, 255], "endColor": [0, 0, 255, 255])";
    harness_.writeResource("particle/dot.plist", "{ \"format\": \"particle\", " + look + " }");
    writePng("particle/white.png", 4, 4, [](int, int) { return Color4B(255, 255, 255, 255); });
    harness_.writeResource("particle/quad.plist",
                           "{ \"format\": \"particle\", \"texture\": \"white.png\", " + look + " }");
    engine::ParticleSystem *quad = engine::ParticleSystem::create("particle/quad.plist");
    ASSERT_NE(quad, nullptr);
    quad->setPosition(20, 20);
    scene_->addChild(quad);
    harness_.step(30);
    draw();
    // Halfway through its life: 15 across, half red and half blue.
    EXPECT_EQ(lit(), 15 * 15);
    EXPECT_EQ(at(20, 20), Color4B(128, 0, 128, 255));
    // From 12.5 to 27.5: pixels 12 to 26, whose centres lie inside or on the left and bottom edges.
    EXPECT_EQ(at(12, 12), Color4B(128, 0, 128, 255));
    EXPECT_EQ(at(27, 20), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(20, 27), Color4B(0, 0, 0, 255));

    // Without a texture it is a round dot of that size.
    quad->removeFromParent();
    engine::ParticleSystem *dot = engine::ParticleSystem::create("particle/dot.plist");
    ASSERT_NE(dot, nullptr);
    dot->setPosition(20, 20);
    scene_->addChild(dot);
    harness_.step(30);
    draw();
    EXPECT_NEAR(lit(), 3.14159 * 7.5 * 7.5, 12);
    EXPECT_EQ(at(20, 20), Color4B(128, 0, 128, 255));
    EXPECT_EQ(at(13, 13), Color4B(0, 0, 0, 255));
}

TEST_F(AnimatedDrawingTest, ButtonTitleIsCentredOnTheButton) {
    engine::ui::Button *button = engine::ui::Button::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(engine::Size(40, 20));
    button->setAnchorPoint(Vec2(0, 0));
    button->setTitleText("OK");
    button->setTitleFontSize(16);
    button->setTitleColor(engine::Color3B(255, 255, 0));
    scene_->addChild(button);
    draw();
    float mean_x = 0.0f;
    EXPECT_GT(lit(&mean_x), 20);
    EXPECT_NEAR(mean_x, 20.0f, 1.5f);
    EXPECT_EQ(at(1, 10), Color4B(0, 0, 0, 255));
}

TEST_F(AnimatedDrawingTest, PictureDuringAFadeShowsTheTransition) {
    scene_->addChild(engine::LayerColor::create(Color4B(255, 0, 0, 255), 40, 40));
    engine::Scene *next = engine::Scene::create();
    next->addChild(engine::LayerColor::create(Color4B(0, 0, 255, 255), 40, 40));
    engine::Director *director = engine::Director::getInstance();
    // The cover of the fade takes the window's size.
    director->setOpenGLView(engine::GLView::createWithRect("pet", engine::Rect(0, 0, 40, 40), 1.0f));
    director->replaceScene(engine::TransitionFade::create(1.0f, next));
    harness_.step(15);
    renderer_.drawScene(director->getDrawnScene());
    // A quarter in: the old scene, half covered by the black the fade passes through.
    Color4B first = at(5, 5);
    EXPECT_GT(first.r, 60);
    EXPECT_LT(first.r, 200);
    EXPECT_EQ(first.b, 0);
    harness_.step(30);
    renderer_.drawScene(director->getDrawnScene());
    Color4B second = at(5, 5);
    EXPECT_EQ(second.r, 0);
    EXPECT_GT(second.b, 60);
    EXPECT_LT(second.b, 200);
}

TEST_F(AnimatedDrawingTest, MalformedLooksAreOneLoggedError) {
    struct Case {
        const char *name;
        const char *particle;  // null: the case is a bitmap font
        const char *font;
    };
    const Case cases[] = {
        {"colour out of range", R"({ "format": "particle", "startColor": [300, 0, 0] })", nullptr},
        {"size below zero", R"({ "format": "particle", "startSize": -1 })", nullptr},
        {"gravity not a pair", R"({ "format": "particle", "gravity": [1] })", nullptr},
        {"glyphs without a texture", nullptr,
         R"({ "format": "bmfont", "glyphs": { "1": { "rect": [0, 0, 1, 1] } } })"},
        {"glyph rect not four numbers", nullptr,
         R"({ "format": "bmfont", "texture": "a.png", "glyphs": { "1": { "rect": [0, 0, 1] } } })"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::clear();
        if (c.particle) {
            harness_.writeResource("bad.plist", c.particle);
            EXPECT_EQ(engine::ParticleSystem::create("bad.plist"), nullptr);
        } else {
            harness_.writeResource("bad.fnt", c.font);
            engine::ui::TextBMFont *label = engine::ui::TextBMFont::create("1", "bad.fnt");
            scene_->addChild(label);
            draw();
            EXPECT_EQ(lit(), 0);
            label->removeFromParent();
        }
        EXPECT_EQ(errorCount(), 1u);
    }
}

}  // namespace
}  // namespace raster_test
