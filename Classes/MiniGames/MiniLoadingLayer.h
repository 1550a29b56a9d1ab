#pragma once
// The mini games' loading scene: three seconds of blinking dots (with the host's native
// advertisement when one is loaded), then the game list.
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
namespace ui {
class Widget;
}
}  // namespace engine

class MiniLoadingLayer : public engine::Layer {
public:
    static engine::Scene *createScene();
    static MiniLoadingLayer *create();
    ~MiniLoadingLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    virtual int getGameIndex() const { return gameIndex_; }
    virtual void setGameIndex(int index) { gameIndex_ = index; }

    void tick(float dt);
    void onFinishLoadingCallbakc();

private:
    MiniLoadingLayer();
    void createUI();

    std::string root_;
    int tickCount_ = 0;
    int gameIndex_ = 0;
    std::vector<engine::ui::Widget *> dots_;
};
