// The control, invisibility and skin monsters: touched, dragged, thrown and blinking control
// monsters; the invisibility monster's stencil read back through a render texture; the skin
// monster's touches and dress events.
#include <algorithm>

#include "Classes/props/PropWorldFixture.h"
#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Implementary/GameObject/Monster/GameControlMonster.h"
#include "Implementary/GameObject/Monster/GameInvisibilityMonster.h"
#include "Implementary/GameObject/Monster/GameSkinMonster.h"
#include "engine/render/Image.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"

namespace monsters_test {
namespace {

using engine::Vec2;
using props_test::HandlerRow;
using props_test::MonsterRow;
using props_test::PropRow;

// Control, invisibility and skin monsters are tested on a plain widget instead of the pet, so that
// position, z order, opacity and parent can be read from a node that no other monster shares.
class MonsterKindsTest : public props_test::PropWorld {
protected:
    // Monster rows as given, the comb (prop 1) a plain tool with a 40 x 40 area.
    void BuildWorld(const std::map<int, std::string> &monsters) {
        // Rows have to be on disk before Launch, which loads the tables and makes the monsters
        // from them.
        WriteMonsters(monsters);
        WriteProps({{1, PropRow(1, "[]", props_test::kToolEvents, 10, 0)}},
                   {{1, HandlerRow(1, "{0,0,40,40}", "[]")}});
        Launch();
        Unlock(10);
    }

    // The monster of that type taken off the pet and bound to a 60 x 60 widget with its lower-left
    // corner at the position (its own touch listener on), readied and activated. With a child, the
    // widget holds a 60 x 60 white picture in its middle.
    engine::ui::ImageView *BindToWidget(int type, const Vec2 &position, bool with_child = false) {
        GameMonster *monster = Monster(type);
        // Clear comes before InitMonster so that the monster lets go of its old node and state
        // machine. One test binds the same monster twice and relies on this.
        monster->Clear();
        engine::ui::ImageView *widget = engine::ui::ImageView::create();
        // Switched off so that the size set on the next line stays the widget's size.
        widget->ignoreContentAdaptWithSize(false);
        widget->setContentSize(engine::Size(60, 60));
        widget->setAnchorPoint(Vec2(0, 0));
        widget->setPosition(position);
        if (with_child) {
            // Four bytes for each of 60 x 60 pixels, 14400 in all, each 255: opaque white.
            std::vector<unsigned char> pixels(60 * 60 * 4, 255);
            engine::Image image;
            EXPECT_TRUE(image.initWithRawData(pixels.data(), 60, 60));
            files_.Write("white.png", "");
            EXPECT_TRUE(image.saveToFile(files_.root() + "white.png"));
            engine::ui::ImageView *picture = engine::ui::ImageView::create("white.png");
            // The picture is placed by its middle, so at (30, 30) it covers the widget from 0 to
            // 60 both ways.
            picture->setPosition(Vec2(30, 30));
            widget->addChild(picture);
        }
        scene_->addChild(widget);
        monster->InitMonster(static_cast<EGameMonsterType>(type), widget, true);
        monster->RegisterTouchListener();
        // Ready comes before active, as at the pet's arrival, and the two frames below let the
        // state machine enter the state before a test reads it.
        monster->GoReady();
        monster->GoActive();
        harness_.step(2);
        return widget;
    }

