/*
 * Loads, holds and saves the player's state in one shared instance. Initialize loads the tables
 * first, since the reminder texts and the shop rows come from them, then fills the lists, reads
 * the saved numbers and builds the world last. The rating, tutorial step and jigsaw count are each
 * mirrored in a field: a Read method brings in the record, and the methods that change the field
 * during play save it at once. Both reminders go out through the platform interface, in the
 * language the saved record gives.
 */
#include "Implementary/Data/Dynamic/UserInfo.h"

#include <algorithm>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Static/GameString.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace {

// Text rows of the two reminders.
const int kComeBackTitleText = 15;
const int kComeBackBodyText = 16;
const int kNewMissionTitleText = 17;
const int kNewMissionBodyText = 18;
// The come-back reminder's time value, of kind kNotifyTimeComeBack.
const int kComeBackTimeValue = 19;

// The reminder's text in the language slot 12 gave.
const std::string &LanguageText(const GameString *row, bool chinese) {
    return chinese ? row->text_cn() : row->text();
}

GameRecordManager *Records() {
    return GameRecordManager::SharedGameRecordManager();
}

}  // namespace

UserInfo *UserInfo::SharedUserInfo() {
    static UserInfo instance;
    return &instance;
}

bool UserInfo::Initialize() {
    if (!ConfigManager::SharedConfigManager()->LoadGame()) return false;
    HandleReturnGameNotification();
    role_list_.Initialize();
    role_list_.Check();
    prop_list_.Initialize();
    prop_list_.Check();
    monster_list_.Initialize();
    good_list_.Initialize();
    economy_list_.Initialize();
    // Marks entries inside the economy list, so that list must be built first.
    InitailShopItems();
    room_list_.Initialize();
    painting_list_.Initialize();
    mission_list_.Initialize();
    random_list_.Initialize();
    ReadTutorStep();
    ReadRateInfo();
    ReadJigsawClipNum();
    // The world is built on the saved state; without it the launch still goes on.
    RuntimeInfo::SharedRuntimeInfo()->Initialize();
    return true;
}

void UserInfo::Clear() {
    // The lists let go of their infos while the pool manager still exists; it is destroyed only
    // after them.
    role_list_.Clear();
    prop_list_.Clear();
    monster_list_.Clear();
    good_list_.Clear();
    room_list_.Clear();
    economy_list_.Clear();
    painting_list_.Clear();
    mission_list_.Clear();
    random_list_.Clear();
    engine::PoolManager::destroyInstance();
    // The shutdown's steps can be told apart in the log.
    engine::Log::debug(kGameLogTag, "UserInfo cleared");
}

void UserInfo::HandleReturnGameNotification() {
    GameStringTbl *texts = GameStringTbl::SharedGameStringTbl();
    const GameString *title = texts->game_string(kComeBackTitleText);
    const GameString *body = texts->game_string(kComeBackBodyText);
    if (!title || !body) GAME_CHECK_FAILED();
    PlatformInterface *platform = PlatformInterface::SharedPlatformInterface();
    // Removed before the text check decides, so with a text missing the old reminder is gone and
    // no new one follows.
    platform->RemoveDeviceNotify(kComeBackNotifyId);
    // Still the last run's language: the launch sets it from the device only after this.
    bool chinese = Records()->GetRecord(kRecordChinese, false);
    // A reminder without its texts would show blank, so none is scheduled.
    if (!title || !body) return;
    platform->AddDeviceNotify(kComeBackNotifyId, LanguageText(title, chinese), LanguageText(body, chinese), 0,
                              kNotifyTimeComeBack, kComeBackTimeValue, false, true);
}

void UserInfo::AddNewMissionNotification(int mission_id, int seconds) {
    GameStringTbl *texts = GameStringTbl::SharedGameStringTbl();
    const GameString *title = texts->game_string(kNewMissionTitleText);
    const GameString *body = texts->game_string(kNewMissionBodyText);
    if (!title || !body) GAME_CHECK_FAILED();
    engine::Log::debug(kGameLogTag, "----c++-----UserInfo::AddNewMissionNotification: id = %d, ", mission_id);
    bool chinese = Records()->GetRecord(kRecordChinese, false);
    if (!title || !body) return;
    // The mission id reaches only the log: reminders for missions 3 and 7 are both scheduled under
    // kNewMissionNotifyId.
    PlatformInterface::SharedPlatformInterface()->AddDeviceNotify(
        kNewMissionNotifyId, LanguageText(title, chinese), LanguageText(body, chinese), 0, kNotifyTimeSeconds,
        seconds, false, true);
}

