// Every canned chain against its durations and easing curves, frame by frame: what the node's scale,
// position, rotation or opacity reads at each moment, when the callback runs and how the node ends.
#include <functional>
#include <utility>
#include <vector>

#include "CannedActionSupport.h"
#include "engine/actions/ActionInstant.h"

using engine::Node;
using engine::Vec2;

namespace canned {
namespace {

using Run = std::function<void(ActionCollection *, Node *, const ActionCollection::Callback &)>;

struct ChainCase {
    const char *name;
    // Where the node starts: scale, position.
    Vec2 scale;
    Vec2 position;
    Run run;
    std::vector<std::pair<Probe, Track>> tracks;
    // Seconds after the operation; -1 when the operation takes no callback.
    double callback_at;
    bool visible_at_end;
};

engine::CallFunc *CallAction(const ActionCollection::Callback &callback) {
    return engine::CallFunc::create(callback);
}

class CannedChainsTest : public CannedActionTest {
protected:
    void Check(const ChainCase &c) {
        SCOPED_TRACE(c.name);
        Node *node = AddNode();
        node->setScale(c.scale.x, c.scale.y);
        node->setPosition(c.position);
        std::vector<int> calls;
        ResetClock();
        c.run(actions(), node, NoteFrame(calls));
        ExpectTracks(node, c.tracks, c.callback_at);
        if (c.callback_at < 0.0) {
            EXPECT_TRUE(calls.empty());
        } else {
            EXPECT_EQ(calls, std::vector<int>({FrameOf(c.callback_at)}));
        }
        EXPECT_EQ(node->isVisible(), c.visible_at_end);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        node->removeFromParent();
    }
};

TEST_F(CannedChainsTest, PopInsAndPopOutsFollowTheirSquashSteps) {
    const ChainCase cases[] = {
        {"cute appear keeping a scale of 2",
         {2, 2},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             n->setVisible(false);
             a->NodeCuteAppear(n, cb, 0.0f, true, false);
         },
         {{Probe::Scale, Track(0, 0)
                             .To(0.056f, 0.6f, 2.8f, ElasticIn)
                             .To(0.056f, 1.4f, 2.4f, PowerIn<12>)
                             .To(0.112f, 2.4f, 1.4f, PowerOut<12>)
                             .To(0.084f, 1.8f, 2.2f, PowerIn<10>)
                             .To(0.084f, 2.2f, 1.8f, PowerOut<10>)
                             .To(0.168f, 2.0f, 2.0f, ElasticOut)}},
         0.56,
         true},
        {"cute appear at scale 1 after a delay",
         {2, 2},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->NodeCuteAppear(n, cb, 0.2f, false, false);
         },
         {{Probe::Scale, Track(0, 0)
                             .Wait(0.2f)
                             .To(0.056f, 0.3f, 1.4f, ElasticIn)
                             .To(0.056f, 0.7f, 1.2f, PowerIn<12>)
                             .To(0.112f, 1.2f, 0.7f, PowerOut<12>)
                             .To(0.084f, 0.9f, 1.1f, PowerIn<10>)
                             .To(0.084f, 1.1f, 0.9f, PowerOut<10>)
                             .To(0.168f, 1.0f, 1.0f, ElasticOut)}},
         0.76,
         true},
        {"cute disappear ends hidden at its own scale, the callback 0.1 s later",
         {1.5f, 1.5f},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->NodeCuteDisAppear(n, cb, 0.0f, true, false);
         },
         {{Probe::Scale, Track(1.5f, 1.5f)
                             .To(0.1f, 1.95f, 1.05f)
                             .To(0.1f, 1.2f, 1.8f)
                             .To(0.1f, 0.45f, 1.65f)
                             .To(0.1f, 0, 0)
                             .Set(1.5f, 1.5f)}},
         0.5,
         false},
        {"elastic appear keeping its scale",
         {2, 1},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->NodeElasticAppear(n, cb, 0.0f, true);
         },
         {{Probe::Scale, Track(0, 0)
                             .To(0.08f, 0.6f, 1.1f, PowerInOut<12>)
                             .To(0.08f, 1.6f, 1.1f, PowerIn<13>)
                             .To(0.14f, 2.2f, 0.6f, PowerInOut<13>)
                             .To(0.4f, 2.0f, 1.0f, ElasticOut)}},
         0.7,
         true},
        {"elastic disappear from scale 1, the callback 0.1 s after",
         {3, 3},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->NodeElasticDisAppear(n, cb, 0.1f, false);
         },
         {{Probe::Scale, Track(3, 3)
                             .Wait(0.1f)
                             .Set(1, 1)
                             .To(0.1f, 1.1f, 0.65f)
                             .To(0.1f, 0.75f, 1.1f)
                             .To(0.1f, 0.3f, 1.1f)
                             .To(0.08f, 0, 0)
                             .Set(1, 1)}},
         0.58,
         false},
        {"appear from half scale",
         {2, 2},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             n->setVisible(false);
             a->NodeAppear(n, cb, true);
         },
         {{Probe::Scale, Track(1, 1).To(0.3f, 2, 2, BackOut)}},
         0.3,
         true},
        {"disappear ends hidden at half scale",
         {2, 2},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->NodeDisAppear(n, cb, true);
         },
         {{Probe::Scale, Track(2, 2).To(0.3f, 1, 1, BackIn)}},
         0.3,
         false},
        {"rotate-scale in",
         {1, 1},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) { a->RotateScaleIn(n, cb); },
         {{Probe::Scale, Track(0, 0).To(0.5f, 1, 1)}, {Probe::Rotation, Track(0, 0).To(0.5f, -360, -360)}},
         0.5,
         true},
        {"rotate-scale out",
         {2, 2},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) { a->RotateScaleOut(n, cb); },
         {{Probe::Scale, Track(1, 1).To(0.5f, 0, 0)}, {Probe::Rotation, Track(0, 0).To(0.5f, 360, 360)}},
         0.5,
         true},
    };
    for (const ChainCase &c : cases) Check(c);
}

