/*
 * Runs the home page from its entrance to the jump to the pet selection. InitView looks up the
 * nodes and attaches the two skeletons hidden, RefreshData prepares the layers and starts the
 * entrance after one second, and Open connects the buttons. The start button is closed to touches
 * in Open and is opened by PlayTitleAndStart once its idle movement is running. OnStartTouch then
 * latches started_, plays the pressed movement and asks for the next screen when that has
 * finished. A node missing from the layout is reported and left null, so later steps test for null
 * before they use it.
 */
#include "Implementary/Screen/Menu/HomePageView.h"

#include "GameAudioManager.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/EGameScreenID.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/SpineTools.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/FitResolution.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

const EAudioId kMusicHome = 100;
const EAudioId kSoundTitle = 101;
const EAudioId kSoundStart = 103;
const int kAniStartAppear = 6;
const int kAniStartPressed = 7;
const int kAniStartIdle = 8;
const int kAniTitleAppear = 12;
const int kAniTitleLoop = 13;
const int kAniTitleAppearCn = 14;
const int kAniTitleLoopCn = 15;
// Row of the string table that holds the name of the skeleton slot that takes the start touch;
// Open reads it.
const int kStartSlotText = 600;

using view_shortcuts::Sounds;
using view_shortcuts::Host;

// Read from the record at each call and not cached, so the button images, the title skeleton and
// the title movement each follow the value at their own moment.
bool Chinese() {
    return GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordChinese, false);
}

// Gives null both when the name is not found and when the node is of another type than T; the log
// line is the same for the two. A null root ends the same way, so callers need no check before
// calling but must test the result.
template <typename T>
T *Seek(engine::Node *root, const char *name) {
    T *found = dynamic_cast<T *>(root ? engine::ui::Helper::seekNodeByName(root, name) : nullptr);
    if (!found) {
        engine::Log::error(kGameLogTag, "HomePageView: no \"%s\"", name);
        GAME_CHECK_FAILED();
    }
    return found;
}

