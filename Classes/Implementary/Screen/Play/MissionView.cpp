/*
 * Runs the mission board, the completion panel and the new-mission pop-up, which share one root
 * panel, and a separate strip of progress tips. CheckMission looks through a snapshot of the
 * displayed missions and opens the completion panel or the pop-up for the first one that needs it;
 * when that closes, it runs again, so pending missions come up one after another. Which panel is
 * open is read from node visibility, not from a separate state. Turning the board rotates the
 * missions among three fixed cards. InitView must run before the other operations, since several
 * of them use the wrapper objects it creates without a null check.
 */
#include "Implementary/Screen/Play/MissionView.h"

#include <string>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/Dynamic/MissionInfo.h"
#include "Implementary/Data/Dynamic/RandomList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/EGameRandomGroupType.h"
#include "Implementary/Data/EWealthType.h"
#include "Implementary/Data/Static/StaticMission.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/GameAniObject.h"
#include "Implementary/GameObject/GameObject.h"
#include "Implementary/GameObject/Mission/GameMission.h"
#include "Implementary/GameObject/Mission/MissionCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Menu/TutorView.h"
#include "Implementary/Screen/ViewChild.h"
#include "Implementary/Screen/ViewManager.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

namespace {

// Marks an empty card or dot slot. Mission() turns it into null without asking the collection, so
// it must not be used as a real mission type.
const EGameMissionType kNoMission = static_cast<EGameMissionType>(-1);
const EAudioId kSoundTitle = 12;
const int kAniTitle = 574;
const int kCentre = 1;
const int kLeftArrowTag = 0;
const int kRightArrowTag = 1;
const float kPopInStep = 0.2f;
const float kControlsAwake = 0.8f;
const float kTutorControlsAwake = 2.4f;
const int kTutorStepBoard = 4;
const float kBoardCompletion = 1.5f;
const float kTurn = 0.5f;
const float kTurnX = 290.0f;
const float kTurnY = 20.0f;
const float kDotSpacing = 50.0f;
const float kActionDelay = 0.5f;
const float kCompleteGoldIn = 0.5f;
const float kCompleteTitleIn = 1.0f;
const float kCompleteAwake = 2.0f;
const float kCompleteRaysTurn = 4.0f;
const float kComeShows = 2.4f;
const float kComeAcceptedCheck = 0.4f;
const float kComeCountIn = 0.4f;
const float kComeRaysTurn = 4.5f;
const float kTipSpacing = 3.0f;
const float kTipPulse = 0.5f;
const float kTipSlide = 0.5f;
const float kTipOffsetX = 300.0f;
const int kProcessMore = 5;
const int kProcessShare = 6;
const int kProcessRate = 7;
const int kProcessRoleFirst = 1;
const int kProcessRoleSecond = 2;

bool IsBegan(int type) {
    return type == static_cast<int>(engine::ui::Widget::TouchEventType::BEGAN);
}

void PlaySound(EAudioId id) {
    GameAudioManager::SharedGameAudioManager()->PlayEffect(id);
}

void SetShown(engine::Node *node, bool shown) {
    if (node) node->setVisible(shown);
}

void SetEnabled(engine::ui::Widget *widget, bool enabled) {
    if (widget) widget->setEnabled(enabled);
}

using view_shortcuts::Actions;

void CuteAppear(engine::Node *node, float delay) {
    if (node) Actions()->NodeCuteAppear(node, nullptr, delay, true, false);
}

MissionCollection *Missions() {
    return RuntimeInfo::SharedMissionCollection();
}

// The frame menu is looked up where the board hands the screen back to it; it is not used further.
void LookUpFrameMenu() {
    if (!ViewManager::SharedLayoutManager()->GetLayout(kViewFrameMenu)) GAME_CHECK_FAILED();
}

engine::RepeatForever *TurnForever(float seconds) {
    // The seconds are the time for one full turn: 4.0 gives 90 degrees a second, 4.5 gives 80.
    return engine::RepeatForever::create(engine::RotateBy::create(seconds, 360.0f));
}

GameObject *BoundObject(engine::Node *node) {
    // The caller owns the reference taken here and gives it back through ReleaseObject. A null
    // node still yields a wrapper, just an unbound one, which is why users of these objects test
    // node() and not only the pointer.
    GameObject *object = GameObject::Create();
    object->retain();
    if (node) object->InitObj(node, true);
    return object;
}

void ReleaseObject(GameObject *&object) {
    // The pointer comes in by reference so that the member itself becomes null, and a second call
    // for the same member does nothing.
    if (!object) return;
    object->Clear();
    object->release();
    object = nullptr;
}

template <typename Handler>
void Attach(engine::ui::Widget *widget, Handler handler) {
    if (!widget) return;
    widget->setTouchEnabled(true);
    // The handler is copied into the listener, because the listener outlives this call. The event
    // type is passed on as an int to match the view's handlers, which then filter it with IsBegan.
    widget->addTouchEventListener([handler](engine::Ref *sender, engine::ui::Widget::TouchEventType type) {
        handler(sender, static_cast<int>(type));
    });
}

}  // namespace

MissionView::MissionView(EViewId id) : ViewLogic(id) {
    // Slots begin as empty and not as some real mission type, so a dot cannot match the centre
    // card before the board has been filled.
    card_missions_.fill(kNoMission);
    dot_missions_.fill(kNoMission);
}

