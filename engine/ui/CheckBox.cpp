/*
 * Runs a check box whose five images, indexed by Look, are stacked renderers switched by
 * visibility. Loading fills the renderers, their file records and the loaded_ flags together;
 * updateLooks then picks what shows from the bright style, selected_ and those flags. Press state
 * hooks, setSelected and loading all end in updateLooks, so a new input to the look must call it
 * too. A touch ending inside flips selected_ before the listener hears of it.
 */
#include "engine/ui/CheckBox.h"

#include "engine/scene/Scale9Sprite.h"

namespace engine {
namespace ui {

CheckBox *CheckBox::create() {
    CheckBox *box = new CheckBox();
    if (!box->init()) {
        box->release();
        return nullptr;
    }
    box->autorelease();
    return box;
}

CheckBox *CheckBox::create(const std::string &background, const std::string &cross, TextureResType type) {
    CheckBox *box = create();
    if (box) box->loadTextures(background, "", cross, "", "", type);
    return box;
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    // The loop variable is a reference to the array slot, so each new renderer is stored in
    // renderers_ itself. onSizeChanged and updateLooks use the slots without null checks.
    for (Scale9Sprite *&renderer : renderers_) {
        renderer = addPlainRenderer();
        if (!renderer) return false;
    }
    ignore_size_ = true;
    setTouchEnabled(true);
    updateLooks();
    return true;
}

void CheckBox::loadTextures(const std::string &background, const std::string &background_selected,
                            const std::string &cross, const std::string &background_disabled,
                            const std::string &cross_disabled, TextureResType type) {
    // This order must match the Look enum, because one index picks the renderer, file record, flag
    // and name.
    const std::string *names[LOOK_COUNT] = {&background, &background_selected, &cross, &background_disabled,
                                            &cross_disabled};
    for (int look = 0; look < LOOK_COUNT; ++look) {
        loaded_[look] = loadTextureInto(renderers_[look], files_[look], *names[look], type);
    }
    // Only the plain box image sets the size; without it the size is zero, even if other looks
    // loaded.
    box_size_ = loaded_[BOX] ? renderers_[BOX]->getOriginalSize() : Size::ZERO;
    updateContentSizeWithTextureSize(box_size_);
    updateLooks();
}

void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    updateLooks();
}

// BOX_SELECTED is the pressed look, not the checked one. A selected, disabled box with only
// BOX_DISABLED loaded shows BOX_DISABLED and CROSS.
void CheckBox::updateLooks() {
    const bool disabled = getBrightStyle() == BrightStyle::NONE;
    const bool pressed = getBrightStyle() == BrightStyle::HIGHLIGHT;
    Look box = disabled && loaded_[BOX_DISABLED]  ? BOX_DISABLED
               : pressed && loaded_[BOX_SELECTED] ? BOX_SELECTED
                                                  : BOX;
    Look cross = disabled && loaded_[CROSS_DISABLED] ? CROSS_DISABLED : CROSS;
    for (int look = 0; look < LOOK_COUNT; ++look) {
        renderers_[look]->setVisible(look == box || (selected_ && look == cross));
    }
}

void CheckBox::onTouchEndedInside() {
    Widget::onTouchEndedInside();
    setSelected(!selected_);
    // The copy keeps the function alive if the listener replaces itself through addEventListener
    // while running.
    Callback callback = callback_;
    if (callback) callback(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
}

Node *CheckBox::getVirtualRenderer() {
    return renderers_[BOX];
}

void CheckBox::onSizeChanged() {
    for (Scale9Sprite *renderer : renderers_) {
        renderer->setPreferredSize(content_size_);
        centreRenderer(renderer);
    }
}

Widget *CheckBox::makeEmptyCopy() {
    return CheckBox::create();
}

void CheckBox::copyKindProperties(Widget *model) {
    auto *box = dynamic_cast<CheckBox *>(model);
    if (!box) return;
    // loadTextures takes one texture type for all looks, so the box image's type stands for the
    // five.
    loadTextures(box->files_[BOX].file, box->files_[BOX_SELECTED].file, box->files_[CROSS].file,
                 box->files_[BOX_DISABLED].file, box->files_[CROSS_DISABLED].file, box->files_[BOX].type);
    setSelected(box->selected_);
    callback_ = box->callback_;
}

}  // namespace ui
}  // namespace engine
