#pragma once
// The load-resource table: the images, sheets, armatures and layouts each screen loads, by id.
#include <map>
#include <string>

#include "Implementary/Data/Static/LoadRes.h"
#include "Implementary/Data/Static/StaticData.h"

class LoadResTbl : public StaticData {
public:
    static LoadResTbl *SharedLoadResTbl();

    // Reads the rows "ID", "Name", "Type", "File"; false, logged, when the file does not load.
    bool Load(const std::string &path);
    // The row, or null.
    LoadRes *load_res(int id) const;
    const std::map<int, LoadRes *> &load_res_tbl() const { return load_res_tbl_; }
    void Clear();

private:
    LoadResTbl() = default;
    ~LoadResTbl() override;

    std::map<int, LoadRes *> load_res_tbl_;
};
