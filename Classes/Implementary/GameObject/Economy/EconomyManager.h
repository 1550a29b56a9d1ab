#pragma once
// The economy flows on top of the saved economy state: the unlock of a locked shop item (pay coins,
// watch a rewarded video or win a mini game), coin rewards in the reward pop-up, and the user-progress
// bar, whose points each item earns at most once per hour of running time and whose full bar gives
// the pet's pass (coins, a celebration, maybe a jigsaw piece). Held by value in the runtime hub, whose
// game state machine ticks it every frame.
#include <functional>
#include <map>

#include "Implementary/Data/EGameGoodType.h"
#include "Implementary/Data/EGameMissionType.h"
#include "Implementary/Data/EGamePropType.h"
#include "Implementary/Data/EGameRoomType.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

class EconomyInfo;
class GameRole;
class StaticShopItem;

class EconomyManager : public engine::Ref {
public:
    using Callback = std::function<void()>;

    // Seconds of running time before a progress key may earn progress again.
    static constexpr double kProgressCoolDown = 3600.0;
    // A full bar.
    static constexpr int kFullProgress = 100;
    // The economy entry whose coins a full bar pays.
    static constexpr int kPassEconomyId = 86;
    // Points by source.
    static constexpr int kItemPoints = 10;
    static constexpr int kTouchPoints = 5;
    static constexpr int kMissionPoints = 20;
    // The progress key of a touch on the pet (shared with prop 15).
    static constexpr int kTouchProgressKey = 21;
    // Progress earned from the pet flies from this far above its anchor.
    static constexpr float kPetPointOffsetY = 450.0f;

    EconomyManager() = default;
    ~EconomyManager() override = default;

    // Launch and shutdown; the tool menu also calls the clear when it refreshes its room buttons.
    void InitEconomyManager();
    void ClearEconomyManager();
    void ResetUserProgressCheckInfo();

    // Adds the frame time to every key's seconds; answers true.
    bool EconomyTick(float dt);

    // A shop item's lock badge: hidden when its entry is unlocked, otherwise shown with the picture
    // of its unlock kind (coins 705, mini game 707, video `video_res` or 704 by the host's last
    // answer, which the entry keeps). False when the shop row, the entry, the kind or the picture is
    // missing. Tools and goods show 703 for a video; the wardrobe's skins show 706.
    static constexpr int kVideoBadgeRes = 703;
    static bool ShowShopLock(int shop_item, engine::Node *badge, int video_res = kVideoBadgeRes);
    // The shop row unlocks by a rewarded video.
    static bool IsVideoShopItem(int shop_item);

    // The unlock flow of a locked shop item. An item already unlocked runs on_done at once and
    // answers true; otherwise the message box offers the unlock and the answer is false: on_done runs
    // once the item is paid, won or watched (after the unlock celebration when the item has an icon,
    // then the burst at from_world unless that is (0, 0)); on_cancel when the player cannot pay or
    // the video or mini game is not to be had. An item without an economy entry runs neither.
    bool ConsumeEconomyForShop(const int &shop_item, const Callback &on_done, const Callback &on_cancel,
                               const engine::Vec2 &from_world);
    // Whether the item's economy entry is unlocked.
    bool IsShopItemUnlock(const int &shop_item);
    // Whether the current room's entry is still locked; false for a room without one.
    bool IsCurRoomLock();
    // The economy id of a room (1), prop (3), good (5) or painting (9) by its 1-based id; 0 otherwise.
    int GetEconomyIdFromObj(int object_type, int id);
    EconomyInfo *GetEconomyForRoom(const EGameRoomType &room);

    // A coin reward: the entry's yield, shown by the reward pop-up, then on_done. A reward that adds
    // no coins runs on_done at once.
    void ProduceEconomy(int economy_id, const Callback &on_done);
    void ProduceEconomyForRoom(const EGameRoomType &room, const Callback &on_done);
    void ProduceEconomyForCurRoom(const Callback &on_done);
    void ProduceEconomyForMission(const EGameMissionType &mission, const Callback &on_done);
    void ProduceEconomyForCurMission(const Callback &on_done);

    // The progress step itself, without a cool-down: the points fly from the world point to the bar;
    // a step that fills the bar starts the pass. Nothing while a pass runs. Answers whether progress
    // was added.
    bool AddUserProgress(int points, const engine::Vec2 &from_world);
    // The same behind the key's cool-down.
    bool AddUserProgress(int key, int points, const engine::Vec2 &from_world);
    // False while the key cools down; otherwise starts its cool-down and answers true.
    bool UpdateUserProgress(int key);
    bool AddUserProgressForGood(const EGameGoodType &good);
    bool AddUserProgressForProp(const EGamePropType &prop);
    bool AddUserProgressForTouch();
    // A met need, from the bubble's world point.
    bool AddUserProgressForMission(const EGameMissionType &mission, const engine::Vec2 &from_world);
    // A contest place: 1 gives 30, 2 gives 20, 3 gives 10 points.
    bool AddUserProgressForCompetition(int place);

    // The progress key of a good or a prop.
    static int GoodProgressKey(int good) { return good + 1; }
    static int PropProgressKey(int prop) { return prop + 6; }

    bool pass_running() const { return pass_running_; }
    // Per progress key, the running time since it last earned progress. Kept in double: an hour of
    // frame times summed in single precision falls seconds short of the hour.
    const std::map<int, double> &progress_check_info() const { return progress_check_info_; }

private:
    // The success step of an unlock: pay by the item's limit type, then celebrate.
    void UnlockSucceeded(int shop_item, const Callback &on_done, const engine::Vec2 &from_world);
    // The unlock offers by kind.
    void OfferCoins(int shop_item, const Callback &succeed, const Callback &on_cancel);
    void OfferMiniGame(const Callback &succeed, const Callback &on_cancel);
    void OfferVideo(int shop_item, const Callback &succeed, const Callback &on_cancel);
    // The points have reached the bar; a full bar runs the pass.
    void ProgressArrived(int points);
    void PassEnd();
    // The current pet, or null.
    static GameRole *CurrentRole();
    // Where progress earned from the pet starts.
    static engine::Vec2 PetPoint();
    // The pet's reaction, when its priorities admit it.
    static void PlayRoleReaction(int ani);

    bool pass_running_ = false;
    std::map<int, double> progress_check_info_;
};
