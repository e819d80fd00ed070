#include "engine/Engine.hpp"

#include "engine/Animation.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Button.hpp"
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Physics2D.hpp"
#include "engine/ScrollView.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Slider.hpp"
#include "engine/UiRect.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace eng {

namespace {

// Live engines, newest last; the newest is current. Tests make and drop them
// in any order.
std::vector<Engine*>& LiveEngines()
{
    static std::vector<Engine*> engines;
    return engines;
}

// The newest of them, asked for millions of times a bot run.
Engine* newestEngine = nullptr;

void FollowNewest()
{
    newestEngine = LiveEngines().empty() ? nullptr : LiveEngines().back();
}

// A press that moves further than this (canvas units) is a drag, not a click.
constexpr float DRAG_THRESHOLD = 12;
// Canvas units scrolled per notch of the mouse wheel.
constexpr float WHEEL_STEP = 60;

struct UiHit {
    Component* component = nullptr;
    int order = 0;
    uint64_t serial = 0;
};

// The latest-made active interface element of type T under a canvas point in
// one canvas's tree; a canvas inside it is searched on its own.
template <class T>
void FindUiHit(SceneObject& object, Vec2 canvasPoint, int canvasOrder, UiHit& best)
{
    T* element = object.GetComponent<T>();
    UiRect* rect = element ? object.GetComponent<UiRect>() : nullptr;
    if (rect && rect->Contains(canvasPoint) && (!best.component || object.Serial() > best.serial)) {
        best = {element, canvasOrder, object.Serial()};
    }
    for (SceneObject* child : object.Children()) {
        if (child->ActiveInHierarchy() && !child->GetComponent<Canvas>()) {
            FindUiHit<T>(*child, canvasPoint, canvasOrder, best);
        }
    }
}

// Shown and enabled, and not inside a disabled canvas, which hides it.
bool TakesInput(const Canvas& canvas)
{
    const SceneObject& object = canvas.Object();
    if (!canvas.enabled || !object.ActiveInHierarchy()) {
        return false;
    }
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (const Canvas* outer = above->GetComponent<Canvas>(); outer && !outer->enabled) {
            return false;
        }
    }
    return true;
}

// The topmost active interface element of type T under a screen point:
// higher canvas sorting order first, then the later-created object. Canvases
// are searched from the top down, and the search ends with the first sorting
// order that has an element there.
template <class T>
T* UiElementAt(World& world, Vec2 screenPoint, std::vector<Canvas*>& canvases)
{
    const Vec2 canvasPoint = Canvas::ScreenToCanvas(screenPoint);
    canvases.clear();
    for (Canvas* canvas : world.Canvases()) {
        if (canvas && TakesInput(*canvas)) {
            canvases.push_back(canvas);
        }
    }
    std::sort(canvases.begin(), canvases.end(),
              [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    UiHit best;
    for (size_t i = 0; i < canvases.size() && !best.component;) {
        const int order = canvases[i]->sortingOrder;
        for (; i < canvases.size() && canvases[i]->sortingOrder == order; ++i) {
            FindUiHit<T>(canvases[i]->Object(), canvasPoint, order, best);
        }
    }
    return static_cast<T*>(best.component);
}

template <class Call>
void ForBehavioursOf(SceneObject& object, const char* what, Call call)
{
    const auto& components = object.Components();
    // Goes by index and rereads the size each time, since a callback may attach components and so
    // invalidate iterators.
    for (size_t i = 0; i < components.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components[i].get());
        if (b && b->IsActiveAndEnabled()) {
            World::GuardCall(&object, what, [&] { call(*b); });
        }
    }
}

} // namespace

Engine::Engine()
{
    LiveEngines().push_back(this);
    FollowNewest();
}

Engine::~Engine()
{
    world.DestroyAll();
    world.ReleaseDestroyed();
    std::erase(LiveEngines(), this);
    FollowNewest();
}

Engine& Engine::Current()
{
    if (!newestEngine) {
        std::abort();
    }
    return *newestEngine;
}

bool Engine::HasCurrent()
{
    return newestEngine != nullptr;
}

void Engine::SetScreenSize(int width, int height)
{
    screenWidth = width > 0 ? width : 1;
    screenHeight = height > 0 ? height : 1;
}

