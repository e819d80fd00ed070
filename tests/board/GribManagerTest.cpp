/*
 * Follows a level from its number codes to a built board and on to its cleared state. SetCell
 * splits a code into type and effect, the board shows both as pictures, and CelltypeProcess and
 * RemoveEffect then take off layers and effects while GameController counts the cells still to
 * clear. Most tests share one board whose top row holds the special cells; the last one builds the
 * shipped levels.
 */
#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/Supporter.hpp"
#include "engine/AudioClip.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Engine.hpp"
#include "engine/SpriteRenderer.hpp"
#include "play/GameController.hpp"
#include "rules/EffectSpawner.hpp"
#include "shell/SoundController.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace glimmerix;

namespace {

const char* Picture(const CellObj& cell)
{
    return cell.render->sprite.c_str();
}

// An inactive overlay yields an empty string, so a hidden effect compares like no effect, whatever
// sprite it still carries.
const char* OverlayPicture(const CellObj& cell)
{
    return cell.overlay->ActiveSelf() ? Required(cell.overlay->GetComponent<eng::SpriteRenderer>()).sprite.c_str() : "";
}

TEST(GribManagerTest, CodesDecodeIntoTypeAndEffect)
{
    struct Case {
        int code;
        int type;
        int effect;
    };
    // Two digits are type and effect, so 24 is type 2 with effect 4 and 20 is type 2 without one.
    // A single digit is a type alone.
    for (const Case c : {Case{1, 1, 0}, Case{2, 2, 0}, Case{9, 9, 0}, Case{11, 1, 1}, Case{15, 1, 5}, Case{20, 2, 0},
             Case{24, 2, 4}, Case{34, 3, 4}, Case{99, 9, 9}}) {
        const Cell cell = GribManager::SetCell(c.code, 3, 7);
        EXPECT_EQ(cell.CellType, c.type) << c.code;
        EXPECT_EQ(cell.CellEffect, c.effect) << c.code;
        EXPECT_EQ(cell.CellPosition, (eng::Vec2{3, 7})) << c.code;
    }
}

// The first row of the text is the top of the board, y = 8, so the codes 24 15 1 2 3 0 4 lie at x
// = 0 to 6 there. The remaining cells are plain.
struct BuiltBoard : ::testing::Test {
    PlayFixture play{{.level = "4",
        .levelText = PlayFixture::LevelText("24 15 1 2 3 0 4\n"
                                            "1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n"
                                            "1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1")}};
    BuiltBoard() { play.OpenAndSettle(); }
};

TEST_F(BuiltBoard, CellsShowTheirTypeAndEffectAndLayeredCellsAreCounted)
{
    const CellObj& lockedLayer = *play.CellAt(0, 8);
    EXPECT_EQ(lockedLayer.CellCode, 24);
    EXPECT_STREQ(Picture(lockedLayer), "cell_2");
    EXPECT_STREQ(OverlayPicture(lockedLayer), "effect_4_lock");
    EXPECT_STREQ(Picture(*play.CellAt(1, 8)), "cell_1");
    EXPECT_STREQ(OverlayPicture(*play.CellAt(1, 8)), "effect_5_ice");
    EXPECT_STREQ(OverlayPicture(*play.CellAt(2, 8)), "");
    EXPECT_STREQ(Picture(*play.CellAt(6, 8)), "cell_4");
    // 24, 2, 3 and 4 still have layers to clear.
    EXPECT_EQ(GameController::action->CellNotEmpty, 4);
}

TEST_F(BuiltBoard, HolesHaveNoCellButStillACrashHolder)
{
    EXPECT_EQ(play.CellAt(5, 8), nullptr);
    EXPECT_EQ(GribManager::cell->GribCell[5][8], nullptr);
    EXPECT_EQ(play.JewelAt(5, 8), nullptr);
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 9; ++y) {
            // Holders exist for all 63 squares, holes included, so code that starts a crash effect
            // can index the table by position.
            const eng::SceneObject* holder = EffectSpawner::effect->JewelCrashArray[x][y];
            ASSERT_NE(holder, nullptr);
            EXPECT_FALSE(holder->Destroyed());
            EXPECT_EQ(holder->LocalPosition(), (eng::Vec3{static_cast<float>(x), static_cast<float>(y), -0.2f}));
        }
    }
}

TEST_F(BuiltBoard, ATypeThreeCellCountsAsClearedOnlyAfterTwoLayers)
{
    CellObj& cell = *play.CellAt(4, 8);
    GameController& controller = *GameController::action;
    // Type 3 becomes 2, which still has a layer, so the count stays at 4. The count falls only
    // when a cell reaches type 1.
    cell.CelltypeProcess();
    EXPECT_EQ(cell.cell.CellType, 2);
    EXPECT_EQ(controller.CellNotEmpty, 4);
    // The picture changes when the clip reaches its change event.
    EXPECT_STREQ(Picture(cell), "cell_3");
    play.Runner().StepSeconds(0.15);
    EXPECT_STREQ(Picture(cell), "cell_2");

    cell.CelltypeProcess();
    EXPECT_EQ(cell.cell.CellType, 1);
    EXPECT_EQ(controller.CellNotEmpty, 3);
    EXPECT_FALSE(controller.isShowStar);
    // A cell of type 1 has nothing left to clear; a further call must not lower the count a second
    // time.
    cell.CelltypeProcess();
    EXPECT_EQ(cell.cell.CellType, 1);
    EXPECT_EQ(controller.CellNotEmpty, 3);

    // Clears the other three layered cells, each called until it reaches type 1. The last of them
    // brings the count to 0 and triggers the star.
    for (auto [x, y] : {std::pair{0, 8}, std::pair{3, 8}, std::pair{6, 8}}) {
        while (play.CellAt(x, y)->cell.CellType > 1) {
            play.CellAt(x, y)->CelltypeProcess();
        }
    }
    EXPECT_EQ(controller.CellNotEmpty, 0);
    EXPECT_TRUE(controller.isShowStar);
}

