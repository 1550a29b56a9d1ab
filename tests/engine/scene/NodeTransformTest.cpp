// Node geometry: node-to-parent and world transforms, conversions with and without the anchor,
// bounding boxes, rotation (clockwise), scale, skew, 3-D rotation and nested parents.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Sines and cosines in float rarely give exact zeros and ones, so results are compared with this
// absolute margin.
const float kTolerance = 1e-4f;

class NodeTransformTest : public ::testing::Test {
protected:
    NodeTransformTest() { resetAll(); }
    ~NodeTransformTest() override { resetAll(); }
};

// Cases fill this in by position, so the order of the fields matters. Fields left off at the end
// keep neutral values: no scaling, no rotation, anchor respected.
struct Geometry {
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scale_x = 1.0f, scale_y = 1.0f;
    float rotation = 0.0f;
    bool ignore_anchor = false;
};

// The node comes back without a parent; the caller attaches it.
Node *makeNode(const Geometry &g) {
    Node *node = Node::create();
    node->setPosition(g.position);
    node->setAnchorPoint(g.anchor);
    node->setContentSize(g.size);
    node->setScale(g.scale_x, g.scale_y);
    node->setRotation(g.rotation);
    node->setIgnoreAnchorPointForPosition(g.ignore_anchor);
    return node;
}

