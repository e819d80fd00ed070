/*
 * Runs the engine with a fixed frame time, giving each frame one queued input, or a blank one once
 * the script is empty. The gesture methods only append to the script; nothing happens until a Step
 * method runs frames.
 */
#include "engine/backend/headless/HeadlessRunner.hpp"

namespace eng {

HeadlessRunner::HeadlessRunner(float frame, int screenWidth, int screenHeight) : frameTime(frame)
{
    engine.SetScreenSize(screenWidth, screenHeight);
    engine.SetAudioDevice(&audio);
}

void HeadlessRunner::Queue(const InputFrame& frame)
{
    script.push_back(frame);
}

void HeadlessRunner::Tap(Vec2 screenPoint, int holdFrames)
{
    InputFrame down;
    down.pointerDown = true;
    down.pointerHeld = true;
    down.pointerPosition = screenPoint;
    Queue(down);
    InputFrame held = down;
    held.pointerDown = false;
    // The press counts as the first held frame: `holdFrames` 3 queues a press, two holds and a
    // release.
    for (int i = 1; i < holdFrames; ++i) {
        Queue(held);
    }
    InputFrame up;
    up.pointerUp = true;
    up.pointerPosition = screenPoint;
    Queue(up);
}

void HeadlessRunner::Drag(Vec2 from, Vec2 to, int moveFrames)
{
    InputFrame down;
    down.pointerDown = true;
    down.pointerHeld = true;
    down.pointerPosition = from;
    Queue(down);
    for (int i = 1; i <= moveFrames; ++i) {
        InputFrame held;
        held.pointerHeld = true;
        // With `moveFrames` 4 the pointer stands at a quarter, half, three quarters and the full
        // way, so it arrives before the release.
        held.pointerPosition = from + (to - from) * (static_cast<float>(i) / static_cast<float>(moveFrames));
        Queue(held);
    }
    InputFrame up;
    up.pointerUp = true;
    up.pointerPosition = to;
    Queue(up);
}

void HeadlessRunner::PressBack()
{
    InputFrame back;
    back.backKey = true;
    Queue(back);
}

void HeadlessRunner::Rest(int frames)
{
    for (int i = 0; i < frames; ++i) {
        Queue(InputFrame{});
    }
}

InputFrame HeadlessRunner::NextInput()
{
    if (script.empty()) {
        return {};
    }
    InputFrame frame = script.front();
    script.pop_front();
    return frame;
}

void HeadlessRunner::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        engine.RunFrame(frameTime, NextInput());
    }
}

bool HeadlessRunner::StepSeconds(double seconds, int maxFrames)
{
    // The small margin keeps rounding in the summed clock from costing an extra frame. This is
    // game time: at scale 0 only `maxFrames` ends the wait.
    const double target = engine.Clock().now + seconds - 1e-9;
    return StepUntil([&] { return engine.Clock().now >= target; }, maxFrames);
}

bool HeadlessRunner::StepUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        Step();
    }
    return done();
}

} // namespace eng
