/*
 * Draws the tutorial's guidance: a pointing hand, a covering layer with a hole that forces one
 * touch, a pool of markers, and a manager figure who speaks in a bubble. StartForceTips combines
 * the cover, the hand and the manager, and OnForceTouch sorts touches into those inside the wanted
 * rectangle and those outside it. The hand, the cover and the markers live in one tips panel, so
 * fading that panel hides whichever of them is showing. Positions come in as world coordinates and
 * are converted to the space of the node that uses them. InitView must run before any tip is
 * started, because it creates the wrapper objects that the other methods use.
 */
#include "Implementary/Screen/Menu/TutorView.h"

#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/GameAniEventObject.h"
#include "Implementary/GameObject/GameAniObject.h"
#include "Implementary/GameObject/GameControlObject.h"
#include "Implementary/GameObject/GameObject.h"
#include "Implementary/GameObject/Mission/MissionCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/AnimationTools.h"
#include "Implementary/Screen/Play/MissionView.h"
#include "Implementary/Screen/ViewChild.h"
#include "Implementary/Screen/ViewManager.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/ActionCollection.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/Armature.h"
#include "engine/base/Vec3.h"
#include "engine/scene/ClippingNode.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

const int kHandZOrder = 100;
// First of six consecutive hand movements: StartHandTips adds the hand type, so type 3 plays 565.
// The range ends at 567, just before the press movement.
const int kAniHandFirst = 562;
const int kAniHandPress = 568;
const int kAniHandLetGo = 569;
const int kAniMarker = 570;
const int kAniMarkerRing = 571;
const int kAniOtherMarker = 0;
const int kAniManagerIdle = 560;
const int kAniManagerTalk = 561;
const float kTipsFade = 0.2f;
const float kAutoHandEnd = 1.5f;
const float kHandDrag = 1.0f;
const float kHandBack = 0.8f;
const float kForceGuard = 1.0f;
const float kAlphaThreshold = 0.5f;
const float kTalkAfterEntrance = 0.1f;
const float kWordsFadeInDelay = 0.2f;
const float kWordsFadeIn = 0.2f;
const float kIdleAfterTalk = 6.0f;
const float kBustOutDelay = 0.5f;
const float kMirrorShift = 350.0f;
const float kReminderAsk = 30.0f;
const float kReminderEnd = 4.0f;

using view_shortcuts::Actions;

void PlaySound(EAudioId id) {
    GameAudioManager::SharedGameAudioManager()->PlayEffect(id);
}

void SetShown(engine::Node *node, bool shown) {
    if (node) node->setVisible(shown);
}

// How a hand of types 0 and 1 and one of types 2 and up turn for each direction.
struct Turn {
    // The kind selects which of the next two fields counts: angle for kRotate, rotation3d for
    // kRotate3D. The mirror flag is applied separately, whatever the kind.
    enum Kind { kNone, kRotate, kRotate3D } kind;
    float angle;
    engine::Vec3 rotation3d;
    bool mirror;
};
// Indexed by the direction value, so the order of the rows must follow that enum. Type 1 with
// direction 4 gives a rotation of -90 degrees.
const Turn kHandTurnsLow[] = {
    {Turn::kRotate, -45.0f, {}, false},
    {Turn::kNone, 0.0f, {}, false},
    {Turn::kRotate3D, 0.0f, {0.0f, 180.0f, -45.0f}, false},
    {Turn::kRotate, 135.0f, {}, true},
    {Turn::kRotate, -90.0f, {}, false},
    {Turn::kRotate, 180.0f, {}, true},
    {Turn::kNone, 0.0f, {}, false},
    {Turn::kRotate3D, 0.0f, {0.0f, 180.0f, 0.0f}, false},
};
const Turn kHandTurnsHigh[] = {
    {Turn::kRotate3D, 0.0f, {0.0f, 0.0f, 90.0f}, false},
    {Turn::kRotate3D, 0.0f, {0.0f, 180.0f, 45.0f}, false},
    {Turn::kRotate3D, 0.0f, {0.0f, 0.0f, -45.0f}, false},
    {Turn::kRotate3D, 0.0f, {0.0f, 0.0f, -90.0f}, false},
    {Turn::kRotate3D, 0.0f, {0.0f, 180.0f, -45.0f}, false},
    {Turn::kRotate3D, 0.0f, {0.0f, 0.0f, 45.0f}, false},
    {Turn::kRotate3D, 0.0f, {0.0f, 180.0f, 0.0f}, false},
    {Turn::kNone, 0.0f, {}, false},
};
// A marker's rotation for each direction.
const float kMarkerTurns[] = {180.0f, 135.0f, -135.0f, 0.0f, 45.0f, -45.0f, 90.0f, -90.0f};
// Must equal the length of the three tables above, since it is the only bound checked before they
// are indexed.
const int kDirections = 8;

