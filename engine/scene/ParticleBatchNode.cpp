/*
 * Makes an autoreleased node that holds its own texture reference until the destructor gives it
 * up.
 */
#include "engine/scene/ParticleBatchNode.h"

#include "engine/render/Texture2D.h"

namespace engine {

ParticleBatchNode *ParticleBatchNode::createWithTexture(Texture2D *texture, int capacity) {
    ParticleBatchNode *node = new ParticleBatchNode();
    node->init();
    setRetained(node->texture_, texture);
    // Zero or a negative count, say -5, falls back to DEFAULT_CAPACITY.
    node->capacity_ = capacity > 0 ? capacity : DEFAULT_CAPACITY;
    node->autorelease();
    return node;
}

ParticleBatchNode::~ParticleBatchNode() {
    safeRelease(texture_);
}

}  // namespace engine
