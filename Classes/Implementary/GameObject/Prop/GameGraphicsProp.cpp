/*
 * Turns a drag of the tool into strokes on the boards of the graphics monsters that the handler
 * row names. A touch the base accepts sets the tool and the start point on those monsters, moves
 * in the hit state draw to the current brush point, and the end of the touch clears their drawing
 * flag. All three steps share one walk over the 307 and 314 lists, so they address the same
 * monsters. The touch moment also switches the pictures of the 314 lists and unlocks the tool,
 * while clearing the overlay locks it again.
 */
#include "Implementary/GameObject/Prop/GameGraphicsProp.h"

#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Implementary/Data/Static/StaticHandlerProp.h"
#include "Implementary/GameObject/Monster/GameGraphicsMonster.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "engine/anim/Armature.h"

GameGraphicsProp *GameGraphicsProp::Create() {
    GameGraphicsProp *prop = new GameGraphicsProp();
    prop->autorelease();
    return prop;
}

GameGraphicsProp::GameGraphicsProp() = default;

GameGraphicsProp::~GameGraphicsProp() = default;

void GameGraphicsProp::InitProp(EGamePropType type, engine::ui::Widget *widget, engine::Node *lock_badge,
                                bool record) {
    GameProp::InitProp(type, widget, lock_badge, record);
    HandlerPropDebug();
}

void GameGraphicsProp::InitProp(EGamePropType type, engine::Armature *armature, engine::Node *lock_badge,
                                engine::Node *complete_node, engine::ui::Layout *panel, bool record) {
    GameProp::InitProp(type, armature, lock_badge, complete_node, panel, record);
    // A plain pointer that this class neither retains nor releases. BrushPoint measures from it
    // and answers zero while no armature has been bound.
    armature_ = armature;
    HandlerPropDebug();
}

void GameGraphicsProp::Sleep() {
    GameProp::Sleep();
    SetVisible(false);
}

bool GameGraphicsProp::ExistFsmEvent(int event_id) const {
    return HandlerExistFsmEvent(event_id);
}

engine::Rect GameGraphicsProp::GetObjAreaInWorld() {
    return HandlerAreaInWorld();
}

// The six animation ids are slots 0 to 5 of one row lookup, in the order idle, touch, trigger,
// hit, release, done.
int GameGraphicsProp::on_idle_ani_id() const {
    return HandlerAniId(0);
}
int GameGraphicsProp::on_touch_ani_id() const {
    return HandlerAniId(1);
}
int GameGraphicsProp::on_trigger_ani_id() const {
    return HandlerAniId(2);
}
int GameGraphicsProp::on_hit_ani_id() const {
    return HandlerAniId(3);
}
int GameGraphicsProp::on_release_ani_id() const {
    return HandlerAniId(4);
}
int GameGraphicsProp::on_done_ani_id() const {
    return HandlerAniId(5);
}

// Worked example: armature at world (400, 300), anchor (0.5, 0.5), trigger rectangle at (10, 20)
// sized 60 x 40. The point is 400 - 50 + 10 + 30 = 390 across and 300 - 50 + 20 + 20 = 290 up.
// Without a handler row the rectangle counts as zero, which leaves (350, 250).
engine::Vec2 GameGraphicsProp::BrushPoint() {
    const StaticHandlerProp *handler = static_handler_prop();
    if (!armature_) return engine::Vec2::ZERO;
    engine::Node *parent = armature_->getParent();
    // getPosition is in the parent's space, so the parent converts it; an armature without a
    // parent is taken as already in world space.
    const engine::Vec2 position =
        parent ? parent->convertToWorldSpace(armature_->getPosition()) : armature_->getPosition();
    const engine::Vec2 anchor = armature_->getAnchorPoint();
    const engine::Rect trigger = handler ? handler->trigger() : engine::Rect::ZERO;
    return engine::Vec2(position.x - 100.0f * anchor.x + trigger.origin.x + trigger.size.width * 0.5f,
                        position.y - 100.0f * anchor.y + trigger.origin.y + trigger.size.height * 0.5f);
}

template <typename Step>
void GameGraphicsProp::ForEachDrawingMonster(Step step) {
    const StaticHandlerProp *handler = static_handler_prop();
    if (!handler) return;
    // The order decides for a monster named under both events: the step of its 314 list runs last,
    // so that list's choice of brush or eraser stands.
    for (int event_id : {kEventDraw, kEventDrawAndSwitch}) {
        for (const StaticEvent::EventList &list : handler->GetEvents(event_id)) {
            if (list.size() < 2) continue;
            auto *monster = dynamic_cast<GameGraphicsMonster *>(MonsterOfRowId(list[1]));
            if (!monster) {
                GAME_CHECK_FAILED();
                continue;
            }
            // A monster without a board is passed over quietly.
            if (!monster->ExistFsmEvent(GameGraphicsMonster::kEventGraphicsBoard)) continue;
            step(monster, list);
        }
    }
}

void GameGraphicsProp::TouchDrawBegin() {
    const engine::Vec2 point = BrushPoint();
    ForEachDrawingMonster([&point](GameGraphicsMonster *monster, const StaticEvent::EventList &list) {
        // A list without a third entry means the brush. Otherwise 0 is the brush and any other
        // value the eraser.
        monster->SetBrushOrEraser(list.size() < 3 || list[2] == 0);
        monster->set_is_drawing(true);
        // Replaces the point left by the previous stroke, so the new one starts where the tool is
        // now.
        monster->set_last_brush_pos(point);
    });
}

