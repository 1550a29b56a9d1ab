/*
 * Drives the room-complete panel from its entry to the action behind the pressed button.
 * EnterGamePass shows the panel with its coins and buttons hidden; a timer brings the coins in,
 * and the end of the pass animation brings in the buttons. A button press goes through PressButton
 * and ExitGamePass, which fades the panel out before running the chosen action. InitView has to
 * bind the layout's nodes first, and the node pointers it fills are tested for null before use.
 * The two wrapper objects exist from the constructor on.
 */
#include "Implementary/Screen/Play/GamePassView.h"

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/EWealthType.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/GameAniEventObject.h"
#include "Implementary/GameObject/GameObject.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/EGameScreenID.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewChild.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/actions/ActionInstant.h"
#include "engine/anim/Armature.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextBMFont.h"

namespace {

const int kAniPass = 573;
const int kAniPassLoop = 572;
const EAudioId kMusicPassStart = 9;
const float kCoinsPopIn = 0.2f;
const float kCoinsPopInDelay = 0.4f;
const float kFadeOut = 0.2f;
// With a native advertisement under it the panel sits higher and smaller.
const float kAdLift = 116.0f;
const float kAdScale = 0.75f;
const int kSelectState = 1;

using view_shortcuts::Sounds;

}  // namespace

// The wrappers are created here and not in InitView, so the other methods can call them without a
// null check even when the layout has no node to bind. Both retains are balanced by the releases
// in the destructor.
GamePassView::GamePassView(EViewId id) : ViewLogic(id) {
    pass_node_ = GameObject::Create();
    pass_node_->retain();
    pass_ani_ = GameAniEventObject::Create();
    pass_ani_->retain();
}

GamePassView::~GamePassView() {
    // Clear runs while this view's own reference still keeps the wrapper alive, so it has to come
    // before the release.
    pass_ani_->Clear();
    pass_ani_->release();
    pass_node_->Clear();
    pass_node_->release();
}

void GamePassView::InitView(engine::Node *root) {
    ViewLogic::InitView(root);
    pass_panel_ = ViewChild<engine::ui::Layout>(root, "Panel_bg");
    engine::Node *node = ViewChild<engine::Node>(pass_panel_, "Node_pass");
    back_button_ = ViewChild<engine::ui::ImageView>(node, "Image_back");
    reset_button_ = ViewChild<engine::ui::ImageView>(node, "Image_reset");
    auto *armature = ViewChild<engine::Armature>(node, "ani_pass");
    coin_label_ = ViewChild<engine::ui::TextBMFont>(node, "BitmapFontLabel_coin");
    coin_icon_ = ViewChild<engine::ui::ImageView>(node, "Image_coin");
    room_particle_ = ViewChild<engine::ParticleSystem>(pass_panel_, "Particle_room_complete");
    if (back_button_) {
        back_button_->setTouchEnabled(true);
        back_button_->addTouchEventListener(
            [this](engine::Ref *sender, engine::ui::Widget::TouchEventType type) {
                onOkBtnClick(sender, static_cast<int>(type));
            });
    }
    if (reset_button_) {
        reset_button_->setTouchEnabled(true);
        reset_button_->addTouchEventListener(
            [this](engine::Ref *sender, engine::ui::Widget::TouchEventType type) {
                onResetBtnClick(sender, static_cast<int>(type));
            });
    }
    if (armature) pass_ani_->InitAniEventObj(armature, false);
    if (node) pass_node_->InitObj(node, true);
}

bool GamePassView::IsShowGamePass() const {
    return pass_panel_ && pass_panel_->isVisible();
}

void GamePassView::ShowGamePass() {
    if (pass_panel_) pass_panel_->setVisible(true);
    ShowFragEffect();
    // The native advertisement is hidden before asking whether one is available. If there is one,
    // the banner is hidden and the panel moves to its raised layout; if not, the panel returns to
    // its initial place, which undoes a raised layout from an earlier showing.
    PlatformInterface *host = PlatformInterface::SharedPlatformInterface();
    host->HideNativeAd();
    if (host->HaveNativeAd()) {
        host->HideBannerAD();
        RefreshLayoutForAd();
    } else {
        RefreshLayoutForNative();
    }
}

void GamePassView::HideGamePass() {
    if (pass_panel_) pass_panel_->setVisible(false);
    HideFragEffect();
    PlatformInterface::SharedPlatformInterface()->HideNativeAd();
}

void GamePassView::ShowFragEffect() {
    if (!room_particle_) return;
    room_particle_->setVisible(true);
    room_particle_->resetSystem();
}

void GamePassView::HideFragEffect() {
    if (!room_particle_) return;
    room_particle_->stopSystem();
    room_particle_->setVisible(false);
}

void GamePassView::RefreshLayoutForNative() {
    if (pass_node_->is_node_null()) return;
    pass_node_->GoInitialPos();
    pass_node_->GoInitialScale();
}

void GamePassView::RefreshLayoutForAd() {
    if (pass_node_->is_node_null()) return;
    // The target is computed from the initial position and not the current one, so repeated calls
    // do not climb: with an initial y of 400, both the first and the second call ask for 516.
    pass_node_->GoPos(pass_node_->initial_pos() + engine::Vec2(0.0f, kAdLift));
    pass_node_->GoScale({kAdScale, kAdScale});
}

