#pragma once
// The library of canned node animations and of delayed calls. Each operation builds one chain of
// engine actions with fixed durations and factors and runs it on the given node, so the same node
// always looks and times the same way; nothing is kept here. One heap instance, made on first use
// and purged at shutdown.
//
// Callbacks come in two kinds: an engine call action (may be null: nothing is appended) or a
// function object (may be empty). An animation given no node writes the failed-check line and runs
// its callback at once, so no flow waits on it; a delayed call given no node is dropped. A widget guard disables an enabled widget while its animation runs
// and enables it again in the last step; a widget that was disabled before stays disabled.
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class ActionInterval;
class CallFunc;
class Node;
}  // namespace engine

class ActionCollection : public engine::Ref {
public:
    using Callback = std::function<void()>;
    using SEL_CallFunc = void (engine::Ref::*)();
    using SEL_CallFuncN = void (engine::Ref::*)(engine::Node *);
    using SEL_CallFuncND = void (engine::Ref::*)(engine::Node *, void *);
    using SEL_CallFuncO = void (engine::Ref::*)(engine::Ref *);
    using SEL_CollectionFunc = void (ActionCollection::*)();

    // The node attribute that holds a widget's home position as Utils::pointToString text.
    static const char *const kHomePositionKey;

    static ActionCollection *SharedActionCollection();
    static void PurgeActionCollection();

    // Delayed calls: an action on the node, so they run only while it is in the running scene and
    // go with its clean-up. Other actions of the node are left alone.
    void DelayTimeFunc(engine::Node *node, float delay, engine::CallFunc *call);
    void DelayTimeFunc(engine::Node *node, float delay, engine::Ref *target, SEL_CallFunc selector);
    void DelayTimeFuncN(engine::Node *node, float delay, engine::Ref *target, SEL_CallFuncN selector);
    void DelayTimeFuncND(engine::Node *node, float delay, engine::Ref *target, SEL_CallFuncND selector,
                         void *data);
    void DelayTimeFuncO(engine::Node *node, float delay, engine::Ref *target, SEL_CallFuncO selector,
                        engine::Ref *object);
    // A widget takes no touches during the delay; its touch is back before the function runs.
    void delayExecute(engine::Node *node, float delay, const Callback &function);

    // Moves.
    void SetNodePostion(engine::Node *node, const engine::Vec2 &position);
    void MoveTo(engine::Node *node, const engine::Vec2 &start, const engine::Vec2 &target, float delay,
                engine::CallFunc *callback);
    void MoveTo2(engine::Node *node, const engine::Vec2 &target, float delay);
    void MoveTo3(engine::Node *node, const engine::Vec2 &start, const engine::Vec2 &target, float delay,
                 bool stop);
    void NodeIn(engine::Node *node, const engine::Vec2 &start, const engine::Vec2 &target, float delay);
    void NodeOut(engine::Node *node, const engine::Vec2 &target);
    void MoveToSmooth(engine::Node *node, float time, const engine::Vec2 &start_position,
                      const engine::Vec2 &start_scale, const engine::Vec2 &target_position,
                      const engine::Vec2 &target_scale, engine::CallFunc *callback);
    void MoveOut(engine::Node *node, const engine::Vec2 &target, engine::CallFunc *callback);
    void PingpongNode(engine::Node *node, const engine::Vec2 &target, float delay,
                      engine::CallFunc *callback);
    // Each node moves to the other's place with a wobble; the callback follows the second node's.
    void SwapSlot(engine::Node *node_a, engine::Node *node_b, engine::CallFunc *callback);

    // Hops, rocking and shaking.
    void JeteNode(engine::Node *node, bool forever, float delay);
    void JeteNode3(engine::Node *node, float height, float time, bool forever, float delay);
    void JeteNode3Scale(engine::Node *node, float rest_scale, float peak_scale, float time, bool forever,
                        float delay);
    // Once: the callback after the fall. Forever: at the top of every hop, the fall wobbling.
    void JeteNode2Angle(engine::Node *node, bool forever, float delay, bool stop, engine::CallFunc *callback);
    // Rocks between +angle and -angle; not forever, the angle drops by 1 each swing down to 0.
    void RockNode(engine::Node *node, float angle, bool forever, float step_time, bool stop);
    void VibrateNode(engine::Node *node, const engine::Vec2 &rest_position);
    void ShakeNode(engine::Node *node, float duration, float strength_x, float strength_y);
    // Turns about the vertical axis, count times or forever for -1; other counts below 1 do nothing.
    void NodeRotate3D(engine::Node *node, float time_per_turn, int count);
    // Drifts for ever to random points of the area, alternating between its upper and lower half.
    void NodeFlutter(engine::Node *node, const engine::Vec2 &centre, const engine::Size &area, bool stop);
    void NodeArrow(engine::Node *node, const engine::Vec2 &offset, float rest_scale, float peak_scale,
                   bool forever);

