// Every loader of the platform layer on damaged files: deep nesting, values of the wrong type, counts
// and rates past any real file. Each is refused (or cut short) with its logged error, never a crash.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonData.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Timeline.h"
#include "support/LogCount.h"

namespace {

using engine::Log;

// Far past what a recursive parse survives on a normal stack.
std::string deepBrackets(size_t depth) {
    // As many closings as openings, so the text is valid JSON however deep: 3 gives [[[]]].
    return std::string(depth, '[') + std::string(depth, ']');
}

// Gives each test a fresh harness to write damaged files into. Tests clear the log just before a
// load and then count its errors, so the number belongs to that load.
class DamagedFilesTest : public ::testing::Test {
protected:
    // Errors are expected here in numbers, so they are kept off the console; the log itself still
    // records them for the checks.
    void SetUp() override { Log::setEchoToStderr(false); }
    void TearDown() override { Log::setEchoToStderr(true); }
    engine::Harness harness_;
};

TEST_F(DamagedFilesTest, TheReadingHelperParsesDeepNestingAndAnswersNullForWrongTypes) {
    rapidjson::Document doc;
    // Deep nesting alone is no parse error. Loaders therefore receive such documents and have to
    // limit their own recursion.
    ASSERT_TRUE(engine::json::parse(deepBrackets(400000), &doc));
    std::string error;
    // The openings are never closed, so this one has to fail, and the message has to say at which
    // offset.
    EXPECT_FALSE(engine::json::parse(std::string(400000, '['), &doc, &error));
    EXPECT_NE(error.find("offset"), std::string::npos);
    // Numbers the parse must not misread or crash on: NaN forms and long decimals.
    EXPECT_FALSE(engine::json::parse(R"({"x":NaNe-30})", &doc));
    EXPECT_FALSE(engine::json::parse(R"({"x":Infinity})", &doc));
    // The number is 1e-401, below the smallest double, which is near 4.9e-324. It may become 0 or
    // something tiny, but not a large or negative value.
    ASSERT_TRUE(engine::json::parse("[0." + std::string(400, '0') + "1]", &doc));
    EXPECT_GE(doc[0].GetDouble(), 0.0);
    EXPECT_LT(doc[0].GetDouble(), 1e-300);

    ASSERT_TRUE(engine::json::parse(R"({"a": 1, "o": {}, "l": [], "s": "t"})", &doc));
    rapidjson::Value number(5);
    // Asking a plain number for a member gives null. rapidjson's own lookup asserts that the value
    // is an object, so the helper has to check first.
    EXPECT_EQ(engine::json::member(number, "a"), nullptr);
    EXPECT_EQ(engine::json::objectMember(doc, "l"), nullptr);
    EXPECT_NE(engine::json::objectMember(doc, "o"), nullptr);
    EXPECT_EQ(engine::json::arrayMember(doc, "o"), nullptr);
    EXPECT_NE(engine::json::arrayMember(doc, "l"), nullptr);
    // The member exists but holds a number, so the caller's default is returned just as if it were
    // missing.
    EXPECT_EQ(engine::json::stringMember(doc, "a", "none"), "none");
    EXPECT_EQ(engine::json::stringMember(doc, "s"), "t");
}

TEST_F(DamagedFilesTest, EveryLoaderRefusesDamagedFilesWithItsError) {
    // Valid JSON, and shallower than what the parser accepts in the test above, so the refusals
    // have to come from the loaders.
    const std::string deep = deepBrackets(300000);
    // Left open inside the region list; each case adds its own damaged region and the closing
    // brackets.
    const std::string atlas = R"({"format": "atlas", "pages": ["p.png"], "regions": [)";
    struct Case {
        const char *what;
        const char *file;
        std::string content;
        // Results differ between loaders, a pointer for some and a bool for others, so each case
        // reduces its own to one bool.
        std::function<bool()> load;  // true when the loader took the file
    };
    const Case cases[] = {
        {"layout, deep", "deep_layout.json", R"({"format": "layout", "root": )" + deep + "}",
         [] { return engine::ui::LayoutReader::createNode("deep_layout.json") != nullptr; }},
        {"armature, deep", "deep_armature.json", R"({"format": "armature", "armatures": )" + deep + "}",
         [] {
             return engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("deep_armature.json");
         }},
        {"skeleton atlas, deep", "deep.atlas.json", R"({"format": "atlas", "pages": )" + deep + "}",
         [] { return engine::SkeletonAtlas::createWithFile("deep.atlas.json") != nullptr; }},
        {"skeleton atlas, region not an object", "one.atlas.json", atlas + "1]}",
         [] { return engine::SkeletonAtlas::createWithFile("one.atlas.json") != nullptr; }},
        {"skeleton atlas, region rect not a list", "rect.atlas.json", atlas + R"({"name": "a", "rect": 3}]})",
         [] { return engine::SkeletonAtlas::createWithFile("rect.atlas.json") != nullptr; }},
        {"particles, deep", "deep_particle.json", R"({"format": "particle", "life": )" + deep + "}",
         [] { return engine::ParticleSystem::create("deep_particle.json") != nullptr; }},
        {"sprite sheet, deep", "deep_sheet.json", R"({"format": "spritesheet", "frames": )" + deep + "}",
         [] { return engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("deep_sheet.json"); }},
        {"sprite sheet, frame not an object", "bad_sheet.json",
         R"({"format": "spritesheet", "texture": "t.png", "frames": {"a": [1, 2]}})",
         [] { return engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bad_sheet.json"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        harness_.writeResource(c.file, c.content);
        Log::clear();
        EXPECT_FALSE(c.load());
        // Exactly one: a silent refusal fails, and so does a loader that reports the same damage
        // several times.
        EXPECT_EQ(errorCount(), 1u);
    }
}

TEST_F(DamagedFilesTest, ABitmapFontOfDeepOrWrongValuesKeepsItsFallbackMetrics) {
    // No such font file is written, so this label shows the fallback metrics to compare with.
    engine::ui::TextBMFont *plain = engine::ui::TextBMFont::create("ab", "none.fnt.json");
    const float fallback_height = plain->getContentSize().height;
    // The second text is shallow but has a negative height, a string as an advance, and advances
    // of 1e300 and 1e40, both past the float limit of about 3.4e38.
    const std::string files[] = {
        R"({"format": "bmfont", "lineHeight": )" + deepBrackets(300000) + "}",
        R"({"format": "bmfont", "lineHeight": -4, "defaultAdvance": 1e300, "advances": {"a": "x", "b": 1e40}})",
    };
    for (const std::string &content : files) {
        harness_.writeResource("font.fnt.json", content);
        engine::ui::TextBMFont *label = engine::ui::TextBMFont::create("ab", "font.fnt.json");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize().height, fallback_height);
        // Fails for an infinite or NaN width as well as for a merely huge one, so an advance out
        // of range cannot slip through.
        EXPECT_LT(label->getContentSize().width, 1e5f);
    }
}

TEST_F(DamagedFilesTest, LayoutTreesPastTheDepthLimitAreCutShortWithOneError) {
    // Wraps a leaf in the given number of nodes, so the tree has depth + 1 levels: nested(2) is
    // two nodes and the leaf.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += R"({"type": "Node", "name": "n", "children": [)";
        text += R"({"type": "Node", "name": "leaf"})";
        for (int i = 0; i < depth; ++i) text += "]}";
        return R"({"format": "layout", "root": )" + text + "}";
    };
    // Counts the steps from the root down through first children, so it gives back the number
    // passed to nested() if nothing was cut. A null node counts as 0.
    auto depthOf = [](engine::Node *node) {
        int depth = 0;
        while (node && !node->getChildren().empty()) {
            node = node->getChildren().front();
            ++depth;
        }
        return depth;
    };
    // kMaxDepth - 1 wrappers and the leaf make exactly kMaxDepth levels, the deepest tree that
    // loads whole. An error one level too early would show here.
    harness_.writeResource("fits.json", nested(engine::json::kMaxDepth - 1));
    harness_.writeResource("deep.json", nested(20000));
    Log::clear();
    engine::Node *fits = engine::ui::LayoutReader::createNode("fits.json");
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ(depthOf(fits), engine::json::kMaxDepth - 1);
    EXPECT_EQ(errorCount(), 0u);

    engine::Node *deep = engine::ui::LayoutReader::createNode("deep.json");
    ASSERT_NE(deep, nullptr);
    // A tree that is too deep still loads; it ends at the same level as the one that fits.
    EXPECT_EQ(depthOf(deep), engine::json::kMaxDepth - 1);
    // The log was not cleared since the first load, which left it at 0, so this one error belongs
    // to the deep tree.
    EXPECT_EQ(errorCount(), 1u);
}

TEST_F(DamagedFilesTest, BoneChainsPastTheDepthLimitAreRefused) {
    // Builds a single line of bones, each the child of the one before: b0 has an empty parent, b1
    // names b0, b2 names b1. The same list is wrapped as a skeleton or as an armature, so both
    // loaders face the same depth.
    auto chain = [](int bones, bool skeleton) {
        std::string list;
        for (int i = 0; i < bones; ++i) {
            std::string parent = i ? "b" + std::to_string(i - 1) : "";
            list += std::string(i ? "," : "") + R"({"name": "b)" + std::to_string(i) + R"(", "parent": ")" +
                    parent + "\"}";
        }
        if (skeleton) return R"({"format": "skeleton", "bones": [)" + list + "]}";
        return R"({"format": "armature", "armatures": [{"name": "chain", "bones": [)" + list + "]}]}";
    };
    // The skeleton loader needs an atlas as well; an empty one will do, since the chain has no
    // attachments.
    harness_.writeResource("sk.atlas.json", R"({"format": "atlas", "pages": [], "regions": []})");
    struct Case {
        int bones;
        bool taken;
    };
    // The limit itself is taken and one bone more is refused. Unlike a layout, a chain that is too
    // long is not cut short but rejected as a whole.
    for (const Case &c : {Case{engine::json::kMaxDepth, true}, Case{engine::json::kMaxDepth + 1, false}}) {
        SCOPED_TRACE(c.bones);
        // Drops the armature taken in the round before, so the second round cannot succeed by
        // finding it already loaded.
        engine::ArmatureDataManager::destroyInstance();
        harness_.writeResource("chain.json", chain(c.bones, false));
        harness_.writeResource("chain.skel.json", chain(c.bones, true));
        Log::clear();
        EXPECT_EQ(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("chain.json"), c.taken);
        EXPECT_EQ(engine::SkeletonData::createWithFiles("chain.skel.json", "sk.atlas.json", 1.0f) != nullptr,
                  c.taken);
        // One error from the armature loader and one from the skeleton loader.
        EXPECT_EQ(errorCount(), c.taken ? 0u : 2u);
    }
}

