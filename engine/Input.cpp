/*
 * Answers the static input queries from the current engine's frame. The frame is looked up again
 * on each call, so covering the game empties the answers at once.
 */
#include "engine/Input.hpp"

#include "engine/Engine.hpp"

namespace eng {

namespace {

// Needs a live engine, as Current() aborts without one.
const InputFrame& Frame()
{
    return Engine::Current().CurrentInput();
}

} // namespace

bool Input::PointerDown() { return Frame().pointerDown; }
bool Input::PointerHeld() { return Frame().pointerHeld; }
bool Input::PointerUp() { return Frame().pointerUp; }
Vec2 Input::PointerPosition() { return Frame().pointerPosition; }
bool Input::BackPressed() { return Frame().backKey; }
float Input::ScrollWheel() { return Frame().scrollWheel; }
NavStep Input::Navigation() { return Frame().navigation; }
bool Input::ConfirmPressed() { return Frame().confirm; }
bool Input::PausePressed() { return Frame().pauseKey; }

} // namespace eng
