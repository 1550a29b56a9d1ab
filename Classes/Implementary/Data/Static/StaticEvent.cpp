/*
 * Searches a row's event lists, where element 0 of each list is the event id and the rest are its
 * parameters. Queries that go through FindFirst see just the first list with the id, while
 * ExistEventParm, ExistEventParmBeginWithIndex, GetEventsParm and GetEvents go on to later lists
 * with it. Both ways match through IsListOf, which rejects an empty list before element 0 is read.
 * Bad lists and indexes are reported, and the query still returns a value.
 */
#include "Implementary/Data/Static/StaticEvent.h"

#include "Implementary/Data/Static/StaticData.h"
#include "Shared/Tools/FailedCheck.h"

namespace {

bool InList(const StaticEvent::EventList &list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

StaticEvent::~StaticEvent() = default;

void StaticEvent::ReadEvents(const rapidjson::Value &row, const char *column) {
    fsm_events_ = StaticData::ReadIntLists(row, column);
}

// The event queries report as part of the table code they belong with.
void StaticEvent::ReportFailedCheck(const char *query, int line) {
    WriteFailedCheck("Classes/Implementary/Data/Static/StaticData", query, line);
}

// The reported name is the calling query's, but the line is the one in here.
bool StaticEvent::IsListOf(const EventList &list, int id, const char *query) {
    if (list.empty()) {
        ReportFailedCheck(query, __LINE__);
        return false;
    }
    return list[kParmIndexId] == id;
}

// The pointer refers into fsm_events_, so it must not be kept across ReadEvents or add_fsm_events.
// The search stops at the first match, so an empty list behind it goes unreported.
const StaticEvent::EventList *StaticEvent::FindFirst(int id, const char *query) const {
    for (const EventList &list : fsm_events_) {
        if (IsListOf(list, id, query)) return &list;
    }
    return nullptr;
}

bool StaticEvent::ExistEventId(int id) const {
    return FindFirst(id, __func__) != nullptr;
}

int StaticEvent::GetEventParmsSize(int id) const {
    const EventList *list = FindFirst(id, __func__);
    return list ? static_cast<int>(list->size()) : 0;
}

// With the list {107,3}, index 1 gives 3 and index 0 gives the id 107. A stored -1 cannot be told
// from a missing id or a bad index by the result alone.
int StaticEvent::GetEventParm(int id, int index) const {
    const EventList *list = FindFirst(id, __func__);
    if (!list) return -1;
    if (!InList(*list, index)) {
        ReportFailedCheck(__func__, __LINE__);
        return -1;
    }
    return (*list)[index];
}

StaticEvent::EventList StaticEvent::GetEventsParms(int id) const {
    const EventList *list = FindFirst(id, __func__);
    if (!list) return EventList();
    // A list with only the id is reported but still returned.
    if (list->size() < 2) ReportFailedCheck(__func__, __LINE__);
    return *list;
}

bool StaticEvent::ExistEventParm(int id, int index, int value) const {
    for (const EventList &list : fsm_events_) {
        if (!IsListOf(list, id, __func__)) continue;
        if (!InList(list, index)) {
            ReportFailedCheck(__func__, __LINE__);
            // A short list is skipped rather than ending the search, because a later list with the
            // same id may hold the value.
            continue;
        }
        if (list[index] == value) return true;
    }
    return false;
}

bool StaticEvent::ExistEventParmBeginWithIndex(int id, int index, int value) const {
    for (const EventList &list : fsm_events_) {
        if (!IsListOf(list, id, __func__)) continue;
        if (!InList(list, index)) {
            ReportFailedCheck(__func__, __LINE__);
            continue;
        }
        // Searches from index to the end: with {115,2,5} and index 1, the value 5 is found here
        // but not by ExistEventParm.
        for (size_t i = static_cast<size_t>(index); i < list.size(); ++i) {
            if (list[i] == value) return true;
        }
    }
    return false;
}

engine::Vec2 StaticEvent::GetEventParmForVec2(int id) const {
    const EventList *list = FindFirst(id, __func__);
    if (!list) return engine::Vec2();
    // Only reports; the size tests below keep the reads in range, so {id,4} gives (4, 0).
    if (list->size() < 3) ReportFailedCheck(__func__, __LINE__);
    const float x = list->size() > 1 ? static_cast<float>((*list)[kParmIndex1]) : 0.0f;
    const float y = list->size() > 2 ? static_cast<float>((*list)[kParmIndex2]) : 0.0f;
    return engine::Vec2(x, y);
}

StaticEvent::EventList StaticEvent::GetEventsParm(int id, int index) const {
    EventList values;
    for (const EventList &list : fsm_events_) {
        if (!IsListOf(list, id, __func__)) continue;
        if (!InList(list, index)) {
            ReportFailedCheck(__func__, __LINE__);
            continue;
        }
        // Skipped short lists leave no gap, so positions here need not line up with those of
        // GetEvents.
        values.push_back(list[index]);
    }
    return values;
}

StaticEvent::EventList StaticEvent::GetEventsParmsFromStart(int id, int index) const {
    EventList values;
    GetEventsParmsFromStart(id, index, values);
    return values;
}

void StaticEvent::GetEventsParmsFromStart(int id, int index, EventList &out) const {
    const EventList *list = FindFirst(id, __func__);
    if (!list) return;
    if (!InList(*list, index)) {
        ReportFailedCheck(__func__, __LINE__);
        return;
    }
    // Appends without clearing out, so one vector can gather several ids; {107,3,4} from index 1
    // adds 3 and 4.
    out.insert(out.end(), list->begin() + index, list->end());
}

std::vector<StaticEvent::EventList> StaticEvent::GetEvents(int id) const {
    std::vector<EventList> lists;
    for (const EventList &list : fsm_events_) {
        if (IsListOf(list, id, __func__)) lists.push_back(list);
    }
    return lists;
}

int StaticEvent::fsm_event_id(int position) const {
    if (position < 0 || position >= fsm_events_size()) {
        ReportFailedCheck(__func__, __LINE__);
        return -1;
    }
    const EventList &list = fsm_events_[position];
    if (list.empty()) {
        ReportFailedCheck(__func__, __LINE__);
        return -1;
    }
    return list[kParmIndexId];
}

// Call it after ReadEvents, which replaces the lists. Added lists go last, so FindFirst still
// prefers an existing list with the same id.
void StaticEvent::add_fsm_events(const std::vector<EventList> &events) {
    fsm_events_.insert(fsm_events_.end(), events.begin(), events.end());
}
