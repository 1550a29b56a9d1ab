/*
 * Keeps a fixed set of bubble armatures floating up from a widget and lets the user burst them.
 * The bubbles are children of the widget, tagged with their index, and each runs its own endless
 * loop: BubbleEffect places it, waits, shows it, lets it rise and sway, then calls itself again.
 * TouchBubble only switches a bubble to its burst animation; the movement listener reacts to that
 * animation, plays the sound and sends the bubble into a new loop. InitBubbleMachine must come
 * before Start, which finds the bubbles by tag.
 */
#include "Implementary/GameObject/Goods/BubbleMachine.h"

#include <memory>

#include "GameAudioManager.h"
#include "Implementary/Data/Static/Ani.h"
#include "Implementary/Data/Static/AniTbl.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/AnimationTools.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/Bone.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kStartStep = 0.7f;
constexpr float kStartBelow = 250.0f;
constexpr float kRiseAbove = 80.0f;
constexpr float kBurstSoundDelay = 0.3f;
constexpr float kRefloatDelay = 1.0f;
constexpr float kRefloatStart = 1.6f;
constexpr float kProgressDelay = 0.5f;
const engine::Vec2 kParked(0.0f, 2000.0f);
const engine::Vec2 kProgressOffset(80.0f, 40.0f);
const char *const kTouchBone = "paopao";
const char *const kSource = "Classes/Implementary/GameObject/Goods/BubbleMachine";

AnimationTools *Animations() {
    return AnimationTools::SharedAnimationTools();
}

engine::Size DesignSize() {
    engine::GLView *view = engine::Director::getInstance()->getOpenGLView();
    return view ? view->getDesignResolutionSize() : engine::Size(640.0f, 960.0f);
}

std::string MovementOf(int ani_id) {
    const Ani *row = AniTbl::SharedAniTbl()->ani(ani_id);
    return row ? row->ani_name() : std::string();
}

// True only while the movement is running, so a burst that has finished no longer counts.
bool Plays(engine::Armature *bubble, int ani_id) {
    return bubble->getAnimation() && bubble->getAnimation()->isPlaying() &&
           bubble->getAnimation()->getCurrentMovementID() == MovementOf(ani_id);
}

}  // namespace

BubbleMachine::BubbleMachine() = default;

BubbleMachine::~BubbleMachine() = default;

// The name passed in goes into the failure record, so it shows which caller missed the bubble. A
// child with the right tag but another type also gives null.
engine::Armature *BubbleMachine::Bubble(int index, const char *function) const {
    auto *bubble = node_ ? dynamic_cast<engine::Armature *>(node_->getChildByTag(index)) : nullptr;
    if (!bubble) WriteFailedCheck(kSource, function, __LINE__);
    return bubble;
}

void BubbleMachine::InitBubbleMachine(engine::ui::Widget *widget, bool record) {
    InitObj(widget, record);
    // Without a widget the object is still bound, but no bubbles are made.
    if (!widget) return;
    std::shared_ptr<GameObject *> life = this->life();
    for (int i = 0; i < bubble_count_; ++i) {
        engine::Armature *bubble =
            Animations()->AddAnimationAndPlay(kAniBubble, widget, engine::Vec2(0.0f, 0.0f));
        if (!bubble) {
            GAME_CHECK_FAILED();
            // A bubble that could not be made leaves a gap in the tags; later loops record the
            // failure and skip that index.
            continue;
        }
        bubble->setTag(i);
        bubble->setVisible(false);
        bubble->getAnimation()->setMovementEventCallFunc(
            [life](engine::Armature *armature, engine::MovementEventType type, const std::string &movement) {
                // The armature's callback may fire after the machine is gone; the shared life
                // pointer is then null and the event is dropped.
                if (auto *self = static_cast<BubbleMachine *>(*life))
                    self->AnimationMovementEventListener(armature, type, movement);
            });
    }
    SetVisible(false);
}