MissionView::~MissionView() {
    for (GameObject *&card : cards_) ReleaseObject(card);
    for (GameObject **object :
         {&left_arrow_shadow_, &right_arrow_shadow_, &left_arrow_, &right_arrow_, &come_card_, &tip_node_})
        ReleaseObject(*object);
    // The title is a different wrapper type, so it cannot bind to the reference that ReleaseObject
    // takes and is released by hand.
    if (complete_title_) {
        complete_title_->Clear();
        complete_title_->release();
    }
}

void MissionView::InitView(engine::Node *root) {
    ViewLogic::InitView(root);
    root_panel_ = ViewChild<engine::ui::Layout>(root, "Panel_bg");
    board_node_ = ViewChild<engine::Node>(root_panel_, "Node_mission");
    auto *board_bg = ViewChild<engine::ui::ImageView>(board_node_, "Image_mission_bg");
    auto *cards = ViewChild<engine::ui::Layout>(board_bg, "Panel_missions");
    for (int i = 0; i < kCards; ++i) {
        // Layout names count from 1 and slots from 0. Slot 0 is the left card, slot 1 the centre
        // and slot 2 the right, and the parallel card arrays and card_missions_ all use this
        // order.
        const std::string name = "Image_mission_" + std::to_string(i + 1);
        auto *card = ViewChild<engine::ui::ImageView>(cards, name.c_str());
        card_contents_[i] = ViewChild<engine::ui::ImageView>(card, "Image_content");
        auto *type_bg = ViewChild<engine::ui::ImageView>(card, "Image_type_bg");
        card_types_[i] = ViewChild<engine::ui::ImageView>(type_bg, "Image_type");
        auto *num = ViewChild<engine::ui::ImageView>(card, "Image_num");
        card_counts_[i] = ViewChild<engine::ui::TextBMFont>(num, "BitmapFontLabel_num");
        card_golds_[i] = ViewChild<engine::ui::TextBMFont>(card, "BitmapFontLabel_gold");
        card_cooldowns_[i] = ViewChild<engine::ui::Text>(card, "Text_cooldown");
        card_shadows_[i] = ViewChild<engine::ui::ImageView>(card, "Image_shadow");
        card_locks_[i] = ViewChild<engine::ui::ImageView>(card, "Image_lock");
        cards_[i] = BoundObject(card);
    }
    auto *board_fg = ViewChild<engine::ui::ImageView>(board_node_, "Image_mission_fg");
    auto *left_shadow = ViewChild<engine::ui::ImageView>(board_fg, "Image_arrow_left_shadow");
    auto *right_shadow = ViewChild<engine::ui::ImageView>(board_fg, "Image_arrow_right_shadow");
    auto *left_arrow = ViewChild<engine::ui::ImageView>(left_shadow, "Image_arrow");
    auto *right_arrow = ViewChild<engine::ui::ImageView>(right_shadow, "Image_arrow");
    board_title_ = ViewChild<engine::ui::ImageView>(board_fg, "Image_title");
    close_button_ = ViewChild<engine::ui::ImageView>(board_fg, "Image_close");
    dot_template_ = ViewChild<engine::ui::CheckBox>(board_fg, "CheckBox_dot_template");

    complete_panel_ = ViewChild<engine::ui::ImageView>(root_panel_, "Image_complete");
    complete_rays_ = ViewChild<engine::ui::ImageView>(complete_panel_, "Image_content_bg");
    complete_content_ = ViewChild<engine::ui::ImageView>(complete_panel_, "Image_content");
    complete_coin_icon_ = ViewChild<engine::ui::ImageView>(complete_panel_, "Image_gold");
    complete_coins_ = ViewChild<engine::ui::TextBMFont>(complete_panel_, "BitmapFontLabel_gold");
    auto *title = ViewChild<engine::Armature>(complete_panel_, "ani_title");
    complete_particle_ = ViewChild<engine::ParticleSystem>(complete_panel_, "Particle_effect");

    come_node_ = ViewChild<engine::Node>(root_panel_, "Node_mission_come");
    come_rays_ = ViewChild<engine::ui::ImageView>(come_node_, "Image_bg");
    auto *come_card = ViewChild<engine::ui::ImageView>(come_node_, "Image_mission_come");
    come_content_ = ViewChild<engine::ui::ImageView>(come_card, "Image_content");
    come_type_ = ViewChild<engine::ui::ImageView>(
        ViewChild<engine::ui::ImageView>(come_card, "Image_type_bg"), "Image_type");
    come_count_ = ViewChild<engine::ui::TextBMFont>(ViewChild<engine::ui::ImageView>(come_card, "Image_num"),
                                                    "BitmapFontLabel_num");

    // The tip hangs under the root and not under the board's panel, so it can show while that
    // panel is hidden.
    auto *tip = ViewChild<engine::Node>(root, "Node_mission_tips");
    tip_content_ = ViewChild<engine::ui::ImageView>(tip, "Image_content");
    tip_type_ = ViewChild<engine::ui::ImageView>(ViewChild<engine::ui::ImageView>(tip, "Image_type_bg"),
                                                 "Image_type");
    tip_count_ = ViewChild<engine::ui::TextBMFont>(tip, "BitmapFontLabel_num");
    tip_particle_ = ViewChild<engine::ParticleSystem>(tip, "Particle_effect");

    left_arrow_shadow_ = BoundObject(left_shadow);
    right_arrow_shadow_ = BoundObject(right_shadow);
    left_arrow_ = BoundObject(left_arrow);
    right_arrow_ = BoundObject(right_arrow);
    come_card_ = BoundObject(come_card);
    tip_node_ = BoundObject(tip);
    complete_title_ = GameAniObject::Create();
    complete_title_->retain();
    if (title) complete_title_->InitAniObj(title, false);

    // One handler serves both arrows and tells them apart by these tags.
    if (left_arrow) left_arrow->setTag(kLeftArrowTag);
    if (right_arrow) right_arrow->setTag(kRightArrowTag);
    auto arrow = [this](engine::Ref *sender, int type) { onMissionCheckArrowBtnClick(sender, type); };
    Attach(left_arrow, arrow);
    Attach(right_arrow, arrow);
    Attach(close_button_,
           [this](engine::Ref *sender, int type) { onMissionCheckCloseBtnClick(sender, type); });
    Attach(complete_panel_, [this](engine::Ref *sender, int type) { onMissionComplete(sender, type); });

    UserInfo::SharedUserInfo()->GetRandomList()->AdjustGroupWeight(kRandomGroupMission);
}

