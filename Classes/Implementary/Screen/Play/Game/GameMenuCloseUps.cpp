// The tool menu's close-ups: the eyes (tissue, then drops), the ears (insect, hair, dirt), the nails
// (three paw views), the guide hand they share, and the wind-up mouse and water gun panels.
#include <algorithm>
#include <cmath>
#include <string>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/PropInfo.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Goods/GoodCollection.h"
#include "Implementary/GameObject/Goods/WindUpMouse.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/PlatformInterface.h"
#include "Shared/Tools/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/Armature.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kAudioEffect = 1;
constexpr int kAudioOpen = 2;
constexpr int kAudioClose = 3;
constexpr int kAudioWindUp = 305;
constexpr int kAudioWipe = 831;
constexpr int kAudioNailCut = 832;
constexpr int kAudioInsect = 836;

constexpr int kAniEyeDrop = 327;
constexpr int kAniTweezers = 343;
constexpr int kAniClipper = 347;
constexpr int kAniMouseTips = 103;
constexpr int kAniMouseEnter = 104;
constexpr int kAniMouseWind = 105;

// Set as the tag of each spot of dirt in the eye and ear close-ups. A move event of the tool that
// overlaps the spot takes one off, so 60 such events clear it, however short or long the moves
// are.
constexpr int kRubCount = 60;
constexpr float kWipeSoundPause = 0.3f;
constexpr float kGuideDelay = 2.0f;
// World units a second: startTrack divides each leg's length by it, so a leg of 200 units takes
// 0.5 s.
constexpr float kGuideSpeed = 400.0f;
constexpr float kToolReturnTime = 0.2f;
constexpr float kPopADEndDelay = 0.6f;
// Nails by view, used as the loop bound over nails_, so no entry may exceed kMaxNails. Views 0 and
// 1 give the 6 + 6 = 12 cuts of most pets; the fox cuts 6 in view 0 and 10 in view 2.
constexpr int kNailCount[3] = {6, 6, 10};
// An id as CurrentRoleId() returns it, counted from 1, so this is the role whose role_type is 3.
constexpr int kFoxRoleId = 4;

const char *const kOverlayFrame = "zaw_yanjing_1_shui.png";
const char *const kStarParticle = "particles/effect_wancheng_star.plist";
const char *const kInsectFrame = "zaw_erduo_za04.png";
const char *const kInsectDead = "ui/common/chongzi_dea.png";
const char *const kNailViewNames[3] = {"jianzhijia_hou", "jianzhijia_qian", "jianzhijia_qian_0"};

// One pet's eye board. In drops and dirt the index is the eye: drops[k] places yanyaoshui_[k] and
// dirt[k] places yanshi_[k], both in the space of the image's parent.
struct EyePictures {
    const char *eyes;
    const char *water;
    const char *discharge;
    engine::Vec2 drops[2];
    engine::Vec2 dirt[2];
};

// By role id 1 to 4; pets 2 and 3 swap their picture numbers.
const EyePictures kEyePictures[4] = {
    {"zaw_yanjing_1.png",
     "zaw_yanjing_1_shui.png",
     "zaw_yanjing_1_yanshi.png",
     {{142.58f, 180.44f}, {395.17f, 179.71f}},
     {{148.0f, 176.0f}, {394.0f, 174.0f}}},
    {"zaw_yanjing_3.png",
     "zaw_yanjing_3_shui.png",
     "zaw_yanjing_3_yanshi.png",
     {{129.29f, 178.3f}, {402.52f, 181.96f}},
     {{130.0f, 174.0f}, {400.0f, 174.0f}}},
    {"zaw_yanjing_2.png",
     "zaw_yanjing_2_shui.png",
     "zaw_yanjing_2_yanshi.png",
     {{146.14f, 178.32f}, {389.13f, 178.14f}},
     {{144.0f, 164.0f}, {397.0f, 164.0f}}},
    {"zaw_yanjing_4.png",
     "zaw_yanjing_4_shui.png",
     "zaw_yanjing_4_yanshi.png",
     {{151.16f, 175.14f}, {375.23f, 176.63f}},
     {{152.0f, 160.0f}, {378.0f, 160.0f}}},
};

// Ear, first and second nail view by role id; the fox's second view is the third one.
const char *const kEarPictures[4] = {"zaw_erduo_1.png", "zaw_erduo_3.png", "zaw_erduo_2.png",
                                     "zaw_erduo_4.png"};
// The null entry becomes an empty string in EnterZhijiadaoSelect2, and OpenNailView then leaves
// the picture that is already loaded.
const char *const kNailPictures[4][2] = {{"zaw_jiazhijia_1.png", "zaw_shouzhi_1.png"},
                                         {"zaw_jiazhijia_3.png", "zaw_shouzhi_4.png"},
                                         {"zaw_jiazhijia_2.1.png", "zaw_shouzhi_2.png"},
                                         {"zaw_jiazhijia_4.png", nullptr}};
const char *const kThirdNailPicture = "zaw_shouzhi_3.png";

// The insect's waypoints in its parent's space. It visits them in this order and heads from the
// third straight back to the first.
const engine::Vec2 kInsectPath[3] = {{143.0f, 136.0f}, {248.0f, 212.0f}, {400.0f, 240.0f}};
// Added to the gun's bound position, not to the screen: 240 to the right and 400 down from where
// the gun stands in the layout.
const engine::Vec2 kGunParkingOffset(240.0f, -400.0f);

using view_shortcuts::Actions;

void PlaySound(int id) {
    GameAudioManager::SharedGameAudioManager()->PlayEffect(id);
}

void SetShown(engine::Node *node, bool shown) {
    // This setter and the two below it accept null, so they can be handed a widget that was never
    // bound.
    if (node) node->setVisible(shown);
}

void SetTouch(engine::ui::Widget *widget, bool enabled) {
    if (widget) widget->setTouchEnabled(enabled);
}

void SetEnabled(engine::ui::Widget *widget, bool enabled) {
    if (widget) widget->setEnabled(enabled);
}

// A frame of the sprite-frame cache into an image; nothing without the image.
void LoadFrame(engine::ui::ImageView *image, const char *frame) {
    if (image && frame) image->loadTexture(frame, engine::ui::TextureResType::PLIST);
}

engine::ui::ImageView *RoleBackground(engine::Node *parent) {
    // The eye, ear and nail boards are all searched for a child of this same name, so the search
    // has to start at the close-up's own board and not at a common ancestor. Null comes back for a
    // missing parent, a missing child or a child that is no image, and LoadFrame then does
    // nothing.
    return parent ? dynamic_cast<engine::ui::ImageView *>(
                        engine::ui::Helper::seekWidgetByName(parent, "Image_role_bg"))
                  : nullptr;
}

// Places a node at a world point (its parent's space).
void PlaceAtWorld(engine::Node *node, const engine::Vec2 &world) {
    if (!node) return;
    // Touch points and guide points come in world space, while setPosition expects the parent's. A
    // node without a parent takes the world point as it is.
    engine::Node *parent = node->getParent();
    node->setPosition(parent ? parent->convertToNodeSpace(world) : world);
}

// Keeps the node's position as text on the node, where restoreWidgetPosition reads it back.
void StoreHome(engine::Node *node) {
    // Call it while the tool rests at its place: during a drag it would make the drag point the
    // new home.
    if (node)
        node->setAttribute(ActionCollection::kHomePositionKey, Utils::pointToString(node->getPosition()));
}

// Pop-in / pop-out of a close-up frame and its close button, the button 0.1 s after the frame.
void PopIn(engine::Node *frame, engine::Node *close) {
    // Both nodes start hidden at scale 1, whatever an earlier closing left behind.
    for (engine::Node *node : {frame, close}) {
        if (!node) continue;
        node->setVisible(false);
        node->setScale(1.0f);
    }
    Actions()->NodeCuteAppear(frame, nullptr, 0.0f, true, false);
    if (close) Actions()->NodeCuteAppear(close, nullptr, 0.1f, true, false);
}

engine::Vec2 TouchPoint(engine::ui::Widget *widget, TouchType type) {
    switch (type) {
        case TouchType::BEGAN:
            return widget->getTouchBeganPosition();
        case TouchType::MOVED:
            return widget->getTouchMovePosition();
        // ENDED and CANCELED both read the end position.
        default:
            return widget->getTouchEndPosition();
    }
}