void GameGraphicsProp::TouchDrawMove() {
    const engine::Vec2 point = BrushPoint();
    ForEachDrawingMonster([&point](GameGraphicsMonster *monster, const StaticEvent::EventList &) {
        monster->DrawBoard(point);
    });
}

void GameGraphicsProp::TouchDrawEnd() {
    ForEachDrawingMonster(
        [](GameGraphicsMonster *monster, const StaticEvent::EventList &) { monster->set_is_drawing(false); });
}

bool GameGraphicsProp::UserTouchBegin(int touch_id, const engine::Vec2 &location) {
    if (!GameProp::UserTouchBegin(touch_id, location, -1)) return false;
    TouchDrawBegin();
    return true;
}

bool GameGraphicsProp::UserTouchMove(int touch_id, const engine::Vec2 &location) {
    if (!GameProp::UserTouchMove(touch_id, location) || !fsm_) return false;
    // Read after the base has handled the move, so a move that changes the state is treated under
    // the new one. In control the tool still looks for a target; only in the hit state does it
    // paint.
    switch (fsm_->current_state_id()) {
        case kStateControl:
            HandleCheckTarget();
            break;
        case kStateOnHit:
            TouchDrawMove();
            break;
        default:
            break;
    }
    return true;
}

void GameGraphicsProp::GoPos(const engine::Vec2 &point) {
    GameProp::GoPos(point);
    // The node follows the finger here, so the clamp comes after the move.
    const int state = fsm_ ? fsm_->current_state_id() : -1;
    // Moves without a touch, such as a glide home, are not clamped and may leave the range.
    if (touching_ && (state == kStateControl || state == kStateOnHit)) KeepInMoveRange();
}

bool GameGraphicsProp::UserTouchEnd(int touch_id, const engine::Vec2 &location) {
    if (!GameProp::UserTouchEnd(touch_id, location)) return false;
    // Runs in whatever state the tool is in, since the drag may end after the hit state has
    // passed.
    TouchDrawEnd();
    return true;
}

bool GameGraphicsProp::OnTouchMoment() {
    if (!GameProp::OnTouchMoment()) return false;
    locked_ = false;
    ChangeGraphicsBoard();
    ShowDebug();
    return true;
}

void GameGraphicsProp::OnTouchEvent(engine::MovementEventType type) {
    GameProp::OnTouchEvent(type);
    // Counterpart of OnReleaseEvent: the frame's buttons leave when the touch movement starts and
    // return when the release movement completes.
    if (type == engine::MovementEventType::START) ShowPropTips();
}

void GameGraphicsProp::OnReleaseEvent(engine::MovementEventType type) {
    GameProp::OnReleaseEvent(type);
    if (type == engine::MovementEventType::COMPLETE) HidePropTips();
}

void GameGraphicsProp::CollisionTargetComplete(GameNegativeObject *negative) {
    // Keeps this object alive across the base call, because its target list is written afterwards.
    KeepAlive hold(this);
    GameProp::CollisionTargetComplete(negative);
    auto *monster = dynamic_cast<GameMonster *>(negative);
    if (!monster || !monster->monster_info() || !monster->monster_info()->IsHitDone()) return;
    // Row ids are one above the monster type, so type 4 is looked up as target 5.
    if (PropTargetInfo *target = GetTargetInfo(kGameObjectMonster, monster->monster_type() + 1))
        target->done = true;
}

void GameGraphicsProp::ChangeGraphicsBoard() {
    const StaticHandlerProp *handler = static_handler_prop();
    if (!handler) return;
    for (const StaticEvent::EventList &list : handler->GetEvents(kEventDrawAndSwitch)) {
        // All three parameters are needed here: the monster, the tool (0 for the brush) and the
        // picture to switch to. Shorter lists are skipped without a report.
        if (list.size() < 4) continue;
        auto *monster = dynamic_cast<GameGraphicsMonster *>(MonsterOfRowId(list[1]));
        if (!monster) {
            GAME_CHECK_FAILED();
            continue;
        }
        monster->ChangeGraphicsBoard(list[3], list[2] == 0);
    }
}

void GameGraphicsProp::ClearOverlayGraphics() {
    const StaticHandlerProp *handler = static_handler_prop();
    if (handler) {
        for (const StaticEvent::EventList &list : handler->GetEvents(kEventClearOverlay)) {
            if (list.size() < 2) continue;
            auto *monster = dynamic_cast<GameGraphicsMonster *>(MonsterOfRowId(list[1]));
            if (!monster) {
                GAME_CHECK_FAILED();
                continue;
            }
            monster->ClearBoardSlowly();
        }
    }
    // The lock is set even when the row has no overlay to clear; the next accepted touch moment
    // takes it off.
    locked_ = true;
}

void GameGraphicsProp::ShowPropTips() {
    FrameMenuView *frame = FrameMenu();
    if (!frame) {
        GAME_CHECK_FAILED();
        return;
    }
    frame->ExitBtnsMenu();
}

void GameGraphicsProp::HidePropTips() {
    FrameMenuView *frame = FrameMenu();
    if (!frame) {
        GAME_CHECK_FAILED();
        return;
    }
    frame->EnterBtnsMenu();
}
