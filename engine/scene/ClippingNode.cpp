/*
 * Draws the stencil into a mask on the current rasterizer, draws the node and its children through
 * it, then pops the mask. An adopted stencil has this node as parent but is not in its child list,
 * so the lifecycle overrides forward each step to it by hand. A stencil that belongs to another
 * parent is left to that parent.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Rasterizer.h"

namespace engine {

ClippingNode *ClippingNode::create() {
    return create(nullptr);
}

ClippingNode *ClippingNode::create(Node *stencil) {
    ClippingNode *node = new ClippingNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->setStencil(stencil);
    node->autorelease();
    return node;
}

ClippingNode::~ClippingNode() {
    setStencil(nullptr);
}

void ClippingNode::setStencil(Node *stencil) {
    if (stencil == stencil_) return;
    // Retained before the old stencil goes, since letting that one go might drop the last other
    // reference to the new one.
    if (stencil) stencil->retain();
    if (stencil_) {
        if (adopted()) {
            if (stencil_->isRunning()) stencil_->onExit();
            stencil_->setParent(nullptr);
        }
        stencil_->release();
    }
    stencil_ = stencil;
    if (stencil_ && !stencil_->getParent()) {
        stencil_->setParent(this);
        if (running_) stencil_->onEnter();
    }
}

void ClippingNode::visit(Renderer *renderer, const AffineTransform &parent_transform,
                         uint8_t parent_opacity) {
    if (!visible_) return;
    Rasterizer *target = Rasterizer::current();
    if (!target || !stencil_) {
        Node::visit(renderer, parent_transform, parent_opacity);
        return;
    }
    // Needed for the stencil alone: Node::visit works out the same transform again for the
    // children.
    const AffineTransform transform = parent_transform.concat(getNodeToParentTransform());
    target->beginStencil();
    stencil_->visit(renderer, transform, parent_opacity);
    target->endStencil(alpha_threshold_, inverted_);
    Node::visit(renderer, parent_transform, parent_opacity);
    target->popMask();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // A callback during Node::onEnter may have set a new stencil, which setStencil starts at once;
    // the check keeps it from entering twice.
    if (adopted() && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (adopted()) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (adopted()) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (adopted() && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (adopted()) stencil_->cleanup();
    Node::cleanup();
}

}  // namespace engine
