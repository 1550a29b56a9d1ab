/*
 * Loads skeleton and atlas files as bare data, as a node and through the shared cache, and checks
 * what each way returns and logs. The good cases show who shares data, how long it lives and what
 * a load scale changes. The damaged cases mostly alter one detail of a valid file and expect null
 * with one error line per attempt. Error checks count from the last Log::clear(), which the
 * fixture calls before each test body, so the loops over cases clear the log again for each case.
 */
#include "SkeletonFixture.h"
#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonAttachment.h"
#include "engine/anim/SkeletonBone.h"
#include "engine/render/Texture2D.h"

using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::SkeletonDataCache;

namespace skeleton_test {
namespace {

class SkeletonLoadingTest : public SkeletonTest {
protected:
    // The one error line logged since the last clear, or "" when there is not exactly one.
    static std::string onlyError() {
        std::string text;
        for (const engine::LogEntry &entry : engine::Log::entries())
            if (entry.level == engine::LogLevel::Error) {
                // A second error gives "", the same as no error at all. Searching "" for a file
                // name yields npos, so one find() on the result proves both that exactly one error
                // was logged and that it names the file.
                if (!text.empty()) return "";
                text = entry.text;
            }
        return text;
    }
};

TEST_F(SkeletonLoadingTest, CacheSharesOneDataPerFilePairAndKeepsItWhileNodesUseIt) {
    harness_.writeResource("pet/pet2.atlas", kAtlasJson);
    SkeletonDataCache *cache = SkeletonDataCache::getInstance();
    SkeletonData *data = cache->addData("pet/pet.json", "pet/pet.atlas");
    ASSERT_NE(data, nullptr);
    // Both paths together form the key: the same pair returns the pointer already held, while the
    // same JSON with another atlas becomes a second entry.
    EXPECT_EQ(cache->addData("pet/pet.json", "pet/pet.atlas"), data);
    EXPECT_EQ(cache->getData("pet/pet.json", "pet/pet.atlas"), data);
    SkeletonData *other = cache->addData("pet/pet.json", "pet/pet2.atlas");
    EXPECT_NE(other, data);
    EXPECT_EQ(cache->getDataCount(), 2u);
    // A lookup that misses is a plain null without a log line; the single error counted further
    // down belongs to the refused removal.
    EXPECT_EQ(cache->getData("pet/pet.json", "pet/other.atlas"), nullptr);

    SkeletonAnimation *a = addPet();
    SkeletonAnimation *b = addPet();
    EXPECT_EQ(a->getSkeletonData(), data);
    EXPECT_EQ(b->getSkeletonData(), data);
    EXPECT_EQ(data->getNodeCount(), 2);
    // A node from the files themselves has data of its own.
    SkeletonAnimation *own = SkeletonAnimation::createWithFile("pet/pet.json", "pet/pet.atlas");
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own->getSkeletonData(), data);

