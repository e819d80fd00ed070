#include "engine/FocusNavigator.hpp"

#include "engine/Button.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/UiRect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

// Buttons whose centres differ by less than this (screen pixels) share a row.
constexpr float SAME_ROW = 8;
// A step sideways counts this much more than a step in the asked direction.
constexpr float SIDEWAYS_WEIGHT = 2;
// Less than this in the asked direction is no step at all.
constexpr float MIN_STEP = 1;
constexpr float WHEEL_NOTCH = 1;

Vec2 CentreOf(const Button& button)
{
    return Canvas::CanvasToScreen(button.Object().WorldPosition().XY());
}

bool OnScreen(Engine& engine, Vec2 point)
{
    return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(engine.ScreenWidth()) &&
           point.y <= static_cast<float>(engine.ScreenHeight());
}

// A button as large as the screen is a cover that swallows presses, not
// something to press.
bool IsCover(const SceneObject& object, const UiRect& rect)
{
    const Vec3 scale = object.WorldScale();
    return rect.size.x * std::fabs(scale.x) >= Canvas::REFERENCE_WIDTH &&
           rect.size.y * std::fabs(scale.y) >= Canvas::REFERENCE_HEIGHT;
}

void CollectButtons(SceneObject& object, bool underCanvas, std::vector<Button*>& out)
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
    Button* button = object.GetComponent<Button>();
    const UiRect* rect = object.GetComponent<UiRect>();
    if (underCanvas && button && button->interactable && rect && !IsCover(object, *rect)) {
        out.push_back(button);
    }
    for (SceneObject* child : object.Children()) {
        CollectButtons(*child, underCanvas, out);
    }
}

// What a click at the button's centre would press is the button itself: a
// popup's cover hides the buttons under it from the focus as from the mouse,
// and a panel that slid away takes its buttons with it.
bool Reachable(Engine& engine, Button& button)
{
    const Vec2 centre = CentreOf(button);
    return OnScreen(engine, centre) && engine.ButtonAt(centre) == &button;
}

// Top row first, left to right, as a page is read.
bool ReadsBefore(const Button* a, const Button* b)
{
    const Vec2 pa = CentreOf(*a);
    const Vec2 pb = CentreOf(*b);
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

bool IsArrow(NavStep step)
{
    return step == NavStep::Up || step == NavStep::Down || step == NavStep::Left || step == NavStep::Right;
}

} // namespace

Button* FocusNavigator::Focused() const
{
    Button* button = focused.Get();
    return button && button->interactable && button->Object().ActiveInHierarchy() ? button : nullptr;
}

void FocusNavigator::Tap(Vec2 screenPoint)
{
    tapAt = screenPoint;
    tapPhase = 0;
}

void FocusNavigator::Collect(Engine& engine)
{
    candidates.clear();
    for (SceneObject* root : engine.GetWorld().Roots()) {
        CollectButtons(*root, false, candidates);
    }
    std::erase_if(candidates, [&engine](Button* button) { return !Reachable(engine, *button); });
    std::sort(candidates.begin(), candidates.end(), ReadsBefore);
}

void FocusNavigator::Cycle(Engine& engine, int direction)
{
    Collect(engine);
    // With a claimant, one more place in the ring than there are buttons: none.
    const int places = static_cast<int>(candidates.size()) + (claimedBefore ? 1 : 0);
    if (places == 0) {
        focused = nullptr;
        return;
    }
    const int buttons = static_cast<int>(candidates.size());
    const auto at = std::find(candidates.begin(), candidates.end(), Focused());
    // Without a focus the ring starts from the place before the first button.
    int current = static_cast<int>(at - candidates.begin());
    if (at == candidates.end()) {
        current = claimedBefore || direction < 0 ? buttons : -1;
    }
    const int next = ((current + direction) % places + places) % places;
    focused = next < static_cast<int>(candidates.size()) ? candidates[static_cast<size_t>(next)] : nullptr;
}

void FocusNavigator::MoveTowards(Engine& engine, NavStep step)
{
    Collect(engine);
    Button* current = Focused();
    if (!current || std::find(candidates.begin(), candidates.end(), current) == candidates.end()) {
        focused = candidates.empty() ? nullptr : candidates.front();
        return;
    }
    const Vec2 from = CentreOf(*current);
    Button* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (Button* candidate : candidates) {
        const float cost = Cost(from, CentreOf(*candidate), step);
        if (cost < bestCost) {
            bestCost = cost;
            best = candidate;
        }
    }
    if (best) {
        focused = best;
    } else if (step == NavStep::Up || step == NavStep::Down) {
        // Past the last button in view: scroll whatever list it sits in, next frame.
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
    Button* current = Focused();
    if ((input.pointerDown && !Tapping()) || (current && !Reachable(engine, *current))) {
        // The mouse or a finger took over, or the button went out of reach.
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
    // Arrows and Enter belong to the focus when it is on a button, or when
    // no behaviour took them this frame.
    const bool ours = Focused() || !claimed;
    if (IsArrow(input.navigation) && ours) {
        MoveTowards(engine, input.navigation);
    }
    if (input.confirm && ours) {
        if (Button* button = Focused()) {
            Tap(CentreOf(*button));
        } else {
            Cycle(engine, 1);
        }
    }
}

} // namespace eng
