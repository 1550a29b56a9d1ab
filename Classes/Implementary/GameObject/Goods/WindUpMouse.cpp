/*
 * Turns circling of the finger into winding steps, then sends the mouse off. OnTouchMoment
 * triggers the mouse and zeroes the count, and the listener set by AddMouseTouchListener feeds
 * OnWindTouch, which tracks the quadrant and counts steps through CheckQuad. Once enough are
 * counted it hits the mouse and closes the panel; OnHitMoment then runs the chase and brings the
 * mouse home. Winding counts only in the trigger state and with a widget set.
 */
#include "Implementary/GameObject/Goods/WindUpMouse.h"

#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

const engine::Vec2 kWindPoint(420.0f, 320.0f);
const int kMouseRoleAni = 5;

GameMenu *ToolMenu() {
    return ViewManager::SharedLayoutManager()->logic_cast<GameMenu>(GameMenu::kViewId);
}

}  // namespace

WindUpMouse *WindUpMouse::Create() {
    WindUpMouse *good = new WindUpMouse();
    good->autorelease();
    return good;
}

bool WindUpMouse::UserTouchBegin(int touch_id, const engine::Vec2 &location) {
    KeepAlive hold(this);
    // During the hit state the mouse is away, so a touch must not open the winding panel again.
    if (CheckGoodLock() || IsOnHit()) return false;
    GameGood::UserTouchBegin(touch_id, location);
    GameMenu *menu = ToolMenu();
    if (!menu) {
        GAME_CHECK_FAILED();
        return false;
    }
    menu->EnterLaoShu();
    return false;
}

bool WindUpMouse::UserTouchMove(int, const engine::Vec2 &) {
    return false;
}

bool WindUpMouse::UserTouchEnd(int, const engine::Vec2 &) {
    return false;
}

bool WindUpMouse::UserTouchCancelled(int, const engine::Vec2 &) {
    return false;
}

bool WindUpMouse::OnTouchMoment() {
    GameGood::OnTouchMoment();
    OnTrigger(nullptr);
    if (node_ && node_->getParent()) GoPos(node_->getParent()->convertToNodeSpace(kWindPoint));
    // Steps left from an abandoned winding must not count towards this one.
    wind_steps_ = 0;
    return true;
}

void WindUpMouse::AddMouseTouchListener(engine::ui::Widget *widget) {
    wind_widget_ = widget;
    if (!widget) return;
    widget->setTouchEnabled(true);
    // The widget belongs to the menu and may outlive the mouse, so the listener goes through the
    // life slot and does nothing once that reads null.
    std::shared_ptr<GameObject *> life = this->life();
    widget->addTouchEventListener([life](engine::Ref *, engine::ui::Widget::TouchEventType type) {
        auto *self = static_cast<WindUpMouse *>(*life);
        if (!self) return;
        KeepAlive hold(self);
        self->OnWindTouch(type);
    });
}

void WindUpMouse::OnWindTouch(engine::ui::Widget::TouchEventType type) {
    using Type = engine::ui::Widget::TouchEventType;
    // Handled before the trigger check, so the tips stop in any state. Only the quadrant is
    // forgotten; wind_steps_ stays, and the player may lift the finger and go on winding.
    if (type == Type::ENDED || type == Type::CANCELED) {
        [this]() {
            GameMenu *menu = ToolMenu();
            if (!menu) {
                GAME_CHECK_FAILED();
                return;
            }
            menu->StopLaoShuTips();
        }();
        cur_quad_ = kQuadNone;
        return;
    }
    if (!IsOnTrigger() || !wind_widget_) return;
    if (type == Type::BEGAN) {
        const engine::Vec2 point = wind_widget_->getTouchBeganPosition();
        last_touch_x_ = point.x;
        last_touch_y_ = point.y;
        GetQuad(cur_quad_, point);
        return;
    }
    if (type != Type::MOVED) return;
    const engine::Vec2 point = wind_widget_->getTouchMovePosition();
    // No quadrant is known if the touch began on an axis or before the mouse was triggered. The
    // first one found becomes the start and is not counted as a step.
    if (cur_quad_ == kQuadNone) {
        last_touch_x_ = point.x;
        last_touch_y_ = point.y;
        GetQuad(cur_quad_, point);
    }
    [this, &point]() {
        GameMenu *menu = ToolMenu();
        if (!menu) {
            GAME_CHECK_FAILED();
            return;
        }
        // The limit is tested before the new point is counted. The move that brings the count to 8
        // only shows the tips; the next move finds 8 > 7 and hits.
        if (CheckOnHit()) {
            OnHit(nullptr);
            wind_widget_->setTouchEnabled(false);
            menu->StopLaoShuTips();
            SetVisible(false);
            menu->ExitLaoShu(nullptr);
        } else if (CheckQuad(point)) {
            menu->GoLaoShuTips();
        }
    }();
}

