/*
 * Hands a node over to a Box2D body between a touch and its release. The touch moment enters the
 * hit, builds or re-enables the physics, pushes the ball and shows the return button; Tick then
 * steps the world and copies the body's place and angle to the node. Touches during the hit steer
 * the body through a joint. Entering the active state disables the body and stops Tick, while the
 * world waits for the next throw until Clear or the destructor deletes it. Positions are pixels
 * outside the world and metres inside, so every crossing converts by kPixelsPerMetre.
 */
#include "Implementary/GameObject/Goods/Ball.h"

#include "GameAudioManager.h"
#include "Implementary/Data/Static/StaticGood.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/Data/Static/StaticShopItem.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/ImageView.h"

namespace {

const char *const kTickKey = "Ball::Tick";
const float kRadiansToDegrees = 57.29578f;
const int kVelocityIterations = 8;
const int kPositionIterations = 1;
const float kBlockHalfWidth = 6.25f;
const float kTopBlockY = 42.6875f;
// An impulse, not a speed: Box2D divides it by the mass. With density 1 and radius 1.5625 the ball
// weighs about 7.67 kg, so the push adds roughly -3.9 m/s sideways and -13 m/s vertically.
const b2Vec2 kThrowImpulse(-30.0f, -100.0f);

engine::Size DesignSize() {
    engine::GLView *view = engine::Director::getInstance()->getOpenGLView();
    return view ? view->getDesignResolutionSize() : engine::Size(640.0f, 960.0f);
}

b2Body *StaticBox(b2World *world, const b2Vec2 &position, float half_width, float half_height) {
    b2BodyDef def;
    def.position = position;
    b2Body *body = world->CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(half_width, half_height);
    body->CreateFixture(&box, 0.0f);
    return body;
}

}  // namespace

Ball *Ball::Create() {
    Ball *ball = new Ball();
    ball->autorelease();
    return ball;
}

Ball::~Ball() {
    DestroyWorld();
    UnscheduleTick();
}

engine::Vec2 Ball::NodeOriginInWorld() const {
    return node_ ? node_->convertToWorldSpace(engine::Vec2::ZERO) : engine::Vec2::ZERO;
}

void Ball::BuildWorld() {
    const engine::Size size = DesignSize();
    // The fallback design size of 640 by 960 pixels gives a world of 20 by 30 metres.
    const float w = size.width / kPixelsPerMetre;
    const float h = size.height / kPixelsPerMetre;
    world_ = new b2World(b2Vec2(0.0f, -10.0f));
    world_->SetAllowSleeping(true);
    world_->SetContactListener(this);

    b2BodyDef frame_def;
    frame_def.position.Set(0.0f, 0.0f);
    frame_body_ = world_->CreateBody(&frame_def);
    const b2Vec2 edges[4][2] = {
        {b2Vec2(0.0f, kFloorTop), b2Vec2(w, kFloorTop)},
        {b2Vec2(0.0f, h), b2Vec2(w, h)},
        {b2Vec2(0.0f, h), b2Vec2(0.0f, kFloorTop)},
        {b2Vec2(w, h), b2Vec2(w, kFloorTop)},
    };
    for (const auto &edge : edges) {
        b2EdgeShape shape;
        shape.SetTwoSided(edge[0], edge[1]);
        frame_body_->CreateFixture(&shape, 0.0f);
    }
    // SetAsBox takes half sizes around the body's centre, so a box at y 0 with half height 7.5 has
    // its top at 7.5, level with the floor edge.
    floor_body_ = StaticBox(world_, b2Vec2(0.0f, 0.0f), w, kFloorTop);
    // The side blocks are 12.5 metres wide with their inner faces on the frame's sides. For 640
    // pixels the right one is centred at 840 / 32 = 26.25, and 26.25 - 6.25 = 20, the frame's
    // width.
    StaticBox(world_, b2Vec2(-kBlockHalfWidth, 0.0f), kBlockHalfWidth, h);
    StaticBox(world_, b2Vec2((size.width + 200.0f) / kPixelsPerMetre, 0.0f), kBlockHalfWidth, h);
    // Its underside lies at 42.6875 - 7.5 = 35.1875 metres, or 1126 pixels, whatever the design
    // height.
    StaticBox(world_, b2Vec2(0.0f, kTopBlockY), w, kFloorTop);

    b2BodyDef ball_def;
    ball_def.type = b2_dynamicBody;
    const engine::Vec2 origin = NodeOriginInWorld();
    ball_def.position.Set(origin.x / kPixelsPerMetre, origin.y / kPixelsPerMetre);
    // The node's address marks this body for Tick; the static bodies keep the default user data of
    // zero and never match.
    ball_def.userData.pointer = reinterpret_cast<uintptr_t>(node_);
    ball_body_ = world_->CreateBody(&ball_def);
    b2CircleShape circle;
    circle.m_radius = kRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1.0f;
    fixture.friction = 0.2f;
    // Box2D takes the larger restitution of two touching fixtures, and the static ones have 0, so
    // a hit at 10 m/s rebounds at about 5 m/s.
    fixture.restitution = 0.5f;
    fixture.isSensor = false;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = 0;
    ball_body_->CreateFixture(&fixture);
}

