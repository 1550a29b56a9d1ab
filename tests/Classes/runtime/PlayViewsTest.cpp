// The in-play views as the game world sees them: their handlers on the play states run after the
// world's own, in the order the views were built; the room stage brings the pet in and enters the
// first room; the tool menu switches rooms and clears what it bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Play/Game/GameCompetition.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/Play/Game/GamePhotography.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/BaseState.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/GlobalSchedule.h"
#include "Shared/Tools/NativeState.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"
#include "support/ViewFiles.h"

namespace {

bool EndsWith(const std::string &text, const std::string &end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A view's log line of a state handler: the tool menu's "game_state_enter 3", the room stage's
// "interactive_enter".
bool IsStateLine(const std::string &text) {
    return text.find("::game_state_") != std::string::npos ||
           ((text.rfind("GameContent::", 0) == 0 || text.rfind("GameMenu::", 0) == 0) &&
            (EndsWith(text, "_enter") || EndsWith(text, "_exit")));
}

// The views' log lines of entered states so far.
size_t ViewEnterLines() {
    size_t count = 0;
    for (const engine::LogEntry &entry : engine::Log::entries())
        count += IsStateLine(entry.text) && entry.text.find("_enter") != std::string::npos ? 1 : 0;
    return count;
}

// Records, when it runs, where the world and the views stand.
class OrderProbe : public engine::Ref {
public:
    OrderProbe(std::vector<std::string> *journal, GameRole *pet) : journal_(journal), pet_(pet) {}
    void OnEnter(BaseState *) {
        journal_->push_back("probe: pet in " + std::to_string(pet_->role_fsm()->current_state_id()) + ", " +
                            std::to_string(ViewEnterLines()) + " view lines");
    }

private:
    std::vector<std::string> *journal_;
    GameRole *pet_;
};

class PlayViewsTest : public GameFixture {
protected:
    void SetUp() override {
        files_.WriteGameData();
        ViewFiles().Write(files_);
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(UserInfo::SharedUserInfo()->Initialize());
        // The per-frame update that ticks the machines, as the launch starts it.
        GlobalSchedule::Start(0.0f, 0.0f);
        // The play screen is up before its views are built; their delayed calls run on it.
        engine::Director::getInstance()->runWithScene(GameScreen::Create(5));
        harness_.step(1);
        pet_ = RuntimeInfo::SharedRoleCollection()->game_roles()[1];
        RuntimeInfo::SharedRoleCollection()->cur_game_role_ = pet_;
    }

    // The views' log lines about the play states, in order.
    static std::vector<std::string> StateLines() {
        std::vector<std::string> lines;
        for (const engine::LogEntry &entry : engine::Log::entries())
            if (IsStateLine(entry.text)) lines.push_back(entry.text);
        return lines;
    }
    static RuntimeInfo *hub() { return RuntimeInfo::SharedRuntimeInfo(); }
    // Built through the view manager, as a screen builds it: InitView on its layout's root.
    template <typename T>
    static T *Build() {
        View *view = ViewManager::SharedLayoutManager()->AddLayout(static_cast<EViewId>(T::kViewId));
        return view ? view->logic_cast<T>() : nullptr;
    }

    GameRole *pet_ = nullptr;
};

TEST_F(PlayViewsTest, TheWorldTheToolMenuAndTheRoomStageHandleAStateInRegistrationOrder) {
    std::vector<std::string> journal;
    OrderProbe *probe = new OrderProbe(&journal, pet_);
    hub()->fsm()->GetState(kGameStateInteractive)->state_info().AddOnEnterInfo(probe, &OrderProbe::OnEnter);
    probe->release();
    // The tool menu is built before the room stage.
    GameMenu *menu = Build<GameMenu>();
    GameContent *content = Build<GameContent>();
    for (int state_id = kGameStateRoleComing; state_id <= kGameStateKitchen; ++state_id) {
        const auto &enters = hub()->fsm()->GetState(state_id)->state_info().on_enter_infos();
        ASSERT_GE(enters.size(), 3u) << state_id;
        EXPECT_EQ(enters.front().target(), hub()) << state_id;
        EXPECT_EQ(enters[enters.size() - 2].target(), menu) << state_id;
        EXPECT_EQ(enters.back().target(), content) << state_id;
    }

    hub()->fsm()->GoState(kGameStateRoleComing);
    harness_.step(1);
    engine::Log::clear();
    hub()->EnterGameRoom(kRoomInteractive);
    EXPECT_TRUE(StateLines().empty()) << "nothing before the next tick";
    harness_.step(1);
    EXPECT_EQ(journal, std::vector<std::string>({"probe: pet in 3, 0 view lines"}))
        << "the world sent the pet before the probe ran, the views after";
    EXPECT_EQ(StateLines(), std::vector<std::string>({
                                "GameMenu::game_role_coming_exit",
                                "GameContent::game_role_coming_exit",
                                "GameMenu::interactive_enter",
                                "GameContent::interactive_enter",
                            }));

    menu->Dispose();
    content->Dispose();
    engine::Log::clear();
    hub()->EnterGameRoom(kRoomShower);
    harness_.step(1);
    EXPECT_TRUE(StateLines().empty()) << "disposed views have let go of the states";
}

TEST_F(PlayViewsTest, TheRoomStageBringsThePetInAndEntersTheToyRoomHalfASecondLater) {
    GameContent *content = Build<GameContent>();
    content->Open();
    EXPECT_EQ(hub()->game_state(), kGameStateRoleComing);
    harness_.step(1);
    EXPECT_EQ(GameLines("GameContent::game_role_coming_enter").size(), 1u);

    harness_.advance(GameContent::kComingTime - 0.1);
    EXPECT_EQ(hub()->game_state(), kGameStateRoleComing);
    harness_.advance(0.15);
    EXPECT_EQ(GameLines("GameContent::ComingEnd").size(), 1u);
    EXPECT_EQ(hub()->game_state(), kGameStateInteractive);
    harness_.step(2);
    EXPECT_EQ(pet_->role_fsm()->current_state_id(), 3);
    content->Dispose();
}

TEST_F(PlayViewsTest, TheRoomTabsSwitchRoomsAndTheRoomAlreadyShownChangesNothing) {
    GameMenu *menu = Build<GameMenu>();
    hub()->EnterGameRoom(kRoomInteractive);
    harness_.step(1);
    engine::Log::clear();

    menu->HandleRoomSelectComplete(kRoomInteractive);
    harness_.step(1);
    EXPECT_TRUE(StateLines().empty());
    menu->HandleRoomSelectComplete(kRoomDressup);
    EXPECT_EQ(hub()->game_state(), kGameStateDressup);
    harness_.step(1);
    EXPECT_EQ(GameLines("GameMenu::dressup_enter").size(), 1u);

    RuntimeInfo::SharedEconomyManager()->UpdateUserProgress(8);
    menu->RefreshRoomBtns(kRoomDressup);
    EXPECT_TRUE(RuntimeInfo::SharedEconomyManager()->progress_check_info().empty());
    menu->Dispose();
}

TEST_F(PlayViewsTest, TheWindUpMousePanelRunsItsExitCallbackOnlyWhenShown) {
    GameMenu *menu = Build<GameMenu>();
    // On the running screen, where the panel's pop-outs play, after the screen's entry hid it.
    engine::Director::getInstance()->getRunningScene()->addChild(
        ViewManager::SharedLayoutManager()->GetLayout(kViewGameMenu)->ui());
    menu->RefreshData();
    int exits = 0;
    menu->ExitLaoShu([&exits] { ++exits; });
    harness_.advance(1.0);
    EXPECT_EQ(exits, 0);
    menu->EnterLaoShu();
    harness_.advance(1.0);
    menu->ExitLaoShu([&exits] { ++exits; });
    harness_.advance(1.0);
    EXPECT_EQ(exits, 1);
    menu->ExitLaoShu([&exits] { ++exits; });
    harness_.advance(1.0);
    EXPECT_EQ(exits, 1);
}

TEST_F(PlayViewsTest, ClosingTheViewsResetsTheEconomyAndClearsWhatTheyBound) {
    GameMenu *menu = Build<GameMenu>();
    GameContent *content = Build<GameContent>();
    GameCompetition *competition = Build<GameCompetition>();
    GamePhotography *photography = Build<GamePhotography>();
    // The visit's progress is under way and a monster is the current one.
    EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
    MonsterCollection *monsters = RuntimeInfo::SharedMonsterCollection();
    monsters->SetCurGameMonster(monsters->game_monster(static_cast<EGameMonsterType>(0)));
    economy->AddUserProgress(30);
    economy->IsAddProgressFull(30);
    ASSERT_GT(economy->user_progress(), 0);
    for (GameView *view : std::vector<GameView *>{menu, content, competition, photography}) {
        view->Close();
        // Every Close resets the visit's progress and lets go of what the view bound.
        EXPECT_EQ(economy->user_progress(), 0);
        EXPECT_EQ(economy->bar_progress(), 0);
        if (view == content) {
            EXPECT_EQ(monsters->current_game_monster(), nullptr) << "the room stage lets go";
        }
        economy->AddUserProgress(10);
        view->Reset();
        EXPECT_EQ(economy->user_progress(), 0) << "Reset starts the visit afresh";
        view->Dispose();
    }
    EXPECT_EQ(GameLines("GameContent::EndRoleNeedTips").size(), 1u);
    EXPECT_EQ(GameLines("GameMenu::Open").size(), 1u) << "Reset refreshes and opens again";
    EXPECT_EQ(hub()->game_state(), kGameStateRoleComing) << "the room stage's Reset opened it again";
    EXPECT_FALSE(RuntimeInfo::SharedNeedsCollection()->need_active());
    // The contest and the backdrop picker are built on empty layouts here; their own tests build
    // them on theirs.
    EXPECT_TRUE(GameLines("Screen/Play/Game/GameMenu").empty()) << "the tool menu found what it needed";
    EXPECT_TRUE(GameLines("Screen/Play/Game/GameContent").empty()) << "the room stage found what it needed";
    EXPECT_TRUE(GameLines("Screen/Play/GameView").empty());
}

TEST_F(PlayViewsTest, AViewBuiltWithoutARootIsLogged) {
    GamePhotography *photography = Build<GamePhotography>();
    photography->InitView(nullptr);
    EXPECT_EQ(GameLines("Screen/Play/GameView function:InitView").size(), 1u);
    EXPECT_EQ(photography->root(), nullptr);
}

}  // namespace