TEST_F(DamagedFilesTest, NestedArmatureDisplaysStopAtATotalCount) {
    // Eight levels, each bone showing the level below in twelve displays: 12^8 armatures if built.
    std::string armatures;
    for (int level = 0; level < 8; ++level) {
        std::string displays;
        for (int d = 0; d < 12; ++d) {
            // Levels 0 to 6 point to the next level by name; level 7 has empty displays, which
            // ends the nesting.
            displays += std::string(d ? "," : "") + (level < 7 ? R"({"type": "armature", "armature": "l)" +
                                                                     std::to_string(level + 1) + "\"}"
                                                               : std::string(R"({"type": "none"})"));
        }
        armatures += std::string(level ? "," : "") + R"({"name": "l)" + std::to_string(level) +
                     R"(", "bones": [{"name": "b", "displays": [)" + displays + "]}]}";
    }
    harness_.writeResource("bomb.json", R"({"format": "armature", "armatures": [)" + armatures + "]}");
    // Loading succeeds because the file is small and holds just eight definitions. The growth
    // begins when create follows the names, so the limit has to act there.
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("bomb.json"));
    Log::clear();
    EXPECT_EQ(engine::Armature::create("l0"), nullptr);
    EXPECT_EQ(errorCount(), 1u);
    // A small one after it builds as usual.
    Log::clear();
    // Level 6 builds itself and twelve of level 7, 13 armatures in all. That it succeeds shows
    // that the refused attempt used up nothing of the next one's total.
    engine::Armature *small = engine::Armature::create("l6");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getBone("b")->getDisplayCount(), 12);
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(DamagedFilesTest, ATimelineRateOutsideZeroToAThousandIsRefused) {
    struct Case {
        // Kept as text so that values like 1e300 reach the file exactly as written.
        const char *fps;
        float expected;  // 0: refused, the timeline keeps its default
        bool warned;
    };
    // The upper bound belongs to the range, so 1000 is taken and 1000.5 is not; 0 is refused along
    // with negative rates.
    const Case cases[] = {{"1e12", 0, true}, {"1e300", 0, true},    {"1000.5", 0, true}, {"0", 0, true},
                          {"-5", 0, true},   {"1000", 1000, false}, {"24", 24, false}};
    // Read from a timeline that gives no rate, so the test does not depend on what the default
    // happens to be.
    float default_fps = 0;
    {
        harness_.writeResource("plain.json",
                               R"({"format": "layout", "root": {"type": "Node"}, "timeline": {}})");
        engine::ui::Timeline *plain = engine::ui::LayoutReader::createTimeline("plain.json");
        ASSERT_NE(plain, nullptr);
        default_fps = plain->getFps();
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fps);
        harness_.writeResource("t.json", std::string(R"({"format": "layout", "root": {"type": "Node"},
            "timeline": {"fps": )") + c.fps + "}}");
        Log::clear();
        engine::ui::Timeline *timeline = engine::ui::LayoutReader::createTimeline("t.json");
        // A bad rate costs the timeline only that value; the timeline itself is still made.
        ASSERT_NE(timeline, nullptr);
        EXPECT_EQ(timeline->getFps(), c.expected ? c.expected : default_fps);
        // Checked for good rates too, which must pass without the message.
        EXPECT_EQ(Log::contains("value of 'fps' skipped"), c.warned);
    }
}

}  // namespace
