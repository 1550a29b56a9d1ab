/*
 * Runs the shop's unlock offers, pays coin rewards and fills the pet's progress bar up to the pass
 * that follows a full bar. An unlock goes from ConsumeEconomyForShop through one of the offers to
 * UnlockSucceeded, which books it, starts the celebration and passes the caller's callback along.
 * Keyed progress first clears a cool-down, then goes through the bar's animation to
 * ProgressArrived, where a full bar starts a chain of callbacks that ends in PassEnd.
 * pass_running_ refuses further points during that chain. EconomyTick has to run for the
 * cool-downs to expire.
 */
#include "Implementary/GameObject/Economy/EconomyManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/GameString.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticGood.h"
#include "Implementary/Data/Static/StaticGoodTbl.h"
#include "Implementary/Data/Static/StaticMission.h"
#include "Implementary/Data/Static/StaticProp.h"
#include "Implementary/Data/Static/StaticPropTbl.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/Data/Static/StaticShopItem.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Implementary/GameObject/Mission/GameMission.h"
#include "Implementary/GameObject/Prop/GameProp.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/Play/RewardView.h"
#include "Implementary/Screen/Play/ShopView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/base/Log.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

namespace {

// Unlock kinds and durations of a shop row.
const int kUnlockByCoins = 1;
const int kUnlockByMiniGame = 2;
const int kUnlockByVideo = 3;
// The limit decides how UnlockSucceeded books the purchase: only kLimitForGood passes true to
// EconomyConsume, and only kLimitForOneUse locks the entry again straight afterwards.
const int kLimitForGood = 1;
const int kLimitForRun = 2;
const int kLimitForOneUse = 3;
// These repeat the values of EGameObjectType (room 1, prop 3, good 5, painting 9) and must stay
// equal to them, since the shop rows' object types are compared with them.
const int kObjectRoom = 1;
const int kObjectProp = 3;
const int kObjectGood = 5;
const int kObjectPainting = 9;
// Compared with a mission's process id; for such a mission, parameter 0 is read as a shop item id.
const int kMissionUseShopItem = 3;

// Texts of the unlock offers.
const int kTextUnlockForCoins = 2;
const int kTextNotEnoughCoins = 6;
const int kTextNoVideo = 10;

// The pet's reactions to progress.
const int kRoleAniNoProgress = 14;
const int kRoleAniProgress = 15;

const char *const kRewardLayout = "common/Ani_glob.csb";
const float kRewardCoinScale = 0.4f;
const int kPassCoinAnimation = 100;

EconomyList *Economy() {
    return UserInfo::SharedUserInfo()->GetEconomyList();
}

// A missing text row gives an empty string, so a message still opens, just without words.
std::string Text(int id) {
    GameString *row = GameStringTbl::SharedGameStringTbl()->game_string(id);
    return row ? row->GetLanguageText() : std::string();
}

template <typename T>
T *LiveView(int view_id) {
    // The result can be null, so callers test it. Callbacks look their view up again instead of
    // keeping a pointer, because the view may be gone by the time they run.
    return ViewManager::SharedLayoutManager()->logic_cast<T>(view_id);
}

FrameMenuView *FrameMenu() {
    return LiveView<FrameMenuView>(FrameMenuView::kViewId);
}

GameContent *RoomStage() {
    return LiveView<GameContent>(GameContent::kViewId);
}

GameMenu *ToolMenu() {
    return LiveView<GameMenu>(GameMenu::kViewId);
}

bool IsChinese() {
    return GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordChinese, false);
}

