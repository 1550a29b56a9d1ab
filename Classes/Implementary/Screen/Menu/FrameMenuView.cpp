/*
 * Runs the overlay of buttons and counters: a fold-out menu, the room buttons, the gift button and
 * the coin panel with its progress bar. InitView finds and wraps the nodes, RefreshData puts them
 * in their folded or hidden state, Open attaches the listeners, and EnterAllUI and ExitAllUI fade
 * the parts in and out to suit the current room. Much of the shared state lives in the nodes:
 * visibility, opacity and the enabled flag tell one method what another has shown or is still
 * animating. The reward effects display amounts read from UserInfo and do not change them there.
 */
#include "Implementary/Screen/Menu/FrameMenuView.h"

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/GameObject/Mission/NeedsCollection.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/EGameScreenID.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/Play/Game/GameCompetition.h"
#include "Implementary/Screen/Play/Game/GamePhotography.h"
#include "Implementary/Screen/Play/SnapshotView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewManager.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/PlatformInterface.h"
#include "Shared/Tools/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"

namespace {

const float kFlyTime = 0.5f;
const float kFadeTime = 0.2f;
const float kBarHeight = 66.0f;
const float kHandTime = 1.2f;
// Has the same value as kTagCamera, but the two do not mix: the take-photo listener is attached
// without a tag and does not reach onMenuBtnHandle.
const int kTakePhotoTag = 4;
// The need the more-games page fulfils.
const EGameMissionType kMoreGamesMission = static_cast<EGameMissionType>(1);

const EAudioId kSoundOpen = 2;
const EAudioId kSoundClose = 3;
const EAudioId kSoundHop = 20;
const EAudioId kSoundArrive = 301;
const EAudioId kSoundCollect = 302;
const EAudioId kSoundFull = 306;
const int kAniCollect = 108;
const int kAniFull = 109;

// InitView writes these onto the nodes and onMenuBtnHandle gets them back on a tap. The count
// jumps from 4 to 6, so home is 7 and the mini game 8.
enum EMenuTag {
    kTagOpen = 0,
    kTagClose,
    kTagSoundOn,
    kTagSoundOff,
    kTagCamera,
    kTagMore = 6,
    kTagHome,
    kTagMiniGame
};

using view_shortcuts::Actions;
using view_shortcuts::Sounds;
using view_shortcuts::Host;
using view_shortcuts::Call;

engine::ui::Widget *AsWidget(engine::Node *node) {
    return dynamic_cast<engine::ui::Widget *>(node);
}

// A null node or one that is not a widget fails the cast and is passed over, so callers need no
// test of their own.
void SetEnabled(engine::Node *node, bool enabled) {
    if (engine::ui::Widget *widget = AsWidget(node)) widget->setEnabled(enabled);
}

int CurrentScreen() {
    return ScreenManager::SharedSceneManager()->running_screen_id();
}

}  // namespace

FrameMenuView::FrameMenuView(EViewId id) : ViewLogic(id) {}