// Creates a wrapper and retains it for the view; Release gives it back. Without a node the wrapper
// still exists but is not bound, which is why later code tests node() and not the wrapper.
template <typename T>
T *Bound(engine::Node *node, bool record) {
    T *object = T::Create();
    object->retain();
    if (node) object->InitObj(node, record);
    return object;
}

// Clear comes before release so that the wrapper lets go of its node even if someone else still
// holds the wrapper. The pointer is set to null, so a second call does nothing.
template <typename T>
void Release(T *&object) {
    if (!object) return;
    object->Clear();
    object->release();
    object = nullptr;
}

// With no node to convert for, the world position is passed through unchanged.
engine::Vec2 ToSpace(engine::Node *node, const engine::Vec2 &world) {
    return node ? node->convertToNodeSpace(world) : world;
}

}  // namespace

TutorView::TutorView(EViewId id) : ViewLogic(id) {}

TutorView::~TutorView() {
    ClearRealInstructionElements();
    // The objects let go of their nodes first: the clipping node holds the force layer.
    Release(hand_);
    Release(force_layer_);
    Release(manager_node_);
    Release(manager_);
    Release(speech_node_);
    // The view holds its own reference besides the parent's, so the node is both detached and
    // released.
    if (force_clip_) {
        force_clip_->removeFromParent();
        force_clip_->release();
    }
}

void TutorView::InitView(engine::Node *root) {
    ViewLogic::InitView(root);
    tips_panel_ = ViewChild<engine::ui::Layout>(root, "Panel_tips");
    // Only the panel's background becomes transparent; the panel stays the container for the hand,
    // the markers and the cover.
    if (tips_panel_) tips_panel_->setBackGroundColorOpacity(0);
    auto *hand = ViewChild<engine::Armature>(tips_panel_, "ani_hand");
    instruction_panel_ = ViewChild<engine::ui::Layout>(tips_panel_, "Panel_instruction");
    // Keeps the hand above its siblings, including the clipping node that StartForceTips adds to
    // the same panel later.
    if (hand) hand->setLocalZOrder(kHandZOrder);
    hand_ = GameAniEventObject::Create();
    hand_->retain();
    if (hand) hand_->InitAniEventObj(hand, false);

    auto *force = ViewChild<engine::ui::Layout>(tips_panel_, "Panel_forcetips");
    force_layer_ = Bound<GameControlObject>(force, true);
    if (force) {
        // The layer starts hidden in its own right. StartForceTips shows it once when it moves it
        // into the clipping node; from then on the clipping node's visibility decides.
        force->setVisible(false);
        force->setTouchEnabled(true);
        force->addTouchEventListener([this, force](engine::Ref *, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::BEGAN)
                OnForceTouch(force->getTouchBeganPosition());
        });
    }

    auto *manager_node = ViewChild<engine::Node>(root, "Node_manager");
    auto *manager = ViewChild<engine::Armature>(manager_node, "ani_manager");
    manager_ = GameAniObject::Create();
    manager_->retain();
    if (manager) manager_->InitAniObj(manager, false);
    auto *speech = ViewChild<engine::Node>(manager_node, "Node_tips");
    speech_bubble_ = ViewChild<engine::ui::ImageView>(speech, "Image_tips");
    speech_text_ = ViewChild<engine::ui::Text>(speech, "Text_words");
    speech_node_ = Bound<GameObject>(speech, true);
    // The speech node and the manager node are bound with record set; EnterManagerTips returns
    // both to their initial scale and places the bubble from its initial position.
    manager_node_ = Bound<GameObject>(manager_node, true);
}

