#include "Shared/Tools/FitResolution.h"

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"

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
    engine::Size design = editor;
    if (frame.width > 0.0f && frame.height > 0.0f && editor.width > 0.0f && editor.height > 0.0f) {
        // Keep the editor's whole area visible: the screen's longer side, relative to 2:3, grows.
        if (frame.width / frame.height > editor.width / editor.height) {
            design = engine::Size(frame.width / frame.height * editor.height, editor.height);
        } else {
            design = engine::Size(editor.width, frame.height / frame.width * editor.width);
        }
    }
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::SHOW_ALL);
    director->setContentScaleFactor(1.0f);
    PlatformInterface::SharedPlatformInterface()->InitGameScreenSize(design);
}

engine::Vec2 FitResolution::GetResolutionScale() const {
    engine::GLView *view = engine::Director::getInstance()->getOpenGLView();
    if (!view || editor_resolution_.width <= 0.0f || editor_resolution_.height <= 0.0f)
        return engine::Vec2(1.0f, 1.0f);
    const engine::Size design = view->getDesignResolutionSize();
    return engine::Vec2(design.width / editor_resolution_.width, design.height / editor_resolution_.height);
}
