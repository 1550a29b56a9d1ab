/*
 * Journals the calls made on views, so that a test can check which calls came and in which frame.
 * The RecordingViews constructor puts a maker behind each chosen id; the views it makes write into
 * that one journal and take their enter and exit durations from it. The journal must outlive them,
 * so its destructor removes them first.
 */
#include "support/RecordingViews.h"

#include "Implementary/Screen/ViewManager.h"
#include "engine/base/AutoreleasePool.h"

void RecordingView::Record(const std::string &call) {
    journal_->calls_.push_back({id(), call, journal_->harness_.framesRun()});
}

void RecordingView::InitView(engine::Node *root) {
    root_ = root;
    Record("InitView");
}

void RecordingView::RefreshData() {
    Record("RefreshData");
}

float RecordingView::ActionEnter() {
    Record("ActionEnter");
    return journal_->Duration(journal_->enter_, id());
}

float RecordingView::ActionExit() {
    Record("ActionExit");
    return journal_->Duration(journal_->exit_, id());
}

void RecordingView::Open() {
    Record("Open");
}

void RecordingView::Close() {
    Record("Close");
}

void RecordingView::Dispose() {
    Record("Dispose");
}

void RecordingView::HandleUnlock(const int &shop_item) {
    // The item is part of the text, so a test looks for "HandleUnlock 7", not "HandleUnlock".
    Record("HandleUnlock " + std::to_string(shop_item));
}

void RecordingView::Done() {
    Record("Done");
}

RecordingViews::RecordingViews(engine::Harness &harness, std::initializer_list<int> ids)
    : harness_(harness), ids_(ids) {
    for (int id : ids_) {
        ViewManager::SetLogicMaker(static_cast<EViewId>(id), [this](EViewId view_id) -> ViewLogic * {
            return new RecordingView(view_id, this);
        });
    }
}

RecordingViews::~RecordingViews() {
    // Views still built by then record into this journal: they go first.
    for (int id : ids_) ViewManager::SharedLayoutManager()->RemoveLayout(static_cast<EViewId>(id));
    engine::PoolManager::getInstance()->getCurrentPool()->clear();
    // The makers hold a pointer to this object, so none may stay registered after it.
    for (int id : ids_) ViewManager::SetLogicMaker(static_cast<EViewId>(id), ViewManager::LogicMaker());
}

std::vector<long> RecordingViews::Frames(int view, const std::string &call) const {
    std::vector<long> frames;
    for (const Call &entry : calls_) {
        if (entry.view == view && entry.call == call) frames.push_back(entry.frame);
    }
    return frames;
}

// View 0 is the default entry: after SetEnter(0.5f) and SetEnter(0.2f, 8), view 8 answers 0.2 and
// view 5 answers 0.5; with nothing set the answer is 0.
float RecordingViews::Duration(const std::map<int, float> &durations, int view) const {
    auto own = durations.find(view);
    if (own != durations.end()) return own->second;
    auto all = durations.find(0);
    return all != durations.end() ? all->second : 0.0f;
}
