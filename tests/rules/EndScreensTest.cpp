/*
 * Opens the win and lose panels on a live play screen and checks the score, the stars and what is
 * written to the stored progress. An Ending sets up a level with an empty store; Win and Lose put
 * the score in place and then activate the panel, which does its sums as it opens. Anything the
 * panel is to read, such as an earlier best, therefore has to be set before those calls. The
 * results are read from the panel's texts, from the record in memory and from a fresh load of the
 * progress.
 */
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "map/DataLoader.hpp"
#include "play/PLayerInfo.hpp"
#include "progress/PlayerUtils.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/LoseUI.hpp"
#include "rules/Timer.hpp"
#include "rules/WinUI.hpp"
#include "shell/Shown.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace glimmerix;

namespace {

// 1.7 seconds at 60 frames per second.
constexpr int STAR_FRAMES = 102;

// Levels divisible by three get a boss, so level 720 is opened as a boss level while 4 and 5 get
// the plain board.
std::string LevelText(int level)
{
    const std::string board = PlayFixture::FullBoard();
    return level % 3 == 0 ? PlayFixture::WithBoss(board, 60, 270, 2) : board;
}

// A play screen whose level ends now, with this score and this much time
// left, on a record that may hold an earlier result.
struct Ending {
    PlayFixture play;

