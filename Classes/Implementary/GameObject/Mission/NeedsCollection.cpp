/*
 * Runs the cycle of the pet's needs: a mission is drawn at random as the current need, shown in
 * the room, and timed by an action on the running scene. Reports from the items, or the timeout,
 * end the need and schedule the next draw. The state shared by these steps is cur_need_, which is
 * -1 between needs, and need_active_, which tells whether a need is open to reports. The help is
 * separate from the cycle: it turns the current need into a series of delayed menu presses that
 * end with the wanted item rocking.
 */
#include "Implementary/GameObject/Mission/NeedsCollection.h"

#include <algorithm>
#include <random>
#include <vector>

#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/StaticDressupProp.h"
#include "Implementary/Data/Static/StaticMission.h"
#include "Implementary/Data/Static/StaticProp.h"
#include "Implementary/Data/Static/StaticPropTbl.h"
#include "Implementary/Data/Static/StaticShopItem.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Prop/GameCellsProp.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ListView.h"

namespace {

// Mission kinds (the row's ProcessId) the needs treat apart.
const int kProcessUseShopItem = 3;
const int kProcessPhotography = 4;
const int kProcessMore = 5;
const int kProcessShare = 6;
const int kProcessComment = 7;
const int kProcessNever = 8;

// Shop object kinds and prop kinds.
const int kObjectProp = 3;
const int kObjectMonster = 4;
const int kObjectGood = 5;
const int kSubTypeLively = 1;
const int kSubTypeCells = 2;

// The weighted-random entry that decides whether a locked item may be the need.
const EGameRandomId kLockedNeedRandom = static_cast<EGameRandomId>(1);

// The help's timing, in seconds.
const float kHelpSwitchRoomTime = 1.5f;
const float kHelpSwitchDressupTime = 1.7f;
const float kHelpSameRoomTime = 0.5f;
const float kHelpPressTime = 0.1f;
const float kHelpListPressTime = 0.2f;
const float kHelpOpenCategoryTime = 0.5f;
const float kRockAngle = 7.0f;
const float kRockSwing = 0.1f;

// The view is looked up afresh on each call and may be missing, so callers test the result.
GameContent *RoomStage() {
    return ViewManager::SharedLayoutManager()->logic_cast<GameContent>(GameContent::kViewId);
}

GameMenu *ToolMenu() {
    return ViewManager::SharedLayoutManager()->logic_cast<GameMenu>(GameMenu::kViewId);
}

engine::Scene *CurrentScene() {
    return engine::Director::getInstance()->getRunningScene();
}

// A call on the running screen after the delay; nothing without a screen.
void Later(float delay, const std::function<void()> &function) {
    engine::Scene *scene = CurrentScene();
    if (!scene) {
        GAME_CHECK_FAILED();
        return;
    }
    // The delayed call is handed to the scene that is running now, not to the one running when it
    // is due.
    ActionCollection::SharedActionCollection()->DelayTimeFunc(scene, delay,
                                                              engine::CallFunc::create(function));
}

void RockNode(engine::Node *node) {
    if (node)
        ActionCollection::SharedActionCollection()->RockNode(node, kRockAngle, false, kRockSwing, false);
}

// The tool menu goes to the room, unless it is the one shown; answers the time the switch takes.
float SwitchRoom(const EGameRoomType &room, float switch_time) {
    // With the room already shown the answer is the fixed 0.5, whatever switch_time is. Without a
    // menu switch_time is still answered, so later steps are scheduled and look for the menu
    // themselves.
    if (RuntimeInfo::SharedRuntimeInfo()->GetCurPlayRoom() == room) return kHelpSameRoomTime;
    GameMenu *menu = ToolMenu();
    if (menu) {
        menu->HandleRoomSelect(room);
        menu->HandleRoomSelectComplete(room);
    } else {
        GAME_CHECK_FAILED();
    }
    return switch_time;
}

// A press of one of the tool menu's list arrows, looked up when it is due.
void PressLater(float delay, void (GameMenu::*press)()) {
    // Only the member pointer is captured. The menu is found when the press is due, so one that
    // has gone by then means no press instead of a stale pointer.
    Later(delay, [press]() {
        GameMenu *menu = ToolMenu();
        if (menu) (menu->*press)();
    });
}

// Takes the zero-based prop type. Shop object ids and prop table rows are one higher, so callers
// convert. Null also when the object found is not a GameProp.
GameProp *PropOfType(int type) {
    return dynamic_cast<GameProp *>(
        RuntimeInfo::SharedPropCollection()->game_prop(static_cast<EGamePropType>(type)));
}

// The wardrobe category whose outfits include the shop item, or -1.
int CategoryOfOutfit(int shop_item) {
    // Categories are tried in type order and the first match wins; one without a prop or a row is
    // passed over.
    for (int type = kPropCloth0; type <= kPropCloth5; ++type) {
        GameProp *prop = PropOfType(type);
        const StaticDressupProp *row = prop ? prop->static_dressup_prop() : nullptr;
        if (!row) continue;
        const std::vector<int> &items = row->shop_item_ids();
        if (std::find(items.begin(), items.end(), shop_item) != items.end()) return type;
    }
    return -1;
}

// Needs a count of at least 1, since 0 - 1 wraps to the largest size_t. Both ends are included: a
// count of 3 gives 0, 1 or 2.
size_t UniformIndex(size_t count) {
    std::uniform_int_distribution<size_t> pick(0, count - 1);
    return pick(engine::Random::engine());
}

}  // namespace

