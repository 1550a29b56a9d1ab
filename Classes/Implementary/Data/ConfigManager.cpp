/*
 * Loads the static tables in two stages, taking each table's file path from the configuration by a
 * numeric id. LoadConfig reads the configuration and the three tables the launch needs, and
 * LoadGame reads the rest, so it depends on LoadConfig having succeeded. Both stop at the first
 * failure, and TablePath and Check record which file it was. Tables loaded before a failure stay
 * loaded, since neither method rolls back.
 */
#include "Implementary/Data/ConfigManager.h"

#include "Implementary/Data/Static/AniTbl.h"
#include "Implementary/Data/Static/AudioTbl.h"
#include "Implementary/Data/Static/ConfigTbl.h"
#include "Implementary/Data/Static/FramesEventTbl.h"
#include "Implementary/Data/Static/GameRandomTbl.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/LoadResTbl.h"
#include "Implementary/Data/Static/ParticleTbl.h"
#include "Implementary/Data/Static/RecordTbl.h"
#include "Implementary/Data/Static/StaticEconomyTbl.h"
#include "Implementary/Data/Static/StaticGoodTbl.h"
#include "Implementary/Data/Static/StaticMissionTbl.h"
#include "Implementary/Data/Static/StaticMonsterTbl.h"
#include "Implementary/Data/Static/StaticPaintingColorTbl.h"
#include "Implementary/Data/Static/StaticPaintingTbl.h"
#include "Implementary/Data/Static/StaticPropTbl.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/Data/Static/StaticRewardTbl.h"
#include "Implementary/Data/Static/StaticRoleTbl.h"
#include "Implementary/Data/Static/StaticRoomTbl.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Implementary/Data/Static/StaticViewTbl.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

// Also reported as the failed file when the configuration has no path for a table, because the
// fault then lies in the configuration and not in the table.
const char *const ConfigManager::kConfigPath = "data/config.json";

namespace {

// Table ids of the configuration.
enum ETableId {
    // These numbers are the lookup keys for ConfigTbl::path, so they have to agree with the ids in
    // the configuration file, whatever order the tables load in.
    kAudioId = 1,
    kResId = 2,
    kAniId = 3,
    kParticleId = 4,
    kLoadResId = 5,
    kViewId = 6,
    kRoleId = 8,
    kPropId = 9,
    kHandlerPropId = 10,
    kDressupPropId = 11,
    kMonsterId = 12,
    kGoodId = 13,
    kRewardId = 14,
    kShopId = 15,
    kRecordId = 16,
    kStringId = 17,
    kFramesEventId = 18,
    kEconomyId = 19,
    kRandomId = 20,
    kMissionId = 21,
    kPaintingId = 22,
    kPaintingColorId = 23,
};

}  // namespace

ConfigManager *ConfigManager::SharedConfigManager() {
    // Built on the first call and destroyed at program exit, so unlike the purged services it
    // needs no purge call.
    static ConfigManager instance;
    return &instance;
}

void ConfigManager::ResetFailure() {
    // Both load methods begin with this; otherwise the message of an earlier failed attempt would
    // survive a later success and also block the recording of a new failure.
    failed_file_.clear();
    failure_.clear();
}

bool ConfigManager::Check(bool loaded, const StaticData *table) {
    // The first failure wins. The file name comes from the table, not from the caller, because one
    // table can read several files, as the prop table does.
    if (!loaded && failed_file_.empty()) {
        failed_file_ = table->failed_file();
        failure_ = table->failure();
    }
    return loaded;
}

bool ConfigManager::TablePath(int id, std::string &path) {
    // An empty path stands for an id the configuration does not name. With id 5 missing,
    // failed_file_ becomes "data/config.json" and failure_ "data/config.json names no file for
    // table 5".
    path = ConfigTbl::SharedConfigTbl()->path(id);
    if (!path.empty()) return true;
    engine::Log::error(kGameLogTag, "%s names no file for table %d", kConfigPath, id);
    if (failed_file_.empty()) {
        failed_file_ = kConfigPath;
        failure_ = std::string(kConfigPath) + " names no file for table " + std::to_string(id);
    }
    return false;
}

template <typename Table>
bool ConfigManager::LoadTable(Table *table, int id) {
    std::string path;
    // The order matters: without a path, Load is not attempted, and the failure TablePath recorded
    // stands.
    return TablePath(id, path) && Check(table->Load(path), table);
}

