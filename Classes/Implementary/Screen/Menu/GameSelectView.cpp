/*
 * Runs the pet selection screen: a ring of four pets, with three on show, where arrows turn the
 * ring and a tap on the cost widget buys or starts the centre pet. InitView binds the layout,
 * RefreshData sets the starting places and Open attaches the cost listener. The fields left_role_,
 * centre_role_ and right_role_ are the shared state: an arrow moves the nodes, advances these
 * fields, and CarouselDone redraws from them. The arrows' enabled state doubles as the "ring is
 * moving" flag, and busy_ blocks selection during an unlock or a start. A gift box and a timed
 * promotion run beside the carousel.
 */
#include "Implementary/Screen/Menu/GameSelectView.h"

#include <string>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/Dynamic/RoleInfo.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticRole.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/EGameScreenID.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/SpineTools.h"
#include "Implementary/Screen/ViewManager.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/PlatformInterface.h"
#include "Shared/Tools/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"

namespace {

const int kPromotionTag = 10000;
const EAudioId kMusicSelect = 300;
const EAudioId kSoundCarousel = 307;
const int kAniStart = 3;
// Passed both to the slide and to the pet's animation in MoveRole, so the two are given the same
// length.
const float kMoveTime = 1.8f;
const int kVideoGiftText = 19;
const int kNoVideoText = 10;

using view_shortcuts::Actions;
using view_shortcuts::Sounds;
using view_shortcuts::Host;
using view_shortcuts::Call;

// Looks the pet up in the shared collection on each call. The result can be null, which is
// reported here but still has to be handled by the caller.
GameRole *Role(int type) {
    GameRole *role = RuntimeInfo::SharedRoleCollection()->game_role(static_cast<EGameRoleType>(type));
    if (!role) GAME_CHECK_FAILED();
    return role;
}

// The economy entry of the pet's shop item, or null (logged).
EconomyInfo *RoleEconomy(GameRole *role) {
    RoleInfo *info = role ? role->role_info() : nullptr;
    EconomyInfo *entry = info ? UserInfo::SharedUserInfo()->GetEconomyList()->GetEconomyInfo(
                                    static_cast<EGameEconomyId>(info->GetRoleEconomyId()))
                              : nullptr;
    if (!entry) GAME_CHECK_FAILED();
    return entry;
}

// The lock and new badges are children of the pet's own skeleton, so they move and scale with it.
// Returns null while the pet has no node, so callers test the result.
engine::Node *Badge(GameRole *role, const char *name) {
    engine::Node *skeleton = role ? role->node() : nullptr;
    return skeleton ? skeleton->getChildByName(name) : nullptr;
}

// Tolerates a null parent and reports a missing node by name. InitView carries on after a null,
// which is why the members it fills are checked before use elsewhere.
engine::Node *Seek(engine::Node *parent, const std::string &name) {
    engine::Node *found = parent ? engine::ui::Helper::seekNodeByName(parent, name) : nullptr;
    if (!found) {
        engine::Log::error(kGameLogTag, "GameSelectView: no \"%s\"", name.c_str());
        GAME_CHECK_FAILED();
    }
    return found;
}

}  // namespace

GameSelectView::GameSelectView(EViewId id) : ViewLogic(id) {}