// The range test also covers -1, so cur_need_ can be passed in when there is no need; the answer
// is then null.
StaticMission *NeedsCollection::MissionRow(int mission) {
    if (mission < kGameMissionFirst || mission > kGameMissionLast) return nullptr;
    MissionInfo *info =
        UserInfo::SharedUserInfo()->GetMissionList()->mission(static_cast<EGameMissionType>(mission));
    return info ? info->static_mission() : nullptr;
}

// ---- the need cycle ---------------------------------------------------------------------------------

bool NeedsCollection::NeedStart() {
    cur_need_ = -1;
    NewNeedItem();
    return need_active_;
}

// Stops the current need without scheduling another. The done flags stay, so needs already met
// through the platform are not drawn again.
void NeedsCollection::NeedEnd() {
    need_active_ = false;
    cur_need_ = -1;
    CancelCheckNeedItem();
}

// Beyond ending the need, forgets that the more, comment and share needs were met, which lets them
// be drawn again.
void NeedsCollection::ClearNeeds() {
    NeedEnd();
    more_done_ = false;
    comment_done_ = false;
    share_done_ = false;
}

bool NeedsCollection::NewNeedItem() {
    // The pass starts the cycle again when it ends.
    if (RuntimeInfo::SharedEconomyManager()->pass_running()) return false;
    // On success cur_need_ is already set, and the calls below depend on it.
    if (!UpdateNeedItem()) {
        need_active_ = false;
        return need_active_;
    }
    GameContent *stage = RoomStage();
    if (stage) {
        // The bubble gets its new content before it is brought in.
        stage->RefreshRoleNeed(static_cast<EGameMissionType>(cur_need_));
        stage->EnterTips();
        // NeedItemEnd compares this count before and after a credit to see whether another need
        // has been shown in between.
        ++need_shown_count_;
    } else {
        GAME_CHECK_FAILED();
    }
    need_active_ = true;
    // The timeout is armed even when no stage could show the need, so the cycle keeps going.
    CheckNeedItem();
    return need_active_;
}