// The reward art: the coins on the image of the reward layout, cloned for the pop-up. Null (logged)
// when the layout or its image is missing.
engine::ui::ImageView *RewardImage(int coins) {
    engine::Node *layout = engine::ui::LayoutReader::createNode(kRewardLayout);
    if (!layout) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    // The layout carries one image per language; both are expected to hold a child named "coin"
    // for the amount.
    auto *image = dynamic_cast<engine::ui::ImageView *>(
        engine::ui::Helper::seekNodeByName(layout, IsChinese() ? "Image_1_cn" : "Image_1"));
    if (!image) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    const std::string amount = std::to_string(coins);
    engine::Node *label = engine::ui::Helper::seekNodeByName(image, "coin");
    // The amount label may be a bitmap font or a plain text, and each type has its own setString.
    // Any other node keeps its content and only gets the scale below.
    if (auto *bmf = dynamic_cast<engine::ui::TextBMFont *>(label)) {
        bmf->setString(amount);
    } else if (auto *text = dynamic_cast<engine::ui::Text *>(label)) {
        text->setString(amount);
    }
    if (label) label->setScale(kRewardCoinScale);
    image->setVisible(true);
    // The clone is taken last so that it carries the amount, the scale and the visibility set
    // above. The original stays a child of the layout it was loaded with.
    return dynamic_cast<engine::ui::ImageView *>(image->clone());
}

}  // namespace

// ---- set-up and tick --------------------------------------------------------------------------------

void EconomyManager::InitEconomyManager() {
    ResetUserProgressCheckInfo();
}

void EconomyManager::ClearEconomyManager() {
    ResetUserProgressCheckInfo();
}

void EconomyManager::ResetUserProgressCheckInfo() {
    // A key without an entry counts as ready, so after this every source of progress can earn at
    // once.
    progress_check_info_.clear();
}

bool EconomyManager::EconomyTick(float dt) {
    // Each entry holds the time since its key last earned. Without this tick a key that has earned
    // once would stay refused, as its time would remain at 0.
    for (auto &entry : progress_check_info_) entry.second += static_cast<double>(dt);
    return true;
}

// ---- unlock flow ------------------------------------------------------------------------------------

bool EconomyManager::ConsumeEconomyForShop(const int &shop_item, const Callback &on_done,
                                           const Callback &on_cancel, const engine::Vec2 &from_world) {
    // True means the item was already unlocked and on_done has run. False also covers an offer
    // that has just opened: its outcome arrives later through the callbacks, so a caller must not
    // read false as a refusal by the player.
    const StaticShopItem *row = StaticShopTbl::SharedStaticShopTbl()->static_shop_item(shop_item);
    if (!row) {
        GAME_CHECK_FAILED();
        return false;
    }
    // Economy id 0 marks a row without a price; nothing is offered and neither callback runs.
    if (row->economy_id() == 0) return false;
    EconomyInfo *entry = Economy()->GetEconomyInfo(static_cast<EGameEconomyId>(row->economy_id()));
    if (!entry) {
        GAME_CHECK_FAILED();
        return false;
    }
    if (entry->unlocked()) {
        if (on_done) on_done();
        return true;
    }
    const int item = shop_item;
    const engine::Vec2 from = from_world;
    // The callback holds its own copies of the item, the point and on_done, because it runs after
    // the player answers, when the caller's references may no longer exist. It also holds this, so
    // the manager has to outlive an open offer.
    Callback succeed = [this, item, on_done, from]() { UnlockSucceeded(item, on_done, from); };
    switch (row->unlock_type()) {
        case kUnlockByCoins:
            OfferCoins(item, succeed, on_cancel);
            break;
        case kUnlockByMiniGame:
            OfferMiniGame(succeed, on_cancel);
            break;
        case kUnlockByVideo:
            OfferVideo(item, succeed, on_cancel);
            break;
        default:
            break;
    }
    return false;
}

