// The runtime hub: the world it creates at launch, the game state machine and its handlers, the
// rooms entered by state, the held prop and good, pause and resume, and the small queries.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/RewardInfo.h"
#include "Implementary/Data/Dynamic/RewardList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/StaticMonsterTbl.h"
#include "Implementary/Data/Static/StaticPropTbl.h"
#include "Implementary/Data/Static/StaticRewardTbl.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Prop/GameProp.h"
#include "Implementary/GameObject/Reward/GameReward.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Shared/Tools/BaseState.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/FsmScheduler.h"
#include "Shared/Tools/GlobalSchedule.h"
#include "Shared/Tools/NativeState.h"
#include "engine/ui/ImageView.h"
#include "support/GameFixture.h"
#include "support/SampleLaunchFixture.h"

namespace {

// Writes what it sees into a journal the test reads.
class Probe : public engine::Ref {
public:
    // Borrows the journal instead of owning it, so the vector has to outlive any machine that
    // still holds the probe.
    Probe(std::vector<std::string> *journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void OnTick(float, BaseState *) { journal_->push_back(name_); }
    // Adds the id of the state it is handed, giving entries such as "enter 4". The same method is
    // hooked to exit handlers too, and then the probe's name tells the two apart.
    void OnEnter(BaseState *state) { journal_->push_back(name_ + " " + std::to_string(state->state_id())); }

private:
    std::vector<std::string> *journal_;
    std::string name_;
};

// A held good that reports its release.
class RecordingGood : public GameGood {
public:
    explicit RecordingGood(int *releases) : releases_(releases) {}
    bool OnReleaseMoment() override {
        ++*releases_;
        return true;
    }

private:
    int *releases_;
};

// A held prop that reports going back to active; of whatever class the held-prop slot holds.
class RecordingProp : public std::remove_pointer_t<decltype(PropCollection::cur_game_prop_)> {
public:
    explicit RecordingProp(int *activations) : activations_(activations) {}
    void GoActive() override { ++*activations_; }

private:
    int *activations_;
};

class RuntimeInfoTest : public GameFixture {
protected:
    // Builds the data from the bottom up: the tables must be on disk before the config manager
    // reads them, and the player's record is initialized once the config is loaded. A failed
    // assertion here makes the test framework skip the test body, so no test runs on half-loaded
    // data.
    void SetUp() override {
        files_.WriteGameData();
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(UserInfo::SharedUserInfo()->Initialize());
        // The per-frame update that ticks the machines, as the launch starts it.
        GlobalSchedule::Start(0.0f, 0.0f);
    }

    static RuntimeInfo *hub() { return RuntimeInfo::SharedRuntimeInfo(); }
    static Fsm *game_fsm() { return hub()->fsm(); }
    // The pet the player chose.
    static GameRole *ChoosePet(int type) {
        // The type indexes the vector directly with no range check, so callers pass 0 to 3 for the
        // four pets. The choice is written straight into the collection's slot.
        GameRole *pet = RuntimeInfo::SharedRoleCollection()->game_roles()[type];
        RuntimeInfo::SharedRoleCollection()->cur_game_role_ = pet;
        return pet;
    }
    // Adds a probe as a handler, so the probe is held by the machine from then on.
    Probe *NewProbe(const std::string &name) {
        Probe *probe = new Probe(&journal_, name);
        // Hands the reference from new to the autorelease pool, which leaves the machine's
        // reference as the lasting one. A probe therefore has to be added to a machine before the
        // pool is next emptied.
        probe->autorelease();
        return probe;
    }

