#include "MiniGames/MiniFishingScene.h"

#include "MiniGames/MiniGTools.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

Scene *MiniFishingScene::createScene() {
    Scene *scene = Scene::create();
    auto *layer = new MiniFishingScene();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        layer->release();
    }
    return scene;
}

MiniFishingScene::MiniFishingScene() {
    gameIndex_ = 2;
}

MiniFishingScene::~MiniFishingScene() {
    MiniGTools::stopAllSound();
}

bool MiniFishingScene::init() {
    return Layer::init();
}

void MiniFishingScene::restartGame() {
    MiniBaseLayer::restartGame();
    Director::getInstance()->replaceScene(createScene());
}