// An item with an icon gets the cost message and is checked against the balance on confirmation.
// An item without one is checked now and gets either the yes/no question or the "not enough"
// message.
void EconomyManager::OfferCoins(int shop_item, const Callback &succeed, const Callback &on_cancel) {
    MsgBoxView *box = LiveView<MsgBoxView>(MsgBoxView::kViewId);
    if (!box) {
        GAME_CHECK_FAILED();
        return;
    }
    const StaticShopItem *row = StaticShopTbl::SharedStaticShopTbl()->static_shop_item(shop_item);
    const EGameEconomyId id = static_cast<EGameEconomyId>(row->economy_id());
    // Reads the balance anew at each call, so coins won or spent while the message is open count.
    // A balance equal to the price is enough: 50 coins cover 50, 49 do not. A missing entry counts
    // as not covered.
    auto covered = [id]() {
        EconomyInfo *entry = Economy()->GetEconomyInfo(id);
        return entry && Economy()->coins() >= entry->Consume(kWealthCoin);
    };
    // Passes on_cancel as the callback of the OK message, so the caller hears of the failed
    // purchase through that message and not at once.
    auto not_enough = [on_cancel]() {
        MsgBoxView *box = LiveView<MsgBoxView>(MsgBoxView::kViewId);
        if (!box) {
            GAME_CHECK_FAILED();
            return;
        }
        box->ShowMsgWithOk(Text(kTextNotEnoughCoins), on_cancel, true, false, false, false);
    };
    if (row->icon_tex_id() != 0) {
        // The coins are counted when the player confirms, not when the offer shows.
        box->ShowCostCoinMsg(shop_item, [covered, succeed, not_enough]() {
            if (covered()) {
                succeed();
            } else {
                not_enough();
            }
        });
    } else if (!covered()) {
        not_enough();
    } else {
        box->ShowMsgWithYN(Text(kTextUnlockForCoins), succeed, Callback(), false, false);
    }
}

void EconomyManager::OfferMiniGame(const Callback &succeed, const Callback &on_cancel) {
    MsgBoxView *box = LiveView<MsgBoxView>(MsgBoxView::kViewId);
    if (!box) {
        GAME_CHECK_FAILED();
        return;
    }
    // Confirming hands both callbacks to the mini game, so from then on its outcome decides
    // between succeed and on_cancel.
    box->ShowMiniGameMsg(
        [succeed, on_cancel]() { ScreenManager::SharedSceneManager()->EnterMiniGame(succeed, on_cancel); });
}

void EconomyManager::OfferVideo(int shop_item, const Callback &succeed, const Callback &on_cancel) {
    const StaticShopItem *row = StaticShopTbl::SharedStaticShopTbl()->static_shop_item(shop_item);
    EconomyInfo *entry = Economy()->GetEconomyInfo(static_cast<EGameEconomyId>(row->economy_id()));
    const bool video = PlatformInterface::SharedPlatformInterface()->CanPlayVideo();
    // ShowShopLock stores this flag when it draws the badge. Reading it here keeps the offer in
    // line with the badge the player tapped, even if the availability of videos has changed since
    // then.
    const bool badge_on_video = entry->video();
    if (!badge_on_video) {
        OfferMiniGame(succeed, on_cancel);
        if (on_cancel) on_cancel();
        return;
    }
    MsgBoxView *box = LiveView<MsgBoxView>(MsgBoxView::kViewId);
    if (!box) {
        GAME_CHECK_FAILED();
        return;
    }
    if (video) {
        // The unlock hangs on the callback given to PlayVideoAD, not on the confirmation, so
        // agreeing to watch does not unlock anything by itself.
        box->ShowVideoMsg([succeed]() { PlatformInterface::SharedPlatformInterface()->PlayVideoAD(succeed); },
                          false);
        return;
    }
    // The badge promised a video but none can play now: the player is told so, and on_cancel runs
    // at once without waiting for the message to close.
    box->ShowMsgWithOk(Text(kTextNoVideo), Callback(), true, true, false, false);
    if (on_cancel) on_cancel();
}

