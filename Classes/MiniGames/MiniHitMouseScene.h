#pragma once
#include "MiniGames/MiniBaseLayer.h"

namespace engine {
class Scene;
}

class MiniHitMouseScene : public MiniBaseLayer {
public:
    static engine::Scene *createScene();
    MiniHitMouseScene();
    ~MiniHitMouseScene() override;
    bool init() override;
    void restartGame() override;
};
