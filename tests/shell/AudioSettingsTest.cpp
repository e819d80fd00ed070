/*
 * Runs the app in a fixture and checks its sound and music players, the toggle buttons that mute
 * them, the link buttons and the prompt that asks for a rating. Tests open a scene, press buttons
 * through the controller or by a tap, then read the recorded audio events, the log, the opened
 * links and the settings store. Stored values are written before a scene is opened, so that the
 * scene starts from them. Time passes when the runner is stepped, which is how the prompt's delay
 * is reached.
 */
#include "engine/AudioSource.hpp"
#include "engine/Image.hpp"
#include "engine/SettingsStore.hpp"
#include "progress/StoredKeys.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/GameLinks.hpp"
#include "shell/MusicController.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundController.hpp"
#include "shell/SoundMusicButtonControll.hpp"
#include "support/AppFixture.hpp"

#include "../engine/TempDir.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace glimmerix;

namespace {

// Asks for the current store at each call, so it follows the app that is running, also after a
// restart within a test.
eng::SettingsStore& Store()
{
    return eng::SettingsStore::Current();
}

// Needs the home scene to be open: the result of FindByName is used without a check. The lookup is
// repeated at each call, so it finds the object of the scene opened last.
SoundMusicButtonControll& Toggles()
{
    return Required(eng::Engine::Current().GetWorld().FindByName("Home")->GetComponent<SoundMusicButtonControll>());
}

int MusicStarts(AppFixture& app, const char* track)
{
    int starts = 0;
    for (const auto& event : app.Audio().Events()) {
        // Counts real starts of a track; effects are recorded as "oneshot" and do not match.
        // Events from before the last Clear are gone.
        starts += event.kind == "play" && event.clip == track ? 1 : 0;
    }
    return starts;
}

TEST(AudioPlayersTest, TheFirstPlayersLiveOnAndLaterCopiesGo)
{
    AppFixture app;
    app.Sound().Object().SetWorldPosition({1, 2, 3});
    eng::World& world = eng::Engine::Current().GetWorld();
    eng::SceneObject& copy = world.Create("Sound");
    // The second player destroys its own object while it is being added, so the static pointer
    // must still name the first one.
    copy.AddComponent<SoundController>();
    EXPECT_TRUE(copy.Destroyed());
    EXPECT_EQ(SoundController::Sound, &app.Sound());
    app.Open(ButtonActionController::HOME_SCENE);
    app.Open(ButtonActionController::MAP_SCENE);
    EXPECT_EQ(SoundController::Sound, &app.Sound());
    EXPECT_EQ(MusicController::Music, &app.Music());
    EXPECT_FALSE(app.Music().Object().Destroyed());
    // The map carries them with its camera; the play screen puts them back.
    app.Sound().resetPosition();
    EXPECT_EQ(app.Sound().Object().WorldPosition(), eng::Vec3());
}

TEST(AudioPlayersTest, EveryEffectPlaysItsOwnClipOnce)
{
    AppFixture app;
    // Pairs the methods with their clips, so a method wired to another effect's clip fails under
    // the name of the clip it should play.
    const std::vector<std::pair<void (SoundController::*)(), const char*>> effects = {
        {&SoundController::Click, "click"}, {&SoundController::JewelCrash, "jewel_crash"},
        {&SoundController::LockCrash, "lock_crash"}, {&SoundController::IceCrash, "ice_crash"},
        {&SoundController::Win, "win"}, {&SoundController::Lose, "lose"}, {&SoundController::StarIn, "star_in"},
        {&SoundController::Fire, "fire"}, {&SoundController::Gun, "gun"}, {&SoundController::Boom, "boom"},
        {&SoundController::GlassBreak, "glass_break"}};
    for (const auto& [effect, clip] : effects) {
        // Clearing first leaves the one event of this effect, so a second sound or none fails the
        // size check.
        app.Audio().Clear();
        (app.Sound().*effect)();
        ASSERT_EQ(app.Audio().Events().size(), 1u) << clip;
        EXPECT_EQ(app.Audio().Events()[0].kind, "oneshot");
        EXPECT_EQ(app.Audio().Events()[0].clip, clip);
    }
    app.Audio().Clear();
    // An effect whose clip slot is empty must stay silent and leave no event.
    app.Sound().SoundClips[SoundController::GUN_CLIP] = nullptr;
    app.Sound().Gun();
    EXPECT_TRUE(app.Audio().Events().empty());
}

TEST(AudioPlayersTest, HomeMusicGoesOnAcrossMenusAndReturnsFromTheStartAfterPlay)
{
    AppFixture app;
    app.Open(ButtonActionController::HOME_SCENE);
    EXPECT_EQ(MusicStarts(app, "music_menu"), 1);
    EXPECT_TRUE(app.Log().Contains("current clip is not main menu music"));
    app.Open(ButtonActionController::MAP_SCENE);
    app.Open(ButtonActionController::HOME_SCENE);
    // Going to the map and back must not start the track again. Both of these scene openings find
    // it playing, hence two log lines below but still one start.
    EXPECT_EQ(MusicStarts(app, "music_menu"), 1);
    EXPECT_EQ(app.Log().Count("current clip is main menu music"), 2);
    EXPECT_TRUE(app.Music().audiosource->loop);

    app.Music().BG_play();
    EXPECT_EQ(MusicStarts(app, "music_play"), 1);
    // After the play music the menu track is started anew: a second start, at playback time 0 and
    // not where it was left.
    app.Music().PlayHomeMusic();
    EXPECT_EQ(MusicStarts(app, "music_menu"), 2);
    EXPECT_DOUBLE_EQ(app.Music().audiosource->PlaybackTime(), 0);
}

TEST(AudioTogglesTest, AFreshInstallShowsBothOn)
{
    AppFixture app;
    app.Open(ButtonActionController::HOME_SCENE);
    // The two buttons show their state through different fields: music through sprite and sound
    // through overrideSprite.
    EXPECT_EQ(Toggles().Music->sprite, "button_music_on");
    EXPECT_EQ(Toggles().Sound->overrideSprite, "button_sound_on");
    EXPECT_FALSE(app.Music().audiosource->Mute());
    EXPECT_FALSE(app.Sound().audiosource->Mute());
}

TEST(AudioTogglesTest, TheMusicToggleSwitchesOffAndBackOn)
{
    AppFixture app;
    app.Open(ButtonActionController::HOME_SCENE);
    Toggles().BMusic();
    // The stored value is 1 for off and 0 for on, so a store without the key reads as on.
    EXPECT_EQ(Store().GetInt(StoredKeys::MUSIC), 1);
    EXPECT_EQ(Toggles().Music->sprite, "button_music_off");
    EXPECT_TRUE(app.Music().audiosource->Mute());
    Toggles().BMusic();
    EXPECT_EQ(Store().GetInt(StoredKeys::MUSIC), 0);
    EXPECT_EQ(Toggles().Music->sprite, "button_music_on");
    EXPECT_FALSE(app.Music().audiosource->Mute());
    // The click belongs to the sound player, so it is heard at both presses although the music is
    // muted in between.
    EXPECT_EQ(app.Audio().CountPlayed("click"), 2);
}

TEST(AudioTogglesTest, SwitchingSoundOffSilencesItsOwnClick)
{
    AppFixture app;
    app.Open(ButtonActionController::HOME_SCENE);
    app.Audio().Clear();
    Toggles().BSound();
    EXPECT_EQ(Store().GetInt(StoredKeys::SOUND), 1);
    EXPECT_EQ(Toggles().Sound->overrideSprite, "button_sound_off");
    // The mute must take hold before the click is played, or switching off would still be heard.
    // Switching on works in the same order, so that press is heard.
    EXPECT_EQ(app.Audio().CountPlayed("click"), 0);
    Toggles().BSound();
    EXPECT_EQ(Store().GetInt(StoredKeys::SOUND), 0);
    EXPECT_EQ(app.Audio().CountPlayed("click"), 1);
}

TEST(AudioTogglesTest, SwitchedOffStaysOffAfterARestart)
{
    // Declared before the apps, so the folder outlives them and is removed after the last one has
    // let go of the file.
    eng::TempDir dir;
    const auto file = dir.Path() / "settings.db";
    {
        // The inner scope ends the first app before the second one opens the same file, as a real
        // restart would.
        AppFixture app(AppOptions::KeptIn(file));
        app.Open(ButtonActionController::HOME_SCENE);
        Toggles().BMusic();
        Toggles().BSound();
    }
    AppFixture app(AppOptions::KeptIn(file));
    app.Open(ButtonActionController::HOME_SCENE);
    EXPECT_EQ(Toggles().Music->sprite, "button_music_off");
    EXPECT_EQ(Toggles().Sound->overrideSprite, "button_sound_off");
    EXPECT_TRUE(app.Music().audiosource->Mute());
    EXPECT_TRUE(app.Sound().audiosource->Mute());
}

TEST(AudioTogglesTest, LinksOpenWithAClick)
{
    AppFixture app;
    app.Open(ButtonActionController::HOME_SCENE);
    app.Audio().Clear();
    Toggles().BMore();
    Toggles().BRatee();
    ASSERT_EQ(app.Links().size(), 2u);
    // Links are recorded in the order of the presses. Following the rate link also stores that the
    // player has rated, which later silences the prompt.
    EXPECT_EQ(app.Links()[0], Toggles().MoreGamesUrl);
    EXPECT_EQ(app.Links()[0], "https://example.org/more-games");
    EXPECT_EQ(app.Links()[1], "https://example.org/rate");
    EXPECT_TRUE(app.Log().Contains("Rateurl - https://example.org/rate"));
    EXPECT_EQ(Store().GetInt(StoredKeys::RATED), 1);
    EXPECT_EQ(app.Audio().CountPlayed("click"), 2);
}

// The stored count of won levels and the rated flag, with whether the prompt must appear.
struct PromptCase {
    int levelComplete;
    int rated;
    bool shown;
};

// googletest lists the parameterised cases under "Wins/RatePromptTest", so the plain tests further
// down can use the same suite name.
class RatePromptTest : public testing::TestWithParam<PromptCase> {};

TEST_P(RatePromptTest, IsOfferedTwoSecondsInAfterEverySecondWinUntilRated)
{
    const PromptCase c = GetParam();
    AppFixture app;
    Store().SetInt(StoredKeys::LEVEL_COMPLETE, c.levelComplete);
    Store().SetInt(StoredKeys::RATED, c.rated);
    app.Open(ButtonActionController::HOME_SCENE);
    // The steps 1.95 and 0.05 add up to two seconds, with the first check placed just before the
    // prompt is due.
    app.Runner().StepSeconds(1.95);
    EXPECT_FALSE(IsShown(Toggles().RateUsMenu));
    app.Runner().StepSeconds(0.05);
    EXPECT_EQ(IsShown(Toggles().RateUsMenu), c.shown);
    EXPECT_TRUE(app.Log().Contains(c.shown ? "Not Rated " : "Rated "));
    if (c.shown) {
        app.Tap(*Toggles().RateUsMenu->Find("Later"));
        EXPECT_FALSE(IsShown(Toggles().RateUsMenu));
    }
}

// Four is a multiple of two and prompts, five is not. Zero would divide evenly too but means that
// nothing has been won yet, so it must not prompt.
INSTANTIATE_TEST_SUITE_P(Wins, RatePromptTest,
    testing::Values(PromptCase{4, 0, true}, PromptCase{5, 0, false}, PromptCase{4, 1, false}, PromptCase{0, 0, false}),
    [](const testing::TestParamInfo<PromptCase>& testInfo) {
        // Level 4 occurs twice, and case names must be unique, so the rated one gets a suffix.
        return "level" + std::to_string(testInfo.param.levelComplete) + (testInfo.param.rated ? "_rated" : "");
    });

TEST(RatePromptTest, FollowingTheRateLinkHidesThePromptForGood)
{
    AppFixture app;
    Store().SetInt(StoredKeys::LEVEL_COMPLETE, 2);
    app.Open(ButtonActionController::HOME_SCENE);
    app.Runner().StepSeconds(SoundMusicButtonControll::RATE_PROMPT_DELAY);
    ASSERT_TRUE(IsShown(Toggles().RateUsMenu));
    app.Tap(*Toggles().RateUsMenu->Find("Rate now"));
    EXPECT_FALSE(IsShown(Toggles().RateUsMenu));
    EXPECT_EQ(app.Links().size(), 1u);
    // The count of 2 still qualifies, so it is the stored rating that keeps the prompt away on the
    // second visit.
    app.Open(ButtonActionController::HOME_SCENE);
    app.Runner().StepSeconds(SoundMusicButtonControll::RATE_PROMPT_DELAY);
    EXPECT_FALSE(IsShown(Toggles().RateUsMenu));
}

TEST(RatePromptTest, RateEveryZeroNeverPrompts)
{
    AppFixture app;
    Store().SetInt(StoredKeys::LEVEL_COMPLETE, 4);
    app.Open(ButtonActionController::HOME_SCENE);
    // Set after the scene is opened and still obeyed, so the value is read when the delay ends.
    // With the count at 4 the prompt would otherwise appear.
    Toggles().rateEvery = 0;
    app.Runner().StepSeconds(SoundMusicButtonControll::RATE_PROMPT_DELAY);
    EXPECT_FALSE(IsShown(Toggles().RateUsMenu));
    EXPECT_TRUE(app.Log().Contains("Rated "));
}

// A build names only the links it has pages for; the others' buttons are
// not there, the ones left share the row, and without a rate link nothing asks
// to be rated.
TEST(LinkButtonsTest, OnlyTheLinksTheBuildNamesHaveButtons)
{
    // An empty link means that the build has no such page; buttons lists the names that must then
    // exist.
    struct Case {
        GameLinks links;
        std::vector<std::string> buttons;
    };
    const std::string page = "https://example.org/page";
    for (const Case& c :
         {Case{{page, page, page}, {"MoreGames", "Rate", "Privacy"}}, Case{{"", page, page}, {"Rate", "Privacy"}},
          Case{{page, "", ""}, {"MoreGames"}}, Case{{"", "", ""}, {}}}) {
        AppOptions options;
        options.links = c.links;
        AppFixture app(options);
        Store().SetInt(StoredKeys::LEVEL_COMPLETE, 2);
        app.Open(ButtonActionController::HOME_SCENE);
        std::vector<float> xs;
        // The names are looked up in their order along the row, so the positions are gathered from
        // one end to the other.
        for (const char* name : {"MoreGames", "Rate", "Privacy"}) {
            const eng::SceneObject* button = app.Find(name);
            const bool named = std::find(c.buttons.begin(), c.buttons.end(), name) != c.buttons.end();
            EXPECT_EQ(button != nullptr, named) << name;
            if (button) {
                xs.push_back(button->LocalPosition().x);
            }
        }
        // Evenly spread about the middle.
        for (std::size_t i = 0; i < xs.size(); ++i) {
            // Mirrored places have opposite x: two buttons stand at -a and a, and a single one
            // must equal its own negative, which puts it at 0.
            EXPECT_FLOAT_EQ(xs[i], -xs[xs.size() - 1 - i]);
        }
        app.Runner().StepSeconds(SoundMusicButtonControll::RATE_PROMPT_DELAY);
        // The count of 2 would prompt in all four cases, so the rate link alone decides.
        EXPECT_EQ(IsShown(Toggles().RateUsMenu), !c.links.rate.empty());
    }
}

TEST(RatePromptTest, TheMapHasTheTogglesButNoPrompt)
{
    AppFixture app;
    Store().SetInt(StoredKeys::LEVEL_COMPLETE, 4);
    Store().SetInt(StoredKeys::MUSIC, 1);
    app.OpenMap();
    app.Runner().StepSeconds(SoundMusicButtonControll::RATE_PROMPT_DELAY);
    // Toggles() looks under "Home", which is not the object used here, so the map's own one is
    // found by name.
    const auto& toggles = Required(app.Find("MapAudio")->GetComponent<SoundMusicButtonControll>());
    EXPECT_EQ(toggles.RateUsMenu, nullptr);
    // The prompt's other log line, "Not Rated ", contains this text too, so neither outcome may
    // have been logged.
    EXPECT_FALSE(app.Log().Contains("Rated "));
    EXPECT_EQ(toggles.Music->sprite, "button_music_off");
    EXPECT_TRUE(app.Music().audiosource->Mute());
}

} // namespace
