#pragma once
// One row of the painting-colour table: a brush colour and the shop item that unlocks it.
#include "engine/base/Color.h"
#include "engine/base/Ref.h"

class StaticPaintingColor : public engine::Ref {
public:
    static StaticPaintingColor *Create(int id);

    int id() const { return id_; }
    // Black until the file sets it.
    const engine::Color3B &color() const { return color_; }
    int shop_item_id() const { return shop_item_id_; }

private:
    friend class StaticPaintingColorTbl;
    explicit StaticPaintingColor(int id) : id_(id) {}

    int id_;
    engine::Color3B color_ = engine::Color3B::BLACK;
    int shop_item_id_ = 0;
};
