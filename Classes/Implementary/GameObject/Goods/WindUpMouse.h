#pragma once
// The wind-up mouse: a touch opens the tool menu's winding panel; circling the finger around the
// winding area's centre, quadrant after quadrant, winds it, and past seven steps the mouse runs off
// (hidden) while the pet chases it, and comes home 5 s later.
#include "Implementary/GameObject/Goods/GameGood.h"
#include "engine/ui/Widget.h"

class WindUpMouse : public GameGood {
public:
    // Quadrants around the winding area's position: 1 upper right, 2 lower right, 3 lower left,
    // 4 upper left; 0 none.
    enum EInputQuad { kQuadNone = 0, kQuad1 = 1, kQuad2 = 2, kQuad3 = 3, kQuad4 = 4 };
    static constexpr int kWindStepsToRun = 7;
    static constexpr float kRunSeconds = 5.0f;

    // Autoreleased.
    static WindUpMouse *Create();

    // The winding area of the tool menu's mouse panel; its listener acts while the mouse winds.
    void AddMouseTouchListener(engine::ui::Widget *widget);
    void GetQuad(int &quad, const engine::Vec2 &world_point);
    // A step to the next quadrant round is counted.
    bool CheckQuad(const engine::Vec2 &world_point);
    bool CheckOnHit() const { return wind_steps_ > kWindStepsToRun; }

    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchMove(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchCancelled(int touch_id, const engine::Vec2 &location) override;
    bool OnTouchMoment() override;
    using GameGood::OnHitMoment;
    bool OnHitMoment() override;
    bool OnReleaseMoment() override;

    int cur_quad() const { return cur_quad_; }
    int wind_steps() const { return wind_steps_; }

private:
    WindUpMouse() = default;

    void OnWindTouch(engine::ui::Widget::TouchEventType type);

    int cur_quad_ = kQuadNone;
    float last_touch_x_ = 0.0f;
    float last_touch_y_ = 0.0f;
    int wind_steps_ = 0;
    engine::ui::Widget *wind_widget_ = nullptr;  // not owned: the tool menu's layout holds it
};