// InitView registers this object as a notification observer; without the removal a later gift box
// notice would be delivered to a destroyed view.
GameSelectView::~GameSelectView() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// The order matters: the badge templates must be found and given their textures before the pets
// are created, since each pet gets clones of them, and the templates are hidden only after the
// cloning.
void GameSelectView::InitView(engine::Node *root) {
    if (!root) {
        GAME_CHECK_FAILED();
        return;
    }
    const bool chinese = GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordChinese, false);
    engine::Node *left = Seek(root, "Image_arrow_left");
    engine::Node *right = Seek(root, "Image_arrow_right");
    engine::Node *cost = Seek(root, "Image_cost");
    cost_coin_ = dynamic_cast<engine::ui::ImageView *>(cost ? Seek(cost, "Image_coin") : nullptr);
    cost_label_ = dynamic_cast<engine::ui::TextBMFont *>(cost ? Seek(cost, "BitmapFontLabel_cost") : nullptr);
    cost_debris_ = dynamic_cast<engine::ui::ImageView *>(cost ? Seek(cost, "Image_debris") : nullptr);
    if (chinese && cost_debris_)
        cost_debris_->loadTexture("button_lock_debris1.png", engine::ui::TextureResType::PLIST);
    role_panel_ = Seek(root, "Panel_role");
    lock_template_ =
        dynamic_cast<engine::ui::ImageView *>(role_panel_ ? Seek(role_panel_, "Image_lock") : nullptr);
    new_template_ =
        dynamic_cast<engine::ui::ImageView *>(role_panel_ ? Seek(role_panel_, "Image_new") : nullptr);
    // Swapped before the loop below clones this template, so each pet's copy carries the localised
    // picture.
    if (chinese && new_template_)
        new_template_->loadTexture("001_zhong.png", engine::ui::TextureResType::PLIST);

    engine::Node *arrows[] = {left, right};
    // The index becomes the tag, and onArrowBtnClick reads the direction back from it: 0 is left,
    // 1 is right.
    for (int tag = 0; tag < 2; ++tag) {
        auto *widget = dynamic_cast<engine::ui::Widget *>(arrows[tag]);
        if (!widget) continue;
        widget->setTag(tag);
        widget->addTouchEventListener([this](engine::Ref *sender, engine::ui::Widget::TouchEventType type) {
            onArrowBtnClick(sender, static_cast<int>(type));
        });
    }
    arrow_left_.InitObj(left, false);
    arrow_right_.InitObj(right, false);
    cost_.InitObj(cost, false);

    // Builds a skeleton for every pet under role_panel_, not just the three on show, so turning
    // the ring only has to move, show or hide existing nodes. Dispose relies on this parent to
    // recognise the pets that belong to this view.
    for (int type = 0; type < kGameRoleCount; ++type) {
        GameRole *role = Role(type);
        if (!role || !role_panel_) continue;
        engine::SkeletonAnimation *skeleton =
            role->CreateSpineAni(static_cast<EGameRoleType>(type), role_panel_, true);
        if (!skeleton) {
            GAME_CHECK_FAILED();
            continue;
        }
        engine::ui::ImageView *templates[] = {lock_template_, new_template_};
        // Badge finds these copies by the names "Image_lock" and "Image_new", so the clones have
        // to keep the template's name.
        for (engine::ui::ImageView *badge : templates) {
            if (!badge) continue;
            engine::Node *copy = badge->clone();
            if (copy) skeleton->addChild(copy);
        }
        role->GoActive();
    }
    // The templates sit in the panel themselves and would show as stray badges beside the pets.
    if (lock_template_) lock_template_->setVisible(false);
    if (new_template_) new_template_->setVisible(false);

    gift_panel_ = Seek(root, "Panel_liwuhe");
    if (gift_panel_) {
        engine::SkeletonAnimation *box = SpineTools::SharedSpineTools()->AddAnimation(
            FrameMenuView::kGiftIdleAni, gift_panel_, engine::Vec2(), true);
        if (box) {
            gift_box_.InitSpineObj(box, true);
            gift_box_.PlaySpine(FrameMenuView::kGiftIdleAni, nullptr, nullptr, nullptr, nullptr, true);
            box->setLocalZOrder(20);
            box->setSkin("skins");
            Register_boxliwu();
        } else {
            GAME_CHECK_FAILED();
        }
        // A view created while the state is already 2 receives no notice about it, so the state is
        // applied here once; later changes arrive through onNoticeBoxGiftStateChangeCall.
        if (g_GiftBoxShowState == 2) FrameMenuView::HideGiftPanelForAWhile(gift_panel_, true);
    }

    promotion_panel_ = dynamic_cast<engine::ui::Layout *>(Seek(root, "Panel_9"));
    engine::SkeletonAnimation *promotion =
        engine::SkeletonAnimation::createWithFile("ani/spine/ui/ui.json", "ani/spine/ui/ui.atlas", 1.0f);
    if (promotion && promotion_panel_) {
        promotion->setTag(kPromotionTag);
        promotion_panel_->addChild(promotion, 10);
        promotion->update(0.0f);
        promotion_.InitSpineObj(promotion, true);
        promotion->setVisible(false);
        // Hides the promotion first, then lets circlebtnTexiao read that visibility and switch the
        // panel and button to match.
        auto step_a = [this]() {
            promotion_.SetVisible(false);
            circlebtnTexiao();
        };
        // One round lasts 12 seconds: hide at 5, next face at 7, hide at 12. The following round
        // hides again at 17, which changes nothing, and shows at 19, so a face stays up for 5
        // seconds and is away for 7.
        promotion->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::DelayTime::create(5.0f), Call(step_a), engine::DelayTime::create(2.0f),
             Call([this]() { updatehezi(0.0f); }), engine::DelayTime::create(5.0f), Call(step_a)})));
    } else {
        GAME_CHECK_FAILED();
    }
    promotion_button_ = dynamic_cast<engine::ui::Button *>(Seek(root, "Button_off"));
    if (promotion_button_) {
        // promotion_face_ is read at the moment of the tap, so the action run is that of the face
        // last put up by updatehezi.
        promotion_button_->addTouchEventListener(
            [this](engine::Ref *, engine::ui::Widget::TouchEventType type) {
                if (type == engine::ui::Widget::TouchEventType::ENDED)
                    FrameMenuView::RunPromotionFace(promotion_face_);
            });
    }
    // Each visit starts with no outfit chosen.
    for (int slot = kRecordSkinMaozi; slot <= kRecordSkinTaozhuang; ++slot)
        GameRecordManager::SharedGameRecordManager()->SetRecord(static_cast<ERecordId>(slot), -1);
    engine::NotificationCenter::getInstance()->addObserver(
        this, engine::callfuncO_selector(&GameSelectView::onNoticeBoxGiftStateChangeCall),
        kNoticeBoxGiftStateChange, nullptr);
}

