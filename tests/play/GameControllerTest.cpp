/*
 * Opens the play screen with various levels and displays and checks the start-up: building the
 * board, popups and cards, the clock, the camera, pausing, share texts, unplayable levels and
 * leaving the screen. PlayFixture supplies the level and settings; Open() runs the first frame,
 * while OpenAndSettle() goes on until the level is ready. Most checks read the instances that the
 * screen's classes publish as static pointers, so those are valid only after opening and while the
 * screen lives. Expected frame numbers and clock values follow from 60 frames a second and a clock
 * starting at 270.
 */
#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/Supporter.hpp"
#include "engine/Animation.hpp"
#include "engine/Application.hpp"
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Image.hpp"
#include "engine/Resources.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/IntroCard.hpp"
#include "rules/Introductions.hpp"
#include "rules/Timer.hpp"
#include "shell/TallScreen.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace glimmerix;

namespace {

// The level counts as open once the clock's routine has been started. Before Open() there is no
// timer instance to ask.
bool LevelOpen()
{
    return static_cast<bool>(Timer::timer->TimerRoutine);
}

// A null object counts as not shown. Only the object's own flag is read, so a hidden parent goes
// unnoticed.
bool Shown(const eng::SceneObject* object)
{
    return object && object->ActiveSelf();
}

// A number divisible by three gets a boss on the same board: 6 would, while 4 gets the plain
// board.
std::string LevelFor(int level)
{
    const std::string board = PlayFixture::FullBoard();
    return level % 3 == 0 ? PlayFixture::WithBoss(board, 60, 270, 2) : board;
}

TEST(StartUpTest, TheBoardIsBuiltWhileTheControllerWaitsOneAndAHalfSeconds)
{
    PlayFixture play({.level = "4", .levelText = LevelFor(4)});
    play.Open();
    EXPECT_EQ(PlayFixture::Frame(), 1u);
    EXPECT_NE(play.CellAt(3, 4), nullptr);
    // The game state already says playing during the wait, so it is the blocker that holds touches
    // off.
    EXPECT_TRUE(Shown(Timer::timer->NoSelect));
    EXPECT_EQ(GameController::action->GameState, Timer::PLAYING);
    EXPECT_EQ(play.Log().Count("Level number - 4"), 1);
    EXPECT_EQ(play.Log().Count("Boy Player Level"), 1);
    EXPECT_EQ(Timer::timer->GameTime, 270);

    // Cells at the end of frame 1, crash holders at the end of frame 3,
    // jewels a second later, appearing as they come.
    play.Runner().StepUntil([&] { return play.JewelAt(3, 4) != nullptr; }, 100);
    // The crash holders come at frame 3, and one second later is 60 frames more: 3 + 60 = 63.
    EXPECT_EQ(PlayFixture::Frame(), 63u);
    const JewelObj& jewel = *play.JewelAt(3, 4);
    EXPECT_TRUE(Required(jewel.render->Object().GetComponent<eng::Animation>()).IsPlaying(JewelObj::CLIP_ENABLE));
    EXPECT_FALSE(LevelOpen());

    play.Runner().StepUntil(LevelOpen, 100);
    // One and a half seconds is 90 frames, counted from the first: 1 + 90 = 91.
    EXPECT_EQ(PlayFixture::Frame(), 91u);
    EXPECT_FALSE(Shown(Timer::timer->NoSelect));
    EXPECT_FALSE(Shown(GameController::action->FirstLevelPopup));
    // The first second is taken as soon as the level opens, so 270 becomes 269, written as 4
    // minutes and 29 seconds.
    EXPECT_EQ(Timer::timer->GameTime, 269);
    EXPECT_EQ(Timer::timer->timerText->text, "Time : 4:29");
    EXPECT_EQ(jewel.render->Object().LocalScale().x, 1);
}

TEST(StartUpTest, LevelsOneAndTwoOpenWithThePopupAndHoldTheClockUntilItCloses)
{
    // Level 7 is the control case: it has no popup, and its clock must run.
    for (const int level : {1, 2, 7}) {
        PlayFixture play({.level = std::to_string(level), .levelText = LevelFor(level)});
        play.OpenAndSettle();
        GameController& controller = *GameController::action;
        const bool popup = level <= 2;
        EXPECT_EQ(Shown(controller.FirstLevelPopup), popup) << level;
        EXPECT_EQ(Shown(Timer::timer->NoSelect), popup) << level;
        EXPECT_EQ(EffectSpawner::effect->isInfoShowing, popup) << level;
        // The timer's canvas is raised to order 5 while the popup is up and sits at 1 otherwise.
        EXPECT_EQ(eng::Canvas::Of(Timer::timer->timerText->Object())->sortingOrder, popup ? 5 : 1) << level;
        play.Runner().StepSeconds(3);
        // Behind the popup the clock stands at 270. Without it the clock was at 269 on opening and
        // loses three more seconds, which gives 266.
        EXPECT_EQ(Timer::timer->GameTime, popup ? 270 : 266) << level;
        if (popup) {
            // Closing must undo everything the popup set: the blocker, the showing flag and the
            // raised canvas. Only then does the clock start.
            controller.HideFirstLevelPopup();
            EXPECT_FALSE(Shown(controller.FirstLevelPopup));
            EXPECT_FALSE(Shown(Timer::timer->NoSelect));
            EXPECT_FALSE(EffectSpawner::effect->isInfoShowing);
            EXPECT_EQ(eng::Canvas::Of(Timer::timer->Timebar->Object())->sortingOrder, 1);
            play.Runner().StepSeconds(2);
            EXPECT_EQ(Timer::timer->GameTime, 268) << level;
        }
    }
}

// A card draws a few cells laid out as the level lays them, inside the
// card's grid: every place a cell the level files know.
TEST(StartUpTest, EveryCardsPictureIsAFewCellsThatFitItsGrid)
{
    for (const Introduction& intro : Introductions::ALL) {
        SCOPED_TRACE(std::string(intro.name));
        int rows = 0;
        // The bound includes the size, so a last row without an end mark is counted. With two rows
        // of two cells the size is 5: the starts are 0 and 3, and the next, 6, ends the loop with
        // two rows.
        for (size_t start = 0; start <= intro.picture.size(); ++rows) {
            // On the last row find() returns npos, which min() turns into the picture's size.
            const size_t end =
                std::min(intro.picture.find(Introductions::PICTURE_ROW_END, start), intro.picture.size());
            const std::string_view row = intro.picture.substr(start, end - start);
            EXPECT_LE(static_cast<int>(row.size()), Introductions::PICTURE_COLUMNS);
            // A code above zero marks a character the level files know; an unknown one fails and
            // prints its row.
            EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](char cell) { return Introductions::CodeOf(cell) > 0; }))
                << row;
            start = end + 1;
        }
        EXPECT_LE(rows, Introductions::PICTURE_ROWS);
        EXPECT_GE(rows, 3) << "a pattern, not one cell";
    }
}

