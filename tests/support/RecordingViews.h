#pragma once
// Recording logic behind chosen view ids for one test: each view built for those ids records its
// calls with the frame they came in, answers ActionEnter and ActionExit with the durations the test
// set, and its InitView keeps the root. The table's classes come back when the object goes.
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "Implementary/Screen/ViewLogic.h"
#include "engine/testing/Harness.h"

class RecordingViews;

class RecordingView : public ViewLogic {
public:
    RecordingView(EViewId id, RecordingViews *journal) : ViewLogic(id), journal_(journal) {}

    void InitView(engine::Node *root) override;
    void RefreshData() override;
    float ActionEnter() override;
    float ActionExit() override;
    void Open() override;
    void Close() override;
    void Dispose() override;
    void HandleUnlock(const int &shop_item) override;

    engine::Node *root() const { return root_; }
    // A member function for enter and exit callbacks.
    void Done();

private:
    void Record(const std::string &call);

    RecordingViews *journal_;
    engine::Node *root_ = nullptr;
};

class RecordingViews {
public:
    struct Call {
        int view;
        std::string call;
        long frame;
    };

    RecordingViews(engine::Harness &harness, std::initializer_list<int> ids);
    ~RecordingViews();
    RecordingViews(const RecordingViews &) = delete;
    RecordingViews &operator=(const RecordingViews &) = delete;

    // What ActionEnter / ActionExit answer, for every view or for one.
    void SetEnter(float seconds, int view = 0) { enter_[view] = seconds; }
    void SetExit(float seconds, int view = 0) { exit_[view] = seconds; }

    const std::vector<Call> &calls() const { return calls_; }
    // The frames at which the view recorded the call, in order.
    std::vector<long> Frames(int view, const std::string &call) const;
    size_t Count(int view, const std::string &call) const { return Frames(view, call).size(); }
    void clear() { calls_.clear(); }

private:
    friend class RecordingView;
    float Duration(const std::map<int, float> &durations, int view) const;

    engine::Harness &harness_;
    std::vector<int> ids_;
    std::map<int, float> enter_;
    std::map<int, float> exit_;
    std::vector<Call> calls_;
};