// Puts kGameRole0 in the centre with its ring neighbours 3 and 1 at the sides. The arrow code
// steps all three fields together and so keeps them adjacent; any other starting set must be
// adjacent too. Clearing busy_ ends the block left by an earlier StartRole.
void GameSelectView::RefreshData() {
    Sounds()->PlayMusic(kMusicSelect);
    left_role_ = kGameRole3;
    centre_role_ = kGameRole0;
    right_role_ = kGameRole1;
    RefreshRoleSelect();
    busy_ = false;
}

void GameSelectView::Open() {
    // The listener reads centre_role_ when tapped, so this single registration stays right however
    // often the ring has turned.
    if (engine::ui::Widget *widget = cost_.widget_node())
        AddTouchListener(
            widget, [this]() { onGameSelectHandle(centre_role_); }, true, kAudioButtonClick);
}

void GameSelectView::Dispose() {
    // Only the pets still bound to this view's carousel: one the play screen has bound since stays.
    for (int type = 0; type < kGameRoleCount; ++type) {
        GameRole *role = Role(type);
        if (role && role->node() && role_panel_ && role->node()->getParent() == role_panel_) role->Clear();
    }
}

void GameSelectView::HandleUnlock(const int &shop_item) {
    engine::Log::debug(kGameLogTag, "GameSelectView::HandleUnlock %d", shop_item);
}

// Steps one place back in the ring: 2 gives 1, and 0 wraps to 3. Together with GetRoleType2Right
// it fixes the ring at kGameRole0 to kGameRole3, so adding a pet means changing both wrap points.
EGameRoleType GameSelectView::GetRoleType2Left(const EGameRoleType &type) {
    return type == kGameRole0 ? kGameRole3 : static_cast<EGameRoleType>(type - 1);
}

EGameRoleType GameSelectView::GetRoleType2Right(const EGameRoleType &type) {
    return type == kGameRole3 ? kGameRole0 : static_cast<EGameRoleType>(type + 1);
}

// The side places mirror each other, 280 to either side and 260 above the centre. With the half
// scale from GetRoleDisplayScale this makes the side pets look further away.
engine::Vec2 GameSelectView::GetRoleDisplayPos(const ERoleDisplayType &place) {
    switch (place) {
        case kDisplayLeft:
            return engine::Vec2(-280.0f, 260.0f);
        case kDisplayCentre:
            return engine::Vec2(0.0f, 0.0f);
        case kDisplayRight:
            return engine::Vec2(280.0f, 260.0f);
        default:
            return engine::Vec2(0.0f, 0.0f);
    }
}

engine::Vec2 GameSelectView::GetRoleDisplayScale(const ERoleDisplayType &place) {
    switch (place) {
        case kDisplayLeft:
        case kDisplayRight:
            return engine::Vec2(0.5f, 0.5f);
        case kDisplayCentre:
            return engine::Vec2(1.0f, 1.0f);
        default:
            return engine::Vec2(0.0f, 0.0f);
    }
}

