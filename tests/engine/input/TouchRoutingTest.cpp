/*
 * Pins down which listeners a touch reaches, and in what order, as nodes are stacked, hidden,
 * paused, moved between scenes or destroyed. The tests build small node trees, register listeners
 * through the fixture and feed the dispatcher raw began, moved, ended and cancelled calls.
 * Callbacks write "name:phase:finger" entries to a shared log, which is compared whole, so a
 * missing, extra or misplaced delivery fails the test. A began callback that returns true claims
 * the finger, and the later phases of that finger depend on this claim.
 */
#include "InputFixture.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/TransitionFade.h"

using engine::Node;
using engine::Vec2;

TEST_F(InputFixture, TouchBeganReachesTopmostNodeFirst) {
    // Drawing order: a_under (z -1, before its parent), a, a_child, c (same z as a, later), b (z 1).
    Node *a = addNode(scene_, "a");
    Node *b = addNode(scene_, "b", 1);
    Node *c = addNode(scene_, "c");
    Node *a_child = addNode(a, "a_child");
    Node *a_under = addNode(a, "a_under", -1);
    // Nobody claims or swallows, so each began passes through all five listeners and the log shows
    // the full order. The listeners are added in an order unlike the drawing order, so
    // registration order cannot pass for it.
    for (Node *node : {a, b, c, a_child, a_under}) listenTouches(node, false, false);

    dispatcher_->handleTouchBegan(0, Vec2(1, 1));
    EXPECT_EQ(Log({"b:began:0", "c:began:0", "a_child:began:0", "a:began:0", "a_under:began:0"}), log_);

    // Raising a above everything brings its whole subtree up with it.
    log_.clear();
    // Changing the z order after a dispatch also proves that an order worked out for the first
    // touch is not reused. Inside the subtree nothing changes: a_child is still above a, and
    // a_under below it.
    a->setLocalZOrder(5);
    dispatcher_->handleTouchBegan(1, Vec2(1, 1));
    EXPECT_EQ(Log({"a_child:began:1", "a:began:1", "a_under:began:1", "b:began:1", "c:began:1"}), log_);
}

TEST_F(InputFixture, OnlySwallowingClaimHidesTouchFromLowerListeners) {
    struct Case {
        bool top_claims;
        bool top_swallows;
        bool bottom_reached;
    };
    // The columns are claims, swallows and whether the bottom listener is reached. Swallowing
    // without a claim, as in the third row, must not hide the touch.
    const Case cases[] = {
        {true, true, false},
        {true, false, true},
        {false, true, true},
        {false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "claims " << c.top_claims << " swallows " << c.top_swallows);
        // All four cases share one scene, so listeners, nodes and log entries of the previous case
        // have to go first.
        dispatcher_->removeAllEventListeners();
        scene_->removeAllChildren();
        log_.clear();
        Node *bottom = addNode(scene_, "bottom");
        Node *top = addNode(scene_, "top", 1);
        listenTouches(top, c.top_claims, c.top_swallows);
        listenTouches(bottom, true, false);
        dispatcher_->handleTouchBegan(0, Vec2(1, 1));
        dispatcher_->handleTouchEnded(0, Vec2(1, 1));
        // The top node has z 1 and comes first in both phases. The bottom listener claims whatever
        // reaches it, so it gets an ended entry exactly when it got a began entry, while the top
        // one gets its ended entry only if it claimed.
        Log expected{"top:began:0"};
        if (c.bottom_reached) expected.push_back("bottom:began:0");
        if (c.top_claims) expected.push_back("top:ended:0");
        if (c.bottom_reached) expected.push_back("bottom:ended:0");
        EXPECT_EQ(expected, log_);
    }
}

