/*
 * Runs what the mini games share around their play: pausing, the pause and game-over panels, the
 * start countdown, flying rewards and the top bar. The pause button or the back key leads to
 * showPausePanel, which mutes the audio, halts the layer and its listed nodes and opens a panel
 * whose buttons resume, restart or quit. uiState_ decides what the back key does next, while
 * playState_ belongs to the game until the game-over panel sets it to 6. Timed steps are action
 * sequences, so those run on this layer stop and go on with the pause.
 */
#include "MiniGames/MiniBaseLayer.h"

#include <algorithm>

#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGame.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

using namespace engine;

// The resource root is read once here; the layouts and images loaded below are looked up under it.
MiniBaseLayer::MiniBaseLayer() : root_(MiniGTools::getInstance()->getRoot()) {}

MiniBaseLayer::~MiniBaseLayer() {
    clearNodeList();
}

// A node appended twice is held twice, and eraseNode gives back one of the two.
void MiniBaseLayer::appendNode(Node *node) {
    if (!node) return;
    node->retain();
    nodeList_.push_back(node);
}

void MiniBaseLayer::eraseNode(Node *node) {
    auto it = std::find(nodeList_.begin(), nodeList_.end(), node);
    if (it == nodeList_.end()) return;
    // Taken out before the release, which may destroy the node. A node that is not in the list is
    // not released, so the reference counts stay even.
    nodeList_.erase(it);
    node->release();
}

void MiniBaseLayer::clearNodeList() {
    std::vector<Node *> nodes;
    // The member list is already empty when the releases run, so a destructor that looks at it
    // sees no dying nodes.
    nodes.swap(nodeList_);
    for (Node *node : nodes) node->release();
}

void MiniBaseLayer::onEnter() {
    Layer::onEnter();
    // The back key is heard only while the layer is on stage; onExit switches it off again.
    setKeyboardEnabled(true);
}

void MiniBaseLayer::onExit() {
    Layer::onExit();
    setKeyboardEnabled(false);
}

void MiniBaseLayer::onKeyReleased(EventKeyboard::KeyCode key, Event *) {
    if (key != EventKeyboard::KeyCode::KEY_BACK) return;
    // 0 is play, 1 the open pause panel, 2 the game-over panel. One press therefore pauses, a
    // second resumes, and after the end it leaves the game.
    switch (uiState_) {
        case 0:
            showPausePanel();
            break;
        case 1:
            resumeGame();
            break;
        case 2:
            quitGame();
            break;
        default:
            break;
    }
}

void MiniBaseLayer::pauseTargets(bool pause) {
    // Through the scheduler and the action manager only: a paused node would stop hearing the back
    // key that closes the panel.
    Director *director = Director::getInstance();
    // The layer itself is a target because the countdown and the games' timers run on it. Panel
    // widgets are not targets, so their pop-in plays while the game stands still.
    std::vector<Node *> targets{this};
    targets.insert(targets.end(), nodeList_.begin(), nodeList_.end());
    for (Node *node : targets) {
        if (pause) {
            director->getScheduler()->pauseTarget(node);
            director->getActionManager()->pauseTarget(node);
        } else {
            director->getScheduler()->resumeTarget(node);
            director->getActionManager()->resumeTarget(node);
        }
    }
}

void MiniBaseLayer::pauseMiniGame() {
    SimpleAudioEngine *audio = SimpleAudioEngine::getInstance();
    // A second pause keeps the first saved volumes; the muted ones would otherwise stay for good.
    if (!audioSaved_) {
        savedMusicVolume_ = audio->getBackgroundMusicVolume();
        savedEffectsVolume_ = audio->getEffectsVolume();
    }
    audioSaved_ = true;
    audio->setBackgroundMusicVolume(0.0f);
    audio->setEffectsVolume(0.0f);
    pauseTargets(true);
    // From here the back key resumes instead of pausing again.
    uiState_ = 1;
}

// Writes the fields as they stand, and they hold 1.0 until a pause has saved something. Restart
// and quit therefore test audioSaved_ first.
void MiniBaseLayer::restoreVolumes() {
    SimpleAudioEngine *audio = SimpleAudioEngine::getInstance();
    audio->setBackgroundMusicVolume(savedMusicVolume_);
    audio->setEffectsVolume(savedEffectsVolume_);
}

void MiniBaseLayer::resumeMiniGame() {
    // Cleared so that the next pause saves the volumes of that moment, which may have changed
    // since.
    audioSaved_ = false;
    restoreVolumes();
    pauseTargets(false);
    uiState_ = 0;
    MiniGTools::getInstance()->hideNativeAd();
}