FrameMenuView::~FrameMenuView() {
    // The notification center must not keep a pointer to a view that is gone.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// A null parent counts as a miss, so when a panel is absent every lookup below it reports too and
// gives null, and InitView carries on. The line passed in is the caller's, which makes the report
// point at the lookup that failed and not at this helper.
engine::Node *FrameMenuView::Seek(engine::Node *parent, const std::string &name, int line) const {
    engine::Node *found = nullptr;
    if (parent && parent->getName() == name) {
        // The search tests the root itself first: a child of the same name is sought below it.
        for (engine::Node *child : parent->getChildren()) {
            found = engine::ui::Helper::seekNodeByName(child, name);
            if (found) break;
        }
    } else if (parent) {
        found = engine::ui::Helper::seekNodeByName(parent, name);
    }
    if (!found) {
        engine::Log::error(kGameLogTag, "FrameMenuView: no \"%s\"", name.c_str());
        WriteFailedCheck(__FILE__, "InitView", line);
    }
    return found;
}

void FrameMenuView::InitView(engine::Node *root) {
    if (!root) {
        GAME_CHECK_FAILED();
        return;
    }
    root_ = root;
    const bool chinese = GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordChinese, false);

    btns_panel_ = dynamic_cast<engine::ui::Layout *>(Seek(root, "Panel_btns", __LINE__));
    engine::Node *open = Seek(btns_panel_, "Image_open", __LINE__);
    engine::Node *close = Seek(btns_panel_, "Image_close", __LINE__);
    engine::Node *sound_on = Seek(btns_panel_, "Image_sound_on", __LINE__);
    engine::Node *sound_off = Seek(btns_panel_, "Image_sound_off", __LINE__);
    engine::Node *camera = Seek(btns_panel_, "Image_camera", __LINE__);
    engine::Node *more = Seek(btns_panel_, "Image_more", __LINE__);
    engine::Node *home = Seek(btns_panel_, "Image_home", __LINE__);
    engine::Node *minigame = Seek(btns_panel_, "Image_minigame", __LINE__);
    if (chinese) {
        // PLIST makes the name that of a sprite frame and not of a file, so the sheet holding it
        // has to be loaded by now.
        if (auto *image = dynamic_cast<engine::ui::ImageView *>(more))
            image->loadTexture("all_button_more.png", engine::ui::TextureResType::PLIST);
    }

    box_gift_node_ = Seek(root, "Node_boxGift", __LINE__);
    if (box_gift_node_) box_gift_node_->setVisible(false);
    engine::Node *reward = Seek(root, "Image_reward", __LINE__);
    engine::Node *gift = Seek(root, "Image_gift", __LINE__);
    engine::Node *competition = Seek(root, "Image_competition", __LINE__);
    engine::Node *photography = Seek(root, "Image_photography", __LINE__);
    // The take-photo button is the root's own child of that name, not the menu's camera.
    engine::Node *take_photo = nullptr;
    for (engine::Node *child : root->getChildren()) {
        if (child->getName() == "Image_camera") take_photo = child;
    }
    // Searching a null parent cannot succeed; the call is made for its log line and failed check,
    // and leaves take_photo null.
    if (!take_photo) take_photo = Seek(nullptr, "Image_camera", __LINE__);
    engine::Node *coin_panel = Seek(root, "Image_coin", __LINE__);
    coin_label_ = dynamic_cast<engine::ui::TextBMFont *>(Seek(coin_panel, "BitmapFontLabel_coin", __LINE__));
    engine::Node *percent_bg = Seek(coin_panel, "Image_percent_bg", __LINE__);
    progress_clip_ = dynamic_cast<engine::ui::Layout *>(Seek(percent_bg, "Panel_clip", __LINE__));
    // The small coin bears the same name as the panel that holds it. Seek skips the panel itself
    // and looks through its children, otherwise the panel would be returned as its own coin.
    engine::Node *progress_coin = Seek(coin_panel, "Image_coin", __LINE__);
    auto *collect = dynamic_cast<engine::Armature *>(Seek(coin_panel, "ani_collect", __LINE__));
    auto *coin_effect = dynamic_cast<engine::Armature *>(Seek(root, "ani_coin_effect", __LINE__));
    if (coin_effect) coin_effect_ani_.InitAniEventObj(coin_effect, true);
    hand_tips_ = Seek(root, "ani_hand_tips", __LINE__);

    const std::pair<engine::Node *, int> tags[] = {
        {open, kTagOpen},     {close, kTagClose}, {sound_on, kTagSoundOn}, {sound_off, kTagSoundOff},
        {camera, kTagCamera}, {more, kTagMore},   {home, kTagHome},        {minigame, kTagMiniGame}};
    for (const auto &tag : tags) {
        if (tag.first) tag.first->setTag(tag.second);
    }
    // The gift button gets its listener here and not in InstallButtons. It receives raw touch
    // events, and onGiftBtnClick lets only type 0 through.
    if (engine::ui::Widget *widget = AsWidget(gift)) {
        widget->addTouchEventListener([this](engine::Ref *sender, engine::ui::Widget::TouchEventType type) {
            onGiftBtnClick(sender, static_cast<int>(type));
        });
    }

    // Later code takes initial_pos() as a button's unfolded place and initial scales as its
    // resting size, so the wrappers are filled before anything in this class moves a node.
    open_btn_.InitObj(open, true);
    close_btn_.InitObj(close, true);
    sound_on_btn_.InitObj(sound_on, true);
    sound_off_btn_.InitObj(sound_off, true);
    camera_btn_.InitObj(camera, true);
    more_btn_.InitObj(more, true);
    home_btn_.InitObj(home, true);
    minigame_btn_.InitObj(minigame, true);
    coin_panel_.InitObj(coin_panel, true);
    percent_bg_.InitObj(percent_bg, true);
    progress_coin_.InitObj(progress_coin, true);
    gift_btn_.InitObj(gift, true);
    competition_btn_.InitObj(competition, true);
    photography_btn_.InitObj(photography, true);
    if (take_photo) take_photo->setTag(kTakePhotoTag);
    take_photo_btn_.InitObj(take_photo, true);
    reward_img_.InitObj(reward, true);
    if (collect) collect_ani_.InitAniEventObj(collect, true);

    InitJigsawAndGifts(chinese);
}

void FrameMenuView::SetSoundButtons() {
    const bool effects = Sounds()->IsEffectOn();
    sound_on_btn_.SetVisible(effects);
    sound_off_btn_.SetVisible(!effects);
}