TEST_F(CannedChainsTest, PulsesSquashesAndTouchFeedbackFollowTheirCurves) {
    const ChainCase cases[] = {
        {"touch begin grows by a tenth",
         {1, 1.5f},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) { a->NodeTouchBegin(n, cb); },
         {{Probe::Scale, Track(1, 1.5f).To(0.2f, 1.1f, 1.65f, ExpOut)}},
         0.2,
         true},
        {"touch end squashes around the base scale",
         {1.32f, 1.32f},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->NodeTouchEnd(n, cb, Vec2(1.2f, 1.2f));
         },
         {{Probe::Scale, Track(1.32f, 1.32f)
                             .To(0.05f, 0.84f, 1.56f, ElasticIn)
                             .To(0.05f, 1.02f, 1.38f, PowerIn<12>)
                             .To(0.1f, 1.38f, 1.02f, PowerOut<12>)
                             .To(0.075f, 1.128f, 1.272f, PowerIn<10>)
                             .To(0.075f, 1.272f, 1.128f, PowerOut<10>)
                             .To(0.15f, 1.2f, 1.2f, ElasticOut)}},
         0.5,
         true},
        {"touch cancel back to the base scale",
         {1.1f, 1.1f},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->NodeTouchCancel(n, cb, Vec2(1, 1));
         },
         {{Probe::Scale, Track(1.1f, 1.1f).To(0.2f, 1, 1, ExpIn)}},
         0.2,
         true},
        {"quick squash from the uniform scale",
         {1.5f, 1.2f},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->NodeCuteQuickly(n, cb);
         },
         {{Probe::Scale, Track(1.5f, 1.2f)
                             .To(0.16f, 1.6f, 1.4f, ExpOut)
                             .To(0.12f, 1.42f, 1.58f, ExpOut)
                             .To(0.1f, 1.5f, 1.5f, BackOut)}},
         0.38,
         true},
        {"squash pulse",
         {1, 1},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) { a->NodeCute(n, cb, true); },
         {{Probe::Scale, Track(1, 1).To(0.3f, 1.2f, 0.8f, BackIn).To(0.3f, 1, 1, BackOut)}},
         0.6,
         true},
        {"squash pulse after a delay",
         {2, 2},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->NodeCute(n, 0.25f, cb);
         },
         {{Probe::Scale, Track(2, 2).Wait(0.25f).To(0.3f, 2.2f, 1.8f, BackIn).To(0.3f, 2, 2, BackOut)}},
         0.85,
         true},
        {"squash pulse to the fixed scale with a call action",
         {3, 3},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->NodeCute(n, CallAction(cb));
         },
         {{Probe::Scale, Track(3, 3).To(0.3f, 1.2f, 0.8f, BackIn).To(0.3f, 1, 1, BackOut)}},
         0.6,
         true},
        {"light squash",
         {2, 2},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->NodeCuteLightly(n, cb);
         },
         {{Probe::Scale, Track(2, 2).To(0.3f, 2.05f, 1.95f, BackIn).To(0.3f, 2, 2, BackOut)}},
         0.6,
         true},
        {"pulse once",
         {0.8f, 0.8f},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->PulseNode(n, 1.2f, 1.0f, 0.4f, false, true, CallAction(cb));
         },
         {{Probe::Scale, Track(0.8f, 0.8f).To(0.16f, 1.2f, 1.2f, ExpIn).To(0.24f, 1, 1, ExpOut)}},
         0.4,
         true},
        {"bulge to a scale",
         {1, 1},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->BulgeNode(n, 1.5f, CallAction(cb));
         },
         {{Probe::Scale, Track(1, 1).To(0.5f, 1.5f, 1.5f, BackOut)}},
         0.5,
         true},
        {"bulge from a scale pair to another",
         {1, 1},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->BulgeNode(n, Vec2(0.5f, 0.2f), Vec2(1.0f, 2.0f), CallAction(cb));
         },
         {{Probe::Scale, Track(0.5f, 0.2f).To(0.5f, 1, 2, BackOut)}},
         0.5,
         true},
        {"reverse bulge",
         {3, 3},
         {},
         [](ActionCollection *a, Node *n,
            const ActionCollection::Callback &cb) { a->BulgeNodeReverse(n, 1.0f, 0.5f, CallAction(cb)); },
         {{Probe::Scale, Track(1, 1).To(0.55f, 1, 0.5f, BackIn)}},
         0.55,
         true},
        {"button squash",
         {2, 2},
         {},
         [](ActionCollection *a, Node *n,
            const ActionCollection::Callback &) { a->ButtonAction(n, nullptr); },
         {{Probe::Scale, Track(2, 2).To(0.1f, 1.3f, 0.7f).To(0.1f, 0.7f, 1.3f).To(0.1f, 1, 1)}},
         -1,
         true},
        {"scale hop",
         {3, 3},
         {},
         [](ActionCollection *a, Node *n,
            const ActionCollection::Callback &) { a->JeteNode3Scale(n, 1.0f, 1.3f, 0.2f, false, 0.1f); },
         {{Probe::Scale, Track(1, 1).Wait(0.1f).To(0.2f, 1.3f, 1.3f, ExpIn).To(0.2f, 1, 1, BounceOut)}},
         -1,
         true},
    };
    for (const ChainCase &c : cases) Check(c);
}