    std::vector<std::string> journal_;
};

// Hooks one probe to each pet's machine and one to the game machine, runs a single tick and reads
// the tick order from the journal. One entry per machine is expected, so a machine ticked twice
// would show up as a repeated name.
TEST_F(RuntimeInfoTest, LaunchRegistersThePetsMachinesFirstThenTheGameMachineActiveInStateZero) {
    ASSERT_NE(game_fsm(), nullptr);
    EXPECT_TRUE(FsmScheduler::SharedFsmScheduler()->ExistFsm(game_fsm()));
    EXPECT_TRUE(game_fsm()->is_active());
    EXPECT_EQ(hub()->game_state(), kGameStateReset);
    for (int state_id = 0; state_id < kGameStateCount; ++state_id)
        EXPECT_NE(game_fsm()->GetState(state_id), nullptr) << state_id;

    const std::vector<GameRole *> &pets = RuntimeInfo::SharedRoleCollection()->game_roles();
    ASSERT_EQ(pets.size(), 4u);
    for (size_t i = 0; i < pets.size(); ++i) {
        ASSERT_NE(pets[i], nullptr);
        ASSERT_TRUE(FsmScheduler::SharedFsmScheduler()->ExistFsm(pets[i]->role_fsm()));
        // The probe goes on the machine's own state info, unlike the enter and exit probes in the
        // tests below, which go on a single state.
        pets[i]->role_fsm()->state_info().AddUpdateInfo(NewProbe("pet " + std::to_string(i)), &Probe::OnTick);
    }
    game_fsm()->state_info().AddUpdateInfo(NewProbe("game"), &Probe::OnTick);
    harness_.step(1);
    EXPECT_EQ(journal_, std::vector<std::string>({"pet 0", "pet 1", "pet 2", "pet 3", "game"}));
}

TEST_F(RuntimeInfoTest, TheGameMachineTicksTheEconomyFromLaunchInStateZero) {
    EconomyManager *economy = RuntimeInfo::SharedEconomyManager();
    ASSERT_TRUE(economy->UpdateUserProgress(7));
    EXPECT_FALSE(economy->UpdateUserProgress(7)) << "cooling down";
    harness_.step(60);
    EXPECT_EQ(hub()->game_state(), kGameStateReset);
    // Sixty ticks add up to one second of cooldown for id 7. The tolerance takes up the rounding
    // of many small float additions.
    EXPECT_NEAR(economy->progress_check_info().at(7), 1.0f, 1e-4f);
}

// Separates the two halves of a state change. EnterGameRoom records the new state and room before
// it returns, while the enter handlers, the probe and the one that moves the pet, wait for the
// next tick.
TEST_F(RuntimeInfoTest, AStateChangeIsRecordedAtOnceAndItsHandlersRunAtTheNextTick) {
    GameRole *pet = ChoosePet(2);
    game_fsm()->GetState(kGameStateShower)->state_info().AddOnEnterInfo(NewProbe("enter"), &Probe::OnEnter);
    hub()->EnterGameRoom(kRoomShower);
    EXPECT_EQ(hub()->game_state(), kGameStateShower);
    EXPECT_EQ(hub()->GetCurPlayRoom(), kRoomShower);
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(pet->role_fsm()->current_state_id(), 0);

    harness_.step(1);
    EXPECT_EQ(journal_, std::vector<std::string>({"enter 4"}));
    EXPECT_EQ(pet->role_fsm()->current_state_id(), 4) << "the world's handler sent the pet";
}

TEST_F(RuntimeInfoTest, ResettingTheGameMachineGoesToStateZeroRunningNoHandler) {
    ChoosePet(2);
    hub()->EnterGameRoom(kRoomShower);
    harness_.step(1);
    ASSERT_EQ(hub()->game_state(), kGameStateShower);
    game_fsm()->GetState(kGameStateShower)->state_info().AddOnExitInfo(NewProbe("exit"), &Probe::OnEnter);
    game_fsm()->GetState(kGameStateReset)->state_info().AddOnEnterInfo(NewProbe("enter"), &Probe::OnEnter);
    hub()->reset_game_fsm();
    EXPECT_EQ(hub()->game_state(), kGameStateReset);
    // Three ticks instead of one, so a handler put off by the reset would have time to run and be
    // caught.
    harness_.step(3);
    EXPECT_EQ(hub()->game_state(), kGameStateReset);
    EXPECT_TRUE(journal_.empty()) << "neither the shower's exit nor the reset's enter ran";

    // The machine switches as usual afterwards: the shower enters again.
    game_fsm()->GetState(kGameStateShower)->state_info().AddOnEnterInfo(NewProbe("enter"), &Probe::OnEnter);
    hub()->EnterGameRoom(kRoomShower);
    harness_.step(1);
    // The exit and reset probes are still attached, yet just the shower's enter fires: the machine
    // leaves the reset state for the shower, and neither probe listens to that.
    EXPECT_EQ(journal_, std::vector<std::string>({"enter 4"}));
}

TEST_F(RuntimeInfoTest, EachRoomIsEnteredByItsStateAndSendsThePetToItsRoleState) {
    struct Case {
        EGameRoomType room;
        int state;
        int role_state;
    };
    const Case cases[] = {
        {kRoomInteractive, 3, 3}, {kRoomShower, 4, 4},  {kRoomPhotography, 5, 5},
        {kRoomDressup, 6, 6},     {kRoomKitchen, 7, 7},
    };
    GameRole *pet = ChoosePet(0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.room);
        hub()->EnterGameRoom(c.room);
        // The first tick runs the enter handler that sends the pet. Pet machines tick ahead of the
        // game machine, so a second tick is needed before the pet's own machine has a turn in the
        // new state.
        harness_.step(2);
        EXPECT_EQ(hub()->game_state(), c.state);
        EXPECT_EQ(hub()->GetCurPlayRoom(), c.room);
        EXPECT_EQ(pet->role_fsm()->current_state_id(), c.role_state);
    }
    // Values that name no room change nothing.
    for (int room : {-1, 5, 9}) {
        hub()->EnterGameRoom(static_cast<EGameRoomType>(room));
        // The kitchen was the last room of the loop above, so staying in its state shows that the
        // call was ignored.
        EXPECT_EQ(hub()->game_state(), kGameStateKitchen) << room;
    }
}

TEST_F(RuntimeInfoTest, StatesOutsideTheRoomsHaveNoRoom) {
    for (int state : {kGameStateReset, kGameStateSelect, kGameStateRoleComing, kGameStatePass}) {
        game_fsm()->GoState(state);
        EXPECT_EQ(hub()->GetCurPlayRoom(), kRoomNone) << state;
        EXPECT_FALSE(hub()->IsCurPlayRoomLock()) << state;
        EXPECT_EQ(hub()->IsGameSelectState(), state == kGameStateSelect) << state;
    }
}

// EnterGameRoom changes the goods before it returns: the test takes no tick between the call and
// the check. Entering the toy room again from the toy room leaves them touchable, and so does
// entering a room from one of the other states tried.
TEST_F(RuntimeInfoTest, OnlyLeavingTheToyRoomForAnotherRoomMakesTheGoodsUntouchable) {
    struct Case {
        int from_state;
        EGameRoomType room;
        bool touchable_after;
    };
    const Case cases[] = {
        {kGameStateInteractive, kRoomInteractive, true}, {kGameStateInteractive, kRoomShower, false},
        {kGameStateInteractive, kRoomKitchen, false},    {kGameStateRoleComing, kRoomShower, true},
        {kGameStateShower, kRoomDressup, true},
    };
    const std::vector<GameGood *> &goods = RuntimeInfo::SharedGoodCollection()->game_goods();
    ASSERT_EQ(goods.size(), 6u);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from_state * 10 + c.room);
        // Undoes the previous case: a false left from the second row would make the third pass
        // without the call doing anything.
        RuntimeInfo::SharedGoodCollection()->SetGameGoodTouchable(true);
        game_fsm()->GoState(c.from_state);
        hub()->EnterGameRoom(c.room);
        for (GameGood *good : goods) EXPECT_EQ(good->touchable(), c.touchable_after);
    }
}