void GamePassView::SetButtonsEnabled(bool enabled) {
    for (engine::ui::ImageView *button : {back_button_, reset_button_}) {
        if (button) button->setEnabled(enabled);
    }
}

void GamePassView::EnterGamePass(const EGameRoomType &room) {
    ShowGamePass();
    // ExitGamePass fades this same panel out, so a later entry must restore full opacity or it
    // would show a transparent panel.
    if (pass_panel_) pass_panel_->setOpacity(255);
    for (engine::Node *node :
         {static_cast<engine::Node *>(back_button_), static_cast<engine::Node *>(reset_button_),
          static_cast<engine::Node *>(coin_icon_), static_cast<engine::Node *>(coin_label_)}) {
        if (node) node->setVisible(false);
    }
    // Buttons stay disabled through the pass animation and their own turn-in, and are enabled one
    // by one when that turn-in ends. This keeps a touch from leaving the panel half way through
    // its entrance.
    SetButtonsEnabled(false);

    // The room table is not loaded at start-up, so a room may have no entry: it shows 0.
    EconomyInfo *entry = RuntimeInfo::SharedEconomyManager()->GetEconomyForRoom(room);
    if (!entry) GAME_CHECK_FAILED();
    if (coin_label_) coin_label_->setString(std::to_string(entry ? entry->Produce(kWealthCoin) : 0));
    // The coins start after 0.2 s, and the icon and the label are then given a further 0.4 s as
    // their delay, which puts them at about 0.6 s after the entry.
    DelayCall(kCoinsPopIn, [this]() {
        ActionCollection *actions = ActionCollection::SharedActionCollection();
        if (coin_icon_) actions->NodeElasticAppear(coin_icon_, nullptr, kCoinsPopInDelay, true);
        if (coin_label_) actions->NodeElasticAppear(coin_label_, nullptr, kCoinsPopInDelay, true);
    });

    pass_ani_->PlayMovementEventAni(kAniPass, [this](engine::MovementEventType type) {
        if (type == engine::MovementEventType::START) {
            Sounds()->PlayMusic(kMusicPassStart);
        } else if (type == engine::MovementEventType::COMPLETE) {
            // When the pass animation completes, the looping one takes over and the buttons
            // appear. Missing buttons are skipped, so one absent node does not hold back the
            // other.
            pass_ani_->PlayAni(kAniPassLoop);
            for (engine::ui::ImageView *button : {back_button_, reset_button_}) {
                if (!button) continue;
                button->setVisible(true);
                // The inner callback copies the button pointer because it runs after this loop has
                // ended, when the loop variable no longer exists.
                ActionCollection::SharedActionCollection()->RotateScaleIn(
                    button, [button]() { button->setEnabled(true); });
            }
        }
    });
    Sounds()->PlayMusic(kAudioPanelShow);
}

void GamePassView::PressButton(engine::ui::ImageView *button, const Callback &action) {
    // Both buttons go dead at once, so a second touch during the press animation cannot start
    // another exit with a different action. The action is copied into the callback, since the
    // reference parameter may be gone by the time the animation ends.
    SetButtonsEnabled(false);
    Sounds()->PlayEffect(kAudioButtonClick);
    ActionCollection::SharedActionCollection()->NodeCuteQuickly(button,
                                                                [this, action]() { ExitGamePass(action); });
}

void GamePassView::onOkBtnClick(engine::Ref * /*sender*/, int type) {
    if (type != static_cast<int>(engine::ui::Widget::TouchEventType::BEGAN)) return;
    // This runs after the fade. The screen change is requested first, then the state machine, if
    // there is one, is sent to the selection state.
    PressButton(back_button_, []() {
        ScreenManager::SharedSceneManager()->LoadingAndGoToScreen(kScreenGameSelect);
        if (Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm()) fsm->GoState(Fsm::kRootStateId, kSelectState);
    });
}

void GamePassView::onResetBtnClick(engine::Ref * /*sender*/, int type) {
    if (type != static_cast<int>(engine::ui::Widget::TouchEventType::BEGAN)) return;
    PressButton(reset_button_, []() {
        // The room's reward is produced first, and the game view is reset from its callback, so
        // the replay starts after the reward step has reported back.
        RuntimeInfo::SharedEconomyManager()->ProduceEconomyForCurRoom(
            []() { RuntimeInfo::SharedRuntimeInfo()->ResetGameView(); });
    });
}

void GamePassView::ExitGamePass(Callback action) {
    Sounds()->PlayMusic(kAudioPanelHide);
    // Without a panel there is nothing to fade, so the action runs immediately and the caller's
    // flow still continues.
    if (!pass_panel_) {
        if (action) action();
        return;
    }
    // After the 0.2 s fade the panel is hidden before the action runs, so the action finds the
    // particles stopped and IsShowGamePass false. An empty action is allowed and just closes the
    // panel.
    ActionCollection::SharedActionCollection()->FadeOutNode(pass_panel_, kFadeOut,
                                                            engine::CallFunc::create([this, action]() {
                                                                HideGamePass();
                                                                if (action) action();
                                                            }),
                                                            true);
}
