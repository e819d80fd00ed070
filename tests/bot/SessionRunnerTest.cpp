#include "bot/SessionRunner.hpp"

#include "engine/Resources.hpp"

#include <gtest/gtest.h>

using namespace glimmerix;

namespace {

// A new player's first minutes go from the loading screen through the home
// screen, the map's popup and the end panels into the next levels, and meet
// no full-window card while the grace period lasts.
TEST(SessionRunner, ANewPlayersFirstMinutesPlayOnThroughTheScreensWithoutACard)
{
    eng::Resources::SetOverrideDir(GLIMMERIX_RESOURCES_DIR);
    SessionOptions options;
    options.minutes = 2;
    const SessionResult result = SessionRunner::Run(options);
    EXPECT_GE(result.levelsWon, 1);
    EXPECT_GE(result.highestLevel, 2);
    EXPECT_TRUE(result.cardsAt.empty());
    EXPECT_NE(SessionRunner::Line(result).find("cards 0 "), std::string::npos) << SessionRunner::Line(result);
}

} // namespace
