#pragma once
// The frame-event table: names of the animation frame events, by id (EAniFramesEventId). Objects turn
// the name an animation reports into an id here.
#include <map>
#include <string>

#include "Implementary/Data/Static/FramEvent.h"
#include "Implementary/Data/Static/StaticData.h"

class FramesEventTbl : public StaticData {
public:
    static FramesEventTbl *SharedFramesEventTbl();

    // Reads the rows "ID", "FrameName"; false, logged, when the file does not load.
    bool Load(const std::string &path);
    // The row, or null.
    FramEvent *frame_event(int id) const;
    // The lowest id whose name equals the given one exactly (case and length included); 0 when none.
    int frame_event_id(const std::string &name) const;
    const std::map<int, FramEvent *> &frames_events() const { return frames_events_; }
    void Clear();

private:
    FramesEventTbl() = default;
    ~FramesEventTbl() override;

    std::map<int, FramEvent *> frames_events_;
};