// Puts a pet in its place at once, without movement. RefreshRoleSelect uses it after a slide too,
// so its position and scale come from the same two functions as MoveRole's targets and the pet
// does not jump at the end.
void GameSelectView::PlaceRole(int type, ERoleDisplayType place) {
    GameRole *role = Role(type);
    if (!role) return;
    role->SetVisible(true);
    const engine::Vec2 scale = GetRoleDisplayScale(place);
    role->GoPos(GetRoleDisplayPos(place));
    role->GoScale(std::make_pair(scale.x, scale.y));
    // The centre pet is drawn above the side pets where they overlap.
    role->GoZOrder(place == kDisplayCentre ? 10 : 0);
}

// Redraws the whole carousel from the three place fields: the pets in them are placed, the rest
// hidden, and both badges updated on all pets, hidden ones included. It ends by updating the cost
// widget for the centre pet.
void GameSelectView::RefreshRoleSelect() {
    for (int type = 0; type < kGameRoleCount; ++type) {
        GameRole *role = Role(type);
        if (!role) continue;
        if (type == left_role_) {
            PlaceRole(type, kDisplayLeft);
        } else if (type == centre_role_) {
            PlaceRole(type, kDisplayCentre);
        } else if (type == right_role_) {
            PlaceRole(type, kDisplayRight);
        } else {
            role->SetVisible(false);
        }
        EconomyInfo *entry = RoleEconomy(role);
        // A pet without an economy entry counts as unlocked, which matches CurrentRoleOnEffect
        // hiding the cost in that case.
        bool locked = entry && !entry->unlocked();
        // This pet is unlocked by completing the jigsaw, not by its shop entry, so the value
        // computed above is replaced.
        if (type == kGameRole1) locked = !UserInfo::SharedUserInfo()->IsJigsawOk();
        if (engine::Node *badge = Badge(role, "Image_lock")) badge->setVisible(locked);
        RoleInfo *info = role->role_info();
        // Despite its name, the flag marks any pet unlocked on this screen and not started yet:
        // onGameSelectHandle sets it and StartRole clears it.
        if (engine::Node *badge = Badge(role, "Image_new"))
            badge->setVisible(info && info->jigsaw_unlocked());
    }
    CurrentRoleOnEffect();
}

void GameSelectView::ShowRoleCostCoin() {
    if (cost_coin_) cost_coin_->setVisible(true);
}

void GameSelectView::HideRoleCostCoin() {
    if (cost_coin_) cost_coin_->setVisible(false);
}

void GameSelectView::ShowRoleCostRebris() {
    if (cost_debris_) cost_debris_->setVisible(true);
}

void GameSelectView::HideRoleCostRebris() {
    if (cost_debris_) cost_debris_->setVisible(false);
}

// Shows what the centre pet still costs, or hides the widget when it is unlocked. Coin and debris
// icons share the widget, so each branch shows one and hides the other; otherwise the icon from
// the previous pet would remain.
void GameSelectView::CurrentRoleOnEffect() {
    GameRole *role = Role(centre_role_);
    if (centre_role_ == kGameRole1) {
        if (UserInfo::SharedUserInfo()->IsJigsawOk()) {
            cost_.SetVisible(false);
        } else {
            cost_.SetVisible(true);
            ShowRoleCostRebris();
            HideRoleCostCoin();
            // Shows progress as pieces owned over pieces needed, not a price.
            if (cost_label_)
                cost_label_->setString(std::to_string(UserInfo::SharedUserInfo()->jigsaw_clip_num()) + "/" +
                                       std::to_string(UserInfo::kJigsawPieces));
        }
    } else {
        EconomyInfo *entry = RoleEconomy(role);
        if (!entry || entry->unlocked()) {
            cost_.SetVisible(false);
        } else {
            cost_.SetVisible(true);
            ShowRoleCostCoin();
            HideRoleCostRebris();
            if (cost_label_) cost_label_->setString(Utils::toStringForFromCoin(entry->Consume(kWealthCoin)));
        }
    }
    if (role) role->StopAll();
}