TEST_F(RuntimeInfoTest, LeavingTheToyRoomReleasesTheHeldGoodAndLeavingTheShowerReactivatesTheHeldProp) {
    int releases = 0;
    int activations = 0;
    // The test holds the reference from new for both objects until the end, so they are still
    // alive after the hub has emptied its slots.
    RecordingGood *good = new RecordingGood(&releases);
    RecordingProp *prop = new RecordingProp(&activations);
    hub()->EnterGameRoom(kRoomInteractive);
    harness_.step(1);
    // The slots are filled after the change into the toy room has been ticked through, so what is
    // counted later comes from leaving it.
    RuntimeInfo::SharedGoodCollection()->cur_game_good_ = good;
    RuntimeInfo::SharedPropCollection()->cur_game_prop_ = prop;

    hub()->EnterGameRoom(kRoomShower);
    EXPECT_EQ(releases, 0) << "only at the next tick";
    harness_.step(1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(RuntimeInfo::SharedGoodCollection()->cur_game_good_, nullptr);
    EXPECT_EQ(activations, 0) << "entering the shower leaves the held prop alone";

    hub()->EnterGameRoom(kRoomPhotography);
    harness_.step(1);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(RuntimeInfo::SharedPropCollection()->cur_game_prop_, nullptr);
    EXPECT_EQ(releases, 1);
    good->release();
    prop->release();
}

// No pet is chosen and both held slots are empty, so each change of room runs its handlers on
// missing objects. Every room gets its own tick, because the handlers run there and not in
// EnterGameRoom.
TEST_F(RuntimeInfoTest, TheRoomHandlersDoNothingWithoutAPetOrAHeldObject) {
    for (EGameRoomType room : {kRoomInteractive, kRoomShower, kRoomPhotography, kRoomDressup, kRoomKitchen}) {
        hub()->EnterGameRoom(room);
        harness_.step(1);
    }
    game_fsm()->GoState(kGameStatePass);
    harness_.step(1);
    EXPECT_TRUE(GameLines("GameObject/RuntimeInfo function:").empty());
}

TEST_F(RuntimeInfoTest, ClearReleasesTheWorldObjectsButKeepsTheGameMachine) {
    RuntimeInfo::SharedEconomyManager()->UpdateUserProgress(6);
    RuntimeInfo::SharedGoodCollection()->cur_game_good_ =
        RuntimeInfo::SharedGoodCollection()->game_goods()[0];
    RuntimeInfo::SharedPropCollection()->cur_game_prop_ =
        RuntimeInfo::SharedPropCollection()->game_props()[0];
    ChoosePet(1);
    Fsm *machine = game_fsm();

    hub()->Clear();
    EXPECT_TRUE(RuntimeInfo::SharedRoleCollection()->game_roles().empty());
    EXPECT_TRUE(RuntimeInfo::SharedPropCollection()->game_props().empty());
    EXPECT_TRUE(RuntimeInfo::SharedMonsterCollection()->game_monsters().empty());
    EXPECT_TRUE(RuntimeInfo::SharedGoodCollection()->game_goods().empty());
    EXPECT_EQ(RuntimeInfo::SharedRoleCollection()->cur_game_role_, nullptr);
    EXPECT_EQ(RuntimeInfo::SharedPropCollection()->cur_game_prop_, nullptr);
    EXPECT_EQ(RuntimeInfo::SharedGoodCollection()->cur_game_good_, nullptr);
    EXPECT_TRUE(RuntimeInfo::SharedEconomyManager()->progress_check_info().empty());
    EXPECT_EQ(game_fsm(), machine);
    EXPECT_TRUE(FsmScheduler::SharedFsmScheduler()->ExistFsm(machine));
    // Leaving a room after the clear has no held object to reach.
    hub()->EnterGameRoom(kRoomInteractive);
    // Each change gets its own tick so that the handlers run with the pets gone and the slots
    // null. No expectation follows; the test passes by getting to the end.
    harness_.step(1);
    hub()->EnterGameRoom(kRoomShower);
    harness_.step(1);
}

TEST_F(RuntimeInfoTest, ASecondGameMachineReplacesTheFirst) {
    Fsm *first = game_fsm();
    // Without this extra reference the old machine could be destroyed when the hub drops it, and
    // the checks below would read freed memory.
    first->retain();
    hub()->regist_game_fsm();
    EXPECT_NE(game_fsm(), first);
    EXPECT_FALSE(FsmScheduler::SharedFsmScheduler()->ExistFsm(first));
    EXPECT_TRUE(first->state_info().on_update_infos().empty()) << "the hub's tick left the old machine";
    first->release();
}

TEST_F(RuntimeInfoTest, PauseAndResumeSetAndClearThePausedFlag) {
    hub()->PauseGame();
    EXPECT_TRUE(hub()->paused());
    harness_.step(1);
    EXPECT_TRUE(hub()->paused());
    hub()->ResumeGame();
    EXPECT_FALSE(hub()->paused());
}

// The entry at the index, or null outside the vector.
template <typename T>
const void *EntryAt(const std::vector<T *> &entries, int index) {
    return index >= 0 && static_cast<size_t>(index) < entries.size() ? entries[index] : nullptr;
}

TEST_F(RuntimeInfoTest, LookupsOutsideTheCollectionsAnswerNullAndOnlyTooLargeOnesAreLogged) {
    struct Case {
        std::string what;
        int index;
        bool logged;
    };
    // The rows sit on both sides of each limit: with 16 props, 15 is the last index and 16 the
    // first to be logged. Missions and rewards show that the limit is a fixed count, not the size
    // of the vector: both vectors are empty, yet index 0 passes unlogged while 52 and 19 are
    // logged.
    const Case cases[] = {
        {"prop", 0, false},    {"prop", 15, false},    {"prop", 16, true},    {"prop", -1, false},
        {"mission", 0, false}, {"mission", 52, true},  {"reward", 0, false},  {"reward", 19, true},
        {"reward", -1, false}, {"monster", 77, false}, {"monster", 78, true}, {"good", 5, false},
        {"good", 6, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what + " " + std::to_string(c.index));
        const size_t checks_before = FailedChecks();
        const void *found = nullptr;
        const void *expected = nullptr;
        if (c.what == "prop") {
            found = RuntimeInfo::SharedPropCollection()->game_prop(static_cast<EGamePropType>(c.index));
            // Taking the expected pointer from the vector itself allows for a slot that is null
            // because its table has no row.
            expected = EntryAt(RuntimeInfo::SharedPropCollection()->game_props(), c.index);
        } else if (c.what == "mission") {
            found =
                RuntimeInfo::SharedMissionCollection()->game_mission(static_cast<EGameMissionType>(c.index));
            expected = EntryAt(RuntimeInfo::SharedMissionCollection()->game_missions(), c.index);
        } else if (c.what == "reward") {
            found = RuntimeInfo::SharedRewardCollection()->game_reward(static_cast<ERewardType>(c.index));
            expected = EntryAt(RuntimeInfo::SharedRewardCollection()->game_rewards(), c.index);
        } else if (c.what == "monster") {
            found =
                RuntimeInfo::SharedMonsterCollection()->game_monster(static_cast<EGameMonsterType>(c.index));
            expected = EntryAt(RuntimeInfo::SharedMonsterCollection()->game_monsters(), c.index);
        } else {
            found = RuntimeInfo::SharedGoodCollection()->game_good(static_cast<EGameGoodType>(c.index));
            expected = EntryAt(RuntimeInfo::SharedGoodCollection()->game_goods(), c.index);
        }
        EXPECT_EQ(found, expected);
        EXPECT_EQ(FailedChecks() - checks_before, c.logged ? 1u : 0u);
    }
    EXPECT_EQ(RuntimeInfo::SharedPropCollection()->game_props().size(), 16u);
    EXPECT_EQ(RuntimeInfo::SharedMonsterCollection()->game_monsters().size(), 78u);
    EXPECT_EQ(RuntimeInfo::SharedGoodCollection()->game_goods().size(), 6u);
    EXPECT_TRUE(RuntimeInfo::SharedMissionCollection()->game_missions().empty());
    EXPECT_TRUE(RuntimeInfo::SharedRewardCollection()->game_rewards().empty());
}

TEST_F(RuntimeInfoTest, AShakeIsAYDifferenceAboveTheThresholdFromTheFirstReference) {
    hub()->stop_acc();
    EXPECT_FALSE(hub()->is_shake(engine::Acceleration{0.0, 5.0, 0.0, 1.0})) << "no reference yet";
    // The first sample becomes the reference with y 0.0, and the one with y 3.0 is ignored. The
    // cases below therefore measure their distance from 0: had 3.0 been taken, a y of 0.5 would
    // differ by 2.5 and count as a shake.
    hub()->use_acc(engine::Acceleration{0.1, 0.0, 0.2, 2.0});
    hub()->use_acc(engine::Acceleration{0.0, 3.0, 0.0, 3.0});
    EXPECT_EQ(hub()->acc_reference().timestamp, 2.0) << "a second sample does not replace the reference";

    struct Case {
        double y;
        bool shake;
    };
    // The comparison is strict and works on the size of the difference: exactly the threshold, up
    // or down, is no shake, while -1.0 is one.
    const Case cases[] = {
        {RuntimeInfo::kShakeThreshold, false},
        {-RuntimeInfo::kShakeThreshold, false},
        {0.9, true},  // the double 0.9 lies above the widened single-precision threshold
        {-1.0, true},
        {0.5, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hub()->is_shake(engine::Acceleration{0.0, c.y, 0.0, 4.0}), c.shake) << c.y;

    hub()->stop_acc();
    EXPECT_FALSE(hub()->is_shake(engine::Acceleration{0.0, 5.0, 0.0, 5.0}));
    hub()->use_acc(engine::Acceleration{0.0, 3.0, 0.0, 6.0});
    EXPECT_EQ(hub()->acc_reference().timestamp, 6.0);
    hub()->stop_acc();
}

TEST_F(RuntimeInfoTest, TheRatingQuestionComesEveryFifthCallUntilTheGameIsRated) {
    // The counter lives as long as the hub; line it up with a question first.
    int calls = 0;
    while (!hub()->IsNeedRate()) ASSERT_LT(++calls, 5);
    // The loop above ended on a call that asked, so the count starts over here: four calls without
    // a question and the fifth with one, twice in ten calls.
    std::vector<bool> answers;
    for (int i = 0; i < 10; ++i) answers.push_back(hub()->IsNeedRate());
    EXPECT_EQ(answers,
              std::vector<bool>({false, false, false, false, true, false, false, false, false, true}));

    UserInfo::SharedUserInfo()->RateGame();
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(hub()->IsNeedRate());
}

TEST_F(RuntimeInfoTest, ARewardFollowsItsReceivedFlagBetweenIdleAndAlive) {
    // Nothing fills the reward list or creates rewards at run time; this test does both.
    files_.Write(FixtureFiles::TableFile(14), R"([{"ClassID": 1, "Ani": "{0,0}", "EventsParm": "[]"}])");
    ASSERT_TRUE(StaticRewardTbl::SharedStaticRewardTbl()->Load(FixtureFiles::TableFile(14)));
    RewardList *saved = UserInfo::SharedUserInfo()->GetRewardList();
    saved->Initialize();
    RewardCollection *rewards = RuntimeInfo::SharedRewardCollection();
    ASSERT_TRUE(rewards->InitGameRewards());
    ASSERT_EQ(rewards->game_rewards().size(), 19u);
    GameReward *reward = rewards->game_reward(kRewardFirst);
    engine::ui::ImageView *image = engine::ui::ImageView::create();
    image->retain();

    reward->InitReward(image, nullptr, kRewardFirst);
    harness_.step(1);
    EXPECT_TRUE(reward->CanReward());
    EXPECT_EQ(image->getOpacity(), 0);

    saved->reward(kRewardFirst)->set_received(true);
    // Brings the reward in line with the flag just set in the saved list. CanReward answers from
    // the new state at once, while the opacity follows when that state is entered.
    reward->Reset();
    EXPECT_FALSE(reward->CanReward());
    EXPECT_EQ(image->getOpacity(), 0) << "it shows when the alive state is entered, at the next tick";
    harness_.step(1);
    EXPECT_EQ(image->getOpacity(), 255);

    // Taken down from the user to the used: the reward's machine goes first, then the rewards, the
    // saved list and the table. The collection is shared, and other tests in this file expect it
    // to be empty.
    reward->dispose_reward_fsm();
    rewards->ClearGameRewards();
    saved->Clear();
    StaticRewardTbl::SharedStaticRewardTbl()->Clear();
    image->release();
}

// The whole game launched on the shipped sample data set.
class RuntimeSampleLaunchTest : public SampleLaunchFixture {};

TEST_F(RuntimeSampleLaunchTest, LaunchOnTheSampleDataCreatesEveryWorldObject) {
    ASSERT_TRUE(LaunchSampleData()) << ConfigManager::SharedConfigManager()->failure();

    EXPECT_EQ(RuntimeInfo::SharedRoleCollection()->game_roles().size(), 4u);
    for (GameRole *pet : RuntimeInfo::SharedRoleCollection()->game_roles()) EXPECT_NE(pet, nullptr);
    EXPECT_EQ(RuntimeInfo::SharedGoodCollection()->game_goods().size(), 6u);
    for (GameGood *good : RuntimeInfo::SharedGoodCollection()->game_goods()) EXPECT_NE(good, nullptr);
    // Props and monsters are made by their rows; each index keeps its place.
    const auto &props = RuntimeInfo::SharedPropCollection()->game_props();
    ASSERT_EQ(props.size(), 16u);
    for (size_t i = 0; i < props.size(); ++i) {
        // Table rows count from 1 and the vector from 0: props[0] belongs to row 1 and props[15]
        // to row 16. A slot whose row is missing is left unchecked, so the test also holds for
        // data that skips ids.
        if (StaticPropTbl::SharedStaticPropTbl()->static_prop(static_cast<int>(i) + 1)) {
            EXPECT_NE(props[i], nullptr) << "prop " << i;
        }
    }
    const auto &monsters = RuntimeInfo::SharedMonsterCollection()->game_monsters();
    ASSERT_EQ(monsters.size(), 78u);
    for (size_t i = 0; i < monsters.size(); ++i) {
        if (StaticMonsterTbl::SharedStaticMonsterTbl()->static_monster(static_cast<int>(i) + 1)) {
            EXPECT_NE(monsters[i], nullptr) << "monster " << i;
        }
    }
    EXPECT_EQ(RuntimeInfo::SharedRuntimeInfo()->game_state(), kGameStateReset);
    EXPECT_TRUE(RuntimeInfo::SharedMissionCollection()->game_missions().empty());
    EXPECT_TRUE(RuntimeInfo::SharedRewardCollection()->game_rewards().empty());
    // Lets the launched world run on the sample data. Nothing is compared afterwards, so this step
    // can fail only through what the updates themselves raise.
    harness_.advance(1.0);
}

}  // namespace