// Puts everything back to hidden at once, without fades. Markers return to the pool and are not
// destroyed.
void TutorView::RefreshData() {
    HideTips();
    HideForceTips();
    ClearAllInstructions();
    HideManagerBust();
    HideManagerTips();
}

void TutorView::Dispose() {
    ClearRealInstructionElements();
}

// ---- visibility -------------------------------------------------------------------------------------

void TutorView::ShowTips() {
    SetShown(tips_panel_, true);
}

void TutorView::HideTips() {
    SetShown(tips_panel_, false);
}

void TutorView::EnterTutorTips() {
    ShowTips();
    if (tips_panel_) Actions()->FadeInNode(tips_panel_, true, kTipsFade, nullptr, true);
}

void TutorView::ExitTutorTips() {
    if (!tips_panel_ || !tips_panel_->isVisible()) return;
    // The panel is hidden only when the fade has ended, so it still counts as visible for those
    // 0.2 seconds. Once it is hidden, another call returns at the test above.
    Actions()->FadeOutNode(tips_panel_, kTipsFade, engine::CallFunc::create([this]() { HideTips(); }), true);
}

void TutorView::ShowTipsInstruction() {
    SetShown(instruction_panel_, true);
}

void TutorView::HideTipsInstruction() {
    SetShown(instruction_panel_, false);
}

void TutorView::ShowTipsHand() {
    SetShown(hand_->node(), true);
}

void TutorView::HideTipsHand() {
    SetShown(hand_->node(), false);
}

bool TutorView::IsOnHandTips() const {
    return hand_->node() && hand_->node()->isVisible();
}

void TutorView::ShowForceTips() {
    SetShown(force_clip_, true);
}

void TutorView::HideForceTips() {
    // Before the first forced tip there is no clipping node, and the layer is still hidden from
    // InitView.
    if (!force_clip_) return;
    force_clip_->setVisible(false);
    // Disabled as well as hidden; StartForceTips enables it again after its guard time.
    if (force_layer_->widget_node()) force_layer_->widget_node()->setEnabled(false);
}

void TutorView::ShowManagerBust() {
    if (!manager_node_->node()) return;
    manager_node_->node()->setVisible(true);
    // Full opacity is restored, so that a fade from an earlier exit does not carry over.
    manager_node_->node()->setOpacity(255);
}

void TutorView::HideManagerBust() {
    SetShown(manager_node_ ? manager_node_->node() : nullptr, false);
}

void TutorView::ShowManagerTips() {
    SetShown(speech_node_->node(), true);
}

void TutorView::HideManagerTips() {
    SetShown(speech_node_ ? speech_node_->node() : nullptr, false);
}

// ---- hand tips --------------------------------------------------------------------------------------

void TutorView::StartHandTips(const engine::Vec2 &position, const ETipsHandType &type,
                              const ETipsDirection &direction) {
    // The hand and the markers exclude each other: starting one hides the other inside the shared
    // panel.
    EnterTutorTips();
    ShowTipsHand();
    HideTipsInstruction();
    engine::Node *hand = hand_->node();
    if (!hand) return;
    if (type >= kTipsHandType0 && type <= kTipsHandType5)
        AnimationTools::SharedAnimationTools()->PlayAnimation(hand_->armature(), kAniHandFirst + type);
    hand->setPosition(ToSpace(hand->getParent(), position));
    // Scale and both kinds of rotation stay on the node from the last tip, so they are cleared
    // before the new turn is applied.
    hand->setScale(1.0f, 1.0f);
    hand_->GoRotate({0.0f, 0.0f});
    hand->setRotation3D(engine::Vec3(0.0f, 0.0f, 0.0f));
    // A direction outside the tables is allowed and leaves the hand upright.
    if (direction < 0 || direction >= kDirections) return;
    // Types 0 and 1 use the first table, higher types the second. Type 2 with direction 3 takes
    // the fourth row of the second table, a 3D rotation of -90 degrees about z.
    const Turn &turn = type <= kTipsHandType1 ? kHandTurnsLow[direction] : kHandTurnsHigh[direction];
    if (turn.kind == Turn::kRotate) hand_->GoRotate({turn.angle, turn.angle});
    if (turn.kind == Turn::kRotate3D) hand->setRotation3D(turn.rotation3d);
    if (turn.mirror) hand->setScale(-1.0f, -1.0f);
}

