/*
 * Gathers a world's pictures in paint order. Walk fixes the rectangle the camera sees, then
 * Collect descends from each root, filling the world items and setting canvases aside; after
 * sorting, CollectCanvasTree opens those canvases one by one. The lists hold plain pointers into
 * the scene and are refilled by each Walk, so they must not be used once an object in them is
 * gone.
 */
#include "engine/SceneWalk.hpp"

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/ClipArea.hpp"
#include "engine/DrawBounds.hpp"
#include "engine/PixelGrid.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/World.hpp"
#include "engine/WorldText.hpp"

#include <algorithm>

namespace eng {

void SceneWalk::Walk(const World& world, const Camera* view)
{
    // The default sight covers everything, so without a camera nothing is culled. With a half
    // height of 5 and an aspect of 2, a camera at the origin sees x from -10 to 10.
    sight = {};
    if (view) {
        const Vec3 centre = view->Object().WorldPosition();
        const float halfHeight = view->orthographicSize;
        const float halfWidth = halfHeight * view->Aspect();
        sight = {false, {centre.x - halfWidth, centre.y - halfHeight}, {centre.x + halfWidth, centre.y + halfHeight}};
    }
    worldItems.clear();
    canvases.clear();
    uiObjects.clear();
    for (const SceneObject* root : world.Roots()) {
        Collect(*root, {});
    }
    std::sort(worldItems.begin(), worldItems.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.serial < b.serial;
    });
    // Stable, so canvases of equal order keep the tree order Collect met them in.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const CanvasItem& a, const CanvasItem& b) { return a.order < b.order; });
    for (const CanvasItem& canvas : canvases) {
        CollectCanvasTree(*canvas.object);
    }
}

void SceneWalk::Collect(const SceneObject& object, Owners owners)
{
    // Drops the whole branch, so a box has to cover the children's pictures too.
    if (!object.ActiveInHierarchy() || OutOfSight(object)) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        if (canvas->enabled) {
            canvases.push_back({&object, canvas->sortingOrder});
        }
        // Leaves even when the canvas is disabled, so nothing below it lands among the world
        // items.
        return;
    }
    if (const PixelGrid* grid = object.GetComponent<PixelGrid>(); grid && grid->enabled) {
        owners.grid = &object;
    }
    const float depth = object.WorldPosition().z;
    if (const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->enabled) {
        worldItems.push_back({&object, sprite->sortingOrder, depth, object.Serial(), false, owners.clip, owners.grid});
    }
    if (const WorldText* text = object.GetComponent<WorldText>(); text && text->enabled) {
        worldItems.push_back({&object, text->sortingOrder, depth, object.Serial(), true, owners.clip, owners.grid});
    }
    // Set after the object's own pictures are added, so a clip area cuts descendants only, while a
    // grid also covers its own object.
    if (const ClipArea* clip = object.GetComponent<ClipArea>(); clip && clip->Active()) {
        owners.clip = &object;
    }
    for (const SceneObject* child : object.Children()) {
        Collect(*child, owners);
    }
}

bool SceneWalk::OutOfSight(const SceneObject& object) const
{
    const DrawBounds* bounds = sight.all ? nullptr : object.GetComponent<DrawBounds>();
    if (!bounds) {
        return false;
    }
    const Vec3 at = object.WorldPosition();
    const Vec3 scale = object.WorldScale();
    const float x1 = at.x + bounds->min.x * scale.x;
    const float x2 = at.x + bounds->max.x * scale.x;
    const float y1 = at.y + bounds->min.y * scale.y;
    const float y2 = at.y + bounds->max.y * scale.y;
    // A negative scale swaps the edges: at x 10, a box from -1 to 1 scaled by -2 gives 12 and 8.
    return std::max(x1, x2) < sight.min.x || std::min(x1, x2) > sight.max.x || std::max(y1, y2) < sight.min.y ||
           std::min(y1, y2) > sight.max.y;
}

void SceneWalk::CollectCanvasTree(const SceneObject& object)
{
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // A disabled canvas nested in another hides its branch; an enabled one keeps its place in the
    // outer tree.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && !canvas->enabled) {
        return;
    }
    uiObjects.push_back(&object);
    for (const SceneObject* child : object.Children()) {
        CollectCanvasTree(*child);
    }
}

} // namespace eng
