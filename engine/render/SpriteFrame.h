#pragma once
// A named region of a texture: the rectangle in pixels, whether the sheet stored it rotated, and how a
// trimmed region sits inside its original (untrimmed) size.
//
// The rectangle is in texture pixels, x from the left column and y from the top row, as images store
// them; its size is the region as shown. A rotated region occupies (x, y, height, width) in the
// texture, turned 90 degrees clockwise. The offset moves the region's centre from the centre of the
// original size (y up).
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // Autoreleased; null when the file cannot be loaded.
    static SpriteFrame *create(const std::string &filename, const Rect &rect);
    static SpriteFrame *createWithTexture(Texture2D *texture, const Rect &rect);
    static SpriteFrame *createWithTexture(Texture2D *texture, const Rect &rect, bool rotated,
                                          const Vec2 &offset, const Size &original_size);
    ~SpriteFrame() override;

    Texture2D *getTexture() const { return texture_; }
    void setTexture(Texture2D *texture);
    const Rect &getRect() const { return rect_; }
    void setRect(const Rect &rect) { rect_ = rect; }
    // Content scale factor 1: pixels are points.
    const Rect &getRectInPixels() const { return rect_; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const Vec2 &getOffset() const { return offset_; }
    void setOffset(const Vec2 &offset) { offset_ = offset; }
    const Size &getOriginalSize() const { return original_size_; }
    void setOriginalSize(const Size &size) { original_size_ = size; }
    SpriteFrame *clone() const;

private:
    SpriteFrame() = default;

    Texture2D *texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size original_size_;
};

}  // namespace engine
