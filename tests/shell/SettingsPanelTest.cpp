/*
 * Checks the player's settings from the stored value to what is seen and heard. PlayerSettings
 * describes the settings as a table and turns stored values into shown text; the panel has one row
 * per table entry, changes the store when a row is pressed or slid, and applies the change at
 * once. The first tests use the table and store alone, the later ones HomeSettings, which opens
 * the home screen with the panel showing. Rows are addressed by index, so RowOf links a key to its
 * row.
 */
#include "engine/AudioSource.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Slider.hpp"
#include "engine/Text.hpp"
#include "progress/StoredKeys.hpp"
#include "shell/AudioMix.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Home.hpp"
#include "shell/LanguageChoice.hpp"
#include "shell/MusicController.hpp"
#include "shell/PlayerSettings.hpp"
#include "shell/SettingsPanel.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundController.hpp"
#include "shell/SoundMusicButtonControll.hpp"
#include "support/AppFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

eng::SettingsStore& Store()
{
    return eng::SettingsStore::Current();
}

const PlayerSettings::Setting& Setting(std::string_view key)
{
    return Required(PlayerSettings::Find(key));
}

size_t RowOf(std::string_view key)
{
    const auto table = PlayerSettings::Table();
    // The distance from the table's start is the row number, so the third entry gives 2. This
    // needs Find to return an entry of the same array that Table spans, and the panel's rows to
    // keep the table's order.
    return static_cast<size_t>(&Setting(key) - table.data());
}

// The home screen with its settings panel open.
struct HomeSettings {
    // Must be declared before panel, whose initializer opens the home screen through it.
    AppFixture app;
    SettingsPanel& panel;

    HomeSettings() : panel(Open(app)) {}
    // Static because it runs while the members are still being built, so it takes the app as an
    // argument and uses nothing else of the object.
    static SettingsPanel& Open(AppFixture& app)
    {
        app.Open(ButtonActionController::HOME_SCENE);
        SettingsPanel& shown = Required(Required(app.Find("SettingsPanel")).GetComponent<SettingsPanel>());
        shown.Show();
        app.Runner().Step();
        return shown;
    }
    eng::AudioSource& Music() const { return Required(app.Music().audiosource); }
    eng::AudioSource& Sound() const { return Required(app.Sound().audiosource); }
    // Reads the label on screen, unlike PlayerSettings::Shown, which works the text out from the
    // store. A label that was not refreshed is caught only here.
    std::string Shown(std::string_view key) const { return panel.rows[RowOf(key)].value->text; }
};

TEST(PlayerSettingsTest, TheTableKeepsTheStoredKeysAndHasOneRowEach)
{
    std::set<std::string_view> keys;
    for (const PlayerSettings::Setting& setting : PlayerSettings::Table()) {
        // Inserting reports false for a key already present, so this catches two rows that would
        // share one stored value.
        EXPECT_TRUE(keys.insert(setting.key).second) << setting.key;
        EXPECT_FALSE(setting.label.empty()) << setting.key;
        EXPECT_EQ(setting.kind == PlayerSettings::Kind::Choice, !setting.choices.empty()) << setting.key;
    }
    EXPECT_EQ(keys, (std::set<std::string_view>{"MUSIC", "SOUND", "MusicVolume", "SoundVolume", "ReducedMotion",
                                                "Language"}));
    // Compared as a list and not a set, because the order of the options is the order in which
    // presses step through them.
    std::vector<std::string_view> codes;
    for (const PlayerSettings::Option& option : Setting("Language").choices) {
        codes.push_back(option.value);
    }
    EXPECT_EQ(codes, (std::vector<std::string_view>{"", "en", "de", "fr", "es", "it", "pt"}));
    // DATA is in the same store but holds the progress, so it must not be found as a setting.
    EXPECT_EQ(PlayerSettings::Find("DATA"), nullptr);
}

// What earlier versions and stray values left in the store reads as the game has always read it.
TEST(PlayerSettingsTest, StoredValuesReadAsBefore)
{
    // No app runs in this test, so the current store is dropped first to keep values from an
    // earlier one out.
    eng::SettingsStore::SetCurrent(nullptr);
    struct Case {
        std::string_view key;
        int stored;
        std::string shown;
    };
    // MUSIC and SOUND store a mute, so 1 reads as Off, while ReducedMotion stores 1 for On. A 7
    // counts as not 1 in both, giving On for music and Off for reduced motion. Volumes are held to
    // 0 to 100, so 250 reads as 100 and -3 as 0.
    const std::vector<Case> cases = {
        {"MUSIC", 1, "Off"},         {"MUSIC", 0, "On"},
        {"MUSIC", 7, "On"},          {"SOUND", 1, "Off"},
        {"ReducedMotion", 1, "On"},  {"ReducedMotion", 7, "Off"},
        {"MusicVolume", 40, "40 %"}, {"MusicVolume", 250, "100 %"},
        {"SoundVolume", -3, "0 %"},
    };
    for (const Case& c : cases) {
        Store().SetInt(c.key, c.stored);
        EXPECT_EQ(PlayerSettings::Shown(Setting(c.key)), c.shown) << c.key << " " << c.stored;
    }
    // With the keys gone, the defaults must show: full volume, motion not reduced and the system's
    // language.
    Store().DeleteAll();
    EXPECT_EQ(PlayerSettings::Shown(Setting("MusicVolume")), "100 %");
    EXPECT_EQ(PlayerSettings::Shown(Setting("ReducedMotion")), "Off");
    EXPECT_EQ(PlayerSettings::Shown(Setting("Language")), "System");
    // A language this build does not know shows as the system's, and the next is English.
    Store().SetString("Language", "nl");
    EXPECT_EQ(PlayerSettings::Shown(Setting("Language")), "System");
    PlayerSettings::NextChoice(Setting("Language"));
    EXPECT_EQ(Store().GetString("Language"), "en");
}