void BubbleMachine::Start() {
    SetVisible(true);
    for (int i = 0; i < bubble_count_; ++i) {
        // Staggers the bubbles by 0.7 seconds: index 0 starts at once, index 1 after 0.7 and index
        // 2 after 1.4.
        if (engine::Armature *bubble = Bubble(i, "Start"))
            BubbleEffect(bubble, kStartStep * static_cast<float>(i));
    }
}

void BubbleMachine::End() {
    SetVisible(false);
    for (int i = 0; i < bubble_count_; ++i) {
        engine::Armature *bubble = Bubble(i, "End");
        if (!bubble) continue;
        bubble->setVisible(false);
        bubble->setPosition(engine::Vec2(0.0f, 0.0f));
    }
}

// Start can follow directly because BubbleEffect stops a bubble's earlier actions before giving it
// new ones.
void BubbleMachine::ReStart() {
    End();
    Start();
}

void BubbleMachine::BubbleEffect(engine::Armature *bubble, float delay) {
    auto *widget = dynamic_cast<engine::ui::Widget *>(node_);
    if (!bubble || !widget) return;
    // Ends the loop still running on this bubble; otherwise two sets of moves would add up on it.
    bubble->stopAllActions();
    bubble->setVisible(true);
    // Transparent rather than invisible: the bubble waits out its delay unseen, and the show step
    // only has to restore the opacity.
    bubble->setOpacity(0);
    const engine::Size size = widget->getContentSize();
    bubble->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f - kStartBelow));

    const engine::Size design = DesignSize();
    // The distance from the widget's anchor height to the top of the screen, plus 80. With a
    // design height of 960, the widget's origin at 200, a height of 100 and an anchor of 0.5 it is
    // 960 - 200 - 50 + 80 = 790.
    const float rise = design.height - widget->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)).y -
                       size.height * widget->getAnchorPoint().y + kRiseAbove;
    const float time = 5.0f + static_cast<float>(engine::Random::uniformInt(0, 4));
    const float half = design.width / 2.0f;
    // Each sway may be wider than the last: a design width of 640 gives 80, 160, 240 and 320.
    const int widths[] = {static_cast<int>(half * 0.25f), static_cast<int>(half * 0.5f),
                          static_cast<int>(half * 0.75f), static_cast<int>(half)};
    // The shares add up to 1, so the four sways last as long as the rise; a rise of 5 seconds
    // splits into 0.5, 1, 1.5 and 2.
    const float shares[] = {0.1f, 0.2f, 0.3f, 0.4f};
    std::vector<engine::FiniteTimeAction *> sways;
    for (int k = 0; k < 4; ++k) {
        // At least 1, so that the upper bound w - 1 never falls below 0.
        const int w = widths[k] > 0 ? widths[k] : 1;
        // Centres the draw on zero: with w = 80 a draw of 0 gives -40 and a draw of 79 gives 39.
        // The moves are relative, so the sways add up instead of returning to the middle.
        const int dx = engine::Random::uniformInt(0, w - 1) - w / 2;
        sways.push_back(engine::EaseSineInOut::create(
            engine::MoveBy::create(time * shares[k], engine::Vec2(static_cast<float>(dx), 0.0f))));
    }
    std::shared_ptr<GameObject *> life = this->life();
    // Runs as an action of the bubble itself, so the plain pointer is enough here. Common or rare
    // is drawn afresh on every loop.
    engine::CallFunc *show = engine::CallFunc::create([bubble] {
        bubble->setOpacity(255);
        Animations()->PlayAnimation(bubble,
                                    engine::Random::uniformInt(0, 4) == 1 ? kAniRareBubble : kAniBubble);
    });
    // The machine, unlike the bubble, may be gone by now, hence the life pointer. The next loop
    // starts without a delay.
    engine::CallFunc *again = engine::CallFunc::create([life, bubble] {
        if (auto *self = static_cast<BubbleMachine *>(*life)) self->BubbleEffect(bubble, 0.0f);
    });
    bubble->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), show,
         engine::Spawn::create(
             {engine::EaseSineIn::create(engine::MoveBy::create(time, engine::Vec2(0.0f, rise))),
              engine::Sequence::create(sways)}),
         again}));
}

