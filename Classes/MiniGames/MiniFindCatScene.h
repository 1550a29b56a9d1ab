#pragma once
#include "MiniGames/MiniBaseLayer.h"

namespace engine {
class Scene;
}

class MiniFindCatScene : public MiniBaseLayer {
public:
    static engine::Scene *createScene();
    MiniFindCatScene();
    ~MiniFindCatScene() override;
    bool init() override;
    void restartGame() override;
};