TEST(SettingsPanelTest, VolumesAreStoredAndHeardAtOnceWhileTheSwitchesStayMutes)
{
    HomeSettings home;
    eng::Slider& slider = Required(home.panel.rows[RowOf("MusicVolume")].slider);
    // Three steps down from the default 100 give 70, so a slider step is worth 10.
    slider.StepBy(-3);
    EXPECT_EQ(Store().GetInt("MusicVolume"), 70);
    EXPECT_FLOAT_EQ(home.Music().Volume(), AudioMix::GainOf(70));
    EXPECT_EQ(home.Shown("MusicVolume"), "70 %");
    // Volumes are stored as whole percents, so 25.4 is kept as 25 and the gain is worked out from
    // 25.
    home.panel.Slide(RowOf("SoundVolume"), 25.4f);
    EXPECT_EQ(Store().GetInt("SoundVolume"), 25);
    EXPECT_FLOAT_EQ(home.Sound().Volume(), AudioMix::GainOf(25));
    EXPECT_FLOAT_EQ(AudioMix::GainOf(0), 0);
    EXPECT_FLOAT_EQ(AudioMix::GainOf(100), 1);

    // The music switch mutes and keeps the volume; the home screen's toggle follows it.
    home.panel.Press(RowOf("MUSIC"));
    EXPECT_EQ(Store().GetInt("MUSIC"), 1);
    EXPECT_TRUE(home.Music().Mute());
    // Muting leaves the volume at 70 percent, so switching the music on again brings back the same
    // loudness.
    EXPECT_FLOAT_EQ(home.Music().Volume(), AudioMix::GainOf(70));
    EXPECT_EQ(home.Shown("MUSIC"), "Off");
    const SoundMusicButtonControll& toggles = Required(home.app.Find("Home")->GetComponent<SoundMusicButtonControll>());
    // No frame has run since the press, so the home screen's toggle must be updated within it.
    EXPECT_EQ(toggles.Music->sprite, "button_music_off");
    home.panel.Press(RowOf("MUSIC"));
    EXPECT_FALSE(home.Music().Mute());

    // The next screen applies what is stored.
    Store().SetInt("MusicVolume", 50);
    // The 50 was written straight to the store, past the panel, so it is opening a screen that has
    // to apply it. The panel belongs to the home screen and is not used after this.
    home.app.Open(ButtonActionController::MAP_SCENE);
    EXPECT_FLOAT_EQ(home.Music().Volume(), AudioMix::GainOf(50));
}

TEST(SettingsPanelTest, ReducedMotionAndLanguageAreStoredAndTheLanguageApplied)
{
    HomeSettings home;
    std::vector<std::string> applied;
    // The applier writes to a local list by reference, so it must be taken off before the test
    // ends.
    LanguageChoice::SetApplier([&applied](std::string_view code) { applied.emplace_back(code); });
    home.panel.Press(RowOf("ReducedMotion"));
    EXPECT_EQ(Store().GetInt("ReducedMotion"), 1);
    EXPECT_TRUE(PlayerSettings::ReducedMotion());
    // With motion reduced, a slide of SLIDE_TIME is cut to 0.2 seconds.
    EXPECT_FLOAT_EQ(PlayerSettings::GlideTime(Home::SLIDE_TIME), 0.2f);
    // There are seven options starting from the system's empty code, so seven presses pass the six
    // languages and come back round to it.
    for (int i = 0; i < 7; ++i) {
        home.panel.Press(RowOf("Language"));
    }
    LanguageChoice::SetApplier({});
    EXPECT_EQ(applied, (std::vector<std::string>{"en", "de", "fr", "es", "it", "pt", ""}));
    EXPECT_EQ(Store().GetString("Language"), "");
    // The applier is gone by now, yet the press must still store the choice and refresh the label.
    home.panel.Press(RowOf("Language"));
    EXPECT_EQ(home.Shown("Language"), "English");
}

// The back key closes the panel and nothing under it: no quit question.
TEST(SettingsPanelTest, TheBackKeyClosesOnlyThePanel)
{
    HomeSettings home;
    eng::InputFrame back;
    back.backKey = true;
    home.app.Runner().Queue(back);
    home.app.Runner().Step();
    EXPECT_FALSE(home.panel.Showing());
    const Home& screen = Required(home.app.Find("Home")->GetComponent<Home>());
    EXPECT_FALSE(IsShown(screen.PopupAlert));
    // With the panel closed, the same key must reach the home screen and raise the quit question.
    // This shows that the first press was used up by the panel and that the key was not simply
    // ignored.
    home.app.Runner().Queue(back);
    home.app.Runner().Step();
    EXPECT_TRUE(IsShown(screen.PopupAlert));
}

} // namespace