    // The point is given in the widget's own space. For a widget with its corner at (100, 600) it
    // gives (130, 630) in the world, and it follows the widget when that moves.
    static Vec2 Middle(engine::Node *node) { return node->convertToWorldSpace(Vec2(30, 30)); }
};

TEST_F(MonsterKindsTest, WithEvent402EachTouchOfAControlMonsterTogglesHitAndTrigger) {
    BuildWorld({{3, MonsterRow(3, 1, "{0,0,60,60}", "[{5}.{402}]")}});
    engine::ui::ImageView *widget = BindToWidget(2, Vec2(100, 600));
    // State 4 is the hit and 3 the trigger. Three taps are needed: the third shows that the
    // monster goes back to 4 and does not merely stay in 3 after the second.
    const int states[] = {4, 3, 4};
    for (int expected : states) {
        harness_.tap(Middle(widget));
        harness_.step(2);
        EXPECT_EQ(State(Monster(2)), expected);
    }
}

TEST_F(MonsterKindsTest, ADraggedControlMonsterRisesWhileHeldAndComesHomeToActive) {
    BuildWorld({{3, MonsterRow(3, 1, "{0,0,60,60}", "[{5}.{6}.{7}.{401}]")}});
    engine::ui::ImageView *widget = BindToWidget(2, Vec2(100, 600));
    // The order is remembered before the touch, because holding the monster replaces it with
    // kDraggedZOrder and letting go must bring this value back.
    const int z_before = widget->getLocalZOrder();
    harness_.touchDown(Middle(widget));
    harness_.step(1);
    EXPECT_EQ(State(Monster(2)), 3);
    EXPECT_EQ(widget->getLocalZOrder(), GameControlMonster::kDraggedZOrder);
    // The drag starts at the widget's middle, (130, 630), where the finger already is, and ends
    // 200 to the right and 200 down.
    harness_.drag(Vec2(130, 630), Vec2(330, 430));
    EXPECT_NE(widget->getPosition(), Vec2(100, 600)) << "it follows the finger";
    harness_.touchUp(Vec2(330, 430));
    // The way home takes time, so position, state and order are read only after a second has
    // passed.
    harness_.advance(1.0);
    EXPECT_EQ(widget->getPosition(), Vec2(100, 600));
    EXPECT_EQ(State(Monster(2)), 1);
    EXPECT_EQ(widget->getLocalZOrder(), z_before);
    EXPECT_EQ(GameLines("GameObject/").size(), 0u) << "no failed check of the world";
}

TEST_F(MonsterKindsTest, InLocusModeTheBlinkStartsOnlyInsideTheMonsterAndHitsTheTargetOnArrival) {
    // Monster 3 leads to monster 4; both control monsters.
    BuildWorld({{3, MonsterRow(3, 1, "{0,0,60,60}", "[{5}.{6}.{7}.{404,4}.{405}]")},
                {4, MonsterRow(4, 1, "{0,0,60,60}", "[]")}});
    engine::ui::ImageView *leader = BindToWidget(2, Vec2(100, 600));
    engine::ui::ImageView *target = BindToWidget(3, Vec2(400, 600));
    // The leader's area hangs from its anchor: a touch at the widget's far corner is outside it.
    harness_.touchDown(Vec2(95, 595));
    // The point (95, 595) lies 5 to the left of and 5 below the leader's corner at (100, 600).
    EXPECT_EQ(leader->getActionByTag(GameControlMonster::kBlinkTag), nullptr);
    harness_.touchUp(Vec2(95, 595));

    harness_.touchDown(Middle(leader));
    // One touch on the leader makes both blink: its event names row 4, which is type 3, the
    // target.
    ASSERT_NE(leader->getActionByTag(GameControlMonster::kBlinkTag), nullptr);
    EXPECT_NE(target->getActionByTag(GameControlMonster::kBlinkTag), nullptr);
    harness_.touchUp(Middle(leader));
    EXPECT_EQ(leader->getActionByTag(GameControlMonster::kBlinkTag), nullptr) << "lifting stops it";
    // The leader must be back in state 1 before the second touch; the assertion below stops the
    // test if it is not.
    harness_.advance(1.0);
    ASSERT_EQ(State(Monster(2)), 1) << "home again";
    harness_.touchDown(Middle(leader));
    ASSERT_NE(leader->getActionByTag(GameControlMonster::kBlinkTag), nullptr);
    // A second start while it blinks.
    const ssize_t running = leader->getNumberOfRunningActions();
    // A second action under the same tag would not show through getActionByTag, so the number of
    // running actions is compared before and after the refused touch.
    EXPECT_FALSE(Monster(2)->UserTouchBegin(0, Middle(leader)));
    EXPECT_EQ(leader->getNumberOfRunningActions(), running) << "never doubled";
    harness_.step(1);

    // The finger goes straight from the leader to the target's middle, (430, 630), without being
    // lifted, since lifting would end the blink.
    harness_.touchMove(Middle(target));
    harness_.step(1);
    EXPECT_EQ(State(Monster(3)), 4) << "the target is hit where the finger arrives";
    EXPECT_EQ(leader->getActionByTag(GameControlMonster::kBlinkTag), nullptr);
    EXPECT_EQ(leader->getPosition(), Vec2(100, 600)) << "refused touches never drag";
    harness_.touchUp(Middle(target));
}

// Event 400 names row 1, the comb, as the tool to throw into. The comb does not adopt the widget,
// so the parent is compared both during the throw and a second later.
TEST_F(MonsterKindsTest, AControlMonsterThrownIntoAToolThatTakesNothingStaysUnderItsParent) {
    BuildWorld({{3, MonsterRow(3, 1, "{0,0,60,60}", "[{5}.{6}.{7}.{400,1}]")}});
    GameLivelyProp *comb = BindTool(static_cast<EGamePropType>(0), "ani_shuzi", Vec2(400, 300));
    engine::ui::ImageView *widget = BindToWidget(2, Vec2(100, 600));
    engine::Node *parent = widget->getParent();
    harness_.touchDown(Middle(widget));
    harness_.step(1);
    ASSERT_EQ(State(Monster(2)), 3);
    // Onto the comb: its area meets the monster's Trigger rectangle and the throw starts.
    const Vec2 from = Middle(widget);
    const Vec2 to = Grip(comb);
    // The search runs before each step of the drag, so the last point is searched at the next move.
    for (int k = 1; k <= 6; ++k) {
        // The points lie at 1/5, 2/5 and so on up to 5/5 of the way. The sixth move repeats the
        // last point, which gives the search its turn at the comb itself.
        harness_.touchMove(from + (to - from) * (static_cast<float>(std::min(k, 5)) / 5.0f));
        harness_.step(1);
    }
    EXPECT_EQ(widget->getParent(), parent);
    EXPECT_FALSE(Monster(2)->touchable()) << "a thrown monster takes no more touches";
    harness_.touchUp(Grip(comb));
    harness_.advance(1.0);
    EXPECT_EQ(widget->getParent(), parent);
}

// The stencil is a window of the comb's 40 x 40 area. With flag 1 the picture shows inside it,
// with flag 0 outside it, so each pixel expectation is the flag's answer or its opposite.
TEST_F(MonsterKindsTest, TheInvisibilityStencilIsMadeOnceAndShowsThePictureOnlyWhereTheToolIs) {
    struct Case {
        int inverted_flag;  // p3 of event 500: 0 inverts
        bool inside_shown;
    };
    const Case cases[] = {{1, true}, {0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.inverted_flag);
        // Each case starts from a reset game, so the tables, the tool's files and the pet are
        // written again before the world is built.
        ResetGameState();
        files_.WriteGameData();
        ViewFiles().Write(files_);
        files_.Write("ani/tools.json", props_test::kToolArmatures);
        files_.Write(FixtureFiles::TableFile(props_test::kAniTable), props_test::kAniRows);
        files_.Write(FixtureFiles::TableFile(props_test::kFramesEventTable), props_test::kFrameEvents);
        files_.Write(FixtureFiles::TableFile(props_test::kTextTable),
                     pet_stage::WithSlotTexts(props_test::kTexts));
        files_.Write(FixtureFiles::TableFile(props_test::kShopTable), props_test::kShop);
        files_.Write(FixtureFiles::TableFile(props_test::kEconomyTable), props_test::kEconomy);
        files_.Write(FixtureFiles::TableFile(props_test::kImageTable), props_test::kImages);
        pet_stage::WritePet(files_);
        const std::string events = "[{500,1,0," + std::to_string(c.inverted_flag) + "}]";
        BuildWorld({{3, MonsterRow(3, 5, "{0,0,60,60}", events)}});
        BindTool(static_cast<EGamePropType>(0), "ani_shuzi", Vec2(400, 300));
        auto *monster = dynamic_cast<GameInvisibilityMonster *>(Monster(2));
        ASSERT_NE(monster, nullptr);
        BindToWidget(2, Vec2(200, 0));
        // The first binding has no child to clip, so no stencil node is made. The same monster is
        // then bound to a widget with a picture, which does get one.
        EXPECT_EQ(monster->stencil_node()->node(), nullptr) << "a node without a child gets none";

        // This widget sits at the world's origin so that its 60 x 60 area falls exactly on the
        // canvas drawn below.
        engine::ui::ImageView *widget = BindToWidget(2, Vec2(0, 0), true);
        ASSERT_NE(monster->stencil_node()->node(), nullptr);
        // Activation already ran inside BindToWidget, so this is the second call. Counting the
        // clipping nodes among the children shows whether it added another.
        monster->Active();
        size_t clips = 0;
        for (engine::Node *child : widget->getChildren())
            clips += dynamic_cast<engine::ClippingNode *>(child) ? 1 : 0;
        EXPECT_EQ(clips, 1u) << "a second Active makes no second stencil";

        // The 40 x 40 stencil centred on (20, 20) of the widget.
        monster->UpdatePos(widget->convertToWorldSpace(Vec2(20, 20)));
        engine::RenderTexture *canvas = engine::RenderTexture::create(60, 60);
        // The canvas starts fully transparent, so a pixel's alpha tells whether the picture was
        // drawn there.
        canvas->clear(0, 0, 0, 0);
        canvas->begin();
        widget->visit();
        canvas->end();
        // Centred on (20, 20) the window runs from 0 to 40: (10, 10) is inside it and (50, 50)
        // outside.
        EXPECT_EQ(canvas->getPixel(10, 10).a > 128, c.inside_shown);
        EXPECT_EQ(canvas->getPixel(50, 50).a > 128, !c.inside_shown);

        // The window now runs from 20 to 60, so (50, 50) has come inside and its expectation is
        // the reverse of the one before. The canvas is cleared again, or the first drawing would
        // still be there.
        monster->UpdatePos(widget->convertToWorldSpace(Vec2(40, 40)));
        canvas->clear(0, 0, 0, 0);
        canvas->begin();
        widget->visit();
        canvas->end();
        EXPECT_EQ(canvas->getPixel(50, 50).a > 128, c.inside_shown) << "the stencil followed";
        EXPECT_EQ(GameLines("GameObject/").size(), 0u) << "no failed check of the world";
        // Tools and monsters let go of their nodes before the next case resets the game and builds
        // a new world.
        RuntimeInfo::SharedPropCollection()->PropsClear();
        RuntimeInfo::SharedMonsterCollection()->MonstersClear();
    }
}

TEST_F(MonsterKindsTest, ASkinMonsterTakesOnlyTouchBeganAndSwapsOrFadesItsPicture) {
    BuildWorld({{3, MonsterRow(3, 3, "{0,0,60,60}", "[{200}.{201}]")}});
    auto *skin = Monster(2)->cast_skin_monster();
    ASSERT_NE(skin, nullptr);
    engine::ui::ImageView *widget = BindToWidget(2, Vec2(100, 600));
    const Vec2 at = Middle(widget);
    // The touch is accepted at its start only. Moves, ends and cancels are refused even at the
    // same point, so a skin monster cannot be dragged.
    EXPECT_TRUE(skin->UserTouchBegin(0, at));
    EXPECT_FALSE(skin->UserTouchMove(0, at));
    EXPECT_FALSE(skin->UserTouchEnd(0, at));
    EXPECT_FALSE(skin->UserTouchCancelled(0, at));

    // The index is set first because the dress-up event reads it to choose the picture; 705 leads
    // to lock_coin.png.
    skin->monster_info()->set_dress_index(705);
    skin->HandleFsmEvent(GameSkinMonster::kEventDressUp);
    EXPECT_EQ(widget->getRenderFile().file, "lock_coin.png");
    EXPECT_EQ(widget->getOpacity(), 255);
    skin->HandleFsmEvent(GameSkinMonster::kEventDressDown);
    // Dressing down is a fade, so the widget is hidden only after some time has run.
    harness_.advance(0.3);
    EXPECT_FALSE(widget->isVisible());

    // The log is emptied so that the single line counted below belongs to the id without a row.
    engine::Log::clear();
    skin->monster_info()->set_dress_index(4242);
    skin->HandleFsmEvent(GameSkinMonster::kEventDressUp);
    EXPECT_EQ(widget->getRenderFile().file, "lock_coin.png") << "an id without a row changes nothing";
    EXPECT_EQ(GameLines("function:RefreshImgRes").size(), 1u);
}

}  // namespace
}  // namespace monsters_test