// The audio engine outlives the scene, so without this step a restart from the pause panel would
// begin muted. Replacing the scene is left to the game's override, which calls this first.
void MiniBaseLayer::restartGame() {
    if (audioSaved_) restoreVolumes();
    MiniGTools::getInstance()->hideNativeAd();
}

// A score equal to the target counts as reached. An index outside the table counts as not reached,
// and the range tests must stand before the array access.
bool MiniBaseLayer::reachedTarget() const {
    return gameIndex_ >= 0 && gameIndex_ < kMiniGameCount && score_ >= miniGameDatas[gameIndex_].targetScore;
}

void MiniBaseLayer::quitGame() {
    if (audioSaved_) restoreVolumes();
    MiniGTools::getInstance()->hideNativeAd();
    // No further back key while the scene change is under way, so the quit is not started twice.
    setKeyboardEnabled(false);
    // Judged by score and not by how the game ended: quitting from the pause panel with the target
    // reached also returns as a success.
    if (!reachedTarget()) {
        Director::getInstance()->replaceScene(MiniGame::loadMiniGame(false));
    } else {
        MiniGTools::getInstance()->returnGameMainScene(MINI_GAME_RESULT_SUCCESS);
    }
}

void MiniBaseLayer::resumeGame() {
    resumeMiniGame();
    if (pausePanel_) pausePanel_->removeFromParent();
    // The pointer holds no reference of its own, so it is cleared once the panel has left its
    // parent.
    pausePanel_ = nullptr;
}

// Hook for a game's labels; showGameOverPanel calls it so that the final numbers are drawn before
// the panel appears.
void MiniBaseLayer::refresh() {}

Node *MiniBaseLayer::panelParent() {
    Scene *scene = Director::getInstance()->getRunningScene();
    return scene ? scene : getParent();
}

Node *MiniBaseLayer::loadPanel(const char *file, bool native, ui::Widget **board) {
    Node *panel = MiniUi::loadLayout(root_, file);
    *board = nullptr;
    // The board is already null at this point, so a caller gets a defined value even when the
    // layout fails to load.
    if (!panel) return nullptr;
    Size win = Director::getInstance()->getWinSize();
    // Modal: a touch-enabled root over the whole window keeps taps from the game below.
    if (auto *root = dynamic_cast<ui::Widget *>(panel)) {
        root->setContentSize(win);
        root->setTouchEnabled(true);
    }
    if (ui::Widget *center = MiniUi::seek(panel, "Img_Center"))
        center->setPosition(win.width * 0.5f, win.height * 0.5f);
    *board = MiniUi::seek(panel, "Panel_Board");
    if (*board) (*board)->setCascadeOpacityEnabled(false);
    ui::Widget *top = MiniUi::seek(*board, "Panel_Board_Top");
    ui::Widget *bottom = MiniUi::seek(*board, "Panel_Board_Bottom");
    // The halves go above and below the board, leaving its area to the advertisement. With a board
    // 400 high and a bottom half 120 high, the top half moves to y 400 and the bottom half to
    // -120.
    if (native && *board && top && bottom) {
        top->setPositionY((*board)->getContentSize().height);
        bottom->setPositionY(-bottom->getContentSize().height);
    }
    return panel;
}