void UserInfo::RemoveNewMissionNotification(int mission_id) {
    engine::Log::debug(kGameLogTag, "----c++-----UserInfo::RemoveNewMissionNotification: id = %d, ",
                       mission_id);
    // Takes away the one shared reminder, whichever mission id is passed.
    PlatformInterface::SharedPlatformInterface()->RemoveDeviceNotify(kNewMissionNotifyId);
}

void UserInfo::ReadRateInfo() {
    rated_ = Records()->GetRecord(kRecordRated, false);
}

void UserInfo::SaveRateInfo() {
    Records()->SetRecord(kRecordRated, rated_);
}

void UserInfo::RateGame() {
    PlatformInterface::SharedPlatformInterface()->Comment();
    // Counts as rated once the page has been asked for; no outcome is read.
    rated_ = true;
    SaveRateInfo();
}

void UserInfo::ReadTutorStep() {
    // A record out of range is pulled to the nearest step: 0 becomes 1 and 9 becomes 5.
    tutor_step_ = std::clamp(Records()->GetRecord(kRecordTutorStep, 1), 1, kLastTutorStep);
}

void UserInfo::SaveTutorStep() {
    Records()->SetRecord(kRecordTutorStep, tutor_step_);
}

void UserInfo::TutorStep() {
    // Step 4 becomes 5, and step 5 stays 5 and is saved again.
    tutor_step_ = std::min(tutor_step_ + 1, kLastTutorStep);
    SaveTutorStep();
}

void UserInfo::ReadJigsawClipNum() {
    // Bounded to the size of the jigsaw: a record of 8 reads as 6, which counts as complete, and
    // -1 reads as 0.
    jigsaw_clip_num_ = std::clamp(Records()->GetRecord(kRecordJigsawPieces, 0), 0, kJigsawPieces);
}

void UserInfo::SaveJigsawClipNum() {
    Records()->SetRecord(kRecordJigsawPieces, jigsaw_clip_num_);
}

void UserInfo::CheckJigsawComplete() {
    if (!IsJigsawOk()) return;
    // role() gives null while the role list is empty, and then there is no pet to mark.
    if (RoleInfo *role = role_list_.role(kGameRole1)) role->set_jigsaw_unlocked(true);
}

bool UserInfo::GetOneJigsawClipForCompetition() {
    if (IsJigsawOk()) return false;
    // Contests can fill the whole jigsaw: from 5 pieces this saves 6, and CheckJigsawComplete then
    // marks the pet.
    ++jigsaw_clip_num_;
    SaveJigsawClipNum();
    CheckJigsawComplete();
    return true;
}

bool UserInfo::GetOneJigsawClipForComplete() {
    // The limit is on all pieces held, not on those from passes: four won in contests already stop
    // this. It is tested before the draw, so a pass refused here leaves the draw untouched.
    if (jigsaw_clip_num_ >= kPassPieces) return false;
    RandomInfo *draw = random_list_.random_info(kGameRandomJigsaw);
    if (!draw) {
        GAME_CHECK_FAILED();
        return false;
    }
    if (!draw->UseAndAdjust()) return false;
    jigsaw_clip_num_ = std::min(jigsaw_clip_num_ + 1, kJigsawPieces);
    SaveJigsawClipNum();
    CheckJigsawComplete();
    return true;
}

void UserInfo::InitailShopItems() {
    for (const auto &entry : StaticShopTbl::SharedStaticShopTbl()->static_shop_tbl()) {
        const StaticShopItem *item = entry.second;
        // Rows with another unlock type or an economy id outside the entries are passed over
        // without a report. If two shop items share an entry, one free item is enough to unlock
        // it.
        if (item->unlock_type() != 0 || !EconomyList::IsEntryId(item->economy_id())) continue;
        EconomyInfo *info = economy_list_.GetEconomyInfo(static_cast<EGameEconomyId>(item->economy_id()));
        if (info) info->set_unlocked(true);
    }
}

void UserInfo::ResetTempUnlock() {
    for (const auto &entry : StaticShopTbl::SharedStaticShopTbl()->static_shop_tbl()) {
        const StaticShopItem *item = entry.second;
        // Items of unlock type 0 are left alone because InitailShopItems opened them from the
        // start; of the rest, only those with limit type 2 are locked again.
        if (item->unlock_type() == 0 || item->limit_type() != 2) continue;
        EconomyInfo *info =
            EconomyList::IsEntryId(item->economy_id())
                ? economy_list_.GetEconomyInfo(static_cast<EGameEconomyId>(item->economy_id()))
                : nullptr;
        // Here a missing entry is reported, unlike in InitailShopItems, and the loop goes on with
        // the next item.
        if (!info) {
            GAME_CHECK_FAILED();
            continue;
        }
        info->set_unlocked(false);
    }
}
