#pragma once

#include "bot/BotPlayer.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "rules/Timer.hpp"
#include "shell/Shown.hpp"

// The bot plays the open level until its win panel shows; false if it did not within the frames.
inline bool PlayToWin(eng::HeadlessRunner& runner, glimmerix::BotPlayer& bot, int maxFrames)
{
    return runner.StepUntil(
        [&] {
            bot.Think();
            return glimmerix::Timer::timer && glimmerix::IsShown(glimmerix::Timer::timer->WinUI);
        },
        maxFrames);
}