TEST_F(CannedChainsTest, MovesAndMenuSlidesFollowTheirCurves) {
    const ChainCase cases[] = {
        {"move to with a back-in ease after a delay",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             n->setVisible(false);
             a->MoveTo(n, Vec2(0, 0), Vec2(100, 50), 0.2f, CallAction(cb));
         },
         {{Probe::Position, Track(0, 0).Wait(0.2f).To(0.5f, 100, 50, BackIn)}},
         0.7,
         true},
        {"move to with an exponential-out ease",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &) {
             a->MoveTo2(n, Vec2(-40, 20), 0.1f);
         },
         {{Probe::Position, Track(5, 5).Wait(0.1f).To(0.5f, -40, 20, ExpOut)}},
         -1,
         true},
        {"move to with a back-out ease",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &) {
             n->setVisible(false);
             a->MoveTo3(n, Vec2(10, 10), Vec2(70, -30), 0.0f, true);
         },
         {{Probe::Position, Track(10, 10).To(0.5f, 70, -30, BackOut)}},
         -1,
         true},
        {"node in",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &) {
             a->NodeIn(n, Vec2(-100, 0), Vec2(50, 0), 0.3f);
         },
         {{Probe::Position, Track(-100, 0).Wait(0.3f).To(0.5f, 50, 0, ExpOut)}},
         -1,
         true},
        {"node out",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &) {
             a->NodeOut(n, Vec2(5, 300));
         },
         {{Probe::Position, Track(5, 5).To(0.5f, 5, 300, ExpIn)}},
         -1,
         true},
        {"smooth move and scale together",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->MoveToSmooth(n, 0.8f, Vec2(0, 0), Vec2(0.5f, 0.5f), Vec2(80, 40), Vec2(2, 1), CallAction(cb));
         },
         {{Probe::Position, Track(0, 0).To(0.8f, 80, 40)}, {Probe::Scale, Track(0.5f, 0.5f).To(0.8f, 2, 1)}},
         0.8,
         true},
        {"move out fading",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->MoveOut(n, Vec2(5, -95), CallAction(cb));
         },
         {{Probe::Position, Track(5, 5).To(0.5f, 5, -95, ExpIn)},
          {Probe::Opacity, Track(255, 255).To(0.5f, 0, 0)}},
         0.5,
         true},
        {"ping-pong",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->PingpongNode(n, Vec2(5, 105), 0.1f, CallAction(cb));
         },
         {{Probe::Position, Track(5, 5).Wait(0.1f).To(0.5f, 5, 105, BounceOut)}},
         0.6,
         true},
        {"menu in",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             n->setVisible(false);
             a->MenuIn(n, Vec2(0.2f, 0.2f), Vec2(0, -200), Vec2(1, 1), Vec2(0, 0), CallAction(cb), 0.15f);
         },
         {{Probe::Position, Track(0, -200).Wait(0.15f).To(0.5f, 0, 0, ExpOut)},
          {Probe::Scale, Track(0.2f, 0.2f).Wait(0.15f).To(0.5f, 1, 1, BackOut)}},
         0.65,
         true},
        {"menu out hiding at the end",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->MenuOut(n, Vec2(1, 1), Vec2(0, 0), Vec2(0.5f, 0.5f), Vec2(0, -200), CallAction(cb), 0.1f,
                        true, 0.3f);
         },
         {{Probe::Position, Track(0, 0).Wait(0.1f).To(0.3f, 0, -200, ExpIn)},
          {Probe::Scale, Track(1, 1).Wait(0.1f).To(0.3f, 0.5f, 0.5f, BackIn)}},
         0.4,
         false},
        {"second menu out, staying visible",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->MenuOut2(n, Vec2(1, 1), Vec2(0, 0), Vec2(2, 2), Vec2(300, 0), cb, 0.0f, false);
         },
         {{Probe::Position, Track(0, 0).To(0.5f, 300, 0, BackIn)},
          {Probe::Scale, Track(1, 1).To(0.5f, 2, 2)}},
         0.5,
         true},
        {"hop",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n,
            const ActionCollection::Callback &) { a->JeteNode(n, false, 0.1f); },
         {{Probe::Position, Track(5, 5).Wait(0.1f).To(0.24f, 5, 30, ExpIn).To(0.24f, 5, 5, BounceOut)}},
         -1,
         true},
        {"hop of a given height and time",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &) {
             a->JeteNode3(n, 40.0f, 0.3f, false, 0.0f);
         },
         {{Probe::Position, Track(5, 5).To(0.3f, 5, 45, ExpIn).To(0.3f, 5, 5, BounceOut)}},
         -1,
         true},
        {"hop once, the callback after the fall",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             n->setRotation(30.0f);
             a->JeteNode2Angle(n, false, 0.2f, true, CallAction(cb));
         },
         {{Probe::Position, Track(5, 5).Wait(0.2f).To(0.5f, 5, 30, ExpIn).To(0.5f, 5, 5, BounceOut)},
          {Probe::Rotation, Track(0, 0)}},
         1.2,
         true},
        {"arrow nudge snaps back",
         {1, 1},
         {5, 5},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &) {
             a->NodeArrow(n, Vec2(-20, 0), 1.0f, 0.8f, false);
         },
         {{Probe::Position, Track(5, 5).To(0.5f, -15, 5).Set(5, 5)},
          {Probe::Scale, Track(1, 1).To(0.5f, 0.8f, 0.8f).Set(1, 1)}},
         -1,
         true},
    };
    for (const ChainCase &c : cases) Check(c);
}

