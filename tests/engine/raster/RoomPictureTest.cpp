// A room-like stage on the shipped sample data, drawn and compared with the stored reference picture
// (reference/room.png beside this file). When the art or the drawing changes on purpose, regenerate it:
//   PET_UPDATE_REFERENCE=1 build/tests/test_engine_raster --gtest_filter='RoomPictureTest.*'
// A mismatch writes room-actual.png and room-diff.png (differing pixels in red over the reference,
// dimmed) into the test's working folder and names them.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "RasterFixture.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Director.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

using engine::Image;
using engine::Vec2;

namespace raster_test {
namespace {

std::string referencePath() {
    return std::string(PET_TESTS_DIR) + "engine/raster/reference/room.png";
}

std::string workingPath(const std::string &name) {
    char cwd[4096];
    return std::string(getcwd(cwd, sizeof cwd) ? cwd : ".") + "/" + name;
}

class RoomPictureTest : public ::testing::Test {
protected:
    // The stage at 640 x 960 points, drawn at half size.
    engine::Scene *buildRoom() {
        engine::Scene *scene = engine::Scene::create();
        engine::Node *stage = engine::Node::create();
        stage->setScale(0.5f);
        scene->addChild(stage);
        engine::Sprite *room = engine::Sprite::create("ui/bg640x960/bg_room_interactive.png");
        EXPECT_NE(room, nullptr);
        if (room) {
            room->setPosition(320, 480);
            stage->addChild(room);
        }

        // The pet where the room stage puts it, and a care tool beside it.
        engine::SkeletonAnimation *pet = engine::SkeletonAnimation::createWithFile(
            "ani/spine/role/role.json", "ani/spine/role/role.atlas");
        EXPECT_NE(pet, nullptr);
        if (pet) {
            pet->setPosition(320, 300);
            pet->setAnimation(0, "idle", true);
            stage->addChild(pet);
        }
        EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("ani/tools.json"));
        engine::Armature *tool = engine::Armature::create("ani_shuzi");
        EXPECT_NE(tool, nullptr);
        if (tool) {
            tool->setPosition(530, 560);
            tool->setRotation(-20);
            tool->getAnimation()->play("idle");
            stage->addChild(tool);
        }
        engine::ParticleSystem *stars = engine::ParticleSystem::create("particle/star.plist");
        EXPECT_NE(stars, nullptr);
        if (stars) {
            stars->setPosition(320, 760);
            stage->addChild(stars);
        }
        engine::ui::Text *title = engine::ui::Text::create("Happy pet \xe5\xbc\x80\xe5\xbf\x83", "", 56);
        title->setTextColor(Color4B(90, 60, 160, 255));
        title->setPosition(Vec2(320, 880));
        stage->addChild(title);
        return scene;
    }

    engine::Harness harness_{PET_RESOURCES_DIR};
};

TEST_F(RoomPictureTest, RoomMatchesTheReferencePicture) {
    engine::Director::getInstance()->runWithScene(buildRoom());
    harness_.step(45);
    engine::SoftwareRenderer renderer(320, 480);
    renderer.drawScene(engine::Director::getInstance()->getDrawnScene());
    Image *actual = renderer.newImage();
    ASSERT_NE(actual, nullptr);

    if (std::getenv("PET_UPDATE_REFERENCE")) {
        ASSERT_TRUE(actual->saveToFile(referencePath()));
        actual->release();
        GTEST_SKIP() << "reference picture written to " << referencePath();
    }
    // Read directly: resource lookups refuse absolute paths.
    std::ifstream file(referencePath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Image expected;
    ASSERT_TRUE(expected.initWithImageData(reinterpret_cast<const unsigned char *>(bytes.data()),
                                           bytes.size(), referencePath()))
        << "no reference picture: see this file's header";
    if (expected.getWidth() != actual->getWidth() || expected.getHeight() != actual->getHeight()) {
        actual->saveToFile(workingPath("room-actual.png"));
        actual->release();
        FAIL() << "the reference picture is " << expected.getWidth() << " x " << expected.getHeight()
               << ", the room is 320 x 480; see " << workingPath("room-actual.png");
    }

    // A channel may differ by a step or two (rounding); anything more is a drawing change.
    const int kTolerance = 2;
    int differing = 0;
    Image *diff = Image::create();
    diff->initWithRawData(expected.getData(), expected.getWidth(), expected.getHeight());
    for (int y = 0; y < expected.getHeight(); ++y) {
        for (int x = 0; x < expected.getWidth(); ++x) {
            Color4B want = expected.getPixel(x, y), got = actual->getPixel(x, y);
            int worst = std::max({std::abs(want.r - got.r), std::abs(want.g - got.g),
                                  std::abs(want.b - got.b), std::abs(want.a - got.a)});
            if (worst > kTolerance) {
                ++differing;
                diff->setPixel(x, y, Color4B(255, 0, 0, 255));
            } else {
                diff->setPixel(x, y, Color4B(want.r / 3, want.g / 3, want.b / 3, 255));
            }
        }
    }
    if (differing > 0) {
        actual->saveToFile(workingPath("room-actual.png"));
        diff->saveToFile(workingPath("room-diff.png"));
        ADD_FAILURE() << differing << " pixels differ from " << referencePath() << "; see "
                      << workingPath("room-actual.png") << " and " << workingPath("room-diff.png");
    }
    actual->release();
}

}  // namespace
}  // namespace raster_test
