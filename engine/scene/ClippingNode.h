#pragma once
// A node whose children show only where its stencil node draws (or, inverted, only where it does not).
// The stencil is drawn in the clipping node's own space and never shown; a stencil pixel counts when
// a fragment drawn there has alpha above the threshold, and at the default threshold of 1 every
// fragment counts. Without a stencil the children are not clipped; a hidden stencil marks nothing.
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    // Autoreleased.
    static ClippingNode *create();
    static ClippingNode *create(Node *stencil);
    ~ClippingNode() override;

    // Retained. A stencil without a parent is adopted (its world transform passes through this node)
    // and follows this node's lifecycle, so its actions run while this node is in the running scene.
    void setStencil(Node *stencil);
    Node *getStencil() const { return stencil_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    void setAlphaThreshold(float threshold) { alpha_threshold_ = threshold; }
    float getAlphaThreshold() const { return alpha_threshold_; }

    using Node::visit;
    void visit(Renderer *renderer, const AffineTransform &parent_transform, uint8_t parent_opacity) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

protected:
    ClippingNode() = default;
    bool adopted() const { return stencil_ && stencil_->getParent() == this; }

    Node *stencil_ = nullptr;
    bool inverted_ = false;
    float alpha_threshold_ = 1.0f;
};

}  // namespace engine
