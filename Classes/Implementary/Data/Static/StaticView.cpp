#include "Implementary/Data/Static/StaticView.h"

#include "Implementary/Data/Static/LoadResTbl.h"
#include "Shared/Tools/FailedCheck.h"

StaticView *StaticView::Create(int id) {
    StaticView *view = new StaticView(id);
    view->autorelease();
    return view;
}

namespace {
// These lookups report under the view table's source, where the game's log has always named them.
const char *const kViewTableSource = "Classes/Implementary/Data/Static/StaticViewTbl";
}  // namespace

std::string StaticView::GetViewEditPath() const {
    const LoadRes *res = LoadResTbl::SharedLoadResTbl()->load_res(edit_);
    if (!res) {
        WriteFailedCheck(kViewTableSource, __func__, __LINE__);
        return std::string();
    }
    return res->type() == LoadRes::kTypeLayout ? res->file() : std::string();
}

std::string StaticView::GetViewBgResPath() const {
    const LoadRes *res = LoadResTbl::SharedLoadResTbl()->load_res(bg_);
    if (!res) {
        WriteFailedCheck(kViewTableSource, __func__, __LINE__);
        return std::string();
    }
    return res->type() == LoadRes::kTypeImage ? res->file() : std::string();
}

std::vector<int> StaticView::GetLoadResIds() const {
    std::vector<int> ids;
    if (bg_ != 0) ids.push_back(bg_);
    ids.insert(ids.end(), load_.begin(), load_.end());
    // The layout comes last: building the view needs the images it shows already loaded.
    ids.push_back(edit_);
    return ids;
}
