#pragma once

#include "engine/Engine.hpp"
#include "engine/Hand.hpp"
#include "engine/Input.hpp"
#include "engine/backend/headless/RecordingAudioDevice.hpp"

#include <cstdint>
#include <deque>
#include <functional>

namespace eng {

// Runs the engine without a window: a fixed frame time, input from a script
// fed one frame at a time, sound recorded instead of played. Tests, the bot
// and the benchmarks drive the game through it; as a hand, each gesture is
// one input frame per engine frame.
class HeadlessRunner : public Hand {
public:
    static constexpr float DEFAULT_FRAME_TIME = 1.0f / 60.0f;

    explicit HeadlessRunner(float frameTime = DEFAULT_FRAME_TIME, int screenWidth = 480, int screenHeight = 800);

    Engine& GetEngine() { return engine; }
    World& GetWorld() { return engine.GetWorld(); }
    RecordingAudioDevice& Audio() { return audio; }
    float FrameTime() const override { return frameTime; }
    void SetFrameTime(float seconds) { frameTime = seconds; }

    // The input of the coming frames, in order; frames without script get none.
    void Queue(const InputFrame& frame);
    // Press, then release `holdFrames` frames later, at one screen point.
    void Tap(Vec2 screenPoint, int holdFrames = 1) override;
    // Press at `from`, move to `to` over `moveFrames`, release there.
    void Drag(Vec2 from, Vec2 to, int moveFrames = 4) override;
    void PressBack() override;
    // Queues `frames` frames without input.
    void Rest(int frames) override;
    bool Busy() const override { return !script.empty(); }
    size_t QueuedFrames() const { return script.size(); }

    void Step(int frames = 1);
    // Steps until the game clock has advanced by `seconds`, at most
    // `maxFrames` frames; returns whether it got there.
    bool StepSeconds(double seconds, int maxFrames = 1000000);
    // Steps until `done` holds (checked before each frame); false if it never did.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);

private:
    InputFrame NextInput();

    // The device outlives the engine: sources stop it as the world goes.
    RecordingAudioDevice audio;
    Engine engine;
    std::deque<InputFrame> script;
    float frameTime;
};

} // namespace eng