void MissionView::RefreshData() {
    // Each of these three calls closes the shared panel only if the other two parts are already
    // hidden. With all three showing, the first two leave the panel up and the third closes it.
    HideMissionCheck();
    HideMissionComplete();
    HideMissionCome();
    SetShown(dot_template_, false);
    for (engine::ParticleSystem *particle : {complete_particle_, tip_particle_}) {
        if (particle) particle->stopSystem();
    }
    HideMissionTips();
    tip_queue_.clear();
}

GameMission *MissionView::Mission(EGameMissionType type) const {
    // An empty slot and a type the collection does not know both end as null with a failed-check
    // line, so callers have to handle null.
    GameMission *mission = type == kNoMission ? nullptr : Missions()->game_mission(type);
    if (!mission) GAME_CHECK_FAILED();
    return mission;
}

// ---- visibility -------------------------------------------------------------------------------------

bool MissionView::IsShowMissionMenu() const {
    // This tells whether the shared panel is up, whichever of its three parts is showing; the
    // IsShowMissionList group below tells them apart.
    return root_panel_ && root_panel_->isVisible();
}

void MissionView::ShowMissionCheck() {
    SetShown(root_panel_, true);
    SetShown(board_node_, true);
}

void MissionView::HideMissionCheck() {
    SetShown(board_node_, false);
    // The panel stays while another of its parts shows.
    if (!IsShowMissionComplete() && !IsShowMissionCome()) SetShown(root_panel_, false);
}

void MissionView::ShowMissionComplete() {
    SetShown(root_panel_, true);
    SetShown(complete_panel_, true);
}

void MissionView::HideMissionComplete() {
    SetShown(complete_panel_, false);
    if (!IsShowMissionList() && !IsShowMissionCome()) SetShown(root_panel_, false);
}

void MissionView::ShowMissionCome() {
    SetShown(root_panel_, true);
    SetShown(come_node_, true);
}

void MissionView::HideMissionCome() {
    SetShown(come_node_, false);
    if (!IsShowMissionList() && !IsShowMissionComplete()) SetShown(root_panel_, false);
}

bool MissionView::IsShowMissionList() const {
    return board_node_ && board_node_->isVisible();
}

bool MissionView::IsShowMissionComplete() const {
    return complete_panel_ && complete_panel_->isVisible();
}

bool MissionView::IsShowMissionCome() const {
    return come_node_ && come_node_->isVisible();
}

void MissionView::ShowMissionTips() {
    SetShown(tip_node_->node(), true);
}

void MissionView::HideMissionTips() {
    // The wrapper may not exist yet when this is called, so it is tested here, unlike in
    // ShowMissionTips.
    SetShown(tip_node_ ? tip_node_->node() : nullptr, false);
}

// ---- the board --------------------------------------------------------------------------------------

void MissionView::SetControlsEnabled(bool enabled) {
    // Switches the whole board at once. RefreshMissionDisplayInfo enables the arrows on its own
    // account, so a caller that wants everything off must call this after it.
    SetEnabled(close_button_, enabled);
    for (int i = 0; i < kCards; ++i) {
        SetEnabled(cards_[i] ? cards_[i]->widget_node() : nullptr, enabled);
        SetEnabled(card_contents_[i], enabled);
    }
    SetEnabled(left_arrow_ ? left_arrow_->widget_node() : nullptr, enabled);
    SetEnabled(right_arrow_ ? right_arrow_->widget_node() : nullptr, enabled);
}

