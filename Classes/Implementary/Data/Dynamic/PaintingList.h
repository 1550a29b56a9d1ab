#pragma once
// The six paintings, plus the player's saved pictures: their file names (save slot 5) and the number of
// places for them (save slot 8).
#include <string>
#include <vector>

#include "Implementary/Data/Dynamic/PaintingInfo.h"
#include "Implementary/Data/EPaintingId.h"

class PaintingList {
public:
    static const int kDefaultPhotoFrameNum = 4;

    // A list of its own, apart from the saved state's.
    static PaintingList *GetPaintingList();

    PaintingList() = default;
    ~PaintingList();
    PaintingList(const PaintingList &) = delete;
    PaintingList &operator=(const PaintingList &) = delete;

    // Reads slot 8, then slot 5, then makes paintings 1 to 6; always true.
    bool Initialize();
    void Clear();

    // Null, reported, for an id outside 1 to 6.
    PaintingInfo *painting_info(const EPaintingId &id) const;
    int painting_info_size() const { return kPaintingCount; }
    // Unlocks, for good, every painting's economy entry.
    void PaintingEconomyForceUnlock();

    int photo_frame_num() const { return photo_frame_num_; }
    void ReadPaintingPhotoFrameNum();
    void SavePaintingPhotoFrameNum();
    // One place more, saved.
    void AddPhotoFrame();

    void ReadPaintingRecord();
    void SavePaintingRecord();
    int painting_record_num() const { return static_cast<int>(painting_records_.size()); }
    // Whether a place is free.
    bool CanSavePainting() const { return painting_record_num() < photo_frame_num_; }
    // The name at the index; empty outside the list.
    std::string GetPaintingRecord(int index) const;
    void GetPaintingRecords(std::vector<std::string> &out) const;
    // Appends the name and saves; a name that could not be read back from the slot (empty, or holding
    // ",", "{" or "}") is refused and reported.
    void AddPaintingRecord(const std::string &name);
    // Forgets the name at the index and saves. Its file in the writable folder is deleted only when
    // the name is one that GetPaintingRecordPath makes; any other name is reported and no file is touched.
    void DeletePaintingRecord(int index);

    // A new picture's file name: "painting_" + the 15-digit picture time stamp + ".jpg".
    static std::string GetPaintingRecordPath();
    // Whether the name has the form GetPaintingRecordPath gives.
    static bool IsPaintingRecordName(const std::string &name);

private:
    PaintingInfo *paintings_[kPaintingCount] = {};
    std::vector<std::string> painting_records_;
    int photo_frame_num_ = kDefaultPhotoFrameNum;
};