// Slides one pet to a place. An arrow press moves two pets, and exactly one of the calls passes
// last as true, so that CarouselDone runs once per turn.
void GameSelectView::MoveRole(int type, ERoleDisplayType to, bool last) {
    GameRole *role = Role(type);
    if (!role || !role->node()) return;
    engine::Node *node = role->node();
    const engine::Vec2 scale = GetRoleDisplayScale(to);
    // Starts from the node's present position and scale, so the slide has no jump even if the pet
    // is not exactly at its place.
    Actions()->MoveToSmooth(node, kMoveTime, node->getPosition(),
                            engine::Vec2(node->getScaleX(), node->getScaleY()), GetRoleDisplayPos(to), scale,
                            last ? Call(Guarded([this]() { CarouselDone(); })) : nullptr);
    role->PlayMixRoleAni(13, 8, true, kMoveTime, true);
}

// Turns the ring by one. With 3, 0, 1 on show, the left arrow slides 3 to the centre and 0 to the
// right, hides 1, and leaves the fields at 2, 3, 0. Pet 2 appears only when CarouselDone refreshes
// the view.
void GameSelectView::onArrowBtnClick(engine::Ref *sender, int type) {
    if (type != static_cast<int>(engine::ui::Widget::TouchEventType::ENDED)) return;
    auto *arrow = dynamic_cast<engine::Node *>(sender);
    if (!arrow) return;
    const bool left = arrow->getTag() == 0;
    Actions()->NodeArrow(arrow, engine::Vec2(left ? -20.0f : 20.0f, 0.0f), 1.0f, 1.0f, false);
    const EGameRoleType places[] = {left_role_, centre_role_, right_role_};
    for (EGameRoleType role_type : places) {
        if (GameRole *role = Role(role_type)) role->RoleIdleAniLoop();
    }
    if (left) {
        // The moves use the old places, so they must come before the three fields are stepped.
        MoveRole(left_role_, kDisplayCentre, false);
        MoveRole(centre_role_, kDisplayRight, true);
        if (GameRole *role = Role(right_role_)) role->SetVisible(false);
        left_role_ = GetRoleType2Left(left_role_);
        centre_role_ = GetRoleType2Left(centre_role_);
        right_role_ = GetRoleType2Left(right_role_);
    } else {
        if (GameRole *role = Role(left_role_)) role->SetVisible(false);
        MoveRole(centre_role_, kDisplayLeft, false);
        MoveRole(right_role_, kDisplayCentre, true);
        left_role_ = GetRoleType2Right(left_role_);
        centre_role_ = GetRoleType2Right(centre_role_);
        right_role_ = GetRoleType2Right(right_role_);
    }
    // Both arrows stay disabled until CarouselDone. This prevents a second turn during the slide
    // and also makes onGameSelectHandle refuse a tap, as centre_role_ already names a pet that has
    // not arrived.
    GameObject *arrows[] = {&arrow_left_, &arrow_right_};
    for (GameObject *button : arrows) {
        if (engine::ui::Widget *widget = button->widget_node()) widget->setEnabled(false);
    }
    Sounds()->PlayEffectAutoSaveLoop(kSoundCarousel);
}

// Refreshes first, so the incoming side pet, badges and cost are in place before the arrows accept
// input again. It also ends the looping sound started with the slide.
void GameSelectView::CarouselDone() {
    RefreshRoleSelect();
    GameObject *arrows[] = {&arrow_left_, &arrow_right_};
    for (GameObject *button : arrows) {
        if (engine::ui::Widget *widget = button->widget_node()) widget->setEnabled(true);
    }
    Sounds()->StopLoopEffect(kSoundCarousel);
}

