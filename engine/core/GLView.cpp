/*
 * Turns a frame size in pixels, a design size and a policy into the scales and areas the rest of
 * the engine reads. The setters store their input and call updateScale, which derives both scales
 * and the effective design size; the visible area and the viewport are computed from those on
 * demand. The requested design size is kept apart from the effective one, so a later resize starts
 * from the request and not from an adjusted width or height.
 */
#include "engine/core/GLView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
GLContextAttrs g_context_attrs;
// A desktop window when the game names no size.
const Size kDefaultFrameSize(960.0f, 640.0f);
}  // namespace

GLView::GLView(const std::string &view_name, const Size &frame_size, float frame_zoom)
    : view_name_(view_name), frame_size_(frame_size), frame_zoom_(frame_zoom) {
    updateScale();
}

GLView *GLView::create(const std::string &view_name) {
    return createWithRect(view_name, Rect(Vec2::ZERO, kDefaultFrameSize), 1.0f);
}

GLView *GLView::createWithRect(const std::string &view_name, const Rect &rect, float frame_zoom) {
    GLView *view = new GLView(view_name, rect.size, frame_zoom);
    view->autorelease();
    return view;
}

void GLView::setGLContextAttrs(const GLContextAttrs &attrs) {
    g_context_attrs = attrs;
}

GLContextAttrs GLView::getGLContextAttrs() {
    return g_context_attrs;
}

void GLView::setFrameSize(float width, float height) {
    frame_size_ = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    requested_design_size_ = Size(width, height);
    policy_ = policy;
    has_design_ = width > 0.0f && height > 0.0f;
    updateScale();
}

void GLView::updateScale() {
    const bool usable = has_design_ && frame_size_.width > 0.0f && frame_size_.height > 0.0f;
    if (!usable) {
        // With no design size, design space equals the frame at scale 1. With one but an empty
        // frame, the request is kept and no scale of 0 arises.
        design_size_ = has_design_ ? requested_design_size_ : frame_size_;
        scale_x_ = scale_y_ = 1.0f;
        return;
    }
    design_size_ = requested_design_size_;
    scale_x_ = frame_size_.width / design_size_.width;
    scale_y_ = frame_size_.height / design_size_.height;
    // Example: a 1136x640 frame and a 480x320 design give raw scales of about 2.367 and 2.
    // SHOW_ALL takes 2 for both, NO_BORDER 2.367, and FIXED_HEIGHT keeps 2 and widens the design
    // to 568.
    switch (policy_) {
        case ResolutionPolicy::SHOW_ALL:
            scale_x_ = scale_y_ = std::min(scale_x_, scale_y_);
            break;
        case ResolutionPolicy::NO_BORDER:
            scale_x_ = scale_y_ = std::max(scale_x_, scale_y_);
            break;
        case ResolutionPolicy::EXACT_FIT:
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            scale_x_ = scale_y_;
            design_size_.width = std::ceil(frame_size_.width / scale_x_);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            scale_y_ = scale_x_;
            design_size_.height = std::ceil(frame_size_.height / scale_y_);
            break;
    }
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER && has_design_) {
        return Size(frame_size_.width / scale_x_, frame_size_.height / scale_y_);
    }
    return design_size_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER && has_design_) {
        Size visible = getVisibleSize();
        // Centres the visible part: 1136x640 over 480x320 shows about 270.4 of 320 units in
        // height, so the origin is about (0, 24.8).
        return Vec2((design_size_.width - visible.width) * 0.5f,
                    (design_size_.height - visible.height) * 0.5f);
    }
    return Vec2::ZERO;
}

Rect GLView::getViewPortRect() const {
    const float width = design_size_.width * scale_x_;
    const float height = design_size_.height * scale_y_;
    return Rect((frame_size_.width - width) * 0.5f, (frame_size_.height - height) * 0.5f, width, height);
}

}  // namespace engine
