// The ear close-up (insect, hair, dirt, in that order) and the nail close-up (two paw views, their
// timed switch and close, the need the last cut meets, the lock the switch holds and closes from
// outside).
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/Mission/NeedsCollection.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Shared/Tools/Fsm.h"
#include "engine/ui/ImageView.h"
#include "tests/Classes/closeups/ToolMenuFixture.h"

// Plays both close-ups with simulated touches and counted frames, and reads the outcome from
// widget tags, opacity, visibility and the menu's counters. Each test opens a panel through the
// menu, lets a second pass before the first touch, and then drags or taps at a widget's current
// centre. Spots that take rubbing carry their state in their tag, where 0 means clean, so a test
// can set a tag to 0 to skip that work. Progress outside the panel is read from the shared prop,
// needs and economy objects. Timed steps are checked by advancing to just before and just after
// the expected moment.
class EarCloseUpTest : public ToolMenuFixture {
protected:
    engine::ui::Widget *Insect() const { return Widget("Panel_xierduo/monster_chongzi"); }
    engine::ui::Widget *Tweezers() const { return Widget("Panel_xierduo/img_niezi"); }
    engine::ui::Widget *Swab() const { return Widget("Panel_xierduo/img_mianqian"); }
    engine::ui::Widget *Dirt(int k) const { return Widget("Panel_xierduo/monster_zawu" + std::to_string(k)); }

    // Reads the insect's centre at the moment of the tap, so it also hits while the insect
    // wanders. The step afterwards lets the tap be handled before the caller checks anything.
    void TapInsect() {
        harness_.tap(Centre(Insect()));
        harness_.step();
    }
    // Drags the tool from where it is onto the point, a few moves there, and lets go.
    void Rub(engine::ui::Widget *tool, const engine::Vec2 &point, int moves) {
        // The press gets a frame of its own, so the tool is held before the first move arrives.
        harness_.touchDown(Centre(tool));
        harness_.step();
        for (int move = 0; move < moves; ++move) {
            // The x offset alternates between 0 and 1, so two moves in a row never name the same
            // point.
            harness_.touchMove(point + engine::Vec2(move % 2, 0.0f));
            harness_.step();
        }
        harness_.touchUp(point);
        harness_.step();
    }
};

// Goes through all three stages in one opening, because each tool becomes touchable only when the
// stage before it is done. The touch-enabled flags of the tweezers and the swab are therefore
// checked again after each stage.
TEST_F(EarCloseUpTest, InsectThenHairThenDirt) {
    // The wander's legs: 2.0 s, 2.4 s, 2.0 s.
    Draws({99, 0, 2147483647, 0});
    menu_->EnterXierduoSelect();
    harness_.advance(1.0);
    ASSERT_TRUE(Insect() && Tweezers() && Swab());
    EXPECT_FALSE(Tweezers()->isTouchEnabled());
    EXPECT_FALSE(Swab()->isTouchEnabled());

    TapInsect();
    // Taken after the tap's own step, so the frame counts below start from a tap already handled.
    // At 60 frames a second, 2.0 s is 120 frames and 2.4 s is 144.
    const long tapped = harness_.framesRun();
    // The frames at which the insect stands on its first two points.
    long first = -1, second = -1;
    // The two legs need about 264 frames. The limit of 360 ends the loop if the insect never
    // arrives; second is then still -1 and the checks below fail instead of the test hanging.
    while (harness_.framesRun() - tapped < 6 * 60 && second < 0) {
        harness_.step();
        // Nine frames are 0.15 s, by which time the first tap has taken 50 off the full opacity of
        // 255.
        if (harness_.framesRun() - tapped == 9) {
            EXPECT_EQ(Insect()->getOpacity(), 205);
        }
        const engine::Vec2 at = Insect()->getPosition();
        // Set once, at the first arrival. The second point counts only after the first, which also
        // checks the order of the legs.
        if (first < 0 && at.distance(engine::Vec2(143.0f, 136.0f)) < 0.01f) first = harness_.framesRun();
        if (first >= 0 && at.distance(engine::Vec2(248.0f, 212.0f)) < 0.01f) second = harness_.framesRun();
    }
    EXPECT_NEAR(first - tapped, 120, 2) << "the first leg takes 2.0 s";
    EXPECT_NEAR(second - first, 144, 1) << "the second 2.4 s";

    TapInsect();
    harness_.advance(0.15);
    // Another 50 below the 205 left by the first tap. It takes the third tap to remove the insect.
    EXPECT_EQ(Insect()->getOpacity(), 155);
    EXPECT_FALSE(Tweezers()->isTouchEnabled()) << "the insect is still there";
    TapInsect();
    harness_.advance(1.0);
    EXPECT_FALSE(Insect()->isVisible());
    EXPECT_TRUE(Tweezers()->isTouchEnabled());
    EXPECT_FALSE(Swab()->isTouchEnabled()) << "the hair is still there";

    // Earlier steps may have played this sound too, so the pull is measured as a difference from
    // here.
    const size_t effects = Sounds(1);
    engine::Node *hair = Find("Panel_xierduo/monster_zamao");
    const engine::Vec2 hair_grab = Centre(Find("Panel_xierduo/monster_zamao_0"));
    harness_.touchDown(Centre(Tweezers()));
    harness_.step();
    // Onto the hair, 200 to the right and back again: the hair's grab point is passed twice, yet
    // it may be pulled only once.
    for (const engine::Vec2 &point : {hair_grab, hair_grab + engine::Vec2(200.0f, 0.0f), hair_grab}) {
        harness_.touchMove(point);
        harness_.step();
    }
    harness_.touchUp(hair_grab);
    EXPECT_EQ(Sounds(1), effects + 1) << "pulled once, at the first pass";
    harness_.advance(1.0);
    EXPECT_FALSE(hair->isVisible());
    EXPECT_TRUE(Swab()->isTouchEnabled());

    // The finished ear is reported on the tweezers, although the swab does the last of the work.
    auto *tweezers = RuntimeInfo::SharedPropCollection()->game_prop_cast<GameLivelyProp>(kPropTweezers);
    ASSERT_NE(tweezers, nullptr);
    // Two of the three dirt spots are marked clean by hand, so rubbing the third one finishes the
    // stage.
    Dirt(1)->setTag(0);
    Dirt(2)->setTag(0);
    Rub(Swab(), Centre(Dirt(3)), 60);
    EXPECT_EQ(Dirt(3)->getTag(), 0);
    EXPECT_TRUE(tweezers->complete_node() && tweezers->complete_node()->isVisible()) << "reported at once";
    EXPECT_EQ(tweezers->next_item_open(), tweezers->use_order() + 1);
    // 2.3 s is just short of the close and the further 0.3 s just past it, which pins the sound to
    // about 2.5 s.
    harness_.advance(2.3);
    EXPECT_EQ(Sounds(3), 0u);
    harness_.advance(0.3);
    EXPECT_EQ(Sounds(3), 1u) << "the close at 2.5 s";
    harness_.advance(1.0);
    EXPECT_FALSE(Find("Panel_xierduo")->isVisible());
}

