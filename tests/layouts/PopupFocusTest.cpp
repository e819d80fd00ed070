/*
 * Checks that keyboard navigation stays inside an open popup on the home, map and play screens,
 * and that the focus returns to the popup underneath when the one on top closes. Each case pairs
 * an opener, which brings up a popup and returns its root, with the name of the object that should
 * have the focus first. ExpectFocusHeld runs the opener, then sends one navigation step per frame
 * and checks after each that the focused object still descends from that root. The openers go
 * through globals such as Timer::timer, so they run only after a fixture has opened the screen.
 */
#include "engine/Engine.hpp"
#include "engine/FocusNavigator.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "map/CameraMovement.hpp"
#include "play/GameController.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/IntroCard.hpp"
#include "rules/Timer.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Home.hpp"
#include "shell/SettingsPanel.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundMusicButtonControll.hpp"
#include "support/AppFixture.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

// Climbs the parent chain starting with the object itself, so a root counts as being under itself.
// Objects are compared by address, which keeps two objects of the same name apart.
bool Under(const eng::SceneObject& object, const eng::SceneObject& root)
{
    for (const eng::SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &root) {
            return true;
        }
    }
    return false;
}

// Looks the panel up afresh on each call, so the reference belongs to the world the given runner
// has open now.
SettingsPanel& SettingsOf(eng::HeadlessRunner& runner)
{
    return Required(Required(runner.GetWorld().FindByName("SettingsPanel")).GetComponent<SettingsPanel>());
}

// Opens a popup on a screen the fixture has open; returns the popup's root.
using Opener = std::function<eng::SceneObject*(eng::HeadlessRunner&)>;

// The popup's name is only a label for failure messages; the opener's result is what the focus is
// checked against.
struct Case {
    const char* popup;
    Opener open;
    // The main action's object, where the focus starts.
    const char* first;
};

// The game's own first level, whose first-level popup opens it.
PlayOptions LevelOne()
{
    PlayOptions options;
    options.level = "1";
    return options;
}

// Hands its argument back so that an opener can show a popup directly and return its root in one
// expression.
eng::SceneObject* Shown(eng::SceneObject* popup)
{
    SetShown(popup, true);
    return popup;
}

// The popup shows with its main action focused, and no Tab, Shift+Tab or
// arrow takes the focus out of it (nor onto the board cursor behind it).
void ExpectFocusHeld(eng::HeadlessRunner& runner, const Case& c)
{
    const eng::SceneObject& root = Required(c.open(runner));
    // The focus is read only after two frames, which gives the newly opened popup time to take it.
    runner.Step(2);
    const eng::FocusNavigator& focus = eng::Engine::Current().Focus();
    // A failed ASSERT leaves only this function, before the null pointer is used below; the
    // caller's loop still goes on to its next case.
    ASSERT_NE(focus.Focused(), nullptr) << c.popup;
    EXPECT_EQ(focus.Focused()->Name(), c.first) << c.popup;
    EXPECT_TRUE(Under(*focus.Focused(), root)) << c.popup;
    using eng::NavStep;
    // The eight forward steps are there to run past the last control: with three controls and a
    // focus that wraps round, they pass the end twice and stop on the third.
    const std::vector<NavStep> steps = {NavStep::Next,     NavStep::Next,     NavStep::Next, NavStep::Next,
                                        NavStep::Next,     NavStep::Next,     NavStep::Next, NavStep::Next,
                                        NavStep::Previous, NavStep::Previous, NavStep::Down, NavStep::Down,
                                        NavStep::Right,    NavStep::Left,     NavStep::Up,   NavStep::Up};
    for (size_t i = 0; i < steps.size(); ++i) {
        // Each step has an input frame of its own and is checked before the next, so a focus that
        // leaves the popup and comes back is still caught.
        eng::InputFrame key;
        key.navigation = steps[i];
        runner.Queue(key);
        runner.Step();
        ASSERT_NE(focus.Focused(), nullptr) << c.popup << ", step " << i;
        EXPECT_TRUE(Under(*focus.Focused(), root)) << c.popup << ", step " << i << ": " << focus.Focused()->Name();
    }
}

TEST(PopupFocusTest, TheHomeScreenStartsOnPlay)
{
    AppFixture app;
    app.Open(ButtonActionController::HOME_SCENE);
    app.Runner().Step();
    const eng::SceneObject* focused = eng::Engine::Current().Focus().Focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, app.Find("Play"));
}

