#pragma once

#include "engine/Math.hpp"

#include <cstdint>
#include <vector>

namespace eng {

class Camera;
class SceneObject;
class World;

// What a renderer draws, in the order it draws it, whatever it paints with:
// the world's sprites and texts by sorting order, then depth (further away
// first), then creation; then the objects of every canvas by the canvas's
// sorting order, each canvas in the order of its object tree. Kept apart from
// the painting so every backend stacks the same picture the same way.
class SceneWalk {
public:
    struct WorldItem {
        const SceneObject* object;
        int order;
        float depth;
        uint64_t serial;
        bool text;
        // The nearest ancestor whose clip area cuts this picture, if any.
        const SceneObject* clipOwner;
        // The nearest ancestor (or the object) with an enabled pixel grid, if any.
        const SceneObject* gridOwner;
    };

    // Walks the world again; the lists below hold its active, enabled pictures,
    // less those under a DrawBounds whose box lies outside `view`'s sight.
    void Walk(const World& world, const Camera* view);
    const std::vector<WorldItem>& WorldItems() const { return worldItems; }
    // Every active object under an enabled canvas, whatever it shows.
    const std::vector<const SceneObject*>& UiObjects() const { return uiObjects; }

private:
    struct CanvasItem {
        const SceneObject* object;
        int order;
    };
    // The part of the world a camera sees; everything when there is no camera.
    struct Sight {
        bool all = true;
        Vec2 min;
        Vec2 max;
    };

    // The nearest ancestors that cut and that lay out the object's pictures.
    struct Owners {
        const SceneObject* clip = nullptr;
        const SceneObject* grid = nullptr;
    };

    void Collect(const SceneObject& object, Owners owners);
    void CollectCanvasTree(const SceneObject& object);
    bool OutOfSight(const SceneObject& object) const;

    Sight sight;
    std::vector<WorldItem> worldItems;
    std::vector<CanvasItem> canvases;
    std::vector<const SceneObject*> uiObjects;
};

} // namespace eng