TEST_F(InputFixture, HiddenPausedDisabledAndOffSceneListenersGetNothing) {
    Node *hidden_parent = addNode(scene_, "hidden_parent");
    Node *under_hidden = addNode(hidden_parent, "under_hidden");
    // The listener sits on the child, so this checks that an invisible ancestor is enough to
    // silence it.
    hidden_parent->setVisible(false);
    Node *paused = addNode(scene_, "paused");
    paused->pause();
    Node *listener_paused = addNode(scene_, "listener_paused");
    Node *paused_tree = addNode(scene_, "paused_tree");
    Node *paused_leaf = addNode(paused_tree, "paused_leaf");
    Node *disabled = addNode(scene_, "disabled");
    Node *ok = addNode(scene_, "ok");
    Node *detached = Node::create();
    // Nothing else owns this root, so the test holds it until the release at the end.
    detached->retain();
    Node *off_scene = addNode(detached, "off_scene");

    listenTouches(under_hidden, true, false);
    listenTouches(paused, true, false);
    listenTouches(listener_paused, true, false);
    listenTouches(paused_leaf, true, false);
    listenTouches(disabled, true, false)->setEnabled(false);
    listenTouches(ok, true, false);
    listenTouches(off_scene, true, false);
    // Without the second argument the call covers the listeners of the node itself, which is
    // enough here.
    dispatcher_->pauseEventListenersForTarget(listener_paused);
    // The listener belongs to paused_leaf, not to paused_tree, so it falls silent only because
    // true extends the pause to the descendants. The resume below has to pass true as well.
    dispatcher_->pauseEventListenersForTarget(paused_tree, true);

    tap();
    EXPECT_EQ(Log({"ok:began:0", "ok:ended:0"}), log_);

    // Every one of them comes back once the cause is gone.
    log_.clear();
    hidden_parent->setVisible(true);
    paused->resume();
    dispatcher_->resumeEventListenersForTarget(listener_paused);
    dispatcher_->resumeEventListenersForTarget(paused_tree, true);
    // Removing the node gives up the old parent's reference, so one is held across the move until
    // the scene has taken its own.
    off_scene->retain();
    off_scene->removeFromParent();
    scene_->addChild(off_scene);
    off_scene->release();
    // This listener is dropped rather than enabled again, so "disabled" does not appear in the
    // list below.
    dispatcher_->removeEventListenersForTarget(disabled);
    dispatcher_->handleTouchBegan(0, Vec2(1, 1));
    // With equal z orders the node added last is on top, so the list runs backwards through the
    // order of adding. The off_scene node leads because it joined the scene just now.
    EXPECT_EQ(Log({"off_scene:began:0", "ok:began:0", "paused_leaf:began:0", "listener_paused:began:0",
                   "paused:began:0", "under_hidden:began:0"}),
              log_);
    detached->release();
}

TEST_F(InputFixture, ListenersOfACoveredSceneStaySilentUntilPopped) {
    listenTouches(addNode(scene_, "below"), true, true);
    engine::Scene *cover = engine::Scene::create();
    listenTouches(addNode(cover, "cover"), true, true);
    director_->pushScene(cover);
    // A frame runs after the push, and again after the pop, so that the scene change has taken
    // effect before the finger lands.
    director_->mainLoop(kFrame);
    tap();
    EXPECT_EQ(Log({"cover:began:0", "cover:ended:0"}), log_);

    log_.clear();
    director_->popScene();
    director_->mainLoop(kFrame);
    tap();
    EXPECT_EQ(Log({"below:began:0", "below:ended:0"}), log_);
}

TEST_F(InputFixture, EachFingerGoesOnlyToItsOwnClaimant) {
    // Both swallow; each claims only the fingers that land on its half.
    Node *left = addNode(scene_, "left", 1);
    Node *right = addNode(scene_, "right");
    auto *left_listener = listenTouches(left, false, true);
    // Replaces the fixture's callback to make the claim depend on the position: finger 0 at x 50
    // is claimed and swallowed, so "right" never sees it, while finger 1 at x 150 is refused and
    // falls through.
    left_listener->onTouchBegan = [this](engine::Touch *touch, engine::Event *event) {
        record(event, "began", touch);
        return touch->getLocation().x < 100;
    };
    listenTouches(right, true, true);
    // Each move of finger 0 overwrites these, so the checks at the end see the last one: from (60,
    // 15) to (70, 25) gives a delta of (10, 10), while the start stays at (50, 10). Moves of
    // finger 1 go to "right", which keeps the fixture's callback and leaves these alone.
    Vec2 seen_location, seen_previous, seen_start, seen_delta;
    auto keep_moved = [&](engine::Touch *touch, engine::Event *event) {
        record(event, "moved", touch);
        seen_location = touch->getLocation();
        seen_previous = touch->getPreviousLocation();
        seen_start = touch->getStartLocation();
        seen_delta = touch->getDelta();
    };
    left_listener->onTouchMoved = keep_moved;

    dispatcher_->handleTouchBegan(0, Vec2(50, 10));
    dispatcher_->handleTouchBegan(1, Vec2(150, 10));
    dispatcher_->handleTouchMoved(1, Vec2(160, 20));
    dispatcher_->handleTouchMoved(0, Vec2(60, 15));
    dispatcher_->handleTouchMoved(0, Vec2(70, 25));
    // The fingers lift in the opposite order to their landing, so the end of one must not disturb
    // the claim of the other.
    dispatcher_->handleTouchEnded(1, Vec2(160, 20));
    dispatcher_->handleTouchEnded(0, Vec2(70, 25));
    EXPECT_EQ(Log({"left:began:0", "left:began:1", "right:began:1", "right:moved:1", "left:moved:0",
                   "left:moved:0", "right:ended:1", "left:ended:0"}),
              log_);
    EXPECT_EQ(Vec2(70, 25), seen_location);
    EXPECT_EQ(Vec2(60, 15), seen_previous);
    EXPECT_EQ(Vec2(50, 10), seen_start);
    EXPECT_EQ(Vec2(10, 10), seen_delta);
}

