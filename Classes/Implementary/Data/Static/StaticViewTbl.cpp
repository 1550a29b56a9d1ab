/*
 * Fills the view table from its JSON rows and answers lookups by view id or by layout resource.
 * Rows pass through the helpers inherited from StaticData, and Clear, which the destructor also
 * runs, drops both the document and the rows.
 */
#include "Implementary/Data/Static/StaticViewTbl.h"

#include "Shared/Tools/FailedCheck.h"

StaticViewTbl *StaticViewTbl::SharedStaticViewTbl() {
    static StaticViewTbl instance;
    return &instance;
}

StaticViewTbl::~StaticViewTbl() {
    Clear();
}

bool StaticViewTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        StaticView *view = StaticView::Create(ReadInt(row, "ID"));
        StoreRow(static_screen_tbl_, view->id_, view);
        view->name_ = ReadString(row, "Name");
        view->edit_ = ReadInt(row, "Edit");
        view->bg_ = ReadInt(row, "Bg");
        view->load_ = ReadIntList(row, "Load");
    });
}

StaticView *StaticViewTbl::static_view(int id) const {
    return FindRow(static_screen_tbl_, id);
}

StaticView *StaticViewTbl::GetStaticViewFromeEditId(int load_res_id) const {
    // The map walks its ids upwards, so the first match has the lowest id.
    for (const auto &entry : static_screen_tbl_) {
        if (!entry.second) {
            GAME_CHECK_FAILED();
            continue;
        }
        if (entry.second->edit() == load_res_id) return entry.second;
    }
    return nullptr;
}

void StaticViewTbl::Clear() {
    ClearDocument();
    ClearRows(static_screen_tbl_);
}