// Books the purchase first and celebrates second, so a missing view cannot undo the unlock. With
// an icon and a start point the order is EnterUnlock, then EnterUnlockComplete, then on_done; each
// step receives the next one as its callback.
void EconomyManager::UnlockSucceeded(int shop_item, const Callback &on_done, const engine::Vec2 &from_world) {
    const StaticShopItem *row = StaticShopTbl::SharedStaticShopTbl()->static_shop_item(shop_item);
    if (!row) {
        GAME_CHECK_FAILED();
        return;
    }
    const EGameEconomyId id = static_cast<EGameEconomyId>(row->economy_id());
    EconomyList *economy = Economy();
    switch (row->limit_type()) {
        case kLimitForGood:
            engine::Log::debug(kGameLogTag, "mmmmmmm1============%d", economy->coins());
            economy->EconomyConsume(id, true);
            engine::Log::debug(kGameLogTag, "mmmmmmm2============%d", economy->coins());
            break;
        case kLimitForRun:
            engine::Log::debug(kGameLogTag, "mmmmmmm3============%d", economy->coins());
            economy->EconomyConsume(id, false);
            engine::Log::debug(kGameLogTag, "mmmmmmm4============%d", economy->coins());
            break;
        case kLimitForOneUse: {
            engine::Log::debug(kGameLogTag, "mmmmmmm5============%d", economy->coins());
            economy->EconomyConsume(id, false);
            // Unlocked for this one use: the next use asks again.
            EconomyInfo *entry = economy->GetEconomyInfo(id);
            // Has to follow EconomyConsume, since it takes back the unlocked state for the next
            // use. The caller still gets on_done for this use.
            if (entry) entry->set_unlocked(false);
            engine::Log::debug(kGameLogTag, "mmmmmmm6============%d", economy->coins());
            break;
        }
        default:
            break;
    }
    if (row->unlock_type() == kUnlockByCoins) {
        FrameMenuView *frame_menu = FrameMenu();
        if (frame_menu) {
            // Comes after the booking above, so the coin display is refreshed from the new
            // balance.
            frame_menu->RefreshCoinTips();
        } else {
            GAME_CHECK_FAILED();
        }
    }
    ShopView *shop = LiveView<ShopView>(ShopView::kViewId);
    if (!shop) {
        // Without the celebration the unlock still reaches its caller.
        GAME_CHECK_FAILED();
        if (on_done) on_done();
        return;
    }
    Callback then = on_done;
    // Vec2::ZERO stands for "no start point": EnterUnlockComplete is then left out and on_done
    // directly follows the first step. A real point at exactly (0, 0) is treated the same way.
    if (from_world != engine::Vec2::ZERO) {
        const engine::Vec2 from = from_world;
        then = [from, on_done]() {
            // Looked up again because this runs when the first step has ended; if the shop view is
            // gone by then, on_done is called directly so that the caller is not left waiting.
            ShopView *shop = LiveView<ShopView>(ShopView::kViewId);
            if (shop) {
                shop->EnterUnlockComplete(from, on_done);
            } else if (on_done) {
                on_done();
            }
        };
    }
    // Without an icon there is nothing for EnterUnlock to show, so the next step starts right
    // away.
    if (row->icon_tex_id() != 0) {
        shop->EnterUnlock(shop_item, then);
    } else if (then) {
        then();
    }
}

bool EconomyManager::IsShopItemUnlock(const int &shop_item) {
    const StaticShopItem *row = StaticShopTbl::SharedStaticShopTbl()->static_shop_item(shop_item);
    if (!row) {
        GAME_CHECK_FAILED();
        return false;
    }
    EconomyInfo *entry = Economy()->GetEconomyInfo(static_cast<EGameEconomyId>(row->economy_id()));
    if (!entry) {
        GAME_CHECK_FAILED();
        return false;
    }
    return entry->unlocked();
}

bool EconomyManager::IsCurRoomLock() {
    const EGameRoomType room = RuntimeInfo::SharedRuntimeInfo()->GetCurPlayRoom();
    // No current room, a room without info and a room with economy id 0 all answer "not locked";
    // only an existing entry that is still locked answers true.
    if (room == kRoomNone) return false;
    RoomInfo *info = UserInfo::SharedUserInfo()->GetRoomList()->room(room);
    if (!info || info->GetRoomEconomyId() == 0) return false;
    EconomyInfo *entry = info->GetRoomEconomy();
    if (!entry) {
        GAME_CHECK_FAILED();
        return false;
    }
    return !entry->unlocked();
}

