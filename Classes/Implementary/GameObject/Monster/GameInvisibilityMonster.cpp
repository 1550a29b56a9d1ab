/*
 * Hides or reveals the monster's picture through a stencil shaped after a prop's area. Active
 * raises the stencil event, whose handler reads the prop, the shape and the direction from the row
 * and moves the picture under a clipping node. From then on UpdatePos moves the stencil and
 * SetStencilVisible shows or hides it, both through the handle kept in stencil_node_; they do
 * nothing before the stencil exists. A hit also sends the monster flying to the object that hit
 * it.
 */
#include "Implementary/GameObject/Monster/GameInvisibilityMonster.h"

#include <cmath>
#include <vector>

#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Implementary/Data/Static/FramesEventTbl.h"
#include "Implementary/Data/Static/StaticMonster.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/GameObject/GamePositiveObject.h"
#include "Implementary/GameObject/Monster/GameLivelyMonster.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/GameProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/ImageView.h"

namespace {

const engine::Color4F kStencilColour(1.0f, 1.0f, 0.0f, 1.0f);
// A hundredth of pi in radians, so 200 steps make one full turn.
constexpr float kOvalStep = 0.0314159f;

}  // namespace

GameInvisibilityMonster *GameInvisibilityMonster::Create() {
    GameInvisibilityMonster *monster = new GameInvisibilityMonster();
    monster->autorelease();
    return monster;
}

GameInvisibilityMonster::GameInvisibilityMonster() = default;

GameInvisibilityMonster::~GameInvisibilityMonster() = default;

void GameInvisibilityMonster::Active() {
    GameMonster::Active();
    // Raised on every activation; the handler returns early while a stencil exists, so the picture
    // is wrapped only once.
    HandleFsmEvent(kEventStencil);
}

void GameInvisibilityMonster::Clear() {
    KeepAlive hold(this);
    GameMonster::Clear();
    // The handler builds a stencil only when this handle is empty, so it has to be cleared for the
    // next activation to make a new one.
    stencil_node_.Clear();
}

void GameInvisibilityMonster::UpdatePos(const engine::Vec2 &world_position) {
    engine::Node *stencil = stencil_node_.node();
    if (!node_ || !stencil) return;
    stencil->setVisible(true);
    // The position is given in node_'s space, which matches the clipping node's space because of
    // the way Clip places it.
    stencil->setPosition(node_->convertToNodeSpace(world_position));
}

void GameInvisibilityMonster::SetStencilVisible(bool visible) {
    if (engine::Node *stencil = stencil_node_.node()) stencil->setVisible(visible);
}

engine::Node *GameInvisibilityMonster::FirstChild() const {
    if (!node_) return nullptr;
    for (engine::Node *child : node_->getChildren()) {
        // The node the binding added for its own use is not the picture.
        if (child != holder_node_) return child;
    }
    return nullptr;
}

void GameInvisibilityMonster::register_fsm() {
    // Read before the base call, which may create the state machine, so that the handler is bound
    // only once.
    const bool made = fsm_ == nullptr;
    GameMonster::register_fsm();
    if (!made || !fsm_) return;
    fsm_->state_info().AddEventInfo(kEventStencil, this,
                                    &GameInvisibilityMonster::event_monster_init_invisibility_stencil);
}

void GameInvisibilityMonster::event_monster_init_invisibility_stencil(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id) || stencil_node_.node() || !node_) return;
    // The row counts props from 1 and the enum from 0, hence the 1 taken off parameter 1.
    GameProp *prop = dynamic_cast<GameProp *>(RuntimeInfo::SharedPropCollection()->game_prop(
        static_cast<EGamePropType>(row->GetEventParm(event_id, 1) - 1)));
    if (!prop) {
        GAME_CHECK_FAILED();
        return;
    }
    const engine::Rect area = prop->GetObjAreaInWorld();
    // Parameter 3 at 0 inverts the clipping, so the picture is hidden inside the shape; any other
    // value shows it only inside.
    const bool inverted = row->GetEventParm(event_id, 3) == 0;
    engine::Node *child = FirstChild();
    if (!child) return;
    // Parameter 2 picks the shape, 0 a rectangle and 1 an oval; other values leave the picture
    // unclipped.
    switch (row->GetEventParm(event_id, 2)) {
        case 0:
            InitClippingNodeForRect(child, area, inverted);
            break;
        case 1:
            InitClippingNodeForOval(child, area, kOvalPoints, inverted);
            break;
        default:
            break;
    }
}