void Engine::RunFrame(float realFrameTime, const InputFrame& frameInput, const std::function<void()>& render)
{
    input = frameInput;
    focus.Apply(*this, input);
    time.Advance(realFrameTime);
    SettingsStore::Tick(realFrameTime);
    screens.ApplyPending(world);
    world.StartPending();
    DeliverPointerEvents();
    world.UpdateBehaviours();
    focus.AfterUpdate(*this, input);
    scheduler.ResumeTimed();
    scheduler.RunDelayedCalls();
    AdvanceAnimations();
    if (render) {
        render();
    }
    scheduler.ResumeEndOfFrame();
    world.ReleaseDestroyed();
}

void Engine::AdvanceAnimations()
{
    // Animations and tweens follow the scaled delta; the scroll views below use the unscaled one.
    world.AdvanceAnimations(time.deltaTime);
    tweens.Advance(time.deltaTime);
    const auto& views = world.ScrollViews();
    for (size_t i = 0; i < views.size(); ++i) {
        if (views[i] && views[i]->Object().ActiveInHierarchy()) {
            views[i]->Advance(time.unscaledDeltaTime);
        }
    }
}

void Engine::DeliverPointerEvents()
{
    const Vec2 screenPoint = input.pointerPosition;
    const Vec2 canvasPoint = Canvas::ScreenToCanvas(screenPoint);
    if (input.pointerDown) {
        pressStart = canvasPoint;
        lastPointer = canvasPoint;
        pressedButton = UiElementAt<Button>(world, screenPoint, hitCanvases);
        draggedView = UiElementAt<ScrollView>(world, screenPoint, hitCanvases);
        // A slider takes the press its own button would, so whatever covers the button covers it.
        Slider* slider = pressedButton ? pressedButton->Object().GetComponent<Slider>() : nullptr;
        draggedSlider = slider && slider->interactive ? slider : nullptr;
        pressMovedFar = false;
        if (Camera* camera = covered ? nullptr : Camera::Main()) {
            const Vec3 worldPoint = camera->ScreenToWorldPoint(screenPoint);
            Collider2D* hit = Physics2D::OverlapPoint(worldPoint.XY());
            pressedObject = hit ? &hit->Object() : nullptr;
            if (SceneObject* object = pressedObject.Get()) {
                ForBehavioursOf(*object, "OnPointerDown", [](Behaviour& b) { b.OnPointerDown(); });
            }
        }
    }
    if (input.pointerHeld || input.pointerUp) {
        if ((canvasPoint - pressStart).Length() > DRAG_THRESHOLD) {
            pressMovedFar = true;
        }
        if (ScrollView* view = draggedView.Get(); view && pressMovedFar) {
            if (!view->Dragging()) {
                view->BeginDrag();
            }
            view->Drag(canvasPoint.y - lastPointer.y);
        }
        lastPointer = canvasPoint;
    }
    // A slider follows the pointer from the press on, so a click sets it too.
    if (Slider* slider = draggedSlider.Get(); slider && (input.pointerDown || input.pointerHeld || input.pointerUp)) {
        slider->SlideTo(canvasPoint.x);
    }
    if (input.pointerUp) {
        draggedSlider = nullptr;
        Button* button = pressedButton.Get();
        pressedButton = nullptr;
        if (button && !(pressMovedFar && draggedView) && button == UiElementAt<Button>(world, screenPoint, hitCanvases)) {
            button->Click();
        }
        if (ScrollView* view = draggedView.Get(); view && view->Dragging()) {
            view->EndDrag();
        }
        draggedView = nullptr;
        if (SceneObject* object = pressedObject.Get()) {
            pressedObject = nullptr;
            ForBehavioursOf(*object, "OnPointerUp", [](Behaviour& b) { b.OnPointerUp(); });
        }
    }
    if (input.scrollWheel != 0) {
        if (ScrollView* view = UiElementAt<ScrollView>(world, screenPoint, hitCanvases)) {
            view->SetContentPosition(view->ContentPosition() - input.scrollWheel * WHEEL_STEP);
        }
    }
}

void Engine::SetCovered(bool on)
{
    covered = on;
    time.held = on;
}

Button* Engine::ButtonAt(Vec2 screenPoint)
{
    return UiElementAt<Button>(world, screenPoint, hitCanvases);
}

void Engine::RepickPress()
{
    if (input.pointerDown) {
        pressedButton = ButtonAt(input.pointerPosition);
    }
}

void Engine::ReportApplicationPause(bool paused)
{
    world.ForEachBehaviour([paused](Behaviour& b) {
        if (b.IsActiveAndEnabled()) {
            World::GuardCall(&b.Object(), "OnApplicationPause", [&] { b.OnApplicationPause(paused); });
        }
    });
}

} // namespace eng