TEST_F(InputFixture, MovedEndedAndCancelledGoOnlyToClaimants) {
    listenTouches(addNode(scene_, "refuses", 1), false, false);
    listenTouches(addNode(scene_, "claims"), true, false);
    dispatcher_->handleTouchBegan(0, Vec2(1, 1));
    dispatcher_->handleTouchMoved(0, Vec2(2, 2));
    dispatcher_->handleTouchEnded(0, Vec2(2, 2));
    // The finger is gone: a stray move for its id reaches nobody.
    dispatcher_->handleTouchMoved(0, Vec2(3, 3));
    // The id is used again after its end, and this counts as a new touch: both listeners are asked
    // afresh, and the old claim plays no part.
    dispatcher_->handleTouchBegan(0, Vec2(1, 1));
    dispatcher_->handleTouchCancelled(0, Vec2(1, 1));
    EXPECT_EQ(Log({"refuses:began:0", "claims:began:0", "claims:moved:0", "claims:ended:0", "refuses:began:0",
                   "claims:began:0", "claims:cancelled:0"}),
              log_);
}

TEST_F(InputFixture, NoTouchOrKeyDuringASceneTransition) {
    auto *old_listener = listenTouches(addNode(scene_, "old"), true, true);
    // Claims finger 0 before the transition starts, so that there is a claim to lose.
    dispatcher_->handleTouchBegan(0, Vec2(1, 1));
    engine::Scene *next = engine::Scene::create();
    listenTouches(addNode(next, "new"), true, true);
    int keys = 0;
    auto *keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyReleased = [&keys](engine::EventKeyboard::KeyCode, engine::Event *) { ++keys; };
    // A fixed priority ties the listener to no node, so its silence during the fade cannot come
    // from a node being off the scene. Keys themselves must be held back.
    dispatcher_->addEventListenerWithFixedPriority(keyboard, -1);

    director_->replaceScene(engine::TransitionFade::create(0.5f, next));
    director_->mainLoop(kFrame);
    ASSERT_TRUE(director_->isInTransition());
    // The finger held from before the fade loses its claim silently.
    dispatcher_->handleTouchEnded(0, Vec2(1, 1));
    // The claim is gone although no ended or cancelled callback ran, as the log below confirms
    // with its lone began entry.
    EXPECT_FALSE(old_listener->hasClaimed(0));
    tap(1);
    dispatcher_->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    EXPECT_EQ(Log({"old:began:0"}), log_);
    EXPECT_EQ(0, keys);

    // The limit of 120 frames keeps a fade that never finishes from hanging the test; the
    // assertion after the loop reports it instead.
    for (int i = 0; i < 120 && director_->isInTransition(); ++i) director_->mainLoop(kFrame);
    ASSERT_FALSE(director_->isInTransition());
    log_.clear();
    tap(1);
    dispatcher_->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    EXPECT_EQ(Log({"new:began:1", "new:ended:1"}), log_);
    EXPECT_EQ(1, keys);
}

TEST_F(InputFixture, ListenerMayRemoveItselfOrAnotherNodeDuringBegan) {
    Node *top = addNode(scene_, "top", 2);
    Node *middle = addNode(scene_, "middle", 1);
    Node *bottom = addNode(scene_, "bottom");
    auto *top_listener = listenTouches(top, true, false);
    listenTouches(middle, true, false);
    listenTouches(bottom, true, false);
    top_listener->onTouchBegan = [this, top_listener, middle](engine::Touch *touch, engine::Event *event) {
        record(event, "began", touch);
        // The listener is removed while its own callback is running, and the next statement still
        // reads the captured middle pointer. The dispatcher must therefore keep the listener, and
        // the closure inside it, alive until the call returns.
        dispatcher_->removeEventListener(top_listener);
        middle->removeFromParent();  // its last reference: the node and its listener go now
        return true;
    };
    director_->mainLoop(kFrame);  // drains the pool: the parent holds the only reference
    // The middle listener was next in line for this same touch when its node was destroyed, so the
    // dispatcher has to notice that and go on to the bottom one.
    dispatcher_->handleTouchBegan(0, Vec2(1, 1));
    dispatcher_->handleTouchEnded(0, Vec2(1, 1));
    // A removed listener keeps no claim even though it answered true.
    EXPECT_EQ(Log({"top:began:0", "bottom:began:0", "bottom:ended:0"}), log_);
    EXPECT_EQ(1u, dispatcher_->getListenerCount());
}