// Folds the menu by stacking buttons on one another's places: home, both sound buttons and camera
// lie on the open button, more lies on home's place and the mini game on that of sound-on. FlyOut
// later starts from these points and ends at each button's own initial place. Input is switched
// back on here because a flight cut short can leave a button disabled.
void FrameMenuView::CollapsedLayout() {
    const engine::Vec2 open_home = open_btn_.initial_pos();
    struct Place {
        GameObject *button;
        engine::Vec2 point;
    };
    const Place places[] = {{&home_btn_, open_home},
                            {&sound_on_btn_, open_home},
                            {&sound_off_btn_, open_home},
                            {&camera_btn_, open_home},
                            {&more_btn_, home_btn_.initial_pos()},
                            {&minigame_btn_, sound_on_btn_.initial_pos()}};
    for (const Place &place : places) {
        place.button->SetVisible(false);
        place.button->GoPos(place.point);
        SetEnabled(place.button->node(), true);
    }
}

void FrameMenuView::RefreshData() {
    SetSoundButtons();
    open_btn_.SetVisible(true);
    close_btn_.SetVisible(false);
    SetEnabled(open_btn_.node(), true);
    SetEnabled(close_btn_.node(), true);
    CollapsedLayout();
    hide_menu_btns();
    GameObject *hidden[] = {&photography_btn_, &competition_btn_, &take_photo_btn_, &gift_btn_,
                            &reward_img_,      &progress_coin_,   &coin_panel_};
    // EnterCoinTips does nothing for a visible panel, so the coin panel has to be hidden here for
    // the delayed call below to fade it in.
    for (GameObject *object : hidden) object->SetVisible(false);
    if (jigsaw_panel_) jigsaw_panel_->setVisible(false);
    if (hand_tips_) hand_tips_->setVisible(false);
    coin_effect_ani_.SetVisible(false);
    // On the select screen the menu, coins and gift come in by themselves once the screen fade is
    // over. On other screens they stay hidden until a call such as EnterAllUI.
    if (RuntimeInfo::SharedRuntimeInfo()->IsGameSelectScreen()) {
        DelayCall(ScreenManager::SharedSceneManager()->fade_time(), [this]() {
            EnterBtnsMenu();
            EnterCoinTips();
            RefreshGift();
        });
    }
    RefreshCoinTips();
    RefreshProgress();
    // A board that is still showing goes back to full size together with its close button,
    // whatever scale an animation left them at.
    if (board_.node() && board_.node()->isVisible()) {
        board_.node()->setScale(1.0f);
        if (board_close_.node()) board_close_.node()->setScale(1.0f);
    }
}

void FrameMenuView::InstallButtons() {
    // All eight buttons share one handler and are told apart by the tags set in InitView. A button
    // whose node was not found gives no widget and is skipped.
    GameObject *menu[] = {&open_btn_,      &close_btn_, &camera_btn_, &sound_on_btn_,
                          &sound_off_btn_, &more_btn_,  &home_btn_,   &minigame_btn_};
    for (GameObject *button : menu) {
        if (engine::ui::Widget *widget = button->widget_node())
            AddTouchListenerWithTag(
                widget, [this](int tag) { onMenuBtnHandle(tag); }, true, kAudioButtonClick);
    }
    if (engine::ui::Widget *widget = photography_btn_.widget_node()) {
        AddTouchListener(
            widget,
            []() {
                // The view is looked up at the tap and not stored, so no pointer to it is held
                // between taps.
                auto *picker =
                    ViewManager::SharedLayoutManager()->logic_cast<GamePhotography>(GamePhotography::kViewId);
                if (!picker) {
                    GAME_CHECK_FAILED();
                    return;
                }
                picker->EnterPhotography();
            },
            true, kAudioButtonClick);
    }
    if (engine::ui::Widget *widget = competition_btn_.widget_node()) {
        AddTouchListener(
            widget,
            [this]() {
                auto *contest =
                    ViewManager::SharedLayoutManager()->logic_cast<GameCompetition>(GameCompetition::kViewId);
                if (contest) {
                    contest->StartCompetition();
                } else {
                    GAME_CHECK_FAILED();
                }
                // The button and the gift box go away even when the contest view was not found.
                competition_btn_.SetVisible(false);
                hideBoxGiftBtns();
            },
            true, kAudioButtonClick);
    }
    if (engine::ui::Widget *widget = take_photo_btn_.widget_node()) {
        // The listener carries no event type, so 0 is passed by hand to satisfy the test in
        // onTakePhotoBtnClick.
        AddTouchListener(
            widget, [this, widget]() { onTakePhotoBtnClick(widget, 0); }, Callback(), false,
            kAudioButtonClick);
    }
    if (jigsaw_close_btn_)
        AddTouchListener(
            jigsaw_close_btn_, [this]() { ExitJigsaw(); }, true, kAudioButtonClick);
}

void FrameMenuView::Open() {
    SetSoundButtons();
    InstallButtons();
    if (CurrentScreen() == kScreenGamePlay) {
        showBoxGiftBtns();
    } else {
        hideBoxGiftBtns();
    }
}

// --- The button menu ---

