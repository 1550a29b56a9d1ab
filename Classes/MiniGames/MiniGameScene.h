#pragma once
// An empty scene layer of the module; nothing creates it.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class MiniGameScene : public engine::Layer {
public:
    static engine::Scene *createScene();
    static MiniGameScene *create();
    ~MiniGameScene() override;
    bool init() override;

private:
    MiniGameScene() = default;
};
