#pragma once
// The prop table, read from three files: the prop rows, the handler-prop rows and the dress-up-prop rows.
// Its rows are not read yet: a load checks that each file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class StaticPropTbl : public StaticData {
public:
    static StaticPropTbl *SharedStaticPropTbl();

    // Reads the three files in this order and stops at the first that does not load (false, logged).
    bool Load(const std::string &prop_path, const std::string &handler_path, const std::string &dressup_path);
    void Clear();

private:
    StaticPropTbl() = default;
    ~StaticPropTbl() override;
};
