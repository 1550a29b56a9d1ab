#pragma once
// Builds each view from its layout the first time it is needed and keeps it, by view id.
#include <map>

#include "engine/base/Ref.h"

class ViewManager {
public:
    static ViewManager *SharedLayoutManager();

    // Shutdown: releases every view.
    void Clear();

    // The logic objects of the live views by view id. Until views are built from their layouts,
    // whoever makes a view's logic registers it here, so the world reaches the live view of an id.
    // Retains the logic and replaces an earlier one; null removes.
    void AddLayoutLogic(int view_id, engine::Ref *logic);
    void RemoveLayout(int view_id);
    // Null when no view of the id is live.
    engine::Ref *GetLayoutLogic(int view_id) const;
    // The live view's logic as that class, or null.
    template <typename T>
    T *logic_cast(int view_id) const {
        return dynamic_cast<T *>(GetLayoutLogic(view_id));
    }

private:
    ViewManager() = default;
    ~ViewManager() = default;

    std::map<int, engine::Ref *> logics_;  // each retained
};
