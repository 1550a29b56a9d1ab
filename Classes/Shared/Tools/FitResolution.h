#pragma once
// Chooses, once at launch, a design resolution with the screen's own aspect ratio in which the
// editor's layout area is fully visible, gives the scale between the two, and moves nodes from their
// editor places to the design resolution.
//
// A fit type says how one coordinate moves: 1 scales it with the axis' design/editor ratio, 2 keeps
// its offset from the centre, 3 (vertical) its offset from the top, 6 (horizontal) its offset from
// the right; any other type leaves it where the editor put it.
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

class FitResolution : public engine::Ref {
public:
    using FitType = int;
    static constexpr FitType kFitScale = 1;
    static constexpr FitType kFitCentre = 2;
    static constexpr FitType kFitTop = 3;
    static constexpr FitType kFitRight = 6;

    static FitResolution *SharedFitResolution();
    static void PurgeFitResolution();

    void SetEditorResolution(const engine::Size &size) { editor_resolution_ = size; }
    const engine::Size &editor_resolution() const { return editor_resolution_; }

    // Sets the design resolution (show-all) and reports it to the host.
    void InitResolutionInfo();
    // (design width / editor width, design height / editor height).
    engine::Vec2 GetResolutionScale() const;

    // The node's x and y scale := the design/editor ratios (through GetResolutionScale, or computed
    // directly: the same numbers).
    void FitNodeResolutionScale(engine::Node *node);
    void FitNodeScaleForEdit(engine::Node *node);

    // The node's x or y := the editor coordinate refitted by the type.
    void FitNodeHorizontalRelativeEditor(engine::Node *node, FitType type, float x);
    void FitNodeVerticalRelativeEditor(engine::Node *node, FitType type, float y);
    void FitNodeRelativeEditor(engine::Node *node, FitType horizontal, FitType vertical,
                               const engine::Vec2 &point);
    // With the node's own position as the editor point.
    void FitNodeRelativeEditor(engine::Node *node, FitType horizontal, FitType vertical);
    // The refitted coordinate is a world one: the world point (x', 0) or (0, y') is taken into the
    // parent's space relative to its anchor point, and its x or y becomes the node's.
    void FitNodeHorizontalRelativeEditorInWord(engine::Node *node, FitType type, float x);
    void FitNodeVerticalRelativeEditorInWord(engine::Node *node, FitType type, float y);
    // Both "InWord" refits; nothing for a node without a parent.
    void FitNodeRelativeEditorInWorld(engine::Node *node, FitType horizontal, FitType vertical,
                                      const engine::Vec2 &world_point);
    // With the world position of the node's anchor point.
    void FitNodeRelativeEditorInWorld(engine::Node *node, FitType horizontal, FitType vertical);
    void FitNode(engine::Node *node, FitType horizontal, FitType vertical);

    // One coordinate c of an axis whose editor length is e and design length d.
    static float Refit(FitType type, float c, float e, float d);

private:
    FitResolution() = default;
    engine::Size DesignSize() const;
    ~FitResolution() override = default;

    engine::Size editor_resolution_{640.0f, 960.0f};

    static FitResolution *s_instance_;
};
