#include "MiniGames/MiniFindCatScene.h"

#include "MiniGames/MiniGTools.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

Scene *MiniFindCatScene::createScene() {
    Scene *scene = Scene::create();
    auto *layer = new MiniFindCatScene();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        layer->release();
    }
    return scene;
}

MiniFindCatScene::MiniFindCatScene() {
    gameIndex_ = 1;
}

MiniFindCatScene::~MiniFindCatScene() {
    MiniGTools::stopAllSound();
}

bool MiniFindCatScene::init() {
    return Layer::init();
}

void MiniFindCatScene::restartGame() {
    MiniBaseLayer::restartGame();
    Director::getInstance()->replaceScene(createScene());
}
