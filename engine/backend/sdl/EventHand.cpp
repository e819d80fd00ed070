/*
 * Turns gestures into SDL events with wall clock times and hands them to SDL when they fall due.
 * Tap and Drag aim in window points and go through Stroke, which lays out press, motion and
 * release on the sorted timeline; PressBack adds its key events directly. PushDue moves the due
 * part into SDL's queue, and FramePlayed then lets a rest run down. The window and its geometry
 * must be set before a gesture is queued, as both are built into its events at that moment.
 */
#include "engine/backend/sdl/EventHand.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr size_t TIMELINE_CAPACITY = 64;
// A release outside the window lands this far beyond its edge, in points.
constexpr double MIN_OUTSIDE_POINTS = 10;
constexpr double MAX_OUTSIDE_POINTS = 60;
// Motion steps of a tap that slips out of the window before its release.
constexpr int SLIP_STEPS = 2;
constexpr int PERCENT = 100;

// Motion and key events are left out, so PushDue owes no frames for them.
bool IsTransition(uint32_t type)
{
    return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_FINGERDOWN || type == SDL_FINGERUP;
}

SDL_FPoint PartWay(SDL_FPoint a, SDL_FPoint b, float share)
{
    return {a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share};
}

} // namespace

EventHand::EventHand(uint64_t seed) : random(seed)
{
    // A drag takes at most ten events, twelve with a second press, so a few queued gestures fit
    // before the vector has to grow.
    timeline.reserve(TIMELINE_CAPACITY);
}

void EventHand::SetWindow(uint32_t windowId)
{
    window = windowId;
}

void EventHand::SetGeometry(int winW, int winH, int drawW, int drawH, SDL_Rect view)
{
    geometry.Set(winW, winH, drawW, drawH, view);
}

double EventHand::Now() const
{
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double EventHand::NextStart() const
{
    const double now = Now();
    // The timeline is sorted, so its last entry ends whatever is still queued, a second press's
    // release included. Starting from there keeps gestures from overlapping.
    return next < timeline.size() ? std::max(now, timeline.back().at) : now;
}

double EventHand::Between(double lo, double hi)
{
    return lo + (hi - lo) * random.Uniform();
}

// The jitter is smaller than the step, 5 ms against 20, so successive steps stay in order.
double EventHand::Jittered(double seconds)
{
    return seconds + Between(-STEP_JITTER_SECONDS, STEP_JITTER_SECONDS);
}

SDL_FPoint EventHand::Aim(Vec2 screenPoint)
{
    // The offset is added after the conversion, so the spread is in window points however the
    // viewport is scaled.
    const SDL_FPoint point = geometry.ToWindow(screenPoint);
    const auto dx = static_cast<float>(Between(-AIM_POINTS, AIM_POINTS));
    const auto dy = static_cast<float>(Between(-AIM_POINTS, AIM_POINTS));
    return {point.x + dx, point.y + dy};
}

EventHand::Pointer EventHand::ChoosePointer()
{
    return random.Range(0, PERCENT) < style.touchShare ? Pointer::FirstFinger : Pointer::Mouse;
}

bool EventHand::DrawAwkward()
{
    // A plain style returns before drawing a number, so the style affects which random values the
    // later gestures get.
    if (!style.awkward || random.Range(0, AWKWARD_ODDS) != 0) {
        return false;
    }
    ++awkwardGestures;
    return true;
}

SDL_FPoint EventHand::OutsideBeyond(SDL_FPoint from)
{
    // One coordinate is kept, so the point lies straight out across one edge: with a window 480
    // wide and 20 beyond, the right edge gives x 500.
    const auto beyond = static_cast<float>(Between(MIN_OUTSIDE_POINTS, MAX_OUTSIDE_POINTS));
    switch (random.Range(0, 4)) {
    case 0: return {-beyond, from.y};
    case 1: return {geometry.Width() + beyond, from.y};
    case 2: return {from.x, -beyond};
    default: return {from.x, geometry.Height() + beyond};
    }
}

SDL_Event EventHand::PointerEvent(Pointer pointer, uint32_t type, SDL_FPoint point, SDL_FPoint from) const
{
    // Zeroing leaves the mouse events' device at 0, not SDL_TOUCH_MOUSEID, so InputMapper does not
    // skip them as copies of touches.
    SDL_Event event{};
    event.type = type;
    if (pointer != Pointer::Mouse) {
        event.tfinger.touchId = TOUCH_DEVICE;
        event.tfinger.fingerId = pointer == Pointer::FirstFinger ? FIRST_FINGER : SECOND_FINGER;
        // SDL gives finger positions as shares of the window, so a point outside falls below 0 or
        // above 1.
        event.tfinger.x = point.x / geometry.Width();
        event.tfinger.y = point.y / geometry.Height();
        event.tfinger.dx = (point.x - from.x) / geometry.Width();
        event.tfinger.dy = (point.y - from.y) / geometry.Height();
        event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
        event.tfinger.windowID = window;
        return event;
    }
    const auto x = static_cast<Sint32>(std::lround(point.x));
    const auto y = static_cast<Sint32>(std::lround(point.y));
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = window;
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
        // The difference of the rounded positions, not the rounded difference, so the relative
        // moves add up to the absolute ones.
        event.motion.xrel = x - static_cast<Sint32>(std::lround(from.x));
        event.motion.yrel = y - static_cast<Sint32>(std::lround(from.y));
        return event;
    }
    event.button.windowID = window;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return event;
}