void FrameMenuView::onMenuBtnHandle(int tag) {
    switch (tag) {
        case kTagOpen:
            MenuOpen();
            break;
        case kTagClose:
            MenuClose();
            break;
        case kTagSoundOn:
        case kTagSoundOff: {
            // Both switches end as the opposite of the effects switch before the tap.
            Sounds()->SetMusicOn(!Sounds()->IsEffectOn());
            // Must follow the music line, which reads the effects switch before it flips. With
            // effects on and music off, both end off; in the opposite order music would read the
            // new value and end on.
            Sounds()->SetEffectOn(!Sounds()->IsEffectOn());
            const bool effects = Sounds()->IsEffectOn();
            GameObject *buttons[] = {&sound_on_btn_, &sound_off_btn_};
            for (GameObject *button : buttons) {
                // The button about to appear may still lie folded on the open button, since only
                // one of the pair flies out. Both are put at their own place and made opaque, so
                // the swap happens on the spot.
                button->SetOpacity(255);
                button->GoInitialPos();
            }
            if (engine::ui::Widget *widget = sound_on_btn_.widget_node()) widget->setVisible(effects);
            if (engine::ui::Widget *widget = sound_off_btn_.widget_node()) widget->setVisible(!effects);
            // Comes after the switch, so the click is requested under the new setting.
            Sounds()->PlayEffect(kAudioButtonClick);
            break;
        }
        case kTagCamera: {
            auto *snapshot = ViewManager::SharedLayoutManager()->logic_cast<SnapshotView>(kViewSnapshot);
            if (!snapshot) {
                GAME_CHECK_FAILED();
                break;
            }
            snapshot->ShowSnapshotWithAction();
            break;
        }
        case kTagMore:
            Host()->More();
            RuntimeInfo::SharedNeedsCollection()->NeedItemEnd(
                kMoreGamesMission, []() { return true; }, false);
            break;
        case kTagHome: {
            // Captures nothing, so the message box may keep it and call it after this method has
            // returned. The state machine is sent to its root state before the loading begins, and
            // its absence does not stop the way home.
            auto go_home = []() {
                if (Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm()) fsm->GoState(Fsm::kRootStateId, 0);
                ScreenManager::SharedSceneManager()->LoadingAndGoToScreen(kScreenHomePage);
            };
            // Only leaving the play screen asks for confirmation; from other screens the tap goes
            // home at once.
            if (!RuntimeInfo::SharedRuntimeInfo()->IsGamePlayScreen()) {
                go_home();
                break;
            }
            auto *box = ViewManager::SharedLayoutManager()->logic_cast<MsgBoxView>(kViewMsgBox);
            GameString *question = GameStringTbl::SharedGameStringTbl()->game_string(1);
            if (!box || !question) {
                GAME_CHECK_FAILED();
                break;
            }
            box->ShowMsgWithYN(question->GetLanguageText(), go_home, Callback(), true, true);
            break;
        }
        case kTagMiniGame:
            ScreenManager::SharedSceneManager()->EnterMiniGameForCoin(nullptr, nullptr);
            break;
        default:
            break;
    }
}

// Chooses which of the two overlapping sound buttons takes part in a flight. It goes by the music
// switch, while SetSoundButtons goes by effects; a tap on either button sets both switches to the
// same value.
GameObject &FrameMenuView::SoundButton() {
    return Sounds()->IsMusicOn() ? sound_on_btn_ : sound_off_btn_;
}

// Brings a button from wherever it stands now to its initial place. For a delay of 0.08 the move
// is given 0.08, and the fade and the pulse 0.58.
void FrameMenuView::FlyOut(GameObject &button, float delay) {
    engine::Node *node = button.node();
    if (!node) return;
    button.SetVisible(true);
    // No input while it travels; the callback of the pulse gives it back.
    SetEnabled(node, false);
    node->setOpacity(0);
    Actions()->FadeInNode(node, true, delay + kFlyTime, nullptr, true);
    Actions()->MoveTo3(node, node->getPosition(), button.initial_pos(), delay, false);
    // The callback also sets visibility and full opacity, so the button ends up usable and opaque
    // however the fade went.
    Actions()->PulseNode(node, 1.1f, 1.0f, delay + kFlyTime, false, false, Call([node]() {
                             node->setVisible(true);
                             node->setOpacity(255);
                             SetEnabled(node, true);
                         }));
}

// The counterpart of FlyOut. A button already at its target is left alone, which lets MenuClose
// pass the more and mini-game buttons although MenuOpen does not unfold them: they still lie
// exactly where CollapsedLayout put them. The exact comparison works because the resting points
// are copied and not computed.
void FrameMenuView::FlyIn(GameObject &button, const engine::Vec2 &target, float delay) {
    engine::Node *node = button.node();
    if (!node || node->getPosition() == target) return;
    button.SetVisible(true);
    node->setOpacity(255);
    SetEnabled(node, false);
    Actions()->MoveTo(node, node->getPosition(), target, delay, nullptr);
    // The node is hidden first and then made opaque again, so that whoever shows it next does not
    // get a transparent button.
    Actions()->FadeOutNode(node, delay + kFlyTime, Call([node]() {
                               node->setVisible(false);
                               node->setOpacity(255);
                           }),
                           false);
    // Input comes back although the button is now hidden, so it is ready when it is next shown
    // without a flight.
    Actions()->PulseNode(node, 1.1f, 1.0f, delay + kFlyTime, false, false,
                         Call([node]() { SetEnabled(node, true); }));
}