    // Two nodes still use the data, so the cache refuses to drop it and logs why the call failed.
    EXPECT_FALSE(cache->removeData("pet/pet.json", "pet/pet.atlas"));
    EXPECT_EQ(errorCount(), 1u);
    a->removeFromParent();
    b->removeFromParent();
    step(1);
    // The cache still holds the entry when no node is left, so the pointer can be read here. After
    // the removal below it may be gone and is not touched again.
    EXPECT_FALSE(data->isInUse());
    EXPECT_TRUE(cache->removeData("pet/pet.json", "pet/pet.atlas"));
    EXPECT_FALSE(cache->removeData("pet/pet.json", "pet/pet.atlas"));
    // What remains is the entry for pet2.atlas; removing one pair leaves the other alone.
    EXPECT_EQ(cache->getDataCount(), 1u);
}

TEST_F(SkeletonLoadingTest, NodesKeepTheirDataWhenTheCacheGoes) {
    SkeletonAnimation *pet = addPet();
    // The node has to hold the data by itself from here on. Playing an animation to its end
    // afterwards shows that the data is still usable, not merely that the pointer is kept.
    SkeletonDataCache::destroyInstance();
    EXPECT_EQ(pet->getSkeletonData()->getNodeCount(), 1);
    int completes = 0;
    pet->setCompleteListener([&](int, int) { ++completes; });
    pet->setAnimation(0, "stand", true);
    // 30 frames are 0.5 s, exactly one pass of "stand", so the looping animation completes once.
    step(30);
    EXPECT_EQ(completes, 1);
    // Asking for the instance again builds a new, empty cache; the data the node still uses does
    // not reappear in it.
    EXPECT_EQ(SkeletonDataCache::getInstance()->getDataCount(), 0u);
}

TEST_F(SkeletonLoadingTest, ScaleMultipliesPositionsSizesAndBoxes) {
    SkeletonAnimation *pet = SkeletonAnimation::createWithFile("pet/pet.json", "pet/pet.atlas", 2.0f);
    ASSERT_NE(pet, nullptr);
    EXPECT_FLOAT_EQ(pet->findBone("head")->getWorldX(), 20);
    // The load scale applies to positions but not to the bone's own scaleX of 2: body sits at 100
    // * 2 = 200, and head adds 50 * 2 along an axis of length 2, another 200. Scaling the axis as
    // well would give 600.
    EXPECT_FLOAT_EQ(pet->findBone("head")->getWorldY(), 400);
    EXPECT_FLOAT_EQ(pet->getAttachment("skin_maozi", "maozi_00")->getWidth(), 160);
    EXPECT_FLOAT_EQ(pet->getAttachment("touch_head", "touch_head")->getVertices()[0], -120);
    EXPECT_FLOAT_EQ(pet->getSkeletonData()->getSize().height, 800);
}

TEST_F(SkeletonLoadingTest, MissingPageImageIsLoggedAndLeavesAPlaceholderOfTheRegionsSize) {
    harness_.writeResource("pet/bare.atlas", R"({ "format": "atlas", "pages": ["gone.png"],
        "regions": [ { "name": "a", "page": 0, "rect": [0, 0, 80, 60] },
                     { "name": "b", "page": 0, "rect": [80, 50, 40, 30] } ] })");
    engine::SkeletonAtlas *atlas = engine::SkeletonAtlas::createWithFile("pet/bare.atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_NE(onlyError().find("gone.png"), std::string::npos);
    ASSERT_EQ(atlas->getPageCount(), 1u);
    // The placeholder must reach the furthest edges of all regions: 80 + 40 = 120 wide and 50 + 30
    // = 80 high. Region b ends at both, while a alone would give only 80 x 60.
    EXPECT_EQ(atlas->getPage(0)->getPixelsWide(), 120);
    EXPECT_EQ(atlas->getPage(0)->getPixelsHigh(), 80);
    EXPECT_EQ(atlas->findRegion("b")->rect, engine::Rect(80, 50, 40, 30));
}

// Replaces the first occurrence of `from` in the fixture skeleton.
std::string skeletonWith(const std::string &from, const std::string &to) {
    std::string text = kSkeletonJson;
    size_t at = text.find(from);
    // A pattern that no longer occurs in the fixture fails here by name. Otherwise the unchanged,
    // valid skeleton would load and the case would fail for a misleading reason.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST_F(SkeletonLoadingTest, DamagedSkeletonFilesAreRefusedWithOneErrorNamingTheFile) {
    const std::string full = kSkeletonJson;
    struct Case {
        const char *what;
        std::string text;  // "" leaves the file out
    };
    // Replacement hits the first match only, so the order of the fixture text matters: the first
    // "parent": "root" is body's, and the first "bone": "head" is the hat slot's. In "key after
    // the end" the event at 2 s lies beyond a duration of 0.5 s.
    const Case cases[] = {
        {"missing", ""},
        {"truncated", full.substr(0, full.size() / 2)},
        {"another format", skeletonWith("\"format\": \"skeleton\"", "\"format\": \"armature\"")},
        {"not an object", "[1, 2, 3]"},
        {"no bones", R"({ "format": "skeleton" })"},
        {"unknown parent", skeletonWith("\"parent\": \"root\"", "\"parent\": \"hip\"")},
        {"slot without bone", skeletonWith("\"bone\": \"head\"", "\"bone\": \"neck\"")},
        {"skin names no slot", skeletonWith("\"skin_shangyi\": {", "\"skin_kuzi\": {")},
        {"region not in atlas", skeletonWith("\"path\": \"shangyi_00\"", "\"path\": \"kuzi_00\"")},
        {"odd box vertices", skeletonWith("[-20, -20, 20, -20, 20, 20, -20, 20]", "[-20, -20, 20, -20, 20]")},
        {"unknown attachment type", skeletonWith("\"type\": \"mesh\"", "\"type\": \"clipping\"")},
        {"key after the end",
         skeletonWith("\"duration\": 0.5",
                      "\"duration\": 0.5, \"events\": [ { \"time\": 2, \"name\": \"x\" } ]")},
        {"negative key time", skeletonWith("\"time\": 1.0, \"slot\"", "\"time\": -1.0, \"slot\"")},
        {"number as text", skeletonWith("\"x\": 10", "\"x\": \"10\"")},
        {"absurd number", skeletonWith("\"y\": 100", "\"y\": 1e300")},
        {"colour out of range", skeletonWith("[255, 255, 255, 128]", "[255, 255, 255, 300]")},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a file name of its own, so none can read what an earlier one wrote.
        std::string file = "broken/pet" + std::to_string(n++) + ".json";
        if (!c.text.empty()) harness_.writeResource(file, c.text);
        engine::Log::clear();
        EXPECT_EQ(SkeletonData::createWithFiles(file, "pet/pet.atlas"), nullptr);
        EXPECT_NE(onlyError().find(file), std::string::npos) << onlyError();
        engine::Log::clear();
        EXPECT_EQ(SkeletonAnimation::createWithFile(file, "pet/pet.atlas"), nullptr);
        EXPECT_EQ(SkeletonDataCache::getInstance()->addData(file, "pet/pet.atlas"), nullptr);
        // One error from the node and one from the cache; neither adds a second line on top of the
        // loader's.
        EXPECT_EQ(errorCount(), 2u);
    }
    // Failed loads leave no entry behind, not even an empty one, after all the cases have gone
    // through addData.
    EXPECT_EQ(SkeletonDataCache::getInstance()->getDataCount(), 0u);
}

TEST_F(SkeletonLoadingTest, DamagedAtlasFilesAreRefusedWithOneErrorNamingTheFile) {
    const std::string full = kAtlasJson;
    const std::string head = R"({ "format": "atlas", "pages": ["pet.png"], "regions": )";
    struct Case {
        const char *what;
        std::string text;
    };
    // Cutting three characters removes the closing "] }", so the list and the object stay open.
    // With a single page the only valid index is 0, which puts page 1 out of range.
    const Case cases[] = {
        {"missing", ""},
        {"truncated", full.substr(0, full.size() - 3)},
        {"another format", R"({ "format": "skeleton", "pages": [], "regions": [] })"},
        {"no regions", R"({ "format": "atlas", "pages": ["pet.png"] })"},
        {"page out of range", head + R"([ { "name": "a", "page": 1, "rect": [0, 0, 1, 1] } ] })"},
        {"negative size", head + R"([ { "name": "a", "rect": [0, 0, -1, 1] } ] })"},
        {"short rect", head + R"([ { "name": "a", "rect": [0, 0, 1] } ] })"},
        {"page not a name", R"({ "format": "atlas", "pages": [3], "regions": [] })"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = "pet/broken" + std::to_string(n++) + ".atlas";
        if (!c.text.empty()) harness_.writeResource(file, c.text);
        engine::Log::clear();
        // The skeleton file is the good one, so the one error has to come from the atlas and name
        // it.
        EXPECT_EQ(SkeletonData::createWithFiles("pet/pet.json", file), nullptr);
        EXPECT_NE(onlyError().find(file), std::string::npos) << onlyError();
    }
}

TEST_F(SkeletonLoadingTest, NodeNeedsData) {
    EXPECT_EQ(SkeletonAnimation::createWithData(nullptr), nullptr);
    EXPECT_EQ(errorCount(), 1u);
}

}  // namespace
}  // namespace skeleton_test
