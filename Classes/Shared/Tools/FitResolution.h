#pragma once
// Chooses, once at launch, a design resolution with the screen's own aspect ratio in which the
// editor's layout area is fully visible, and gives the scale between the two.
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

class FitResolution : public engine::Ref {
public:
    static FitResolution *SharedFitResolution();
    static void PurgeFitResolution();

    void SetEditorResolution(const engine::Size &size) { editor_resolution_ = size; }
    const engine::Size &editor_resolution() const { return editor_resolution_; }

    // Sets the design resolution (show-all) and reports it to the host.
    void InitResolutionInfo();
    // (design width / editor width, design height / editor height).
    engine::Vec2 GetResolutionScale() const;

private:
    FitResolution() = default;
    ~FitResolution() override = default;

    engine::Size editor_resolution_{640.0f, 960.0f};

    static FitResolution *s_instance_;
};