void FadeOutAndHide(engine::Node *node, float time) {
    if (!node) return;
    // The node ends up both transparent and hidden, so bringing it back needs the opacity as well
    // as the visible flag; the playStep methods restore both for the spots they list as targets.
    node->runAction(engine::Sequence::create({engine::FadeOut::create(time), engine::Hide::create()}));
}

GameGood *Good(EGameGoodType type) {
    return RuntimeInfo::SharedGoodCollection()->game_good(type);
}

}  // namespace

// ---- shared ----------------------------------------------------------------------------------------

bool GameMenu::RollPopAD(bool end_later) {
    const long r = engine::Random::rand48();
    // Remainders 0 to 39 pass and 40 to 99 do not.
    if (r % 100 > 39) return false;
    PlatformInterface::SharedPlatformInterface()->ShowPopADBegin(false);
    // With end_later false the caller has to send ShowPopADEnd itself, and only when this returns
    // true; EnterShuiQiang does so once the gun has arrived.
    if (end_later) {
        DelayCall(kPopADEndDelay,
                  []() { PlatformInterface::SharedPlatformInterface()->ShowPopADEnd(false); });
    }
    return true;
}

int GameMenu::CurrentRoleId() {
    GameRole *role = RuntimeInfo::SharedRoleCollection()->cur_game_role_;
    // The role type counts from 0 and the id from 1, which leaves 0 free for "no pet". Callers
    // check for 1 to 4 before they index a picture table with the id minus 1.
    return role ? static_cast<int>(role->role_type()) + 1 : 0;
}

void GameMenu::ReportCloseUpDone(int prop_type, bool open_next) {
    PropCollection *props = RuntimeInfo::SharedPropCollection();
    auto *tool = props->game_prop_cast<GameLivelyProp>(static_cast<EGamePropType>(prop_type));
    if (!tool) {
        GAME_CHECK_FAILED();
        return;
    }
    tool->setPropCompleteEnable(true);
    if (open_next) {
        // With a use order of 3, setNextItemOpen gets 4 while the armature lit below is that of
        // prop type 3. The range test keeps an order that is no valid prop type from being cast.
        const int order = tool->use_order();
        tool->setNextItemOpen(order + 1);
        // The tool whose type is that number is the next to use.
        GameProp *next = order >= 0 && order < kPropTypeCount
                             ? props->game_prop(static_cast<EGamePropType>(order))
                             : nullptr;
        engine::Armature *armature = next && next->prop_info() ? next->prop_info()->armature() : nullptr;
        if (armature) {
            // White is the neutral tint, so together with full opacity the armature shows in its
            // own colours.
            armature->setOpacity(255);
            armature->setColor(engine::Color3B(255, 255, 255));
        } else {
            GAME_CHECK_FAILED();
        }
    }
    // The close-up is how this tool is used, and the tool's press never reached the needs: its end
    // meets a need for the tool. Last, since a need's points may fill the bar and close every panel.
    RuntimeInfo::SharedNeedsCollection()->NeedItemEnd(
        static_cast<EGameMissionType>(tool->MissionOf(0)), [] { return true; }, true);
}

bool GameMenu::checkIsDirtyClean() {
    // The tags hold rub counts only after playStep2 or playStep3 has set them. An empty target
    // list counts as clean.
    for (engine::ui::Widget *target : closeup_targets_) {
        if (target->getTag() > 0) return false;
    }
    return true;
}

// ---- guide hand ------------------------------------------------------------------------------------

void GameMenu::showGuide() {
    // Needed first because startTrack refuses to start while a guide is running. It also drops a
    // slide that is still waiting out its delay, so calling this twice restarts the wait instead
    // of queuing two hands.
    cancelGuide();
    std::vector<engine::ui::Widget *> candidates;
    for (engine::ui::Widget *target : closeup_targets_) {
        // A spot already rubbed down to 0 is not pointed at.
        if (target->getTag() >= 1) candidates.push_back(target);
    }
    if (candidates.empty()) return;
    // The test above for an empty list also keeps the divisor from being 0.
    engine::ui::Widget *chosen = candidates[engine::Random::rand48() % static_cast<long>(candidates.size())];
    engine::Node *from = nullptr;
    // The eye step picks the tool the hand starts from: the tissue in step 0, the drops in step 1.
    // In step 2, after the second drop, no tool is chosen and no hand appears.
    if (eye_step_ == 0) {
        from = item_chouzhi_jin_;
    } else if (eye_step_ == 1) {
        from = item_yanyaoshui_;
    }
    if (from) showSlideGuide(from, chosen);
}

void GameMenu::showSlideGuide(engine::Node *from, engine::Node *to) {
    if (!guide_hand_ || !from || !to) return;
    // The delay runs on the hand itself, so cancelGuide drops a guide that has not appeared yet.
    guide_hand_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kGuideDelay), engine::CallFunc::create([this, from, to]() {
             // Both ends are read after the 2 s delay and not when the guide is asked for. A
             // released tool takes 0.2 s to return, so the slide starts from its resting place and
             // not from where it was let go.
             const engine::Vec2 start = toWorldPoint(from);
             PlaceAtWorld(guide_hand_, start);
             guide_hand_->setVisible(true);
             startTrack({start, toWorldPoint(to)});
         })}));
}

void GameMenu::startTrack(const std::vector<engine::Vec2> &world_points) {
    // One guide at a time: later requests are ignored until cancelGuide clears the flag.
    if (guide_running_ || !guide_hand_ || world_points.empty()) return;
    // This also ends the delayed sequence of showSlideGuide that is calling this method.
    guide_hand_->stopAllActions();
    engine::Node *parent = guide_hand_->getParent();
    // The actions move the hand in its parent's space, while the points and the distances below
    // are in world space.
    auto local = [parent](const engine::Vec2 &world) {
        return parent ? parent->convertToNodeSpace(world) : world;
    };
    // Place comes first so that each repeat jumps back to the start instead of sliding there. A
    // single point gives a hand that just stands still.
    std::vector<engine::FiniteTimeAction *> steps{engine::Place::create(local(world_points[0]))};
    for (size_t i = 1; i < world_points.size(); ++i) {
        // From (0, 0) to (300, 400) the distance is 500, so the leg takes 500 / 400 = 1.25 s.
        const float distance = world_points[i].distance(world_points[i - 1]);
        steps.push_back(engine::MoveTo::create(distance / kGuideSpeed, local(world_points[i])));
    }
    // The hand rests for a second on the last point before the track repeats.
    steps.push_back(engine::DelayTime::create(1.0f));
    engine::Action *track = engine::RepeatForever::create(engine::Sequence::create(steps));
    track->setTag(kGuideActionTag);
    guide_hand_->runAction(track);
    guide_running_ = true;
}

void GameMenu::startTouchAnim(const engine::Vec2 &) {
    // The hand pulses where it stands: the caller places and shows it first, as eyeMonsterInit
    // does.
    if (guide_running_ || !guide_hand_) return;
    guide_hand_->stopAllActions();
    engine::Action *pulse = engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.05f, 1.2f), engine::ScaleTo::create(0.05f, 1.0f),
                                  engine::DelayTime::create(1.0f)}));
    pulse->setTag(kGuideActionTag);
    guide_hand_->runAction(pulse);
    guide_running_ = true;
}

void GameMenu::cancelGuide() {
    // Cleared before the null test, so the flag is reset even when no hand is bound.
    guide_running_ = false;
    if (!guide_hand_) return;
    guide_hand_->stopAllActionsByTag(kGuideActionTag);
    // The delayed starts queued by showSlideGuide and eyeMonsterInit carry no tag. Without this
    // line such a start would bring the hand up again after the cancel.
    guide_hand_->stopAllActions();
    guide_hand_->setVisible(false);
}

// ---- eye close-up ----------------------------------------------------------------------------------