// Sorts the missions that qualify now into two pools, unlocked and locked, and draws evenly from
// one. The locked pool is used only when the roll asks for it and it has entries; otherwise the
// unlocked pool serves. When that is empty too the answer is false and cur_need_ keeps its value.
bool NeedsCollection::UpdateNeedItem() {
    RandomInfo *roll = UserInfo::SharedUserInfo()->GetRandomList()->random_info(kLockedNeedRandom);
    bool prefer_locked = false;
    if (roll) {
        // The roll is used up on each draw, before it is known whether any locked item qualifies.
        prefer_locked = roll->UseAndAdjust();
    } else {
        GAME_CHECK_FAILED();
    }

    // The pet type the props go active for, so a tool active for this pet can be its need.
    const EGameRoleType role_type = GameProp::CurrentRoleType();
    const bool rated = UserInfo::SharedUserInfo()->rated();
    std::vector<int> main_list;
    std::vector<int> locked_list;
    for (int mission = kGameMissionFirst; mission <= kGameMissionLast; ++mission) {
        const StaticMission *row = MissionRow(mission);
        if (!row) continue;
        switch (row->process_id()) {
            case kProcessUseShopItem: {
                const StaticShopItem *shop =
                    StaticShopTbl::SharedStaticShopTbl()->static_shop_item(row->GetParm(0));
                if (!shop) {
                    GAME_CHECK_FAILED();
                    break;
                }
                if (shop->object_type() == kObjectProp) {
                    // Shop object ids start at 1 and prop types at 0: object id 11 is prop type
                    // 10.
                    GameProp *prop = PropOfType(shop->object_id() - 1);
                    if (auto *lively = dynamic_cast<GameLivelyProp *>(prop)) {
                        // This break leaves the switch, not just the test, so a tool that is
                        // finished or not meant for this pet drops the mission from both pools.
                        if (lively->complete() || !lively->IsUesedByAssignedRole(role_type)) break;
                    }
                    // A category whose outfit the pet already wears is no need.
                    if (auto *cells = dynamic_cast<GameCellsProp *>(prop)) {
                        // An index of -1 means that nothing of this category is worn.
                        if (cells->cur_index() != -1) break;
                    }
                }
                // Unlock type 0 needs no unlocking, so the mission is available without asking for
                // an economy entry.
                if (shop->unlock_type() == 0) {
                    main_list.push_back(mission);
                    break;
                }
                EconomyInfo *entry = UserInfo::SharedUserInfo()->GetEconomyList()->GetEconomyInfo(
                    static_cast<EGameEconomyId>(shop->economy_id()));
                if (!entry) {
                    GAME_CHECK_FAILED();
                    break;
                }
                (entry->unlocked() ? main_list : locked_list).push_back(mission);
                break;
            }
            case kProcessMore:
                if (!more_done_) main_list.push_back(mission);
                break;
            case kProcessShare:
                if (!share_done_) main_list.push_back(mission);
                break;
            case kProcessComment:
                // Two separate conditions: the user's stored rating rules the need out, and so
                // does having met it since the last ClearNeeds.
                if (!rated && !comment_done_) main_list.push_back(mission);
                break;
            case kProcessNever:
                break;
            // Kinds not treated above, photography among them, can be drawn at any time.
            default:
                main_list.push_back(mission);
                break;
        }
    }

    if (prefer_locked && !locked_list.empty()) {
        cur_need_ = locked_list[UniformIndex(locked_list.size())];
        return true;
    }
    // Tested here because UniformIndex cannot take a count of 0.
    if (main_list.empty()) {
        GAME_CHECK_FAILED();
        return false;
    }
    cur_need_ = main_list[UniformIndex(main_list.size())];
    return true;
}

void NeedsCollection::CheckNeedItem() {
    // The old timer goes first, so one left from the previous need cannot end the new one early.
    CancelCheckNeedItem();
    engine::Scene *scene = CurrentScene();
    if (!scene) {
        GAME_CHECK_FAILED();
        return;
    }
    // The callback captures this, so the collection has to outlive the action.
    engine::Action *check = engine::Sequence::create(
        {engine::DelayTime::create(kCheckNeedTime),
         engine::CallFunc::create([this]() { NeedItemTimeOut(kTimeOutNextDelay); })});
    // The tag is what CancelCheckNeedItem finds the timer by.
    check->setTag(kCheckNeedTag);
    scene->runAction(check);
}

