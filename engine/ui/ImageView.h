#pragma once
// An image widget: shows an image file or a sprite frame through a nine-slice renderer whose inner
// sprite holds the frame. By default its size is the texture's own size; with the custom size kept
// (ignoreContentAdaptWithSize(false)) the image stretches over it.
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class ImageView : public Widget {
public:
    static ImageView *create();
    // Autoreleased even when the texture is missing (the miss is logged), as layouts expect.
    static ImageView *create(const std::string &file, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // False (logged) when the file or frame is missing; the name is kept either way.
    bool loadTexture(const std::string &file, TextureResType type = TextureResType::LOCAL);
    // The file and kind last asked for.
    const ResourceData &getRenderFile() const { return render_file_; }
    // Zero until a texture loaded.
    const Size &getTextureSize() const { return texture_size_; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_enabled_; }
    void setCapInsets(const Rect &insets);

    Size getVirtualRendererSize() const override { return texture_size_; }
    Node *getVirtualRenderer() override;
    Scale9Sprite *getImageRenderer() const { return renderer_; }
    std::string getDescription() const override { return "ImageView"; }

protected:
    ImageView() = default;
    Widget *makeEmptyCopy() override;
    void copyKindProperties(Widget *model) override;
    void onSizeChanged() override;
    void onFlipChanged() override;

    Scale9Sprite *renderer_ = nullptr;  // protected child
    ResourceData render_file_;
    Size texture_size_;
    bool scale9_enabled_ = false;
};

}  // namespace ui
}  // namespace engine
