/*
 * Walks the application through its screens and panels, measuring the labels drawn on each, and
 * separately checks that the interface font has the characters of the translations. The test body
 * applies a language and hands one callback to five walkers, which bring up a screen, or force a
 * state or a wording with long numbers, and call it; LabelsFit::Check() does the measuring. The
 * walkers share one AppFixture and run one after another, so what a walker shows over a screen it
 * mostly puts away before the next look. Wordings are often written straight into a label, which
 * spares playing up to the moment that would show them.
 */
#include "support/AppFixture.hpp"
#include "support/Required.hpp"
#include "ScreenDrawing.hpp"

#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "engine/World.hpp"
#include "layouts/GoalStrip.hpp"
#include "layouts/HouseAdCards.hpp"
#include "layouts/LoseReason.hpp"
#include "layouts/PlayerNotice.hpp"
#include "layouts/Praise.hpp"
#include "layouts/ScoreBreakdown.hpp"
#include "layouts/Screens.hpp"
#include "map/CameraMovement.hpp"
#include "map/DataLoader.hpp"
#include "platform/ClipboardShareSheet.hpp"
#include "play/GameController.hpp"
#include "rules/BoosterInstruction.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/IntroCard.hpp"
#include "rules/Introductions.hpp"
#include "rules/Timer.hpp"
#include "services/AdController.hpp"
#include "services/NativeShare.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Home.hpp"
#include "shell/Language.hpp"
#include "shell/PlayerSettings.hpp"
#include "shell/SettingsPanel.hpp"
#include "shell/SoundMusicButtonControll.hpp"
#include "shell/StoreNotice.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace glimmerix;

// Every screen and popup, in every language, at the desktop's first window, a
// phone's and a wide one's, measured with the window's font: no label may be
// cut by the screen's edge, run out of its rectangle, or only fit by
// shrinking below a size a player reads at a glance.
namespace {

// A label that shrinks to fit keeps at least half its size: smaller, it is as
// good as cut off. The longest English notice keeps 52 %, most labels in every
// language keep over 60 %.
constexpr float SMALLEST_SHARE = 0.5f;

// The window in pixels; the label positions in Check() are compared with its width.
struct Size {
    int width;
    int height;
};

using Case = std::tuple<Language::Choice, Size>;

// GoogleTest builds a new object for every test, so the count and the set of kept screens start
// empty for each pair of language and window size.
class LabelsFit : public testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        options = AppOptions::Sized(Window().width, Window().height);
        options.houseAds = true;
        // Paced as players have it, so no card comes over the end panels.
        options.adPacing = platform::AdPacing::Rules{};
    }
    void TearDown() override { DataLoader::MyData.clear(); }

    static Size Window() { return std::get<1>(GetParam()); }

    // Fails on every clipped label shown now, naming the screen and the label.
    // With GLIMMERIX_SCREENSHOTS set, the first look at each screen is kept
    // as CODE_WxH_SCREEN.png.
    void Check(ScreenDrawing& drawing, const std::string& screen)
    {
        // Counted so that the test can prove at its end that the walk really looked at the
        // screens.
        ++checked;
        // The variable is tested first, so nothing enters the set unless pictures are wanted.
        // insert() reports true only for a name not seen before: later looks under the same name
        // are still measured but not kept.
        if (std::getenv("GLIMMERIX_SCREENSHOTS") && kept.insert(screen).second) {
            drawing.Draw();
            drawing.Keep(std::string(std::get<0>(GetParam()).code) + "_" + std::to_string(Window().width) + "x"
                         + std::to_string(Window().height) + "_" + screen);
        }
        const float width = static_cast<float>(Window().width);
        for (const ScreenDrawing::Label& label : drawing.Labels()) {
            const std::string what = screen + ": \"" + label.text + "\" (" + label.where + ")";
            // A label designed at 24 and drawn at 12 has a share of 0.5 and just passes; at 11 it
            // is 0.46 and fails as 46 %.
            const float share = static_cast<float>(label.drawnSize) / static_cast<float>(label.designSize);
            EXPECT_GE(share, SMALLEST_SHARE)
                << what << " shrinks to " << std::lround(share * 100) << " % to fit " << label.room << " px";
            // A shrinking label is already judged by its share, so the width is compared only for
            // those of fixed size, and only where a room is known. The extra pixel here and at the
            // screen's edges allows for rounding.
            if (!label.shrinks && label.room > 0) {
                EXPECT_LE(static_cast<float>(label.width), label.room + 1) << what << " runs out of its rectangle";
            }
            EXPECT_GE(label.left, -1.0f) << what << " is cut by the screen's left edge";
            EXPECT_LE(label.right, width + 1) << what << " is cut by the screen's right edge";
        }
    }

    AppOptions options;
    int checked = 0;
    std::set<std::string> kept;
};