void GameMenu::EnterYanyaoshuiSelect() {
    Record("GameMenu::EnterYanyaoshuiSelect");
    // An opening while the panel is shown does nothing, so a close-up in use keeps its step, its
    // drops and its overlays.
    if (!yanyaoshui_panel_ || yanyaoshui_panel_->isVisible()) return;
    eye_drops_done_ = false;
    // One drop for each eye; GiveEyeDrop counts them down and the second one ends the close-up.
    eye_drops_left_ = 2;
    const int role = CurrentRoleId();
    // Any other id keeps the pictures and positions already in place.
    if (role >= 1 && role <= 4) {
        const EyePictures &pictures = kEyePictures[role - 1];
        LoadFrame(RoleBackground(yanyaoshui_node_), pictures.eyes);
        for (int k = 0; k < 2; ++k) {
            LoadFrame(yanyaoshui_[k], pictures.water);
            if (yanyaoshui_[k]) yanyaoshui_[k]->setPosition(pictures.drops[k]);
            LoadFrame(yanshi_[k], pictures.discharge);
            if (yanshi_[k]) yanshi_[k]->setPosition(pictures.dirt[k]);
        }
    }
    PopIn(yanyaoshui_bg_, yanyaoshui_close_);
    for (int k = 0; k < 2; ++k) {
        SetShown(yanyaoshui_[k], false);
        SetShown(yanshi_[k], true);
    }
    // An earlier opening's overlays are not used again.
    RemoveEyeLayers();
    // Made after the pictures have been moved, since each overlay copies the position of its
    // target. The order matters: layer 1 belongs to eye 1, and GiveEyeDrop picks the layer by that
    // number.
    eye_layer_1_ = MakeEyeLayer(yanyaoshui_[0]);
    eye_layer_2_ = MakeEyeLayer(yanyaoshui_[1]);
    for (engine::ui::ImageView *target : yanyaoshui_) {
        // Hidden at opacity 255 is how CheckTrigger_yanyaoshui recognises an eye still waiting for
        // its drop; GiveEyeDrop sets the opacity to 0 to mark the eye as served.
        if (target) target->setOpacity(255);
    }
    SetShown(item_yanyaoshui_xx_, false);
    SetShown(item_chouzhi_xx_, false);
    if (item_yanyaoshui_) {
        item_yanyaoshui_->addTouchEventListener(
            [this](engine::Ref *sender, TouchType type) { onItemTouchListener_yanyaoshui(sender, type); });
        // The place the drops return to and the base of the drag offset, so it has to be read
        // while they rest.
        eye_drops_home_ = item_yanyaoshui_->getPosition();
        // The drops stay locked until the spots are wiped and playStep enables them.
        item_yanyaoshui_->setTouchEnabled(false);
    }
    if (item_chouzhi_jin_) {
        item_chouzhi_jin_->addTouchEventListener(
            [this](engine::Ref *sender, TouchType type) { onItemTouchListener_zhijin(sender, type); });
        // playStep2 below reads this home back, so it must be stored first.
        StoreHome(item_chouzhi_jin_);
        item_chouzhi_jin_->setVisible(false);
        item_chouzhi_jin_->setOpacity(255);
    }
    // Set before playStep2, whose guide chooses its tool by this step.
    eye_step_ = 0;
    playStep2();
    yanyaoshui_panel_->setVisible(true);
    PlaySound(kAudioOpen);
    RollPopAD(true);
}

void GameMenu::ExitYanyaoshuiSelect(const std::function<void()> &callback) {
    Record("GameMenu::ExitYanyaoshuiSelect");
    cancelGuide();
    // With the panel already hidden the callback is not run, though the guide has been stopped by
    // then.
    if (!yanyaoshui_panel_ || !yanyaoshui_panel_->isVisible()) return;
    Actions()->NodeCuteDisAppear(yanyaoshui_close_, nullptr, 0.0f, true, false);
    PlaySound(kAudioClose);
    SquashPanelAway(
        yanyaoshui_bg_, yanyaoshui_panel_,
        [this]() {
            // Runs after the board is gone, so the spots and overlays do not vanish while it still
            // shows. The overlays are only hidden here; the next opening frees them.
            SetShown(yanshi_[0], false);
            SetShown(yanshi_[1], false);
            SetShown(eye_layer_1_, false);
            SetShown(eye_layer_2_, false);
        },
        callback);
}

void GameMenu::SquashPanelAway(engine::Node *board, engine::Node *panel, const std::function<void()> &tidy,
                               const std::function<void()> &callback) {
    // The panel has to be non-null, which the callers check before they get here. The 0.1 s delay
    // lets a close button that starts at 0 s go first.
    Actions()->NodeCuteDisAppear(
        board,
        [panel, tidy, callback]() {
            // The callback comes last, with the panel already hidden. The Enter methods return at
            // once for a visible panel, so a callback that opens the same close-up again depends
            // on this order.
            if (tidy) tidy();
            panel->setVisible(false);
            if (callback) callback();
        },
        0.1f, true, false);
}

void GameMenu::RemoveEyeLayers() {
    // Pointers to the members, so that the members themselves are cleared and a second call finds
    // nothing to release. The release pairs with the retain in MakeEyeLayer.
    for (engine::Node **layer : {&eye_layer_1_, &eye_layer_2_}) {
        if (!*layer) continue;
        (*layer)->stopAllActions();
        (*layer)->removeFromParent();
        (*layer)->release();
        *layer = nullptr;
    }
}

engine::Node *GameMenu::MakeEyeLayer(engine::ui::ImageView *target) {
    engine::Sprite *sprite = engine::Sprite::createWithSpriteFrameName(kOverlayFrame);
    if (!sprite || !target || !target->getParent()) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    // With its lower left corner at the origin, the frame exactly fills the texture, which is
    // created in the frame's own size.
    sprite->setAnchorPoint(engine::Vec2::ZERO);
    sprite->setPosition(engine::Vec2::ZERO);
    const engine::Size size = sprite->getContentSize();
    engine::RenderTexture *layer =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                      engine::Texture2D::PixelFormat::RGBA8888);
    if (!layer) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    // The sprite is drawn once into the texture and never joins the scene; what stays is its
    // pixels, which IsLayerClean counts.
    layer->begin();
    sprite->visit();
    layer->end();
    layer->setPosition(target->getPosition());
    target->getParent()->addChild(layer, 0);
    // The overlay stays hidden until a drop has landed. Counting its pixels works all the same,
    // since that reads the texture and not the screen.
    layer->setVisible(false);
    // The member holds its own reference beside the parent's, so the pointer stays valid even if
    // the parent lets go of the layer.
    layer->retain();
    return layer;
}

bool GameMenu::IsLayerClean(engine::Node *layer) {
    auto *texture = dynamic_cast<engine::RenderTexture *>(layer);
    engine::Image *image = texture ? texture->newImage() : nullptr;
    // A missing overlay, or one that gives no image, counts as not clean.
    if (!image) return false;
    const int width = image->getWidth();
    const int height = image->getHeight();
    const unsigned char *pixels = image->getData();
    long shown = 0;
    for (int x = 0; x < width; ++x) {
        const int column = std::max(x - 1, 0);
        for (int y = 0; y < height; ++y) {
            const int row = height - 1 - y;
            // Four bytes a pixel in the order RGBA, so offset 3 is the alpha. A faintly visible
            // pixel counts as much as an opaque one.
            if (pixels[(static_cast<size_t>(row) * width + column) * 4 + 3] != 0) ++shown;
        }
    }
    // newImage hands over a reference that has to be released here, and the pixel pointer must not
    // be read after this.
    image->release();
    // An empty picture is not clean: there is nothing to have wiped.
    const long total = static_cast<long>(width) * height;
    if (total == 0) return false;
    // In a picture of 100 x 50 = 5000 pixels, 499 visible ones are clean and 500 are not, since
    // exactly a tenth fails the test.
    return static_cast<double>(shown) / static_cast<double>(total) < 0.1;
}

bool GameMenu::checkCleanDirty() {
    return IsLayerClean(eye_layer_1_);
}

bool GameMenu::checkCleanDirty2() {
    return IsLayerClean(eye_layer_2_);
}

void GameMenu::playStep2() {
    closeup_targets_.clear();
    for (const char *name : {"Image_yanshi_1", "Image_yanshi_2"}) {
        engine::ui::Widget *dirt =
            yanyaoshui_bg_ ? engine::ui::Helper::seekWidgetByName(yanyaoshui_bg_, name) : nullptr;
        if (!dirt) {
            GAME_CHECK_FAILED();
            continue;
        }
        // The tag serves as the spot's remaining rub count. Opacity and visibility are restored
        // too, as wiping at an earlier opening has faded and hidden the spot.
        dirt->setTag(kRubCount);
        dirt->setOpacity(255);
        dirt->setVisible(true);
        closeup_targets_.push_back(dirt);
    }
    if (!item_chouzhi_jin_) return;
    item_chouzhi_jin_->setVisible(true);
    // The tissue is there but transparent; the touch that grabs it sets the opacity to 255.
    item_chouzhi_jin_->setOpacity(0);
    const engine::Vec2 home =
        Utils::toPoint(item_chouzhi_jin_->getAttribute(ActionCollection::kHomePositionKey));
    // The hand follows the 1 s move, and with showGuide's own 2 s delay it appears about 3 s after
    // the opening.
    item_chouzhi_jin_->runAction(
        engine::Sequence::create({engine::MoveTo::create(1.0f, home), engine::CallFunc::create([this]() {
                                      item_chouzhi_jin_->setTouchEnabled(true);
                                      showGuide();
                                  })}));
}