void TutorView::AutoHandTips(const engine::Vec2 &position, const ETipsHandType &type,
                             const ETipsDirection &direction) {
    if (IsOnHandTips()) return;
    StartHandTips(position, type, direction);
    DelayCall(kAutoHandEnd, [this]() { EndHandTips(); });
}

void TutorView::EndHandTips() {
    // The drag demonstration restarts itself after every round, so it has to be stopped here and
    // not just faded out.
    hand_->StopAll();
    ExitTutorTips();
}

void TutorView::StartHandTipsForMove(const engine::Vec2 &from, const engine::Vec2 &to) {
    EnterTutorTips();
    ShowTipsHand();
    HideTipsInstruction();
    // Both ends are converted once, here; MoveHandTips works in the parent's space and hands the
    // same two points on from round to round.
    engine::Node *parent = hand_->node() ? hand_->node()->getParent() : nullptr;
    MoveHandTips(ToSpace(parent, from), ToSpace(parent, to));
}

// Shows one drag and then calls itself again: press at the start, 1.0 second to the target, let
// go, 0.8 seconds back. It repeats until EndHandTips stops the hand.
void TutorView::MoveHandTips(const engine::Vec2 &from, const engine::Vec2 &to) {
    engine::Node *hand = hand_->node();
    if (!hand) return;
    hand->setPosition(from);
    hand->setScale(1.0f, 1.0f);
    hand_->GoRotate({0.0f, 0.0f});
    hand->setRotation3D(engine::Vec3(0.0f, 0.0f, 0.0f));
    // Ends whatever the hand was still doing, so that two rounds cannot move it at the same time.
    hand_->StopAll();
    hand_->PlayMovementEventAni(kAniHandPress, [this, hand, from, to](engine::MovementEventType type) {
        // The movement reports other events too; the drag may begin only when the press has played
        // to its end.
        if (type != engine::MovementEventType::COMPLETE) return;
        hand->runAction(engine::Sequence::create(
            {engine::MoveTo::create(kHandDrag, to), engine::CallFunc::create([this]() {
                 AnimationTools::SharedAnimationTools()->PlayAnimation(hand_->armature(), kAniHandLetGo);
             }),
             engine::MoveTo::create(kHandBack, from),
             engine::CallFunc::create([this, from, to]() { MoveHandTips(from, to); })}));
    });
}

// ---- force tips -------------------------------------------------------------------------------------

void TutorView::StartForceTips(engine::Node *stencil, const engine::Rect &world_rect, const std::string &text,
                               const EAudioId &sound, const ETipsHandType &type,
                               const ETipsDirection &direction, const Callback &callback, bool mirrored) {
    engine::ui::Widget *layer = force_layer_->widget_node();
    // Built on the first forced tip, then kept and reused; later tips only exchange the stencil.
    if (!force_clip_ && layer && tips_panel_) {
        const engine::Size size = layer->getContentSize();
        force_clip_ = engine::ClippingNode::create();
        force_clip_->retain();
        force_clip_->setContentSize(size);
        force_clip_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        force_clip_->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        // Inverted clipping draws the layer everywhere except where the stencil is, which leaves
        // the hole over the wanted spot.
        force_clip_->setInverted(true);
        force_clip_->setAlphaThreshold(kAlphaThreshold);
        layer->setVisible(true);
        // Removing the layer from its parent drops the parent's reference, so this one keeps it
        // alive until the clipping node has taken it.
        layer->retain();
        layer->removeFromParent();
        layer->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        force_clip_->addChild(layer);
        layer->release();
        tips_panel_->addChild(force_clip_);
    }
    // Kept in world coordinates, because OnForceTouch compares it directly with the touch point.
    force_rect_ = world_rect;
    stencil_ = stencil;
    if (stencil) {
        // Saved before the stencil is moved, as EndForceTips puts it back there. A tip must
        // therefore be ended before the same stencil is used for another.
        stencil_home_ = stencil->getPosition();
        // The middle of the wanted rectangle: an origin of (100, 200) with a size of 80 by 40
        // gives (140, 220). The hand is aimed at the same point below.
        const engine::Vec2 centre(world_rect.origin.x + world_rect.size.width * 0.5f,
                                  world_rect.origin.y + world_rect.size.height * 0.5f);
        stencil->setPosition(ToSpace(tips_panel_, centre));
        if (force_clip_) force_clip_->setStencil(stencil);
    }
    ShowForceTips();
    StartHandTips(engine::Vec2(world_rect.getMidX(), world_rect.getMidY()), type, direction);
    EnterManagerTips(text, sound, mirrored);
    force_callback_ = callback;
    if (layer) {
        // For the first second the layer is disabled, so a tap left over from the step before does
        // not trigger the callback.
        layer->setEnabled(false);
        DelayCall(kForceGuard, [layer]() { layer->setEnabled(true); });
    }
    ViewManager::SharedLayoutManager()->ResetZOrder(kViewTutor);
    ViewManager::SharedLayoutManager()->ResetZOrder(kViewShop);
}