void EventHand::Add(double at, const SDL_Event& event)
{
    // The search starts at next, since anything inserted before it would never be pushed. Events
    // of equal time keep the order in which they were added.
    const auto later = std::upper_bound(timeline.begin() + static_cast<std::ptrdiff_t>(next), timeline.end(), at,
                                        [](double time, const Timed& timed) { return time < timed.at; });
    timeline.insert(later, Timed{at, event});
}

void EventHand::AddPointer(double at, Pointer pointer, Phase phase, SDL_FPoint point, SDL_FPoint from)
{
    const bool mouse = pointer == Pointer::Mouse;
    uint32_t type = mouse ? SDL_MOUSEMOTION : SDL_FINGERMOTION;
    if (phase == Phase::Down) {
        type = mouse ? SDL_MOUSEBUTTONDOWN : SDL_FINGERDOWN;
    } else if (phase == Phase::Up) {
        type = mouse ? SDL_MOUSEBUTTONUP : SDL_FINGERUP;
    }
    Add(at, PointerEvent(pointer, type, point, from));
}

void EventHand::SecondPress(Pointer main, double start, double end)
{
    // The second pointer always differs from the main one: a finger joins the mouse, and a finger
    // is joined by the mouse or the other finger.
    Pointer other = Pointer::FirstFinger;
    if (main != Pointer::Mouse) {
        other = random.Range(0, 2) == 0 ? Pointer::Mouse : Pointer::SecondFinger;
    }
    const SDL_FPoint point{static_cast<float>(Between(0, geometry.Width())),
                           static_cast<float>(Between(0, geometry.Height()))};
    const double down = Between(start, end);
    AddPointer(down, other, Phase::Down, point, point);
    // A press late in the stroke can be released after the stroke's own release; NextStart then
    // waits for this one.
    AddPointer(down + Between(MIN_HOLD_SECONDS, MAX_HOLD_SECONDS), other, Phase::Up, point, point);
}