// The open and close buttons change places at once, before the flights end, so IsMenuOpen is true
// from the start of the unfolding. The sound button gets twice the delay of home and camera and
// follows behind them.
void FrameMenuView::MenuOpen() {
    Sounds()->PlayEffect(kSoundOpen);
    open_btn_.SetVisible(false);
    close_btn_.SetVisible(true);
    FlyOut(home_btn_, 0.08f);
    FlyOut(SoundButton(), 0.16f);
    FlyOut(camera_btn_, 0.08f);
    menu_open_ = true;
}

void FrameMenuView::MenuClose() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::MenuClose");
    Sounds()->PlayEffect(kSoundClose);
    open_btn_.SetVisible(true);
    close_btn_.SetVisible(false);
    const engine::Vec2 open_home = open_btn_.initial_pos();
    // Home shares the sound button's 0.16 on the select screen and the camera's 0.08 elsewhere, so
    // its fade is given 0.66 or 0.58.
    FlyIn(home_btn_, open_home, RuntimeInfo::SharedRuntimeInfo()->IsGameSelectScreen() ? 0.16f : 0.08f);
    FlyIn(SoundButton(), open_home, 0.16f);
    FlyIn(camera_btn_, open_home, 0.08f);
    FlyIn(more_btn_, home_btn_.initial_pos(), 0.05f);
    FlyIn(minigame_btn_, sound_on_btn_.initial_pos(), 0.05f);
    menu_open_ = false;
}

void FrameMenuView::hide_menu_btns() {
    if (btns_panel_) btns_panel_->setVisible(false);
}

void FrameMenuView::EnterBtnsMenu() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::EnterBtnsMenu");
    if (!btns_panel_) return;
    Actions()->FadeInNode(btns_panel_, true, kFadeTime, nullptr, true);
    btns_panel_->setEnabled(true);
}

// Input is cut at once while the panel stays visible until the fade has ended. A panel that is
// already hidden starts no fade.
void FrameMenuView::ExitBtnsMenu() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::ExitBtnsMenu");
    if (!btns_panel_ || !btns_panel_->isVisible()) return;
    Actions()->FadeOutNode(btns_panel_, kFadeTime, Call([this]() { hide_menu_btns(); }), true);
    btns_panel_->setEnabled(false);
}

// Visibility alone would still be true during the fade-out; the enabled flag that ExitBtnsMenu
// clears makes this false as soon as the exit begins.
bool FrameMenuView::btns_shown() const {
    return btns_panel_ && btns_panel_->isVisible() && btns_panel_->isEnabled();
}

// Goes by the close button on the screen and not by menu_open_. A missing close button counts as a
// closed menu.
bool FrameMenuView::IsMenuOpen() const {
    return close_btn_.node() && close_btn_.node()->isVisible();
}

void FrameMenuView::EnterAllUI() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::EnterAllUI");
    EnterBtnsMenu();
    EnterCoinTips();
    RefreshGift();
    // Two rooms bring buttons of their own: photography gets its entry and the take-photo button,
    // dress-up the competition button. In other rooms the shared parts are all there is.
    const EGameRoomType room = RuntimeInfo::SharedRuntimeInfo()->GetCurPlayRoom();
    if (room == kRoomPhotography) {
        EnterPhotographyBtn();
        EnterTakePhotoBtn();
    } else if (room == kRoomDressup) {
        EnterCompetitionBtn();
    }
}

// The gift button vanishes at once while the other parts fade. The room is read at the time of the
// call, so call this before the room changes, or the buttons of the old room are not the ones
// taken away. Without with_coins the coin panel stays up.
void FrameMenuView::ExitAllUI(bool with_coins) {
    engine::Log::debug(kGameLogTag, "FrameMenuView::ExitAllUI %s", with_coins ? "true" : "false");
    gift_btn_.SetVisible(false);
    ExitBtnsMenu();
    if (with_coins) ExitCoinTips();
    const EGameRoomType room = RuntimeInfo::SharedRuntimeInfo()->GetCurPlayRoom();
    if (room == kRoomPhotography) {
        ExitPhotographyBtn();
        ExitTakePhotoBtn();
    } else if (room == kRoomDressup) {
        ExitCompetitionBtn();
    }
}

// --- Room buttons and the hand ---

