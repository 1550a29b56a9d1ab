#pragma once
// A list view: a scroll view whose widget children are items laid out one after another along its
// direction (top to bottom, or left to right) with a margin between neighbours (negative margins
// overlap them). The inner container grows to hold them all. Items can be clones of an item model.
// The layout is redone at once whenever the items, the margin, the gravity or the size change.
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {
namespace ui {

class ListView : public ScrollView {
public:
    // Where items sit across the list: LEFT / RIGHT / CENTER_HORIZONTAL for vertical lists,
    // TOP / BOTTOM / CENTER_VERTICAL for horizontal ones (others fall back to LEFT and
    // CENTER_VERTICAL).
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    static ListView *create();
    bool init() override;
    ~ListView() override;

    // Retained; the default items are clones of it.
    void setItemModel(Widget *model);
    Widget *getItemModel() const { return model_; }
    void pushBackDefaultItem();
    void insertDefaultItem(ssize_t index);
    void pushBackCustomItem(Widget *item);
    // An index past the end appends.
    void insertCustomItem(Widget *item, ssize_t index);
    void removeItem(ssize_t index);
    void removeLastItem();
    void removeAllItems();
    // Null outside the list.
    Widget *getItem(ssize_t index);
    const std::vector<Widget *> &getItems();
    // -1 when the widget is not an item.
    ssize_t getIndex(Widget *item);

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    // Lays the items out now.
    void refreshView();

    // Widget children become items (appended).
    void addChild(Node *child) override;
    void addChild(Node *child, int local_z_order) override;
    void addChild(Node *child, int local_z_order, int tag) override;
    void addChild(Node *child, int local_z_order, const std::string &name) override;
    void removeChild(Node *child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    std::string getDescription() const override { return "ListView"; }

protected:
    ListView() = default;
    Widget *makeEmptyCopy() override;
    void copyKindProperties(Widget *model) override;
    void copyChildrenFrom(Widget *model) override;
    void onSizeChanged() override;
    // Drops items the game took out of the inner container behind the list's back.
    void syncItems();
    void adopt(Node *child);

    std::vector<Widget *> items_;  // retained, in list order
    Widget *model_ = nullptr;      // retained
    float margin_ = 0.0f;
    Gravity gravity_ = Gravity::CENTER_VERTICAL;
    bool refreshing_ = false;
};

}  // namespace ui
}  // namespace engine