// Fixture for the paw views. View 0 comes first for both roles used here; the second is view 1
// with six nails for role type 0, or view 2 with ten for role type 3. Nails are numbered from 0
// within each view.
class NailCloseUpTest : public ToolMenuFixture {
protected:
    engine::ui::Widget *Clipper() const { return Widget("Panel_jianzhijia/img_zhijiadao"); }
    // The view indexes the name table directly, so it must be 0, 1 or 2.
    engine::ui::Widget *Nail(int view, int k) const {
        static const char *const kViews[] = {"jianzhijia_hou", "jianzhijia_qian", "jianzhijia_qian_0"};
        return Widget(std::string("Panel_jianzhijia/") + kViews[view] + "/zhijia" + std::to_string(k));
    }
    engine::Node *View(int view) const {
        static const char *const kViews[] = {"jianzhijia_hou", "jianzhijia_qian", "jianzhijia_qian_0"};
        return Find(std::string("Panel_jianzhijia/") + kViews[view]);
    }
    // Must run before the close-up is opened, since the current role decides which second view
    // follows.
    void ChooseRole(int type) {
        GameRole *role = RuntimeInfo::SharedRoleCollection()->game_roles().at(type);
        role->InitRole(static_cast<EGameRoleType>(type));
        RuntimeInfo::SharedRoleCollection()->cur_game_role_ = role;
    }
    // One touch that cuts the view's nails from the first, each cut waited out.
    void Cut(int view, int count) {
        // The clipper stays held for the whole series. Each nail gets one move and then 0.5 s, so
        // six nails take about 3 s, and the last cut began about 0.5 s before this returns. The
        // count must be at least 1, because the release uses nail count - 1.
        harness_.touchDown(Centre(Clipper()));
        harness_.step();
        for (int k = 0; k < count; ++k) {
            harness_.touchMove(Centre(Nail(view, k)));
            harness_.step();
            harness_.advance(0.5);
        }
        harness_.touchUp(Centre(Nail(view, count - 1)));
        harness_.step();
    }
    bool Locked() const { return screen_->sticky_lock(); }
};