::testing::AssertionResult near(const Vec2 &actual, const Vec2 &expected) {
    if (actual.fuzzyEquals(expected, kTolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ") != (" << expected.x << ", " << expected.y << ")";
}

::testing::AssertionResult near(const Rect &actual, const Rect &expected) {
    // Origin and size are compared separately, each within the tolerance, and the failure prints
    // just the actual rect.
    if (actual.origin.fuzzyEquals(expected.origin, kTolerance) &&
        std::fabs(actual.size.width - expected.size.width) <= kTolerance &&
        std::fabs(actual.size.height - expected.size.height) <= kTolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.origin.x << ", " << actual.origin.y << ", "
                                         << actual.size.width << ", " << actual.size.height << ")";
}

// Because the root is untransformed, world space and the parent's space coincide, so the point and
// the box of a case can be read in the same coordinates.
struct PointCase {
    const char *name;
    Geometry node;
    Vec2 local;   // a point in the node's space
    Vec2 world;   // where it lands (the node sits directly under an untransformed root)
    Rect bounds;  // the bounding box in the parent's space
};

// Inherits the fixture as well as the parameter, so the engine is reset around every case.
class NodePointTest : public NodeTransformTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(NodePointTest, PointsMapBothWaysAndTheBoundingBoxCoversTheContent) {
    const PointCase &c = GetParam();
    Node *root = Node::create();
    Node *node = makeNode(c.node);
    root->addChild(node);
    EXPECT_TRUE(near(node->convertToWorldSpace(c.local), c.world));
    EXPECT_TRUE(near(node->convertToNodeSpace(c.world), c.local));
    // The AR variants take and return points relative to the anchor. For the centred 40 x 20 node
    // the anchor is (20, 10), so its lower-left corner is (-20, -10) there and must land on the
    // same world point, (80, 90).
    const Vec2 anchor = node->getAnchorPointInPoints();
    EXPECT_TRUE(near(node->convertToWorldSpaceAR(c.local - anchor), c.world));
    EXPECT_TRUE(near(node->convertToNodeSpaceAR(c.world), c.local - anchor));
    EXPECT_TRUE(near(node->getBoundingBox(), c.bounds));
}

// Expected points are worked out from the anchor. In the scaling case (40, 20) lies (20, 10) from
// it, doubled to (40, 20), which added to (100, 100) gives (140, 120). With the anchor ignored,
// the anchor (50, 25) sits at (60, 35), and the doubled distance puts the corner at (60 - 100, 35
// - 50) = (-40, -15). The names become part of the test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodePointTest,
    ::testing::Values(
        PointCase{"PlainOffset",
                  {Vec2(100, 50), Vec2(0, 0), Size(40, 20)},
                  Vec2(10, 20),
                  Vec2(110, 70),
                  Rect(100, 50, 40, 20)},
        // The position is the anchor's place: a centred node's origin lies half its size below-left.
        PointCase{"CentredAnchor",
                  {Vec2(100, 100), Vec2(0.5f, 0.5f), Size(40, 20)},
                  Vec2(0, 0),
                  Vec2(80, 90),
                  Rect(80, 90, 40, 20)},
        PointCase{"ScaleAboutTheAnchor",
                  {Vec2(100, 100), Vec2(0.5f, 0.5f), Size(40, 20), 2.0f, 2.0f},
                  Vec2(40, 20),
                  Vec2(140, 120),
                  Rect(60, 80, 80, 40)},
        PointCase{"NegativeScaleMirrors",
                  {Vec2(0, 0), Vec2(0, 0), Size(40, 20), -1.0f, 1.0f},
                  Vec2(10, 5),
                  Vec2(-10, 5),
                  Rect(-40, 0, 40, 20)},
        // Clockwise: a rope turned 90 degrees hangs straight down.
        PointCase{"RotationIsClockwise",
                  {Vec2(0, 0), Vec2(0, 0), Size(40, 20), 1.0f, 1.0f, 90.0f},
                  Vec2(10, 0),
                  Vec2(0, -10),
                  Rect(0, -40, 20, 40)},
        PointCase{"RotationAboutTheAnchor",
                  {Vec2(50, 50), Vec2(0.5f, 0.5f), Size(40, 20), 1.0f, 1.0f, 180.0f},
                  Vec2(0, 0),
                  Vec2(70, 60),
                  Rect(30, 40, 40, 20)},
        PointCase{"Rotation45",
                  {Vec2(0, 0), Vec2(0, 0), Size(10, 10), 1.0f, 1.0f, 45.0f},
                  Vec2(10, 0),
                  Vec2(7.0710678f, -7.0710678f),
                  Rect(0, -7.0710678f, 14.1421356f, 14.1421356f)},
        // Ignoring the anchor for position: the position is the lower-left corner, scaling still
        // happens about the anchor (a window-sized colour layer scaled about the window's centre).
        PointCase{"IgnoredAnchorScalesAboutTheCentre",
                  {Vec2(10, 10), Vec2(0.5f, 0.5f), Size(100, 50), 2.0f, 2.0f, 0.0f, true},
                  Vec2(0, 0),
                  Vec2(-40, -15),
                  Rect(-40, -15, 200, 100)}),
    [](const ::testing::TestParamInfo<PointCase> &info) { return std::string(info.param.name); });

TEST_F(NodeTransformTest, WorldTransformComposesEveryAncestor) {
    Node *root = Node::create();
    // The parent both scales and turns, so applying the steps in the wrong order, or leaving out
    // an ancestor, changes the results below.
    Node *parent = makeNode({Vec2(100, 0), Vec2(0, 0), Size(10, 10), 2.0f, 2.0f, 90.0f});
    // Its centre is at (10, 0), so its own origin is at (10 - 2, 0 - 1) = (8, -1) in the parent.
    Node *child = makeNode({Vec2(10, 0), Vec2(0.5f, 0.5f), Size(4, 2)});
    Node *grandchild = makeNode({Vec2(1, 1), Vec2(0, 0), Size(1, 1)});
    root->setPosition(5, 5);
    root->addChild(parent);
    parent->addChild(child);
    child->addChild(grandchild);
    // (10, 0) in the parent: scaled to (20, 0), turned clockwise to (0, -20), moved by (100, 0) and (5, 5).
    EXPECT_TRUE(near(child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(105, -15)));
    // The grandchild's origin is (8 + 1, -1 + 1) = (9, 0) in the parent.
    EXPECT_TRUE(near(grandchild->convertToWorldSpace(Vec2::ZERO), Vec2(105, -13)));
    // The way there was (9, 0), scaled to (18, 0), turned to (0, -18), then moved by (100, 0) and
    // (5, 5) to (105, -13). The inverse has to undo this through all three ancestors.
    EXPECT_TRUE(near(grandchild->convertToNodeSpace(Vec2(105, -13)), Vec2::ZERO));
    // The bounding box stays in the parent's space.
    EXPECT_TRUE(near(child->getBoundingBox(), Rect(8, -1, 4, 2)));
}

// No expected position is worked out by hand. Uneven scales, a mirrored axis, rotation both ways
// and skew are combined, and the inverse must bring the point back. The scales must stay nonzero,
// or there would be no inverse.
TEST_F(NodeTransformTest, RoundTripThroughWorldSpaceReturnsThePoint) {
    Node *root = Node::create();
    Node *parent = makeNode({Vec2(-30, 70), Vec2(0.3f, 0.8f), Size(120, 40), 1.5f, 0.5f, 33.0f});
    Node *child = makeNode({Vec2(12, -8), Vec2(1, 0), Size(20, 60), -0.75f, 1.25f, -71.0f});
    child->setSkewX(10.0f);
    child->setSkewY(-5.0f);
    root->addChild(parent);
    parent->addChild(child);
    // Two opposite corners of the 20 x 60 content and one point outside it.
    for (const Vec2 &p : {Vec2(0, 0), Vec2(20, 60), Vec2(-7.5f, 3.25f)}) {
        EXPECT_TRUE(near(child->convertToNodeSpace(child->convertToWorldSpace(p)), p));
    }
}

TEST_F(NodeTransformTest, SkewShearsTheAxes) {
    Node *node = Node::create();
    node->setContentSize(Size(10, 10));
    // The tangent of 45 degrees is 1, so a point at height 10 moves right by 10 and keeps its
    // height.
    node->setSkewX(45.0f);
    EXPECT_TRUE(near(node->getNodeToParentTransform().apply(Vec2(0, 10)), Vec2(10, 10)));
    // The first skew is cleared so that the second is measured alone.
    node->setSkewX(0.0f);
    node->setSkewY(45.0f);
    EXPECT_TRUE(near(node->getNodeToParentTransform().apply(Vec2(10, 0)), Vec2(10, 10)));
}

TEST_F(NodeTransformTest, Rotation3DTurnsByZAndMirrorsByYAndX) {
    // Without a parent, the node's own transform is the whole way to world space.
    Node *node = Node::create();
    node->setContentSize(Size(10, 10));
    // Half a turn about y takes (1, 0) to (-1, 0); turning that 45 degrees clockwise gives
    // (-0.707, 0.707). The z part alone is what getRotation() reports.
    node->setRotation3D(Vec3(0, 180, 45));
    EXPECT_FLOAT_EQ(node->getRotation(), 45.0f);
    EXPECT_EQ(node->getRotation3D(), Vec3(0, 180, 45));
    // x mirrored, then turned 45 degrees clockwise.
    EXPECT_TRUE(near(node->convertToWorldSpace(Vec2(1, 0)), Vec2(-0.70710678f, 0.70710678f)));
    // Half a turn about x mirrors y instead, so (2, 3) becomes (2, -3).
    node->setRotation3D(Vec3(180, 0, 0));
    EXPECT_TRUE(near(node->convertToWorldSpace(Vec2(2, 3)), Vec2(2, -3)));
    // A partial turn about y narrows the picture by its cosine: cos 60 is 0.5, so x goes from 4 to
    // 2 and y stays.
    node->setRotation3D(Vec3(0, 60, 0));
    EXPECT_TRUE(near(node->convertToWorldSpace(Vec2(4, 3)), Vec2(2, 3)));
}

TEST_F(NodeTransformTest, RotationComponentsTurnTheAxesSeparately) {
    Node *node = Node::create();
    // With this component alone the two axes are no longer at right angles: the y axis turns onto
    // the x axis.
    node->setRotationSkewX(90.0f);
    // The x component turns the y axis; the x axis stays.
    EXPECT_TRUE(near(node->convertToWorldSpace(Vec2(0, 1)), Vec2(1, 0)));
    EXPECT_TRUE(near(node->convertToWorldSpace(Vec2(1, 0)), Vec2(1, 0)));
    // With both components at 90 the x axis turns down to (0, -1), as in a plain clockwise
    // rotation by 90 degrees.
    node->setRotationSkewY(90.0f);
    EXPECT_TRUE(near(node->convertToWorldSpace(Vec2(1, 0)), Vec2(0, -1)));
}

}  // namespace