// Handles a tap on the centre pet. A locked jigsaw pet opens the jigsaw; any other goes through
// the shop call, whose callback either plays the unlock or starts the game.
void GameSelectView::onGameSelectHandle(const EGameRoleType &type) {
    engine::Log::debug(kGameLogTag, "GameSelectView::onGameSelectHandle %d", static_cast<int>(type));
    last_selected_ = type;
    engine::ui::Widget *left = arrow_left_.widget_node();
    // A disabled left arrow means the ring is still turning; both arrows are switched together, so
    // testing one is enough.
    if (type != centre_role_ || busy_ || (left && !left->isEnabled())) return;
    if (type == kGameRole1 && !UserInfo::SharedUserInfo()->IsJigsawOk()) {
        auto *menu = ViewManager::SharedLayoutManager()->logic_cast<FrameMenuView>(FrameMenuView::kViewId);
        if (menu) {
            menu->EnterJigsaw(false);
        } else {
            GAME_CHECK_FAILED();
        }
        return;
    }
    GameRole *role = Role(type);
    RoleInfo *info = role ? role->role_info() : nullptr;
    const StaticRole *row = info ? info->static_role() : nullptr;
    if (!row) {
        GAME_CHECK_FAILED();
        return;
    }
    engine::Node *lock = Badge(role, "Image_lock");
    // World position of the lock badge, handed to the purchase call; the origin is used when the
    // pet has no such badge.
    const engine::Vec2 from = lock ? lock->convertToWorldSpaceAR(engine::Vec2()) : engine::Vec2();
    const int role_type = type;
    RuntimeInfo::SharedEconomyManager()->ConsumeEconomyForShop(
        row->shop_item_id(), Guarded([this, role_type]() {
            // Set only once the purchase calls back, so a purchase that does not call back leaves
            // the screen usable.
            busy_ = true;
            GameRole *chosen = Role(role_type);
            engine::Node *badge = Badge(chosen, "Image_lock");
            // The badge still shows the state from before the purchase, because nothing has
            // refreshed it since. Visible therefore means this call unlocked the pet, and hidden
            // means it was already owned and can start. Refreshing the carousel before this test
            // would lose the difference.
            if (badge && badge->isVisible()) {
                // Just unlocked: the lock fades, the new badge shows; the player chooses it again.
                engine::Log::debug(kGameLogTag, "GameSelectView: pet %d unlocked", role_type);
                Actions()->FadeOutNode(badge, 0.2f, Call(Guarded([this, role_type]() {
                                           GameRole *unlocked = Role(role_type);
                                           if (engine::Node *lock_badge = Badge(unlocked, "Image_lock"))
                                               lock_badge->setVisible(false);
                                           if (unlocked && unlocked->role_info())
                                               unlocked->role_info()->set_jigsaw_unlocked(true);
                                           if (engine::Node *new_badge = Badge(unlocked, "Image_new"))
                                               new_badge->setVisible(true);
                                           // Released only after the fade, so the second tap that
                                           // starts the pet cannot overlap the badge change.
                                           busy_ = false;
                                       })),
                                       true);
                return;
            }
            // busy_ stays true on this path, so further taps are refused while the pet starts;
            // RefreshData clears it on the next visit.
            DelayCall(0.0f, [this, role_type]() { StartRole(role_type); });
        }),
        Callback(), from);
}

// Clears the menu and this screen's controls, plays the start animation, then waits 0.2 seconds
// before loading the play screen.
void GameSelectView::StartRole(int type) {
    engine::Log::debug(kGameLogTag, "GameSelectView: pet %d starts", type);
    if (auto *menu = ViewManager::SharedLayoutManager()->logic_cast<FrameMenuView>(FrameMenuView::kViewId)) {
        menu->ExitAllUI(false);
    } else {
        GAME_CHECK_FAILED();
    }
    SetUiVisible(false);
    GameRole *role = Role(type);
    if (!role) return;
    // Recorded before the animation and the screen change, so the chosen pet is already in the
    // shared collection when the play screen loads.
    RuntimeInfo::SharedRoleCollection()->cur_game_role_ = role;
    if (engine::Node *badge = Badge(role, "Image_new")) badge->setVisible(false);
    role->PlayRoleAni(kAniStart, false, Guarded([this, type]() {
                          // Captures only the pet number and looks the pet up again, so nothing
                          // here touches the view after the screen change has been requested.
                          DelayCall(0.2f, [type]() {
                              ScreenManager::SharedSceneManager()->LoadingAndGoToScreen(kScreenGamePlay);
                              GameRole *started = RuntimeInfo::SharedRoleCollection()->game_role(
                                  static_cast<EGameRoleType>(type));
                              if (started && started->role_info())
                                  started->role_info()->set_jigsaw_unlocked(false);
                          });
                      }),
                      true);
}

// Shows or hides the controls around the pets; the pets themselves are left alone so the start
// animation stays in view.
void GameSelectView::SetUiVisible(bool visible) {
    engine::Log::debug(kGameLogTag, "GameSelectView::SetUiVisible %s", visible ? "true" : "false");
    cost_.SetVisible(visible);
    arrow_left_.SetVisible(visible);
    arrow_right_.SetVisible(visible);
    gift_box_.SetVisible(visible);
    if (promotion_panel_) promotion_panel_->setVisible(visible);
    if (promotion_button_) promotion_button_->setEnabled(visible);
    GameObject *arrows[] = {&arrow_left_, &arrow_right_};
    for (GameObject *button : arrows) {
        // Enabled whichever way visible is set, so arrows disabled by an unfinished slide do not
        // stay that way.
        if (engine::ui::Widget *widget = button->widget_node()) widget->setEnabled(true);
    }
}

