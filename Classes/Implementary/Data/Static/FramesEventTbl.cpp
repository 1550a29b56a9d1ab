#include "Implementary/Data/Static/FramesEventTbl.h"

FramesEventTbl *FramesEventTbl::SharedFramesEventTbl() {
    static FramesEventTbl instance;
    return &instance;
}

FramesEventTbl::~FramesEventTbl() {
    Clear();
}

bool FramesEventTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        FramEvent *event = FramEvent::Create(ReadInt(row, "ID"));
        StoreRow(frames_events_, event->id_, event);
        event->frame_name_ = ReadString(row, "FrameName");
    });
}

FramEvent *FramesEventTbl::frame_event(int id) const {
    return FindRow(frames_events_, id);
}

int FramesEventTbl::frame_event_id(const std::string &name) const {
    // The map iterates in ascending id order, so a name that two rows share gives the lower id.
    for (const auto &entry : frames_events_) {
        if (entry.second->frame_name() == name) return entry.first;
    }
    return 0;
}

void FramesEventTbl::Clear() {
    ClearDocument();
    ClearRows(frames_events_);
}
