#pragma once
// A nine-slice sprite: the frame is cut by its cap insets into corners that keep their size, edges
// that stretch along one axis and a centre that stretches along both, so the image fills any
// preferred size. The inner sprite holds the frame; it is not a child.
#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class SpriteFrame;

class Scale9Sprite : public Node {
public:
    // Autoreleased; null when the file or frame is not there.
    static Scale9Sprite *create();
    static Scale9Sprite *create(const std::string &filename);
    static Scale9Sprite *create(const std::string &filename, const Rect &rect, const Rect &cap_insets);
    static Scale9Sprite *createWithSpriteFrame(SpriteFrame *frame);
    static Scale9Sprite *createWithSpriteFrameName(const std::string &name);
    static Scale9Sprite *createWithSpriteFrameName(const std::string &name, const Rect &cap_insets);
    ~Scale9Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string &filename);
    virtual bool initWithFile(const std::string &filename, const Rect &rect, const Rect &cap_insets);
    virtual bool initWithSpriteFrame(SpriteFrame *frame, const Rect &cap_insets = Rect::ZERO);
    virtual bool initWithSpriteFrameName(const std::string &name, const Rect &cap_insets = Rect::ZERO);

    // Shows another frame; the preferred size stays unless none was set yet.
    void setSpriteFrame(SpriteFrame *frame, const Rect &cap_insets = Rect::ZERO);
    Sprite *getSprite() const { return sprite_; }
    // The frame's own size, before stretching.
    const Size &getOriginalSize() const { return original_size_; }

    // In the frame's original size (x from the left, y down from the top, as texture rectangles), the
    // centre slice; zero insets mean the middle third of each side.
    void setCapInsets(const Rect &insets) { cap_insets_ = insets; }
    const Rect &getCapInsets() const { return cap_insets_; }
    // The size the nine slices fill: the content size.
    void setPreferredSize(const Size &size) { setContentSize(size); }
    const Size &getPreferredSize() const { return getContentSize(); }
    // Off: the whole frame stretches uniformly over the content size.
    void setScale9Enabled(bool enabled) { scale9_enabled_ = enabled; }
    bool isScale9Enabled() const { return scale9_enabled_; }

    void setFlippedX(bool flipped) { flipped_x_ = flipped; }
    void setFlippedY(bool flipped) { flipped_y_ = flipped; }
    bool isFlippedX() const { return flipped_x_; }
    bool isFlippedY() const { return flipped_y_; }
    void setBlendFunc(const BlendFunc &blend);
    BlendFunc getBlendFunc() const;

    // The nine slices (or the whole frame) over the content size, with the displayed colour and opacity.
    void draw(Renderer *renderer, const AffineTransform &transform, uint8_t opacity) override;

protected:
    Scale9Sprite() = default;
    bool initWithSprite(Sprite *sprite, const Rect &cap_insets);

    Sprite *sprite_ = nullptr;
    Size original_size_;
    Rect cap_insets_;
    bool scale9_enabled_ = true;
    bool flipped_x_ = false;
    bool flipped_y_ = false;
};

}  // namespace engine
