/*
 * Shows a button as three stacked nine-slice renderers, for the normal, pressed and disabled
 * looks, with a title drawn by the button itself. show() decides which renderer is visible. Size,
 * flips, insets and slicing are applied to all three, hidden ones included, so a change of look
 * needs no new layout. Each load records its file, which is what copyKindProperties() later uses
 * to rebuild the looks in another button.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Scale9Sprite.h"

namespace engine {
namespace ui {

Button *Button::create() {
    Button *button = new Button();
    if (!button->init()) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

Button *Button::create(const std::string &normal, const std::string &pressed, const std::string &disabled,
                       TextureResType type) {
    Button *button = create();
    // The load results are not checked here: a button comes back even when a picture is missing.
    if (button) button->loadTextures(normal, pressed, disabled, type);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    normal_ = addPlainRenderer();
    pressed_ = addPlainRenderer();
    disabled_ = addPlainRenderer();
    // The loops below use all three renderers without null tests, so init has to fail if one could
    // not be made.
    if (!normal_ || !pressed_ || !disabled_) return false;
    ignore_size_ = true;
    show(normal_);
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string &normal, const std::string &pressed, const std::string &disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

bool Button::loadTextureNormal(const std::string &file, TextureResType type) {
    if (!loadTextureInto(normal_, normal_file_, file, type)) return false;
    // Only a successful load gets here, so a failed one leaves the earlier natural size in place.
    normal_size_ = normal_->getOriginalSize();
    updateContentSizeWithTextureSize(normal_size_);
    return true;
}

bool Button::loadTexturePressed(const std::string &file, TextureResType type) {
    // A failed load clears the flag even if an earlier one had set it. The flag is stored before
    // updateBrightState() runs, and the size is applied again because the renderer may now hold
    // another frame.
    pressed_loaded_ = loadTextureInto(pressed_, pressed_file_, file, type);
    onSizeChanged();
    updateBrightState();
    return pressed_loaded_;
}

bool Button::loadTextureDisabled(const std::string &file, TextureResType type) {
    disabled_loaded_ = loadTextureInto(disabled_, disabled_file_, file, type);
    onSizeChanged();
    updateBrightState();
    return disabled_loaded_;
}

void Button::setScale9Enabled(bool enabled) {
    scale9_enabled_ = enabled;
    for (Scale9Sprite *renderer : {normal_, pressed_, disabled_}) renderer->setScale9Enabled(enabled);
    // Turning slicing off does not undo this: the size setting stays as it was.
    if (enabled) ignoreContentAdaptWithSize(false);
}

void Button::setCapInsets(const Rect &insets) {
    for (Scale9Sprite *renderer : {normal_, pressed_, disabled_}) renderer->setCapInsets(insets);
}

// Hides the other two by comparing pointers, so at most one renderer is visible afterwards.
void Button::show(Scale9Sprite *renderer) {
    for (Scale9Sprite *each : {normal_, pressed_, disabled_}) each->setVisible(each == renderer);
}

Node *Button::getVirtualRenderer() {
    if (pressed_->isVisible()) return pressed_;
    if (disabled_->isVisible()) return disabled_;
    // Also the answer when none of the three is visible.
    return normal_;
}

void Button::onSizeChanged() {
    for (Scale9Sprite *renderer : {normal_, pressed_, disabled_}) {
        renderer->setPreferredSize(content_size_);
        centreRenderer(renderer);
    }
}

void Button::onFlipChanged() {
    for (Scale9Sprite *renderer : {normal_, pressed_, disabled_}) {
        renderer->setFlippedX(flipped_x_);
        renderer->setFlippedY(flipped_y_);
    }
}

Widget *Button::makeEmptyCopy() {
    return Button::create();
}

void Button::copyKindProperties(Widget *model) {
    auto *button = dynamic_cast<Button *>(model);
    // A model of another kind is left alone and nothing is copied.
    if (!button) return;
    setScale9Enabled(button->scale9_enabled_);
    setCapInsets(button->normal_->getCapInsets());
    // A look with no recorded file is skipped, so no load is tried with an empty name.
    if (!button->normal_file_.file.empty())
        loadTextureNormal(button->normal_file_.file, button->normal_file_.type);
    if (!button->pressed_file_.file.empty())
        loadTexturePressed(button->pressed_file_.file, button->pressed_file_.type);
    if (!button->disabled_file_.file.empty())
        loadTextureDisabled(button->disabled_file_.file, button->disabled_file_.type);
    title_text_ = button->title_text_;
    title_font_ = button->title_font_;
    title_font_size_ = button->title_font_size_;
    title_color_ = button->title_color_;
}

void Button::draw(Renderer * /*renderer*/, const AffineTransform &transform, uint8_t opacity) {
    // The title is centred in the content box. Its own colour is passed as fully opaque, with the
    // node's displayed colour and opacity handed over separately.
    title_picture_.draw(title_text_, title_font_size_, TextHAlignment::CENTER, TextVAlignment::CENTER,
                        getContentSize(), Color4B(title_color_.r, title_color_.g, title_color_.b, 255),
                        displayed_color_, opacity, transform);
}

}  // namespace ui
}  // namespace engine