void GameMenu::playStep() {
    closeup_targets_.clear();
    for (engine::ui::ImageView *target : yanyaoshui_) {
        if (!target) continue;
        // Puts both eyes into the waiting state, hidden at opacity 255, that
        // CheckTrigger_yanyaoshui looks for.
        target->setOpacity(255);
        target->setVisible(false);
        closeup_targets_.push_back(target);
    }
    SetTouch(item_yanyaoshui_, true);
    showGuide();
}

void GameMenu::onItemTouchListener_zhijin(engine::Ref *, engine::ui::Widget::TouchEventType type) {
    engine::ui::ImageView *tissue = item_chouzhi_jin_;
    if (!tissue) return;
    const engine::Vec2 point = TouchPoint(tissue, type);
    switch (type) {
        case TouchType::BEGAN:
            cancelGuide();
            // Cleared with each new touch, so a sound pause that never ran to its end cannot keep
            // the wiping silent.
            wipe_sound_busy_ = false;
            PlaceAtWorld(tissue, point);
            tissue->setOpacity(255);
            return;
        case TouchType::MOVED: {
            PlaceAtWorld(tissue, point);
            // Compared in world space, so the tissue and the spots need not share a parent.
            const engine::Rect area = toWorldRect(tissue);
            for (engine::ui::Widget *target : closeup_targets_) {
                // One move can rub both spots, as the loop goes on after a hit. Spots at 0 are
                // skipped, so the count does not go below 0 and the fade starts once.
                if (target->getTag() <= 0 || !toWorldRect(target).intersectsRect(area)) continue;
                target->setTag(target->getTag() - 1);
                if (!wipe_sound_busy_) {
                    wipe_sound_busy_ = true;
                    PlaySound(kAudioWipe);
                    target->runAction(engine::Sequence::create(
                        {engine::DelayTime::create(kWipeSoundPause),
                         engine::CallFunc::create([this]() { wipe_sound_busy_ = false; })}));
                }
                if (target->getTag() == 0) FadeOutAndHide(target, 0.2f);
            }
            return;
        }
        case TouchType::ENDED:
            PlaceAtWorld(tissue, point);
            tissue->setOpacity(0);
            break;
        case TouchType::CANCELED:
            break;
    }
    // Reached on release and on cancel alike, so the tissue returns to its stored home in both
    // cases.
    Actions()->restoreWidgetPosition(tissue, kToolReturnTime, -1);
    Actions()->showWidgetItem(tissue);
    // The drops step opens on the release, not on the last rub: both spots must be at 0, both
    // overlays must still show, and the drops must not have been given. A missing overlay counts
    // as not clean and so does not hold the step back.
    if (checkIsDirtyClean() && !checkCleanDirty() && !checkCleanDirty2() && !eye_drops_done_) {
        SetTouch(item_yanyaoshui_, false);
        eye_step_ = 1;
        // playStep needs eye_step_ to be 1 already, because its guide starts from the drops only
        // in that step. It also turns the touch of the drops back on.
        playStep();
        tissue->setTouchEnabled(false);
        SetShown(item_chouzhi_xx_, true);
        showGuide();
    }
}

void GameMenu::onItemTouchListener_yanyaoshui(engine::Ref *, engine::ui::Widget::TouchEventType type) {
    if (!item_yanyaoshui_) return;
    switch (type) {
        case TouchType::BEGAN:
            cancelGuide();
            // The grab counts only in the drops step; moves without it leave the bottle where it
            // is.
            if (eye_step_ == 1 && !eye_drops_done_) eye_drops_held_ = true;
            break;
        case TouchType::MOVED:
            // Giving a drop hides the bottle for its animation. A move during that time ends the
            // grab, and the second eye then needs a new touch.
            if (item_yanyaoshui_->isVisible() && eye_drops_held_) {
                ItemTouchMove_yanyaoshui();
            } else {
                eye_drops_held_ = false;
            }
            break;
        case TouchType::ENDED:
            if (eye_drops_held_) item_yanyaoshui_->runAction(engine::MoveTo::create(0.3f, eye_drops_home_));
            if (!eye_drops_done_) showGuide();
            break;
        case TouchType::CANCELED:
            break;
    }
}

void GameMenu::ItemTouchMove_yanyaoshui() {
    // The grab offset stays as it was at the touch's start.
    const engine::Vec2 position = item_yanyaoshui_->getTouchMovePosition() -
                                  (item_yanyaoshui_->getTouchBeganPosition() - eye_drops_home_);
    // The check reads the bottle where the last move left it, so when a drop is given this move is
    // not applied. As an example of the position above, with home (100, 50), touch start (110, 60)
    // and the finger now at (210, 90), the result is (200, 80).
    if (!CheckTrigger_yanyaoshui()) return;
    item_yanyaoshui_->setPosition(position);
    if (engine::Armature *effect = yanshui_hit_ani_.armature()) effect->setPosition(position);
}

bool GameMenu::CheckTrigger_yanyaoshui() {
    const engine::Vec2 drop = getContainPoint(item_yanyaoshui_);
    for (int k = 0; k < 2; ++k) {
        engine::ui::ImageView *target = yanyaoshui_[k];
        // The eye is hit when one point of the bottle lies in its check area; the bottle's whole
        // rectangle is not used.
        if (!eye_checks_[k] || !target || !getColRect(eye_checks_[k]).containsPoint(drop)) continue;
        // An eye that is visible or no longer at full opacity is not waiting, so each eye takes
        // one drop an opening.
        if (target->isVisible() || target->getOpacity() != 255) continue;
        GiveEyeDrop(k + 1);
        return false;
    }
    return true;
}

void GameMenu::ani_yanshui_effect(const std::function<void()> &done) {
    // The hit animation stands in for the bottle until finish shows it again.
    SetShown(item_yanyaoshui_, false);
    auto finish = [this, done]() {
        yanshui_hit_ani_.SetVisible(false);
        SetShown(item_yanyaoshui_, true);
        if (done) done();
    };
    yanshui_hit_ani_.SetVisible(true);
    const bool played =
        yanshui_hit_ani_.PlayMovementEventAni(kAniEyeDrop, [finish](engine::MovementEventType type) {
            if (type == engine::MovementEventType::COMPLETE) finish();
        });
    PlaySound(kAudioEffect);
    // Without its animation the drop still lands.
    if (!played) finish();
}

void GameMenu::GiveEyeDrop(int eye) {
    cancelGuide();
    engine::ui::ImageView *target = yanyaoshui_[eye - 1];
    // Marks the eye as served before the animation starts; set any later, further moves could give
    // the same eye a second drop.
    target->setOpacity(0);
    ani_yanshui_effect([this, eye]() {
        engine::Node *layer = eye == 1 ? eye_layer_1_ : eye_layer_2_;
        Actions()->NodeCuteAppear(layer, nullptr, 0.1f, true, false);
        item_yanyaoshui_->runAction(engine::Sequence::create(
            {engine::CallFunc::create([this, eye]() {
                 if (closeup_targets_.empty()) return;
                 // The list holds eye 1 before eye 2. Eye 2 is therefore at index 1 while both are
                 // listed, and at index 0 once eye 1 has been removed.
                 const size_t index = eye == 2 && closeup_targets_.size() > 1 ? 1 : 0;
                 closeup_targets_.erase(closeup_targets_.begin() + static_cast<long>(index));
             }),
             engine::MoveTo::create(0.3f, eye_drops_home_)}));
    });
    --eye_drops_left_;
    // The first drop leaves 1 and stops here; the rest runs for the second drop, whichever eye it
    // goes to.
    if (eye_drops_left_ > 0) return;
    eye_drops_done_ = true;
    eye_step_ = 2;
    SetTouch(item_yanyaoshui_, false);
    for (engine::Node *layer : {eye_layer_1_, eye_layer_2_}) {
        auto *texture = dynamic_cast<engine::RenderTexture *>(layer);
        // The pop-out goes to the texture's inner sprite, while the pop-in runs on the layer node,
        // so the two animations do not act on the same node.
        if (texture) Actions()->NodeCuteDisAppear(texture->getSprite(), nullptr, 2.5f, true, false);
    }
    if (scene_node_) {
        Actions()->delayExecute(scene_node_, 2.5f, [this]() {
            const engine::Size window = engine::Director::getInstance()->getWinSize();
            Actions()->addParticleOnNode(kStarParticle, scene_node_,
                                         engine::Vec2(window.width * 0.5f, window.height * 0.5f), 100);
        });
        // Here eye is the one served last: the mark comes after 2.5 s when that is eye 1 and after
        // 3.5 s when it is eye 2. The exit at 4.0 s leaves it on screen for at least 0.5 s.
        Actions()->delayExecute(scene_node_, eye == 1 ? 2.5f : 3.5f,
                                [this]() { SetShown(item_yanyaoshui_xx_, true); });
        Actions()->delayExecute(scene_node_, 4.0f, [this]() { ExitYanyaoshuiSelect(nullptr); });
    } else {
        GAME_CHECK_FAILED();
    }
    // Reported at once, while the closing above is still waiting out its 4 s.
    ReportCloseUpDone(kPropEyeDrops, true);
}