TEST_F(CannedChainsTest, RocksAndFadesFollowTheirSteps) {
    const ChainCase cases[] = {
        {"damped rock of 3 degrees",
         {1, 1},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &) {
             n->setRotation(10.0f);
             a->RockNode(n, 3.0f, false, 0.1f, true);
         },
         {{Probe::Rotation, Track(0, 0)
                                .To(0.1f, 3, 3)
                                .To(0.1f, -3, -3)
                                .To(0.1f, 2, 2)
                                .To(0.1f, -2, -2)
                                .To(0.1f, 1, 1)
                                .To(0.1f, -1, -1)
                                .To(0.1f, 0, 0)}},
         -1,
         true},
        {"damped rock of 2.5 degrees",
         {1, 1},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &) {
             a->RockNode(n, 2.5f, false, 0.2f, true);
         },
         {{Probe::Rotation, Track(0, 0)
                                .To(0.2f, 2.5f, 2.5f)
                                .To(0.2f, -2.5f, -2.5f)
                                .To(0.2f, 1.5f, 1.5f)
                                .To(0.2f, -1.5f, -1.5f)
                                .To(0.2f, 0.5f, 0.5f)
                                .To(0.2f, -0.5f, -0.5f)
                                .To(0.2f, 0, 0)}},
         -1,
         true},
        {"damped rock of half a degree",
         {1, 1},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &) {
             a->RockNode(n, 0.5f, false, 0.1f, true);
         },
         {{Probe::Rotation, Track(0, 0).To(0.1f, 0.5f, 0.5f).To(0.1f, -0.5f, -0.5f).To(0.1f, 0, 0)}},
         -1,
         true},
        {"fade in from zero",
         {1, 1},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             n->setVisible(false);
             a->FadeInNode(n, true, 0.5f, CallAction(cb), true);
         },
         {{Probe::Opacity, Track(0, 0).To(0.5f, 255, 255)}},
         0.5,
         true},
        {"fade out stays visible at zero",
         {1, 1},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &cb) {
             a->FadeOutNode(n, 0.3f, CallAction(cb), true);
         },
         {{Probe::Opacity, Track(255, 255).To(0.3f, 0, 0)}},
         0.3,
         true},
        {"fade in and out twice",
         {1, 1},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &) {
             a->FadeInOut(n, 2, true, 0.2f, true);
         },
         {{Probe::Opacity, Track(0, 0).To(0.2f, 255, 255).To(0.2f, 0, 0).To(0.2f, 255, 255).To(0.2f, 0, 0)}},
         -1,
         true},
        {"fade between two opacities",
         {1, 1},
         {},
         [](ActionCollection *a, Node *n, const ActionCollection::Callback &) {
             a->FadeFromTo(n, 50, 200, true, 1, 0.3f, true);
         },
         {{Probe::Opacity, Track(50, 50).To(0.3f, 200, 200).To(0.3f, 50, 50)}},
         -1,
         true},
    };
    for (const ChainCase &c : cases) Check(c);
}

}  // namespace
}  // namespace canned