void TutorView::OnForceTouch(const engine::Vec2 &point) {
    // Leaves out a touch that arrives when the tip is already hidden.
    if (!force_clip_ || !force_clip_->isVisible()) return;
    if (force_rect_.containsPoint(point)) {
        // The callback does not end the tip by itself; whoever started it has to call
        // EndForceTips.
        if (force_callback_) force_callback_();
    } else {
        // A touch elsewhere makes the manager repeat the hint. While the bubble is still open,
        // ManagerTalk returns without doing anything.
        ManagerTalk();
    }
}

void TutorView::EndForceTips() {
    HideForceTips();
    EndHandTips();
    if (force_clip_) {
        // The stencil goes back to its own position before the references are dropped. Clearing
        // stencil_ keeps a later call from moving it again.
        if (stencil_) stencil_->setPosition(stencil_home_);
        force_clip_->setStencil(nullptr);
        stencil_ = nullptr;
    }
    ExitManagerTips();
}

// ---- instruction markers ----------------------------------------------------------------------------

void TutorView::StartInstructionTips() {
    EnterTutorTips();
    ShowTipsInstruction();
    HideTipsHand();
}

void TutorView::EndInstructionTips() {
    // Hides the panel but keeps the ids and their markers in use. RemoveInstructionTips or
    // ClearAllInstructions frees them.
    ExitTutorTips();
}

// The marker carries a reference for the pool besides the panel's own;
// ClearRealInstructionElements releases it. Null means that the animation could not be made.
engine::Armature *TutorView::MakeMarker() {
    // Markers beyond the pool come from the pool's own entry, which has both marker movements.
    engine::Armature *marker = AnimationTools::SharedAnimationTools()->AddAnimationAndPlay(
        kAniMarker, instruction_panel_, engine::Vec2::ZERO);
    if (!marker) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    marker->retain();
    return marker;
}

// Replaces the whole pool, so ids that were in use are forgotten. Markers that cannot be made are
// skipped, which can leave fewer than count; a negative count is reported and leaves the pool
// empty.
void TutorView::InitRealInstructionElements(int count) {
    if (count < 0) GAME_CHECK_FAILED();
    ClearRealInstructionElements();
    for (int i = 0; i < count; ++i) {
        engine::Armature *marker = MakeMarker();
        if (!marker) continue;
        marker->setVisible(false);
        instruction_pool_.push_back({marker, false});
    }
}

// Takes the first free marker and grows the pool when there is none: with three markers all in
// use, the next call makes a fourth, which stays in the pool for later use.
engine::Armature *TutorView::UseRealInstructionElement() {
    for (RealInstructionElement &entry : instruction_pool_) {
        if (entry.in_use) continue;
        entry.in_use = true;
        entry.armature->setVisible(true);
        return entry.armature;
    }
    engine::Armature *marker = MakeMarker();
    if (!marker) return nullptr;
    marker->setVisible(true);
    instruction_pool_.push_back({marker, true});
    return marker;
}

