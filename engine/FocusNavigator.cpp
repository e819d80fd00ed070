#include "engine/FocusNavigator.hpp"

#include "engine/Button.hpp"
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Engine.hpp"
#include "engine/FocusScope.hpp"
#include "engine/Focusable.hpp"
#include "engine/Physics2D.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Slider.hpp"
#include "engine/UiRect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

// Things whose centres differ by less than this (screen pixels) share a row.
constexpr float SAME_ROW = 8;
// A step sideways counts this much more than a step in the asked direction.
constexpr float SIDEWAYS_WEIGHT = 2;
// Less than this in the asked direction is no step at all.
constexpr float MIN_STEP = 1;
constexpr float WHEEL_NOTCH = 1;

// An interface button, or a world object marked Focusable with a collider on.
bool IsInterfaceButton(const SceneObject& object)
{
    const Button* button = object.GetComponent<Button>();
    return button && button->interactable && object.GetComponent<UiRect>();
}

Collider2D* WorldTarget(const SceneObject& object)
{
    Collider2D* collider = object.GetComponent<Focusable>() ? object.GetComponent<Collider2D>() : nullptr;
    return collider && collider->enabled ? collider : nullptr;
}

// A button as large as the screen is a cover that swallows presses, not
// something to press.
bool IsCover(const SceneObject& object)
{
    const UiRect* rect = object.GetComponent<UiRect>();
    if (!rect) {
        return false;
    }
    const Vec3 scale = object.WorldScale();
    return rect->size.x * std::fabs(scale.x) >= Canvas::REFERENCE_WIDTH &&
           rect->size.y * std::fabs(scale.y) >= Canvas::REFERENCE_HEIGHT;
}

// Centre and size in screen pixels.
FocusNavigator::Area AreaOf(const SceneObject& object)
{
    if (const Collider2D* collider = WorldTarget(object)) {
        const Camera* camera = Camera::Main();
        if (!camera) {
            return {};
        }
        const Vec2 centre = collider->WorldCentre();
        const Vec2 extent = collider->WorldExtent();
        const Vec2 low = camera->WorldToScreenPoint({centre.x - extent.x / 2, centre.y - extent.y / 2, 0});
        const Vec2 high = camera->WorldToScreenPoint({centre.x + extent.x / 2, centre.y + extent.y / 2, 0});
        return {camera->WorldToScreenPoint({centre.x, centre.y, 0}), high - low};
    }
    const UiRect* rect = object.GetComponent<UiRect>();
    if (!rect) {
        return {};
    }
    const Vec3 scale = object.WorldScale();
    const float k = Canvas::ScaleFactor();
    return {Canvas::CanvasToScreen(object.WorldPosition().XY()),
            {rect->size.x * std::fabs(scale.x) * k, rect->size.y * std::fabs(scale.y) * k}};
}

bool OnScreen(Engine& engine, Vec2 point)
{
    return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(engine.ScreenWidth()) &&
           point.y <= static_cast<float>(engine.ScreenHeight());
}

// What a click at the centre would press is the object itself: a popup's
// cover hides what is under it from the focus as from the mouse, and a panel
// that slid away takes its buttons with it. (The engine gives a press to the
// world's collider under it whatever interface lies over it.)
bool Reachable(Engine& engine, SceneObject& object)
{
    const Vec2 centre = AreaOf(object).centre;
    if (!OnScreen(engine, centre)) {
        return false;
    }
    if (Collider2D* collider = WorldTarget(object)) {
        const Camera* camera = Camera::Main();
        return camera && Physics2D::OverlapPoint(camera->ScreenToWorldPoint(centre).XY()) == collider;
    }
    return engine.ButtonAt(centre) == object.GetComponent<Button>();
}

void CollectTargets(SceneObject& object, bool underCanvas, std::vector<SceneObject*>& out)
{
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->enabled) {
            return;
        }
        underCanvas = true;
    }
    const bool button = underCanvas && IsInterfaceButton(object) && !IsCover(object);
    if (button || WorldTarget(object)) {
        out.push_back(&object);
    }
    for (SceneObject* child : object.Children()) {
        CollectTargets(*child, underCanvas, out);
    }
}

// Top row first, left to right, as a page is read.
bool ReadsBefore(const SceneObject* a, const SceneObject* b)
{
    const Vec2 pa = AreaOf(*a).centre;
    const Vec2 pb = AreaOf(*b).centre;
    if (std::fabs(pa.y - pb.y) >= SAME_ROW) {
        return pa.y > pb.y;
    }
    return pa.x < pb.x;
}