void MissionView::RefreshMissionCheck() {
    // The board does not open over the new-mission pop-up; the request is simply dropped.
    if (IsShowMissionCome()) return;
    TutorView *tutor = ViewManager::SharedLayoutManager()->logic_cast<TutorView>(kViewTutor);
    if (tutor) {
        tutor->ExitManagerTips();
    } else {
        GAME_CHECK_FAILED();
    }
    // With the board already open this returns at once, and the rest of the method just refills
    // the cards. The empty lambda is passed because EnterMissionCheck hands its completion to
    // DelayCall without testing it.
    EnterMissionCheck([]() {});
    std::vector<GameMission *> shown;
    Missions()->GetDisplayMissions(shown, kCards);
    EGameMissionType d[kCards] = {kNoMission, kNoMission, kNoMission};
    // Slots without a mission keep kNoMission. With a single mission A, the cards become {none, A,
    // none} and the dots {A, none, none}, and the two side cards are then hidden.
    for (size_t i = 0; i < shown.size() && i < static_cast<size_t>(kCards); ++i) {
        if (shown[i]) d[i] = shown[i]->mission_type();
    }
    // The first mission in the centre, the second on the right, the third on the left.
    card_missions_ = {d[2], d[0], d[1]};
    // The dots keep the collection's order for as long as the board is open, while card_missions_
    // rotates with each turn. Comparing the two is what moves the selected dot.
    dot_missions_ = {d[0], d[1], d[2]};
    RefreshMissionDisplayInfo();
    // At this tutor step the controls stay off for 2.4 s. The block has to follow
    // RefreshMissionDisplayInfo, which enables the arrows again.
    if (UserInfo::SharedUserInfo()->tutor_step() == kTutorStepBoard) {
        SetControlsEnabled(false);
        DelayCall(kTutorControlsAwake, [this]() { SetControlsEnabled(true); });
    }
}

void MissionView::EnterMissionCheck(const Callback &completion) {
    if (IsShowMissionList()) return;
    ShowMissionCheck();
    // The parts are hidden first so that they do not show at full size before their appear
    // animations start. The board comes first, and the title, the close button and the cards
    // follow 0.2 s later.
    for (engine::Node *node :
         {board_node_, static_cast<engine::Node *>(board_title_), static_cast<engine::Node *>(close_button_)})
        SetShown(node, false);
    for (GameObject *card : cards_) SetShown(card ? card->node() : nullptr, false);
    CuteAppear(board_node_, 0.0f);
    CuteAppear(board_title_, kPopInStep);
    CuteAppear(close_button_, kPopInStep);
    for (int i : {kCentre, 0, 2}) CuteAppear(cards_[i] ? cards_[i]->node() : nullptr, kPopInStep);
    // During the tutor this wake-up at 0.8 s is left out, as it would cut short the 2.4 s lock
    // that RefreshMissionCheck sets.
    if (!UserInfo::SharedUserInfo()->IsTutorProcess())
        DelayCall(kControlsAwake, [this]() { SetControlsEnabled(true); });
    DelayCall(kBoardCompletion, completion);
    PlaySound(kAudioPanelShow);
}

void MissionView::RefreshMissionDisplayInfo() {
    for (int i = 0; i < kCards; ++i) {
        engine::Node *card = cards_[i] ? cards_[i]->node() : nullptr;
        GameMission *mission = Mission(card_missions_[i]);
        // The cool-down label may still be running the update of the mission that was in this slot
        // before. Without this stop, the old mission would go on writing its time into the label
        // after a turn.
        if (card_cooldowns_[i]) card_cooldowns_[i]->stopAllActions();
        if (!mission) {
            SetShown(card, false);
            continue;
        }
        SetShown(card, true);
        // A card has two looks: a cooling one with the time text, the lock and the shadow, and a
        // normal one with the picture, type, count and gold. Each node is set in both cases,
        // because the same card is reused for different missions.
        const bool cooling = mission->IsCoolingDown();
        engine::Node *num = card_counts_[i] ? card_counts_[i]->getParent() : nullptr;
        for (engine::Node *node :
             {static_cast<engine::Node *>(card_contents_[i]), static_cast<engine::Node *>(card_types_[i]),
              num, static_cast<engine::Node *>(card_counts_[i]), static_cast<engine::Node *>(card_golds_[i])})
            SetShown(node, !cooling);
        SetShown(card_cooldowns_[i], cooling);
        SetShown(card_locks_[i], cooling);
        SetShown(card ? card->getChildByName("Image_gold") : nullptr, !cooling);
        SetShown(card_shadows_[i], cooling);
        if (cooling) {
            engine::ui::Text *text = card_cooldowns_[i];
            MissionInfo *info = mission->mission_info();
            if (text && info) {
                text->setString(info->cooling_down_info().GetCoolingDown());
                const EGameMissionType type = mission->mission_type();
                // The update repeats without a wait between runs. It captures the mission type and
                // looks the mission up afresh each time, so it holds no mission pointer. Once the
                // mission is no longer cooling, the label stops its own actions; the card changes
                // to its normal look at the next refresh.
                text->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    {engine::DelayTime::create(0.0f), engine::CallFunc::create([text, type]() {
                         GameMission *now = RuntimeInfo::SharedMissionCollection()->game_mission(type);
                         if (now && now->IsCoolingDown() && now->mission_info()) {
                             text->setString(now->mission_info()->cooling_down_info().GetCoolingDown());
                         } else {
                             text->stopAllActions();
                         }
                     })})));
            }
        } else if (card_contents_[i]) {
            // The tag carries the mission type to onMissionSelect, which reads it back from the
            // centre card. It has to be set again on each refresh because a turn gives the card
            // another mission.
            card_contents_[i]->setTag(mission->mission_type());
            Attach(card_contents_[i],
                   [this](engine::Ref *sender, int type) { onMissionSelect(sender, type); });
        }
    }
    RefreshMissionCheckDots();
    // An arrow touch disables both arrows, and the turn it starts ends in this method, so this is
    // where they come back to life.
    SetEnabled(left_arrow_ ? left_arrow_->widget_node() : nullptr, true);
    SetEnabled(right_arrow_ ? right_arrow_->widget_node() : nullptr, true);
}

