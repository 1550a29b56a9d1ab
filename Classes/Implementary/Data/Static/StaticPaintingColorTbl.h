#pragma once
// The painting-colour table: brush colours, by id.
#include <map>
#include <string>

#include "Implementary/Data/Static/StaticData.h"
#include "Implementary/Data/Static/StaticPaintingColor.h"

class StaticPaintingColorTbl : public StaticData {
public:
    static StaticPaintingColorTbl *SharedStaticPaintingColorTbl();

    // Reads the rows "ID", "Color" ("{r,g,b}" in decimal, each channel its low 8 bits; channels that do
    // not read stay 0) and "ShopItemID"; false, logged, when the file does not load.
    bool Load(const std::string &path);
    // The colour row, or null (the name matches the painting table's lookup).
    StaticPaintingColor *static_painting(int id) const;
    const std::map<int, StaticPaintingColor *> &static_painting_colors() const {
        return static_painting_colors_;
    }
    void Clear();

private:
    StaticPaintingColorTbl() = default;
    ~StaticPaintingColorTbl() override;

    std::map<int, StaticPaintingColor *> static_painting_colors_;
};
