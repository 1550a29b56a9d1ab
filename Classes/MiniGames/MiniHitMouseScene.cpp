#include "MiniGames/MiniHitMouseScene.h"

#include "MiniGames/MiniGTools.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

Scene *MiniHitMouseScene::createScene() {
    Scene *scene = Scene::create();
    auto *layer = new MiniHitMouseScene();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        layer->release();
    }
    return scene;
}

MiniHitMouseScene::MiniHitMouseScene() {
    gameIndex_ = 0;
}

MiniHitMouseScene::~MiniHitMouseScene() {
    MiniGTools::stopAllSound();
}

bool MiniHitMouseScene::init() {
    return Layer::init();
}

void MiniHitMouseScene::restartGame() {
    MiniBaseLayer::restartGame();
    Director::getInstance()->replaceScene(createScene());
}