void Show(engine::Node *node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

HomePageView::HomePageView(EViewId id) : ViewLogic(id) {}

void HomePageView::InitView(engine::Node *root) {
    bg_panel_ = Seek<engine::ui::Layout>(root, "Panel_bg");
    bg_grass_panel_ = Seek<engine::ui::Layout>(root, "Panel_bg_grass");
    bg_pet_panel_ = Seek<engine::ui::Layout>(root, "Panel_bg_pet");
    game_button_ = Seek<engine::ui::ImageView>(root, "Image_game");
    sound_on_button_ = Seek<engine::ui::ImageView>(root, "Image_sound_on");
    sound_off_button_ = Seek<engine::ui::ImageView>(root, "Image_sound_off");
    more_button_ = Seek<engine::ui::ImageView>(root, "Image_more");
    parent_button_ = Seek<engine::ui::ImageView>(root, "Image_parent");
    if (Chinese()) {
        // This image is named as a frame of a sprite sheet, while the parents' image below is a
        // path loaded with the default resource type.
        if (more_button_)
            more_button_->loadTexture("ui_gengduoyouxi_cn.png", engine::ui::TextureResType::PLIST);
        if (parent_button_) parent_button_->loadTexture("ui/common/cn/home_forparents.png");
    }
    ad_panel_ = Seek<engine::ui::Layout>(root, "Panel_ad");
    // The panel only marks a place: ShowIconAd takes its corner and size for the host's
    // advertisement.
    Show(ad_panel_, false);
    SpineTools *spine = SpineTools::SharedSpineTools();
    if (engine::Node *holder = Seek<engine::Node>(root, "Node_start")) {
        engine::SkeletonAnimation *start =
            spine->AddAnimation(kAniStartAppear, holder, engine::Vec2(), false);
        if (start) {
            start_.InitSpineObj(start, true);
            start_.SetVisible(false);
        } else {
            // A missing holder was already reported by Seek; this reports a skeleton that could
            // not be made. The page goes on without it, and Open later skips the slot listener.
            GAME_CHECK_FAILED();
        }
    }
    if (engine::Node *holder = Seek<engine::Node>(root, "Node_logo")) {
        engine::SkeletonAnimation *logo = spine->AddAnimation(Chinese() ? kAniTitleAppearCn : kAniTitleAppear,
                                                              holder, engine::Vec2(), false);
        if (logo) {
            logo_.InitSpineObj(logo, true);
            logo_.SetVisible(false);
        } else {
            GAME_CHECK_FAILED();
        }
    }
}

void HomePageView::RefreshData() {
    if (Host()->HasIconAD())
        DelayCall(ScreenManager::SharedSceneManager()->fade_time() * 0.5f, [this]() { ShowIconAd(); });
    // The host decides on each refresh whether the more-games button is offered.
    Show(more_button_, Host()->checkwang());
    engine::Node *layers[] = {bg_panel_, bg_grass_panel_, bg_pet_panel_};
    for (engine::Node *layer : layers) {
        if (!layer) continue;
        layer->setVisible(true);
        FitResolution::SharedFitResolution()->FitNodeScaleForEdit(layer);
    }
    DelayCall(1.0f, [this]() { PlayTitleAndStart(); });
}

// Turns the panel's origin into world coordinates and hands the host a rectangle with the panel's
// size. The size that the rectangle holds after the call is written back to the panel.
void HomePageView::ShowIconAd() {
    if (!ad_panel_) return;
    const engine::Size size = ad_panel_->getContentSize();
    const engine::Vec2 corner = ad_panel_->convertToWorldSpace(engine::Vec2());
    engine::Rect rect(corner.x, corner.y, size.width, size.height);
    Host()->ShowIconAD(rect);
    ad_panel_->setContentSize(rect.size);
}

void HomePageView::PlayTitleAndStart() {
    const bool chinese = Chinese();
    logo_.SetVisible(true);
    // Chosen once and captured by value, so the loop is in the same language as the appear
    // movement before it.
    const int loop = chinese ? kAniTitleLoopCn : kAniTitleLoop;
    logo_.PlaySpine(
        chinese ? kAniTitleAppearCn : kAniTitleAppear, nullptr, nullptr,
        [this, loop](int, int) {
            // The change to the loop goes through DelayCall and is not made in the callback
            // itself, so the skeleton is not stopped while it is still reporting the end of its
            // movement.
            DelayCall(0.0f, [this, loop]() {
                logo_.StopSpine();
                logo_.PlaySpine(loop, nullptr, nullptr, nullptr, nullptr, true);
            });
        },
        nullptr, false);
    start_.PlaySpine(
        kAniStartAppear, nullptr, nullptr,
        [this](int, int) {
            DelayCall(0.0f, [this]() {
                start_.StopSpine();
                start_.PlaySpine(kAniStartIdle, nullptr, nullptr, nullptr, nullptr, true);
                // Touches open 0.2 seconds after the idle movement starts. Counted from
                // RefreshData, that is 1.2 seconds plus the length of the appear movement at the
                // earliest.
                DelayCall(0.2f, [this]() { start_.set_touchable(true); });
            });
        },
        nullptr, false);
    // Timed from the start of the title movement, so it falls 4.4 seconds after RefreshData (1.0 +
    // 3.4).
    DelayCall(3.4f, []() { Sounds()->PlayEffect(kSoundTitle); });
}

void HomePageView::Open() {
    const bool effects = Sounds()->IsEffectOn();
    Show(sound_on_button_, effects);
    Show(sound_off_button_, !effects);
    Sounds()->PlayMusic(kMusicHome);
    if (game_button_) {
        AddTouchListener(
            game_button_,
            []() { ScreenManager::SharedSceneManager()->EnterMiniGameForCoin(nullptr, nullptr); }, true,
            kAudioButtonClick);
    }
    // The switch keys music and effects together; what it shows follows the effects.
    auto set_sound = [this](bool on) {
        Sounds()->SetMusicOn(on);
        Sounds()->SetEffectOn(on);
        Show(sound_on_button_, on);
        Show(sound_off_button_, !on);
        // Comes after SetEffectOn, so that on turning the sound on the click is requested with
        // effects already on.
        Sounds()->PlayEffect(kAudioButtonClick);
    };
    // Each picture shows the present state and its touch sets the opposite one. The listeners hold
    // copies of set_sound, because the local one is gone when Open returns.
    if (sound_on_button_)
        AddTouchListener(
            sound_on_button_, [set_sound]() { set_sound(false); }, true, kAudioButtonClick);
    if (sound_off_button_)
        AddTouchListener(
            sound_off_button_, [set_sound]() { set_sound(true); }, true, kAudioButtonClick);
    if (more_button_)
        AddTouchListener(
            more_button_, []() { Host()->More(); }, true, kAudioButtonClick);
    if (parent_button_)
        AddTouchListener(
            parent_button_, []() { Host()->showParentsMail(); }, true, kAudioButtonClick);
    // The start button is a slot inside the skeleton, not a widget, so it needs both the slot's
    // name and a loaded skeleton. If either is missing, the other buttons above are already
    // connected and keep working.
    GameString *slot = GameStringTbl::SharedGameStringTbl()->game_string(kStartSlotText);
    if (!slot || !start_.spine_ani()) {
        GAME_CHECK_FAILED();
        return;
    }
    start_.AddSlotTouchListener(
        slot->text(), [this](engine::Node *, engine::ui::Widget::TouchEventType type, engine::Touch *) {
            // Reacts to the first contact, not to the release.
            if (type == engine::ui::Widget::TouchEventType::BEGAN) OnStartTouch();
            return false;
        });
    start_.set_touchable(false);
}

void HomePageView::OnStartTouch() {
    // The flag is not reset in this class, so further touches during the pressed movement cannot
    // request the screen a second time.
    if (started_) return;
    started_ = true;
    engine::Log::debug(kGameLogTag, "HomePageView start");
    Host()->HideIconAD();
    Sounds()->PlayEffect(kSoundStart);
    start_.StopSpine();
    start_.PlaySpine(
        kAniStartPressed, nullptr, nullptr,
        [this](int, int) {
            DelayCall(0.0f, []() {
                ScreenManager::SharedSceneManager()->LoadingAndGoToScreen(kScreenGameSelect);
                if (Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm()) fsm->GoState(Fsm::kRootStateId, 1);
            });
        },
        nullptr, false);
}

void HomePageView::Close() {
    // Stops the sound effects only; the home music is not stopped here.
    Sounds()->StopAllEffect();
}