// ---- ear close-up ----------------------------------------------------------------------------------

void GameMenu::EnterXierduoSelect() {
    Record("GameMenu::EnterXierduoSelect");
    // eyeMonsterInit queues the hand without cancelling anything, and startTouchAnim refuses while
    // a guide runs, so an earlier guide has to end here.
    cancelGuide();
    if (!xierduo_panel_ || xierduo_panel_->isVisible()) return;
    const int role = CurrentRoleId();
    if (role >= 1 && role <= 4) LoadFrame(RoleBackground(xierduo_bg_), kEarPictures[role - 1]);
    xierduo_panel_->setVisible(true);
    PopIn(xierduo_bg_, xierduo_close_);
    for (engine::ui::ImageView *dirt : zawu_) SetShown(dirt, true);
    SetShown(zamao_, true);
    niezi_ani_.SetVisible(false);
    mianqian_ani_.SetVisible(false);
    SetShown(niezi_xx_, false);
    SetShown(mianqian_xx_, false);
    // ani_niezi_effect disables the tweezers and the last rub disables the swab, and neither turns
    // its tool back on, so each opening has to.
    SetEnabled(niezi_obj_.widget_node(), true);
    SetEnabled(mianqian_obj_.widget_node(), true);
    insect_done_ = false;
    swab_done_ = false;
    hair_done_ = false;
    if (engine::ui::Widget *tweezers = niezi_obj_.widget_node()) {
        tweezers->addTouchEventListener(
            [this](engine::Ref *sender, TouchType type) { onItemTouchListener_niezi(sender, type); });
        StoreHome(tweezers);
        tweezers->setVisible(true);
        tweezers->setOpacity(255);
        // Both tools start locked. The last hit on the insect unlocks the tweezers and the pulled
        // hair unlocks the swab, which fixes the order insect, hair, dirt.
        tweezers->setTouchEnabled(false);
    }
    if (engine::ui::Widget *swab = mianqian_obj_.widget_node()) {
        swab->addTouchEventListener(
            [this](engine::Ref *sender, TouchType type) { onItemTouchListener_mianqian(sender, type); });
        StoreHome(swab);
        swab->setVisible(true);
        swab->setOpacity(255);
        swab->setTouchEnabled(false);
    }
    eyeMonsterInit();
    playStep3();
    PlaySound(kAudioOpen);
    RollPopAD(true);
}

void GameMenu::ExitXierduoSelect(const std::function<void()> &callback) {
    Record("GameMenu::ExitXierduoSelect");
    cancelGuide();
    if (!xierduo_panel_ || !xierduo_panel_->isVisible()) return;
    Actions()->NodeCuteDisAppear(xierduo_close_, nullptr, 0.0f, true, false);
    PlaySound(kAudioClose);
    SquashPanelAway(xierduo_bg_, xierduo_panel_, nullptr, callback);
}

void GameMenu::eyeMonsterInit() {
    // Despite its name this sets up the insect in the ear. Of the three hits, the first leaves 2
    // and sends it crawling, the second leaves 1 and only dims it, and the third leaves 0 and ends
    // it.
    insect_hits_ = 3;
    if (!chongzi_) return;
    chongzi_->setOpacity(255);
    chongzi_->setVisible(true);
    LoadFrame(chongzi_, kInsectFrame);
    chongzi_->setScale(1.0f, 1.0f);
    // Stops a crawl or a squash left from an earlier opening before the insect is put back at its
    // bound place.
    chongzi_->stopAllActions();
    chongzi_->setPosition(chongzi_obj_.initial_pos());
    chongzi_->setTouchEnabled(true);
    chongzi_->addTouchEventListener(
        [this](engine::Ref *sender, TouchType type) { onXiJunButtonClicked(sender, type); });
    if (!guide_hand_) return;
    guide_hand_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f), engine::CallFunc::create([this]() {
             PlaceAtWorld(guide_hand_, toWorldPoint(chongzi_) + engine::Vec2(50.0f, 0.0f));
             guide_hand_->setVisible(true);
             startTouchAnim(engine::Vec2::ZERO);
         })}));
}

void GameMenu::onXiJunButtonClicked(engine::Ref *, engine::ui::Widget::TouchEventType type) {
    // Only a release counts as a hit, so a press that is cancelled costs the insect nothing.
    if (type != TouchType::ENDED || !chongzi_) return;
    --insect_hits_;
    if (insect_hits_ > 1) {
        std::vector<engine::FiniteTimeAction *> legs;
        for (const engine::Vec2 &point : kInsectPath) {
            // 2.0 to 2.4 s a leg.
            const long r = engine::Random::rand48();
            // The cast drops the fraction: a draw of 1073741824, half the range, gives 22.5 and so
            // 22 tenths, a leg of 2.2 s.
            const int tenths = static_cast<int>(20.0 + 5.0 * static_cast<double>(r) / 2147483648.0);
            legs.push_back(engine::MoveTo::create(static_cast<float>(tenths) * 0.1f, point));
        }
        chongzi_->runAction(engine::RepeatForever::create(engine::Sequence::create(legs)));
        cancelGuide();
    }
    // The dimming takes 50 a hit, from 255 to 205 and then 155. On the third hit the stop below
    // cancels it together with the crawl.
    chongzi_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.1f), engine::CallFunc::create([this]() {
             chongzi_->setOpacity(static_cast<uint8_t>(std::max(0, chongzi_->getOpacity() - 50)));
             PlaySound(kAudioInsect);
         })}));
    // Tested for exactly 0, so taps during the 1 s squash, which push the count below 0, do not
    // run the ending again.
    if (insect_hits_ != 0) return;
    chongzi_->stopAllActions();
    // The dead insect is loaded from a file of its own and not from the frame cache;
    // eyeMonsterInit sets the live frame again.
    chongzi_->loadTexture(kInsectDead);
    engine::ui::ImageView *insect = chongzi_;
    Actions()->BulgeNodeReverse(insect, 1.0f, 0.0f,
                                engine::CallFunc::create([insect]() { insect->setVisible(false); }));
    insect_done_ = true;
    SetTouch(niezi_obj_.widget_node(), true);
    showSlideGuide(niezi_obj_.node(), zamao_0_);
}

void GameMenu::playStep3() {
    closeup_targets_.clear();
    for (const char *name : {"monster_zawu1", "monster_zawu2", "monster_zawu3"}) {
        engine::ui::Widget *dirt =
            xierduo_bg_ ? engine::ui::Helper::seekWidgetByName(xierduo_bg_, name) : nullptr;
        if (!dirt) {
            GAME_CHECK_FAILED();
            continue;
        }
        dirt->setTag(kRubCount);
        dirt->setOpacity(255);
        dirt->setVisible(true);
        closeup_targets_.push_back(dirt);
    }
    if (zamao_) {
        zamao_->setVisible(true);
        // The hair was left at opacity 0 by the fade of an earlier opening, so showing it alone
        // would not bring it back.
        zamao_->runAction(engine::FadeIn::create(0.1f));
    }
    SetShown(chongzi_, true);
}

