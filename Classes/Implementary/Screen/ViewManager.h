#pragma once
// Views by id: View builds one from its editor layout with its logic at its z-order; ViewManager
// keeps the live views, builds a view the first time it is asked for and hands out the same view
// until it is removed.
#include <functional>
#include <map>
#include <string>

#include "Implementary/Screen/EViewId.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
namespace ui {
class Timeline;
}
}  // namespace engine

class ViewLogic;

class View : public engine::Ref {
public:
    // Not autoreleased; null for an id outside 1 to 18.
    static View *Create(EViewId id);
    ~View() override;

    EViewId layout_id() const { return layout_id_; }
    engine::Node *ui() const { return ui_; }
    engine::ui::Timeline *action() const { return action_; }
    ViewLogic *logic() const { return logic_; }
    int zorder() const { return zorder_; }
    void set_zorder(int zorder) { zorder_ = zorder; }

    // The logic as that view class, or null.
    template <typename T>
    T *logic_cast() const {
        return dynamic_cast<T *>(logic_);
    }

private:
    View() = default;
    // A missing layout or timeline is logged; the view then stands on an empty panel of the design
    // size, or without a timeline, so its logic still exists.
    bool Init(EViewId id);

    EViewId layout_id_ = kViewNone;
    engine::Node *ui_ = nullptr;
    engine::ui::Timeline *action_ = nullptr;
    ViewLogic *logic_ = nullptr;
    int zorder_ = 0;
};

class ViewManager {
public:
    static ViewManager *SharedLayoutManager();

    // The live view of the id, or a new one; null (logged) for an id outside 1 to 18.
    View *AddLayout(EViewId id);
    View *GetLayout(EViewId id) const;
    bool ExsitLayout(EViewId id) const;
    // The root leaves its parent (with clean-up) before the view is let go, so a released logic's
    // widgets take no more touches. The next AddLayout builds the view anew.
    void RemoveLayout(EViewId id);
    void ResetZOrder(EViewId id);
    void SwapZOrder(EViewId a, EViewId b);
    // The layout file of the view's row; empty (logged) without a row.
    std::string GetLayerFilePath(EViewId id) const;
    // Shutdown: every view let go, as RemoveLayout does.
    void Clear();

    // The live view's logic as that class, or null.
    template <typename T>
    T *logic_cast(int id) const {
        View *view = GetLayout(static_cast<EViewId>(id));
        return view ? view->logic_cast<T>() : nullptr;
    }

    // The factory table: the z-order of an id's root in the screen's game layer, 0 outside 1 to 18.
    static int ViewZOrder(EViewId id);
    // Builds the logic of an id in place of the table's class (tests put recording logic there);
    // an empty maker puts the table's class back. The logic is handed over with one reference.
    using LogicMaker = std::function<ViewLogic *(EViewId)>;
    static void SetLogicMaker(EViewId id, const LogicMaker &maker);

private:
    ViewManager() = default;
    ~ViewManager() = default;

    static void Release(View *view);

    std::map<EViewId, View *> views_;  // each retained
};
