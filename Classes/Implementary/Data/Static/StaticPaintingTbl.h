#pragma once
// The painting table: the paintings and their fragments, by id (EPaintingId).
#include <map>
#include <string>

#include "Implementary/Data/Static/StaticData.h"
#include "Implementary/Data/Static/StaticPainting.h"

class StaticPaintingTbl : public StaticData {
public:
    static StaticPaintingTbl *SharedStaticPaintingTbl();

    // Reads the rows "ClassID", "Name", "NativeTexID", "FragmentTexID", "ShopItemID"; false, logged,
    // when the file does not load.
    bool Load(const std::string &path);
    // The row, or null.
    StaticPainting *static_painting(int id) const;
    const std::map<int, StaticPainting *> &static_paintings() const { return static_paintings_; }
    void Clear();

private:
    StaticPaintingTbl() = default;
    ~StaticPaintingTbl() override;

    std::map<int, StaticPainting *> static_paintings_;
};