void MiniBaseLayer::showPausePanel() {
    // Pausing comes before loading, so a missing layout still leaves the game paused with the back
    // key able to resume it.
    pauseMiniGame();
    // pauseMiniGame is virtual; set again here, the state fits the panel whatever an override
    // does.
    uiState_ = 1;
    if (pausePanel_) pausePanel_->removeFromParent();
    pausePanel_ = nullptr;
    MiniGTools *tools = MiniGTools::getInstance();
    // A pop-up may rule out the native advertisement: with a pop-up due and the reject flag set,
    // native is false even if one is loaded. Without a pop-up the flag is not asked.
    const bool pop = tools->isShowRandomPopAvailable();
    const bool native =
        pop ? (tools->isRejectPopAndNative() ? false : tools->isNativeAdLoaded()) : tools->isNativeAdLoaded();
    ui::Widget *board = nullptr;
    pausePanel_ = loadPanel("Mini_Game_Pause.json", native, &board);
    Log::debug(kGameLogTag,
               "===========   bIsShowPop=%d ,  bIsShowNative=%d   ,  ==================", pop ? 1 : 0,
               native ? 1 : 0);
    if (!pausePanel_) return;
    ui::Widget *title = MiniUi::seek(board, "Img_Title");
    ui::Widget *restart = MiniUi::seek(board, "Button_Restart");
    ui::Widget *quit = MiniUi::seek(board, "Button_Quit");
    ui::Widget *close = MiniUi::seek(board, "Button_Close");
    // The operations are virtual members called through a member pointer, so each button reaches
    // the game's own override, such as a restart that replaces the scene.
    auto button = [this](ui::Widget *widget, void (MiniBaseLayer::*operation)()) {
        MiniUi::onEnded(widget, [this, operation]() {
            MiniGTools::playEffect(EFFECT_BUTTON);
            (this->*operation)();
        });
    };
    button(restart, &MiniBaseLayer::restartGame);
    button(quit, &MiniBaseLayer::quitGame);
    button(close, &MiniBaseLayer::resumeGame);
    // The close button lands where the pause button was, so the same spot on the screen pauses and
    // resumes. The stored point is in world space and must be turned into the space of the
    // button's parent.
    if (close && close->getParent())
        close->setPosition(close->getParent()->convertToNodeSpace(pauseButtonPos_));
    if (pop) tools->showPop1();
    delayShowNode(title, 0.2f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(restart, 0.6f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(quit, 0.6f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(close, 0.8f, MINI_FORM_SHOW_NORMAL);
    panelParent()->addChild(pausePanel_);
    // The wait runs on the board and not on this layer, which is paused by now and would hold it
    // back. A panel closed within the half second takes the pending advertisement with it.
    if (board) {
        board->runAction(
            Sequence::create({DelayTime::create(0.5f), CallFuncN::create([native, pop](Node *node) {
                                  if (native) MiniGTools::getInstance()->showNativeAd(node);
                                  if (pop) MiniGTools::getInstance()->showPop2AndConfirm();
                              })}));
    }
}

void MiniBaseLayer::showGameOverPanel() {
    if (gameOverPanel_) gameOverPanel_->removeFromParent();
    gameOverPanel_ = nullptr;
    // 6 marks the game as over; callbacks that arrive late, such as a landing star, test for it.
    // Both states are set before loading, so the back key quits even if the panel is missing.
    playState_ = 6;
    uiState_ = 2;
    refresh();
    MiniGTools *tools = MiniGTools::getInstance();
    // The reject flag is asked without a condition here, since this panel goes on to show its
    // pop-up in every case.
    const bool native = tools->isRejectPopAndNative() ? false : tools->isNativeAdLoaded();
    ui::Widget *board = nullptr;
    gameOverPanel_ = loadPanel("Mini_Game_GameOver.json", native, &board);
    Log::debug(kGameLogTag, "===========   bIsShowPop=%d ,  bIsShowNative=%d   ,  ==================", 1,
               native ? 1 : 0);
    // Taken once, so the sound, the titles, the labels and the buttons below agree. The sound
    // plays even when the layout failed to load.
    const bool success = reachedTarget();
    MiniGTools::playEffect(success ? EFFECT_GAME_WIN : EFFECT_GAME_OVER);
    if (!gameOverPanel_) return;
    ui::Widget *successTitle = MiniUi::seek(board, "Img_Success_Title");
    ui::Widget *failTitle = MiniUi::seek(board, "Img_Fail_Title");
    if (successTitle) successTitle->setVisible(success);
    if (failTitle) failTitle->setVisible(!success);
    ui::Widget *title = success ? successTitle : failTitle;
    ui::Widget *boardBg = MiniUi::seek(board, "Img_Board_Bg");
    ui::Widget *bonus = MiniUi::seek(board, "Img_Bonus");
    ui::Widget *target = MiniUi::seek(board, "Img_Target");
    ui::Widget *ticket1 = MiniUi::seek(board, "Label_Ticket_1");
    ui::Widget *ticket2 = MiniUi::seek(board, "Label_Ticket_2");
    ui::Widget *ticket3 = MiniUi::seek(board, "Label_Ticket_3");
    // Both labels get the score, but just the one that matches the outcome is shown.
    MiniUi::setNumber(ticket1, score_);
    MiniUi::setNumber(ticket2, score_);
    if (gameIndex_ >= 0 && gameIndex_ < kMiniGameCount)
        MiniUi::setNumber(ticket3, miniGameDatas[gameIndex_].targetScore);
    if (ticket1) ticket1->setVisible(success);
    if (ticket2) ticket2->setVisible(!success);
    ui::Widget *ticket = success ? ticket1 : ticket2;
    ui::Widget *retry = MiniUi::seek(board, "Button_Retry");
    ui::Widget *quit = MiniUi::seek(board, "Button_Quit");
    MiniUi::onEnded(retry, [this]() {
        MiniGTools::playEffect(EFFECT_BUTTON);
        restartGame();
    });
    MiniUi::onEnded(quit, [this]() {
        MiniGTools::playEffect(EFFECT_BUTTON);
        quitGame();
    });
    // After a success there is nothing to retry: the button is hidden and quit takes the middle of
    // the board.
    if (success) {
        if (retry) retry->setVisible(false);
        if (quit && board) quit->setPositionX(board->getContentSize().width * 0.5f);
    }
    tools->showPop1();
    delayShowNode(title, 0.2f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(boardBg, 0.2f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(bonus, 0.6f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(ticket, 0.7f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(target, 0.8f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(ticket3, 0.9f, MINI_FORM_SHOW_NORMAL);
    // The hidden retry button is scaled too, which does not make it visible.
    delayShowNode(retry, 1.0f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(quit, 1.0f, MINI_FORM_SHOW_NORMAL);
    panelParent()->addChild(gameOverPanel_);
    if (board) {
        board->runAction(Sequence::create({DelayTime::create(0.5f), CallFuncN::create([native](Node *node) {
                                               if (native) MiniGTools::getInstance()->showNativeAd(node);
                                               MiniGTools::getInstance()->showPop2();
                                           })}));
    }
}

// Pops a node in: invisible at scale 0 during the delay, then 1.3, 0.9 and 1.0 in three steps. At
// normal speed with a delay of 1.0 it is at rest after 1.3 s. An unknown speed counts as normal,
// and the end scale is 1.0 whatever the layout had set.
void MiniBaseLayer::delayShowNode(Node *node, float delay, int speed) {
    if (!node) return;
    const float t = speed == MINI_FORM_SHOW_FAST ? 0.05f : speed == MINI_FORM_SHOW_SLOW ? 0.15f : 0.1f;
    // An earlier sequence still running would fight over the scale.
    node->stopAllActions();
    node->setScale(0.0f);
    node->runAction(Sequence::create({DelayTime::create(delay), ScaleTo::create(t, 1.3f),
                                      ScaleTo::create(t, 0.9f), ScaleTo::create(t, 1.0f)}));
}

void MiniBaseLayer::runCountdown(int music, const std::function<void()> &advance) {
    static const char *const kImages[4] = {"Common/countdown_03.png", "Common/countdown_02.png",
                                           "Common/countdown_01.png", "Common/countdown_go.png"};
    std::vector<FiniteTimeAction *> steps;
    // Each round adds an image, a 0.6 s wait and one call of advance, so advance runs four times,
    // the last after about 2.4 s. The caller has to count the calls to know when play starts.
    for (int step = 0; step < 4; ++step) {
        // The step is captured by value, because the callback runs long after the loop has ended.
        steps.push_back(CallFunc::create([this, step, music]() {
            MiniGTools::playEffect(step < 3 ? EFFECT_321 : EFFECT_GO);
            if (step == 0) MiniGTools::playBgMusic(music, true);
            Sprite *image = Sprite::create(root_ + kImages[step]);
            if (!image) return;
            Size win = Director::getInstance()->getWinSize();
            image->setPosition(win.width * 0.5f, win.height * 0.5f);
            image->setScale(4.0f);
            addChild(image, 10);
            // The image lives for 1.5 s but the next one comes after 0.6 s, so neighbours overlap
            // while the older one fades.
            image->runAction(Sequence::create(
                {ScaleTo::create(0.5f, 1.0f), FadeOut::create(0.5f),
                 Spawn::create({ScaleTo::create(0.5f, 1.0f), FadeOut::create(0.5f)}), RemoveSelf::create()}));
        }));
        steps.push_back(DelayTime::create(0.6f));
        steps.push_back(CallFunc::create(advance));
    }
    runAction(Sequence::create(steps));
}

void MiniBaseLayer::flyStar(const Vec2 &from, Node *label, float delay, bool effectOnShow,
                            const std::function<void()> &landing) {
    Sprite *star = Sprite::create(root_ + "Common/ui_minigame_floor_stars.png");
    // Without the image the landing is not called either, so nothing that depends on it happens.
    if (!star) return;
    star->setPosition(from);
    addChild(star, 10);
    // The draws become a sideways shift of -50 to 49, a drop of 71 to 130 and a jump height of 70
    // to 129. For 20, 40 and 10 the star jumps by (-30, -90) with a height of 80.
    const long a = Random::rand48() % 100;
    const long b = Random::rand48() % 60;
    const long c = Random::rand48() % 60;
    // Fixed at launch: a label that moves later is not followed. Without a label the star returns
    // to its start, and the landing still runs.
    const Vec2 target = label ? MiniGTools::getInstance()->toWorldPoint(label) : from;
    std::vector<FiniteTimeAction *> steps;
    // With no delay the star shows at once and effectOnShow has no influence. From launch to
    // landing it takes the delay plus 1.1 s.
    if (delay > 0.0f) {
        star->setVisible(false);
        steps.push_back(DelayTime::create(delay));
        steps.push_back(Show::create());
        if (effectOnShow) steps.push_back(CallFunc::create([]() { MiniGTools::playEffect(EFFECT_COIN2); }));
    }
    steps.push_back(JumpBy::create(0.3f, Vec2(float(a - 50), float(b - 30 - 100)), float(c - 30 + 100), 1));
    steps.push_back(DelayTime::create(0.3f));
    steps.push_back(Spawn::create({MoveTo::create(0.5f, target), ScaleTo::create(0.5f, 0.2f)}));
    // The landing comes before RemoveSelf, while the star that runs the sequence is still in
    // place.
    steps.push_back(CallFunc::create(landing));
    steps.push_back(RemoveSelf::create());
    star->runAction(Sequence::create(steps));
}

void MiniBaseLayer::flyBadge(const Vec2 &from, const std::string &labelFrame, Node *label, float delay,
                             const Vec2 &anchor, const std::function<void()> &landing) {
    Sprite *badge = Sprite::create(root_ + "Common/mini_ui_info_time.png");
    if (!badge) return;
    badge->setAnchorPoint(anchor);
    badge->setPosition(from);
    addChild(badge, 10);
    // The text is optional; without its frame the badge flies alone. It starts a tenth of a width
    // beyond the badge's right edge at mid-height: for a badge of 50 by 40, at (55, 20).
    if (Sprite *text = Sprite::createWithSpriteFrameName(labelFrame)) {
        const Size &size = badge->getContentSize();
        text->setAnchorPoint(Vec2(0, 0.5f));
        text->setPosition(size.width * 1.1f, size.height * 0.5f);
        text->setScale(0.6f);
        badge->addChild(text);
    }
    const long b = Random::rand48() % 60;
    const long c = Random::rand48() % 60;
    const Vec2 target = label ? MiniGTools::getInstance()->toWorldPoint(label) : from;
    std::vector<FiniteTimeAction *> steps;
    if (delay > 0.0f) {
        badge->setVisible(false);
        steps.push_back(DelayTime::create(delay));
        steps.push_back(Show::create());
    }
    // The jump has no sideways part, so the badge drops straight down before it heads for the
    // label.
    steps.push_back(JumpBy::create(0.3f, Vec2(0, float(b - 30 - 100)), float(c - 30 + 100), 1));
    steps.push_back(DelayTime::create(0.3f));
    steps.push_back(Spawn::create({MoveTo::create(0.5f, target), ScaleTo::create(0.5f, 0.2f)}));
    steps.push_back(CallFunc::create(landing));
    steps.push_back(RemoveSelf::create());
    badge->runAction(Sequence::create(steps));
}

void MiniBaseLayer::setUpTopBar(Node *ui, Node *barParent) {
    Size win = Director::getInstance()->getWinSize();
    if (ui::Widget *top = MiniUi::seek(ui, "Panel_Top"))
        top->setPositionY(win.height - top->getContentSize().height);
    // Stretched by ratio: a background 250 wide in a window of 750 gets a scale of 3.
    if (ui::Widget *bar = MiniUi::seek(barParent, "Img_Bar_Bg"))
        bar->setScaleX(win.width / bar->getContentSize().width);
    if (ui::Widget *pause = MiniUi::seek(ui, "Button_Pause")) {
        pause->setPositionX(win.width - pause->getContentSize().width * 0.5f);
        MiniUi::onEnded(pause, [this]() {
            MiniGTools::playEffect(EFFECT_BUTTON);
            showPausePanel();
        });
        // Stored after the button has moved to the right edge; taken earlier, the pause panel's
        // close button would appear at the layout's old spot.
        pauseButtonPos_ = MiniGTools::getInstance()->toWorldPoint(pause);
    }
}
