/*
 * Shows one texture through a sprite stretched to the widget's content size, and keeps a
 * percentage and a direction beside it. Loading a texture records its original size, which is then
 * offered to the widget as its content size.
 */
#include "engine/ui/LoadingBar.h"

#include <cmath>

#include "engine/scene/Scale9Sprite.h"

namespace engine {
namespace ui {

LoadingBar *LoadingBar::create() {
    LoadingBar *bar = new LoadingBar();
    if (!bar->init()) {
        bar->release();
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

// A texture that fails to load still yields a bar, with its percentage set.
LoadingBar *LoadingBar::create(const std::string &file, TextureResType type, float percent) {
    LoadingBar *bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(file, type);
    bar->setPercent(percent);
    return bar;
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    renderer_ = addPlainRenderer();
    if (!renderer_) return false;
    ignore_size_ = true;
    return true;
}

bool LoadingBar::loadTexture(const std::string &file, TextureResType type) {
    if (!loadTextureInto(renderer_, render_file_, file, type)) return false;
    texture_size_ = renderer_->getOriginalSize();
    updateContentSizeWithTextureSize(texture_size_);
    return true;
}

void LoadingBar::setPercent(float percent) {
    // NaN fails both comparisons below and would slip through the clamp, so it becomes 0 first.
    // Otherwise -5 gives 0 and 130 gives 100.
    if (std::isnan(percent)) percent = 0.0f;
    percent_ = percent < 0.0f ? 0.0f : percent > 100.0f ? 100.0f : percent;
}

Node *LoadingBar::getVirtualRenderer() {
    return renderer_;
}

void LoadingBar::onSizeChanged() {
    renderer_->setPreferredSize(content_size_);
    centreRenderer(renderer_);
}

Widget *LoadingBar::makeEmptyCopy() {
    return LoadingBar::create();
}

void LoadingBar::copyKindProperties(Widget *model) {
    auto *bar = dynamic_cast<LoadingBar *>(model);
    if (!bar) return;
    // A model that has no texture file leaves this bar's texture alone.
    if (!bar->render_file_.file.empty()) loadTexture(bar->render_file_.file, bar->render_file_.type);
    direction_ = bar->direction_;
    setPercent(bar->percent_);
}

}  // namespace ui
}  // namespace engine