// A marker that is not in the pool changes nothing.
void TutorView::ResetRealInstructionElement(engine::Armature *marker) {
    for (RealInstructionElement &entry : instruction_pool_) {
        if (entry.armature != marker) continue;
        entry.in_use = false;
        entry.armature->setVisible(false);
    }
}

// Frees the markers but leaves the table of ids alone; ClearAllInstructions empties that as well.
void TutorView::ResetRealInstructionElements() {
    for (RealInstructionElement &entry : instruction_pool_) {
        entry.in_use = false;
        entry.armature->setVisible(false);
    }
}

void TutorView::ClearRealInstructionElements() {
    for (RealInstructionElement &entry : instruction_pool_) {
        entry.armature->removeFromParent();
        entry.armature->release();
    }
    instruction_pool_.clear();
    // The ids point at the armatures just released, so this table must be emptied together with
    // the pool.
    instructions_.clear();
}

void TutorView::ClearAllInstructions() {
    ResetRealInstructionElements();
    instructions_.clear();
}

engine::Armature *TutorView::instruction(int id) const {
    auto found = instructions_.find(id);
    return found == instructions_.end() ? nullptr : found->second;
}

// True only when the id is new. Adding id 7 twice gives true and then false, and the second call
// restyles and moves the same marker. False is also the answer when no marker could be made.
bool TutorView::AddInstructionTips(int id, const engine::Vec2 &position, const ETipsInsctructionType &type,
                                   const ETipsDirection &direction) {
    engine::Armature *marker = instruction(id);
    const bool added = marker == nullptr;
    if (added) {
        marker = UseRealInstructionElement();
        if (!marker) return false;
        instructions_[id] = marker;
    }
    const int ani = type == kTipsInstruction0   ? kAniMarker
                    : type == kTipsInstruction1 ? kAniMarkerRing
                                                : kAniOtherMarker;
    AnimationTools::SharedAnimationTools()->PlayAnimation(marker, ani);
    marker->setPosition(ToSpace(instruction_panel_, position));
    // A marker from the pool may still carry its last rotation, so it is set to zero before the
    // direction is looked up. Direction 1 then turns it to 135 degrees; one out of range leaves it
    // at zero.
    marker->setRotation(0.0f);
    if (direction >= 0 && direction < kDirections) marker->setRotation(kMarkerTurns[direction]);
    return added;
}

bool TutorView::RemoveInstructionTips(int id) {
    auto found = instructions_.find(id);
    if (found == instructions_.end()) return false;
    engine::Armature *marker = found->second;
    // The id is dropped before the marker goes back, so a freed marker is not still listed under
    // its old id.
    instructions_.erase(found);
    if (!marker) {
        GAME_CHECK_FAILED();
    } else {
        ResetRealInstructionElement(marker);
    }
    return true;
}

// ---- the manager ------------------------------------------------------------------------------------

void TutorView::EnterManagerTips(const std::string &text, const EAudioId &sound, bool mirrored) {
    // Remembered because ManagerTalk plays it each time he speaks, also when a wrong touch makes
    // him repeat himself.
    speech_sound_ = sound;
    ShowManagerBust();
    // The bubble has to be hidden at this point, since ManagerTalk does nothing while it is
    // visible.
    HideManagerTips();
    manager_node_->GoInitialScale();
    speech_node_->GoInitialScale();
    SetShown(speech_text_, false);
    manager_->PlayAni(kAniManagerIdle, nullptr);
    if (engine::Node *manager = manager_->node()) manager->setScale(mirrored ? -1.0f : 1.0f, 1.0f);
    if (speech_bubble_) speech_bubble_->setScaleX(mirrored ? -1.0f : 1.0f);
    // Worked out from the recorded position and not the present one, so repeated calls do not add
    // up. A bubble at x 500 goes to 150 when mirrored and back to 500 otherwise.
    if (speech_node_->node())
        speech_node_->GoPos(speech_node_->initial_pos() - engine::Vec2(mirrored ? kMirrorShift : 0.0f, 0.0f));
    if (manager_node_->node()) {
        Actions()->NodeAppear(
            manager_node_->node(),
            [this]() {
                // He speaks 0.1 seconds after his entrance has finished; the text is set below,
                // before that can happen.
                DelayCall(kTalkAfterEntrance, [this]() {
                    ManagerTalk();
                    PlaySound(kAudioPanelShow);
                });
            },
            false);
    }
    if (speech_text_) speech_text_->setString(text);
}

