#pragma once
// One row of the view table: which load resources make up a view (its layout, its background image and
// the further files loaded with it).
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class StaticView : public engine::Ref {
public:
    static StaticView *Create(int id);

    // The view id (EViewId).
    int id() const { return id_; }
    const std::string &name() const { return name_; }
    // Load-resource id of the layout.
    int edit() const { return edit_; }
    // Load-resource id of the background image, 0 for none.
    int bg() const { return bg_; }
    // Further load-resource ids loaded together with the view.
    const std::vector<int> &load() const { return load_; }

    // The layout file: the "Edit" resource's file when it is a layout, else empty (a missing resource is
    // reported).
    std::string GetViewEditPath() const;
    // The background file: the "Bg" resource's file when it is an image, else empty (a missing resource
    // is reported).
    std::string GetViewBgResPath() const;
    // The load-resource ids in the order the view's resources are queued: the background (when not 0),
    // each id of "Load", then the layout last.
    std::vector<int> GetLoadResIds() const;

private:
    friend class StaticViewTbl;
    explicit StaticView(int id) : id_(id) {}

    int id_;
    std::string name_;
    int edit_ = 0;
    int bg_ = 0;
    std::vector<int> load_;
};
