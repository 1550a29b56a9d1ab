// Registering and removing armature files, damaged files, and creating armatures by name.
#include <string>

#include "ArmatureFixture.h"

using armature_test::ArmatureTest;
using engine::Armature;
using engine::ArmatureDataManager;

namespace {

// Puts armature text into an otherwise valid file, so that what is wrong in a case lies in the
// text passed in. The text lands inside a list, so it may hold several objects parted by commas,
// as the case with two armatures of one name does.
std::string wrap(const std::string &armature) {
    return R"({ "format": "armature", "armatures": [ )" + armature + " ] }";
}

// Goes through wrap with an armature whose only bone is "b"; that is why an event on bone "z"
// counts as unknown. Like wrap, it takes several movements parted by commas.
std::string withMovement(const std::string &movement) {
    return wrap(R"({ "name": "bad", "bones": [ { "name": "b" } ], "movements": [ )" + movement + " ] }");
}

}  // namespace

// A damaged file is refused as a whole: one error, nothing registered, and what was loaded before
// stays as it was.
TEST_F(ArmatureTest, DamagedFilesAreRefusedWithOneErrorNamingThem) {
    struct Case {
        const char *what;
        std::string content;  // "" with missing set: no file at all
        // Tells a file that does not exist from one that exists and is empty, since both have ""
        // as content.
        bool missing;
    };
    const Case cases[] = {
        {"missing", "", true},
        {"empty", "", false},
        {"truncated", std::string(armature_test::kPetFile).substr(0, 300), false},
        {"not an object", "[1, 2]", false},
        {"another format", R"({ "format": "skeleton", "armatures": [] })", false},
        {"no format", R"({ "armatures": [] })", false},
        {"no armatures", R"({ "format": "armature" })", false},
        {"armatures not a list", R"({ "format": "armature", "armatures": {} })", false},
        {"bad fps", R"({ "format": "armature", "fps": -5, "armatures": [] })", false},
        {"armature without name", wrap(R"({ "bones": [] })"), false},
        {"two armatures of one name", wrap(R"({ "name": "a" }, { "name": "a" })"), false},
        {"size not numbers", wrap(R"({ "name": "a", "size": ["wide", 1] })"), false},
        {"absurd size", wrap(R"({ "name": "a", "size": [1e12, 1] })"), false},
        {"unknown parent", wrap(R"({ "name": "a", "bones": [ { "name": "x", "parent": "y" } ] })"), false},
        {"parents in a loop",
         wrap(R"({ "name": "a", "bones": [ { "name": "x", "parent": "y" }, { "name": "y", "parent": "x" } ] })"),
         false},
        {"two bones of one name", wrap(R"({ "name": "a", "bones": [ { "name": "x" }, { "name": "x" } ] })"), false},
        {"unknown display type",
         wrap(R"({ "name": "a", "bones": [ { "name": "x", "displays": [ { "type": "mesh" } ] } ] })"), false},
        {"image without texture",
         wrap(R"({ "name": "a", "bones": [ { "name": "x", "displays": [ { "type": "image" } ] } ] })"), false},
        {"frames zero", withMovement(R"({ "name": "m", "frames": 0 })"), false},
        {"frames missing", withMovement(R"({ "name": "m" })"), false},
        {"frames not whole", withMovement(R"({ "name": "m", "frames": 2.5 })"), false},
        {"loop not a flag", withMovement(R"({ "name": "m", "frames": 5, "loop": "yes" })"), false},
        {"event past the end",
         withMovement(R"({ "name": "m", "frames": 5, "events": [ { "frame": 5, "name": "e" } ] })"), false},
        {"event of an unknown bone",
         withMovement(R"({ "name": "m", "frames": 5, "events": [ { "frame": 1, "bone": "z", "name": "e" } ] })"),
         false},
        {"two movements of one name",
         withMovement(R"({ "name": "m", "frames": 5 }, { "name": "m", "frames": 6 })"), false},
    };
    // Good data goes in first, so the checks after the loop can show that no refused file added to
    // it or replaced it.
    ASSERT_TRUE(load());
    auto pet = ArmatureDataManager::getInstance()->getArmatureData("pet");
    int index = 0;
    for (const Case &c : cases) {
        // Each case has a path of its own, so no result can come from an earlier case. The first,
        // damaged_0.json, is never written and so is truly missing.
        const std::string name = "ani/damaged_" + std::to_string(index++) + ".json";
        if (!c.missing) harness_.writeResource(name, c.content);
        // Cleared for each case, so that the count of one and the file name found below belong to
        // this file alone.
        engine::Log::clear();
        EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo(name)) << c.what;
        EXPECT_EQ(errorCount(), 1u) << c.what;
        EXPECT_TRUE(engine::Log::contains(name)) << c.what;
        EXPECT_FALSE(ArmatureDataManager::getInstance()->isArmatureFileLoaded(name)) << c.what;
    }
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureCount(), 2u) << "pet and star only";
    // Compares with what was fetched before the loop: the registered data must be the same object,
    // not an equal one read anew.
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("pet"), pet);
}

