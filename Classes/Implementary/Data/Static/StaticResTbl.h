#pragma once
// The image table (the resource table): images with their Chinese variants, by id.
#include <map>
#include <string>

#include "Implementary/Data/Static/StaticData.h"
#include "Implementary/Data/Static/StaticRes.h"

class StaticResTbl : public StaticData {
public:
    static StaticResTbl *SharedStaticResTbl();

    // Reads the rows "ID", "Name", "Res", "TextureResType", "Data", "Res_cn"; false, logged, when the
    // file does not load.
    bool Load(const std::string &path);
    // The row, or null.
    StaticRes *static_res(int id) const;
    const std::map<int, StaticRes *> &static_res_tbl() const { return static_res_tbl_; }
    void Clear();

private:
    StaticResTbl() = default;
    ~StaticResTbl() override;

    std::map<int, StaticRes *> static_res_tbl_;
};