// Box2D allows neither call while the world is stepping, so this must not be reached from a
// contact callback.
void Ball::ParkBallBody(bool enabled) {
    if (!ball_body_) return;
    ball_body_->SetEnabled(enabled);
    const engine::Vec2 origin = NodeOriginInWorld();
    ball_body_->SetTransform(b2Vec2(origin.x / kPixelsPerMetre, origin.y / kPixelsPerMetre), 0.0f);
}

void Ball::InitPhysicsBody() {
    if (!world_) {
        BuildWorld();
    } else {
        ParkBallBody(true);
    }
    // An interval of 0 means once per frame. The callback holds a plain this, which is why the
    // destructor must unschedule it.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float dt) { Tick(dt); }, this, 0.0f, engine::Scheduler::REPEAT_FOREVER, 0.0f, false, kTickKey);
}

void Ball::UnscheduleTick() {
    engine::Director::getInstance()->getScheduler()->unschedule(kTickKey, this);
}

void Ball::Tick(float dt) {
    if (!world_) return;
    KeepAlive hold(this);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (b2Body *body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (!node_ || body->GetUserData().pointer != reinterpret_cast<uintptr_t>(node_)) continue;
        const b2Vec2 position = body->GetPosition();
        const engine::Vec2 world_point(position.x * kPixelsPerMetre, position.y * kPixelsPerMetre);
        // A node's position is in its parent's space, so the world point is converted through the
        // parent; without a parent only the rotation follows.
        if (node_->getParent()) GoPos(node_->getParent()->convertToNodeSpace(world_point));
        // Box2D angles are counterclockwise radians and node rotation is clockwise degrees, hence
        // the sign: 0.5 rad becomes about -28.6 degrees.
        node_->setRotation(-(body->GetAngle() * kRadiansToDegrees));
    }
}

void Ball::BeginContact(b2Contact *contact) {
    // Only the sound: the world must not change inside its step.
    if (!ball_body_) return;
    // Box2D may report the ball as either fixture of the pair, so both are compared.
    if (contact->GetFixtureA()->GetBody() == ball_body_ || contact->GetFixtureB()->GetBody() == ball_body_)
        PlaySound(kSoundHit, false);
}

void Ball::FallDown() {
    OnHit(nullptr);
    if (GameRole *pet = Pet()) {
        pet->PlayRoleAni(GameRole::kAniTouch, false, nullptr, true);
    } else {
        GAME_CHECK_FAILED();
    }
    InitPhysicsBody();
    // With false as the last argument the impulse does not wake a sleeping body and would be
    // dropped, hence the test. It acts at the circle's centre and so adds no spin.
    if (ball_body_ && ball_body_->GetType() == b2_dynamicBody && ball_body_->IsAwake())
        ball_body_->ApplyLinearImpulse(kThrowImpulse, ball_body_->GetPosition(), false);
}

void Ball::DestroyMouseJoint() {
    if (!mouse_joint_ || !world_) return;
    b2MouseJoint *joint = mouse_joint_;
    mouse_joint_ = nullptr;
    world_->DestroyJoint(joint);
}

void Ball::DestroyWorld() {
    if (!world_) return;
    // Must run while world_ is still set, since DestroyMouseJoint does nothing without it.
    // Destroying the ball body first would also free the joint and leave mouse_joint_ dangling.
    DestroyMouseJoint();
    b2World *world = world_;
    world_ = nullptr;
    world->DestroyBody(ball_body_);
    world->DestroyBody(floor_body_);
    world->DestroyBody(frame_body_);
    ball_body_ = nullptr;
    floor_body_ = nullptr;
    frame_body_ = nullptr;
    // The remaining blocks go with the world.
    delete world;
}

void Ball::Clear() {
    KeepAlive hold(this);
    GameGood::Clear();
    DestroyWorld();
    UnscheduleTick();
    if (return_button_) {
        return_button_->removeFromParentAndCleanup(true);
        // Cleared so that the next touch moment makes a new button instead of using the removed
        // one.
        return_button_ = nullptr;
    }
}