// Makes the gift box react to touch on one slot of its skeleton. InitView must have bound the
// spine first, or this does nothing.
void GameSelectView::Register_boxliwu() {
    if (!gift_box_.spine_ani()) return;
    gift_box_.SetVisible(true);
    gift_box_.set_touchable(true);
    gift_box_.AddSlotTouchListener(
        "001", [this](engine::Node *, engine::ui::Widget::TouchEventType type, engine::Touch *) {
            if (type == engine::ui::Widget::TouchEventType::BEGAN) OnGiftBoxTouch();
            return false;
        });
}

// Runs a chain of callbacks: offer the video, play it, play the opening animation, then show the
// gift board. When no video can be played, a message takes the place of the whole chain.
void GameSelectView::OnGiftBoxTouch() {
    auto *box = ViewManager::SharedLayoutManager()->logic_cast<MsgBoxView>(kViewMsgBox);
    if (!box) {
        GAME_CHECK_FAILED();
        return;
    }
    if (!Host()->CanPlayVideo()) {
        box->ShowMsgWithOk(FrameMenuView::LanguageText(kNoVideoText), nullptr, true, false, false, false);
        return;
    }
    engine::Log::debug(kGameLogTag, "GameSelectView: gift video offered (%s)",
                       FrameMenuView::LanguageText(kVideoGiftText).c_str());
    box->ShowVideoMsg(Guarded([this]() {
                          Host()->PlayVideoAD(Guarded([this]() {
                              Sounds()->PlayEffect(kAudioButtonClick);
                              // Stops further taps from offering another video while the box is
                              // opening.
                              gift_box_.set_touchable(false);
                              const Callback opened = Guarded([this]() {
                                  gift_box_.StopSpine();
                                  auto *menu = ViewManager::SharedLayoutManager()->logic_cast<FrameMenuView>(
                                      FrameMenuView::kViewId);
                                  if (menu) {
                                      menu->PopInGiftBoard();
                                  } else {
                                      GAME_CHECK_FAILED();
                                  }
                              });
                              // The board is opened from the animation's handler and not directly
                              // after this call, so the player sees the box open first.
                              gift_box_.PlaySpine(
                                  FrameMenuView::kGiftOpenAni, nullptr, nullptr,
                                  [opened](int, int) { opened(); }, nullptr, false);
                          }));
                      }),
                      true);
}

// State 1 shows the gift panel; every other value hides it for a while, whereas InitView hides it
// for state 2 only.
void GameSelectView::onNoticeBoxGiftStateChangeCall(engine::Ref *) {
    if (!gift_panel_) return;
    if (g_GiftBoxShowState == 1) {
        gift_panel_->setVisible(true);
        return;
    }
    FrameMenuView::HideGiftPanelForAWhile(gift_panel_, true);
}

// Advances to the next promotion face, 0 to 1 to 2 and back to 0, then plays its entrance followed
// by the looping stand animation.
void GameSelectView::updatehezi(float) {
    promotion_face_ = promotion_face_ + 1 > 2 ? 0 : promotion_face_ + 1;
    engine::SkeletonAnimation *skeleton = promotion_.spine_ani();
    if (!skeleton) return;
    skeleton->setAnimation(0, "chuxian", false);
    skeleton->addAnimation(0, "stand", true, 0.0f);
    // Must come before circlebtnTexiao, which copies this visibility to the panel and button. If
    // checkwang returns false, the face still advances but nothing is shown or touchable.
    skeleton->setVisible(Host()->checkwang());
    circlebtnTexiao();
    FrameMenuView::ShowPromotionFace(skeleton, promotion_face_);
}

// Makes the panel and button follow the promotion's own visibility, so an invisible promotion
// cannot take touches. A promotion that was never bound counts as hidden.
void GameSelectView::circlebtnTexiao() {
    const bool shown = promotion_.node() && promotion_.node()->isVisible();
    if (promotion_panel_) {
        promotion_panel_->setVisible(shown);
        promotion_panel_->setTouchEnabled(shown);
        promotion_panel_->setEnabled(shown);
    }
    if (promotion_button_) promotion_button_->setTouchEnabled(shown);
}