void FrameMenuView::EnterCompetitionBtn() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::EnterCompetitionBtn");
    engine::Node *button = competition_btn_.node();
    // A visible button is either shown or in the middle of a fade, so a repeated call does not
    // start the animation again.
    if (!button || button->isVisible()) return;
    button->setVisible(true);
    // The endless pulse started below can leave the node at any size between its limits, so each
    // entrance begins from the initial scale.
    button->setScale(competition_btn_.initial_scale_x(), competition_btn_.initial_scale_y());
    // Input comes back when the fade-in is done, undoing the disabling in ExitCompetitionBtn. The
    // idle pulse waits for the same moment.
    Actions()->FadeInNode(button, true, kFadeTime, Call([button]() {
                              SetEnabled(button, true);
                              Actions()->PulseNode(button, 0.95f, 1.1f, 3.0f, true, true, nullptr);
                          }),
                          true);
}

// Full opacity serves as the sign that no fade is running. A second call during the fade-out finds
// a lower value and returns as well, so the fade is not started twice.
void FrameMenuView::ExitCompetitionBtn() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::ExitCompetitionBtn");
    engine::Node *button = competition_btn_.node();
    // Still fading in: left alone.
    if (!button || !button->isVisible() || button->getOpacity() != 255) return;
    SetEnabled(button, false);
    Actions()->FadeOutNode(button, kFadeTime, Call([button]() { button->setVisible(false); }), true);
}

bool FrameMenuView::IsCompetitionBtnShown() const {
    engine::Node *button = competition_btn_.node();
    return button && button->isVisible();
}

// Has no test for a button that is already visible, unlike EnterCompetitionBtn, so a repeated call
// resets the scale and fades in anew.
void FrameMenuView::EnterPhotographyBtn() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::EnterPhotographyBtn");
    engine::Node *button = photography_btn_.node();
    if (!button) return;
    button->setVisible(true);
    button->setScale(photography_btn_.initial_scale_x(), photography_btn_.initial_scale_y());
    Actions()->FadeInNode(
        button, true, kFadeTime,
        Call([button]() { Actions()->PulseNode(button, 0.95f, 1.1f, 3.0f, true, true, nullptr); }), true);
}

void FrameMenuView::ExitPhotographyBtn() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::ExitPhotographyBtn");
    engine::Node *button = photography_btn_.node();
    if (!button) return;
    Actions()->FadeOutNode(button, kFadeTime, Call([button]() { button->setVisible(false); }), true);
}

// Serves both the entrance to the room and the restart after a photo, so it accepts a button in
// any state.
void FrameMenuView::EnterTakePhotoBtn() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::EnterTakePhotoBtn");
    engine::Node *button = take_photo_btn_.node();
    if (!button) return;
    button->setVisible(true);
    // Drops a hop or fade still under way, among them an exit fade whose callback would hide the
    // button just shown.
    button->stopAllActions();
    // After a photo the button is normally opaque already, and then just the hop starts again
    // without a new fade.
    if (button->getOpacity() != 255) Actions()->FadeInNode(button, true, kFadeTime, nullptr, false);
    // A hop that was cut short can leave the button tilted and off its place, so both are reset
    // before the next one starts.
    button->setRotation(0.0f);
    take_photo_btn_.GoInitialPos();
    Actions()->JeteNode2Angle(button, true, 1.2f, false, Call([]() { Sounds()->PlayEffect(kSoundHop); }));
    SetEnabled(button, true);
}

void FrameMenuView::ExitTakePhotoBtn() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::ExitTakePhotoBtn");
    engine::Node *button = take_photo_btn_.node();
    if (!button) return;
    Actions()->FadeOutNode(button, kFadeTime, Call([button]() { button->setVisible(false); }), true);
}

// Runs in three steps: the button is disabled at once, the photo is taken 0.1 s later and the
// button made ready again, and a further second on, about 1.1 s after the tap, the pet goes back
// to idling and the input lock is released.
void FrameMenuView::onTakePhotoBtnClick(engine::Ref *, int type) {
    if (type != 0) return;
    SetEnabled(take_photo_btn_.node(), false);
    GameRole *pet = RuntimeInfo::SharedRoleCollection()->cur_game_role_;
    // Without a pet the photo is still taken and the input still given back.
    if (!pet) GAME_CHECK_FAILED();
    DelayCall(0.1f, [this, pet]() {
        Sounds()->PlayEffect(kAudioButtonClick);
        auto *snapshot = ViewManager::SharedLayoutManager()->logic_cast<SnapshotView>(kViewSnapshot);
        if (snapshot) {
            snapshot->ShowSnapshotWithAction();
        } else {
            GAME_CHECK_FAILED();
        }
        EnterTakePhotoBtn();
        DelayCall(1.0f, [pet]() {
            GameRole *current = RuntimeInfo::SharedRoleCollection()->cur_game_role_;
            // The pet may have been exchanged during the wait. The remembered pointer is only
            // compared with the current role, and is used just when the two are the same.
            if (pet && current == pet) pet->RoleIdleAniLoop();
            // Not forced, so a sticky lock stays in place.
            if (GameScreen *screen = GameScreen::RunningScreen()) screen->UnlockUi(false);
        });
    });
}