void MissionView::RefreshMissionCheckDots() {
    if (!dot_template_) return;
    engine::Node *parent = dot_template_->getParent();
    // The dots are cloned from the template once and reused on later refreshes. A clone that fails
    // is left out, so the loop below runs over the dots that exist and not over the card count.
    if (dots_.empty() && parent) {
        dot_template_->setVisible(true);
        for (int j = 0; j < kCards; ++j) {
            auto *dot = dynamic_cast<engine::ui::CheckBox *>(dot_template_->clone());
            if (!dot) {
                GAME_CHECK_FAILED();
                continue;
            }
            parent->addChild(dot);
            dots_.push_back(dot);
        }
        dot_template_->setVisible(false);
    }
    // The row is centred on the template: with the template at x 300, the dots stand at 250, 300
    // and 350.
    const float x0 = dot_template_->getPositionX() - kDotSpacing;
    for (size_t j = 0; j < dots_.size(); ++j) {
        dots_[j]->setVisible(true);
        dots_[j]->setPosition(
            engine::Vec2(x0 + kDotSpacing * static_cast<float>(j), dot_template_->getPositionY()));
        // The selected dot is the one whose mission is in the centre. The first test keeps empty
        // dots unselected when the centre slot is empty too.
        dots_[j]->setSelected(dot_missions_[j] != kNoMission && dot_missions_[j] == card_missions_[kCentre]);
    }
}

void MissionView::onMissionCheckArrowBtnClick(engine::Ref *sender, int type) {
    if (!IsBegan(type)) return;
    PlaySound(kAudioButtonClick);
    auto *widget = dynamic_cast<engine::ui::Widget *>(sender);
    const int tag = widget ? widget->getTag() : -1;
    // A sender that is no widget gets tag -1 and is dropped here, before the arrows are disabled;
    // no turn would follow to enable them again.
    if (tag != kLeftArrowTag && tag != kRightArrowTag) return;
    SetEnabled(left_arrow_->widget_node(), false);
    SetEnabled(right_arrow_->widget_node(), false);
    const bool right = tag == kRightArrowTag;
    if (right) {
        MissionCheckArrowRight();
    } else {
        MissionCheckArrowLeft();
    }
    GameObject *arrow = right ? right_arrow_ : left_arrow_;
    GameObject *shadow = right ? right_arrow_shadow_ : left_arrow_shadow_;
    // Both nodes go back to their initial state first, so that a new nudge does not start from
    // wherever the previous one had got to. The arrow is a child of its shadow and therefore also
    // moves with it.
    arrow->GoInitial();
    shadow->GoInitial();
    // Both arrows nudge by (-20, 0); the shadows each move outwards.
    if (arrow->node()) Actions()->NodeArrow(arrow->node(), engine::Vec2(-20.0f, 0.0f), 1.0f, 0.8f, false);
    if (shadow->node())
        Actions()->NodeArrow(shadow->node(), engine::Vec2(right ? 10.0f : -10.0f, 0.0f), 1.0f, 0.9f, false);
}

void MissionView::MissionCheckArrowRight() {
    TurnCards(true);
}

void MissionView::MissionCheckArrowLeft() {
    TurnCards(false);
}

void MissionView::TurnCards(bool right) {
    struct Step {
        float dx;
        float dy;
        unsigned char opacity;
        float scale;
    };
    // Each row is the movement of one slot. Turning right slides all three cards 290 to the left:
    // the left card fades out at scale 0.4, the centre one shrinks to 0.7 at half opacity, and the
    // right one grows to full size and opacity as the new centre. The left turn mirrors this.
    const Step right_steps[kCards] = {
        {-kTurnX, kTurnY, 0, 0.4f}, {-kTurnX, -kTurnY, 128, 0.7f}, {-kTurnX, kTurnY, 255, 1.0f}};
    const Step left_steps[kCards] = {
        {kTurnX, kTurnY, 255, 1.0f}, {kTurnX, -kTurnY, 128, 0.7f}, {kTurnX, kTurnY, 0, 0.4f}};
    for (int i = 0; i < kCards; ++i) {
        GameObject *card = cards_[i];
        if (!card || !card->node()) continue;
        const Step &step = right ? right_steps[i] : left_steps[i];
        // Targets are relative to the initial position and not the current one, so offsets do not
        // add up over many turns.
        const engine::Vec2 target = card->initial_pos() + engine::Vec2(step.dx, step.dy);
        const bool last = i == kCards - 1;
        card->node()->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::FadeTo::create(kTurn, step.opacity),
                                    engine::ScaleTo::create(kTurn, step.scale),
                                    engine::MoveTo::create(kTurn, target)}),
             engine::CallFunc::create([this, card, last, right]() {
                 // After the slide each card jumps back to its own place, and the missions move on
                 // instead. From {C, A, B}, a right turn gives {A, B, C} with B in the centre, and
                 // a left turn gives {B, C, A} with C in the centre.
                 card->GoInitial();
                 // The last slot alone rotates the missions; if all three callbacks did, the order
                 // would come round to where it started.
                 if (!last) return;
                 const std::array<EGameMissionType, kCards> old = card_missions_;
                 card_missions_ = right ? std::array<EGameMissionType, kCards>{old[1], old[2], old[0]}
                                        : std::array<EGameMissionType, kCards>{old[2], old[0], old[1]};
                 RefreshMissionDisplayInfo();
             })}));
    }
}