void NeedsCollection::CancelCheckNeedItem() {
    engine::Scene *scene = CurrentScene();
    if (scene && scene->getActionByTag(kCheckNeedTag)) scene->stopActionByTag(kCheckNeedTag);
}

// Serves both the real timeout and an early end when the needed item is picked up; the two differ
// only in the delay before the next need.
void NeedsCollection::NeedItemTimeOut(float delay) {
    need_active_ = false;
    GameContent *stage = RoomStage();
    if (stage) {
        stage->ExitTips();
    } else {
        GAME_CHECK_FAILED();
    }
    // Cleared before the wait, so item reports arriving until the next draw match no need.
    cur_need_ = -1;
    Later(delay, [this]() { NewNeedItem(); });
}

// Credits the current need and schedules the next one. Hiding the bubble is left to NeedItemEnd,
// which knows whether a newer one has replaced it.
void NeedsCollection::NeedItemComplete() {
    CancelCheckNeedItem();
    need_active_ = false;
    // The need is let go before it is credited: a credit that fills the bar runs the pass, whose end
    // may already show the next need.
    const int met = cur_need_;
    cur_need_ = -1;
    // The flags are tested against the copy, as cur_need_ is already -1 here.
    if (met == kMoreMission) more_done_ = true;
    if (met == kShareMission) share_done_ = true;
    if (met == kCommentMission) comment_done_ = true;
    GameContent *stage = RoomStage();
    if (stage) {
        stage->FulfilRoleNeed(static_cast<EGameMissionType>(met));
    } else {
        GAME_CHECK_FAILED();
    }
    // If the pass is running when this comes due, NewNeedItem returns at once and the pass's end
    // takes over the cycle.
    Later(kCompleteNextDelay, [this]() { NewNeedItem(); });
}

// ---- item reports -----------------------------------------------------------------------------------

bool NeedsCollection::NeedItemStart(const EGameMissionType &mission, bool keep_tips) {
    bool ended = false;
    // An item without a mission (-1) ends no need, and no need means nothing to end.
    if (cur_need_ >= 0 && mission == cur_need_) {
        NeedItemTimeOut(kPickUpNextDelay);
        ended = true;
    }
    // NeedItemTimeOut has cleared need_active_ and hidden the bubble, so this runs only for items
    // that are not the need. With need 12, starting item 12 ends it and answers true; starting
    // item 7 just hides the bubble, and the need and its timer go on.
    if (need_active_ && !keep_tips) {
        GameContent *stage = RoomStage();
        if (stage) {
            stage->ExitTips();
        } else {
            GAME_CHECK_FAILED();
        }
    }
    return ended;
}

// Outfits report their shop item, not a mission, so the match goes through the need's row. With no
// current need the row is null and nothing happens.
void NeedsCollection::NeedItemStartCloth(const int &shop_item) {
    const StaticMission *row = MissionRow(cur_need_);
    if (!row || row->process_id() != kProcessUseShopItem) return;
    if (row->GetParm(0) == shop_item) NeedItemTimeOut(kPickUpNextDelay);
}

// Answers whether the item was the current need, even if its check failed and the need goes on.
// The check is called only for the needed item, but a missing one is reported for any item.
bool NeedsCollection::NeedItemEnd(const EGameMissionType &mission, const Check &check, bool keep_tips) {
    if (!need_active_) return false;
    if (!check) {
        GAME_CHECK_FAILED();
        return false;
    }
    const bool is_need = mission == cur_need_;
    GameContent *stage = RoomStage();
    if (is_need && check()) {
        // Taken before the credit. If it is 4 here and still 4 afterwards, the bubble is the old
        // one and is hidden; if it has become 5, a new need is on show and its bubble stays.
        const int shown = need_shown_count_;
        NeedItemComplete();
        // A credit that fills the bar runs the pass, whose end may already show the next need: only
        // the bubble of the need that ended is hidden.
        if (stage && need_shown_count_ == shown) stage->ExitTips();
        return true;
    }
    // Reached by an item that is not the need or whose check failed: the bubble that NeedItemStart
    // hid comes back.
    if (!keep_tips) {
        if (stage) {
            stage->EnterTips();
        } else {
            GAME_CHECK_FAILED();
        }
    }
    return is_need;
}

