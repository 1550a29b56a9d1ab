/*
 * Builds screen views from a layout file, a timeline and a logic object, and keeps at most one
 * live view per id. AddLayout looks in the manager's map first; on a miss View::Create fetches the
 * layout path from the manager, loads the nodes and starts the logic class named by a fixed table
 * or a registered replacement. The map holds a reference to the view, and the view holds one each
 * to its root, timeline and logic. Teardown takes the root off its parent, then disposes the
 * logic, then lets the nodes go.
 */
#include "Implementary/Screen/ViewManager.h"

#include "Implementary/Data/Static/StaticViewTbl.h"
#include "Implementary/Screen/Background/BackgroundView.h"
#include "Implementary/Screen/GameLock/GameLockView.h"
#include "Implementary/Screen/Loading/LoadingView.h"
#include "Implementary/Screen/LogoView.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Menu/GameSelectView.h"
#include "Implementary/Screen/Menu/HomePageView.h"
#include "Implementary/Screen/Menu/TutorView.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/Play/Game/GameCompetition.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/Play/Game/GamePhotography.h"
#include "Implementary/Screen/Play/GamePassView.h"
#include "Implementary/Screen/Play/MissionView.h"
#include "Implementary/Screen/Play/RewardView.h"
#include "Implementary/Screen/Play/ShopView.h"
#include "Implementary/Screen/Play/SnapshotView.h"
#include "Implementary/Screen/ViewLogic.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/scene/Node.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"

namespace {

template <typename T>
ViewLogic *MakeLogic(EViewId id) {
    return new T(id);
}

// Rows are found by position alone, so a row moved or left out gives later ids the wrong class and
// depth. Id 8 reads row 7: the message box at 1000.
struct ViewFactoryRow {
    int zorder;
    ViewLogic *(*create)(EViewId);
};

// By id - 1: the logic class of each view and the z-order of its root in the screen's game layer.
const ViewFactoryRow kViewFactory[kViewIdLast] = {
    {3, &MakeLogic<LogoView>},       {1001, &MakeLogic<LoadingView>},  {1001, &MakeLogic<GameLockView>},
    {2, &MakeLogic<BackgroundView>}, {3, &MakeLogic<HomePageView>},    {3, &MakeLogic<GameSelectView>},
    {8, &MakeLogic<FrameMenuView>},  {1000, &MakeLogic<MsgBoxView>},   {999, &MakeLogic<SnapshotView>},
    {10, &MakeLogic<ShopView>},      {13, &MakeLogic<GamePassView>},   {14, &MakeLogic<RewardView>},
    {12, &MakeLogic<TutorView>},     {9, &MakeLogic<MissionView>},     {6, &MakeLogic<GameMenu>},
    {4, &MakeLogic<GameContent>},    {7, &MakeLogic<GameCompetition>}, {9, &MakeLogic<GamePhotography>},
};

// Replacements of the table's classes, by id.
std::map<EViewId, ViewManager::LogicMaker> &LogicMakers() {
    static std::map<EViewId, ViewManager::LogicMaker> makers;
    return makers;
}

// Guards the id - 1 index into the table: an id of 0 would read row -1.
bool ValidViewId(EViewId id) {
    return id >= kViewIdFirst && id <= kViewIdLast;
}

engine::Size DesignSize() {
    engine::GLView *view = engine::Director::getInstance()->getOpenGLView();
    return view ? view->getDesignResolutionSize() : engine::Director::getInstance()->getWinSize();
}

}  // namespace

// --- View ---

View *View::Create(EViewId id) {
    if (!ValidViewId(id)) return nullptr;
    View *view = new View();
    // A false from Init means a layout or timeline was missing; the view is still returned, so a
    // null result tells only of a bad id.
    view->Init(id);
    return view;
}

bool View::Init(EViewId id) {
    layout_id_ = id;
    const std::string path = ViewManager::SharedLayoutManager()->GetLayerFilePath(id);
    engine::Node *root = path.empty() ? nullptr : engine::ui::LayoutReader::createNode(path);
    bool complete = true;
    if (!root) {
        GAME_CHECK_FAILED();
        root = engine::ui::Layout::create();
        complete = false;
    }
    ui_ = root;
    ui_->retain();
    ui_->setContentSize(DesignSize());
    engine::ui::Helper::doLayout(ui_);

    action_ = path.empty() ? nullptr : engine::ui::LayoutReader::createTimeline(path);
    if (!action_) {
        GAME_CHECK_FAILED();
        complete = false;
    } else {
        action_->retain();
    }

    const ViewFactoryRow &row = kViewFactory[id - 1];
    auto maker = LogicMakers().find(id);
    // The view holds the one reference of the new logic.
    logic_ = maker != LogicMakers().end() ? maker->second(id) : row.create(id);
    zorder_ = row.zorder;
    // InitView comes last, when the logic already has its timeline (or null). The view is not in
    // the manager's map yet, so GetLayout for this id does not find it.
    logic_->Initialize();
    logic_->InitAction(action_);
    logic_->InitView(ui_);
    return complete;
}

