/*
 * Exercises the scene tree through a headless runner: transforms, lookup by name and path, child
 * order, active state, destruction and templates. Every test makes its own runner and takes the
 * world from it, so no object carries over from one test to the next. Objects are made and
 * destroyed through the world, and Step is called where a test needs the frame to end.
 */
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"

#include <gtest/gtest.h>


namespace {

using eng::Vec3;

TEST(SceneObject, WorldTransformFollowsParentPositionScaleAndRotation)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    auto& parent = world.Create("parent");
    parent.SetLocalPosition({10, 0, 1});
    parent.SetLocalScale({2, 2, 1});
    parent.SetLocalRotation(90);
    auto& child = world.Create("child", &parent);
    child.SetLocalPosition({1, 0, 0});

    // The child's offset (1, 0, 0) is scaled by 2 to (2, 0, 0), turned by 90 degrees to (0, 2, 0)
    // and moved by the parent's (10, 0, 1), which gives (10, 2, 1).
    const Vec3 p = child.WorldPosition();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 1, 1e-5);
    EXPECT_FLOAT_EQ(child.WorldScale().x, 2);

    // The same steps backwards: (12, 0, 1) less the parent's position is (2, 0, 0), turned by -90
    // degrees it is (0, -2, 0), and divided by the scale it is (0, -1, 0).
    child.SetWorldPosition({12, 0, 1});
    EXPECT_NEAR(child.LocalPosition().x, 0, 1e-5);
    EXPECT_NEAR(child.LocalPosition().y, -1, 1e-5);
}

// Answers are remembered; each change that could alter one is seen at once.
TEST(SceneObject, FindByNameFollowsObjectsMadeRenamedMovedAndDestroyed)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    auto& first = world.Create("first");
    auto& second = world.Create("second");
    // Asking before any card exists means that a remembered miss would show in the next lookup.
    EXPECT_EQ(world.FindByName("card"), nullptr);
    auto& later = world.Create("card", &second);
    EXPECT_EQ(world.FindByName("card"), &later);
    auto& earlier = world.Create("x", &first);
    EXPECT_EQ(world.FindByName("card"), &later);
    // Tree order decides, not age: this object was made after the other card, but its parent comes
    // before that card's parent.
    earlier.SetName("card");
    EXPECT_EQ(world.FindByName("card"), &earlier);
    // A moved object goes behind the children its new parent already has, so the other card comes
    // first again.
    earlier.SetParent(&second);
    EXPECT_EQ(world.FindByName("card"), &later);
    world.Destroy(&later);
    EXPECT_EQ(world.FindByName("card"), &earlier);
    world.Destroy(&earlier);
    runner.Step();
    EXPECT_EQ(world.FindByName("card"), nullptr);
}

TEST(SceneObject, ChildrenKeepTheirOrderAndAreFoundByPath)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    auto& root = world.Create("root");
    auto& a = world.Create("a", &root);
    world.Create("b", &root);
    auto& deep = world.Create("deep", &a);

    ASSERT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(root.Child(0)->Name(), "a");
    EXPECT_EQ(root.Child(1)->Name(), "b");
    EXPECT_EQ(root.Child(2), nullptr);
    EXPECT_EQ(root.Find("a/deep"), &deep);
    EXPECT_EQ(root.Find("a/missing"), nullptr);

    deep.SetParent(&root);
    EXPECT_EQ(a.ChildCount(), 0);
    EXPECT_EQ(root.Child(2), &deep);
}

TEST(SceneObject, ActiveInHierarchyNeedsEveryAncestorActive)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    auto& root = world.Create("root");
    auto& mid = world.Create("mid", &root);
    auto& leaf = world.Create("leaf", &mid);

    root.SetActive(false);
    EXPECT_TRUE(leaf.ActiveSelf());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // The middle object goes off before the root comes back, so the leaf is now held inactive by a
    // different ancestor while its own flag stays true.
    mid.SetActive(false);
    root.SetActive(true);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    mid.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
}

TEST(SceneObject, ReferencesTurnFalseAtDestroyAndMemoryWaitsForTheFrameEnd)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    auto& parent = world.Create("parent");
    auto& child = world.Create("child", &parent);
    eng::Ref<eng::SceneObject> parentRef(parent);
    eng::Ref<eng::SceneObject> childRef(child);
    // Destroying the parent takes the child along, hence two fewer, counted from whatever the
    // world held before.
    const size_t before = world.ObjectCount();

    world.Destroy(&parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_EQ(world.ObjectCount(), before - 2);
    // Still readable on this call stack until the frame ends.
    EXPECT_EQ(child.Name(), "child");

    runner.Step();
    // A new object may reuse the slot; the old reference must stay false.
    auto& reused = world.Create("reused");
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(eng::Ref<eng::SceneObject>(reused));
}

TEST(SceneObject, TemplatesBuildTheWholeTreeBeforeAnyAwake)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    // No child count can be -1, so an Awake that did not run would show too.
    int childrenSeenInAwake = -1;
    struct Counter : eng::Behaviour {
        int* seen = nullptr;
        void Awake() override { *seen = Object().ChildCount(); }
    };
    const eng::Template jewel = [&](eng::SceneObject& root) {
        root.SetName("Jewel");
        // The component is added before the children. An Awake run right here would find seen
        // still null; the expected 2 shows that it waits for the whole template.
        root.AddComponent<Counter>().seen = &childrenSeenInAwake;
        world.Create("render", &root);
        world.Create("glow", &root);
    };
    auto& parent = world.Create("board");
    auto& made = world.Instantiate(jewel, &parent, {2, 3, 0});

    EXPECT_EQ(childrenSeenInAwake, 2);
    EXPECT_EQ(made.Parent(), &parent);
    EXPECT_EQ(made.LocalPosition(), Vec3(2, 3, 0));
    EXPECT_EQ(made.Name(), "Jewel");
}

} // namespace