eng::SceneObject& Named(std::string_view name)
{
    return Required(eng::Engine::Current().GetWorld().FindByName(name));
}

template <class T>
T& ComponentOf(std::string_view name)
{
    // Takes the component from the object of that name, which may carry several: "Home" holds the
    // audio buttons, the Home screen's own component and the save notice.
    return Required(Named(name).GetComponent<T>());
}

// Writes past the code that would normally choose the words, so a wording can be measured without
// the game state behind it. The game may replace it again on a later step, so most callers check
// at once.
void SetText(eng::Text* label, std::string text)
{
    Required(label).text = std::move(text);
}

// Covers the loading and home screens with their dialogs, the settings panel and the notices.
// Dialogs are closed again before the next one opens, so their labels aren't measured twice under
// another name.
void CheckHome(AppFixture& app, const std::function<void(const std::string&)>& check)
{
    app.Open(FirstScreen());
    app.Runner().Step(10);
    check("loading");
    app.Open(ButtonActionController::HOME_SCENE);
    app.Runner().StepSeconds(Home::SLIDE_TIME + 0.2);
    check("home");
    auto& audio = ComponentOf<SoundMusicButtonControll>("Home");
    // The prompt itself comes only every other visit; its dialog is what is looked at here.
    Required(audio.RateUsMenu).SetActive(true);
    app.Runner().Step();
    check("rate dialog");
    audio.HideRateUsMenu();
    auto& settings = ComponentOf<SettingsPanel>("SettingsPanel");
    settings.Show();
    app.Runner().Step();
    check("settings");
    // Each switch's other word, too.
    for (size_t row = 0; row < settings.rows.size(); ++row) {
        if (settings.rows[row].setting->kind == PlayerSettings::Kind::Switch) {
            settings.Press(row);
        }
    }
    app.Runner().Step();
    check("settings");
    settings.Hide();
    auto& home = ComponentOf<Home>("Home");
    home.ShowPopup();
    app.Runner().Step();
    check("quit dialog");
    home.ClosePopup();
    auto& store = ComponentOf<StoreNotice>("Home");
    using Problem = eng::SettingsStore::SaveProblem;
    // Each problem has two wordings, one on the home screen's own label and one in the notice
    // shown over any screen, and both are measured.
    for (const Problem problem : {Problem::ReadOnlyFolder, Problem::DiskFull, Problem::NewerVersion,
                                  Problem::InUseElsewhere, Problem::StorageRefused, Problem::Unwritable}) {
        SetText(store.Label, StoreNotice::Words(problem));
        Required(store.Notice).SetActive(true);
        check("home's save notice");
        StoreNotice::Reset();
        PlayerNotice::TellSaving(problem);
        app.Runner().Step();
        check("save notice");
    }
    StoreNotice::Reset();
    // None, reported after the problems, brings up the wording for saving that works.
    PlayerNotice::TellSaving(Problem::None);
    app.Runner().Step();
    check("saved notice");
    using Sheet = platform::ClipboardShareSheet;
    // The chooser's title is translated here before it is passed on, while the other titles and
    // texts are handed to Show() as they stand.
    const std::string chooser(eng::Tr(NativeShare::CHOOSER_TITLE));
    for (const auto& [title, message] : {std::pair<std::string, std::string>{chooser, Sheet::INVITATION_COPIED},
                                         {Sheet::PLAIN_TITLE, Sheet::LINK_COPIED},
                                         {Sheet::PLAIN_TITLE, Sheet::NOT_COPIED},
                                         {AdController::NO_VIDEO_TITLE, AdController::NO_VIDEO_TEXT}}) {
        PlayerNotice::Show(title, message);
        app.Runner().Step();
        check("notice");
    }
    eng::World& world = eng::Engine::Current().GetWorld();
    // The notice would otherwise stay up over the screens that the next walker opens.
    world.Destroy(world.FindByName(PlayerNotice::OBJECT));
}

