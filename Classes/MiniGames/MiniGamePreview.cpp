/*
 * Shows the picture and title of one game and starts it. createScene stores the game's row before
 * the layer enters the stage, and onEnter then builds the screen from it. The start button creates
 * the matching game layer and replaces the preview with it, while the back key replaces the
 * preview with a new list and leaves the visit open.
 */
#include "MiniGames/MiniGamePreview.h"

#include "MiniGames/MiniFindCatScene.h"
#include "MiniGames/MiniFishingScene.h"
#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGame.h"
#include "MiniGames/MiniHitMouseScene.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"

using namespace engine;

Scene *MiniGamePreview::createScene(int gameIndex) {
    Scene *scene = Scene::create();
    if (MiniGamePreview *layer = create()) {
        // The index has to be set before the scene runs: init knows nothing of it, which is why
        // createUI is called from onEnter.
        layer->setGameIndex(gameIndex);
        scene->addChild(layer);
    }
    return scene;
}

MiniGamePreview *MiniGamePreview::create() {
    auto *layer = new MiniGamePreview();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MiniGamePreview::MiniGamePreview() : root_(MiniGTools::getInstance()->getRoot()) {}

MiniGamePreview::~MiniGamePreview() = default;

bool MiniGamePreview::init() {
    return Layer::init();
}

void MiniGamePreview::onEnter() {
    Layer::onEnter();
    createUI();
    setKeyboardEnabled(true);
}

void MiniGamePreview::onExit() {
    Layer::onExit();
    setKeyboardEnabled(false);
}

void MiniGamePreview::createUI() {
    Node *ui = MiniUi::loadLayout(root_, "Mini_UI_Select.json");
    if (ui) addChild(ui);
    Size win = Director::getInstance()->getWinSize();
    MiniUi::fillWindow(MiniUi::seek(ui, "Image_Bg"));
    float top = 0;
    if (ui::Widget *panel = MiniUi::seek(ui, "Panel_Top")) {
        top = panel->getContentSize().height;
        panel->setPositionY(win.height - top);
    }
    if (ui::Widget *start = MiniUi::seek(ui, "Button_Start")) {
        start->setPositionX(win.width - start->getContentSize().width * 0.5f - 10);
        start->addTouchEventListener(
            [this](Ref *sender, ui::Widget::TouchEventType type) { onStartGameClick(sender, type); });
    }
    if (ui::Widget *bar = MiniUi::seek(ui, "Image_Bar")) {
        bar->setPosition(0, win.height - bar->getContentSize().height);
        bar->setScaleX(win.width / bar->getContentSize().width);
    }
    if (ui::Widget *preview = MiniUi::seek(ui, "Image_Preview")) {
        // Centres the picture in the height left under the top panel: a window 960 high with a
        // panel of 100 gives 480 - 50 = 430, the middle of 0 to 860.
        preview->setPosition(win.width * 0.5f, win.height * 0.5f - top * 0.5f);
    }
    // An index outside the table leaves the layout's own pictures in place; the start button then
    // does nothing, through the default case of its switch.
    if (gameIndex_ < 0 || gameIndex_ >= kMiniGameCount) return;
    if (auto *game = dynamic_cast<ui::ImageView *>(MiniUi::seek(ui, "Image_Game")))
        game->loadTexture(root_ + miniGameDatas[gameIndex_].previewImage);
    if (auto *title = dynamic_cast<ui::ImageView *>(MiniUi::seek(ui, "Image_Name_Title")))
        title->loadTexture(root_ + miniGameDatas[gameIndex_].titleImage);
}

void MiniGamePreview::onKeyReleased(EventKeyboard::KeyCode key, Event *) {
    if (key != EventKeyboard::KeyCode::KEY_BACK) return;
    setKeyboardEnabled(false);
    Director::getInstance()->replaceScene(MiniGame::createScene());
}

void MiniGamePreview::onStartGameClick(Ref *, ui::Widget::TouchEventType type) {
    if (type != ui::Widget::TouchEventType::ENDED) return;
    MiniGTools::playEffect(EFFECT_BUTTON);
    MiniBaseLayer *game = nullptr;
    // The cases follow the rows of miniGameDatas; a new game needs a row there and a case here.
    switch (gameIndex_) {
        case 0:
            game = new MiniHitMouseScene();
            break;
        case 1:
            game = new MiniFindCatScene();
            break;
        case 2:
            game = new MiniFishingScene();
            break;
        default:
            return;
    }
    // If init fails, the player stays on the preview and the run flag is not set, so visitResult
    // does not count the attempt as a game played.
    if (!game->init()) {
        game->release();
        return;
    }
    game->autorelease();
    MiniGTools::preloadAllEffect();
    UserDefault::getInstance()->setBoolForKey("HAS_RUN_MINIGAME", true);
    Scene *scene = Scene::create();
    scene->addChild(game);
    Director::getInstance()->replaceScene(scene);
}