void GameMenu::onItemTouchListener_niezi(engine::Ref *, engine::ui::Widget::TouchEventType type) {
    engine::ui::Widget *tweezers = niezi_obj_.widget_node();
    if (!tweezers) return;
    const engine::Vec2 point = TouchPoint(tweezers, type);
    switch (type) {
        case TouchType::BEGAN:
            cancelGuide();
            PlaceAtWorld(tweezers, point);
            tweezers->setOpacity(255);
            tool_armed_ = true;
            return;
        case TouchType::MOVED:
            PlaceAtWorld(tweezers, point);
            // The tweezers pull the hair once an opening, and only after a touch has armed them.
            if (!hair_done_ && tool_armed_ && zamao_0_ &&
                toWorldRect(tweezers).intersectsRect(toWorldRect(zamao_0_))) {
                tool_armed_ = false;
                FadeOutAndHide(zamao_, 0.5f);
                ani_niezi_effect();
                if (scene_node_)
                    Actions()->delayExecute(scene_node_, 1.5f, [this]() { SetShown(niezi_xx_, true); });
                hair_done_ = true;
                // The hair is gone, so the swab may be used from now on; the hand then points from
                // it to one of the three spots, 1 to 3, picked at random.
                SetTouch(mianqian_obj_.widget_node(), true);
                const std::string dirt = "monster_zawu" + std::to_string(engine::Random::rand48() % 3 + 1);
                showSlideGuide(
                    mianqian_obj_.node(),
                    xierduo_bg_ ? engine::ui::Helper::seekWidgetByName(xierduo_bg_, dirt) : nullptr);
            }
            return;
        case TouchType::ENDED:
            PlaceAtWorld(tweezers, point);
            break;
        case TouchType::CANCELED:
            break;
    }
    // As long as the hair is still there, letting go brings the guide back after its delay.
    if (!hair_done_) showSlideGuide(tweezers, zamao_0_);
    Actions()->restoreWidgetPosition(tweezers, kToolReturnTime, -1);
}

void GameMenu::ani_niezi_effect() {
    engine::ui::Widget *tweezers = niezi_obj_.widget_node();
    SetShown(tweezers, false);
    // The tweezers stay disabled for the rest of this opening: finish only shows them again.
    SetEnabled(tweezers, false);
    if (engine::Armature *effect = niezi_ani_.armature()) {
        // Copied without conversion, so the effect lands on the tweezers only if both have the
        // same parent space.
        if (tweezers) effect->setPosition(tweezers->getPosition());
    }
    auto finish = [this]() {
        niezi_ani_.SetVisible(false);
        SetShown(niezi_obj_.node(), true);
    };
    const bool played =
        niezi_ani_.PlayMovementEventAni(kAniTweezers, [finish](engine::MovementEventType type) {
            if (type == engine::MovementEventType::COMPLETE) finish();
        });
    PlaySound(kAudioEffect);
    if (!played) finish();
}

void GameMenu::onItemTouchListener_mianqian(engine::Ref *, engine::ui::Widget::TouchEventType type) {
    engine::ui::Widget *swab = mianqian_obj_.widget_node();
    if (!swab) return;
    const engine::Vec2 point = TouchPoint(swab, type);
    switch (type) {
        case TouchType::BEGAN:
            cancelGuide();
            wipe_sound_busy_ = false;
            PlaceAtWorld(swab, point);
            swab->setOpacity(255);
            return;
        case TouchType::MOVED: {
            PlaceAtWorld(swab, point);
            // After the last rub the swab may still follow the finger but wipes nothing more.
            if (swab_done_) return;
            const engine::Rect area = toWorldRect(swab);
            for (engine::ui::Widget *target : closeup_targets_) {
                if (target->getTag() <= 0 || !toWorldRect(target).intersectsRect(area)) continue;
                if (!wipe_sound_busy_) {
                    wipe_sound_busy_ = true;
                    PlaySound(kAudioWipe);
                    target->runAction(engine::Sequence::create(
                        {engine::DelayTime::create(kWipeSoundPause),
                         engine::CallFunc::create([this]() { wipe_sound_busy_ = false; })}));
                }
                target->setTag(std::max(target->getTag() - 1, 0));
                if (target->getTag() == 0) FadeOutAndHide(target, 0.5f);
            }
            // Checked on each move, unlike the tissue, so the ear is finished while the finger is
            // still down.
            if (checkIsDirtyClean()) {
                swab->setEnabled(false);
                if (scene_node_)
                    Actions()->delayExecute(scene_node_, 1.5f, [this]() { SetShown(mianqian_xx_, true); });
                swab_done_ = true;
                // The swab is unlocked by the hair, and the tweezers by the insect, so both flags
                // are normally set by the time the last spot is clean.
                if (insect_done_ && hair_done_) CompleteEar();
            }
            return;
        }
        case TouchType::ENDED:
            PlaceAtWorld(swab, point);
            break;
        case TouchType::CANCELED:
            break;
    }
    Actions()->restoreWidgetPosition(swab, kToolReturnTime, -1);
    if (swab_done_) return;
    for (engine::ui::ImageView *dirt : zawu_) {
        // The hand points to the first spot still showing, in their numbered order.
        if (dirt && dirt->isVisible()) {
            showSlideGuide(swab, dirt);
            return;
        }
    }
}

void GameMenu::CompleteEar() {
    // The mark beside the swab appears after 1.5 s, which leaves it a second on screen before the
    // close-up shuts.
    DelayCall(2.5f, [this]() { ExitXierduoSelect(nullptr); });
    ReportCloseUpDone(kPropTweezers, true);
}

// ---- nail close-up ---------------------------------------------------------------------------------

void GameMenu::EnterZhijiadaoSelect() {
    Record("GameMenu::EnterZhijiadaoSelect");
    if (!jianzhijia_panel_ || jianzhijia_panel_->isVisible()) return;
    // Gives this opening its own number; delayed steps that captured an older one compare it and
    // return.
    ++nail_opening_;
    nail_view_switched_ = false;
    const int role = CurrentRoleId();
    if (role >= 1 && role <= 4) LoadFrame(RoleBackground(nail_views_[0]), kNailPictures[role - 1][0]);
    jianzhijia_panel_->setVisible(true);
    PopIn(nail_views_[0], nullptr);
    SetShown(nail_view_closes_[0], false);
    for (int i = 0; i < kNailCount[0]; ++i) SetShown(nails_[0][i], true);
    zhijiadao_ani_.SetVisible(false);
    if (engine::ui::Widget *clipper = zhijiadao_obj_.widget_node()) {
        clipper->addTouchEventListener(
            [this](engine::Ref *sender, TouchType type) { onItemTouchListener_zhijia(sender, type); });
        StoreHome(clipper);
        clipper->setTouchEnabled(true);
    }
    // 12 covers views 0 and 1 at 6 nails each, so 6 left means that view 0 is done. For the fox
    // the opening of view 2 replaces the 6 left with 10.
    nails_left_ = 12;
    SetShown(zhijiadao_xx_, false);
    playStep4();
    PlaySound(kAudioOpen);
    RollPopAD(true);
}

void GameMenu::OpenNailView(int view, const std::string &picture) {
    // The lock was taken when the previous view began to close; the next view is here, so the
    // player may act again.
    ReleaseNailLock();
    LoadFrame(RoleBackground(nail_views_[view]), picture.empty() ? nullptr : picture.c_str());
    if (view == 2) nails_left_ = kNailCount[2];
    // The three views share one panel, and closing the previous view has hidden it.
    if (jianzhijia_panel_) jianzhijia_panel_->setVisible(true);
    PopIn(nail_views_[view], nullptr);
    SetShown(nail_view_closes_[view], false);
    for (int i = 0; i < kNailCount[view]; ++i) SetShown(nails_[view][i], true);
    if (engine::ui::Widget *clipper = zhijiadao_obj_.widget_node()) {
        clipper->addTouchEventListener(
            [this](engine::Ref *sender, TouchType type) { onItemTouchListener_zhijia(sender, type); });
        StoreHome(clipper);
    }
    if (view == 1) {
        playStep5();
    } else {
        playStep6();
    }
    SetShown(zhijiadao_xx_, false);
    PlaySound(kAudioOpen);
    RollPopAD(true);
}

void GameMenu::EnterZhijiadaoSelect2() {
    const int role = CurrentRoleId();
    const char *picture = role >= 1 && role <= 4 ? kNailPictures[role - 1][1] : nullptr;
    OpenNailView(1, picture ? picture : "");
}