TEST_F(NailCloseUpTest, TwoViewsTimedAndTheirLock) {
    struct Case {
        int role_type;
        int second_view;
        int second_nails;
    };
    for (const Case &c : {Case{0, 1, 6}, Case{3, 2, 10}}) {
        SCOPED_TRACE(c.role_type);
        ChooseRole(c.role_type);
        menu_->EnterZhijiadaoSelect();
        harness_.advance(1.0);
        ASSERT_TRUE(View(0)->isVisible());
        Cut(0, 6);
        // Six for both roles: the counter takes the second view's number only when that view comes
        // up, so role type 3 goes from 6 to 10.
        EXPECT_EQ(menu_->nails_left(), 6);
        // The sixth cut ended up to 0.5 s ago.
        harness_.advance(0.9);
        EXPECT_TRUE(View(0)->isVisible());
        EXPECT_FALSE(Locked());
        // With the 0.5 s inside Cut this is about 1.8 s after the last nail was touched; the check
        // before it was at about 1.4 s. The lock starts between the two, and is gone again once
        // the second view stands.
        harness_.advance(0.4);
        EXPECT_TRUE(Locked()) << "the switch holds the screen";
        harness_.advance(1.0);
        EXPECT_TRUE(View(c.second_view)->isVisible());
        EXPECT_FALSE(Locked());
        EXPECT_EQ(menu_->nails_left(), c.second_nails);
        harness_.advance(1.0);
        Cut(c.second_view, c.second_nails);
        EXPECT_EQ(menu_->nails_left(), 0);
        auto *clipper =
            RuntimeInfo::SharedPropCollection()->game_prop_cast<GameLivelyProp>(kPropNailClippers);
        EXPECT_TRUE(clipper->complete_node() && clipper->complete_node()->isVisible());
        // About 2.3 s after the last touch, just before the close. The next 1.5 s cover the close
        // and its animation, so the second case starts from a closed panel.
        harness_.advance(1.8);
        EXPECT_TRUE(Find("Panel_jianzhijia")->isVisible());
        harness_.advance(1.5);
        EXPECT_FALSE(Find("Panel_jianzhijia")->isVisible()) << "closed 2.5 s after the last cut";
        EXPECT_FALSE(Locked());
    }
}

TEST_F(NailCloseUpTest, TheLastCutMeetsANeedForTheClipper) {
    auto *clipper = RuntimeInfo::SharedPropCollection()->game_prop_cast<GameLivelyProp>(kPropNailClippers);
    ASSERT_NE(clipper, nullptr);
    NeedsCollection *needs = RuntimeInfo::SharedNeedsCollection();
    // The need must be showing before the cuts, since it is the last cut that meets it.
    ASSERT_TRUE(ShowNeed(clipper->MissionOf(0)));
    // Progress is compared with this starting value, so the test doesn't depend on how full the
    // bar was.
    const int bar = UserInfo::SharedUserInfo()->GetEconomyList()->bar_progress();
    menu_->EnterZhijiadaoSelect();
    harness_.advance(1.0);
    Cut(0, 6);
    // Long enough for the switch to the second view to finish; its nails can't be cut before.
    harness_.advance(3.0);
    Cut(1, 6);
    EXPECT_EQ(menu_->nails_left(), 0);
    EXPECT_FALSE(needs->need_active());
    // -1 stands for no current need.
    EXPECT_EQ(needs->cur_need(), -1);
    EXPECT_EQ(UserInfo::SharedUserInfo()->GetEconomyList()->bar_progress(), bar + 20);
    harness_.advance(3.5);
    EXPECT_EQ(UserInfo::SharedUserInfo()->GetEconomyList()->bar_progress(), bar + 20)
        << "the clipper's own points went with the need";
}

TEST_F(NailCloseUpTest, TwoNailsUnderTheClipperGiveOneCut) {
    menu_->EnterZhijiadaoSelect();
    harness_.advance(1.0);
    // Both nails now lie under the clipper at the same move, so the test can tell one cut per move
    // from one cut per nail touched.
    Nail(0, 1)->setPosition(Nail(0, 0)->getPosition());
    harness_.touchDown(Centre(Clipper()));
    harness_.step();
    harness_.touchMove(Centre(Nail(0, 0)));
    harness_.step();
    // A second move while the first cut is still running must not take the other nail. One of
    // twelve is cut, which leaves 11.
    harness_.touchMove(Centre(Nail(0, 0)) + engine::Vec2(1.0f, 0.0f));
    harness_.advance(0.5);
    EXPECT_EQ(menu_->nails_left(), 11);
    EXPECT_FALSE(Nail(0, 0)->isVisible());
    EXPECT_TRUE(Nail(0, 1)->isVisible());
    EXPECT_EQ(Sounds(832), 1u);
}

// The switch hangs on the count of cuts, not on the tags: with all six tags at 0 but nothing cut,
// a release leaves 12 nails to do and the first view in place.
TEST_F(NailCloseUpTest, ReleaseOverCleanTagsKeepsTheView) {
    menu_->EnterZhijiadaoSelect();
    harness_.advance(1.0);
    for (int k = 0; k < 6; ++k) Nail(0, k)->setTag(0);
    harness_.tap(Centre(Clipper()));
    harness_.advance(3.0);
    EXPECT_TRUE(View(0)->isVisible());
    EXPECT_FALSE(View(1)->isVisible());
    EXPECT_EQ(menu_->nails_left(), 12);
}

