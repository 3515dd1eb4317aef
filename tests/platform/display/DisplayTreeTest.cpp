/*
 * Checks the display tree in small scenes of sprites and quads that each test builds for itself:
 * matrices and bounds, child order, events, hit testing and the drawing walk. Event tests let
 * listeners append to a local log and compare the whole log, which pins the order as well as the
 * count. The drawing test has RenderSupport::renderTree fill a QuadCollector and reads the
 * vertices back as plain data. Steps inside a test build on the state the steps before left, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderSupport.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform::display;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Compares with a tolerance because turns by fractions of kPi are not exact in doubles: cos(kPi /
// 2) comes out near 6e-17, not 0.
void expectNear(const Point& a, const Point& b, double eps = 1e-9) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}
}  // namespace

// A local point loses the pivot first, then is scaled, turned and moved by the position, so the
// pivot lands on the position whatever the scale and rotation. For (5, 0) in inner: 5 - 4 = 1,
// scaled to 0.5, turned back to (0, -0.5), moved to (10, -0.5). Outer doubles that to (20, -1),
// turns it to (1, 20) and adds (100, 50), which gives (101, 70).
TEST(DisplayTransform, NestedRotatedScaledParentsMapPointsBothWays) {
    auto stage = std::make_shared<Stage>(1100, 724);
    auto outer = stage->addChild(std::make_shared<Sprite>());
    outer->x(100);
    outer->y(50);
    outer->rotation(kPi / 2);  // clockwise quarter: local +x points down on screen
    outer->scale(2);
    auto inner = outer->addChild(std::make_shared<Sprite>());
    inner->x(10);
    inner->scaleX(0.5);
    inner->pivotX(4);
    inner->rotation(-kPi / 2);

    // inner's local (4, 0) is its pivot: it sits at inner's position in outer, (10, 0) there.
    // outer maps (10, 0) to (100, 50) + 2 * (0, 10) = (100, 70).
    expectNear(inner->localToGlobal({4, 0}), {100, 70});
    // One step along inner's x (scale 0.5, turned back by a quarter, times 2) moves +1 in x.
    expectNear(inner->localToGlobal({5, 0}), {101, 70});

    for (Point p : {Point{0, 0}, Point{3.5, -7}, Point{-120, 44}})
        expectNear(inner->globalToLocal(inner->localToGlobal(p)), p);

    // The same matrix, read from one object into the other's space.
    Matrix m = inner->getTransformationMatrix(outer.get());
    // Outer's own position, rotation and scale take no part in its local space, so the pivot lands
    // on inner's bare position and not on the global (100, 70).
    expectNear(m.transformPoint(4, 0), {10, 0});
    Matrix back = outer->getTransformationMatrix(inner.get());
    expectNear(back.transformPoint(10, 0), {4, 0});
}

// Checks the direct matrix between two objects against the longer route through global
// coordinates. a1 lies two levels below the stage and b2 three, so the climb to their common
// ancestor differs in length on the two sides.
TEST(DisplayTransform, MatrixBetweenBranchesOfDifferentDepths) {
    auto stage = std::make_shared<Stage>(1100, 724);
    auto a = stage->addChild(std::make_shared<Sprite>());
    a->x(10);
    a->rotation(0.3);
    auto a1 = a->addChild(std::make_shared<Sprite>());
    a1->scale(2);
    a1->y(-6);
    auto b = stage->addChild(std::make_shared<Sprite>());
    b->x(-5);
    b->y(7);
    b->scaleX(0.5);
    auto b1 = b->addChild(std::make_shared<Sprite>());
    b1->pivotY(3);
    auto b2 = b1->addChild(std::make_shared<Sprite>());
    b2->rotation(-1.1);
    b2->x(40);

    // Read across branches either way, and from a deeper object into a shallower one's space.
    const std::pair<std::shared_ptr<DisplayObject>, std::shared_ptr<DisplayObject>> pairs[] = {
        {a1, b2}, {b2, a1}, {b2, a}, {a, b2}, {b1, a1}};
    for (const auto& [from, to] : pairs) {
        Matrix m = from->getTransformationMatrix(to.get());
        for (Point p : {Point{0, 0}, Point{3.5, -7}, Point{-120, 44}})
            expectNear(m.transformPoint(p.x, p.y), to->globalToLocal(from->localToGlobal(p)));
    }

    // Objects of two trees have no common space.
    auto loose = std::make_shared<Sprite>();
    auto looseChild = loose->addChild(std::make_shared<Sprite>());
    // Neither climb meets a shared ancestor, so both directions throw instead of returning a
    // matrix that would pass for a result.
    EXPECT_THROW(looseChild->getTransformationMatrix(b2.get()), std::invalid_argument);
    EXPECT_THROW(b2->getTransformationMatrix(loose.get()), std::invalid_argument);
}

TEST(DisplayTransform, MatrixWriteKeepsPivotAndDecomposes) {
    auto q = std::make_shared<Quad>(10, 10);
    q->pivotX(5);
    q->pivotY(5);
    auto ref = std::make_shared<Quad>(10, 10);
    ref->pivotX(5);
    ref->pivotY(5);
    ref->x(30);
    ref->y(-4);
    ref->rotation(0.7);
    ref->scaleX(1.5);
    ref->scaleY(0.5);
    q->transformationMatrix(ref->transformationMatrix());
    EXPECT_NEAR(q->x(), 30, 1e-9);
    EXPECT_NEAR(q->y(), -4, 1e-9);
    EXPECT_NEAR(q->rotation(), 0.7, 1e-9);
    EXPECT_NEAR(q->scaleX(), 1.5, 1e-9);
    EXPECT_NEAR(q->scaleY(), 0.5, 1e-9);
    // Rotation is normalised into [-pi, pi].
    q->rotation(2 * kPi + 0.25);
    EXPECT_NEAR(q->rotation(), 0.25, 1e-9);
}

TEST(DisplayBounds, BoundsInParentAndStageSpaceAndSizeSetters) {
    auto stage = std::make_shared<Stage>(1100, 724);
    auto parent = stage->addChild(std::make_shared<Sprite>());
    parent->x(10);
    parent->scale(2);
    auto a = parent->addChild(std::make_shared<Quad>(20, 10));
    auto b = parent->addChild(std::make_shared<Quad>(10, 10));
    b->x(30);
    b->y(-5);
    b->rotation(kPi / 4);
    // Measured in parent's own space, its x of 10 and scale of 2 play no part. a spans 0..20 by
    // 0..10, and b, turned an eighth about (30, -5), reaches from about 22.93 to 37.07 across. The
    // left edge therefore comes from a, the top and right edges from b.
    Rectangle r = parent->getBounds(parent.get());
    double diag = 10 * std::sqrt(2.0);
    EXPECT_NEAR(r.x, 0, 1e-9);
    EXPECT_NEAR(r.y, -5, 1e-9);  // b's top corner stays at its origin, its right one swings out
    EXPECT_NEAR(r.right(), 30 + diag / 2, 1e-9);
    // A null target stands for the topmost space: 20 x 10 doubled by parent and moved by its x of
    // 10.
    Rectangle s = a->getBounds(nullptr);
    EXPECT_EQ(s, (Rectangle{10, 0, 40, 20}));

    // The size setters change the scale, and the size is measured in the parent's space: 50 / 20 =
    // 2.5, although a is then 100 wide on stage.
    a->width(50);
    EXPECT_NEAR(a->scaleX(), 2.5, 1e-12);
    EXPECT_NEAR(a->width(), 50, 1e-12);
    a->height(5);
    EXPECT_NEAR(a->scaleY(), 0.5, 1e-12);

    auto empty = std::make_shared<Sprite>();
    empty->x(7);
    // Without content there are no corners to enclose, so the box shrinks to the object's position
    // with size 0.
    EXPECT_EQ(empty->bounds(), (Rectangle{7, 0, 0, 0}));
}

// Follows one container's order through a run of edits. The refused calls must leave the list as
// it was: after three exceptions and one child moved away, 4 - 1 = 3 children remain.
TEST(DisplayContainer, ChildOrderOperations) {
    auto c = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Quad>> q;
    for (int i = 0; i < 4; ++i) {
        q.push_back(std::make_shared<Quad>(1, 1));
        q.back()->name("q" + std::to_string(i));
    }
    auto names = [&] {
        std::string s;
        for (auto& ch : c->children()) s += ch->name() + " ";
        return s;
    };
    c->addChild(q[0]);
    c->addChild(q[1]);
    c->addChildAt(q[2], 0);
    c->addChildAt(q[3], 2);
    EXPECT_EQ(names(), "q2 q0 q3 q1 ");
    // The index is where the child ends up after it has been taken out: q0 q3 q1 remain, and q2
    // goes in at 3, the end.
    c->setChildIndex(q[2], 3);
    EXPECT_EQ(names(), "q0 q3 q1 q2 ");
    c->swapChildren(q[0], q[2]);
    EXPECT_EQ(names(), "q2 q3 q1 q0 ");
    c->addChild(q[3]);  // already a child: moves to the top
    EXPECT_EQ(names(), "q2 q1 q0 q3 ");
    EXPECT_EQ(c->getChildIndex(q[1]), 1);
    EXPECT_EQ(c->getChildAt(2), q[0]);
    EXPECT_EQ(c->getChildByName("q3"), q[3]);
    EXPECT_THROW(c->addChildAt(std::make_shared<Quad>(), 6), std::out_of_range);
    EXPECT_THROW(c->getChildAt(4), std::out_of_range);
    EXPECT_THROW(c->setChildIndex(std::make_shared<Quad>(), 0), std::invalid_argument);

    // Moving a child to another container takes it out of the first.
    auto other = std::make_shared<Sprite>();
    other->addChild(q[1]);
    EXPECT_EQ(c->numChildren(), 3);
    EXPECT_EQ(q[1]->parent(), other.get());
    EXPECT_TRUE(other->contains(q[1]));
    EXPECT_FALSE(c->contains(q[1]));

    // A container cannot be added into itself or below itself.
    auto inner = other->addChild(std::make_shared<Sprite>());
    // other is inner's parent, so accepting it would close a ring in which a walk up the parents
    // never ends.
    EXPECT_THROW(inner->addChild(other), std::invalid_argument);
    EXPECT_THROW(c->addChild(std::make_shared<Stage>(10, 10)), std::invalid_argument);

    c->removeChildAt(0, true);
    EXPECT_TRUE(q[2]->disposed());
    EXPECT_EQ(q[2]->parent(), nullptr);
    q[0]->removeFromParent();
    EXPECT_EQ(names(), "q3 ");
}

// Parents hear stage events before their children, and when a subtree moves within the stage all
// of it leaves before any of it joins again.
TEST(DisplayEvents, AddedToStageReachesEveryDescendantOnce) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto root = std::make_shared<Sprite>();
    auto mid = root->addChild(std::make_shared<Sprite>());
    auto leaf = mid->addChild(std::make_shared<Quad>(1, 1));
    std::vector<std::string> log;
    for (auto [o, n] : {std::pair<DisplayObject*, const char*>{root.get(), "root"}, {mid.get(), "mid"}, {leaf.get(), "leaf"}}) {
        std::string name = n;
        o->addEventListener(DisplayObject::ADDED_TO_STAGE, [&log, name] { log.push_back("+" + name); });
        o->addEventListener(DisplayObject::REMOVED_FROM_STAGE, [&log, name] { log.push_back("-" + name); });
    }
    int addedHeardAtRoot = 0;
    // Registered after mid and leaf were attached, so their own ADDED events are not in the count.
    root->addEventListener(DisplayObject::ADDED, [&] { ++addedHeardAtRoot; });

    // Building off stage sends no stage events; "added" bubbles to the root.
    mid->addChild(std::make_shared<Quad>());
    EXPECT_EQ(addedHeardAtRoot, 1);
    EXPECT_TRUE(log.empty());

    stage->addChild(root);
    EXPECT_EQ(log, (std::vector<std::string>{"+root", "+mid", "+leaf"}));
    log.clear();
    // Moving inside the stage: leaves and joins again.
    auto holder = stage->addChild(std::make_shared<Sprite>());
    holder->addChild(mid);
    EXPECT_EQ(log, (std::vector<std::string>{"-mid", "-leaf", "+mid", "+leaf"}));
    log.clear();
    stage->removeChild(root);
    EXPECT_EQ(log, (std::vector<std::string>{"-root"}));
    log.clear();
    stage->removeChild(holder);
    EXPECT_EQ(log, (std::vector<std::string>{"-mid", "-leaf"}));
}

// Who is on stage is judged as the frame goes along, not once at its start: on is heard first and
// takes deep off, so deep's count stays 0.
TEST(DisplayEvents, EnterFrameOnlyOnStage) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto on = stage->addChild(std::make_shared<Sprite>());
    auto deep = on->addChild(std::make_shared<Sprite>())->addChild(std::make_shared<Quad>());
    auto off = std::make_shared<Sprite>();
    int onCount = 0, deepCount = 0, offCount = 0;
    double passed = 0;
    on->addEventListener(DisplayObject::ENTER_FRAME, [&](platform::core::Event& e) {
        ++onCount;
        passed = *e.dataAs<double>();
        // Taking a later object off the stage during the frame: it hears nothing this frame.
        deep->removeFromParent();
    });
    deep->addEventListener(DisplayObject::ENTER_FRAME, [&] { ++deepCount; });
    off->addEventListener(DisplayObject::ENTER_FRAME, [&] { ++offCount; });
    stage->advanceTime(0.021);
    EXPECT_EQ(onCount, 1);
    EXPECT_DOUBLE_EQ(passed, 0.021);
    EXPECT_EQ(deepCount, 0);
    EXPECT_EQ(offCount, 0);
}

// The frame's walk enters only the branches that hold frame listeners: the counts follow
// listeners added and removed, subtrees moved between parents, disposed and destroyed, and the
// listeners still hear their frames in tree order.
TEST(DisplayEvents, FrameListenersAreCountedPerSubtreeAndHeardInTreeOrder) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = stage->addChild(std::make_shared<Sprite>());
    auto b = stage->addChild(std::make_shared<Sprite>());
    auto leaf = std::make_shared<Quad>();
    std::vector<std::string> heard;
    const auto first = leaf->addEventListener(DisplayObject::ENTER_FRAME, [&] { heard.push_back("leaf"); });
    leaf->addEventListener(DisplayObject::ENTER_FRAME, [&] { heard.push_back("leaf2"); });
    // The count takes in the object's own listeners, despite the Below in the name, and is kept
    // off stage as well.
    EXPECT_EQ(leaf->frameListenersBelow(), 2);
    a->addChild(leaf);
    // b registers before a, yet a is heard first: the place in the tree decides between objects,
    // the order of registration between the two listeners on leaf.
    b->addEventListener(DisplayObject::ENTER_FRAME, [&] { heard.push_back("b"); });
    a->addEventListener(DisplayObject::ENTER_FRAME, [&] { heard.push_back("a"); });
    EXPECT_EQ(stage->frameListenersBelow(), 4);
    EXPECT_EQ(a->frameListenersBelow(), 3);
    stage->advanceTime(0.02);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "leaf", "leaf2", "b"}));

    // Moved under b: the counts move with it, and it is heard after b.
    b->addChild(leaf);
    EXPECT_EQ(a->frameListenersBelow(), 1);
    EXPECT_EQ(b->frameListenersBelow(), 3);
    EXPECT_EQ(stage->frameListenersBelow(), 4);
    heard.clear();
    stage->advanceTime(0.02);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "leaf", "leaf2"}));

    EXPECT_TRUE(leaf->removeEventListener(first));
    EXPECT_EQ(stage->frameListenersBelow(), 3);
    leaf->removeEventListeners(DisplayObject::ENTER_FRAME);
    EXPECT_EQ(b->frameListenersBelow(), 1);
    leaf->addEventListener(DisplayObject::ENTER_FRAME, [&] {});
    b->dispose();  // its own listener and the leaf's go
    // What remains is a's own listener. b is still a child here, so the drop comes from dispose
    // and not from the removal that follows.
    EXPECT_EQ(stage->frameListenersBelow(), 1);
    stage->removeChild(b);
    {
        // A container destroyed while its children live on: nothing above counts them any more.
        auto holder = std::make_shared<Sprite>();
        auto kept = holder->addChild(std::make_shared<Quad>());
        kept->addEventListener(DisplayObject::ENTER_FRAME, [&] {});
        a->addChild(holder);
        EXPECT_EQ(stage->frameListenersBelow(), 2);
        a->removeChild(holder);
        EXPECT_EQ(stage->frameListenersBelow(), 1);
        holder.reset();
        EXPECT_EQ(kept->frameListenersBelow(), 1);
        a->addChild(kept);
        EXPECT_EQ(stage->frameListenersBelow(), 2);
    }
    heard.clear();
    stage->advanceTime(0.02);
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
}

// A bubbling event keeps its target on the way up, so root can name leaf although child lies
// between them. Sent without bubbling it does not reach root, which leaves one entry.
TEST(DisplayEvents, DisplayEventsBubbleAndDisposeSilences) {
    auto root = std::make_shared<Sprite>();
    auto child = root->addChild(std::make_shared<Sprite>());
    auto leaf = child->addChild(std::make_shared<Quad>());
    std::vector<std::string> heard;
    root->addEventListener("ping", [&](platform::core::Event& e) {
        heard.push_back("root:" + static_cast<DisplayObject*>(e.target())->name());
    });
    leaf->name("leaf");
    leaf->dispatchEventWith("ping", true);
    leaf->dispatchEventWith("ping", false);
    EXPECT_EQ(heard, (std::vector<std::string>{"root:leaf"}));

    root->dispose();
    EXPECT_TRUE(leaf->disposed());
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(leaf->parent(), nullptr);
    EXPECT_FALSE(root->hasEventListener("ping"));
}

// top covers 25..75 both ways and bottom 0..100. The stage itself answers for a point inside its
// 200 x 200 that no child covers, and null means the point is outside the stage.
TEST(DisplayHitTest, TopmostTouchableWinsAndUntouchableOrClippedMiss) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto bottom = stage->addChild(std::make_shared<Quad>(100, 100));
    auto group = stage->addChild(std::make_shared<Sprite>());
    auto top = group->addChild(std::make_shared<Quad>(50, 50));
    top->x(25);
    top->y(25);
    EXPECT_EQ(stage->hitTest({30, 30}, true), top.get());
    EXPECT_EQ(stage->hitTest({10, 10}, true), bottom.get());
    EXPECT_EQ(stage->hitTest({150, 150}, true), stage.get());
    EXPECT_EQ(stage->hitTest({250, 10}, true), nullptr);

    group->touchable(false);
    EXPECT_EQ(stage->hitTest({30, 30}, true), bottom.get());
    EXPECT_EQ(stage->hitTest({30, 30}, false), top.get());  // not a touch: still there
    group->touchable(true);
    top->visible(false);
    EXPECT_EQ(stage->hitTest({30, 30}, true), bottom.get());
    top->visible(true);

    // The clip is in group's own space, which equals the stage's here because group sits at the
    // origin. (60, 60) is inside top but beyond the clip's 40.
    group->clipRect(Rectangle{0, 0, 40, 40});
    EXPECT_EQ(stage->hitTest({30, 30}, true), top.get());
    EXPECT_EQ(stage->hitTest({60, 60}, true), bottom.get());  // top is there, but clipped away
}

// Checks that state set on a group reaches its child but not the group's later sibling. Four quads
// are in the tree and two are drawn: hidden's alpha of -0.6 counts as 0, and off is not visible.
TEST(DisplayRender, WalkComposesAlphaBlendClipAndSkipsHidden) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto group = stage->addChild(std::make_shared<Sprite>());
    group->alpha(1.8);  // clamped to 1 when drawn
    group->x(10);
    group->blendMode(BlendMode::Add);
    group->clipRect(Rectangle{0, 0, 50, 50});
    auto a = group->addChild(std::make_shared<Quad>(20, 20, 0xff0000));
    a->alpha(0.5);
    auto hidden = group->addChild(std::make_shared<Quad>(20, 20));
    hidden->alpha(-0.6);
    auto off = group->addChild(std::make_shared<Quad>(20, 20));
    off->visible(false);
    auto tex = Texture::fromColor(4, 2, 0x80ffffff);
    auto img = stage->addChild(std::make_shared<Image>(tex));
    img->y(100);
    img->color(0x00ff00);

    QuadCollector out;
    RenderSupport::renderTree(*stage, out);
    ASSERT_EQ(out.quads.size(), 2u);
    const DrawQuad& q = out.quads[0];
    EXPECT_EQ(q.object, a.get());
    // Alpha multiplies down the tree: the group's 1.8 counts as 1, so 1 * 0.5 = 0.5. Unclamped it
    // would be 0.9.
    EXPECT_DOUBLE_EQ(q.vertices[0].alpha, 0.5);
    EXPECT_EQ(q.vertices[0].color, 0xff0000u);
    EXPECT_EQ(q.blendMode, BlendMode::Add);
    ASSERT_TRUE(q.clip.has_value());
    // The clip arrives in root coordinates, shifted by the group's x of 10.
    EXPECT_EQ(*q.clip, (Rectangle{10, 0, 50, 50}));
    EXPECT_DOUBLE_EQ(q.vertices[3].x, 30);
    EXPECT_EQ(q.texture, nullptr);

    const DrawQuad& t = out.quads[1];
    EXPECT_EQ(t.texture, tex.get());
    // The group's blend mode and clip must be dropped once the walk leaves it, or they would leak
    // into img.
    EXPECT_EQ(t.blendMode, BlendMode::Normal);
    EXPECT_FALSE(t.clip.has_value());
    EXPECT_EQ(t.vertices[0].color, 0x00ff00u);
    EXPECT_DOUBLE_EQ(t.vertices[3].x, 4);
    EXPECT_DOUBLE_EQ(t.vertices[3].y, 102);
    EXPECT_DOUBLE_EQ(t.vertices[3].u, 1);
    EXPECT_EQ(tex->pixels()[0], 0x80808080u);  // premultiplied
}