// Expects the point in world coordinates. Returns true only when a rare bubble was burst; a common
// one bursts too but gives false.
bool BubbleMachine::TouchBubble(const engine::Vec2 &point) {
    // Goes from the highest index down, so where bubbles overlap the later one takes the touch,
    // and at most one bursts per call.
    for (int i = bubble_count_ - 1; i >= 0; --i) {
        engine::Armature *bubble = Bubble(i, "TouchBubble");
        if (!bubble) continue;
        engine::Bone *bone = bubble->getBone(kTouchBone);
        engine::Node *display = bone ? bone->getDisplayRenderNode() : nullptr;
        if (!display) {
            WriteFailedCheck(kSource, "TouchBubble", __LINE__);
            continue;
        }
        // A bursting bubble is passed over, so it cannot be burst twice and one beneath it can
        // still be hit.
        if (Plays(bubble, kAniBubbleBurst) || Plays(bubble, kAniRareBubbleBurst)) continue;
        const engine::Vec2 origin = display->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
        const engine::Size size = display->getContentSize();
        if (!engine::Rect(origin.x, origin.y, size.width, size.height).containsPoint(point)) continue;
        if (Plays(bubble, kAniBubble)) {
            Animations()->PlayAnimation(bubble, kAniBubbleBurst);
            return false;
        }
        // A bubble under the point that plays neither floating movement ends the search without a
        // burst.
        if (!Plays(bubble, kAniRareBubble)) return false;
        Animations()->PlayAnimation(bubble, kAniRareBubbleBurst);
        // Taken now and captured by value, because the bubble may have moved when the progress is
        // added half a second later.
        const engine::Vec2 from = bubble->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)) + kProgressOffset;
        if (engine::Scene *screen = engine::Director::getInstance()->getRunningScene()) {
            ActionCollection::SharedActionCollection()->DelayTimeFunc(
                screen, kProgressDelay, engine::CallFunc::create([from] {
                    RuntimeInfo::SharedEconomyManager()->AddUserProgress(kRareProgress, from);
                }));
        }
        return true;
    }
    return false;
}

void BubbleMachine::AnimationMovementEventListener(engine::Armature *bubble, engine::MovementEventType type,
                                                   const std::string &movement_name) {
    // Floating movements raise events too; only the two bursts matter here.
    if (!bubble ||
        (movement_name != MovementOf(kAniBubbleBurst) && movement_name != MovementOf(kAniRareBubbleBurst)))
        return;
    if (type == engine::MovementEventType::START) {
        if (engine::Scene *screen = engine::Director::getInstance()->getRunningScene()) {
            ActionCollection::SharedActionCollection()->DelayTimeFunc(
                screen, kBurstSoundDelay, engine::CallFunc::create([] {
                    GameAudioManager::SharedGameAudioManager()->PlayEffect(kBurstSound, false);
                }));
        }
    } else if (type == engine::MovementEventType::COMPLETE && node_) {
        // On the machine's node, which holds the bubble: the bubble is there when it runs.
        std::shared_ptr<GameObject *> life = this->life();
        ActionCollection::SharedActionCollection()->DelayTimeFunc(
            node_, kRefloatDelay, engine::CallFunc::create([life, bubble] {
                auto *self = static_cast<BubbleMachine *>(*life);
                if (!self) return;
                bubble->setPosition(kParked);
                // The start delay comes on top of the wait before this call: 1 + 1.6 = 2.6 seconds
                // from the end of the burst until the bubble shows again.
                self->BubbleEffect(bubble, kRefloatStart);
            }));
    }
}
