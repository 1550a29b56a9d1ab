#pragma once
// The view table: each view's layout, background and further resources, by view id (EViewId).
#include <map>
#include <string>

#include "Implementary/Data/Static/StaticData.h"
#include "Implementary/Data/Static/StaticView.h"

class StaticViewTbl : public StaticData {
public:
    static StaticViewTbl *SharedStaticViewTbl();

    // Reads the rows "ID", "Name", "Edit", "Bg", "Load"; false, logged, when the file does not load.
    bool Load(const std::string &path);
    // The row, or null.
    StaticView *static_view(int id) const;
    // The lowest-id view whose layout is the given load resource; null when none.
    StaticView *GetStaticViewFromeEditId(int load_res_id) const;
    const std::map<int, StaticView *> &static_screen_tbl() const { return static_screen_tbl_; }
    void Clear();

private:
    StaticViewTbl() = default;
    ~StaticViewTbl() override;

    std::map<int, StaticView *> static_screen_tbl_;
};