// The ice card of level 4, and on level 2 the two-layer card after the
// first-level popup: each holds the clock until it closes, once per player.
TEST(StartUpTest, ALevelThatBringsSomethingNewOpensWithItsCardOnce)
{
    for (const int level : {4, 2}) {
        for (const bool seenBefore : {false, true}) {
            // The fixture's introCards switch stands for a player who has not seen the card yet.
            PlayFixture play({.level = std::to_string(level), .levelText = LevelFor(level), .introCards = !seenBefore});
            play.OpenAndSettle();
            GameController& controller = *GameController::action;
            const eng::SceneObject& card = controller.introCard->Object();
            // On level 2 the popup goes first, and the card may appear only once it has been
            // closed.
            if (level == 2) {
                EXPECT_FALSE(Shown(&card));
                controller.HideFirstLevelPopup();
            }
            SCOPED_TRACE("level " + std::to_string(level) + (seenBefore ? ", seen before" : ""));
            EXPECT_EQ(Shown(&card), !seenBefore);
            EXPECT_EQ(Shown(Timer::timer->NoSelect), !seenBefore);
            // A card seen before leaves nothing more to check, as the level has opened without it.
            if (seenBefore) {
                continue;
            }
            const Introduction& intro = *Introductions::At(level);
            EXPECT_EQ(controller.introCard->title->text, intro.title);
            EXPECT_EQ(controller.introCard->line->text, intro.line);
            const std::vector<eng::Image*>& cells = controller.introCard->cells;
            // The card owns a set of cell images and switches on as many as the picture needs. The
            // count must match the picture's characters that have a cell code, so row ends do not
            // count.
            const auto drawn = std::count_if(cells.begin(), cells.end(),
                                             [](const eng::Image* cell) { return Shown(&cell->Object()); });
            const auto inPicture = std::count_if(intro.picture.begin(), intro.picture.end(),
                                                 [](char cell) { return Introductions::CodeOf(cell) > 0; });
            EXPECT_EQ(drawn, inPicture);
            play.Runner().StepSeconds(3);
            // Three seconds pass behind the card without the clock losing any.
            EXPECT_EQ(Timer::timer->GameTime, 270);
            controller.HideIntroCard();
            EXPECT_FALSE(Shown(&card));
            EXPECT_FALSE(Shown(Timer::timer->NoSelect));
            // The mark is stored under the card's name and not the level's number, and closing the
            // card is what must have written it.
            const std::string seen = std::string(StoredKeys::INTRO_SEEN_PREFIX) + std::string(intro.name);
            EXPECT_EQ(eng::SettingsStore::Current().GetInt(seen, 0), 1);
            play.Runner().StepSeconds(2);
            EXPECT_EQ(Timer::timer->GameTime, 268);
        }
    }
}