TEST_F(NailCloseUpTest, OutsideCloseInEitherWindowReopensNothing) {
    // Inside the first 1.5 s after the sixth cut, and between the view's pop-out and the next one.
    for (double at : {0.8, 1.8}) {
        SCOPED_TRACE(at);
        menu_->EnterZhijiadaoSelect();
        harness_.advance(1.0);
        Cut(0, 6);
        // Cut has already used 0.5 s of the time, so only the rest is waited: 0.3 s for the first
        // window and 1.3 s for the second.
        harness_.advance(at - 0.5);
        menu_->ExitZhijiadaoSelect(nullptr);
        menu_->ExitZhijiadaoSelect2(nullptr);
        // Checked before another frame runs: the exits themselves must give up the lock.
        EXPECT_FALSE(Locked());
        // Outlasts the rest of the switch. A step of it still pending would bring up the second
        // view or take the lock again.
        harness_.advance(3.0);
        EXPECT_FALSE(Find("Panel_jianzhijia")->isVisible());
        EXPECT_FALSE(View(1)->isVisible());
        EXPECT_FALSE(Locked());
        EXPECT_FALSE(menu_->holds_nail_lock());
    }
}

TEST_F(NailCloseUpTest, APassDuringTheSwitchStaysLockedToItsEnd) {
    RuntimeInfo::SharedRuntimeInfo()->fsm()->SwitchStateWithoutHandlers(kGameStateShower);
    menu_->EnterZhijiadaoSelect();
    harness_.advance(1.0);
    Cut(0, 6);
    // About 2 s after the last nail was touched, which is inside the time the switch holds the
    // lock.
    harness_.advance(1.5);
    ASSERT_TRUE(menu_->holds_nail_lock());
    EconomyManager *manager = RuntimeInfo::SharedEconomyManager();
    // Nearly full, then full.
    ASSERT_TRUE(manager->AddUserProgress(95, engine::Vec2(320.0f, 480.0f)));
    ASSERT_FALSE(manager->pass_running());
    ASSERT_TRUE(manager->AddUserProgress(10, engine::Vec2(320.0f, 480.0f)));
    ASSERT_TRUE(manager->pass_running());
    int frames = 0;
    // The pass has at most 1800 frames, or 30 s, to end. The check after the loop tells a finished
    // pass from one that ran out of time.
    while (manager->pass_running() && frames < 60 * 30) {
        EXPECT_TRUE(Locked()) << "at frame " << frames;
        // One failure is enough; going on would report the same fault for each remaining frame.
        if (!Locked()) break;
        harness_.step();
        ++frames;
    }
    EXPECT_FALSE(manager->pass_running());
    EXPECT_FALSE(Locked()) << "the pass's end unlocks";
    // The second view must not have come up by the time the pass is over.
    EXPECT_FALSE(View(1)->isVisible());
}

// No paw view shows a close button (nothing would answer the third one's); the way out before the last
// cut is the toy room's tab, which closes the close-up from either second view.
TEST_F(NailCloseUpTest, NoCloseButtonAndTheRoomTabLeavesFromEitherSecondView) {
    engine::Node *tab = Find("Panel_menu/CheckBox_interactive");
    ASSERT_NE(tab, nullptr);
    // The room tabs, which the pet's arrival shows.
    tab->getParent()->setVisible(true);
    for (const int role_type : {0, 3}) {
        SCOPED_TRACE(role_type);
        ChooseRole(role_type);
        // The tab tap at the end of each round leaves this room, so it is entered anew for each
        // role.
        RuntimeInfo::SharedRuntimeInfo()->EnterGameRoom(kRoomShower);
        harness_.advance(2.0);
        menu_->EnterZhijiadaoSelect();
        harness_.advance(1.0);
        Cut(0, 6);
        harness_.advance(3.0);
        const int second_view = role_type == 3 ? 2 : 1;
        ASSERT_TRUE(View(second_view)->isVisible());
        // All three views are checked, including the ones not on show for this role.
        for (int view = 0; view < 3; ++view) {
            engine::Node *close = View(view)->getChildByName("Image_close");
            ASSERT_NE(close, nullptr);
            EXPECT_FALSE(close->isVisible()) << view;
        }
        harness_.tap(Centre(tab));
        harness_.advance(3.0);
        EXPECT_FALSE(Find("Panel_jianzhijia")->isVisible());
        EXPECT_FALSE(View(second_view)->isVisible());
        EXPECT_FALSE(Locked());
    }
}