View::~View() {
    if (logic_) {
        // The logic is disposed while its root and timeline still exist; both are released further
        // down.
        logic_->ClearLiveness();
        logic_->Dispose();
    }
    if (action_) {
        // Its callbacks point at the logic, which may go now.
        action_->clearFrameEventCallFunc();
        action_->clearLastFrameCallFunc();
    }
    engine::safeRelease(logic_);
    if (ui_) {
        // Another holder may keep the root alive, so its actions and schedules stop here instead
        // of waiting for the last release.
        ui_->stopAllActions();
        ui_->cleanup();
    }
    engine::safeRelease(ui_);
    engine::safeRelease(action_);
    layout_id_ = kViewNone;
}

// --- ViewManager ---

ViewManager *ViewManager::SharedLayoutManager() {
    static ViewManager instance;
    return &instance;
}

int ViewManager::ViewZOrder(EViewId id) {
    return ValidViewId(id) ? kViewFactory[id - 1].zorder : 0;
}

// Counts for views built afterwards: a live view keeps its logic. The z-order comes from the table
// even for a replaced class.
void ViewManager::SetLogicMaker(EViewId id, const LogicMaker &maker) {
    if (maker) {
        LogicMakers()[id] = maker;
    } else {
        LogicMakers().erase(id);
    }
}

View *ViewManager::AddLayout(EViewId id) {
    if (View *live = GetLayout(id)) return live;
    if (!ValidViewId(id)) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    View *view = View::Create(id);
    // Create's own reference goes to the autorelease pool and the map takes another below, so a
    // view that loses to an earlier one is freed without further steps.
    view->autorelease();
    // A logic's InitView may itself have asked for this view; the first one built stays.
    if (View *live = GetLayout(id)) return live;
    views_[id] = view;
    view->retain();
    return view;
}

View *ViewManager::GetLayout(EViewId id) const {
    auto it = views_.find(id);
    return it == views_.end() ? nullptr : it->second;
}

bool ViewManager::ExsitLayout(EViewId id) const {
    return GetLayout(id) != nullptr;
}

void ViewManager::Release(View *view) {
    // The parent has its own reference to the root; left attached, the root would stay in the
    // scene after its view is gone.
    if (view->ui() && view->ui()->getParent()) view->ui()->removeFromParentAndCleanup(true);
    view->release();
}

void ViewManager::RemoveLayout(EViewId id) {
    auto it = views_.find(id);
    if (it == views_.end()) return;
    View *view = it->second;
    // Out of the map first, so code run by the teardown does not find a half-destroyed view under
    // this id.
    views_.erase(it);
    Release(view);
}

void ViewManager::ResetZOrder(EViewId id) {
    View *view = GetLayout(id);
    if (view && view->ui()) view->ui()->setLocalZOrder(view->zorder());
}

// Only the nodes trade depths: roots at 3 and 8 become 8 and 3. Each view's own zorder value
// stays, so ResetZOrder undoes the swap.
void ViewManager::SwapZOrder(EViewId a, EViewId b) {
    View *first = GetLayout(a);
    View *second = GetLayout(b);
    if (!first || !second || !first->ui() || !second->ui()) return;
    const int first_z = first->ui()->getLocalZOrder();
    first->ui()->setLocalZOrder(second->ui()->getLocalZOrder());
    second->ui()->setLocalZOrder(first_z);
}

std::string ViewManager::GetLayerFilePath(EViewId id) const {
    StaticView *row = StaticViewTbl::SharedStaticViewTbl()->static_view(id);
    if (!row) {
        GAME_CHECK_FAILED();
        return std::string();
    }
    return row->GetViewEditPath();
}

void ViewManager::Clear() {
    std::map<EViewId, View *> old_views;
    // Teardown may call back into the manager. It then meets an empty map, and the map being
    // looped over cannot change underneath.
    old_views.swap(views_);
    for (auto &entry : old_views) Release(entry.second);
    // The shutdown's steps can be told apart in the log.
    engine::Log::debug(kGameLogTag, "ViewManager cleared");
}
