#pragma once
// A check box widget: a box image with a cross (check mark) image shown while selected, each with a
// disabled look. A touch that ends on it flips the selection and reports it.
#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using Callback = std::function<void(Ref *, EventType)>;

    static CheckBox *create();
    static CheckBox *create(const std::string &background, const std::string &cross,
                            TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // Empty names leave that look unset.
    void loadTextures(const std::string &background, const std::string &background_selected,
                      const std::string &cross, const std::string &background_disabled,
                      const std::string &cross_disabled, TextureResType type = TextureResType::LOCAL);
    const ResourceData &getBackgroundFile() const { return files_[0]; }
    const ResourceData &getCrossFile() const { return files_[2]; }

    // Setting it reports nothing; only a touch does.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void addEventListener(const Callback &callback) { callback_ = callback; }

    Size getVirtualRendererSize() const override { return box_size_; }
    Node *getVirtualRenderer() override;
    std::string getDescription() const override { return "CheckBox"; }

protected:
    enum Look { BOX, BOX_SELECTED, CROSS, BOX_DISABLED, CROSS_DISABLED, LOOK_COUNT };

    CheckBox() = default;
    Widget *makeEmptyCopy() override;
    void copyKindProperties(Widget *model) override;
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override { updateLooks(); }
    void onPressStateChangedToPressed() override { updateLooks(); }
    void onPressStateChangedToDisabled() override { updateLooks(); }
    void onTouchEndedInside() override;
    void updateLooks();

    Scale9Sprite *renderers_[LOOK_COUNT] = {};  // protected children
    ResourceData files_[LOOK_COUNT];
    bool loaded_[LOOK_COUNT] = {};
    Size box_size_;
    bool selected_ = false;
    Callback callback_;
};

}  // namespace ui
}  // namespace engine