bool Ball::UserTouchBegin(int touch_id, const engine::Vec2 &location) {
    KeepAlive hold(this);
    if (CheckGoodLock()) {
        set_touchable_istrue(false);
        return false;
    }
    set_touchable_istrue(true);
    // During the hit the touch starts a drag and the base class is not told; in other states the
    // base handles it.
    if (IsOnHit()) {
        if (ball_body_ && !mouse_joint_ && world_) {
            b2MouseJointDef def;
            // The joint needs a second body, and the static frame serves as the fixed one.
            def.bodyA = frame_body_;
            def.bodyB = ball_body_;
            // While the joint exists the ball ignores the frame's edges, and only the surrounding
            // boxes stop it.
            def.collideConnected = false;
            def.target.Set(location.x / kPixelsPerMetre, location.y / kPixelsPerMetre);
            def.maxForce = 1000.0f * ball_body_->GetMass();
            // A spring of 5 Hz with damping ratio 0.7, so the ball trails the finger softly. The
            // frame has no mass, so the stiffness comes from the ball's mass alone.
            b2LinearStiffness(def.stiffness, def.damping, 5.0f, 0.7f, frame_body_, ball_body_);
            mouse_joint_ = static_cast<b2MouseJoint *>(world_->CreateJoint(&def));
            // A ball at rest may have fallen asleep and would not follow the joint until woken.
            ball_body_->SetAwake(true);
        }
        if (GameRole *pet = Pet())
            pet->PlayMixRoleAni(GameRole::kAniTouch, GameRole::kAniIdle, true, 0.0f, false);
        return false;
    }
    StopAll();
    GameGood::UserTouchBegin(touch_id, location);
    return true;
}

bool Ball::UserTouchMove(int, const engine::Vec2 &location) {
    if (mouse_joint_)
        mouse_joint_->SetTarget(b2Vec2(location.x / kPixelsPerMetre, location.y / kPixelsPerMetre));
    return !IsOnHit();
}

bool Ball::UserTouchEnd(int, const engine::Vec2 &) {
    DestroyMouseJoint();
    return !IsOnHit();
}

bool Ball::UserTouchCancelled(int touch_id, const engine::Vec2 &location) {
    return UserTouchEnd(touch_id, location);
}

bool Ball::OnTouchMoment() {
    GameGood::OnTouchMoment();
    FallDown();
    // Re-arms CompleteDuration for this throw.
    duration_done_ = false;
    // The button is made once and afterwards only shown and hidden. If its data or parent is
    // absent, the throw has already happened and still counts as handled.
    if (!return_button_) {
        StaticGood *row = static_good();
        const StaticShopItem *shop =
            row ? StaticShopTbl::SharedStaticShopTbl()->static_shop_item(row->shop_item_id()) : nullptr;
        const StaticRes *res =
            shop ? StaticResTbl::SharedStaticResTbl()->static_res(shop->icon_tex_id()) : nullptr;
        engine::Node *parent = node_ ? node_->getParent() : nullptr;
        if (!res || !parent) {
            GAME_CHECK_FAILED();
            return true;
        }
        return_button_ = engine::ui::ImageView::create(
            res->GetLanguageRes(), static_cast<engine::ui::TextureResType>(res->texture_res_type()));
        if (!return_button_) {
            GAME_CHECK_FAILED();
            return true;
        }
        parent->addChild(return_button_, node_->getLocalZOrder());
        return_button_->setPosition(initial_pos_);
        return_button_->setTouchEnabled(true);
        return_button_->setScale(kReturnButtonScale);
        // The button belongs to the parent and may outlast the ball, so its listener goes through
        // the shared life pointer and does nothing once that is null.
        std::shared_ptr<GameObject *> life = this->life();
        return_button_->addTouchEventListener([life](engine::Ref *, engine::ui::Widget::TouchEventType type) {
            auto *self = static_cast<Ball *>(*life);
            if (!self || type != engine::ui::Widget::TouchEventType::BEGAN) return;
            KeepAlive hold(self);
            // Home first: ParkBallBody places the body wherever the node stands at that moment.
            self->GoInitialPos();
            self->OnRelease();
        });
    }
    return_button_->setVisible(true);
    return true;
}

bool Ball::OnHitMoment() {
    return GameGood::OnHitMoment(false);
}

bool Ball::OnReleaseMoment() {
    if (return_button_) return_button_->setVisible(false);
    return GameGood::OnReleaseMoment();
}

void Ball::state_active_enter(BaseState *state) {
    GameGood::state_active_enter(state);
    // Physics lets go of the node here: the body stops colliding and, without Tick, nothing copies
    // its position any more. InitPhysicsBody undoes both.
    ParkBallBody(false);
    UnscheduleTick();
}

void Ball::RunDurationAction() {
    // Dropping the running countdown makes a repeated call start again from the full 8 seconds.
    CancelDurationAction();
    if (!node_ || node_->getActionByTag(kDurationTag)) return;
    std::shared_ptr<GameObject *> life = this->life();
    engine::Action *duration = engine::Sequence::create(
        {engine::DelayTime::create(kDurationSeconds), engine::CallFunc::create([life] {
             if (auto *self = static_cast<Ball *>(*life)) self->CompleteDuration();
         })});
    duration->setTag(kDurationTag);
    RunAction(duration);
}

void Ball::CancelDurationAction() {
    if (node_) node_->stopActionByTag(kDurationTag);
}

void Ball::CompleteDuration() {
    // A second completion in the same throw is ignored until OnTouchMoment resets the flag.
    if (duration_done_) return;
    KeepAlive hold(this);
    GoInitialPos();
    OnRelease();
    duration_done_ = true;
}