void WindUpMouse::GetQuad(int &quad, const engine::Vec2 &world_point) {
    if (!wind_widget_ || !wind_widget_->getParent()) {
        GAME_CHECK_FAILED();
        return;
    }
    // Both points must be in the parent's space, because getPosition is relative to the parent.
    const engine::Vec2 point = wind_widget_->getParent()->convertToNodeSpace(world_point);
    const engine::Vec2 centre = wind_widget_->getPosition();
    // With the centre at (100, 100), a point at (120, 80) is in quadrant 2. A point exactly on an
    // axis matches no branch and leaves quad as the caller set it.
    if (point.x > centre.x && point.y > centre.y) {
        quad = kQuad1;
    } else if (point.x > centre.x && point.y < centre.y) {
        quad = kQuad2;
    } else if (point.x < centre.x && point.y < centre.y) {
        quad = kQuad3;
    } else if (point.x < centre.x && point.y > centre.y) {
        quad = kQuad4;
    }
}

bool WindUpMouse::CheckQuad(const engine::Vec2 &world_point) {
    if (cur_quad_ == kQuadNone) return false;
    int quad = kQuadNone;
    GetQuad(quad, world_point);
    // Only clockwise steps to the neighbouring quadrant count: 1, 2, 3, 4, then 1 again. Going
    // back from 2 to 1 or jumping from 1 to 3 changes nothing, and the finger must still reach the
    // expected quadrant.
    const bool next = quad != kQuadNone && (quad == cur_quad_ + 1 || (cur_quad_ == kQuad4 && quad == kQuad1));
    if (!next) return false;
    ++wind_steps_;
    cur_quad_ = quad;
    last_touch_x_ = world_point.x;
    last_touch_y_ = world_point.y;
    return true;
}

bool WindUpMouse::OnHitMoment() {
    if (!GameGood::OnHitMoment(false)) return false;
    SetVisible(false);
    // Comes before the new sequence is run, which it would otherwise stop as well.
    StopAll();
    std::shared_ptr<GameObject *> life = this->life();
    RunAction(engine::Sequence::create(
        {engine::CallFunc::create([life] {
             if (!*life) return;
             GameRole *pet = Pet();
             if (!pet) {
                 GAME_CHECK_FAILED();
                 return;
             }
             pet->PlayMix3LaoshuRoleAni(GameRole::kAniIdle, kMouseRoleAni, GameRole::kAniIdle, true, true,
                                        0.5f, 8.5f, false);
             // Records the chase as the pet's current animation.
             pet->set_cur_role_ani(kMouseRoleAni);
         }),
         engine::DelayTime::create(kRunSeconds), engine::CallFunc::create([life] {
             auto *self = static_cast<WindUpMouse *>(*life);
             if (!self) return;
             // GoInitialPos and OnRelease may drop references to the mouse, so it is held until
             // both have returned.
             KeepAlive hold(self);
             self->GoInitialPos();
             self->OnRelease();
         })}));
    return true;
}

bool WindUpMouse::OnReleaseMoment() {
    if (GameRole *pet = Pet()) {
        pet->RoleIdleAniLoop();
    } else {
        GAME_CHECK_FAILED();
    }
    return GameGood::OnReleaseMoment();
}