void TutorView::ManagerTalk() {
    engine::Node *speech = speech_node_->node();
    engine::Node *manager = manager_node_->node();
    if (!speech || !manager || speech->isVisible()) return;
    // Cancels the idle timer of an earlier talk, which would otherwise close the new bubble too
    // soon. Other actions on this node stop too, including the loop from MissionTipsStart.
    manager->stopAllActions();
    manager_->PlayAni(kAniManagerTalk, nullptr);
    PlaySound(speech_sound_);
    speech_node_->GoInitialScale();
    Actions()->NodeElasticAppear(speech, nullptr, 0.0f, true);
    DelayCall(kWordsFadeInDelay, [this]() {
        if (speech_text_) Actions()->FadeInNode(speech_text_, true, kWordsFadeIn, nullptr, true);
    });
    // Runs on the manager's node and not through DelayCall, so that the next talk can cancel it
    // with stopAllActions.
    manager->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kIdleAfterTalk), engine::CallFunc::create([this]() { ManagerIdle(); })}));
}

void TutorView::ManagerIdle() {
    engine::Node *speech = speech_node_->node();
    if (!speech) return;
    Actions()->NodeDisAppear(
        speech,
        [this]() {
            // The bubble counts as visible until its exit has played, so a touch during the exit
            // does not start a new talk.
            HideManagerTips();
            manager_->PlayAni(kAniManagerIdle, nullptr);
        },
        true);
}

void TutorView::ExitManagerTips() {
    engine::Node *manager = manager_node_ ? manager_node_->node() : nullptr;
    // Makes the call harmless when the figure is not shown, as when EndForceTips or the reminder
    // loop asks for an exit.
    if (!manager || !manager->isVisible()) return;
    ManagerIdle();
    // The bubble starts to leave first and the figure follows half a second later; his movement
    // stops only once he is hidden.
    DelayCall(kBustOutDelay, [this, manager]() {
        Actions()->NodeDisAppear(
            manager,
            [this]() {
                HideManagerBust();
                manager_->StopAni();
            },
            false);
        PlaySound(kAudioPanelHide);
    });
}

// ---- the mission reminder ---------------------------------------------------------------------------

void TutorView::MissionTipsStart() {
    // Ends a running loop first, so there is at most one. It also means that the reminder stays
    // off when one of the conditions below fails.
    MissionTipsEnd();
    if (UserInfo::SharedUserInfo()->IsTutorProcess()) return;
    if (!RuntimeInfo::SharedRuntimeInfo()->IsGameSelectScreen()) return;
    if (!RuntimeInfo::SharedMissionCollection()->HasMissionAccept()) return;
    engine::Node *manager = manager_node_->node();
    if (!manager) return;
    // One round lasts 34 seconds: 30 of waiting, the question to the board, 4 more, then the exit,
    // which does nothing if the figure is hidden.
    engine::Action *loop = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(kReminderAsk), engine::CallFunc::create([]() {
             MissionView *board = ViewManager::SharedLayoutManager()->logic_cast<MissionView>(kViewMission);
             // The answer is not used yet: the reminder says nothing so far.
             if (board) {
                 board->IsShowMissionMenu();
             } else {
                 GAME_CHECK_FAILED();
             }
         }),
         engine::DelayTime::create(kReminderEnd),
         engine::CallFunc::create([this]() { ExitManagerTips(); })}));
    // The tag lets MissionTipsEnd stop this loop alone and leave the node's other actions running.
    loop->setTag(kMissionTipsTag);
    manager->runAction(loop);
}

void TutorView::MissionTipsEnd() {
    if (engine::Node *manager = manager_node_->node()) manager->stopActionByTag(kMissionTipsTag);
    // The figure vanishes at once here, without the exit movement of ExitManagerTips.
    HideManagerBust();
}