// How far `to` is from `from` going in `step`; infinite when it is not that way.
float Cost(Vec2 from, Vec2 to, NavStep step)
{
    const Vec2 d = to - from;
    float along = 0;
    float across = 0;
    switch (step) {
    case NavStep::Up: along = d.y; across = d.x; break;
    case NavStep::Down: along = -d.y; across = d.x; break;
    case NavStep::Left: along = -d.x; across = d.y; break;
    case NavStep::Right: along = d.x; across = d.y; break;
    default: return std::numeric_limits<float>::infinity();
    }
    if (along < MIN_STEP) {
        return std::numeric_limits<float>::infinity();
    }
    return along + SIDEWAYS_WEIGHT * std::fabs(across);
}

// The canvas an object is drawn on: its own or the nearest above it.
const Canvas* CanvasOf(const SceneObject& object)
{
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (const Canvas* canvas = at->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

// The topmost shown scope: on the highest canvas, then the latest made.
FocusScope* TopScope(const World& world)
{
    FocusScope* best = nullptr;
    int bestOrder = std::numeric_limits<int>::min();
    for (FocusScope* scope : world.FocusScopes()) {
        if (!scope || !scope->Object().ActiveInHierarchy()) {
            continue;
        }
        const Canvas* canvas = CanvasOf(scope->Object());
        if (canvas && !canvas->enabled) {
            continue;
        }
        const int order = canvas ? canvas->sortingOrder : std::numeric_limits<int>::min();
        if (!best || order > bestOrder || (order == bestOrder && scope->Object().Serial() > best->Object().Serial())) {
            best = scope;
            bestOrder = order;
        }
    }
    return best;
}

bool IsUnder(const SceneObject& object, const SceneObject& root)
{
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &root) {
            return true;
        }
    }
    return false;
}

Slider* SliderOf(const SceneObject* object)
{
    Slider* slider = object ? object->GetComponent<Slider>() : nullptr;
    return slider && slider->interactive ? slider : nullptr;
}

bool IsArrow(NavStep step)
{
    return step == NavStep::Up || step == NavStep::Down || step == NavStep::Left || step == NavStep::Right;
}

} // namespace

SceneObject* FocusNavigator::Focused() const
{
    SceneObject* object = focused.Get();
    if (!object || !object->ActiveInHierarchy()) {
        return nullptr;
    }
    return IsInterfaceButton(*object) || WorldTarget(*object) ? object : nullptr;
}

bool FocusNavigator::FocusedArea(Area& area) const
{
    const SceneObject* object = Focused();
    if (object) {
        area = AreaOf(*object);
    }
    return object != nullptr;
}

void FocusNavigator::Tap(Vec2 screenPoint)
{
    tapAt = screenPoint;
    tapPhase = 0;
}

bool FocusNavigator::InTopScope(const SceneObject& object) const
{
    const FocusScope* scope = top.Get();
    return scope && IsUnder(object, scope->Object());
}

void FocusNavigator::FollowScopes(Engine& engine)
{
    FocusScope* now = TopScope(engine.GetWorld());
    FocusScope* before = top.Get();
    if (now == before) {
        return;
    }
    std::erase_if(covered, [](const Covered& entry) { return !entry.scope; });
    if (now && now->modal && before && before->Object().ActiveInHierarchy()) {
        covered.push_back({before, focused});
    }
    top = now;
    topModal = now && now->modal;
    // Back to a scope a modal one covered: its focus comes back with it.
    for (size_t i = covered.size(); i-- > 0;) {
        if (covered[i].scope.Get() == now) {
            focused = covered[i].focus;
            covered.resize(i);
            return;
        }
    }
    focused = now ? now->first.Get() : nullptr;
}

void FocusNavigator::Collect(Engine& engine)
{
    candidates.clear();
    if (const FocusScope* scope = top.Get(); scope && topModal) {
        CollectTargets(scope->Object(), CanvasOf(scope->Object()) != nullptr, candidates);
    } else {
        for (SceneObject* root : engine.GetWorld().Roots()) {
            CollectTargets(*root, false, candidates);
        }
    }
    std::erase_if(candidates, [&engine](SceneObject* object) { return !Reachable(engine, *object); });
    std::sort(candidates.begin(), candidates.end(), ReadsBefore);
}