// Returns 0 for "no price", for an unknown object type and for an object without info, so a caller
// cannot tell these apart.
int EconomyManager::GetEconomyIdFromObj(int object_type, int id) {
    UserInfo *user = UserInfo::SharedUserInfo();
    switch (object_type) {
        case kObjectRoom: {
            // Object ids of rooms, props and goods count from 1 while their enums count from 0,
            // hence the - 1: prop id 3 reads item 2. Painting ids are used unchanged.
            RoomInfo *info = user->GetRoomList()->room(static_cast<EGameRoomType>(id - 1));
            return info ? info->GetRoomEconomyId() : 0;
        }
        case kObjectProp: {
            PropInfo *info = user->GetItemList()->item(static_cast<EGamePropType>(id - 1));
            return info ? info->GetPropEconomyId() : 0;
        }
        case kObjectGood: {
            GoodInfo *info = user->GetGoodList()->good(static_cast<EGameGoodType>(id - 1));
            return info ? info->GetGoodEconomyId() : 0;
        }
        case kObjectPainting: {
            PaintingInfo *info = user->GetPaintingList()->painting_info(static_cast<EPaintingId>(id));
            return info ? info->GetPaintingEconomyId() : 0;
        }
        default:
            return 0;
    }
}

EconomyInfo *EconomyManager::GetEconomyForRoom(const EGameRoomType &room) {
    RoomInfo *info = UserInfo::SharedUserInfo()->GetRoomList()->room(room);
    return info ? info->GetRoomEconomy() : nullptr;
}

// ---- coin rewards -----------------------------------------------------------------------------------

void EconomyManager::ProduceEconomy(int economy_id, const Callback &on_done) {
    // The reward is produced before anything is shown, so the pop-up only presents the result;
    // when it cannot open, the coins are not lost.
    const int coins = Economy()->EconomyProduce(static_cast<EGameEconomyId>(economy_id)).coins;
    ViewManager *views = ViewManager::SharedLayoutManager();
    if (coins > 0 && views->ExsitLayout(kViewReward)) {
        RewardView *reward = views->logic_cast<RewardView>(RewardView::kViewId);
        if (reward) {
            // on_done now belongs to the reward view, so this path returns without calling it;
            // falling through would run it twice. The image may be null when the reward layout is
            // incomplete.
            reward->EnterReward(coins, RewardImage(coins), on_done);
            return;
        }
        GAME_CHECK_FAILED();
    }
    // Nothing to show still lets the caller go on: a full-bar pass must always end.
    if (on_done) on_done();
}

void EconomyManager::ProduceEconomyForRoom(const EGameRoomType &room, const Callback &on_done) {
    RoomList *rooms = UserInfo::SharedUserInfo()->GetRoomList();
    RoomInfo *info = rooms->room(room);
    if (!info) {
        GAME_CHECK_FAILED();
        return;
    }
    // A room without a price has nothing to pay; the caller still goes on.
    const int economy_id = info->GetRoomEconomyId();
    if (economy_id == 0) {
        if (on_done) on_done();
    } else {
        ProduceEconomy(economy_id, on_done);
    }
    // Runs as soon as the reward has been started, without waiting for its pop-up to close. For a
    // room without a price, on_done has already run at this point.
    rooms->RoomPassComplate(room);
}

void EconomyManager::ProduceEconomyForCurRoom(const Callback &on_done) {
    // The room comes from GetPassRoom, not from the room being played, which IsCurRoomLock reads
    // from RuntimeInfo.
    ProduceEconomyForRoom(
        static_cast<EGameRoomType>(UserInfo::SharedUserInfo()->GetRoomList()->GetPassRoom()), on_done);
}

void EconomyManager::ProduceEconomyForMission(const EGameMissionType &mission, const Callback &on_done) {
    MissionInfo *info = UserInfo::SharedUserInfo()->GetMissionList()->mission(mission);
    const StaticMission *row = info ? info->static_mission() : nullptr;
    if (!row) {
        GAME_CHECK_FAILED();
        return;
    }
    ProduceEconomy(row->economy_id(), on_done);
}

void EconomyManager::ProduceEconomyForCurMission(const Callback &on_done) {
    GameMission *mission = RuntimeInfo::SharedMissionCollection()->cur_mission();
    if (!mission) {
        GAME_CHECK_FAILED();
        return;
    }
    ProduceEconomyForMission(mission->mission_type(), on_done);
}

// ---- user progress ----------------------------------------------------------------------------------

GameRole *EconomyManager::CurrentRole() {
    return RuntimeInfo::SharedRoleCollection()->cur_game_role_;
}