bool ConfigManager::LoadConfig() {
    ResetFailure();
    ConfigTbl *config = ConfigTbl::SharedConfigTbl();
    // Has to come first, since each LoadTable below asks the configuration for its path.
    if (!Check(config->Load(kConfigPath), config)) return false;
    // The chain stops at the first false, so a failure in the load-resource table leaves the view
    // and record-key tables unread.
    return LoadTable(LoadResTbl::SharedLoadResTbl(), kLoadResId) &&
           LoadTable(StaticViewTbl::SharedStaticViewTbl(), kViewId) &&
           LoadTable(RecordTbl::SharedRecordTbl(), kRecordId);
}

bool ConfigManager::LoadGame() {
    ResetFailure();
    if (!LoadTable(GameStringTbl::SharedGameStringTbl(), kStringId)) return false;
    if (!LoadTable(FramesEventTbl::SharedFramesEventTbl(), kFramesEventId)) return false;
    if (!LoadTable(AudioTbl::SharedAudioTbl(), kAudioId)) return false;
    if (!LoadTable(StaticResTbl::SharedStaticResTbl(), kResId)) return false;
    if (!LoadTable(StaticShopTbl::SharedStaticShopTbl(), kShopId)) return false;
    if (!LoadTable(AniTbl::SharedAniTbl(), kAniId)) return false;

    std::string prop_path, handler_path, dressup_path;
    // The prop table is built from three files in one call, so it cannot go through LoadTable. All
    // three paths are resolved first: if the third is missing, none of the prop files is opened.
    if (!TablePath(kPropId, prop_path) || !TablePath(kHandlerPropId, handler_path) ||
        !TablePath(kDressupPropId, dressup_path)) {
        return false;
    }
    StaticPropTbl *props = StaticPropTbl::SharedStaticPropTbl();
    // On failure the table itself says which of the three files was at fault.
    if (!Check(props->Load(prop_path, handler_path, dressup_path), props)) return false;

    if (!LoadTable(StaticMonsterTbl::SharedStaticMonsterTbl(), kMonsterId)) return false;
    if (!LoadTable(StaticRoleTbl::SharedStaticRoleTbl(), kRoleId)) return false;
    if (!LoadTable(StaticGoodTbl::SharedStaticGoodTbl(), kGoodId)) return false;
    if (!LoadTable(ParticleTbl::SharedParticalTbl(), kParticleId)) return false;
    if (!LoadTable(StaticRewardTbl::SharedStaticRewardTbl(), kRewardId)) return false;
    if (!LoadTable(StaticEconomyTbl::SharedStaticEconomyTbl(), kEconomyId)) return false;
    if (!LoadTable(StaticMissionTbl::SharedStaticMissionTbl(), kMissionId)) return false;
    if (!LoadTable(GameRandomTbl::SharedGameRandomTbl(), kRandomId)) return false;
    if (!LoadTable(StaticPaintingTbl::SharedStaticPaintingTbl(), kPaintingId)) return false;
    return LoadTable(StaticPaintingColorTbl::SharedStaticPaintingColorTbl(), kPaintingColorId);
}

// The recorded failure is left as it is, so failed_file and failure can still be read afterwards.
void ConfigManager::Clear() {
    StaticRoomTbl::SharedStaticRoomTbl()->Clear();
    StaticRoleTbl::SharedStaticRoleTbl()->Clear();
    StaticPropTbl::SharedStaticPropTbl()->Clear();
    StaticGoodTbl::SharedStaticGoodTbl()->Clear();
    StaticMonsterTbl::SharedStaticMonsterTbl()->Clear();
    StaticResTbl::SharedStaticResTbl()->Clear();
    AniTbl::SharedAniTbl()->Clear();
    ParticleTbl::SharedParticalTbl()->Clear();
    AudioTbl::SharedAudioTbl()->Clear();
    LoadResTbl::SharedLoadResTbl()->Clear();
    StaticViewTbl::SharedStaticViewTbl()->Clear();
    RecordTbl::SharedRecordTbl()->Clear();
    StaticShopTbl::SharedStaticShopTbl()->Clear();
    StaticRewardTbl::SharedStaticRewardTbl()->Clear();
    FramesEventTbl::SharedFramesEventTbl()->Clear();
    StaticEconomyTbl::SharedStaticEconomyTbl()->Clear();
    StaticPaintingTbl::SharedStaticPaintingTbl()->Clear();
    GameRandomTbl::SharedGameRandomTbl()->Clear();
    StaticPaintingColorTbl::SharedStaticPaintingColorTbl()->Clear();
    // The shutdown's steps can be told apart in the log.
    engine::Log::debug(kGameLogTag, "ConfigManager cleared");
}