// ---- help -------------------------------------------------------------------------------------------

void NeedsCollection::AutoNeedHelper() {
    // Chooses the help by the kind of mission. Shop items and photography only guide the player
    // and leave the need open; more, share and comment are carried out and credited here.
    if (cur_need_ < 0) return;
    const StaticMission *row = MissionRow(cur_need_);
    if (!row) {
        GAME_CHECK_FAILED();
        return;
    }
    PlatformInterface *host = PlatformInterface::SharedPlatformInterface();
    // Answers true without looking at what the host call led to, so those three needs are credited
    // as soon as the call returns, provided the need is still active.
    const Check met = []() { return true; };
    switch (row->process_id()) {
        case kProcessUseShopItem: {
            const StaticShopItem *shop =
                StaticShopTbl::SharedStaticShopTbl()->static_shop_item(row->GetParm(0));
            if (!shop) {
                GAME_CHECK_FAILED();
                return;
            }
            if (shop->object_type() == kObjectProp) {
                HelpWithProp(shop->object_id() - 1);
            } else if (shop->object_type() == kObjectGood) {
                HelpWithGood(shop->object_id() - 1);
            } else if (shop->object_type() == kObjectMonster) {
                // An outfit is sold as the piece its monster shows: the help opens the category that
                // holds it, whose walk-through finds the outfit by the row's ObjectIndex.
                const int category = CategoryOfOutfit(row->GetParm(0));
                if (category >= 0) {
                    HelpWithProp(category);
                } else {
                    GAME_CHECK_FAILED();
                }
            }
            break;
        }
        case kProcessPhotography:
            // No step follows the switch, so the time it takes is of no interest.
            SwitchRoom(kRoomPhotography, 0.0f);
            break;
        case kProcessMore:
            host->More();
            NeedItemEnd(static_cast<EGameMissionType>(kMoreMission), met, false);
            break;
        case kProcessShare:
            host->Share();
            NeedItemEnd(static_cast<EGameMissionType>(kShareMission), met, false);
            break;
        case kProcessComment:
            host->Comment();
            NeedItemEnd(static_cast<EGameMissionType>(kCommentMission), met, false);
            break;
        default:
            break;
    }
}