void GameMenu::EnterZhijiadaoSelect3() {
    OpenNailView(2, kThirdNailPicture);
}

void GameMenu::NailTargets(int view) {
    closeup_targets_.clear();
    for (int i = 0; i < kNailCount[view]; ++i) {
        engine::ui::ImageView *nail = nails_[view][i];
        if (!nail) continue;
        // Cutting hides a nail, and the touch handler skips hidden ones, so they have to be shown
        // again here.
        nail->setOpacity(255);
        nail->setVisible(true);
        closeup_targets_.push_back(nail);
    }
}

void GameMenu::playStep4() {
    NailTargets(0);
}

void GameMenu::playStep5() {
    NailTargets(1);
}

void GameMenu::playStep6() {
    NailTargets(2);
}

void GameMenu::onItemTouchListener_zhijia(engine::Ref *, engine::ui::Widget::TouchEventType type) {
    engine::ui::Widget *clipper = zhijiadao_obj_.widget_node();
    if (!clipper) return;
    const engine::Vec2 point = TouchPoint(clipper, type);
    switch (type) {
        case TouchType::BEGAN:
            PlaceAtWorld(clipper, point);
            clipper->setOpacity(255);
            tool_armed_ = true;
            return;
        case TouchType::MOVED: {
            PlaceAtWorld(clipper, point);
            // The blade is a rectangle of the size of the "bound" image, not the clipper's whole
            // picture, so the handle does not cut.
            const engine::Rect blade = toWorld2partRect(clipper);
            for (engine::ui::Widget *target : closeup_targets_) {
                if (!tool_armed_) break;
                auto *nail = dynamic_cast<engine::ui::ImageView *>(target);
                // A cut nail stays in the target list and is passed over because it is hidden.
                if (!nail || !nail->isVisible() || !blade.intersectsRect(toWorldRect(nail))) continue;
                // One cut a move: the next waits for the clipper to be armed again.
                CutNail(nail);
                break;
            }
            return;
        }
        case TouchType::ENDED:
            PlaceAtWorld(clipper, point);
            break;
        case TouchType::CANCELED:
            break;
    }
    // The views move on by the cut count only.
    Actions()->restoreWidgetPosition(clipper, kToolReturnTime, -1);
    if (scene_node_) {
        // CutNail disables the clipper and NailCutDone enables it when the animation completes.
        // This second way back makes it usable again even if that event never comes.
        Actions()->delayExecute(scene_node_, 5.0f,
                                [this]() { SetEnabled(zhijiadao_obj_.widget_node(), true); });
    }
}

void GameMenu::CutNail(engine::ui::ImageView *nail) {
    engine::ui::Widget *clipper = zhijiadao_obj_.widget_node();
    PlaySound(kAudioNailCut);
    // Disabled and disarmed until NailCutDone: the nail stays visible while the animation plays,
    // so another move would otherwise cut it twice.
    clipper->setEnabled(false);
    tool_armed_ = false;
    if (engine::Armature *effect = zhijiadao_ani_.armature()) effect->setPosition(clipper->getPosition());
    clipper->setVisible(false);
    const bool played =
        zhijiadao_ani_.PlayMovementEventAni(kAniClipper, [this, nail](engine::MovementEventType type) {
            if (type == engine::MovementEventType::COMPLETE) NailCutDone(nail);
        });
    PlaySound(kAudioEffect);
    // Without the animation no completion event follows, so the cut is counted right away.
    if (!played) NailCutDone(nail);
}

void GameMenu::NailCutDone(engine::ui::ImageView *nail) {
    --nails_left_;
    nail->setVisible(false);
    tool_armed_ = true;
    zhijiadao_ani_.SetVisible(false);
    if (engine::ui::Widget *clipper = zhijiadao_obj_.widget_node()) {
        clipper->setVisible(true);
        clipper->setEnabled(true);
    }
    // Captured by value in the delayed steps below, so they can tell whether the close-up has been
    // closed or opened anew in the meantime.
    const int opening = nail_opening_;
    const bool fox = CurrentRoleId() == kFoxRoleId;
    // The flag matters for the fox: its second view counts down from 10 and passes 6 again, and
    // without the flag that would start another switch.
    if (nails_left_ == 6 && !nail_view_switched_) {
        nail_view_switched_ = true;
        SetShown(zhijiadao_xx_, true);
        DelayCall(1.5f, [this, opening]() {
            if (opening != nail_opening_) return;
            // The screen stays locked until the next view is there.
            if (jianzhijia_panel_ && jianzhijia_panel_->isVisible() && !nail_lock_held_) {
                // Without a running screen no lock is taken and the flag stays false, so
                // ReleaseNailLock gives back nothing that was not held.
                if (GameScreen *screen = GameScreen::RunningScreen()) {
                    screen->LockUi(true);
                    nail_lock_held_ = true;
                }
            }
            // Not ExitZhijiadaoSelect: that one raises nail_opening_, and the next view's opening,
            // due 1 s after this, would lapse.
            CloseNailView(0, nullptr);
        });
        DelayCall(2.5f, [this, opening, fox]() {
            if (opening != nail_opening_) return;
            if (fox) {
                EnterZhijiadaoSelect3();
            } else {
                EnterZhijiadaoSelect2();
            }
        });
    }
    if (nails_left_ == 0) {
        // Reached after 6 + 6 cuts, or after 6 + 10 for the fox, whose last view is number 2.
        SetShown(zhijiadao_xx_, true);
        DelayCall(2.5f, [this, opening, fox]() {
            if (opening != nail_opening_) return;
            CloseNailView(fox ? 2 : 1, nullptr);
        });
        // No next tool is marked after the clipper.
        ReportCloseUpDone(kPropNailClippers, false);
    }
}

void GameMenu::CloseNailView(int view, const std::function<void()> &callback) {
    // A hidden panel returns without running the callback.
    if (!jianzhijia_panel_ || !jianzhijia_panel_->isVisible()) return;
    SquashPanelAway(nail_views_[view], jianzhijia_panel_, nullptr, callback);
    PlaySound(kAudioClose);
}

void GameMenu::ReleaseNailLock() {
    if (!nail_lock_held_) return;
    // Cleared before anything else, so one lock is given back once, however many paths lead here.
    nail_lock_held_ = false;
    // A pass under way keeps the screen locked; its end unlocks it.
    if (RuntimeInfo::SharedEconomyManager()->pass_running()) return;
    if (GameScreen *screen = GameScreen::RunningScreen()) screen->UnlockUi(true);
}

void GameMenu::CloseNailsFromOutside() {
    // If the delayed steps captured 3, the counter is now 4 and they return without closing or
    // opening a view.
    ++nail_opening_;
    ReleaseNailLock();
}

void GameMenu::ExitZhijiadaoSelect(const std::function<void()> &callback) {
    Record("GameMenu::ExitZhijiadaoSelect");
    // Comes before the check for a visible panel in CloseNailView. Between two views the panel is
    // hidden for a moment while the next opening is pending, and leaving at that point must still
    // cancel it and return the lock.
    CloseNailsFromOutside();
    CloseNailView(0, callback);
}

void GameMenu::ExitZhijiadaoSelect2(const std::function<void()> &callback) {
    Record("GameMenu::ExitZhijiadaoSelect2");
    CloseNailsFromOutside();
    CloseNailView(1, callback);
}

void GameMenu::ExitZhijiadaoSelect3(const std::function<void()> &callback) {
    Record("GameMenu::ExitZhijiadaoSelect3");
    CloseNailsFromOutside();
    CloseNailView(2, callback);
}

// ---- wind-up mouse panel ---------------------------------------------------------------------------

void GameMenu::EnterLaoShu() {
    Record("GameMenu::EnterLaoShu");
    if (!laoshu_panel_ || laoshu_panel_->isVisible()) return;
    PlaySound(kAudioOpen);
    laoshu_panel_->setVisible(true);
    laoshu_bg_.SetVisible(false);
    laoshu_close_.SetVisible(false);
    laoshu_ani_.SetVisible(false);
    laoshu_tips_.SetVisible(false);
    laoshu_ani_.GoScale({1.0f, 1.0f});
    laoshu_ani_.PlayAni(kAniMouseEnter, nullptr);
    // The hint starts in the callback, once the board has finished appearing.
    Actions()->NodeCuteAppear(
        laoshu_bg_.node(),
        [this]() {
            laoshu_tips_.SetVisible(true);
            laoshu_tips_.PlayAni(kAniMouseTips, nullptr);
        },
        0.0f, true, false);
    Actions()->NodeCuteAppear(laoshu_close_.node(), nullptr, 0.1f, true, false);
    if (auto *mouse = dynamic_cast<WindUpMouse *>(Good(kGoodWindUpMouse))) {
        // While the panel is open the mouse takes its touches from the panel's touch area, and its
        // own object is hidden.
        mouse->AddMouseTouchListener(laoshu_touch_);
        mouse->SetVisible(false);
    } else {
        GAME_CHECK_FAILED();
    }
    RollPopAD(true);
}