void MissionView::onMissionCheckCloseBtnClick(engine::Ref * /*sender*/, int type) {
    if (!IsBegan(type)) return;
    PlaySound(kAudioButtonClick);
    if (close_button_) Actions()->NodeCuteQuickly(close_button_, nullptr);
    ExitMissionCheck(Callback());
}

void MissionView::ExitMissionCheck(const Callback &continuation) {
    PlaySound(kAudioPanelHide);
    if (!board_node_) {
        // Without a board there is no animation to wait for, so the continuation runs right away
        // and a chained panel still opens.
        if (continuation) continuation();
        return;
    }
    Actions()->NodeCuteDisAppear(
        board_node_,
        [this, continuation]() {
            // The board is hidden before the continuation runs. Continuations open other panels or
            // run CheckMission, and these ask IsShowMissionList, which must already be false or
            // they would try to close the board again.
            HideMissionCheck();
            LookUpFrameMenu();
            if (continuation) continuation();
        },
        0.0f, true, false);
}

void MissionView::onMissionSelect(engine::Ref *sender, int type) {
    // Side cards have the same listener, but a touch on them is ignored; a mission must be turned
    // to the centre before it can be chosen.
    if (!IsBegan(type) || sender != card_contents_[kCentre]) return;
    // Everything is disabled before the exit animation, so a second touch cannot select again
    // while the board is closing.
    SetControlsEnabled(false);
    const EGameMissionType mission = static_cast<EGameMissionType>(card_contents_[kCentre]->getTag());
    ExitMissionCheck([this, mission]() { SelectMission(mission); });
}

void MissionView::SelectMission(EGameMissionType type) {
    GameMission *mission = Mission(type);
    const StaticMission *row =
        mission && mission->mission_info() ? mission->mission_info()->static_mission() : nullptr;
    if (!row) return;
    const int process = row->process_id();
    // Reports the process to the collection 0.5 s after the action was started. For process 6,
    // Share() is called first and HandleMissionProcess(6, -1, -1, -1) follows half a second later.
    // The id is captured by value because this method has returned by then.
    auto count_later = [this, process]() {
        DelayCall(kActionDelay, [process]() { Missions()->HandleMissionProcess(process, -1, -1, -1); });
    };
    PlatformInterface *host = PlatformInterface::SharedPlatformInterface();
    if (process == kProcessMore) {
        host->More();
        count_later();
    } else if (process == kProcessShare) {
        host->Share();
        count_later();
    } else if (process == kProcessRate) {
        UserInfo::SharedUserInfo()->RateGame();
        count_later();
    } else if (process == kProcessRoleFirst || process == kProcessRoleSecond) {
        // The pet these missions name is read, and the selection looked up; neither is used yet.
        const int pet = row->parms().empty() ? 0 : row->parms()[0];
        engine::Log::debug(kGameLogTag, "MissionView: mission for pet %d", pet);
        if (!ViewManager::SharedLayoutManager()->GetLayout(kViewGameSelect)) GAME_CHECK_FAILED();
    }
}

// ---- checking the missions --------------------------------------------------------------------------

void MissionView::CheckMission(bool reload) {
    // With reload the snapshot of displayed missions is taken anew; without it the existing one is
    // gone through again. The follow-up checks after an accepted or completed mission pass false
    // and so finish the same list.
    if (reload) {
        check_missions_.clear();
        std::vector<GameMission *> shown;
        Missions()->GetDisplayMissions(shown, kCards);
        for (GameMission *mission : shown)
            check_missions_.push_back(mission ? mission->mission_type() : kNoMission);
    }
    // One panel at a time: while either is showing, the check stops here. The snapshot is already
    // renewed at this point, so the check that follows when that panel closes works on the new
    // list.
    if (IsShowMissionCome() || IsShowMissionComplete()) return;
    LookUpFrameMenu();
    const size_t count = check_missions_.size();
    for (size_t i = 0; i < count; ++i) {
        GameMission *mission = Mission(check_missions_[i]);
        if (!mission) continue;
        // The first match in list order wins, and completion is tested before acceptance. With a
        // cooling, a fulfilled and an acceptable mission, the second opens the completion panel.
        // The next check starts from the beginning and reaches the third once the second no longer
        // reads as fulfilled or committed.
        if (mission->IsFulfil() || mission->IsCommit()) {
            // The current mission must be set before the panel opens, because the coin label, the
            // commit, the reward and the cool-down all work on it.
            Missions()->set_cur_mission(mission);
            RefreshMissionComplete();
            return;
        }
        if (mission->CanAccept()) {
            RefreshMissionCome(mission);
            return;
        }
    }
}

// ---- the complete panel -----------------------------------------------------------------------------

