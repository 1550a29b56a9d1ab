/*
 * Loads the fixed set of paintings and keeps the player's saved pictures in step with the save
 * record. Adding or deleting a picture name, or adding a place, changes memory first and then
 * rewrites the whole slot. Paintings are reference-counted objects held by the list, while
 * pictures are plain file names whose files lie in the writable folder. The name check decides
 * whether a file may be removed, so it has to accept exactly the form that the name builder
 * produces.
 */
#include "Implementary/Data/Dynamic/PaintingList.h"

#include <climits>

#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Utils.h"
#include "engine/platform/FileUtils.h"

namespace {

const char *const kRecordPrefix = "painting_";
const char *const kRecordSuffix = ".jpg";
// Must equal the length of the stamp from Utils::getSystemTimeFormat. If the two differed,
// IsPaintingRecordName would turn down new pictures' names and DeletePaintingRecord would leave
// their files on disk.
const size_t kStampDigits = 15;

}  // namespace

PaintingList *PaintingList::GetPaintingList() {
    static PaintingList list;
    return &list;
}

PaintingList::~PaintingList() {
    Clear();
}

bool PaintingList::Initialize() {
    // Releases the infos of an earlier run, which the loop below would otherwise overwrite and
    // leak.
    Clear();
    ReadPaintingPhotoFrameNum();
    ReadPaintingRecord();
    for (int id = kPaintingFirst; id <= kPaintingLast; ++id) {
        paintings_[id - 1] = PaintingInfo::Create(static_cast<EPaintingId>(id));
        // Create hands back an autoreleased info; this retain is the list's own hold, given up in
        // Clear.
        paintings_[id - 1]->retain();
    }
    return true;
}

void PaintingList::Clear() {
    for (PaintingInfo *&info : paintings_) engine::safeRelease(info);
}

PaintingInfo *PaintingList::painting_info(const EPaintingId &id) const {
    if (id < kPaintingFirst || id > kPaintingLast) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    return paintings_[id - 1];
}

void PaintingList::ReadPaintingPhotoFrameNum() {
    // The current count doubles as the fallback, so a new list without a saved value keeps its 4
    // places.
    int places =
        GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordPaintingPlaces, photo_frame_num_);
    // A hand-edited negative count would only lock the album; read it as no places.
    photo_frame_num_ = places < 0 ? 0 : places;
}

void PaintingList::SavePaintingPhotoFrameNum() {
    GameRecordManager::SharedGameRecordManager()->SetRecord(kRecordPaintingPlaces, photo_frame_num_);
}

void PaintingList::AddPhotoFrame() {
    // Stops at INT_MAX, because incrementing past it would be signed overflow.
    if (photo_frame_num_ < INT_MAX) ++photo_frame_num_;
    SavePaintingPhotoFrameNum();
}

void PaintingList::ReadPaintingRecord() {
    std::string text = GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordPaintings, "{}");
    painting_records_.clear();
    for (const std::string &name : Utils::SplitString(text, ",")) {
        if (!name.empty()) painting_records_.push_back(name);
    }
}

void PaintingList::SavePaintingRecord() {
    // Names "a" and "b" give "{a,b}"; an empty list gives "{}", the same text the read falls back
    // on.
    std::string text = "{";
    for (size_t i = 0; i < painting_records_.size(); ++i) {
        if (i > 0) text += ",";
        text += painting_records_[i];
    }
    text += "}";
    GameRecordManager::SharedGameRecordManager()->SetRecord(kRecordPaintings, text);
}

std::string PaintingList::GetPaintingRecord(int index) const {
    if (index < 0 || index >= painting_record_num()) return std::string();
    return painting_records_[index];
}

void PaintingList::GetPaintingRecords(std::vector<std::string> &out) const {
    out = painting_records_;
}

void PaintingList::AddPaintingRecord(const std::string &name) {
    if (name.empty() || name.find_first_of(",{}") != std::string::npos) {
        GAME_CHECK_FAILED();
        return;
    }
    painting_records_.push_back(name);
    SavePaintingRecord();
}

void PaintingList::DeletePaintingRecord(int index) {
    if (index < 0 || index >= painting_record_num()) return;
    const std::string name = painting_records_[index];
    if (IsPaintingRecordName(name)) {
        engine::FileUtils *files = engine::FileUtils::getInstance();
        files->removeFile(files->getWritablePath() + name);
    } else {
        GAME_CHECK_FAILED();
    }
    // The name is dropped whether or not a file was removed, and later pictures move down one
    // index.
    painting_records_.erase(painting_records_.begin() + index);
    SavePaintingRecord();
}

std::string PaintingList::GetPaintingRecordPath() {
    return kRecordPrefix + Utils::getSystemTimeFormat() + kRecordSuffix;
}

bool PaintingList::IsPaintingRecordName(const std::string &name) {
    const std::string prefix = kRecordPrefix;
    const std::string suffix = kRecordSuffix;
    // The length must be 9 + 15 + 4 = 28 characters. Checking it first also keeps the suffix
    // offset and the digit loop inside the name.
    if (name.size() != prefix.size() + kStampDigits + suffix.size()) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    // With digits only, no path separator can occur, so an accepted name points to a file directly
    // in the writable folder.
    for (size_t i = prefix.size(); i < prefix.size() + kStampDigits; ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
    }
    return true;
}

void PaintingList::PaintingEconomyForceUnlock() {
    EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
    for (PaintingInfo *info : paintings_) {
        // Id 0 covers a missing info, row or shop item; that painting is skipped and the rest are
        // still unlocked.
        int id = info ? info->GetPaintingEconomyId() : 0;
        if (id != 0) economy->EconomyForceUnlock(static_cast<EGameEconomyId>(id), true);
    }
}
