#pragma once
// Base of every table row that carries scripted events: an ordered list of event lists, each an
// event id followed by its parameters. World objects look their behaviour up by event id.
#include <rapidjson/document.h>

#include <vector>

#include "Implementary/Data/Static/EGameProcessParmIndex.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

class StaticEvent : public engine::Ref {
public:
    using EventList = std::vector<int>;

    // Replaces the event lists with a bracket-list column of the row, such as "[{107,3}.{115,2}]".
    void ReadEvents(const rapidjson::Value &row, const char *column);

    // "The first list with id" below is the first event list whose element 0 is id; an empty event
    // list matches no id and is reported.
    bool ExistEventId(int id) const;
    // Elements of the first list with id, the id included; 0 when there is none.
    int GetEventParmsSize(int id) const;
    // -1 when no list has the id or the index is outside the first one.
    int GetEventParm(int id, int index) const;
    EventList GetEventsParms(int id) const;
    bool ExistEventParm(int id, int index, int value) const;
    bool ExistEventParmBeginWithIndex(int id, int index, int value) const;
    // Parameters 1 and 2 of the first list with id; missing ones are 0.
    engine::Vec2 GetEventParmForVec2(int id) const;
    // The element at index of every list with id.
    EventList GetEventsParm(int id, int index) const;
    EventList GetEventsParmsFromStart(int id, int index) const;
    void GetEventsParmsFromStart(int id, int index, EventList &out) const;
    std::vector<EventList> GetEvents(int id) const;

    int fsm_events_size() const { return static_cast<int>(fsm_events_.size()); }
    // -1 for a position outside the lists.
    int fsm_event_id(int position) const;
    void add_fsm_events(const std::vector<EventList> &events);
    const std::vector<EventList> &fsm_events() const { return fsm_events_; }

protected:
    StaticEvent() = default;
    ~StaticEvent() override;

private:
    // Whether the list is a list of this id; an empty one is reported for the query.
    static bool IsListOf(const EventList &list, int id, const char *query);
    const EventList *FindFirst(int id, const char *query) const;
    static void ReportFailedCheck(const char *query, int line);

    std::vector<EventList> fsm_events_;
};