void MissionView::RefreshMissionComplete() {
    if (IsShowMissionList()) {
        ExitMissionCheck([this]() { EnterMissionComplete(); });
    } else {
        EnterMissionComplete();
    }
    // If the board was open, the panel is still waiting for the board's exit animation here, so
    // the coin label is filled before the panel appears. A mission without an economy entry shows
    // 0.
    GameMission *mission = Missions()->cur_mission();
    EconomyInfo *entry =
        mission && mission->mission_info() ? mission->mission_info()->GetEconomyInfo() : nullptr;
    if (!mission) GAME_CHECK_FAILED();
    if (complete_coins_) complete_coins_->setString(std::to_string(entry ? entry->Produce(kWealthCoin) : 0));
}

void MissionView::EnterMissionComplete() {
    PlaySound(kAudioPanelShow);
    ShowMissionComplete();
    if (complete_particle_) complete_particle_->stopSystem();
    complete_title_->HideAni();
    if (!complete_panel_) return;
    // The whole panel is the touch target, so it stays disabled until the entrance is over at 2.0
    // s. A touch before that would commit the mission before its reward has been shown.
    complete_panel_->setEnabled(false);
    complete_panel_->setScale(1.0f);
    CuteAppear(complete_panel_, 0.0f);
    CuteAppear(complete_content_, kPopInStep);
    CuteAppear(complete_coin_icon_, kCompleteGoldIn);
    CuteAppear(complete_coins_, kCompleteGoldIn);
    DelayCall(kCompleteTitleIn, [this]() {
        complete_title_->ShowAni();
        complete_title_->PlayAni(kAniTitle, nullptr);
        PlaySound(kSoundTitle);
    });
    DelayCall(kCompleteAwake, [this]() {
        if (complete_particle_) complete_particle_->resetSystem();
        complete_panel_->setEnabled(true);
    });
    if (complete_rays_) {
        // The endless turn from an earlier showing is stopped first. Two running at once would add
        // up and double the speed.
        complete_rays_->stopAllActions();
        complete_rays_->setRotation(0.0f);
        complete_rays_->runAction(TurnForever(kCompleteRaysTurn));
    }
}

void MissionView::onMissionComplete(engine::Ref * /*sender*/, int type) {
    if (!IsBegan(type)) return;
    PlaySound(kAudioButtonClick);
    GameMission *mission = Missions()->cur_mission();
    if (mission) {
        // The commit comes before the exit animation. The reward is produced when the panel has
        // gone, and the cool-down begins when the reward step calls back. CheckMission also opens
        // this panel for a committed mission, so one whose cool-down has not begun can still come
        // up again.
        mission->Commit();
    } else {
        GAME_CHECK_FAILED();
    }
    ExitMissionComplete([this]() {
        RuntimeInfo::SharedEconomyManager()->ProduceEconomyForCurMission([this]() {
            // The current mission is fetched again and not captured, because time has passed since
            // the touch and it may have changed.
            GameMission *current = Missions()->cur_mission();
            if (current) {
                current->CoolingDown();
            } else {
                GAME_CHECK_FAILED();
            }
            // Goes on to the next pending mission of the same snapshot. The panel is hidden by
            // now, so the check is not turned away.
            CheckMission(false);
        });
    });
}

void MissionView::ExitMissionComplete(const Callback &continuation) {
    PlaySound(kAudioPanelHide);
    if (!complete_panel_) {
        if (continuation) continuation();
        return;
    }
    // Disabled at once so that a second touch during the exit cannot commit and pay out again.
    complete_panel_->setEnabled(false);
    Actions()->NodeCuteDisAppear(
        complete_panel_,
        [this, continuation]() {
            if (complete_rays_) complete_rays_->stopAllActions();
            complete_title_->HideAni();
            HideMissionComplete();
            if (continuation) continuation();
        },
        0.0f, true, false);
}

// ---- the new-mission pop-up -------------------------------------------------------------------------

void MissionView::RefreshMissionCome(GameMission *mission) {
    if (!mission) {
        GAME_CHECK_FAILED();
        return;
    }
    if (come_count_ && mission->mission_info())
        come_count_->setString(mission->mission_info()->process_info().GetProcessInfo());
    const EGameMissionType type = mission->mission_type();
    // The pop-up closes by itself. It stays 2.4 s, fades for 0.2 s, accepts the mission and checks
    // for the next one 0.4 s later, about 3 s in all. The mission type is captured instead of the
    // pointer, and the mission is looked up again when it is accepted.
    Callback show = [this, type]() {
        EnterMissionCome();
        DelayCall(kComeShows, [this, type]() {
            ExitMissionCome([this, type]() {
                if (GameMission *accepted = Mission(type)) accepted->Accept();
                DelayCall(kComeAcceptedCheck, [this]() { CheckMission(false); });
            });
        });
    };
    if (IsShowMissionList()) {
        // An open board is closed first, and the pop-up is its continuation. The 2.4 s therefore
        // count from the moment the pop-up appears, not from this call.
        ExitMissionCheck(show);
    } else {
        show();
    }
}

void MissionView::EnterMissionCome() {
    ShowMissionCome();
    if (come_rays_) {
        come_rays_->stopAllActions();
        come_rays_->setRotation(0.0f);
        // ExitMissionCome fades the rays out, so their opacity has to be restored or the second
        // pop-up would have none.
        come_rays_->setOpacity(255);
        come_rays_->runAction(TurnForever(kComeRaysTurn));
    }
    come_card_->GoInitialPos();
    come_card_->GoInitialScale();
    // The card and its parts are hidden, then appear in steps: the card at once, the picture after
    // 0.2 s, the type and the count after 0.4 s.
    SetShown(come_card_->node(), false);
    for (engine::Node *node :
         {static_cast<engine::Node *>(come_content_), static_cast<engine::Node *>(come_type_),
          static_cast<engine::Node *>(come_count_)})
        SetShown(node, false);
    CuteAppear(come_card_->node(), 0.0f);
    CuteAppear(come_content_, kPopInStep);
    CuteAppear(come_type_, kComeCountIn);
    CuteAppear(come_count_, kComeCountIn);
    PlaySound(kAudioPanelShow);
}