// Looks at the map once right after it opens and once settled, then at level popups and house ads.
// The map stays underneath while the ads are shown.
void CheckMapAndAds(AppFixture& app, const std::function<void(const std::string&)>& check)
{
    app.Open(ChooseMap());
    check("map opening");
    app.OpenMap();
    app.Runner().StepSeconds(0.5);
    check("map");
    // Index 0 is a plain level and index 2 a boss level, so the popup is seen with both kinds of
    // goal.
    for (const size_t level : {0u, 2u}) {
        CameraMovement::mcamera->PopUpShow(DataLoader::MyData[level]);
        app.Runner().StepSeconds(0.6);
        check("map popup");
    }
    // The cards get a host object of their own, so the test can show any promo directly without
    // waiting for the ad pacing to bring one.
    eng::SceneObject& host = eng::Engine::Current().GetWorld().Create("AdHost");
    HouseAdCards cards(host);
    using platform::HouseCard;
    for (int promo = 0; promo < 5; ++promo) {
        cards.ShowBanner(platform::AdPosition::Top, promo);
        cards.ShowBanner(platform::AdPosition::Bottom, promo);
        // For each promo one interstitial and two videos, which differ in their counter, 5 or 0
        // out of 5, and in their last flag, so the words of both states are measured. The two
        // banners stay visible around them.
        for (const HouseCard& card : {HouseCard{HouseCard::Kind::Interstitial, promo, 1, 1, false, false},
                                      HouseCard{HouseCard::Kind::Video, promo, 5, 5, true, false},
                                      HouseCard{HouseCard::Kind::Video, promo, 0, 5, true, true}}) {
            cards.ShowCard(card);
            app.Runner().Step();
            check("house ads");
        }
        cards.HideCard();
    }
    cards.HideBanner(platform::AdPosition::Top);
    cards.HideBanner(platform::AdPosition::Bottom);
}

void OpenLevel(AppFixture& app, int level)
{
    app.Open(ChooseMapLevel(level));
    // Three seconds let the level's opening play out, so labels are measured where they come to
    // rest.
    app.Runner().StepSeconds(3);
}

// Looks at what a level shows before play begins: the first-level popup, the introduction cards,
// the boss introductions and the start of classic mode.
void CheckLevelStarts(AppFixture& app, const std::function<void(const std::string&)>& check)
{
    OpenLevel(app, 1);
    check("how to play");
    GameController::action->HideFirstLevelPopup();
    OpenLevel(app, 2);
    // On level 2 the popup lies over the introduction and has to go before the card can be
    // measured.
    GameController::action->HideFirstLevelPopup();
    check("introduction");
    // Each card is asked for by its level number on the screen already open, which spares opening
    // all those levels. ShowFor() must return true, or the check below would measure the previous
    // card again.
    for (const Introduction& intro : Introductions::ALL) {
        EXPECT_TRUE(Required(GameController::action->introCard).ShowFor(intro.level));
        check("introduction");
    }
    for (const int boss : {3, 6, 9, 12}) {
        OpenLevel(app, boss);
        check("boss introduction");
    }
    app.Open(ChooseClassic());
    app.Runner().StepSeconds(3);
    check("classic");
}