void GameInvisibilityMonster::InitClippingNodeForRect(engine::Node *child, const engine::Rect &area,
                                                      bool inverted) {
    const float w = area.size.width / 2.0f;
    const float h = area.size.height / 2.0f;
    // The corners lie around the stencil's own origin, so a position given to UpdatePos becomes
    // the centre of the shape. An area of 80 by 40 gives corners from (-40, -20) to (40, 20).
    const engine::Vec2 corners[] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    engine::DrawNode *stencil = engine::DrawNode::create();
    stencil->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    stencil->drawPolygon(corners, 4, kStencilColour, 0.0f, kStencilColour);
    stencil->setPosition(area.origin);
    Clip(child, stencil, inverted);
}

void GameInvisibilityMonster::InitClippingNodeForOval(engine::Node *child, const engine::Rect &area,
                                                      int point_count, bool inverted) {
    const float a = area.size.width / 2.0f;
    const float b = area.size.height / 2.0f;
    std::vector<engine::Vec2> points;
    // A negative count would turn into a huge size in the cast, so it is taken as 0.
    points.reserve(static_cast<size_t>(point_count > 0 ? point_count : 0));
    for (int k = 0; k < point_count; ++k) {
        // Point 0 lies at (a, 0), and point 50, at about a quarter turn, near (0, b).
        const float angle = static_cast<float>(k) * kOvalStep;
        points.emplace_back(a * std::cos(angle), b * std::sin(angle));
    }
    engine::DrawNode *stencil = engine::DrawNode::create();
    stencil->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    stencil->drawPolygon(points.data(), static_cast<int>(points.size()), kStencilColour, 0.0f,
                         kStencilColour);
    stencil->setPosition(area.origin);
    Clip(child, stencil, inverted);
}

void GameInvisibilityMonster::Clip(engine::Node *child, engine::Node *stencil, bool inverted) {
    if (!child || !node_) return;
    engine::ClippingNode *clipping = engine::ClippingNode::create(stencil);
    const engine::Size size = child->getContentSize();
    clipping->setContentSize(size);
    clipping->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Half the size with a centred anchor puts the lower left corner at node_'s origin: a 100 by
    // 60 picture is placed at (50, 30) and starts at (0, 0).
    clipping->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    clipping->setInverted(inverted);
    // Removal drops the parent's reference, which may be the last one, so the child is held until
    // the clipping node owns it. Removing it without cleanup keeps its actions.
    child->retain();
    child->removeFromParentAndCleanup(false);
    clipping->addChild(child);
    child->release();
    node_->addChild(clipping);
    stencil_node_.InitObj(stencil, false);
}

bool GameInvisibilityMonster::OnCollision(GamePositiveObject *positive) {
    if (!GameMonster::OnCollision(positive)) return false;
    return OnHit(positive);
}

bool GameInvisibilityMonster::OnHitMoment() {
    if (!GameMonster::OnHitMoment()) return false;
    // Without a positive object or a parent there is nowhere to fly to, but the hit still counts.
    if (!positive_ || !node_ || !node_->getParent()) return true;
    const engine::Vec2 m = GetWorldPos();
    const engine::Vec2 p = positive_->GetWorldPosAR();
    const engine::Vec2 q = node_->getParent()->convertToNodeSpace(p);
    // The first leg moves by the world distance plus the rise; the second goes to an absolute
    // point in the parent's space, so the landing does not depend on where the first leg ended.
    RunAction(engine::Sequence::create(
        {engine::MoveBy::create(kHitFlightTime, engine::Vec2(p.x - m.x, p.y - m.y + kHitRise)),
         engine::MoveTo::create(kHitFlightTime, engine::Vec2(q.x, q.y + kHitLanding))}));
    return true;
}

void GameInvisibilityMonster::OnHitEvent(const std::string &event_name) {
    // Frames matter only to the prop here; without a positive object they are dropped.
    if (positive_) ReportHitFrameToProp(FramesEventTbl::SharedFramesEventTbl()->frame_event_id(event_name));
}

bool GameInvisibilityMonster::OnIdleMoment() {
    // The base class does its work, but its answer is replaced by false, as in OnActionMoment
    // below.
    GameMonster::OnIdleMoment();
    return false;
}

bool GameInvisibilityMonster::OnActionMoment() {
    GameMonster::OnActionMoment();
    return false;
}

void GameInvisibilityMonster::RefreshImgRes(int res) {
    StaticRes *row = res == -1 ? nullptr : StaticResTbl::SharedStaticResTbl()->static_res(res);
    // Both -1 and an id without a row are logged, and the opacity is still restored before the
    // method returns.
    if (!row) GAME_CHECK_FAILED();
    SetOpacity(255);
    if (!row) return;
    if (auto *image = dynamic_cast<engine::ui::ImageView *>(FirstChild())) {
        image->loadTexture(row->res(), static_cast<engine::ui::TextureResType>(row->texture_res_type()));
    }
}