// Gives the board a sound player with just the two crash clips. It needs a running engine, so a
// test creates it after the fixture has opened the board.
struct Sound {
    SoundController& player;
    Sound()
        : player(eng::Engine::Current().GetWorld().Create("Sound").AddComponent<SoundController>())
    {
        player.audiosource = &player.Object().AddComponent<eng::AudioSource>();
        for (int i : {SoundController::LOCK_CRASH_CLIP, SoundController::ICE_CRASH_CLIP}) {
            auto clip = std::make_shared<eng::AudioClip>();
            // The names let the recorded audio events be counted by clip.
            clip->name = i == SoundController::ICE_CRASH_CLIP ? "ice" : "lock";
            player.SoundClips[static_cast<size_t>(i)] = clip;
        }
    }
};

int CountEffects(const char* name)
{
    int count = 0;
    for (const eng::SceneObject* child : EffectSpawner::effect->parent->Children()) {
        count += child->Name() == name ? 1 : 0;
    }
    return count;
}

TEST_F(BuiltBoard, RemovingAnEffectBreaksItOnceAndChecksTheFreedJewel)
{
    Sound sound;
    // The jewel under the ice completes a line once it is free.
    play.LayJewels("0 1 . . . x .\n"
                   "2 1 3 4 5 6 0\n"
                   "3 4 5 0 1 2 3\n"
                   "4 5 0 1 2 3 4\n"
                   "5 0 1 2 3 4 5\n"
                   "0 1 2 3 4 5 0\n"
                   "1 2 3 4 5 0 1\n"
                   "2 3 4 5 0 1 2\n"
                   "3 4 5 0 1 2 3");
    // Column 1 now holds kind 1 in rows 6, 7 and 8. Only the ice on row 8 keeps the three from
    // matching.
    play.JewelAt(1, 6)->jewel.JewelType = 1;
    CellObj& iced = *play.CellAt(1, 8);
    CellObj& plain = *play.CellAt(2, 8);
    const JewelObj& underIce = *play.JewelAt(1, 8);

    // A cell without an effect must neither spawn a crash nor play a sound.
    plain.RemoveEffect();
    EXPECT_EQ(CountEffects("IceCrash") + CountEffects("LockCrash"), 0);
    EXPECT_TRUE(play.Runner().Audio().Events().empty());

    iced.RemoveEffect();
    EXPECT_EQ(iced.cell.CellEffect, 0);
    EXPECT_FALSE(iced.overlay->ActiveSelf());
    EXPECT_EQ(CountEffects("IceCrash"), 1);
    EXPECT_EQ(play.Runner().Audio().CountPlayed("ice"), 1);
    // Its line of three is resolved at once: the jewel leaves the board.
    EXPECT_TRUE(underIce.Checked);
    EXPECT_EQ(play.JewelAt(1, 8), nullptr);
    // The effect is gone by now, so a second call must not repeat the sound.
    iced.RemoveEffect();
    EXPECT_EQ(play.Runner().Audio().CountPlayed("ice"), 1);

    play.CellAt(0, 8)->RemoveEffect();
    EXPECT_EQ(CountEffects("LockCrash"), 1);
    EXPECT_EQ(play.Runner().Audio().CountPlayed("lock"), 1);
    // Stepping by the ice crash time is enough for both kinds of effect object to be removed.
    play.Runner().StepSeconds(EffectSpawner::ICECRASH_TIME);
    EXPECT_EQ(CountEffects("IceCrash") + CountEffects("LockCrash"), 0);
}

} // namespace

namespace {

TEST(ShippedLevelsTest, EveryShippedLevelBuildsABoardWithAMove)
{
    for (const char* name : {"classic", "1", "2", "3", "4", "5", "6"}) {
        const bool classic = std::string(name) == "classic";
        // The classic board runs in mode 0, the numbered levels in mode 1.
        PlayFixture play({.level = name, .levelText = {}, .mode = static_cast<uint8_t>(classic ? 0 : 1)});
        play.OpenAndSettle();
        EXPECT_EQ(play.Log().Count("cannot be played"), 0) << name;
        EXPECT_FALSE(Supporter::sp->isNomove) << name;
        EXPECT_EQ(GameController::action->isBossLevel, name[0] == '3' || name[0] == '6') << name;
        // A numbered level needs at least one layered cell to clear; the classic board may have
        // none, so its bound is -1.
        EXPECT_GT(GameController::action->CellNotEmpty, classic ? -1 : 0) << name;
    }
}

} // namespace
