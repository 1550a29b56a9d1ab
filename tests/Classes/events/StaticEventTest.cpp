/*
 * Parses bracketed event lists out of a JSON column and checks what the StaticEvent queries
 * answer. EventRow puts the text into a one-member JSON object and has it read at construction, so
 * a test needs just the column text. In the lists, position 0 holds the id and the parameters
 * follow. The tests cover normal lookups, an id that is absent, and malformed lists, where the
 * answer and the logged line are checked together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Implementary/Data/Static/StaticEvent.h"
#include "engine/base/Log.h"

namespace {

// A row read from a one-column table row, as the world-object tables read theirs.
class EventRow : public StaticEvent {
public:
    // The document is local to the constructor, so the whole read has to happen here, before row
    // is destroyed. The text is copied into the row's allocator, while the member name is a
    // literal that rapidjson references in place.
    explicit EventRow(const char *events) {
        rapidjson::Document row;
        row.SetObject();
        row.AddMember("EventsParm", rapidjson::Value(events, row.GetAllocator()), row.GetAllocator());
        ReadEvents(row, "EventsParm");
    }
};

using Lists = std::vector<std::vector<int>>;
using List = std::vector<int>;

}  // namespace

TEST(StaticEventTest, QueriesReadTheFirstOrEveryListOfAnId) {
    // Id 107 appears twice on purpose: it separates the queries that stop at the first match from
    // those that go through every match.
    EventRow row("[{107,3}.{107,5,9}.{300,120,-40}.{115,2}]");
    EXPECT_EQ(row.fsm_events_size(), 4);
    EXPECT_EQ(row.fsm_event_id(2), 300);
    EXPECT_TRUE(row.ExistEventId(115));
    // The size counts the id as well, so {107,3} gives 2.
    EXPECT_EQ(row.GetEventParmsSize(107), 2);
    EXPECT_EQ(row.GetEventParm(107, kParmIndex1), 3);
    EXPECT_EQ(row.GetEventParm(107, kParmIndexId), 107);
    EXPECT_EQ(row.GetEventsParms(107), List({107, 3}));
    // Takes index 1 from both lists of 107: 3 from {107,3} and 5 from {107,5,9}.
    EXPECT_EQ(row.GetEventsParm(107, kParmIndex1), List({3, 5}));
    EXPECT_EQ(row.GetEvents(107), Lists({{107, 3}, {107, 5, 9}}));
    EXPECT_TRUE(row.ExistEventParm(107, kParmIndex1, 5));
    EXPECT_FALSE(row.ExistEventParm(107, kParmIndex1, 9));
    // Searches from the given index to the end of a list: 9 stands at index 2 of the second list,
    // so a search from index 1 finds it. Below, 5 stands at index 1 and a search from index 2
    // misses it.
    EXPECT_TRUE(row.ExistEventParmBeginWithIndex(107, kParmIndex1, 9));
    EXPECT_FALSE(row.ExistEventParmBeginWithIndex(107, kParmIndex2, 5));
    const engine::Vec2 point = row.GetEventParmForVec2(300);
    EXPECT_FLOAT_EQ(point.x, 120.0f);
    EXPECT_FLOAT_EQ(point.y, -40.0f);
    EXPECT_EQ(row.GetEventsParmsFromStart(107, kParmIndexId), List({107, 3}));
    List out = {1};
    // The overload with an output list appends, so the 1 already there stays in front.
    row.GetEventsParmsFromStart(300, kParmIndex1, out);
    EXPECT_EQ(out, List({1, 120, -40}));

    row.add_fsm_events({{999, 4}});
    EXPECT_EQ(row.GetEventParm(999, kParmIndex1), 4);
}

TEST(StaticEventTest, MissingIdAndEmptyColumnAnswerNone) {
    for (const char *column : {"[{107,3}]", "[]", ""}) {
        SCOPED_TRACE(column);
        EventRow row(column);
        EXPECT_FALSE(row.ExistEventId(999));
        EXPECT_EQ(row.GetEventParmsSize(999), 0);
        // A missing parameter reads as -1, not 0, while the size query answers 0 for the same id.
        EXPECT_EQ(row.GetEventParm(999, kParmIndex1), -1);
        EXPECT_TRUE(row.GetEventsParms(999).empty());
        EXPECT_FALSE(row.ExistEventParm(999, kParmIndex1, 3));
        const engine::Vec2 point = row.GetEventParmForVec2(999);
        EXPECT_EQ(point.x, 0.0f);
        EXPECT_EQ(point.y, 0.0f);
        EXPECT_TRUE(row.GetEventsParm(999, kParmIndex1).empty());
        EXPECT_TRUE(row.GetEventsParmsFromStart(999, kParmIndex1).empty());
        EXPECT_TRUE(row.GetEvents(999).empty());
    }
    EXPECT_EQ(EventRow("[]").fsm_events_size(), 0);
}

// Each bad input writes the failed-check line naming the query and the query still answers.
TEST(StaticEventTest, BadInputIsReportedAndAnsweredSafely) {
    // {} has no id, {20} has no parameter and {21,4} lacks a second coordinate. Looking up 107
    // meets {} first, reports it and still finds the id.
    EventRow row("[{}.{107,3}.{107,5,6}.{20}.{21,4}]");
    struct Case {
        const char *query;
        // Deferred as a function so that the log can be cleared just before the query runs.
        std::function<std::string()> answer;
        const char *expected;
    };
    // The parentheses make an empty result visible as "()".
    auto text = [](const List &values) {
        std::string joined;
        for (int value : values) joined += (joined.empty() ? "" : " ") + std::to_string(value);
        return "(" + joined + ")";
    };
    auto point = [](const engine::Vec2 &p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    };
    // Index 2 is missing in {107,3} but present in {107,5,6}: GetEventParm stops at the first list
    // and gives -1, while GetEventsParm goes on and gives (6). Index 9 lies past the five lists,
    // and index 0 is the list without an id.
    const std::vector<Case> cases = {
        {"ExistEventId", [&] { return std::to_string(row.ExistEventId(107)); }, "1"},
        {"GetEventParm", [&] { return std::to_string(row.GetEventParm(107, 2)); }, "-1"},
        {"GetEventParm", [&] { return std::to_string(row.GetEventParm(107, -1)); }, "-1"},
        {"GetEventsParms", [&] { return text(row.GetEventsParms(20)); }, "(20)"},
        {"ExistEventParm", [&] { return std::to_string(row.ExistEventParm(107, 2, 6)); }, "1"},
        {"GetEventsParm", [&] { return text(row.GetEventsParm(107, 2)); }, "(6)"},
        {"GetEventParmForVec2", [&] { return point(row.GetEventParmForVec2(21)); }, "4,0"},
        {"GetEventsParmsFromStart", [&] { return text(row.GetEventsParmsFromStart(107, 5)); }, "()"},
        {"fsm_event_id", [&] { return std::to_string(row.fsm_event_id(9)); }, "-1"},
        {"fsm_event_id", [&] { return std::to_string(row.fsm_event_id(0)); }, "-1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query);
        // Without this, a line from an earlier case could satisfy the check; the last two cases
        // expect the same text.
        engine::Log::clear();
        EXPECT_EQ(c.answer(), c.expected);
        EXPECT_TRUE(engine::Log::contains(
            std::string("Classes/Implementary/Data/Static/StaticData function:") + c.query + " line:"));
    }
}