// A display narrower than the layout sees the layout's width of world and as
// much more up and down as it has room for; the view's top stays where the
// layout's is, beside the play screen's interface held against the top.
TEST(StartUpTest, TallDisplaysSeeTheLayoutsWidthAndMoreWorldBelow)
{
    // The display size in pixels and the camera half height expected for it, in world units.
    struct Case {
        int width;
        int height;
        float halfHeight;
    };
    // The 480 by 800 display has aspect 0.6 and half height 5, so half its width is 3. At 1080 by
    // 2160 the aspect is 0.5, and 3 / 0.5 gives 6. The 1280 by 720 display is wider than the
    // layout and keeps 5.
    for (const Case c :
         {Case{1080, 2160, 6}, Case{390, 844, 5 * 1038.769f / 800}, Case{480, 800, 5}, Case{1280, 720, 5}}) {
        PlayFixture play({.level = "4", .levelText = LevelFor(4), .screenWidth = c.width, .screenHeight = c.height});
        play.Open();
        const eng::Camera& camera = Required(eng::Camera::Main());
        const float screen = static_cast<float>(c.width) / static_cast<float>(c.height);
        EXPECT_FLOAT_EQ(camera.Aspect(), screen) << c.height;
        EXPECT_NEAR(camera.orthographicSize, c.halfHeight, 1e-3) << c.height;
        // The camera's centre must sink by as much as the half height grows. At 1080 by 2160 that
        // is one unit, which leaves the top edge in place.
        EXPECT_NEAR(camera.Object().WorldPosition().y + camera.orthographicSize, TallScreen::LAYOUT_HALF_HEIGHT, 1e-4)
            << c.height;
    }
}

TEST(StartUpTest, TheBackKeyPausesAndResumesOnlyWhilePlayingOrPaused)
{
    PlayFixture play({.level = "4", .levelText = LevelFor(4)});
    play.OpenAndSettle();
    GameController& controller = *GameController::action;
    play.Runner().PressBack();
    play.Runner().Step();
    EXPECT_EQ(controller.GameState, Timer::PAUSE);
    EXPECT_EQ(eng::Time::Scale(), 0);
    EXPECT_TRUE(Shown(Timer::timer->PauseUI));
    EXPECT_TRUE(Shown(Timer::timer->NoSelect));
    EXPECT_EQ(PLayerInfo::Info->textlv->text, "4");
    // The time scale is zero here, so the key must still be read while game time stands still.
    play.Runner().PressBack();
    play.Runner().Step();
    EXPECT_EQ(controller.GameState, Timer::PLAYING);
    EXPECT_EQ(eng::Time::Scale(), 1);
    EXPECT_FALSE(Shown(Timer::timer->PauseUI));
    EXPECT_FALSE(Shown(Timer::timer->NoSelect));

    // Set by hand to stand for a finished level, where the key must change neither the state nor
    // the time scale.
    controller.GameState = Timer::WIN;
    play.Runner().PressBack();
    play.Runner().Step();
    EXPECT_EQ(controller.GameState, Timer::WIN);
    EXPECT_EQ(eng::Time::Scale(), 1);
}

TEST(StartUpTest, TheShareTextsComeFromTheProductNameAtStartUp)
{
    PlayFixture play({.level = "4", .levelText = LevelFor(4)});
    play.Open();
    GameController& controller = *GameController::action;
    // After the first frame the subject still holds its initial text; the product name replaces it
    // by the time the level opens.
    EXPECT_EQ(controller.subject, "Glimmerix!");
    play.Runner().StepUntil(LevelOpen, 100);
    const std::string product(eng::Application::ProductName());
    EXPECT_EQ(controller.subject, product);
    EXPECT_EQ(controller.shareText, "Play with me with new free game " + product + "! ");
    EXPECT_NE(controller.Sharelink.find(eng::Application::Identifier()), std::string::npos);
    // Compared letter for letter, spaces included, with the link the controller has just built.
    EXPECT_EQ(controller.gameLink, "Download the game on play store at  " + controller.Sharelink);
}