void NeedsCollection::HelpWithProp(int prop_type) {
    // The table is keyed one above the prop type: type 10 reads row 11.
    const StaticProp *prop_row = StaticPropTbl::SharedStaticPropTbl()->static_prop(prop_type + 1);
    if (!prop_row || !PropOfType(prop_type)) {
        GAME_CHECK_FAILED();
        return;
    }
    if (prop_row->sub_type() == kSubTypeLively) {
        // Holds the delay of the next step counted from now, not from the step before, so it is
        // raised after each one. For prop type 5 from another room the presses come at 1.5, 1.6
        // and 1.7 seconds and the rocking at 1.8.
        float t = SwitchRoom(kRoomShower, kHelpSwitchRoomTime);
        // The care-tool list is paged from its first page to the prop's.
        std::vector<void (GameMenu::*)()> presses;
        // The page shown at the start is unknown, so the presses first run to an end of the list:
        // types 0 to 3 stop at the top, 4 to 7 come one page back down, and higher ones go to the
        // bottom.
        if (prop_type <= 3) {
            presses = {&GameMenu::HandleShowerArrowUp, &GameMenu::HandleShowerArrowUp};
        } else if (prop_type <= 7) {
            presses = {&GameMenu::HandleShowerArrowUp, &GameMenu::HandleShowerArrowUp,
                       &GameMenu::HandleShowerArrowDown};
        } else {
            presses = {&GameMenu::HandleShowerArrowDown, &GameMenu::HandleShowerArrowDown};
        }
        for (auto press : presses) {
            PressLater(t, press);
            t += kHelpPressTime;
        }
        Later(t, [prop_type]() {
            GameProp *prop = PropOfType(prop_type);
            if (prop) RockNode(prop->node());
        });
        return;
    }
    if (prop_row->sub_type() != kSubTypeCells) return;

    float t = SwitchRoom(kRoomDressup, kHelpSwitchDressupTime);
    // Only the categories 10, 14 and 15 need the list moved; for the others the tap follows
    // straight after the room switch.
    if (prop_type == 10) {
        PressLater(t, &GameMenu::HandleDressupArrowUp);
        t += kHelpListPressTime;
    } else if (prop_type == 14 || prop_type == 15) {
        PressLater(t, &GameMenu::HandleDressupArrowDown);
        t += kHelpListPressTime;
    }
    // The category opens as if tapped, then the outfit list goes to the needed outfit.
    Later(t, [prop_type]() {
        GameProp *prop = PropOfType(prop_type);
        if (!prop) return;
        // Begin and end are sent as a pair, since together they make up the tap.
        prop->UserTouchBegin(0, engine::Vec2::ZERO, 0);
        prop->UserTouchEnd(0, engine::Vec2::ZERO);
        RockNode(prop->node());
    });
    // Gives the category time to open before its outfit list is moved and searched.
    t += kHelpOpenCategoryTime;
    // The need is read now and its index captured, so the steps below keep to this outfit even if
    // the need changes before they run.
    const StaticMission *row = MissionRow(cur_need_);
    const StaticShopItem *shop =
        row ? StaticShopTbl::SharedStaticShopTbl()->static_shop_item(row->GetParm(0)) : nullptr;
    const int index = shop ? shop->object_index() : 0;
    // Indexes up to 2 are sought at the upper end of the list, higher ones at the lower. For prop
    // type 10 and index 4 from another room: category arrow at 1.7 seconds, tap at 1.9, down arrow
    // at 2.4, rocking at 2.6.
    PressLater(t, index <= 2 ? &GameMenu::HandleSubMenuArrowUp : &GameMenu::HandleSubMenuArrowDown);
    t += kHelpListPressTime;
    Later(t, [index]() {
        GameMenu *menu = ToolMenu();
        engine::ui::ListView *list = menu ? menu->sub_menu_list() : nullptr;
        // The list's cells are found by tag, which has to equal the outfit's object index.
        engine::Node *cell = list ? list->getChildByTag(index) : nullptr;
        if (!cell) {
            GAME_CHECK_FAILED();
            return;
        }
        RockNode(cell);
    });
}

// Goods 0 and 1 need the list moved up, 4 and 5 down, and the rest no press. Good 4 from another
// room gets its arrow at 1.5 seconds and rocks at 1.7; with the room already shown the times are
// 0.5 and 0.7.
void NeedsCollection::HelpWithGood(int good_type) {
    float t = SwitchRoom(kRoomInteractive, kHelpSwitchRoomTime);
    if (good_type == 0 || good_type == 1) {
        PressLater(t, &GameMenu::HandleInteractiveArrowUp);
        t += kHelpListPressTime;
    } else if (good_type == 4 || good_type == 5) {
        PressLater(t, &GameMenu::HandleInteractiveArrowDown);
        t += kHelpListPressTime;
    }
    Later(t, [good_type]() {
        // Looked up when due, so the object is the one the collection holds at that moment.
        GameGood *good =
            RuntimeInfo::SharedGoodCollection()->game_good(static_cast<EGameGoodType>(good_type));
        if (!good) {
            GAME_CHECK_FAILED();
            return;
        }
        RockNode(good->node());
    });
}