TEST_F(InputFixture, ListenerMayDestroyItsOwnNodeMidTouch) {
    Node *doomed = addNode(scene_, "doomed", 1);
    auto *listener = listenTouches(doomed, true, false);
    listener->onTouchMoved = [this](engine::Touch *touch, engine::Event *event) {
        record(event, "moved", touch);
        event->getCurrentTarget()->removeFromParent();
        // Uses the captured fixture pointer after the node has been removed, so this entry shows
        // that the callback outlives the node it belonged to.
        log_.push_back("still here");
    };
    listenTouches(addNode(scene_, "below"), true, false);
    director_->mainLoop(kFrame);  // drains the pool: the parent holds the only reference
    dispatcher_->handleTouchBegan(0, Vec2(1, 1));
    dispatcher_->handleTouchMoved(0, Vec2(2, 2));
    // The first move still went to both claimants; this one finds "below" alone, because the claim
    // of the doomed listener went with its node.
    dispatcher_->handleTouchMoved(0, Vec2(3, 3));
    dispatcher_->handleTouchEnded(0, Vec2(3, 3));
    EXPECT_EQ(Log({"doomed:began:0", "below:began:0", "doomed:moved:0", "still here", "below:moved:0",
                   "below:moved:0", "below:ended:0"}),
              log_);
    EXPECT_EQ(1u, dispatcher_->getListenerCount());
}

TEST_F(InputFixture, ListenerAddedDuringDispatchJoinsFromTheNextEvent) {
    Node *top = addNode(scene_, "top", 1);
    Node *late = addNode(scene_, "late");
    auto *top_listener = listenTouches(top, false, false);
    bool added = false;
    top_listener->onTouchBegan = [&, this](engine::Touch *touch, engine::Event *event) {
        record(event, "began", touch);
        // The flag limits this to the first touch; otherwise finger 1 would register a second
        // listener on the same node. As the top listener neither claims nor swallows, nothing but
        // the moment of registration keeps "late" from hearing finger 0.
        if (!added) listenTouches(late, false, false);
        added = true;
        return false;
    };
    dispatcher_->handleTouchBegan(0, Vec2(1, 1));
    dispatcher_->handleTouchBegan(1, Vec2(1, 1));
    EXPECT_EQ(Log({"top:began:0", "top:began:1", "late:began:1"}), log_);
}

TEST_F(InputFixture, FixedPrioritiesWrapSceneGraphListeners) {
    // Registers a listener that logs its name and refuses the touch, so every later listener is
    // still asked.
    auto fixed = [this](const std::string &name, int priority) {
        auto *listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](engine::Touch *, engine::Event *) {
            log_.push_back(name);
            return false;
        };
        dispatcher_->addEventListenerWithFixedPriority(listener, priority);
        return listener;
    };
    fixed("3", 3);
    auto *graph = engine::EventListenerTouchOneByOne::create();
    graph->onTouchBegan = [this](engine::Touch *, engine::Event *) {
        log_.push_back("graph");
        return false;
    };
    dispatcher_->addEventListenerWithSceneGraphPriority(graph, addNode(scene_, "n"));
    fixed("-1", -1);
    fixed("1a", 1);
    fixed("-5", -5);
    fixed("1b", 1);
    // Priority 0 is refused for fixed listeners: the listener stays unregistered, and "0" is
    // absent from the log.
    auto *zero = fixed("0", 0);
    EXPECT_FALSE(zero->isRegistered());

    dispatcher_->handleTouchBegan(0, Vec2(1, 1));
    // Negative priorities come before the node listeners and positive ones after, each group
    // rising in number. The two listeners of priority 1 keep the order in which they were added.
    EXPECT_EQ(Log({"-5", "-1", "graph", "1a", "1b", "3"}), log_);
}

TEST_F(InputFixture, SameFingerDownTwiceCancelsTheFirstClaim) {
    listenTouches(addNode(scene_, "n"), true, true);
    dispatcher_->handleTouchBegan(0, Vec2(1, 1));
    // No end was reported for the first touch, so its claimant is told "cancelled" before the new
    // began, and the final end is delivered once, for the second touch.
    dispatcher_->handleTouchBegan(0, Vec2(5, 5));
    dispatcher_->handleTouchEnded(0, Vec2(5, 5));
    EXPECT_EQ(Log({"n:began:0", "n:cancelled:0", "n:began:0", "n:ended:0"}), log_);
}