void FrameMenuView::RefreshHandTips(const engine::Vec2 &world_point) {
    engine::Log::debug(kGameLogTag, "FrameMenuView::RefreshHandTips %g %g", world_point.x, world_point.y);
    if (!IsCompetitionBtnShown() || !hand_tips_) return;
    hand_tips_->setVisible(true);
    // The point comes in world coordinates while setPosition counts in the parent's space, so it
    // is converted first.
    if (engine::Node *parent = hand_tips_->getParent())
        hand_tips_->setPosition(parent->convertToNodeSpace(world_point));
    DelayCall(kHandTime, [this]() { hand_tips_->setVisible(false); });
}

// --- The gift button ---

void FrameMenuView::RefreshGift() {
    engine::Node *button = gift_btn_.node();
    if (!button) return;
    if (Host()->HasIconAD()) {
        button->setVisible(true);
        Actions()->PulseNode(button, 0.8f, 0.9f, 2.0f, true, true, nullptr);
    } else {
        // Stops the endless pulse, which would otherwise go on running on the hidden button.
        button->stopAllActions();
        button->setVisible(false);
    }
}

void FrameMenuView::onGiftBtnClick(engine::Ref *, int type) {
    if (type != 0) return;
    Sounds()->PlayEffect(kAudioButtonClick);
    // Asked again at the tap, because the advertisement that RefreshGift saw may be gone by now.
    if (Host()->HasIconAD()) Host()->ClickIconAd();
}

void FrameMenuView::HideGiftBtn() {
    gift_btn_.SetVisible(false);
}

bool FrameMenuView::gift_shown() const {
    return gift_btn_.node() && gift_btn_.node()->isVisible();
}

// --- Coins and progress ---

void FrameMenuView::RefreshCoinTips() {
    const int coins = UserInfo::SharedUserInfo()->GetEconomyList()->coins();
    if (coin_label_) coin_label_->setString(Utils::toStringFromInt(coins));
    // The total just displayed is also written to the game record, so every refresh of the label
    // brings the record up to date.
    GameRecordManager::SharedGameRecordManager()->SetRecord(kRecordCoins, coins);
    // AutoAddCoin shows this animation and leaves it to this method to hide it at the end.
    collect_ani_.SetVisible(false);
    engine::Log::debug(kGameLogTag, "FrameMenuView::RefreshCoinTips %d", coins);
}

void FrameMenuView::EnterCoinTips() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::EnterCoinTips");
    engine::Node *panel = coin_panel_.node();
    if (!panel || panel->isVisible()) return;
    Actions()->FadeInNode(panel, true, kFadeTime, nullptr, true);
}

void FrameMenuView::ExitCoinTips() {
    engine::Node *panel = coin_panel_.node();
    if (!panel || !panel->isVisible()) return;
    Actions()->FadeOutNode(panel, kFadeTime, Call([panel]() { panel->setVisible(false); }), true);
}

// Gives the world position of the panel's local origin, or the zero point when there is no panel.
engine::Vec2 FrameMenuView::GetCoinPos() {
    engine::Node *panel = coin_panel_.node();
    return panel ? panel->convertToWorldSpace(engine::Vec2()) : engine::Vec2();
}

void FrameMenuView::RefreshProgress() {
    // Progress is stored in hundredths: 40 points give 0.4, which makes the clip 26.4 high out of
    // 66.
    RefreshProgress(static_cast<float>(UserInfo::SharedUserInfo()->GetEconomyList()->user_progress()) /
                    100.0f);
}

// The clip's height alone decides how much of the bar is seen; its width is kept. The fraction is
// taken as given, without clamping.
void FrameMenuView::RefreshProgress(float fraction) {
    if (!progress_clip_) return;
    engine::Size size = progress_clip_->getContentSize();
    size.height = kBarHeight * fraction;
    progress_clip_->setContentSize(size);
}