engine::Vec2 EconomyManager::PetPoint() {
    GameRole *role = CurrentRole();
    // Without a pet the point falls back to the origin plus the offset, so progress still gets a
    // start point for its animation.
    engine::Vec2 point = role ? role->GetWorldPosAR() : engine::Vec2::ZERO;
    return point + engine::Vec2(0.0f, kPetPointOffsetY);
}

void EconomyManager::PlayRoleReaction(int ani) {
    GameRole *role = CurrentRole();
    // A reaction plays only when the pet's priority check lets it through, so it cannot cut off an
    // animation that ranks higher.
    if (role && role->CheckRoleAniPriority(ani)) role->PlayRoleAni(ani, false, nullptr, true);
}

// Answers whether the key may earn now and, if so, restarts its cool-down; a refusal leaves the
// running time as it is. A key never seen passes at once, and one whose time equals
// kProgressCoolDown exactly passes too.
bool EconomyManager::UpdateUserProgress(int key) {
    auto it = progress_check_info_.find(key);
    if (it != progress_check_info_.end() && it->second < kProgressCoolDown) return false;
    progress_check_info_[key] = 0.0;
    return true;
}

// Starts the bar's animation and returns true once the points are accepted; they are added to the
// economy later, in ProgressArrived. False means a pass is running and the points are dropped.
bool EconomyManager::AddUserProgress(int points, const engine::Vec2 &from_world) {
    if (pass_running_) return false;
    // Asked before the points are added, so the interface can be locked while they still fly to
    // the bar. Setting the flag here also refuses other points that would land between this call
    // and the end of the pass.
    pass_running_ = Economy()->IsAddProgressFull(points);
    if (pass_running_) {
        GameScreen *screen = GameScreen::RunningScreen();
        // Pairs with UnlockUi(true) in PassEnd, as do the ExitAllUI, EnterRolePass and NeedEnd
        // calls below with their counterparts there. A step added to one side needs its match on
        // the other.
        if (screen) screen->LockUi(true);
        FrameMenuView *frame_menu = FrameMenu();
        if (frame_menu) {
            frame_menu->ExitAllUI(false);
        } else {
            GAME_CHECK_FAILED();
        }
        GameMenu *tool_menu = ToolMenu();
        if (tool_menu) {
            tool_menu->ExitAllUI();
        } else {
            GAME_CHECK_FAILED();
        }
        GameContent *stage = RoomStage();
        if (stage) {
            stage->ExitTips();
            stage->EnterRolePass();
        } else {
            GAME_CHECK_FAILED();
        }
        RuntimeInfo::SharedNeedsCollection()->NeedEnd();
    }
    FrameMenuView *frame_menu = FrameMenu();
    if (frame_menu) {
        frame_menu->AddProgress(
            points, from_world, [this, points]() { ProgressArrived(points); }, false);
    } else {
        // Without the bar the points arrive at once, so a full bar still gets its pass.
        GAME_CHECK_FAILED();
        ProgressArrived(points);
    }
    return true;
}

void EconomyManager::ProgressArrived(int points) {
    EconomyList *economy = Economy();
    // The points are added here, once the animation has delivered them. Unless they fill the bar,
    // nothing more happens; otherwise the bar is moved on before the reward chain starts.
    if (!economy->AddUserProgress(points)) return;
    economy->UpgradeUserProgress();
    // Each step of the pass starts when the one before ends; a missing view or pet only skips its
    // own step, so the pass always ends and gives the input back.
    ProduceEconomy(kPassEconomyId, [this]() {
        // The lambdas are nested from first to last step: reward, full-bar effect, the pet's
        // RoleOnPass, the coin animation, PassEnd. Each takes its view or pet only when it starts,
        // since either may have changed during the step before.
        auto after_effect = [this]() {
            auto after_pass_animation = [this]() {
                FrameMenuView *frame_menu = FrameMenu();
                if (frame_menu) {
                    frame_menu->AutoAddCoin(kPassCoinAnimation, [this]() { PassEnd(); });
                } else {
                    PassEnd();
                }
            };
            GameRole *role = CurrentRole();
            if (role) {
                role->RoleOnPass(after_pass_animation);
            } else {
                after_pass_animation();
            }
        };
        FrameMenuView *frame_menu = FrameMenu();
        if (frame_menu) {
            frame_menu->ProgressFullEffect(after_effect);
        } else {
            after_effect();
        }
    });
}

