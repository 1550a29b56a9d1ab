#pragma once
// Groups particle systems that share one texture under a single node, as the mini games draw many
// of them; headless it is a plain parent that keeps the texture and its capacity.
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class ParticleBatchNode : public Node {
public:
    static const int DEFAULT_CAPACITY = 500;

    // Autoreleased; the texture (retained) may be null.
    static ParticleBatchNode *createWithTexture(Texture2D *texture, int capacity = DEFAULT_CAPACITY);
    ~ParticleBatchNode() override;

    Texture2D *getTexture() const { return texture_; }
    int getCapacity() const { return capacity_; }

protected:
    ParticleBatchNode() = default;

private:
    Texture2D *texture_ = nullptr;
    int capacity_ = DEFAULT_CAPACITY;
};

}  // namespace engine
