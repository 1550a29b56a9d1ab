#pragma once
// The stand-in for the window: a frame size in pixels, a design resolution with its policy, and the
// visible part of the design space that follows from them. Nothing is drawn on screen.
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

namespace engine {

enum class ResolutionPolicy {
    // The whole design area fits; the frame may show bars.
    SHOW_ALL,
    // Stretched to the frame in both directions.
    EXACT_FIT,
    // The frame is filled; part of the design area may fall outside.
    NO_BORDER,
    // The design width stays, the design height follows the frame's aspect.
    FIXED_WIDTH,
    // The design height stays, the design width follows the frame's aspect.
    FIXED_HEIGHT,
};

// Colour, depth and stencil bits requested before the view exists.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

class GLView : public Ref {
public:
    static GLView *create(const std::string &view_name);
    static GLView *createWithRect(const std::string &view_name, const Rect &rect, float frame_zoom = 1.0f);

    static void setGLContextAttrs(const GLContextAttrs &attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string &getViewName() const { return view_name_; }
    const Size &getFrameSize() const { return frame_size_; }
    // Keeps the design resolution and policy and recomputes the scale.
    void setFrameSize(float width, float height);
    float getFrameZoomFactor() const { return frame_zoom_; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size &getDesignResolutionSize() const { return design_size_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Design points to frame pixels.
    float getScaleX() const { return scale_x_; }
    float getScaleY() const { return scale_y_; }
    // Where the design area lands in the frame, in pixels.
    Rect getViewPortRect() const;

private:
    GLView(const std::string &view_name, const Size &frame_size, float frame_zoom);
    void updateScale();

    std::string view_name_;
    Size frame_size_;
    float frame_zoom_ = 1.0f;
    Size requested_design_size_;
    Size design_size_;
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    bool has_design_ = false;
    float scale_x_ = 1.0f;
    float scale_y_ = 1.0f;
};

}  // namespace engine