void EconomyManager::PassEnd() {
    FrameMenuView *frame_menu = FrameMenu();
    if (frame_menu) frame_menu->EnterAllUI();
    GameMenu *tool_menu = ToolMenu();
    if (tool_menu) {
        tool_menu->EnterAllUI();
    } else {
        GAME_CHECK_FAILED();
    }
    GameContent *stage = RoomStage();
    if (stage) {
        stage->ExitRolePass();
    } else {
        GAME_CHECK_FAILED();
    }
    // Cleared before the jigsaw and NeedStart below, because AddUserProgress refuses points while
    // it is set and would drop progress that came out of those steps.
    pass_running_ = false;
    if (frame_menu) frame_menu->GetOneJigsawForRolePass();
    RuntimeInfo::SharedNeedsCollection()->NeedStart();
    GameScreen *screen = GameScreen::RunningScreen();
    // Input is given back last, when the menus, the stage and the needs are all restored, so the
    // player cannot act on a half-restored screen.
    if (screen) screen->UnlockUi(true);
}

bool EconomyManager::AddUserProgress(int key, int points, const engine::Vec2 &from_world) {
    GameRole *role = CurrentRole();
    // Runs on every attempt, even if the key is still cooling down and no points follow.
    if (role) role->CheckRoleRest();
    // The cool-down restarts here, before the points are offered, so an attempt during a running
    // pass uses up the key's turn as well.
    if (!UpdateUserProgress(key)) return false;
    return AddUserProgress(points, from_world);
}

// True has two meanings: the points were accepted, or they were not but the good is the one the
// current need asks for. A caller can therefore go on serving the need while the good's key is
// cooling down.
bool EconomyManager::AddUserProgressForGood(const EGameGoodType &good) {
    if (AddUserProgress(GoodProgressKey(good), kItemPoints, PetPoint())) return true;
    PlayRoleReaction(kRoleAniNoProgress);
    // The enum counts from 0 and the table from 1, so good 4 reads row 5. The need below is
    // shifted in the same way before it is compared with the mission id.
    const StaticGood *row = StaticGoodTbl::SharedStaticGoodTbl()->static_good(good + 1);
    if (!row) {
        GAME_CHECK_FAILED();
        return false;
    }
    if (!CurrentRole()) {
        GAME_CHECK_FAILED();
        return false;
    }
    return row->mission_id() == RuntimeInfo::SharedNeedsCollection()->cur_need() + 1;
}

bool EconomyManager::AddUserProgressForProp(const EGamePropType &prop) {
    GameProp *object = dynamic_cast<GameProp *>(RuntimeInfo::SharedPropCollection()->game_prop(prop));
    const StaticProp *row = StaticPropTbl::SharedStaticPropTbl()->static_prop(prop + 1);
    if (!row) {
        GAME_CHECK_FAILED();
        return false;
    }
    const EGameMissionType need =
        static_cast<EGameMissionType>(RuntimeInfo::SharedNeedsCollection()->cur_need());
    // A tool that serves the current need among others but does not meet it earns nothing for now. No
    // need (-1) is no mission, so a take-off skin's 0 does not serve it.
    const std::vector<int> &missions = row->mission_ids();
    // With mission ids 2 and 5 and need 1, the search looks for 2 and finds it, so the prop must
    // also pass IsCurMission(1) to earn. With need 3 it looks for 4, finds nothing, and the prop
    // earns as usual.
    const bool serves_need =
        need >= 0 && std::find(missions.begin(), missions.end(), need + 1) != missions.end();
    // Props with fewer than two missions skip this test. A prop missing from the collection counts
    // as not meeting the need. Returning here leaves the prop's cool-down untouched, so it can
    // still earn once it does meet the need.
    if (missions.size() >= 2 && serves_need && !(object && object->IsCurMission(need))) {
        PlayRoleReaction(kRoleAniNoProgress);
        return false;
    }
    const bool added = AddUserProgress(PropProgressKey(prop), kItemPoints, PetPoint());
    PlayRoleReaction(added ? kRoleAniProgress : kRoleAniNoProgress);
    return added;
}

