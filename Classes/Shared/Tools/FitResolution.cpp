/*
 * Maps positions and scales laid out for the editor's resolution onto a design resolution shaped
 * like the screen. InitResolutionInfo needs the view to exist and stores its result there;
 * DesignSize reads it back for each fit, so nodes are to be fitted after that call. The position
 * methods pass one coordinate at a time through Refit and set the result on the node, the world
 * variants converting it into the parent's space first. The editor resolution, kept in the shared
 * instance, is the other input of each calculation.
 */
#include "Shared/Tools/FitResolution.h"

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/scene/Node.h"

FitResolution *FitResolution::s_instance_ = nullptr;

FitResolution *FitResolution::SharedFitResolution() {
    if (!s_instance_) {
        s_instance_ = new FitResolution();
        engine::Log::debug(kGameLogTag, "FitResolution created");
    }
    return s_instance_;
}

void FitResolution::PurgeFitResolution() {
    if (!s_instance_) return;
    engine::safeRelease(s_instance_);
    engine::Log::debug(kGameLogTag, "FitResolution purged");
}

void FitResolution::InitResolutionInfo() {
    engine::Director *director = engine::Director::getInstance();
    engine::GLView *view = director->getOpenGLView();
    if (!view) {
        GAME_CHECK_FAILED();
        return;
    }
    const engine::Size frame = view->getFrameSize();
    const engine::Size &editor = editor_resolution_;
    // The editor size stands when either size has a side of zero or less, which also keeps zero
    // out of the divisions below.
    engine::Size design = editor;
    if (frame.width > 0.0f && frame.height > 0.0f && editor.width > 0.0f && editor.height > 0.0f) {
        // Keep the editor's whole area visible: the screen's longer side, relative to 2:3, grows.
        if (frame.width / frame.height > editor.width / editor.height) {
            // With a 640x960 editor, a 1536x2048 frame has ratio 0.75 against 0.667, so the design
            // becomes 720x960.
            design = engine::Size(frame.width / frame.height * editor.height, editor.height);
        } else {
            // With the same editor, a 1080x1920 frame has ratio 0.5625, so the width stays 640 and
            // the height grows to about 1138.
            design = engine::Size(editor.width, frame.height / frame.width * editor.width);
        }
    }
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::SHOW_ALL);
    director->setContentScaleFactor(1.0f);
    // The host is given the design size, not the frame's pixels.
    PlatformInterface::SharedPlatformInterface()->InitGameScreenSize(design);
}

// Without a view the editor size stands in: both lengths of an axis are then equal and Refit
// returns coordinates unchanged.
engine::Size FitResolution::DesignSize() const {
    engine::GLView *view = engine::Director::getInstance()->getOpenGLView();
    return view ? view->getDesignResolutionSize() : editor_resolution_;
}

engine::Vec2 FitResolution::GetResolutionScale() const {
    // An editor size without area has no ratio, so the scale is neutral instead of a division by
    // zero.
    if (editor_resolution_.width <= 0.0f || editor_resolution_.height <= 0.0f)
        return engine::Vec2(1.0f, 1.0f);
    const engine::Size design = DesignSize();
    return engine::Vec2(design.width / editor_resolution_.width, design.height / editor_resolution_.height);
}

void FitResolution::FitNodeResolutionScale(engine::Node *node) {
    if (!node) return;
    const engine::Vec2 scale = GetResolutionScale();
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
}

void FitResolution::FitNodeScaleForEdit(engine::Node *node) {
    // With an unusable editor size the node keeps the scale it has, whereas FitNodeResolutionScale
    // would set it to 1.
    if (!node || editor_resolution_.width <= 0.0f || editor_resolution_.height <= 0.0f) return;
    const engine::Size design = DesignSize();
    node->setScaleX(design.width / editor_resolution_.width);
    node->setScaleY(design.height / editor_resolution_.height);
}

// For e = 640 and d = 720, c = 600 becomes 675 by type 1, 640 by type 2 (still 280 from the
// centre) and 680 by type 6 (still 40 from the far edge).
float FitResolution::Refit(FitType type, float c, float e, float d) {
    switch (type) {
        case kFitScale:
            return e > 0.0f ? c * (d / e) : c;
        case kFitCentre:
            return d / 2.0f - (e / 2.0f - c);
        case kFitTop:
        case kFitRight:
            return d - (e - c);
        default:
            return c;
    }
}

void FitResolution::FitNodeHorizontalRelativeEditor(engine::Node *node, FitType type, float x) {
    if (!node) return;
    // Type 3 belongs to the vertical axis: across it leaves x as laid out.
    const FitType fit = type == kFitTop ? 0 : type;
    node->setPositionX(Refit(fit, x, editor_resolution_.width, DesignSize().width));
}

void FitResolution::FitNodeVerticalRelativeEditor(engine::Node *node, FitType type, float y) {
    if (!node) return;
    // Type 6 belongs to the horizontal axis, so here it leaves y as laid out.
    const FitType fit = type == kFitRight ? 0 : type;
    node->setPositionY(Refit(fit, y, editor_resolution_.height, DesignSize().height));
}

void FitResolution::FitNodeRelativeEditor(engine::Node *node, FitType horizontal, FitType vertical,
                                          const engine::Vec2 &point) {
    FitNodeHorizontalRelativeEditor(node, horizontal, point.x);
    FitNodeVerticalRelativeEditor(node, vertical, point.y);
}

void FitResolution::FitNodeRelativeEditor(engine::Node *node, FitType horizontal, FitType vertical) {
    if (!node) return;
    // The present position is read as the editor point, so a second call refits a place already
    // refitted: with type 6 and a design 80 wider than the editor, x moves by 80 each time.
    FitNodeRelativeEditor(node, horizontal, vertical, node->getPosition());
}

void FitResolution::FitNodeHorizontalRelativeEditorInWord(engine::Node *node, FitType type, float x) {
    if (!node || !node->getParent()) return;
    const FitType fit = type == kFitTop ? 0 : type;
    const float world_x = Refit(fit, x, editor_resolution_.width, DesignSize().width);
    // Only the converted x is kept. The 0 given for y has no influence on it as long as the
    // parent's axes are not rotated or skewed in the world.
    node->setPositionX(node->getParent()->convertToNodeSpaceAR(engine::Vec2(world_x, 0.0f)).x);
}

void FitResolution::FitNodeVerticalRelativeEditorInWord(engine::Node *node, FitType type, float y) {
    if (!node || !node->getParent()) return;
    const FitType fit = type == kFitRight ? 0 : type;
    const float world_y = Refit(fit, y, editor_resolution_.height, DesignSize().height);
    node->setPositionY(node->getParent()->convertToNodeSpaceAR(engine::Vec2(0.0f, world_y)).y);
}

void FitResolution::FitNodeRelativeEditorInWorld(engine::Node *node, FitType horizontal, FitType vertical,
                                                 const engine::Vec2 &world_point) {
    if (!node || !node->getParent()) return;
    FitNodeHorizontalRelativeEditorInWord(node, horizontal, world_point.x);
    FitNodeVerticalRelativeEditorInWord(node, vertical, world_point.y);
}

void FitResolution::FitNodeRelativeEditorInWorld(engine::Node *node, FitType horizontal, FitType vertical) {
    if (!node || !node->getParent()) return;
    // The anchor's world position is measured once, before either axis moves, so both refits start
    // from the same point.
    FitNodeRelativeEditorInWorld(node, horizontal, vertical, node->convertToWorldSpaceAR(engine::Vec2::ZERO));
}

void FitResolution::FitNode(engine::Node *, FitType, FitType) {}