// Stays on one level 7 and puts its overlays up one after another. Each is taken down before the
// next, as a leftover panel would be measured again under the wrong name.
void CheckPlay(AppFixture& app, const std::function<void(const std::string&)>& check)
{
    OpenLevel(app, 7);
    check("play");
    Timer& timer = *Timer::timer;
    timer.Pause();
    app.Runner().Step();
    check("pause");
    auto& settings = ComponentOf<SettingsPanel>("SettingsPanel");
    settings.Show();
    app.Runner().Step();
    check("settings over the pause panel");
    settings.Hide();
    timer.Resume();
    GameController& game = *GameController::action;
    // A list of member functions, so the three offers go through the same steps. Each offer is
    // hidden before the next is made.
    for (void (GameController::*offer)() : {&GameController::EnableRawBooster, &GameController::EnableMultiColor,
                                            &GameController::EnableExtraTimeBooster}) {
        (game.*offer)();
        app.Runner().StepSeconds(0.5);
        check("booster offer");
        timer.HideWatchVid();
    }
    auto& hints = ComponentOf<BoosterInstruction>("BoosterInstruction");
    for (const GameController::BoosterType armed :
         {GameController::BoosterType::Raw, GameController::BoosterType::MultiColor}) {
        // The armed booster is set directly because the hint picks its words by it. It goes back
        // to None after the loop, so the rest of the walk doesn't run with a booster armed.
        game.currentBooster = armed;
        hints.ShowInstrucion();
        check("booster hint");
    }
    game.currentBooster = GameController::BoosterType::None;
    Required(timer.StarInstruction).SetActive(true);
    check("star instruction");
    timer.StarInstruction->SetActive(false);
    Required(timer.Nomove).SetActive(true);
    check("no more moves");
    timer.Nomove->SetActive(false);
    auto& praise = ComponentOf<Praise>("Praise");
    for (const Praise::Step& step : Praise::STEPS) {
        SetText(praise.word, std::string(eng::Tr(step.word)));
        // Full opacity is set by hand, so the word is there to be measured whatever the praise's
        // own fade has left it at.
        praise.word->color.a = 1;
        check("praise");
    }
    auto& goal = ComponentOf<GoalStrip>("GoalStrip");
    // One cell and several cells have different wordings, and a level with a star has a third.
    for (const std::string& words :
         {GoalStrip::CellsLeft(1), GoalStrip::CellsLeft(63), std::string(eng::Tr(GoalStrip::STAR_GOAL))}) {
        SetText(goal.text, words);
        check("goal");
    }
    // Filled with a three-digit level number, so the sentence is measured at a realistic full
    // length.
    SetText(game.BrokenLevelText, eng::TrFormat("Sorry, level {0} won't open", {"720"}));
    // This notice is left up, since the next walker starts by opening another level.
    Required(game.BrokenLevelNotice).SetActive(true);
    check("broken level");
}

// Lets the panels come up through a real loss and a real win, then swaps in the other wordings
// with large numbers. An ASSERT that fails here leaves only this function; the test body still
// goes on to its final count.
void CheckEndPanels(AppFixture& app, const std::function<void(const std::string&)>& check)
{
    OpenLevel(app, 7);
    Timer::timer->TimeUp();
    ASSERT_TRUE(app.Runner().StepUntil([] { return Timer::timer->LoseUI->ActiveSelf(); }, 300));
    app.Runner().StepSeconds(0.5);
    check("lose panel");
    auto& reason = ComponentOf<LoseReason>("LoseUI");
    // Two titles with four details each give eight looks. In play just one pair would show,
    // depending on how the level was lost.
    for (const char* title : {LoseReason::NO_MORE_MOVES, LoseReason::OUT_OF_TIME}) {
        SetText(reason.title, std::string(eng::Tr(title)));
        for (const std::string& detail :
             {eng::TrFormat("{0} cells were left to clear", {"63"}), eng::TrFormat("{0} cell was left to clear", {"1"}),
              eng::TrFormat("The star was {0} cells from the bottom", {"8"}),
              eng::TrFormat("The boss still had {0} health", {"1000"})}) {
            SetText(reason.detail, detail);
            check("lose panel");
        }
    }
    auto& breakdown = ComponentOf<ScoreBreakdown>("LoseUI");
    // Six-digit scores make the lines long, and classic mode is tried with a one-digit and a
    // two-digit level.
    for (const std::string& line : {ScoreBreakdown::LossWords(999999), ScoreBreakdown::ClassicWords(999999, 1),
                                    ScoreBreakdown::ClassicWords(999999, 99)}) {
        SetText(breakdown.line, line);
        check("lose panel");
    }
    OpenLevel(app, 5);
    Timer::timer->Win();
    ASSERT_TRUE(app.Runner().StepUntil([] { return Timer::timer->WinUI->ActiveSelf(); }, 300));
    app.Runner().StepSeconds(1.5);
    check("win panel");
    // Both end panels carry a ScoreBreakdown, so it is fetched by the name of the panel that is up
    // now.
    SetText(ComponentOf<ScoreBreakdown>("WinUI").line, ScoreBreakdown::WinWords(999999, 270));
    check("win panel");
}

