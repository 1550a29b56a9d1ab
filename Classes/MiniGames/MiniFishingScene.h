#pragma once
#include "MiniGames/MiniBaseLayer.h"

namespace engine {
class Scene;
}

class MiniFishingScene : public MiniBaseLayer {
public:
    static engine::Scene *createScene();
    MiniFishingScene();
    ~MiniFishingScene() override;
    bool init() override;
    void restartGame() override;
};
