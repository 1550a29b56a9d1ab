#pragma once
// One row of the painting table: a painting's whole image, the images of its fragments and the shop
// item that unlocks it.
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class StaticPainting : public engine::Ref {
public:
    static StaticPainting *Create(int class_id);

    // The painting id (EPaintingId).
    int class_id() const { return class_id_; }
    const std::string &name() const { return name_; }
    // Image id of the whole painting.
    int native_tex_id() const { return native_tex_id_; }
    const std::vector<int> &fragment_tex_ids() const { return fragment_tex_ids_; }
    int shop_item_id() const { return shop_item_id_; }

    int fragment_count() const { return static_cast<int>(fragment_tex_ids_.size()); }
    // Image id of the fragment; -1, reported, outside the list.
    int fragment_tex_id(int index) const;

private:
    friend class StaticPaintingTbl;
    explicit StaticPainting(int class_id) : class_id_(class_id) {}

    int class_id_;
    std::string name_;
    int native_tex_id_ = 0;
    std::vector<int> fragment_tex_ids_;
    int shop_item_id_ = 0;
};