TEST_F(ArmatureTest, FilesAreRegisteredOnceAndRemovedByPath) {
    ArmatureDataManager *manager = ArmatureDataManager::getInstance();
    // Nothing is registered yet, because the fixture only writes the file. Creating by an unknown
    // name gives null and logs one error.
    EXPECT_EQ(Armature::create("pet"), nullptr);
    EXPECT_EQ(errorCount(), 1u);

    ASSERT_TRUE(load());
    auto pet = manager->getArmatureData("pet");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->fps, 60.0f);
    // movements keeps the order of the file, so index 0 is "idle", the one with a tween of 5.
    EXPECT_EQ(pet->movements[0].tween, 5);
    // The full path and the relative one must lead to the same entry, or the file would be
    // registered twice.
    ASSERT_TRUE(manager->addArmatureFileInfo(harness_.resourceDir() + "/ani/pet.json"));
    EXPECT_EQ(manager->getArmatureData("pet"), pet) << "the same file by its full path is not read again";

    // A second file bringing "star" takes the name over; removing the first leaves it.
    harness_.writeResource("ani/other.json", R"({ "format": "armature", "fps": 30,
        "armatures": [ { "name": "star", "movements": [ { "name": "twinkle", "frames": 3 } ] } ] })");
    // This file runs at 30 fps and pet.json at 60, so the fps of "star" tells which file it came
    // from.
    ASSERT_TRUE(manager->addArmatureFileInfo("ani/other.json"));

    // Made before the removal, so that it is the one holder of the old data that the end of the
    // test plays.
    Armature *living = Armature::create("pet");
    ASSERT_NE(living, nullptr);
    scene_->addChild(living);
    record(living);
    // Takes away what this file still provides, which is "pet". "star" now belongs to
    // ani/other.json and must survive, even though pet.json brought the name first.
    manager->removeArmatureFileInfo("ani/pet.json");
    EXPECT_EQ(manager->getArmatureData("pet"), nullptr);
    EXPECT_FALSE(manager->isArmatureFileLoaded("ani/pet.json"));
    EXPECT_EQ(Armature::create("pet"), nullptr);
    ASSERT_NE(manager->getArmatureData("star"), nullptr);
    EXPECT_EQ(manager->getArmatureData("star")->fps, 30.0f);

    // An armature made before the removal keeps its data and plays on.
    ASSERT_TRUE(living->getAnimation()->play("hit"));
    // No step has run in this test so far, so the stamps start at 1; at 60 fps step 10 lands on
    // frame 10, where hit1 is.
    step(10);
    EXPECT_EQ(events_.back(), "10 hit1@body 10/10");
}

// Building "doll" inside "doll" would never end, so that display is left empty, as is the one
// naming an armature nobody registered. The file and the outer armature are still accepted.
TEST_F(ArmatureTest, ArmatureNestedInItselfGetsAnEmptyDisplay) {
    harness_.writeResource("ani/nest.json", R"({ "format": "armature",
        "armatures": [ { "name": "doll", "bones": [ { "name": "inner",
            "displays": [ { "type": "armature", "armature": "doll" }, { "type": "armature", "armature": "nope" } ] } ] } ] })");
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("ani/nest.json"));
    Armature *doll = Armature::create("doll");
    ASSERT_NE(doll, nullptr);
    engine::Bone *inner = doll->getBone("inner");
    // Displays that could not be built keep their places in the list, so the indices of the others
    // do not shift.
    EXPECT_EQ(inner->getDisplayCount(), 2);
    EXPECT_EQ(inner->getDisplayType(), engine::BoneDisplayType::NONE);
    EXPECT_EQ(inner->getDisplay(1), nullptr);
    // One error for each of the two displays.
    EXPECT_EQ(errorCount(), 2u);
}