TEST_P(LabelsFit, NoLabelIsClippedOnAnyScreenOrPopup)
{
    AppFixture app(options);
    // The language is applied once the application exists but before any walker opens a screen, so
    // the labels are built with its words.
    Language::Apply(std::get<0>(GetParam()).code);
    // Stops the test if the language didn't take: the walk would otherwise pass while measuring
    // another language.
    ASSERT_EQ(Language::Current(), std::get<0>(GetParam()).code);
    ScreenDrawing drawing(Window().width, Window().height);
    const auto check = [this, &drawing](const std::string& screen) { Check(drawing, screen); };
    CheckHome(app, check);
    CheckMapAndAds(app, check);
    CheckLevelStarts(app, check);
    CheckPlay(app, check);
    CheckEndPanels(app, check);
    // Guards against a walk that ends early: with few looks taken, having no clipped label would
    // prove little.
    EXPECT_GT(checked, 100);
}

// Every language is combined with each of the three window sizes; the test's name ends in the
// language's code and the size, so a failure tells which pair to run again.
INSTANTIATE_TEST_SUITE_P(Languages, LabelsFit,
                         testing::Combine(testing::ValuesIn(Language::CHOICES),
                                          testing::Values(Size{480, 800}, Size{390, 844}, Size{1280, 720})),
                         [](const testing::TestParamInfo<Case>& shown) {
                             const Size size = std::get<1>(shown.param);
                             return std::string(std::get<0>(shown.param).code) + "_" + std::to_string(size.width) + "x"
                                    + std::to_string(size.height);
                         });

} // namespace

namespace {

// The code points of a UTF-8 text.
std::vector<uint32_t> CodePoints(const std::string& text)
{
    // The lead byte gives the length of a sequence, and 0x3F >> (length - 1) keeps its payload
    // bits. The bytes C3 A9 make length 2: C3 & 1F = 3, then (3 << 6) | 29 = E9, the letter é.
    std::vector<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        const uint32_t lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // The second condition keeps a sequence cut off at the end of the text from reading past
        // it. The outer loop then ends, because i still moves on by the full length.
        for (size_t k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

TEST(Translations, EveryCharacterOfEveryCatalogueIsInTheInterfaceFont)
{
    AppFixture app;
    eng::SdlSession session;
    const std::filesystem::path fontFile = eng::TextCache::FindFontFile();
    ASSERT_FALSE(fontFile.empty());
    // The size of 24 has no bearing on the result, since only the presence of a glyph is asked
    // for.
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), 24);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (const Language::Choice& choice : Language::CHOICES) {
        // The source language is passed over, because its words are the ones the catalogues
        // translate from.
        if (choice.code == Language::SOURCE) {
            continue;
        }
        // Loading replaces the current messages, so the entries read below are those of this
        // language.
        ASSERT_TRUE(Language::Load(choice.code));
        // A set, so a character used in many entries counts once and the lowest code point comes
        // first in the failure message.
        std::set<uint32_t> missing;
        for (const eng::Messages::Entry& entry : eng::Messages::Current().Entries()) {
            for (const uint32_t point : CodePoints(entry.translated)) {
                if (TTF_GlyphIsProvided32(font, point) == 0) {
                    missing.insert(point);
                }
            }
        }
        // The count is streamed before std::hex and stays decimal; only the code point after it is
        // written in hexadecimal.
        EXPECT_TRUE(missing.empty()) << choice.code << ": " << missing.size() << " characters missing, the first U+"
                                     << std::hex << (missing.empty() ? 0 : *missing.begin());
    }
    TTF_CloseFont(font);
}

} // namespace