void MissionView::ExitMissionCome(const Callback &continuation) {
    PlaySound(kAudioPanelHide);
    auto hide = [this, continuation]() {
        LookUpFrameMenu();
        HideMissionCome();
        if (continuation) continuation();
    };
    if (!come_rays_) {
        hide();
        return;
    }
    // The fade is applied to the rays alone. The card is their sibling and disappears with the
    // whole node when the callback hides it.
    Actions()->FadeOutNode(come_rays_, kPopInStep, engine::CallFunc::create(hide), false);
}

// ---- the progress tips ------------------------------------------------------------------------------

void MissionView::RefreshMissionTips(GameMission *mission) {
    if (!mission || !(mission->IsAccept() || mission->IsFulfil())) return;
    // The tip waits 3 s for each one already queued, counted before it joins the queue itself:
    // with two ahead it waits 6 s, with none it shows at once.
    const float wait = static_cast<float>(tip_queue_.size()) * kTipSpacing;
    const EGameMissionType type = mission->mission_type();
    tip_queue_.push_back(type);
    DelayCall(wait, [this, type]() { ShowTip(type); });
}

void MissionView::ShowTip(EGameMissionType type) {
    GameMission *mission = Mission(type);
    // The progress is read when the tip shows and not when it was requested, so a tip that has
    // waited gives the current count.
    if (tip_count_ && mission && mission->mission_info())
        tip_count_->setString(mission->mission_info()->process_info().GetProcessInfo());
    EnterMissionTips();
    DelayCall(kTipPulse, [this]() {
        if (!tip_count_) return;
        tip_count_->setScale(0.6f);
        Actions()->PulseNode(tip_count_, 1.0f, 0.6f, 0.8f, false, true, nullptr);
    });
    // The exit starts 2.5 s after the tip appeared, which leaves the last 0.5 s of its 3 s slot
    // for sliding out before the next tip is due.
    DelayCall(kTipSpacing - kTipPulse, [this]() {
        ExitMissionTips();
        // RefreshData may have emptied the queue meanwhile.
        if (!tip_queue_.empty()) tip_queue_.pop_front();
    });
}

void MissionView::EnterMissionTips() {
    if (!tip_node_->node()) return;
    ShowMissionTips();
    if (tip_particle_) tip_particle_->stopSystem();
    const engine::Vec2 home = tip_node_->initial_pos();
    const engine::Vec2 scale(tip_node_->initial_scale_x(), tip_node_->initial_scale_y());
    // The tip grows from nothing while it slides in from 300 to the right of its place: with its
    // place at (100, 200) it starts at (400, 200). Start and end come from the initial values, so
    // an interrupted slide does not shift later tips. The particles restart when it has arrived.
    Actions()->MenuIn(tip_node_->node(), engine::Vec2::ZERO, home + engine::Vec2(kTipOffsetX, 0.0f), scale,
                      home, engine::CallFunc::create([this]() {
                          if (tip_particle_) tip_particle_->resetSystem();
                      }),
                      0.0f);
}

void MissionView::ExitMissionTips() {
    if (!tip_node_->node()) return;
    const engine::Vec2 home = tip_node_->initial_pos();
    const engine::Vec2 scale(tip_node_->initial_scale_x(), tip_node_->initial_scale_y());
    // The way in is reversed, and the tip is hidden when the slide has finished, not before, so
    // that the movement can be seen.
    Actions()->MenuOut(tip_node_->node(), scale, home, engine::Vec2::ZERO,
                       home + engine::Vec2(kTipOffsetX, 0.0f),
                       engine::CallFunc::create([this]() { HideMissionTips(); }), 0.0f, true, kTipSlide);
}

// ---- cool-down over ---------------------------------------------------------------------------------

void MissionView::MissionCooldownComplete(GameMission *mission) {
    engine::Log::debug(kGameLogTag, "MissionView::MissionCooldownComplete");
    RuntimeInfo *runtime = RuntimeInfo::SharedRuntimeInfo();
    // The end of a cool-down is acted on only in the selection state of the selection screen;
    // elsewhere it is just logged.
    if (!mission || !runtime->IsGameSelectScreen() || !runtime->IsGameSelectState()) return;
    if (!runtime->paused()) {
        const StaticMission *row =
            mission->mission_info() ? mission->mission_info()->static_mission() : nullptr;
        // The new-mission notification is withdrawn when the game is running, as the player will
        // see the mission on screen. While paused it is left in place.
        if (row) UserInfo::SharedUserInfo()->RemoveNewMissionNotification(row->class_id());
    }
    if (IsShowMissionList()) {
        // The list is reloaded because a mission that has finished cooling may change what is
        // displayed. An open board is closed first, so the check runs with the screen free for a
        // pop-up.
        ExitMissionCheck([this]() { CheckMission(true); });
    } else {
        CheckMission(true);
    }
}
