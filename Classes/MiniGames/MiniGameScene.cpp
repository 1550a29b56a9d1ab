/*
 * Wraps a layer that adds nothing to Layer's own init in a scene; if that init fails, create
 * answers null and the scene stays empty.
 */
#include "MiniGames/MiniGameScene.h"

#include "engine/scene/Scene.h"

using namespace engine;

Scene *MiniGameScene::createScene() {
    Scene *scene = Scene::create();
    if (MiniGameScene *layer = create()) scene->addChild(layer);
    return scene;
}

MiniGameScene *MiniGameScene::create() {
    auto *layer = new MiniGameScene();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MiniGameScene::~MiniGameScene() = default;

bool MiniGameScene::init() {
    return Layer::init();
}
