#pragma once
// The monster kind of SubType 5: an area of the pet hidden until a care tool reveals it. Its first
// child is clipped by a stencil shaped like the tool's area (event 500), which the tool moves while
// it is dragged.
#include "Implementary/GameObject/GameObject.h"
#include "Implementary/GameObject/Monster/GameMonster.h"

class GameInvisibilityMonster : public GameMonster {
public:
    enum EInvisibilityEvent {
        kEventStencil = 500,
    };
    static constexpr int kOvalPoints = 200;
    // The flights of a hit towards its tool: first 200 above, then 40 above its anchor.
    static constexpr float kHitFlightTime = 0.2f;
    static constexpr float kHitRise = 200.0f;
    static constexpr float kHitLanding = 40.0f;

    static GameInvisibilityMonster *Create();
    GameInvisibilityMonster();
    ~GameInvisibilityMonster() override;

    // The stencil's wrapper; it has no node until the stencil is made.
    GameObject *stencil_node() { return &stencil_node_; }
    // The stencil shows and goes to the world position.
    void UpdatePos(const engine::Vec2 &world_position);
    void SetStencilVisible(bool visible);
    // The child goes into a clipping node, under the monster's node, clipped by a rectangle or an oval
    // the size of the area.
    void InitClippingNodeForRect(engine::Node *child, const engine::Rect &area, bool inverted);
    void InitClippingNodeForOval(engine::Node *child, const engine::Rect &area, int point_count,
                                 bool inverted);

    // Then the stencil of event 500.
    void Active() override;
    void Clear() override;
    // A hit, never a trigger.
    bool OnCollision(GamePositiveObject *positive) override;
    bool OnHitMoment() override;
    using GameMonster::OnHitEvent;
    void OnHitEvent(const std::string &event_name) override;
    bool OnIdleMoment() override;
    bool OnActionMoment() override;
    // The first child, when an image widget, shows the resource's image.
    void RefreshImgRes(int res) override;
    void register_fsm() override;

    void event_monster_init_invisibility_stencil(int event_id);

private:
    // The node's first child of its own, or null.
    engine::Node *FirstChild() const;
    void Clip(engine::Node *child, engine::Node *stencil, bool inverted);

    GameObject stencil_node_;
};
