// The tool menu on its own layout: what it binds, the tab bar, the room tabs' switch, hiding
// everything around the pass, the dress-up room's contest button, the scene listener and the
// geometry helpers of the close-ups. Timed through the harness from the touch or the state entry.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Classes/props/PropWorldFixture.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Goods/GoodCollection.h"
#include "Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "Implementary/GameObject/Prop/GameCellsProp.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/NativeState.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "support/MsgBoxFixture.h"
#include "support/ToolMenuLayout.h"
#include "support/ViewFiles.h"

namespace {

using engine::Vec2;
using props_test::HandlerRow;
using props_test::PropRow;

// The index in this array is the room number, so entry 1 answers to kRoomShower and entry 4 to
// kRoomKitchen. TabPath, Tab and the layout depend on that order: a swapped pair would make a test
// tap one room's tab and read another's.
const char *const kTabs[GameMenu::kRoomTabCount] = {"CheckBox_interactive", "CheckBox_shower",
                                                    "CheckBox_photography", "CheckBox_clothing",
                                                    "CheckBox_kitchen"};
// The table number passed to FixtureFiles::TableFile when Build writes the music row that
// MusicStarts later looks for.
const int kAudioTable = 1;

// Room 1 gives "Panel_menu/CheckBox_shower". The same path writes the tab's row in MenuLayout and
// finds its node through NodeAt, so the two cannot drift apart. The room must be below
// kRoomTabCount; there is no range check.
std::string TabPath(int room) {
    return std::string("Panel_menu/") + kTabs[room];
}

// The tab bar along the bottom: 100 x 100 tabs centred at x = 70, 190, ... and y = 60.
Vec2 TabCentre(int room) {
    // Room 1 gives 70 + 120 = 190. The spacing of 120 against a width of 100 leaves a gap of 20,
    // so a tap at one centre cannot touch a neighbour. Tests pass this value straight to tap,
    // which holds as long as Panel_menu itself lies at the origin.
    return Vec2(70.0f + 120.0f * static_cast<float>(room), 60.0f);
}

// Starts from the default rows of ToolMenuLayout and replaces those of the tabs. It returns a
// fresh value, so a test can remove or move rows before Build without touching another test's
// layout.
ToolMenuLayout MenuLayout() {
    ToolMenuLayout layout;
    for (int room = 0; room < GameMenu::kRoomTabCount; ++room) {
        const Vec2 at = TabCentre(room);
        // The anchor in the middle makes "position" the centre of the tab, which is what lets
        // TabCentre serve both as layout data and as the point to tap.
        layout.Set(TabPath(room), R"("size": [100, 100], "anchor": [0.5, 0.5], "position": [)" +
                                      std::to_string(at.x) + ", " + std::to_string(at.y) + "]");
    }
    return layout;
}

// The node at the path of names under the root; a scroll view's children are in its inner container.
engine::Node *NodeAt(engine::Node *root, const std::string &path) {
    // The walk begins at the root's children; the root's own name is not part of the path. A step
    // that finds no child ends the loop with null, so the result is null when a name along the way
    // is missing.
    engine::Node *node = root;
    size_t start = 0;
    while (node && start <= path.size()) {
        const size_t slash = path.find('/', start);
        // For "a/b" the first pass cuts "a" with the slash at 1 and moves start to 2; the second
        // finds no slash and takes the rest, "b".
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // The call goes through the ScrollView type so that its own lookup is the one used. The
        // wardrobe rows under ScrollView_cloth are reached this way.
        auto *scroll = dynamic_cast<engine::ui::ScrollView *>(node);
        node = scroll ? scroll->getChildByName(name) : node->getChildByName(name);
        // The last name must leave the loop here: npos + 1 wraps round to 0, and the walk would
        // begin again at the front of the path.
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

// Build is called by the tests and not by a SetUp, because the layout differs between them and
// rows must be written before the launch. A test calls Build first, then ShowHat if it wants a
// slot item, then SettleIn, which clears the records that the later counts rely on.
class ToolMenuTest : public props_test::PropWorld {
protected:
    // The ten care tools (prop rows 1 to 10) and the six wardrobe categories, the six dress-up slots
    // with the hat slot able to show its item, a room music, and the menu on the given layout, on
    // the screen with the input lock and the message box, refreshed and opened as the screen does.
    void Build(const ToolMenuLayout &layout = MenuLayout()) {
        // Table rows count from 1 while the types in code count from 0: row 16 here is the monster
        // that ShowHat fetches as 15, and prop row 1 is care tool 0.
        std::map<int, std::string> monsters;
        for (int id = 14; id <= 19; ++id) monsters[id] = pet_stage::MonsterRow(id, 6, "{0,0,0,0}", "[]");
        // Replaces the plain row the loop has just written for 16 with one that has slot events;
        // without it the hat slot could not show its item.
        monsters[16] = pet_stage::MonsterRow(16, 6, "{0,0,0,0}", pet_stage::SlotEvents(true));
        WriteMonsters(monsters);
        std::map<int, std::string> props, handlers;
        // Prop and handler rows are made in pairs under one id, so a tool and its handler stay
        // matched.
        for (int id = 1; id <= 10; ++id) {
            props[id] = PropRow(id, "[]", props_test::kToolEvents, 10, id);
            handlers[id] = HandlerRow(id, "{0,0,40,40}", "[]");
        }
        // The tables and the view's layout are written before Launch, since data written
        // afterwards would come too late for the objects built from it.
        WriteProps(props, handlers);
        // The file name "bgm_game" is the text MusicStarts searches for, so the two have to change
        // together.
        files_.Write(FixtureFiles::TableFile(kAudioTable),
                     R"([{"ID": 300, "Name": "room", "File": "bgm_game", "PlayType": 0, "Loop": 1}])");
        ViewFiles().Layout(GameMenu::kViewId, layout.Json()).Write(files_);
        Launch();
        ViewManager *views = ViewManager::SharedLayoutManager();
        // The lock view goes on the screen before the menu opens; Locked and the tab tests read
        // the screen's lock state, which this view's panel stands for.
        View *lock = views->AddLayout(kViewGameLock);
        scene_->addChild(lock->ui(), lock->zorder());
        box_ = OpenMsgBox();
        // The view is fetched and not added, so it has to exist once Launch is over. The check
        // below is a fatal one inside a helper: it leaves Build but not the test, and menu_ and
        // root_ would then stay null.
        View *view = views->GetLayout(kViewGameMenu);
        ASSERT_NE(view, nullptr);
        menu_ = view->logic_cast<GameMenu>();
        root_ = view->ui();
        scene_->addChild(root_, view->zorder());
        // Refresh comes before opening, in the order the screen uses, and one frame then runs
        // before a test looks at the result.
        menu_->RefreshData();
        menu_->Open();
        harness_.step(1);
    }

    // In the room with its menu entered, the tab bar shown (as after the pet's arrival) and the tabs
    // enabled again.
    void SettleIn(EGameRoomType room) {
        // Two seconds outlast the half-second delay of the room's menu, its slide and the tab
        // bar's appearance. For the kitchen this leaves the coming-soon box open, which the caller
        // has to close.
        RuntimeInfo::SharedRuntimeInfo()->EnterGameRoom(room);
        menu_->EnterRoomMenu();
        harness_.advance(2.0);
        menu_->UnlockRoomBtns();
        harness_.step(1);
        // The log and the recorded sounds are emptied last, so later counts of log lines and music
        // starts hold only what the test itself causes.
        engine::Log::clear();
        harness_.sounds()->clear();
    }

    // Null when the layout has no such tab or the node is no check box. AnyTabEnabled and the tab
    // tests use the result unchecked, so they need a layout with all five tabs.
    engine::ui::CheckBox *Tab(int room) const {
        return dynamic_cast<engine::ui::CheckBox *>(NodeAt(root_, TabPath(room)));
    }
    // Compares with the tab's initial position plus the full kRaisedTab height, so a tab still on
    // its way up or down counts as not raised.
    bool Raised(int room) {
        GameObject &tab = menu_->room_tab(room);
        return tab.node()->getPosition() == tab.initial_pos() + Vec2(0.0f, GameMenu::kRaisedTab);
    }
    // False proves that all five tabs are disabled; true proves no more than that one of them
    // works.
    bool AnyTabEnabled() const {
        for (int room = 0; room < GameMenu::kRoomTabCount; ++room) {
            if (Tab(room)->isEnabled()) return true;
        }
        return false;
    }
    // Counts starts since SettleIn last cleared the recorder, matching on part of the file name so
    // that the folder and extension do not matter.
    size_t MusicStarts() {
        size_t count = 0;
        for (const engine::AudioCall &call : harness_.sounds()->starts())
            count += call.file.find("bgm_game") != std::string::npos ? 1 : 0;
        return count;
    }
    // Relies on the fixture's scene being a GameScreen, as the cast result is used directly.
    bool Locked() const { return dynamic_cast<GameScreen *>(scene_)->IsUiLock(); }
    static int GameState() { return RuntimeInfo::SharedRuntimeInfo()->game_state(); }
    // Needs Build first, for the row with slot events. The second check confirms that the
    // collection reports a slot item, which is the condition the contest question and the contest
    // button depend on; without it those tests could fail for an unrelated reason.
    static void ShowHat() {
        auto *hat = dynamic_cast<GameSpineSlotMonster *>(pet_stage::Monster(15));
        ASSERT_NE(hat, nullptr);
        hat->Appear(0, false);
        ASSERT_TRUE(RuntimeInfo::SharedMonsterCollection()->IsSlotMonsterApear());
    }
    // A failed check logs its source path followed by "function:" and the function's name. Leaving
    // the name off counts the failures of the whole menu class; tests that care about one function
    // append it, as in "GameMenu function:InitView".
    static size_t MenuChecks() { return GameLines("Screen/Play/Game/GameMenu function:").size(); }

    // Null until Build and not owned here. Once a test removes the menu's view, menu_ and root_
    // must not be used again; the rebuild test takes new pointers for that reason.
    GameMenu *menu_ = nullptr;
    engine::Node *root_ = nullptr;
    MsgBoxView *box_ = nullptr;
};

// Goods and props are told apart by the flag because both kinds number their types from 0: {0,
// true} is a good and {0, false} a care tool.
TEST_F(ToolMenuTest, BindsEveryGoodCareToolAndWardrobeCategoryToItsWidget) {
    Build();
    // Checked before the table so that a missing name shows up as a layout problem and not as a
    // wrong binding.
    EXPECT_EQ(MenuChecks(), 0u) << "the layout has every name in its place";
    const std::string goods = "Panel_interactive/Panel_submenu/Image_bg/Panel_goods/Node_goods/";
    const std::string tools = "Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/";
    const std::string cloth = "Panel_dressup/Panel_submenu/Image_bg/ScrollView_cloth/";
    const struct {
        int type;  // good type, or prop type
        bool good;
        std::string path;
    } cases[] = {
        {0, true, goods + "ani_yinyue"},     {1, true, goods + "ani_qiu"},
        {2, true, goods + "ani_shuiqiang"},  {3, true, goods + "ani_laoshu"},
        {4, true, goods + "ani_xiaochuang"}, {5, true, goods + "ani_xiaoche"},
        {0, false, tools + "ani_shuzi"},     {1, false, tools + "ani_huasa"},
        {2, false, tools + "ani_muyuye"},    {3, false, tools + "ani_yuhua"},
        {4, false, tools + "ani_huasa_0"},   {5, false, tools + "ani_chuifengji"},
        {6, false, tools + "ani_maojin_0"},  {7, false, tools + "ani_yanyaoshui1"},
        {8, false, tools + "ani_niezi"},     {9, false, tools + "ani_zhijiadao"},
        {10, false, cloth + "Image_maozi"},  {11, false, cloth + "Image_shangyi"},
        {12, false, cloth + "Image_kuzi"},   {13, false, cloth + "Image_xiezi"},
        {14, false, cloth + "Image_shipin"}, {15, false, cloth + "Image_taozhuang"},
    };
    // Nodes are compared by identity, so two widgets bound the wrong way round fail even though
    // both are set.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        engine::Node *widget = NodeAt(root_, c.path);
        ASSERT_NE(widget, nullptr);
        if (c.good) {
            GameGood *good =
                RuntimeInfo::SharedGoodCollection()->game_good(static_cast<EGameGoodType>(c.type));
            EXPECT_EQ(good->node(), widget);
            // A good also holds the lock picture that lies under its own widget, so the lock must
            // come from the same widget and not from a neighbour.
            EXPECT_EQ(good->lock_node(), widget->getChildByName("Image_lock"));
        } else {
            GameProp *prop =
                RuntimeInfo::SharedPropCollection()->game_prop(static_cast<EGamePropType>(c.type));
            ASSERT_NE(prop, nullptr);
            EXPECT_EQ(prop->node(), widget);
            EXPECT_EQ(prop->prop_type(), c.type);
            // Types 0 to 9 are the care tools and 10 to 15 the wardrobe categories; the two groups
            // use different classes, and the cast shows which one the collection created.
            if (c.type >= 10) {
                EXPECT_NE(dynamic_cast<GameCellsProp *>(prop), nullptr);
            } else {
                EXPECT_NE(dynamic_cast<GameLivelyProp *>(prop), nullptr);
            }
        }
    }
}

// Two rows are taken out, one deep in a sub-menu and one in the tab bar, so the expected two lines
// from InitView are one for each.
TEST_F(ToolMenuTest, AMissingWidgetIsReportedByInitViewAndCostsOnlyItsFeature) {
    ToolMenuLayout layout = MenuLayout();
    layout.Remove("Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_niezi");
    layout.Remove(TabPath(kRoomKitchen));
    Build(layout);
    EXPECT_EQ(GameLines("GameMenu function:InitView").size(), 2u);
    EXPECT_EQ(Tool(static_cast<EGamePropType>(8))->node(), nullptr) << "the tweezers stay unbound";
    // The neighbour of the missing tool is still bound, which shows that tools are matched by name
    // and that one gap does not shift those after it.
    EXPECT_NE(Tool(static_cast<EGamePropType>(9))->node(), nullptr);
    // The other tabs still switch rooms; the missing one is reported where the tabs are walked.
    SettleIn(kRoomInteractive);
    // The delay of 0.6 s covers the callback 0.5 s after the tap and the tick on which the room
    // changes.
    harness_.tap(TabCentre(kRoomShower));
    harness_.advance(0.6);
    EXPECT_EQ(GameState(), kGameStateShower);
    // SettleIn emptied the log, so these lines come from this tap. Each walk over the tabs reports
    // the missing one once, and two walks give 2.
    EXPECT_EQ(GameLines("GameMenu function:LockRoomBtns").size(), 2u) << "on the tap and after the switch";
}

// With an editor width of 640 and a design width of 720 the centre moves from 320 to 360. A bar at
// 0 therefore goes to 40, while one at 10 is left where the layout put it.
TEST_F(ToolMenuTest, TheTabBarIsRefittedOnlyWhenLaidOutAtXZero) {
    Build();
    // A wider design: a refit keeps the bar's offset from the centre.
    engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
        720, 960, engine::ResolutionPolicy::SHOW_ALL);
    for (const float x : {0.0f, 10.0f}) {
        SCOPED_TRACE(x);
        ToolMenuLayout layout = MenuLayout();
        layout.Set("Panel_menu", R"("position": [)" + std::to_string(x) + ", 0]");
        // Each x gets a file of its own, so the second pass cannot be served the layout of the
        // first.
        const std::string file = "ui/menu_at_" + std::to_string(static_cast<int>(x)) + ".json";
        layout.Write(files_, file);
        engine::Node *root = engine::ui::LayoutReader::createNode(file);
        ASSERT_NE(root, nullptr);
        // Kept on the screen: the world's objects are bound to it until the fixture clears them.
        scene_->addChild(root);
        // This menu is built by hand outside the view manager, so the test holds the reference
        // that new gave it and must drop it with release below.
        auto *menu = new GameMenu(kViewGameMenu);
        menu->InitView(root);
        EXPECT_FLOAT_EQ(root->getChildByName("Panel_menu")->getPositionX(), x == 0.0f ? 40.0f : 10.0f);
        menu->release();
    }
}

// No room has been entered yet: this is the state that RefreshData and Open leave behind, with the
// interactive tab as the starting choice.
TEST_F(ToolMenuTest, ScreenEntryLeavesOnlyTheRaisedInteractiveTabSelectedAndEverythingHidden) {
    Build();
    for (int room = 0; room < GameMenu::kRoomTabCount; ++room) {
        SCOPED_TRACE(room);
        EXPECT_EQ(Tab(room)->isSelected(), room == kRoomInteractive);
        EXPECT_EQ(Raised(room), room == kRoomInteractive);
    }
    for (const char *panel : {"Panel_menu", "Panel_interactive", "Panel_shower", "Panel_dressup",
                              "Panel_shuiqiang", "Panel_laoshu", "Panel_yanyaoshui", "Panel_xierduo",
                              "Panel_jianzhijia", "Image_skin_bg", "Image_skin_fg"}) {
        EXPECT_FALSE(root_->getChildByName(panel)->isVisible()) << panel;
    }
    // These two lie inside panels and not directly under the root, so they are found by path.
    // Their own flags are checked because showing the panel would otherwise bring them up with it.
    EXPECT_FALSE(NodeAt(root_, "Panel_yanyaoshui/Panel_Tools/ani_yanshui_hit")->isVisible());
    EXPECT_FALSE(NodeAt(root_, "Panel_jianzhijia/Panel_Tools/ani_zhijiadao")->isVisible());
}

// The box a case expects and the button it presses: none at all, the coming-soon box with its OK,
// or the contest question answered with yes or no.
enum Answer { kNoBox, kComingSoon, kYes, kNo };

// One tap on a tab and its outcome. The checks come in three stages: at the end of the touch, when
// the release animation is over, and after the box has been answered.
struct TabCase {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char *name;
    EGameRoomType from;
    int tab;
    // A slot item on the pet makes leaving the dress-up room raise the contest question, unless
    // the jigsaw is complete.
    bool hat_shows;
    bool jigsaw_done;
    Answer box;
    // State and selected tab are read after the answer. With "yes" the tap has already raised the
    // tapped tab, yet the room stays the dress-up one and the selection returns to tab 3.
    int state_after;
    int selected_after;
    bool switched;  // raised, tabs disabled, cool-downs cleared
    bool music;     // music 300 once
};

class ToolMenuTabTest : public ToolMenuTest, public testing::WithParamInterface<TabCase> {};

// The tap is judged against its parameters at fixed moments, so the order of the advances matters
// as much as their lengths.
TEST_P(ToolMenuTabTest, ATabTapSwitchesTheRoomOrAsksOrShowsTheComingSoonBox) {
    const TabCase &c = GetParam();
    Build();
    // Clips are granted until the jigsaw reports itself complete, however many that takes.
    if (c.jigsaw_done) {
        UserInfo *user = UserInfo::SharedUserInfo();
        while (!user->IsJigsawOk()) user->GetOneJigsawClipForCompetition();
    }
    if (c.hat_shows) ShowHat();
    SettleIn(c.from);
    // Puts an entry into the cool-down record. The check that follows matters: with an empty
    // record, the later test that a switch clears it would pass without proving anything.
    RuntimeInfo::SharedEconomyManager()->UpdateUserProgress(8);
    ASSERT_FALSE(RuntimeInfo::SharedEconomyManager()->progress_check_info().empty());

    harness_.tap(TabCentre(c.tab));
    EXPECT_TRUE(Locked()) << "from the end of the touch";
    // Same moment as the lock: a switching tap raises its tab, disables the bar and clears the
    // cool-downs at once, while the kitchen tap does none of these and leaves the tabs usable.
    EXPECT_EQ(Raised(c.tab), c.switched);
    EXPECT_EQ(AnyTabEnabled(), !c.switched);
    EXPECT_EQ(RuntimeInfo::SharedEconomyManager()->progress_check_info().empty(), c.switched);

    // The release animation is over: the second callback ran.
    harness_.advance(GameMenu::kMenuSlideTime + 0.05);
    EXPECT_EQ(MsgBoxShown(), c.box != kNoBox);
    if (c.box == kComingSoon) {
        EXPECT_TRUE(box_->is_show_btn_ok_coom());
    }
    // Holds in all the cases: the kitchen tap gives its tick back by the time the box is up.
    EXPECT_FALSE(Tab(kRoomKitchen)->isSelected());
    // Time since the touch is about 0.55 s here, 0.95 s after this step and 1.05 s after the next;
    // the lock is due to go at 1.0 s, between the last two looks.
    harness_.advance(0.4);
    EXPECT_TRUE(Locked()) << "until 0.5 s after the second callback";
    harness_.advance(0.1);
    EXPECT_FALSE(Locked());

    // Buttons are pressed after the lock has gone, since its panel takes touches while it is up.
    if (c.box == kYes) {
        ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_yes"));
    }
    if (c.box == kNo) {
        ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_no"));
    }
    if (c.box == kComingSoon) {
        ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_ok_comming_soon"));
    }
    // Long enough for the room change, the half second until its menu comes and the half second
    // until the tabs are enabled again.
    harness_.advance(2.0);
    EXPECT_EQ(GameState(), c.state_after);
    for (int room = 0; room < GameMenu::kRoomTabCount; ++room) {
        EXPECT_EQ(Tab(room)->isSelected(), room == c.selected_after) << room;
    }
    EXPECT_TRUE(AnyTabEnabled()) << "enabled again once the room's menu is in";
    // The music is counted over the whole test, so a second start by the same switch would show as
    // 2.
    EXPECT_EQ(MusicStarts(), c.music ? 1u : 0u);
    // Without a contest view the yes answer reports that it could start none.
    EXPECT_EQ(GameLines("GameMenu function:operator()").size(), c.box == kYes ? 1u : 0u);
}

// The last three rows differ in one thing at a time: with the hat on, "yes" keeps the dress-up
// room and "no" leaves it; with the jigsaw complete the same tap leaves without a question.
INSTANTIATE_TEST_SUITE_P(Tabs, ToolMenuTabTest,
                         testing::Values(TabCase{"same_room", kRoomInteractive, kRoomInteractive, false,
                                                 false, kNoBox, kGameStateInteractive, 0, true, true},
                                         TabCase{"other_room", kRoomInteractive, kRoomShower, false, false,
                                                 kNoBox, kGameStateShower, 1, true, true},
                                         TabCase{"kitchen", kRoomInteractive, kRoomKitchen, false, false,
                                                 kComingSoon, kGameStateInteractive, 0, false, false},
                                         TabCase{"slot_item_yes", kRoomDressup, kRoomInteractive, true, false,
                                                 kYes, kGameStateDressup, 3, true, false},
                                         TabCase{"slot_item_no", kRoomDressup, kRoomInteractive, true, false,
                                                 kNo, kGameStateInteractive, 0, true, true},
                                         TabCase{"jigsaw_done", kRoomDressup, kRoomInteractive, true, true,
                                                 kNoBox, kGameStateInteractive, 0, true, true}),
                         [](const testing::TestParamInfo<TabCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(ToolMenuTest, AnotherRoomsTabsWaitForItsMenuBeforeTheyWorkAgain) {
    Build();
    SettleIn(kRoomInteractive);
    harness_.tap(TabCentre(kRoomShower));
    // Second callback at 0.5 s, the room on the next tick, its menu 0.5 s later, the tabs 0.5 s after.
    harness_.advance(1.45);
    // The looks at 1.45 s and 1.55 s lie on either side of the moment the tabs are due, so both an
    // early and a late unlocking would fail.
    EXPECT_FALSE(AnyTabEnabled());
    harness_.advance(0.1);
    EXPECT_TRUE(AnyTabEnabled());
}

// What hiding everything should do from one room. Null in both texts means that the room has no
// menu of its own and just the tab bar leaves.
struct ExitCase {
    EGameRoomType room;
    const char *menu;    // the room's menu panel, or null
    const char *closed;  // a closing the room's exit makes, or null
};

class ToolMenuExitAllTest : public ToolMenuTest, public testing::WithParamInterface<ExitCase> {};

// The tab bar fades at the same pace in all five rooms, while the closings depend on the room;
// both are checked from a single call.
TEST_P(ToolMenuExitAllTest, HidingAllMenusClosesTheRoomsOwnAndFadesTheTabBar) {
    const ExitCase &c = GetParam();
    Build();
    SettleIn(c.room);
    // Entering the kitchen opened the coming-soon box, and it is closed here before the exit is
    // tried.
    if (c.room == kRoomKitchen) {
        ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_ok_comming_soon"));
    }
    menu_->EnterRoomMenu();
    harness_.advance(0.5);
    // Clearing after the menu is in keeps lines written while entering out of the count of
    // closings.
    engine::Log::clear();
    menu_->ExitAllUI();
    engine::Node *bar = root_->getChildByName("Panel_menu");
    // Looks at 0.15 s and 0.25 s bracket the end of the fade at 0.2 s.
    harness_.advance(0.15);
    EXPECT_TRUE(bar->isVisible());
    harness_.advance(0.1);
    EXPECT_FALSE(bar->isVisible()) << "faded out in 0.2 s";
    // The dressup menu leaves 0.5 s later when its sub-menu is closed; a slide takes 0.5 s.
    harness_.advance(1.0);
    if (c.menu) {
        EXPECT_FALSE(root_->getChildByName(c.menu)->isVisible());
    }
    if (c.closed) {
        // Exactly one line: a closing run twice would be caught as well as one left out.
        EXPECT_EQ(GameLines(c.closed).size(), 1u);
    } else {
        for (const char *closing : {"GameMenu::ExitShuiQiang", "GameMenu::ExitLaoShu",
                                    "GameMenu::ExitXierduoSelect", "GameMenu::ExitSubMenu"}) {
            EXPECT_TRUE(GameLines(closing).empty()) << "only the tab bar";
        }
    }
}

// Photography and the kitchen have no panel and no closing, so for them the test checks that the
// listed closings stay silent.
INSTANTIATE_TEST_SUITE_P(
    Rooms, ToolMenuExitAllTest,
    testing::Values(ExitCase{kRoomInteractive, "Panel_interactive", "GameMenu::ExitLaoShu"},
                    ExitCase{kRoomShower, "Panel_shower", "GameMenu::ExitZhijiadaoSelect2"},
                    ExitCase{kRoomPhotography, nullptr, nullptr},
                    ExitCase{kRoomDressup, "Panel_dressup", "GameMenu::ExitSubMenu"},
                    ExitCase{kRoomKitchen, nullptr, nullptr}));

// The parameter says whether the pet wears a slot item.
class ToolMenuContestButtonTest : public ToolMenuTest, public testing::WithParamInterface<bool> {};

TEST_P(ToolMenuContestButtonTest, TheContestButtonComesAFifthOfASecondAfterTheDressupEntryOnlyWithASlotItem) {
    const bool hat = GetParam();
    Build();
    if (hat) ShowHat();
    // Starting in another room makes the later call a real change of room, so that the dress-up
    // state's entry runs.
    SettleIn(kRoomInteractive);
    RuntimeInfo::SharedRuntimeInfo()->EnterGameRoom(kRoomDressup);
    // The entry takes effect in this frame. The looks 0.15 s and 0.25 s later lie on either side
    // of the 0.2 s at which the button comes.
    harness_.step(1);
    harness_.advance(0.15);
    EXPECT_TRUE(GameLines("FrameMenuView::EnterCompetitionBtn").empty());
    harness_.advance(0.1);
    EXPECT_EQ(GameLines("FrameMenuView::EnterCompetitionBtn").size(), hat ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(SlotItem, ToolMenuContestButtonTest, testing::Bool());

TEST_F(ToolMenuTest, ATapOverTheSceneListenerStillReachesTheTabBeneathIt) {
    ToolMenuLayout layout = MenuLayout();
    // The listener's node drawn above the tab bar, so it sees the touch first.
    layout.Remove("Node_touch");
    // An empty parent puts the row under the root, and being last it is drawn over the tab bar.
    // The original row was removed first, so the name stays unique.
    layout.rows().push_back({"", "Node_touch", "Node", ""});
    Build(layout);
    SettleIn(kRoomInteractive);
    harness_.tap(TabCentre(kRoomShower));
    // Raising happens at the end of the touch, so this shows that the listener let the touch
    // through and did not keep it.
    EXPECT_TRUE(Raised(kRoomShower));
    harness_.advance(1.0);
    EXPECT_EQ(GameState(), kGameStateShower);
}

// Two kinds of leftovers are looked for: delayed calls of a removed view, and state handlers that
// stay registered or are registered twice.
TEST_F(ToolMenuTest, AViewRemovedBeforeItsDelayedCallsLeavesThemDroppedAndARebuildRegistersOnce) {
    Build();
    SettleIn(kRoomShower);
    // The interactive room's menu is due 0.5 s after the entry; the view goes first.
    RuntimeInfo::SharedRuntimeInfo()->EnterGameRoom(kRoomInteractive);
    // One frame lets the state's entry run and start the half-second delay; removing the view any
    // earlier would leave nothing pending.
    harness_.step(1);
    ViewManager::SharedLayoutManager()->RemoveLayout(kViewGameMenu);
    // Well past the delay. A call that still ran on the removed menu would be expected to leave
    // failed checks in the log.
    harness_.advance(1.5);
    EXPECT_TRUE(GameLines("GameMenu function:").empty());

    View *again = ViewManager::SharedLayoutManager()->AddLayout(kViewGameMenu);
    ASSERT_NE(again, nullptr);
    GameMenu *menu = again->logic_cast<GameMenu>();
    // Counts the handlers on entering the shower state that belong to the new menu object; the
    // removed menu cannot be among them as the target differs.
    size_t handlers = 0;
    for (const auto &info :
         RuntimeInfo::SharedRuntimeInfo()->fsm()->GetState(kGameStateShower)->state_info().on_enter_infos())
        handlers += info.target() == menu ? 1 : 0;
    EXPECT_EQ(handlers, 1u);
    // A second InitView must replace the first registration. If it added to it, the entry below
    // would run twice.
    menu->InitView(again->ui());
    handlers = 0;
    for (const auto &info :
         RuntimeInfo::SharedRuntimeInfo()->fsm()->GetState(kGameStateShower)->state_info().on_enter_infos())
        handlers += info.target() == menu ? 1 : 0;
    EXPECT_EQ(handlers, 1u) << "a second build of the same view";
    RuntimeInfo::SharedRuntimeInfo()->EnterGameRoom(kRoomShower);
    harness_.step(1);
    // The line count covers handlers of whatever target, so it also shows that nothing of the
    // removed view still answers.
    EXPECT_EQ(GameLines("GameMenu::shower_enter").size(), 1u);
}

// One node is used for all the helpers, with a scale, a turn and a parent offset, so that it shows
// which of these each helper takes into account.
TEST_F(ToolMenuTest, GeometryOfAScaledRotatedNodeUnderAMovedParent) {
    Build();
    engine::Node *parent = engine::Node::create();
    parent->setPosition(Vec2(100, 50));
    scene_->addChild(parent);
    engine::Node *node = engine::Node::create();
    node->setContentSize(engine::Size(40, 20));
    node->setPosition(Vec2(10, 10));
    node->setScale(2.0f);
    node->setRotation(90.0f);
    parent->addChild(node);
    // The parent's (100, 50) plus the node's (10, 10). Scale and rotation turn about the node's
    // own origin and so do not move this point.
    const Vec2 origin = node->convertToWorldSpace(Vec2::ZERO);
    EXPECT_EQ(origin, Vec2(110, 60));

    // The origin is in world space while the size is the plain 40 x 20, so the scale of 2 does not
    // reach it.
    EXPECT_EQ(menu_->getColRect(node), engine::Rect(110, 60, 40, 20)) << "unscaled content size";
    // The size is halved to 20 x 10 and the origin is raised by half the height: 60 + 10 = 70. The
    // x stays at 110.
    EXPECT_EQ(menu_->getColRect_half(node), engine::Rect(110, 70, 20, 10));
    EXPECT_EQ(menu_->getColRect_4percent(node), engine::Rect(110, 60, 8, 4)) << "a fifth";
    // Half the unscaled size from the origin: 110 + 20 and 60 + 10.
    EXPECT_EQ(menu_->getContainPoint(node), Vec2(130, 70));
    // Measured from the node's local position (10, 10): 1000 units up take 1 second. From its
    // world place the distance would be about 955, and the result would not be 1.
    EXPECT_FLOAT_EQ(menu_->getendtime(node, Vec2(10, 1010)), 1.0f);
    // Here scale and rotation count: turned by 90 degrees, the height of 20 becomes the width, 20
    // x 2 = 40, and the width becomes the height, 40 x 2 = 80. The origin stays the converted zero
    // point and is not the lowest corner of the turned box. The tolerance absorbs rounding in the
    // rotation.
    const engine::Rect world = menu_->toWorldRect(node);
    EXPECT_EQ(world.origin, origin);
    EXPECT_NEAR(world.size.width, 40.0f, 1e-3f) << "20 high, scaled 2 and turned";
    EXPECT_NEAR(world.size.height, 80.0f, 1e-3f);
    EXPECT_EQ(menu_->toWorldPoint(node), Vec2(110, 60));
    // The rectangle takes its place from the node but its size from the layout's "bound" node, so
    // the expected size is read from the layout.
    const engine::Size bound = NodeAt(root_, "Panel_jianzhijia/Panel_Tools/bound")->getContentSize();
    EXPECT_EQ(menu_->toWorld2partRect(node), engine::Rect(origin.x, origin.y, bound.width, bound.height));
    // Null is a permitted argument for getColRect and gives an empty rectangle.
    EXPECT_EQ(menu_->getColRect(nullptr), engine::Rect());
}

}  // namespace
