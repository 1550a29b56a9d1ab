/*
 * Declares a widget built around a single sprite, which init creates and loadTexture fills. The
 * texture's own size is stored apart from the widget's content size, so the natural size stays
 * known while the sprite is stretched.
 */
#pragma once
// A progress bar widget: an image filled from the left (or the right) up to a percentage.
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar *create();
    static LoadingBar *create(const std::string &file, TextureResType type = TextureResType::LOCAL,
                              float percent = 0.0f);
    bool init() override;

    bool loadTexture(const std::string &file, TextureResType type = TextureResType::LOCAL);
    const ResourceData &getRenderFile() const { return render_file_; }
    // Kept within 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    Size getVirtualRendererSize() const override { return texture_size_; }
    Node *getVirtualRenderer() override;
    std::string getDescription() const override { return "LoadingBar"; }

protected:
    LoadingBar() = default;
    Widget *makeEmptyCopy() override;
    void copyKindProperties(Widget *model) override;
    void onSizeChanged() override;

    // Null until init has run, which create takes care of; loading a texture or changing the size
    // needs it.
    Scale9Sprite *renderer_ = nullptr;  // protected child
    ResourceData render_file_;
    // Changes only when a load succeeds, so a failed one keeps the previous size.
    Size texture_size_;
    float percent_ = 0.0f;
    Direction direction_ = Direction::LEFT;
};

}  // namespace ui
}  // namespace engine