TEST(PopupFocusTest, HomeAndMapPopupsHoldTheFocus)
{
    const std::vector<std::pair<const char*, Case>> cases = {
        {ButtonActionController::HOME_SCENE,
         {"quit",
          [](eng::HeadlessRunner& runner) {
              Home& home = Required(Required(runner.GetWorld().FindByName("Home")).GetComponent<Home>());
              home.ShowPopup();
              return home.PopupAlert;
          },
          "Quit"}},
        {ButtonActionController::HOME_SCENE,
         {"rate",
          [](eng::HeadlessRunner& runner) {
              auto& audio =
                  Required(Required(runner.GetWorld().FindByName("Home")).GetComponent<SoundMusicButtonControll>());
              return Shown(audio.RateUsMenu);
          },
          "Rate now"}},
        {ButtonActionController::HOME_SCENE,
         {"settings",
          [](eng::HeadlessRunner& runner) {
              SettingsPanel& panel = SettingsOf(runner);
              panel.Show();
              return panel.Panel;
          },
          "MUSIC"}},
        {ButtonActionController::MAP_SCENE,
         // A new player's map offers level 1 at once.
         {"map popup", [](eng::HeadlessRunner&) { return Required(CameraMovement::mcamera).PopUp; }, "Play"}},
    };
    for (const auto& [screen, c] : cases) {
        AppFixture app;
        // Converting to std::string compares the text of the scene names, not their addresses. The
        // map needs OpenMap because its popup appears only after the loading pauses, which Open
        // does not wait for.
        if (std::string(screen) == ButtonActionController::MAP_SCENE) {
            app.OpenMap();
        } else {
            app.Open(screen);
        }
        ExpectFocusHeld(app.Runner(), c);
    }
}

TEST(PopupFocusTest, PlayScreenPopupsHoldTheFocus)
{
    // Each after the first-level popup has been closed.
    const std::vector<Case> cases = {
        {"pause",
         [](eng::HeadlessRunner&) {
             Timer::timer->Pause();
             return Timer::timer->PauseUI;
         },
         "Resume"},
        {"settings over the pause",
         [](eng::HeadlessRunner& runner) {
             // Pausing first puts the settings over another popup. The root returned is the
             // settings panel, so a focus that slips to a pause button beneath it fails the case.
             Timer::timer->Pause();
             SettingsPanel& panel = SettingsOf(runner);
             panel.Show();
             return panel.Panel;
         },
         "MUSIC"},
        {"the star", [](eng::HeadlessRunner&) { return Shown(Timer::timer->StarInstruction); }, "Close"},
        {"booster offer", [](eng::HeadlessRunner&) { return Shown(Timer::timer->watchAdUI); }, "Watch"},
        {"introduction card",
         [](eng::HeadlessRunner&) { return Shown(&Required(GameController::action->introCard).Object()); }, "Close"},
        {"win", [](eng::HeadlessRunner&) { return Shown(Timer::timer->WinUI); }, "Next"},
        {"lose", [](eng::HeadlessRunner&) { return Shown(Timer::timer->LoseUI); }, "Restart"},
    };
    {
        // This popup opens with the level, so its opener only returns it. The block ends the
        // fixture's life before the loop below builds its own.
        PlayFixture play(LevelOne());
        play.OpenAndSettle();
        ExpectFocusHeld(
            play.Runner(),
            {"how to play", [](eng::HeadlessRunner&) { return GameController::action->FirstLevelPopup; }, "Close"});
    }
    for (const Case& c : cases) {
        PlayFixture play(LevelOne());
        play.OpenAndSettle();
        // The first-level popup would otherwise still be open when the popup under test appears.
        GameController::action->HideFirstLevelPopup();
        play.Runner().Step();
        ExpectFocusHeld(play.Runner(), c);
    }
    // The boss introduction is already up once the level has settled, so here too the opener has
    // nothing to open.
    PlayFixture boss({.level = "3", .levelText = PlayFixture::WithBoss(PlayFixture::FullBoard(), 30, 270, 1)});
    boss.OpenAndSettle();
    ExpectFocusHeld(
        boss.Runner(),
        {"boss introduction", [](eng::HeadlessRunner&) { return EffectSpawner::effect->BossLevelInfo; }, "Close"});
}

// Closing a popup gives the focus back to what had it under the popup.
TEST(PopupFocusTest, TheFocusComesBackWhenAPopupOverAnotherCloses)
{
    PlayFixture play(LevelOne());
    play.OpenAndSettle();
    GameController::action->HideFirstLevelPopup();
    Timer::timer->Pause();
    play.Runner().Step(2);
    // Moving down from Resume to Settings makes the later check meaningful: if closing the panel
    // merely restarted the pause popup's focus, it would land on Resume.
    eng::InputFrame down;
    down.navigation = eng::NavStep::Down;
    play.Runner().Queue(down);
    play.Runner().Step();
    const eng::FocusNavigator& focus = eng::Engine::Current().Focus();
    ASSERT_NE(focus.Focused(), nullptr);
    ASSERT_EQ(focus.Focused()->Name(), "Settings");
    SettingsOf(play.Runner()).Show();
    play.Runner().Step(2);
    EXPECT_EQ(focus.Focused()->Name(), "MUSIC");
    SettingsOf(play.Runner()).Hide();
    play.Runner().Step();
    ASSERT_NE(focus.Focused(), nullptr);
    EXPECT_EQ(focus.Focused()->Name(), "Settings");
}

} // namespace