// Shows points flying into the bar. A copy of the small coin appears at the given world point,
// flutters, shows its number and flies to the coin's place, where ProgressCopyArrived fills the
// bar. The last argument is not used.
void FrameMenuView::AddProgress(int points, const engine::Vec2 &from_world, const Callback &done, bool) {
    engine::Log::debug(kGameLogTag, "FrameMenuView::AddProgress %d %g %g", points, from_world.x,
                       from_world.y);
    engine::ui::Widget *coin = progress_coin_.widget_node();
    engine::Node *parent = coin ? coin->getParent() : nullptr;
    engine::Node *copy = nullptr;
    if (coin && parent) {
        // The coin is hidden while at rest. It is shown and reset just for the cloning, so that
        // the copy starts out visible and in its initial state, and then hidden again.
        progress_coin_.SetVisible(true);
        progress_coin_.GoInitial();
        copy = coin->clone();
        progress_coin_.SetVisible(false);
    }
    if (!copy) {
        // Nothing can fly: the points still arrive.
        GAME_CHECK_FAILED();
        RefreshProgress(
            static_cast<float>(UserInfo::SharedUserInfo()->GetEconomyList()->user_progress() + points) /
            100.0f);
        if (done) done();
        return;
    }
    parent->addChild(copy);
    engine::Node *label = engine::ui::Helper::seekNodeByName(copy, "BitmapFontLabel_coin");
    if (auto *text = dynamic_cast<engine::ui::TextBMFont *>(label))
        text->setString(Utils::toStringFromInt(points));
    // The number stays out of sight while the coin appears and fades in once that is done.
    if (label) label->setVisible(false);
    copy->setPosition(parent->convertToNodeSpaceAR(from_world));
    const engine::Vec2 home = progress_coin_.initial_pos();
    // The copy belongs to the layout until it is removed at the end of its flight.
    Actions()->NodeCuteAppear(
        copy,
        [this, copy, label, home, points, done]() {
            Actions()->NodeFlutter(copy, copy->getPosition(), engine::Size(260.0f, 200.0f), true);
            // Holds its values by copy, since it runs from later animation callbacks, long after
            // AddProgress has returned.
            auto fly_home = [this, copy, home, points, done]() {
                Actions()->MenuOut(
                    copy, engine::Vec2(1.0f, 1.0f), copy->getPosition(), engine::Vec2(0.0f, 0.0f), home,
                    Call([this, copy, points, done]() { ProgressCopyArrived(copy, points, done); }), 0.0f,
                    false, kFlyTime);
            };
            if (!label) {
                fly_home();
                return;
            }
            // The number fades in for 0.4 s, rises for 0.6 s and fades out for 0.4 s, so the coin
            // sets off about 1.4 s after the flutter begins. Without a number it sets off at once.
            Actions()->FadeInNode(
                label, true, 0.4f, Call([label, fly_home]() {
                    label->runAction(engine::Sequence::create(
                        {engine::MoveBy::create(0.6f, engine::Vec2(0.0f, 10.0f)),
                         engine::FadeOut::create(0.4f), engine::CallFunc::create(fly_home)}));
                }),
                true);
        },
        0.0f, true, false);
}

void FrameMenuView::ProgressCopyArrived(engine::Node *copy, int points, const Callback &done) {
    copy->setVisible(false);
    // The stored progress is read on arrival and the points are added for display, so UserInfo
    // must not contain them yet. With 30 stored and 10 flown in, the bar goes to 0.4.
    RefreshProgress(
        static_cast<float>(UserInfo::SharedUserInfo()->GetEconomyList()->user_progress() + points) / 100.0f);
    Sounds()->PlayEffect(kSoundArrive);
    // Flown: the copy goes, once its own running action has returned.
    DelayCall(0.0f, [copy]() { copy->removeFromParent(); });
    // Half a second lets the filled bar be seen before the caller goes on. An empty callback
    // schedules nothing.
    if (done) DelayCall(0.5f, done);
}

// The amount passed in is just logged. The label shows the total held by UserInfo, which has to
// include the new coins by the time the animation ends.
void FrameMenuView::AutoAddCoin(int coins, const Callback &done) {
    engine::Log::debug(kGameLogTag, "FrameMenuView::AutoAddCoin %d", coins);
    auto finish = [this, done]() {
        // The callback comes before the refresh, so coins it stores are already in the total that
        // the label shows.
        if (done) done();
        RefreshCoinTips();
    };
    collect_ani_.SetVisible(true);
    Sounds()->PlayEffect(kSoundCollect);
    const bool played =
        collect_ani_.PlayMovementEventAni(kAniCollect, [this, finish](engine::MovementEventType type) {
            if (type == engine::MovementEventType::COMPLETE) finish();
        });
    // Without the animation the coins still arrive.
    if (!played) {
        GAME_CHECK_FAILED();
        finish();
    }
    // The bar is set to the stored progress after half a second, whether or not the animation has
    // ended. This replaces the value that AddProgress displayed ahead of the stored one.
    DelayCall(0.5f, [this]() { RefreshProgress(); });
}

void FrameMenuView::ProgressFullEffect(const Callback &done) {
    engine::Log::debug(kGameLogTag, "FrameMenuView::ProgressFullEffect");
    auto finish = [this, done]() {
        // Hidden before the callback, so a callback that starts the effect again does not have it
        // hidden straight away.
        coin_effect_ani_.SetVisible(false);
        if (done) done();
    };
    coin_effect_ani_.SetVisible(true);
    Sounds()->PlayEffect(kSoundFull);
    const bool played =
        coin_effect_ani_.PlayMovementEventAni(kAniFull, [this, finish](engine::MovementEventType type) {
            if (type == engine::MovementEventType::COMPLETE) finish();
        });
    // Nothing will report completion when the animation did not start, so finish is called here
    // and the caller's sequence goes on.
    if (!played) {
        GAME_CHECK_FAILED();
        finish();
    }
}
