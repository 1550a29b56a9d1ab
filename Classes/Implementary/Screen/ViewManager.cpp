#include "Implementary/Screen/ViewManager.h"

ViewManager *ViewManager::SharedLayoutManager() {
    static ViewManager instance;
    return &instance;
}

void ViewManager::Clear() {
    std::map<int, engine::Ref *> old_logics;
    old_logics.swap(logics_);
    for (auto &entry : old_logics) entry.second->release();
}

void ViewManager::AddLayoutLogic(int view_id, engine::Ref *logic) {
    if (logic) logic->retain();
    RemoveLayout(view_id);
    if (logic) logics_[view_id] = logic;
}

void ViewManager::RemoveLayout(int view_id) {
    auto it = logics_.find(view_id);
    if (it == logics_.end()) return;
    engine::Ref *old = it->second;
    logics_.erase(it);
    old->release();
}

engine::Ref *ViewManager::GetLayoutLogic(int view_id) const {
    auto it = logics_.find(view_id);
    return it == logics_.end() ? nullptr : it->second;
}
