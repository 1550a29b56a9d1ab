#pragma once
// A node that shows a rectangle of a texture (or a sprite frame), with flips and a blend function.
// Its content size is the frame's original size or the rectangle's size; anchor (0.5, 0.5).
#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    // All autoreleased; null when the file, texture or frame is not there (the miss is logged once).
    static Sprite *create();
    static Sprite *create(const std::string &filename);
    static Sprite *create(const std::string &filename, const Rect &rect);
    static Sprite *createWithTexture(Texture2D *texture);
    static Sprite *createWithTexture(Texture2D *texture, const Rect &rect, bool rotated = false);
    static Sprite *createWithSpriteFrame(SpriteFrame *frame);
    static Sprite *createWithSpriteFrameName(const std::string &name);
    ~Sprite() override;

    // An empty sprite: no texture, zero rectangle.
    bool init() override;
    virtual bool initWithFile(const std::string &filename);
    virtual bool initWithFile(const std::string &filename, const Rect &rect);
    virtual bool initWithTexture(Texture2D *texture);
    virtual bool initWithTexture(Texture2D *texture, const Rect &rect, bool rotated = false);
    virtual bool initWithSpriteFrame(SpriteFrame *frame);
    virtual bool initWithSpriteFrameName(const std::string &name);

    // A different texture shows whole: the rectangle becomes the texture's full size.
    virtual void setTexture(Texture2D *texture);
    // Through the texture cache; a missing file leaves the sprite as it was.
    void setTexture(const std::string &filename);
    Texture2D *getTexture() const { return texture_; }

    // The rectangle in texture pixels (see SpriteFrame); the content size becomes the untrimmed size.
    virtual void setTextureRect(const Rect &rect);
    virtual void setTextureRect(const Rect &rect, bool rotated, const Size &untrimmed_size);
    const Rect &getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rect_rotated_; }

    virtual void setSpriteFrame(SpriteFrame *frame);
    // A missing frame is logged and leaves the sprite as it was.
    virtual void setSpriteFrame(const std::string &name);
    // The frame set last, or one describing the current texture and rectangle.
    SpriteFrame *getSpriteFrame() const;

    void setFlippedX(bool flipped) { flipped_x_ = flipped; }
    void setFlippedY(bool flipped) { flipped_y_ = flipped; }
    bool isFlippedX() const { return flipped_x_; }
    bool isFlippedY() const { return flipped_y_; }

    // Until set, follows the texture: premultiplied or straight alpha.
    void setBlendFunc(const BlendFunc &blend);
    const BlendFunc &getBlendFunc() const { return blend_; }

    // Where the texture rectangle is drawn, in the sprite's own space: a trimmed frame sits inside
    // the content box by its offset, mirrored with the flips.
    Rect getQuadRect() const;
    // The trimmed frame's offset from the content centre.
    const Vec2 &getFrameOffset() const { return frame_offset_; }

    // The texture rectangle over getQuadRect(), with the displayed colour and opacity.
    void draw(Renderer *renderer, const AffineTransform &transform, uint8_t opacity) override;

protected:
    Sprite();
    bool initEmpty();
    void updateDefaultBlend();

    Texture2D *texture_ = nullptr;
    SpriteFrame *sprite_frame_ = nullptr;  // the frame last set, cleared when texture or rect change
    Rect rect_;
    bool rect_rotated_ = false;
    Vec2 frame_offset_;
    bool flipped_x_ = false;
    bool flipped_y_ = false;
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    bool blend_set_ = false;
};

}  // namespace engine
