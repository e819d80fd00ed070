/*
 * Builds the draw lists anew on each Walk. One descent from the roots gathers sprites and texts
 * and sets canvases aside; after sorting, a second descent lists each canvas's objects. The
 * pointers kept in the lists are not owned and hold only while those objects live.
 */
#include "engine/SceneWalk.hpp"

#include "engine/Canvas.hpp"
#include "engine/ClipArea.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/World.hpp"
#include "engine/WorldText.hpp"

#include <algorithm>

namespace eng {

void SceneWalk::Walk(const World& world)
{
    worldItems.clear();
    canvases.clear();
    uiObjects.clear();
    for (const SceneObject* root : world.Roots()) {
        Collect(*root, nullptr);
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
    // Stable, so canvases of equal order keep the order in which the tree walk met them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const CanvasItem& a, const CanvasItem& b) { return a.order < b.order; });
    for (const CanvasItem& canvas : canvases) {
        CollectCanvasTree(*canvas.object);
    }
}

void SceneWalk::Collect(const SceneObject& object, const SceneObject* clipOwner)
{
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        if (canvas->enabled) {
            canvases.push_back({&object, canvas->sortingOrder});
        }
        // A disabled canvas hides its whole subtree. A canvas nested in another is not listed
        // here: it comes in its outer canvas's tree order and its own sortingOrder has no effect.
        return;
    }
    const float depth = object.WorldPosition().z;
    if (const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->enabled) {
        worldItems.push_back({&object, sprite->sortingOrder, depth, object.Serial(), false, clipOwner});
    }
    if (const WorldText* text = object.GetComponent<WorldText>(); text && text->enabled) {
        worldItems.push_back({&object, text->sortingOrder, depth, object.Serial(), true, clipOwner});
    }
    if (const ClipArea* clip = object.GetComponent<ClipArea>(); clip && clip->Active()) {
        // Set after this object's own pictures are stored, so a clip area cuts its descendants and
        // not itself; a nested one replaces the outer.
        clipOwner = &object;
    }
    for (const SceneObject* child : object.Children()) {
        Collect(*child, clipOwner);
    }
}

void SceneWalk::CollectCanvasTree(const SceneObject& object)
{
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && !canvas->enabled) {
        return;
    }
    uiObjects.push_back(&object);
    for (const SceneObject* child : object.Children()) {
        CollectCanvasTree(*child);
    }
}

} // namespace eng
