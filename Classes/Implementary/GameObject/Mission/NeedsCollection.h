#pragma once
// The pet's current need, shown one at a time in a bubble on the room stage: chosen among the
// missions, timed out when nobody meets it, ended or met by the items the player picks up and uses,
// and pointed out when the player taps the bubble. Every timer is an engine action on the running
// screen, so a screen change ends them. Held by value in the runtime hub.
#include <functional>

#include "Implementary/Data/EGameMissionType.h"
#include "engine/base/Ref.h"

class StaticMission;

class NeedsCollection : public engine::Ref {
public:
    // The need check: a need nobody meets hides after 25 s and the next comes 8 s later.
    static constexpr int kCheckNeedTag = -569482564;
    static constexpr float kCheckNeedTime = 25.0f;
    static constexpr float kTimeOutNextDelay = 8.0f;
    // A pick-up of the needed item ends the need; the next comes 15 s later.
    static constexpr float kPickUpNextDelay = 15.0f;
    // A met need: the next comes 5 s later.
    static constexpr float kCompleteNextDelay = 5.0f;
    // The needs served by the host's pages.
    static constexpr int kMoreMission = 1;
    static constexpr int kShareMission = 2;
    static constexpr int kCommentMission = 3;

    using Check = std::function<bool()>;

    NeedsCollection() = default;
    ~NeedsCollection() override = default;

    // Starts the cycle with a fresh need; answers whether one is shown.
    bool NeedStart();
    // Ends the cycle: no need, nothing waiting, the need check cancelled.
    void NeedEnd();
    // Chooses and shows the next need, with its check; nothing while a full-bar pass runs. Answers
    // whether a need is shown.
    bool NewNeedItem();
    // Chooses the next need; answers whether one was chosen.
    bool UpdateNeedItem();
    // The 25-s check on the running screen, replacing an earlier one.
    void CheckNeedItem();
    void CancelCheckNeedItem();
    // The need hides and the next one comes after the delay; a pending check is left running.
    void NeedItemTimeOut(float delay);
    // The need is met: the room stage credits it and the next one comes 5 s later.
    void NeedItemComplete();

    // The player picked up an item whose first mission is given; keep_tips when the item may serve
    // the current need among its other missions. Answers whether the need was ended.
    bool NeedItemStart(const EGameMissionType &mission, bool keep_tips);
    // The player chose an outfit: a need for that shop item ends.
    void NeedItemStartCloth(const int &shop_item);
    // The player is done with an item: its mission is met when it is the current need and the check
    // passes (the answer is then true); otherwise the bubble shows again unless keep_tips. An empty
    // check answers false. Answers whether the mission was the current need.
    bool NeedItemEnd(const EGameMissionType &mission, const Check &check, bool keep_tips);
    // The player tapped the bubble: the tool menu shows the needed item, or the host's page opens.
    void AutoNeedHelper();

    // -1 when there is none.
    int cur_need() const { return cur_need_; }
    bool need_active() const { return need_active_; }
    bool more_done() const { return more_done_; }
    bool share_done() const { return share_done_; }
    bool comment_done() const { return comment_done_; }
    // The state of a fresh launch: no need, nothing met yet, the need check cancelled.
    void ClearNeeds();

private:
    // The row of a need, or null.
    static StaticMission *MissionRow(int mission);
    void HelpWithProp(int prop_type);
    void HelpWithGood(int good_type);

    int cur_need_ = -1;  // EGameMissionType, -1 none
    bool need_active_ = false;
    int need_shown_count_ = 0;  // needs shown so far: tells a bubble from the one shown after it
    bool more_done_ = false;
    bool comment_done_ = false;
    bool share_done_ = false;
};
