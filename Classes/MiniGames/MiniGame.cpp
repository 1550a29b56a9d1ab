/*
 * Starts a visit to the mini games and shows the list from which one is picked. loadMiniGame
 * clears the stored "a game was started" flag and hands out the loading scene; the list's own
 * scene comes from createScene. A tap on an item replaces the list with the preview of the game
 * whose row is in the item's tag. The close button and the back key both end the visit through
 * MiniGTools, with a result read from the stored flag.
 */
#include "MiniGames/MiniGame.h"

#include <cstdio>

#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGamePreview.h"
#include "MiniGames/MiniLoadingLayer.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

using namespace engine;

namespace {
// Kept in UserDefault because the list is rebuilt between games; the preview's start button sets
// it to true.
const char *const kHasRunKey = "HAS_RUN_MINIGAME";
}

Scene *MiniGame::loadMiniGame(bool reset) {
    if (reset) {
        UserDefault::getInstance()->setBoolForKey(kHasRunKey, false);
        UserDefault::getInstance()->flush();
        MiniGTools::getInstance()->beginVisit();
    }
    return MiniLoadingLayer::createScene();
}

Scene *MiniGame::createScene() {
    Scene *scene = Scene::create();
    if (MiniGame *layer = create()) scene->addChild(layer);
    return scene;
}

// A new layer holds one reference. A failed init gives it back at once; otherwise the autorelease
// pool takes it over, so a caller must add the layer to a parent to keep it.
MiniGame *MiniGame::create() {
    auto *layer = new MiniGame();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MiniGame::MiniGame() : root_(MiniGTools::getInstance()->getRoot()) {}

MiniGame::~MiniGame() = default;

bool MiniGame::init() {
    if (!Layer::init()) return false;
    createUI();
    MiniGTools::getInstance()->showNormalPopAd();
    MiniGTools::getInstance()->showBannerAd();
    return true;
}

void MiniGame::createUI() {
    Node *ui = MiniUi::loadLayout(root_, "Mini_UI_List.json");
    if (ui) addChild(ui);
    Size win = Director::getInstance()->getWinSize();
    MiniUi::fillWindow(MiniUi::seek(ui, "Image_Bg"));
    if (ui::Widget *coin = MiniUi::seek(ui, "Image_CoinBg")) coin->setVisible(false);
    float top = 0;
    if (ui::Widget *panel = MiniUi::seek(ui, "Panel_Top")) {
        top = panel->getContentSize().height;
        panel->setPositionY(win.height - top);
    }
    if (ui::Widget *close = MiniUi::seek(ui, "Button_Close")) {
        close->setPositionX(win.width - close->getContentSize().width * 0.5f - 10);
        close->addTouchEventListener(
            [this](Ref *sender, ui::Widget::TouchEventType type) { onQuitMiniGameClick(sender, type); });
    }
    if (ui::Widget *bar = MiniUi::seek(ui, "Image_Bar")) {
        bar->setPosition(0, win.height - bar->getContentSize().height);
        bar->setScaleX(win.width / bar->getContentSize().width);
    }
    auto *list = dynamic_cast<ui::ListView *>(MiniUi::seek(ui, "ListView_Items"));
    ui::Widget *row = list ? MiniUi::seek(list, "Panel_Row") : nullptr;
    // Without the list or its template row the screen still stands, with its close button working.
    if (!list || !row) return;
    list->setContentSize(Size(win.width, win.height - top));
    // The layout's row serves only as a template. The extra reference keeps it alive once the list
    // drops it, until the clones are made and the release below balances it.
    row->retain();
    list->removeItem(list->getIndex(row));
    const float columnX[3] = {0.2f, 0.5f, 0.8f};
    // Three rows of three make nine slots, and slots past the last game are removed. With first 0
    // and c 2 the index is 2: "Item_3" gets row 2 of miniGameDatas and stands at 0.8 of the window
    // width. With first 3 the index begins at 3, which equals kMiniGameCount, so that row loses
    // its items.
    for (int first : {0, 3, 6}) {
        ui::Widget *copy = row->clone();
        list->pushBackCustomItem(copy);
        for (int c = 0; c < 3; ++c) {
            char name[16];
            std::snprintf(name, sizeof(name), "Item_%d", c + 1);
            auto *item = dynamic_cast<ui::ImageView *>(MiniUi::seek(copy, name));
            if (!item) continue;
            const int index = first + c;
            if (index >= kMiniGameCount) {
                item->removeFromParent();
                continue;
            }
            item->loadTexture(root_ + miniGameDatas[index].listIcon);
            item->setPositionX(win.width * columnX[c]);
            item->setTag(index);
            item->addTouchEventListener(
                [this](Ref *sender, ui::Widget::TouchEventType type) { onListItemClick(sender, type); });
        }
    }
    row->release();
}

void MiniGame::onEnter() {
    Layer::onEnter();
    setKeyboardEnabled(true);
}

void MiniGame::onExit() {
    Layer::onExit();
    setKeyboardEnabled(false);
}

int MiniGame::visitResult() {
    return UserDefault::getInstance()->getBoolForKey(kHasRunKey, false) ? MINI_GAME_RESULT_PLAYED
                                                                        : MINI_GAME_RESULT_NONE;
}

void MiniGame::onKeyReleased(EventKeyboard::KeyCode key, Event *) {
    if (key != EventKeyboard::KeyCode::KEY_BACK) return;
    // Turned off first, so a second back key does not reach this layer while the visit is ending.
    setKeyboardEnabled(false);
    MiniGTools::getInstance()->returnGameMainScene(visitResult());
}

void MiniGame::onListItemClick(Ref *sender, ui::Widget::TouchEventType type) {
    auto *item = static_cast<ui::Widget *>(sender);
    switch (type) {
        case ui::Widget::TouchEventType::BEGAN:
            item->setScale(1.1f);
            break;
        case ui::Widget::TouchEventType::MOVED:
        case ui::Widget::TouchEventType::CANCELED:
            item->setScale(1.0f);
            break;
        case ui::Widget::TouchEventType::ENDED:
            MiniGTools::playEffect(EFFECT_BUTTON);
            item->setScale(1.0f);
            // Replacing instead of pushing keeps the scene stack at the same depth, which the
            // single popScene in returnGameMainScene depends on.
            Director::getInstance()->replaceScene(MiniGamePreview::createScene(item->getTag()));
            break;
    }
}

void MiniGame::onQuitMiniGameClick(Ref *sender, ui::Widget::TouchEventType type) {
    if (type != ui::Widget::TouchEventType::ENDED) return;
    MiniGTools::playEffect(EFFECT_BUTTON);
    setKeyboardEnabled(false);
    MiniGTools::getInstance()->delayEnableWidget(static_cast<ui::Widget *>(sender));
    MiniGTools::getInstance()->returnGameMainScene(visitResult());
}