    Ending(int level, uint8_t mode = PLayerInfo::MAP_MODE)
        : play({.level = std::to_string(level), .levelText = LevelText(level), .mode = mode})
    {
        // The empty store and the cleared list have to be in place before the screen opens, or
        // results of an earlier case could reach this level's record.
        eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
        DataLoader::MyData.clear();
        play.OpenAndSettle();
    }
    // Clears the shared list and the store while the play screen still exists, since `play` is
    // destroyed after this body.
    ~Ending()
    {
        DataLoader::MyData.clear();
        eng::SettingsStore::SetCurrent(nullptr);
    }
    Player& Record() const { return *PLayerInfo::MapPlayer; }
    // Activates the panel directly, without going through the Timer's own win. Score and time are
    // set first because the panel has worked out its result by the time this returns.
    WinUI& Win(int32_t points, int32_t secondsLeft)
    {
        PLayerInfo::Info->Score = points;
        Timer::timer->GameTime = secondsLeft;
        Timer::timer->WinUI->SetActive(true);
        return Required(Timer::timer->WinUI->GetComponent<WinUI>());
    }
    LoseUI& Lose(int32_t points)
    {
        PLayerInfo::Info->Score = points;
        Timer::timer->LoseUI->SetActive(true);
        return Required(Timer::timer->LoseUI->GetComponent<LoseUI>());
    }
    static int ShownStars(const WinUI& screen)
    {
        int shown = 0;
        for (const eng::SceneObject* star : screen.Stargold) {
            shown += IsShown(star) ? 1 : 0;
        }
        return shown;
    }
};

TEST(WinScreen, RatesTheFinalScoreAndShowsItsStarsOneAndSevenTenthsSecondsApart)
{
    struct Case {
        int32_t points;
        int32_t secondsLeft;
        int32_t final;
        int32_t stars;
    };
    // Each second left is worth 500 points: 45000 + 70 * 500 = 80000, 10000 + 100 * 500 = 60000
    // and 9990 + 100 * 500 = 59990. The last two sit on either side of the limit for two stars.
    for (const Case c : {Case{45000, 70, 80000, 3}, Case{10000, 100, 60000, 2}, Case{9990, 100, 59990, 1}}) {
        Ending ending(5);
        WinUI& screen = ending.Win(c.points, c.secondsLeft);
        EXPECT_EQ(screen.playerScore, c.final);
        EXPECT_EQ(screen.Score->text, std::to_string(c.final));
        EXPECT_EQ(screen.TimeBonus->text, std::to_string(c.secondsLeft));
        EXPECT_EQ(screen.Best->text, std::to_string(c.final));
        EXPECT_EQ(screen.star, c.stars);
        EXPECT_EQ(ending.Record().Stars, c.stars);
        // The first star shows at once and each further one on the 102nd frame after the one
        // before. With two stars the rounds see 1, 2 and 2, since the count stops at the rating.
        for (int shown = 1; shown <= 3; ++shown) {
            EXPECT_EQ(Ending::ShownStars(screen), std::min(shown, c.stars)) << c.final;
            ending.play.Runner().Step(STAR_FRAMES - 1);
            EXPECT_EQ(Ending::ShownStars(screen), std::min(shown, c.stars)) << c.final;
            ending.play.Runner().Step();
        }
    }
}

TEST(WinScreen, AWeakerReplayShowsItsOwnRatingButKeepsTheBestStarsAndScore)
{
    struct Case {
        int32_t final;
        int32_t shown;
        int32_t kept;
    };
    // With no seconds left the points are the final score. The panel shows the rating of this
    // play, 2 stars for 65000, while the record keeps its 3.
    for (const Case c : {Case{5000, 1, 3}, Case{59990, 1, 3}, Case{65000, 2, 3}}) {
        Ending ending(5);
        ending.Record().Stars = 3;
        ending.Record().HightScore = 90000;
        WinUI& screen = ending.Win(c.final, 0);
        EXPECT_EQ(screen.star, c.shown);
        EXPECT_EQ(ending.Record().Stars, c.kept);
        EXPECT_EQ(ending.Record().HightScore, 90000);
        EXPECT_EQ(screen.Best->text, "90000");
        // What the map's button and popup read next.
        const auto stored = PlayerUtils().Load();
        EXPECT_EQ(stored[4]->Stars, 3) << c.final;
        EXPECT_EQ(stored[4]->HightScore, 90000) << c.final;
    }
}

TEST(WinScreen, TheWinIsStoredAndOpensTheNextLevel)
{
    Ending ending(5);
    ending.Win(45000, 70);
    const auto stored = PlayerUtils().Load();
    EXPECT_EQ(stored[4]->Stars, 3);
    EXPECT_EQ(stored[4]->HightScore, 80000);
    // Entry 5 is level 6, which the win opens. Level 7 must stay locked.
    EXPECT_FALSE(stored[5]->Locked);
    EXPECT_TRUE(stored[6]->Locked);
    EXPECT_EQ(eng::SettingsStore::Current().GetInt(StoredKeys::LEVEL_COMPLETE), 5);
    // The record is the one in the progress list, as the map hands it over.
    EXPECT_EQ(DataLoader::MyData[4], PLayerInfo::MapPlayer);
}

TEST(WinScreen, TheLastLevelOpensNothingFurther)
{
    // Level 720 is the last entry of the list, at index 719, so there is no next one to unlock and
    // the list must not grow.
    Ending ending(720);
    ending.Win(45000, 70);
    const auto stored = PlayerUtils().Load();
    ASSERT_EQ(stored.size(), 720u);
    EXPECT_EQ(stored[719]->Stars, 3);
    EXPECT_EQ(eng::SettingsStore::Current().GetInt(StoredKeys::LEVEL_COMPLETE), 720);
}

TEST(LoseScreen, TheClassicScoreCountsEveryPassedLevelAndBecomesTheBest)
{
    struct Case {
        int32_t storedBest;
        int32_t shownBest;
    };
    // The 3000 points on level 4 are shown as 18000, so 15000 come from the levels passed before.
    // That beats a stored best of 5000 but not one of 20000.
    for (const Case c : {Case{5000, 18000}, Case{20000, 20000}}) {
        Ending ending(4, PLayerInfo::CLASSIC_MODE);
        eng::SettingsStore::Current().SetInt(StoredKeys::CLASSIC_HIGH_SCORE, c.storedBest);
        ending.Record().HightScore = c.storedBest;
        LoseUI& screen = ending.Lose(3000);
        EXPECT_EQ(screen.Score->text, "18000");
        EXPECT_EQ(screen.Best->text, std::to_string(c.shownBest));
        EXPECT_EQ(eng::SettingsStore::Current().GetInt(StoredKeys::CLASSIC_HIGH_SCORE), c.shownBest);
    }
}

TEST(LoseScreen, AMapLossShowsTheStoredBestAndStoresNothing)
{
    Ending ending(5);
    // Changes the record in memory only, so the DATA key can be present at the end only if the
    // lose panel saved something.
    ending.Record().HightScore = 42000;
    LoseUI& screen = ending.Lose(3000);
    EXPECT_EQ(screen.Score->text, "3000");
    EXPECT_EQ(screen.Best->text, "42000");
    EXPECT_EQ(ending.Record().HightScore, 42000);
    EXPECT_FALSE(eng::SettingsStore::Current().HasKey(StoredKeys::DATA));
}

} // namespace