void EventHand::Stroke(SDL_FPoint from, SDL_FPoint to, int steps, double hold)
{
    const Pointer pointer = ChoosePointer();
    const bool awkward = DrawAwkward();
    // An awkward gesture does one of two things, with even odds: it slips out of the window, or it
    // gets a second press.
    const bool slips = awkward && random.Range(0, 2) == 0;
    if (slips) {
        to = OutsideBeyond(to);
        // A tap has no motion steps of its own, and without some the pointer would jump outside at
        // the release.
        steps = std::max(steps, SLIP_STEPS);
    }
    const double start = NextStart();
    double at = start;
    AddPointer(at, pointer, Phase::Down, from, from);
    SDL_FPoint last = from;
    for (int i = 1; i <= steps; ++i) {
        at += Jittered(STEP_SECONDS);
        const SDL_FPoint point = PartWay(from, to, static_cast<float>(i) / static_cast<float>(steps));
        AddPointer(at, pointer, Phase::Motion, point, last);
        last = point;
    }
    // With motion, the release follows one step after the last move, so six steps take about 140
    // ms in all. The hold counts only for a tap that stays in place.
    at += steps > 0 ? Jittered(STEP_SECONDS) : hold;
    AddPointer(at, pointer, Phase::Up, to, last);
    if (awkward && !slips) {
        SecondPress(pointer, start, at);
    }
}

// The frame count is ignored, as the hold is drawn in seconds; one aimed point serves both press
// and release, so the tap does not wander.
void EventHand::Tap(Vec2 screenPoint, int)
{
    const SDL_FPoint point = Aim(screenPoint);
    Stroke(point, point, 0, Between(MIN_HOLD_SECONDS, MAX_HOLD_SECONDS));
}

void EventHand::Drag(Vec2 from, Vec2 to, int)
{
    // Both ends are aimed separately, so the path can differ a little from the one asked for in
    // length and direction.
    const SDL_FPoint start = Aim(from);
    const SDL_FPoint end = Aim(to);
    Stroke(start, end, random.Range(MIN_DRAG_STEPS, MAX_DRAG_STEPS + 1), 0);
}

void EventHand::PressBack()
{
    // One event serves for both halves, as the timeline stores a copy of each.
    SDL_Event event{};
    event.key.windowID = window;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    event.key.keysym.sym = SDLK_ESCAPE;
    const double at = NextStart();
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    Add(at, event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    Add(at + Between(MIN_HOLD_SECONDS, MAX_HOLD_SECONDS), event);
}

void EventHand::Rest(int frames)
{
    // Rests add up: 30 frames put half a second on what is left.
    restLeft += frames * static_cast<double>(NOMINAL_FRAME_TIME);
}

bool EventHand::Busy() const
{
    // Stays true through three stages: events not yet pushed, frames owed for pushed ones, and the
    // rest after them.
    return next < timeline.size() || owedFrames > 0 || restLeft > 0;
}

// Meant for one call a frame, because each call also counts owedFrames down by one.
void EventHand::PushDue()
{
    const double now = Now();
    // A press and release pushed together make two transitions and owe 3 frames; the following
    // calls bring that to 2, 1 and 0 if no more come.
    int transitions = 0;
    for (; next < timeline.size() && timeline[next].at <= now; ++next) {
        // SDL stamps the time as it queues the event.
        SDL_Event event = timeline[next].event;
        if (SDL_PushEvent(&event) > 0) {
            ++pushed;
        }
        transitions += IsTransition(event.type) ? 1 : 0;
    }
    // Cleared only once everything is pushed, so next stays a valid index until then and both
    // start again together.
    if (next == timeline.size()) {
        timeline.clear();
        next = 0;
    }
    // The mapping hands on one press or release a frame, with held frames
    // between: what came in together reaches the game over the next frames.
    owedFrames = std::max({owedFrames - 1, 2 * transitions - 1, 0});
}

void EventHand::FramePlayed(float seconds)
{
    // The rest waits until the queued gestures are pushed, and runs in game time: a frame of 0
    // seconds does not shorten it.
    if (next == timeline.size()) {
        restLeft = std::max(0.0, restLeft - seconds);
    }
}

} // namespace eng