void GameMenu::ExitLaoShu(const std::function<void()> &callback) {
    Record("GameMenu::ExitLaoShu");
    if (!laoshu_panel_ || !laoshu_panel_->isVisible()) return;
    PlaySound(kAudioClose);
    // The hint goes at once, ahead of the board.
    laoshu_tips_.SetVisible(false);
    Actions()->NodeCuteDisAppear(laoshu_close_.node(), nullptr, 0.0f, true, false);
    SquashPanelAway(laoshu_bg_.node(), laoshu_panel_, nullptr, callback);
}

void GameMenu::GoLaoShuTips() {
    // Repeated calls while the winding plays neither restart it nor play the sound again.
    if (laoshu_ani_.IsPlayAni(kAniMouseWind)) return;
    laoshu_ani_.PlayAni(kAniMouseWind, nullptr);
    PlaySound(kAudioWindUp);
}

void GameMenu::StopLaoShuTips() {
    laoshu_ani_.PauseAni();
}

// ---- water gun panel -------------------------------------------------------------------------------

engine::Vec2 GameMenu::GunParking() const {
    // With a bound position of (100, 50) the parking place is (340, -350).
    return shuiqiang_gun_.initial_pos() + kGunParkingOffset;
}

void GameMenu::EnterShuiQiang() {
    Record("GameMenu::EnterShuiQiang");
    PlaySound(kAudioOpen);
    if (!shuiqiang_panel_) {
        GAME_CHECK_FAILED();
        return;
    }
    shuiqiang_panel_->setVisible(true);
    // No touches until ready has run, so a shot cannot start while the gun is still gliding in.
    shuiqiang_panel_->setEnabled(false);
    SetShown(shuiqiang_hit_, false);
    shuiqiang_point_.SetVisible(false);
    shuiqiang_point_.GoInitialPos();
    SetShown(shuiqiang_shot_, false);
    shuiqiang_gun_.SetVisible(true);
    // Ends a glide left from ExitShuiQiang, whose last step would hide the panel just shown.
    shuiqiang_gun_.StopAll();
    shuiqiang_gun_.GoPos(GunParking());
    auto ready = [this]() {
        shuiqiang_panel_->setEnabled(true);
        shuiqiang_point_.SetVisible(false);
        shuiqiang_panel_->setTouchEnabled(true);
        shuiqiang_panel_->addTouchEventListener([this](engine::Ref *, TouchType type) { OnGunTouch(type); });
    };
    // Passing false leaves the end of the host's moment to this method, which sends it when the
    // glide is over and before touches are taken.
    if (RollPopAD(false)) {
        // The gun glides in during the host's moment, which ends as it arrives.
        shuiqiang_gun_.TurnPos(shuiqiang_gun_.initial_pos(), engine::CallFunc::create([ready]() {
                                   PlatformInterface::SharedPlatformInterface()->ShowPopADEnd(false);
                                   ready();
                               }),
                               false);
    } else {
        ready();
    }
}

void GameMenu::ExitShuiQiang() {
    Record("GameMenu::ExitShuiQiang");
    PlaySound(kAudioClose);
    if (GameGood *gun = Good(kGoodWaterPistol)) {
        gun->stopHitEeffect();
    } else {
        GAME_CHECK_FAILED();
    }
    if (!shuiqiang_panel_) return;
    // Touches stop at once, but the panel stays visible until the gun has glided out; hiding it
    // now would cut the glide off.
    shuiqiang_panel_->setEnabled(false);
    shuiqiang_point_.SetVisible(false);
    shuiqiang_gun_.StopAll();
    shuiqiang_gun_.TurnPos(
        GunParking(), engine::CallFunc::create([this]() { shuiqiang_panel_->setVisible(false); }), false);
}

void GameMenu::UpdateShuiQiangPos(const engine::ui::Widget::TouchEventType &type) {
    if (!shuiqiang_panel_) return;
    const engine::Size panel = shuiqiang_panel_->getContentSize();
    const engine::Vec2 touch = TouchPoint(shuiqiang_panel_, type);
    engine::Node *point_parent = shuiqiang_point_.node() ? shuiqiang_point_.node()->getParent() : nullptr;
    // convertToNodeSpaceAR measures from the parent's anchor point. For an unscaled parent of the
    // panel's size with a centred anchor, the added half cancels that offset.
    const engine::Vec2 aim = touch + engine::Vec2(panel.width * 0.5f, panel.height * 0.5f);
    const engine::Vec2 p = point_parent ? point_parent->convertToNodeSpaceAR(aim) : aim;
    shuiqiang_point_.GoPos(p);
    // An empty panel gives no proportion: the gun stays where it is.
    if (panel.width <= 0.0f || panel.height <= 0.0f || !shuiqiang_area_) return;
    const engine::Size area = shuiqiang_area_->getContentSize();
    // The gun covers its smaller area in proportion to the aim. With a panel of 1000 x 600 and an
    // area of 200 x 150, an aim of (500, 300) puts the gun at (100, 75).
    shuiqiang_gun_.GoPos(engine::Vec2(p.x / panel.width * area.width, p.y / panel.height * area.height));
}

void GameMenu::OnGunTouch(engine::ui::Widget::TouchEventType type) {
    auto *gun = dynamic_cast<GameNegativeObject *>(Good(kGoodWaterPistol));
    if (type == TouchType::ENDED) {
        if (!gun) {
            GAME_CHECK_FAILED();
        } else if (gun->IsOnHit() && gun->fsm()) {
            gun->fsm()->GoState(-2, 3);
        }
        return;
    }
    // Aiming happens on the press alone: moves and cancels change nothing here.
    if (type != TouchType::BEGAN) return;
    if (shuiqiang_shot_) {
        shuiqiang_shot_->setVisible(true);
        // Stopping and then resetting makes the burst start over, even when the last one is still
        // running.
        shuiqiang_shot_->stopSystem();
        shuiqiang_shot_->resetSystem();
    }
    // Must come before the aim is read, since it moves the point whose world position is used.
    UpdateShuiQiangPos(type);
    const engine::Vec2 aim = shuiqiang_point_.GetWorldPosAR();
    GameRole *pet = RuntimeInfo::SharedRoleCollection()->cur_game_role_;
    // Stays -1 when there is no pet, which is then handled like a shot that hit no box.
    int box = -1;
    if (pet) {
        box = pet->SelectBoundingBox(aim);
        // Played for a miss as well as for a hit.
        pet->PlayMixRoleAni(6, 8, true, 3.0f, true);
    } else {
        GAME_CHECK_FAILED();
    }
    if (box == -1) {
        if (gun) {
            static_cast<GameGood *>(Good(kGoodWaterPistol))->stopHitEeffect();
        } else {
            GAME_CHECK_FAILED();
        }
        shuiqiang_panel_->setVisible(true);
        // A miss puts the panel back to rest: the point and both particle effects are hidden, and
        // the gun returns to its bound position, not to its parking place.
        SetShown(shuiqiang_hit_, false);
        shuiqiang_point_.SetVisible(false);
        shuiqiang_point_.GoInitialPos();
        SetShown(shuiqiang_shot_, false);
        shuiqiang_gun_.SetVisible(true);
        shuiqiang_gun_.StopAll();
        shuiqiang_gun_.GoInitialPos();
        return;
    }
    if (gun) {
        gun->OnHit(nullptr);
    } else {
        GAME_CHECK_FAILED();
    }
    if (shuiqiang_hit_) {
        shuiqiang_hit_->setVisible(true);
        // The splash is put where the aim point stands, so it relies on UpdateShuiQiangPos having
        // run for this press.
        if (shuiqiang_point_.node()) shuiqiang_hit_->setPosition(shuiqiang_point_.node()->getPosition());
        shuiqiang_hit_->stopSystem();
    }
}