void FocusNavigator::Cycle(Engine& engine, int direction)
{
    Collect(engine);
    // With a claimant, one more place in the ring than there are targets: none.
    // A modal popup leaves the claimant no place.
    const bool claimant = claimedBefore && !topModal;
    const int places = static_cast<int>(candidates.size()) + (claimant ? 1 : 0);
    if (places == 0) {
        focused = nullptr;
        return;
    }
    const int targets = static_cast<int>(candidates.size());
    const auto at = std::find(candidates.begin(), candidates.end(), Focused());
    // Without a focus the ring starts from the place before the first target.
    int current = static_cast<int>(at - candidates.begin());
    if (at == candidates.end()) {
        current = claimant || direction < 0 ? targets : -1;
    }
    const int next = ((current + direction) % places + places) % places;
    focused = next < targets ? candidates[static_cast<size_t>(next)] : nullptr;
}

void FocusNavigator::MoveTowards(Engine& engine, NavStep step)
{
    Collect(engine);
    SceneObject* current = Focused();
    if (!current || std::find(candidates.begin(), candidates.end(), current) == candidates.end()) {
        focused = candidates.empty() ? nullptr : candidates.front();
        return;
    }
    const Vec2 from = AreaOf(*current).centre;
    SceneObject* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (SceneObject* candidate : candidates) {
        const float cost = Cost(from, AreaOf(*candidate).centre, step);
        if (cost < bestCost) {
            bestCost = cost;
            best = candidate;
        }
    }
    if (best) {
        focused = best;
    } else if (step == NavStep::Up || step == NavStep::Down) {
        // Past the last target in view: scroll whatever list it sits in, next frame.
        wheel = step == NavStep::Up ? WHEEL_NOTCH : -WHEEL_NOTCH;
        wheelAt = from;
    }
}

void FocusNavigator::PlayTap(InputFrame& input)
{
    if (tapPhase == NO_TAP || input.pointerDown || input.pointerHeld || input.pointerUp) {
        return;
    }
    input.pointerPosition = tapAt;
    input.pointerDown = tapPhase == 0;
    input.pointerHeld = tapPhase < TAP_UP_PHASE;
    input.pointerUp = tapPhase == TAP_UP_PHASE;
    tapPhase = tapPhase == TAP_UP_PHASE ? NO_TAP : tapPhase + 1;
}

void FocusNavigator::Apply(Engine& engine, InputFrame& input)
{
    claimedBefore = claimed;
    claimed = false;
    FollowScopes(engine);
    SceneObject* current = Focused();
    // A popup's own targets stay focused while it pops in or a menu slides
    // into place; anything else out of reach loses the focus.
    const bool outOfReach = current && !Reachable(engine, *current) && !InTopScope(*current);
    if ((input.pointerDown && !Tapping()) || outOfReach) {
        // The mouse or a finger took over, or the target went out of reach.
        focused = nullptr;
    }
    if (input.navigation == NavStep::Next || input.navigation == NavStep::Previous) {
        Cycle(engine, input.navigation == NavStep::Next ? 1 : -1);
        input.navigation = NavStep::None;
    }
    if (wheel != 0 && input.scrollWheel == 0) {
        input.scrollWheel = wheel;
        input.pointerPosition = wheelAt;
    }
    wheel = 0;
    PlayTap(input);
}

void FocusNavigator::AfterUpdate(Engine& engine, const InputFrame& input)
{
    // Arrows and Enter belong to the focus when it is on something, when a
    // modal popup holds it, or when no behaviour took them this frame.
    const bool ours = Focused() || !claimed || topModal;
    if (SliderTook(input)) {
        return;
    }
    if (IsArrow(input.navigation) && ours) {
        MoveTowards(engine, input.navigation);
    }
    if (input.confirm && ours) {
        if (const SceneObject* target = Focused()) {
            Tap(AreaOf(*target).centre);
        } else {
            Cycle(engine, 1);
        }
    }
}

// A focused slider takes the sideways steps as changes of its value, and
// Enter leaves it alone (a tap at its middle would set it to half).
bool FocusNavigator::SliderTook(const InputFrame& input)
{
    Slider* slider = SliderOf(Focused());
    if (!slider) {
        return false;
    }
    if (input.navigation == NavStep::Left || input.navigation == NavStep::Right) {
        slider->StepBy(input.navigation == NavStep::Right ? 1 : -1);
        return true;
    }
    return input.confirm;
}

} // namespace eng
