/*
 * Declares a layer whose content depends on a row of miniGameDatas, given before the layer enters
 * the stage.
 */
#pragma once
// The preview of one game with its start button.
#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
}

class MiniGamePreview : public engine::Layer {
public:
    static engine::Scene *createScene(int gameIndex);
    static MiniGamePreview *create();
    ~MiniGamePreview() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event *event) override;
    virtual int getGameIndex() const { return gameIndex_; }
    // Only stores the number; a call after onEnter changes which game starts but not the pictures
    // already loaded.
    virtual void setGameIndex(int index) { gameIndex_ = index; }

    void onStartGameClick(engine::Ref *sender, engine::ui::Widget::TouchEventType type);

private:
    MiniGamePreview();
    void createUI();

    std::string root_;
    int gameIndex_ = 0;
};