bool EconomyManager::AddUserProgressForTouch() {
    return AddUserProgress(kTouchProgressKey, kTouchPoints, PetPoint());
}

bool EconomyManager::AddUserProgressForMission(const EGameMissionType &mission,
                                               const engine::Vec2 &from_world) {
    MissionInfo *info = UserInfo::SharedUserInfo()->GetMissionList()->mission(mission);
    const StaticMission *row = info ? info->static_mission() : nullptr;
    if (!row) {
        GAME_CHECK_FAILED();
        return false;
    }
    if (row->process_id() == kMissionUseShopItem) {
        // The item's own progress for this hour is spent with the need.
        const StaticShopItem *shop = StaticShopTbl::SharedStaticShopTbl()->static_shop_item(row->GetParm(0));
        if (!shop) {
            GAME_CHECK_FAILED();
        } else if (shop->object_type() == kObjectProp) {
            // Goods use their object id as the key and props add 5: good 3 has key 3, prop 3 has
            // key 8. The answer is ignored, because the mission's points are due whether or not
            // the item was ready; a key still cooling down just keeps its time.
            UpdateUserProgress(shop->object_id() + 5);
        } else if (shop->object_type() == kObjectGood) {
            UpdateUserProgress(shop->object_id());
        }
    }
    if (CurrentRole()) {
        PlayRoleReaction(kRoleAniProgress);
    } else {
        GAME_CHECK_FAILED();
    }
    // Called without a key, so missions have no cool-down and only a running pass refuses their
    // points.
    return AddUserProgress(kMissionPoints, from_world);
}

// First, second and third place earn 30, 20 and 10 points, with no cool-down. Any other place, 0
// included, earns nothing and answers false.
bool EconomyManager::AddUserProgressForCompetition(int place) {
    int points = 0;
    switch (place) {
        case 1:
            points = 30;
            break;
        case 2:
            points = 20;
            break;
        case 3:
            points = 10;
            break;
        default:
            return false;
    }
    return AddUserProgress(points, PetPoint());
}

bool EconomyManager::IsVideoShopItem(int shop_item) {
    const StaticShopItem *shop = StaticShopTbl::SharedStaticShopTbl()->static_shop_item(shop_item);
    return shop && shop->unlock_type() == kUnlockByVideo;
}

// True means the badge now shows the item's state: hidden when unlocked, otherwise visible with
// the picture for its unlock kind. An unknown item or entry answers false and leaves the badge as
// it was.
bool EconomyManager::ShowShopLock(int shop_item, engine::Node *badge, int video_res) {
    const StaticShopItem *shop = StaticShopTbl::SharedStaticShopTbl()->static_shop_item(shop_item);
    EconomyInfo *economy =
        shop ? Economy()->GetEconomyInfo(static_cast<EGameEconomyId>(shop->economy_id())) : nullptr;
    if (!economy) return false;
    if (economy->unlocked()) {
        badge->setVisible(false);
        return true;
    }
    // Made visible before the picture is known, so a false answer from here on leaves the badge
    // showing whatever texture it had.
    badge->setVisible(true);
    int res_id = 0;
    switch (shop->unlock_type()) {
        case kUnlockByCoins:
            res_id = 705;
            break;
        case kUnlockByMiniGame:
            res_id = 707;
            break;
        case kUnlockByVideo: {
            const bool video = PlatformInterface::SharedPlatformInterface()->can_play_video();
            res_id = video ? video_res : 704;
            // OfferVideo reads this flag, so for a video item the badge has to be drawn before the
            // offer. With no video available the badge takes resource 704 and the offer turns to
            // the mini game.
            economy->set_video(video);
            break;
        }
        default:
            return false;
    }
    auto *image = dynamic_cast<engine::ui::ImageView *>(badge);
    const StaticRes *res = StaticResTbl::SharedStaticResTbl()->static_res(res_id);
    // The texture can only be set on an ImageView, so a badge of another node type answers false
    // even though its visibility has been changed.
    if (!image || !res) return false;
    image->loadTexture(res->GetLanguageRes(),
                       static_cast<engine::ui::TextureResType>(res->texture_res_type()));
    return true;
}