// The first fixture lives in its own block so that it is gone before the second opens, since both
// publish the same static instances.
TEST(StartUpTest, ABossLevelSetsTheBossAndTheClassicBoardHasNone)
{
    {
        PlayFixture play({.level = "6", .levelText = PlayFixture::WithBoss(PlayFixture::FullBoard(), 80, 120, 2)});
        play.Open();
        EXPECT_TRUE(GameController::action->isBossLevel);
        EXPECT_EQ(GameController::action->bossHealth, 80);
        EXPECT_EQ(EffectSpawner::effect->bossNumber, 2);
        // The boss's 120 seconds do not replace the level's clock, which still starts at 270; they
        // show up in the log line.
        EXPECT_EQ(Timer::timer->GameTime, 270);
        EXPECT_EQ(play.Log().Count("Boss Level"), 1);
        EXPECT_EQ(play.Log().Count("P - 80 ---- Time - 120"), 1);
    }
    PlayFixture play({.level = "classic", .levelText = PlayFixture::FullBoard(), .mode = 0});
    play.OpenAndSettle();
    EXPECT_FALSE(GameController::action->isBossLevel);
    EXPECT_EQ(play.Log().Count("Level number - classic"), 1);
    EXPECT_EQ(play.Log().Count("Boy Player Level"), 1);
    EXPECT_NE(play.JewelAt(0, 0), nullptr);
}

TEST(StartUpTest, ALevelThatCannotBePlayedShowsANoticeAndNeverOpens)
{
    // An empty text stands for a missing level file, and an empty reason for a level that must
    // open after all.
    struct Case {
        std::string text;
        std::string reason;
    };
    // In turn: no file, a stray token after a full board, which is tolerated, an unknown cell
    // code, and far too few tokens. The reported column counts characters, so the fourth cell of
    // "1 1 1 10" begins at column 7.
    const Case cases[] = {
        {"", "Maps/7 is missing"},
        {PlayFixture::FullBoard() + "\tx", ""},
        {PlayFixture::LevelText("1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 10 1 1 1\n1 1 1 1 1 1 1\n"
                                "1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1"),
         "line 4, column 7: 10 is not a cell code"},
        {"1\ty\t1", "it holds 3 tokens"},
    };
    for (const Case& c : cases) {
        // The missing level still needs some text for the fixture, so it gets a dummy. The
        // override directory is then pointed at a path with no files, which has to happen before
        // Open() reads the level.
        PlayFixture play({.level = c.text.empty() ? "7" : "8", .levelText = c.text.empty() ? "x" : c.text});
        if (c.text.empty()) {
            eng::Resources::SetOverrideDir("/nonexistent");
        }
        play.Open();
        // Two seconds outlast the wait of one and a half, so a playable level would be open by
        // now.
        play.Runner().StepSeconds(2);
        const bool broken = !c.reason.empty();
        EXPECT_EQ(play.Log().Count("cannot be played: " + c.reason), broken ? 1 : 0) << c.text;
        // Counted again without the reason, so that a complaint with a different reason is caught
        // as well.
        EXPECT_EQ(play.Log().Count("cannot be played"), broken ? 1 : 0) << c.text;
        EXPECT_EQ(Shown(GameController::action->BrokenLevelNotice), broken) << c.text;
        EXPECT_EQ(LevelOpen(), !broken) << c.text;
        // A broken level builds no cells at all, not even those before the faulty one.
        EXPECT_EQ(play.CellAt(0, 0) == nullptr, broken) << c.text;
        if (broken) {
            EXPECT_EQ(GameController::action->BrokenLevelText->text,
                "Sorry, level " + std::string(c.text.empty() ? "7" : "8") + " won't open");
            EXPECT_TRUE(Shown(Timer::timer->NoSelect));
        }
    }
}

TEST(StartUpTest, LeavingThePlayScreenClearsItsPublishedInstances)
{
    PlayFixture play({.level = "4", .levelText = LevelFor(4)});
    play.OpenAndSettle();
    eng::Engine& engine = play.Runner().GetEngine();
    // A screen that builds nothing, so whatever is still published afterwards was left behind by
    // the play screen.
    engine.Screens().Register("Empty", [] {});
    engine.Screens().Load("Empty");
    // The change of screen is checked after one more frame.
    play.Runner().Step();
    EXPECT_EQ(GameController::action, nullptr);
    EXPECT_EQ(GribManager::cell, nullptr);
    EXPECT_EQ(JewelSpawner::spawn, nullptr);
    EXPECT_EQ(Supporter::sp, nullptr);
    EXPECT_EQ(Timer::timer, nullptr);
    EXPECT_EQ(EffectSpawner::effect, nullptr);
    EXPECT_EQ(PLayerInfo::Info, nullptr);
    // The map's player information is not cleared with the screen and still knows the level.
    EXPECT_EQ(PLayerInfo::MapPlayer->Level, 4);
}

} // namespace
