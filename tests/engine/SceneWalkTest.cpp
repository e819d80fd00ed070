/*
 * Checks what a walk over a world collects for drawing: sprites and texts in draw order with the
 * clip area they belong to, and canvas objects in a list of their own. The tests build a small
 * world, call Walk with a camera or null, and then read WorldItems or UiObjects. With a null
 * camera no subtree is left out for being out of sight.
 */
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/ClipArea.hpp"
#include "engine/DrawBounds.hpp"
#include "engine/SceneWalk.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/WorldText.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the walk's order. An object with both a sprite and a text gives two items, and the suffix
// tells them apart.
std::vector<std::string> NamesOf(const eng::SceneWalk& walk)
{
    std::vector<std::string> names;
    for (const eng::SceneWalk::WorldItem& item : walk.WorldItems()) {
        names.push_back(item.object->Name() + (item.text ? "+text" : ""));
    }
    return names;
}

eng::SceneObject& Sprite(eng::World& world, const std::string& name, int order, float z,
                         eng::SceneObject* parent = nullptr)
{
    eng::SceneObject& object = world.Create(name, parent);
    object.SetLocalPosition({0, 0, z});
    object.AddComponent<eng::SpriteRenderer>(name, order);
    return object;
}

TEST(SceneWalk, WorldPicturesGoBySortingOrderThenFurtherFirstThenCreation)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    // The creation order differs from the expected one on purpose. Order 1 puts "front" last;
    // within order 0, z 5 comes before z 0; "near" and "later" tie on both and keep the order they
    // were made in.
    Sprite(world, "front", 1, 0);
    Sprite(world, "near", 0, 0);
    Sprite(world, "far", 0, 5);
    Sprite(world, "later", 0, 0).AddComponent<eng::WorldText>();
    // Two ways to be left out: an inactive object, and an active object whose renderer is
    // disabled.
    Sprite(world, "hidden", 0, 0).SetActive(false);
    Required(Sprite(world, "off", 0, 0).GetComponent<eng::SpriteRenderer>()).enabled = false;
    eng::SceneWalk walk;
    walk.Walk(world, nullptr);
    EXPECT_EQ(NamesOf(walk), (std::vector<std::string>{"far", "near", "later", "later+text", "front"}));
}

TEST(SceneWalk, APictureKnowsTheNearestActiveClipAreaAboveIt)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    eng::SceneObject& outer = world.Create("outer");
    outer.AddComponent<eng::ClipArea>().boxes.push_back({{0, 0}, {1, 1}});
    eng::SceneObject& inner = world.Create("inner", &outer);
    // This area has no boxes, so it does not count as a clip owner and the search goes on up to
    // the outer one.
    inner.AddComponent<eng::ClipArea>();
    Sprite(world, "cut", 0, 0, &inner);
    Sprite(world, "free", 0, 0);
    eng::SceneWalk walk;
    walk.Walk(world, nullptr);
    ASSERT_EQ(walk.WorldItems().size(), 2u);
    EXPECT_EQ(walk.WorldItems()[0].clipOwner, &outer);
    EXPECT_EQ(walk.WorldItems()[1].clipOwner, nullptr);
}

TEST(SceneWalk, CanvasesGoBySortingOrderEachInTreeOrderAndHoldNoWorldPictures)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    eng::SceneObject& top = world.Create("top");
    // Made first but with the higher sorting order, so it has to come after the whole tree of the
    // other canvas.
    top.AddComponent<eng::Canvas>().sortingOrder = 2;
    eng::SceneObject& bottom = world.Create("bottom");
    bottom.AddComponent<eng::Canvas>();
    eng::SceneObject& panel = world.Create("panel", &bottom);
    world.Create("label", &panel);
    world.Create("hidden", &panel).SetActive(false);
    world.Create("sibling", &bottom);
    // Under a canvas even a sprite is listed by its place in the tree and stays out of the world
    // items.
    Sprite(world, "in canvas", 0, 0, &bottom);
    eng::SceneObject& off = world.Create("off");
    // A disabled canvas takes its whole subtree out of the walk.
    off.AddComponent<eng::Canvas>().enabled = false;
    world.Create("under off", &off);
    eng::SceneWalk walk;
    walk.Walk(world, nullptr);
    std::vector<std::string> names;
    for (const eng::SceneObject* object : walk.UiObjects()) {
        names.push_back(object->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"bottom", "panel", "label", "sibling", "in canvas", "top"}));
    EXPECT_TRUE(walk.WorldItems().empty());
}

// The camera sees x and y from -5 to 5 at aspect 1; a bounded subtree is passed
// over only when its box, moved and scaled with its object, misses that view.
TEST(SceneWalk, SubtreesWhoseDrawBoundsLieOutOfTheCamerasSightAreLeftOut)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    eng::Camera& camera = world.Create("camera").AddComponent<eng::Camera>();
    camera.SetAspect(1);
    struct Case {
        const char* name;
        eng::Vec3 at;
        float scale;
    };
    const Case cases[] = {
        {"inside", {0, 0, 0}, 1}, {"touching the right edge", {4.9f, 0, 0}, 1}, {"past the right", {5.1f, 0, 0}, 1},
        {"below", {0, -6.5f, 0}, 1}, {"grown into view", {0, -6.5f, 0}, 2}, {"mirrored into view", {6, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        eng::SceneObject& group = world.Create(c.name);
        group.SetLocalPosition(c.at);
        group.SetLocalScale({c.scale, c.scale, 1});
        // The box runs from corner (0, -1) to corner (2, 1). At y -6.5 its top is at -5.5, under
        // the view; scale 2 lifts the top to -4.5, inside it. At x 6 a scale of -1 swaps the left
        // and right sides, so the box covers 4 to 6 and reaches into view.
        group.AddComponent<eng::DrawBounds>(eng::Vec2{0, -1}, eng::Vec2{2, 1});
        Sprite(world, c.name, 0, 0, &group);
    }
    eng::SceneWalk walk;
    walk.Walk(world, &camera);
    EXPECT_EQ(NamesOf(walk), (std::vector<std::string>{"inside", "touching the right edge", "grown into view", "mirrored into view"}));
    // The same world without a camera gives every case, so the shorter list above came from the
    // view test alone.
    walk.Walk(world, nullptr);
    EXPECT_EQ(walk.WorldItems().size(), std::size(cases));
}

} // namespace
