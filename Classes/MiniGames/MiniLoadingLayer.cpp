/*
 * Shows a loading screen whose dots are stepped by a repeating timer, while a separate
 * three-second action leads to the game list. The interface is built on entering the scene, not in
 * init, and the dot pointers are dropped on leaving it. The finish callback stops the blinking and
 * hides the native advertisement before it replaces the scene.
 */
#include "MiniGames/MiniLoadingLayer.h"

#include <cstdio>

#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGame.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

using namespace engine;

Scene *MiniLoadingLayer::createScene() {
    Scene *scene = Scene::create();
    if (MiniLoadingLayer *layer = create()) scene->addChild(layer);
    return scene;
}

MiniLoadingLayer *MiniLoadingLayer::create() {
    auto *layer = new MiniLoadingLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MiniLoadingLayer::MiniLoadingLayer() : root_(MiniGTools::getInstance()->getRoot()) {}

MiniLoadingLayer::~MiniLoadingLayer() = default;

bool MiniLoadingLayer::init() {
    return Layer::init();
}

void MiniLoadingLayer::onEnter() {
    Layer::onEnter();
    createUI();
}

void MiniLoadingLayer::onExit() {
    Layer::onExit();
    dots_.clear();
}

void MiniLoadingLayer::createUI() {
    Node *ui = MiniUi::loadLayout(root_, "Mini_UI_Loading.json");
    if (ui) addChild(ui);
    Size win = Director::getInstance()->getWinSize();
    MiniUi::fillWindow(MiniUi::seek(ui, "Image_Bg"));
    if (ui::Widget *loading = MiniUi::seek(ui, "Image_Loading")) {
        // With an advertisement ready, the loading image moves down to a quarter of the height;
        // otherwise it sits in the middle.
        if (MiniGTools::getInstance()->isNativeAdLoaded()) {
            loading->setPosition(win.width * 0.5f, win.height * 0.25f);
            MiniGTools::getInstance()->showLoadingNativeAd();
        } else {
            loading->setPosition(win.width * 0.5f, win.height * 0.5f);
        }
    }
    dots_.clear();
    for (int i = 1; i <= 3; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "Image_Loading_Dot%d", i);
        ui::Widget *dot = MiniUi::seek(ui, name);
        if (dot) dot->setVisible(false);
        // Missing dots are stored as null, so each index still matches its dot and tick must check
        // before use.
        dots_.push_back(dot);
    }
    runAction(Sequence::create(
        {DelayTime::create(3.0f), CallFunc::create([this]() { onFinishLoadingCallbakc(); })}));
    schedule(schedule_selector(&MiniLoadingLayer::tick), 0.2f);
}

void MiniLoadingLayer::tick(float) {
    // Shows 0, 1, 2, then 3 dots and starts again. At tick 6, 6 % 4 is 2, so the first two are
    // visible; a full cycle takes 0.8 seconds.
    for (int i = 0; i < int(dots_.size()); ++i) {
        if (dots_[size_t(i)]) dots_[size_t(i)]->setVisible(i < tickCount_ % 4);
    }
    ++tickCount_;
}

void MiniLoadingLayer::onFinishLoadingCallbakc() {
    unschedule(schedule_selector(&MiniLoadingLayer::tick));
    MiniGTools::getInstance()->hideNativeAd();
    Director::getInstance()->replaceScene(MiniGame::createScene());
}