    // Pulses, bulges and blinks.
    void PulseNode(engine::Node *node, float scale_1, float scale_2, float time, bool forever, bool stop,
                   engine::CallFunc *callback);
    void BulgeNode(engine::Node *node, float scale, engine::CallFunc *callback);
    void BulgeNode(engine::Node *node, const engine::Vec2 &start_scale, const engine::Vec2 &end_scale,
                   engine::CallFunc *callback);
    void BulgeNode(engine::Node *node, float start_scale, float end_scale, engine::CallFunc *callback);
    void BulgeNodeReverse(engine::Node *node, float scale_a, float scale_b, engine::CallFunc *callback);
    void BlinkNode(engine::Node *node, int times, bool forever);

    // Fades. FadeOutNode leaves the node visible at opacity 0.
    void FadeInNode(engine::Node *node, bool from_zero, float time, engine::CallFunc *callback, bool stop);
    void FadeOutNode(engine::Node *node, float time, engine::CallFunc *callback, bool stop);
    // count times, or forever for -1.
    void FadeInOut(engine::Node *node, int count, bool from_zero, float time, bool stop);
    void FadeFromTo(engine::Node *node, unsigned char opacity_a, unsigned char opacity_b, bool set_a_first,
                    int count, float time, bool stop);

    // Appear and disappear with squash and stretch.
    void NodeCuteAppear(engine::Node *node, const Callback &callback, float delay, bool keep_scale,
                        bool enable_widget);
    // Ends hidden at the scale the node had, so a later appear pops it back to it.
    void NodeCuteDisAppear(engine::Node *node, const Callback &callback, float delay, bool keep_scale,
                           bool disable_widget);
    void NodeElasticAppear(engine::Node *node, const Callback &callback, float delay, bool keep_scale);
    void NodeElasticDisAppear(engine::Node *node, const Callback &callback, float delay, bool keep_scale);
    void NodeAppear(engine::Node *node, const Callback &callback, bool stop);
    // Ends hidden at half scale.
    void NodeDisAppear(engine::Node *node, const Callback &callback, bool stop);
    void RotateScaleIn(engine::Node *node, const Callback &callback);
    void RotateScaleOut(engine::Node *node, const Callback &callback);

    // Squash pulses and touch feedback.
    void NodeCute(engine::Node *node, engine::CallFunc *callback);
    void NodeCute(engine::Node *node, const Callback &callback, bool stop);
    void NodeCute(engine::Node *node, float delay, const Callback &callback);
    void NodeCuteLightly(engine::Node *node, const Callback &callback);
    void NodeCuteQuickly(engine::Node *node, const Callback &callback);
    void NodeCuteForever(engine::Node *node, float amount, float time, float pause);
    void NodeTouchBegin(engine::Node *node, const Callback &callback);
    void NodeTouchEnd(engine::Node *node, const Callback &callback, const engine::Vec2 &base_scale);
    void NodeTouchCancel(engine::Node *node, const Callback &callback, const engine::Vec2 &base_scale);
    // The member function runs on this collection at the end, when one is given.
    void ButtonAction(engine::Node *node, SEL_CollectionFunc selector);

    // Menu slides.
    void MenuIn(engine::Node *node, const engine::Vec2 &start_scale, const engine::Vec2 &start_position,
                const engine::Vec2 &end_scale, const engine::Vec2 &end_position, engine::CallFunc *callback,
                float delay);
    void MenuOut(engine::Node *node, const engine::Vec2 &start_scale, const engine::Vec2 &start_position,
                 const engine::Vec2 &end_scale, const engine::Vec2 &end_position, engine::CallFunc *callback,
                 float delay, bool hide_at_end, float time);
    void MenuOut2(engine::Node *node, const engine::Vec2 &start_scale, const engine::Vec2 &start_position,
                  const engine::Vec2 &end_scale, const engine::Vec2 &end_position, const Callback &function,
                  float delay, bool hide_at_end);

    // A particle system from the file that removes itself when it is done.
    void addParticleOnNode(const std::string &file, engine::Node *parent, const engine::Vec2 &position,
                           int z_order);
    // Makes every direct child visible.
    void showWidgetItem(engine::Node *node);
    static engine::Vec2 toPoint(const char *text);
    // Back to the home position stored on the node, over the time (at once for 0 or less); a
    // z-order of 0 or more is set too.
    void restoreWidgetPosition(engine::Node *node, float time, int z_order);
    // The two elastic sequences for a scale: 0.7 s in, 0.38 s out (ending hidden at that scale).
    engine::ActionInterval *genBounceShowAction(const engine::Vec2 &scale);
    engine::ActionInterval *genBounceDisappearAction(const engine::Vec2 &scale);

private:
    ActionCollection() = default;
    ~ActionCollection() override = default;

    static ActionCollection *s_instance_;
};
