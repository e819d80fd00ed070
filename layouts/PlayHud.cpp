// Builds the level's interface on the play screen: the HUD canvas (level, score, best, energy, pause), the
// clock's canvases, the goal strip, the praise, the pause panel, the win and lose panels with their
// backdrops, the no-move banner, the star instruction and the flying star, wired into the controllers that
// PlayHudWiring names. Called by BuildPlayScreen (PlayLayout.cpp).

#include "layouts/PlayHud.hpp"

#include "board/JewelSpawner.hpp"
#include "engine/Animation.hpp"
#include "engine/AnimationClip.hpp"
#include "engine/Button.hpp"
#include "engine/Image.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Text.hpp"
#include "engine/World.hpp"
#include "layouts/ClockWarning.hpp"
#include "layouts/GoalStrip.hpp"
#include "layouts/LoseReason.hpp"
#include "layouts/PlayOnEnable.hpp"
#include "layouts/PopupStyle.hpp"
#include "layouts/Praise.hpp"
#include "layouts/ScoreBreakdown.hpp"
#include "layouts/ScoreCountUp.hpp"
#include "layouts/SettingsLayout.hpp"
#include "layouts/SpriteNames.hpp"
#include "layouts/UiBuild.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "play/PlayQueries.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/LoseUI.hpp"
#include "rules/StarMove.hpp"
#include "rules/Timer.hpp"
#include "rules/TimerUpdate.hpp"
#include "rules/WinUI.hpp"
#include "shell/SoundMusicButtonControll.hpp"

#include <memory>
#include <string>

namespace glimmerix {

namespace {

using eng::Vec2;
using popup::RIBBON_SIZE;
using popup::TITLE_FONT;
using popup::WIDE_BUTTON;

constexpr Vec2 SCREEN_SIZE{480, 800};
constexpr eng::Color CAPTION{0.8f, 0.85f, 1, 1};

// The HUD: two plates from the board's frame to past the top of the screen,
// so new jewels come in from behind them, with the medallion of the boss or
// the friendly character between them (layouts/CharacterLayout). The left
// plate holds the pause button and the level, the clock and its bar; the
// right one the score, the best and the energy bar (or, in the classic mode,
// the level's target).
constexpr float PLATE_BOTTOM = 270;
// The canvas is 800 high around a centre origin, so its top edge is y = 400 and the plates run 40
// units beyond it.
constexpr float PLATE_TOP = 440;
constexpr float PLATE_INNER_X = 70;
constexpr float PLATE_OUTER_X = 240;
// Halfway between 70 and 240, so 155; the left plate uses the same distance negated, which keeps
// the two plates mirror images. Both come out 170 by 170.
constexpr float PLATE_CENTRE_X = (PLATE_INNER_X + PLATE_OUTER_X) / 2;
constexpr Vec2 PLATE_SIZE{PLATE_OUTER_X - PLATE_INNER_X, PLATE_TOP - PLATE_BOTTOM};
constexpr float PLATE_CENTRE_Y = (PLATE_BOTTOM + PLATE_TOP) / 2;
constexpr float ROW_ONE_Y = 368;
constexpr float ROW_TWO_Y = 331;
constexpr float ROW_THREE_Y = 296;
constexpr Vec2 PAUSE_BUTTON_AT{-206, ROW_ONE_Y};
constexpr Vec2 ROUND_BUTTON{46, 46};
constexpr Vec2 LEVEL_AT{-124, ROW_ONE_Y};
constexpr Vec2 SCORE_AT{PLATE_CENTRE_X, ROW_ONE_Y};
constexpr Vec2 BEST_CAPTION_AT{108, ROW_TWO_Y};
constexpr Vec2 BEST_AT{178, ROW_TWO_Y};
constexpr Vec2 HUD_LABEL{140, 32};
constexpr Vec2 CLOCK_AT{-PLATE_CENTRE_X, ROW_TWO_Y};
constexpr Vec2 CLOCK_SIZE{150, 30};
constexpr Vec2 TIME_BAR_AT{-PLATE_CENTRE_X, ROW_THREE_Y};
constexpr Vec2 TIME_BAR_SIZE{146, 16};
constexpr Vec2 ENERGY_ICON_AT{92, ROW_THREE_Y};
constexpr Vec2 ENERGY_ICON{22, 22};
// With the icon 22 wide at x = 92 it spans 81 to 103, and the bar, 122 wide at 166, spans 105 to
// 227. Both must stay within the plate's 70 to 240 and clear of each other if either is moved.
constexpr Vec2 ENERGY_BAR_AT{166, ROW_THREE_Y};
constexpr Vec2 ENERGY_BAR_SIZE{122, 14};
constexpr Vec2 TARGET_AT{PLATE_CENTRE_X, ROW_THREE_Y};
constexpr Vec2 TARGET_SIZE{164, 26};
constexpr float HUD_FONT = 20;
constexpr float SMALL_FONT = 14;

// Panels.
constexpr float BODY_FONT = 20;
constexpr float NUMBER_FONT = 26;
constexpr Vec2 PANEL_BUTTON{84, 84};
constexpr Vec2 LINE{360, 30};
constexpr Vec2 PAUSE_PANEL{420, 480};
constexpr Vec2 WIN_PANEL{430, 520};
constexpr Vec2 LOSE_PANEL{430, 400};
// What the level still asked, between the title and the score.
constexpr float LOSE_DETAIL_Y = 138;
// Under the win panel, clear of a bottom banner.
constexpr float WIN_SHARE_Y = -300;
constexpr Vec2 SHARE_BUTTON{200, 56};
constexpr float BUTTON_ROW_GAP = 108;
constexpr float PANEL_BUTTON_ROW_Y = -120;
// The pause panel is taller: Resume, then Settings, then the row.
constexpr float PAUSE_SETTINGS_Y = -62;
constexpr float PAUSE_BUTTON_ROW_Y = -160;

// The win panel's stars: the middle one higher and larger.
constexpr float STAR_ROW_Y = 130;
// Measured centre to centre: a side star covers 68 to 156 from the middle and the middle star
// reaches 55, so 13 units stay free between them.
constexpr float STAR_SPACING = 112;
constexpr float STAR_LIFT = 18;
constexpr Vec2 SIDE_STAR{88, 88};
constexpr Vec2 MIDDLE_STAR{110, 110};
constexpr float STAR_POP_TIME = 0.35f;
constexpr float STAR_POP_FROM = 1.8f;
constexpr const char* POP_CLIP = "Pop";

// The flying star starts above the view, large, and shrinks to the jewel's size
// while it turns once; its clip ends just before it hands over to the jewel.
constexpr float FLYING_STAR_START_Y = 6;
constexpr float FLYING_STAR_DEPTH = -3;
constexpr float FLYING_STAR_TIME = 1.7f;
constexpr float FLYING_STAR_FROM = 2.6f;
constexpr float FLYING_STAR_TO = 0.8f;
constexpr float FULL_TURN = 360;
constexpr int FLYING_STAR_ORDER = 20;
constexpr Vec2 INSTRUCTION_STAR{96, 96};
constexpr float STAR_BURST_SCALE = 2.2f;
constexpr float STAR_BURST_TIME = 0.6f;
constexpr float STAR_BURST_FROM = 0.3f;
constexpr eng::Color CLEAR{1, 1, 1, 0};
constexpr Vec2 PRAISE_AT{0, 120};
constexpr Vec2 PRAISE_SIZE{420, 80};
constexpr float PRAISE_FONT = 58;
constexpr Vec2 PRAISE_SHADOW{3, -4};
constexpr eng::Color PRAISE_SHADOW_COLOUR{0.25f, 0.05f, 0.2f, 0.9f};
constexpr Vec2 GOAL_AT{0, 287};
constexpr Vec2 GOAL_SIZE{176, 26};
constexpr float GOAL_FONT = 15;
constexpr eng::Color GOAL_PLATE{1, 1, 1, 0.95f};

// Returns its argument so that hiding can be folded into an assignment or wrapped around a
// builder. Children may be added before or after: the pause panel is hidden while still empty, the
// win panel once it is complete.
eng::SceneObject& Hidden(eng::SceneObject& object)
{
    object.SetActive(false);
    return object;
}

// A dimming layer that also takes the presses meant for buttons under it.
void Backdrop(eng::SceneObject& canvas)
{
    // Twice the layout, 960 by 1600, so the dimming reaches 240 units past each side and 400 past
    // the top and bottom when the view is not exactly 480 by 800.
    ui::Picture(canvas, "Dim", {0, 0}, SCREEN_SIZE * 2, sprites::PLAIN, ui::DIM).Object().AddComponent<eng::Button>(
        [] {});
}

// The backdrop goes in before the panel picture so that it lies beneath it. The result is the
// canvas, not the picture; since the picture sits at its centre, callers place children relative
// to the panel's middle.
eng::SceneObject& Panel(const char* name, int order, Vec2 size)
{
    eng::SceneObject& canvas = ui::CanvasRoot(name, order);
    Backdrop(canvas);
    ui::Picture(canvas, "Panel", {0, 0}, size, sprites::PANEL);
    return canvas;
}

// Hands back the title so a caller can change it later, as the lose panel does through LoseReason;
// the other panels ignore the result.
eng::Text& Ribbon(eng::SceneObject& parent, float y, const std::string& title)
{
    ui::Picture(parent, "Ribbon", {0, y}, RIBBON_SIZE, sprites::RIBBON);
    return ui::Label(parent, "Title", {0, y + 2}, RIBBON_SIZE, title, TITLE_FONT, ui::GOLD);
}

void Caption(eng::SceneObject& parent, const char* name, float y, const char* text)
{
    ui::Label(parent, name, {0, y}, LINE, text, BODY_FONT, CAPTION);
}

// Starts blank; the caller gives the label to a ScoreBreakdown component, which owns what it says.
eng::Text& Breakdown(eng::SceneObject& parent, float y)
{
    return ui::Label(parent, "Breakdown", {0, y}, LINE, "", SMALL_FONT + 1, CAPTION);
}

eng::Text& Number(eng::SceneObject& parent, const char* name, float y)
{
    return ui::Label(parent, name, {0, y}, LINE, "0", NUMBER_FONT);
}

// The handler looks up Timer::timer when pressed instead of keeping a reference from build time,
// so a press with no timer does nothing. `action` is a pointer to a Timer member function without
// arguments, such as &Timer::Next.
template <class Action>
eng::Button& TimerButton(eng::SceneObject& parent, const char* name, Vec2 at, const char* sprite, Action action)
{
    return ui::TextButton(parent, name, at, PANEL_BUTTON, sprite, "", [action] {
        if (Timer* timer = Timer::timer) {
            (timer->*action)();
        }
    });
}

// A row of `count` round buttons along the bottom of a panel, centred.
Vec2 RowSlot(int index, int count, float y)
{
    // The half is taken in floating point so even counts centre too: two buttons land at -54 and
    // 54, three at -108, 0 and 108. Integer division would turn the two-button offset of 0.5 into
    // 0 and push the row to the right.
    return {BUTTON_ROW_GAP * (static_cast<float>(index) - static_cast<float>(count - 1) / 2), y};
}

// Restart and home lead the row; a third button may follow. Returns Restart.
eng::Button& LeaveButtons(eng::SceneObject& panel, float y, int count)
{
    eng::Button& restart =
        TimerButton(panel, "Restart", RowSlot(0, count, y), sprites::BUTTON_RESTART, &Timer::Restart);
    TimerButton(panel, "Home", RowSlot(1, count, y), sprites::BUTTON_HOME, &Timer::Home);
    return restart;
}

// The track is laid down first and the fill over it at the same place and size. The fill is what
// comes back, because its fill amount is what shows the value.
eng::Image& Bar(eng::SceneObject& parent, const char* name, Vec2 at, Vec2 size, const char* track, const char* fill)
{
    ui::Picture(parent, (std::string(name) + "Track").c_str(), at, size, track);
    return ui::Picture(parent, name, at, size, fill);
}

void BuildScoreRow(const PlayHudWiring& play, eng::SceneObject& hud)
{
    ui::Picture(hud, "Strip", {-PLATE_CENTRE_X, PLATE_CENTRE_Y}, PLATE_SIZE, sprites::PANEL);
    ui::Picture(hud, "StripRight", {PLATE_CENTRE_X, PLATE_CENTRE_Y}, PLATE_SIZE, sprites::PANEL);
    ui::TextButton(hud, "Pause", PAUSE_BUTTON_AT, ROUND_BUTTON, sprites::BUTTON_PAUSE, "", [] {
        if (Timer::timer) {
            Timer::timer->Pause();
        }
    });
    play.effects.level = &ui::Label(hud, "Level", LEVEL_AT, HUD_LABEL, eng::Marked("Level"), HUD_FONT, ui::GOLD);
    play.effects.Score = &ui::Label(hud, "Score", SCORE_AT, HUD_LABEL, eng::TrFormat("Score : {0}", {"0"}), HUD_FONT);
    ui::Label(hud, "BestCaption", BEST_CAPTION_AT, HUD_LABEL, eng::Marked("Best"), SMALL_FONT, ui::GOLD);
    play.effects.best = &ui::Label(hud, "Best", BEST_AT, HUD_LABEL, "0", HUD_FONT);
}

void BuildClock(Timer& timer)
{
    eng::SceneObject& clock = ui::CanvasRoot("ClockCanvas", Timer::CANVAS_ORDER);
    timer.timerText =
        &ui::Label(clock, "Clock", CLOCK_AT, CLOCK_SIZE,
                   std::string(eng::Tr(Timer::CLOCK_PREFIX)) + Timer::ClockText(Timer::DEFAULT_TIME), HUD_FONT);
    eng::SceneObject& bar = ui::CanvasRoot("TimebarCanvas", Timer::CANVAS_ORDER);
    timer.Timebar = &Bar(bar, "Timebar", TIME_BAR_AT, TIME_BAR_SIZE, sprites::CLOCK_BAR, sprites::CLOCK_BAR_FILL);
    timer.update = &clock.AddComponent<TimerUpdate>();
    clock.AddComponent<ClockWarning>().clock = timer.timerText;
}

// Map mode: the energy bar the mini-stars fly into. Classic mode: the target.
void BuildEnergyRow(const PlayHudWiring& play, eng::SceneObject& hud)
{
    if (ClassicMode()) {
        const int32_t level = PlayedLevel();
        ui::Label(hud, "Target", TARGET_AT, TARGET_SIZE,
                  eng::TrFormat("Target : {0}", {std::to_string(level * Timer::ClassicBaseScore)}), SMALL_FONT + 2,
                  CAPTION);
        return;
    }
    ui::Picture(hud, "EnergyIcon", ENERGY_ICON_AT, ENERGY_ICON, sprites::MINI_STAR);
    eng::Image& energy = Bar(hud, "Energy", ENERGY_BAR_AT, ENERGY_BAR_SIZE, sprites::ENERGY_BAR, sprites::ENERGY_BAR_FILL);
    energy.SetFillAmount(0);
    play.effects.Energy = &energy;
    play.effects.starsDestPos = &energy.Object();
    play.effects.StarParents = &TheWorld().Create("StarParents");
}

void BuildPausePanel(const PlayHudWiring& play, eng::SceneObject& hud)
{
    eng::SceneObject& panel = Hidden(Panel("PauseUI", PAUSE_ORDER, PAUSE_PANEL));
    Ribbon(panel, 216, eng::Marked("Paused"));
    Caption(panel, "LevelCaption", 140, eng::Marked("Level"));
    play.info.textlv = &ui::Label(panel, "LevelNumber", {0, 104}, LINE, "", TITLE_FONT);
    eng::Button& resume = ui::TextButton(panel, "Resume", {0, 24}, WIDE_BUTTON, sprites::BUTTON_WIDE, eng::Marked("Resume"), [] {
        if (Timer::timer) {
            Timer::timer->Resume();
        }
    });
    ui::FocusStart(panel, resume.Object());
    LeaveButtons(panel, PAUSE_BUTTON_ROW_Y, 3);
    // The music toggle shows and applies the stored flag; the player's
    // pictures come from the navigation object. The toggles live on the
    // HUD, so the stored flags apply from the screen's start.
    auto& toggles = hud.AddComponent<SoundMusicButtonControll>();
    eng::Button& music =
        ui::TextButton(panel, "Music", RowSlot(2, 3, PAUSE_BUTTON_ROW_Y), PANEL_BUTTON, sprites::TOGGLES[0], "", {});
    toggles.Music = music.Object().GetComponent<eng::Image>();
    music.onClick = [&music, &toggles] {
        if (Timer::timer) {
            Timer::timer->Music(&music);
        }
        toggles.SetButtonState();
    };
    SettingsButton(panel, 0, PAUSE_SETTINGS_Y, BuildSettingsPanel(SETTINGS_ORDER, &toggles, &panel));
    play.timer.PauseUI = &panel;
}

// Grows (or shrinks) to its size from `from` times it each time it is shown.
eng::AnimationClip& AddPop(eng::SceneObject& object, float time, float from)
{
    auto pop = std::make_shared<eng::AnimationClip>();
    pop->name = POP_CLIP;
    pop->length = time;
    // Both axes follow the same two keys, so the picture keeps its proportions. From 1.8 it
    // shrinks onto its place, from 0.3 it grows, and either way it ends at exactly 1.
    pop->Curve("", eng::AnimProperty::ScaleX, {{0, from}, {time, 1}});
    pop->Curve("", eng::AnimProperty::ScaleY, {{0, from}, {time, 1}});
    object.AddComponent<eng::Animation>().AddClip(pop);
    object.AddComponent<PlayOnEnable>(POP_CLIP, PlayOnEnable::Made::Hidden);
    // The local pointer is gone after the return, so this reference is good only as long as the
    // Animation holds on to the shared clip.
    return *pop;
}

// Grows and fades out each time it is shown.
void AddBurst(eng::SceneObject& object)
{
    // Adds the fade to the clip that AddPop has already handed to the Animation; that works
    // because both refer to one shared clip. The fade ends with the growth, at 0.6 seconds.
    AddPop(object, STAR_BURST_TIME, STAR_BURST_FROM)
        .Curve("", eng::AnimProperty::SpriteAlpha, {{0, 1}, {STAR_BURST_TIME, 0}});
    // Transparent at rest, so nothing shows before the clip drives the alpha. The object must
    // already carry an Image, because the result is used without a check.
    object.GetComponent<eng::Image>()->color.a = 0;
}

void BuildWinStars(eng::SceneObject& panel, WinUI& screen)
{
    for (int i = 0; i < WinUI::STAR_COUNT; ++i) {
        const bool middle = i == 1;
        // Star 0 lands at (-112, 130), star 1 at (0, 148) and star 2 at (112, 130). The offset i -
        // 1 centres the row only for three stars.
        const Vec2 at{STAR_SPACING * static_cast<float>(i - 1), STAR_ROW_Y + (middle ? STAR_LIFT : 0)};
        const Vec2 size = middle ? MIDDLE_STAR : SIDE_STAR;
        const std::string name = "Star" + std::to_string(i);
        // The empty slot is a child of the panel, not of the gold star, so it stays visible when
        // the star is not earned.
        ui::Picture(panel, (name + "Slot").c_str(), at, size, sprites::STAR_EMPTY);
        // The earned star lands on a burst of light behind it.
        eng::SceneObject& gold = ui::Picture(panel, name.c_str(), at, size, "", CLEAR).Object();
        // Added before the gold picture so it lies behind it. For a side star the burst's full
        // size is 193.6, and its clip starts at 0.3 of that, about 58.
        AddBurst(ui::Picture(gold, "Burst", {0, 0}, size * STAR_BURST_SCALE, sprites::CRASH).Object());
        ui::Picture(gold, "Gold", {0, 0}, size, sprites::STAR_EARNED);
        // The pop scales the holder, so the burst and the gold picture are carried along together.
        // It is over after 0.35 seconds while the burst goes on fading until 0.6.
        AddPop(gold, STAR_POP_TIME, STAR_POP_FROM);
        // Kept hidden because showing it is what starts the clips; a star left active would have
        // nothing to trigger its pop.
        screen.Stargold[static_cast<size_t>(i)] = &Hidden(gold);
    }
}

void BuildWinPanel(Timer& timer)
{
    eng::SceneObject& backdrop = ui::CanvasRoot("StarsUIWin", END_BACKDROP_ORDER);
    Backdrop(backdrop);
    timer.StarsUIWin = &Hidden(backdrop);

    eng::SceneObject& panel = ui::CanvasRoot("WinUI", END_PANEL_ORDER);
    ui::Picture(panel, "Panel", {0, 0}, WIN_PANEL, sprites::PANEL);
    Ribbon(panel, 244, eng::Marked("Level complete!"));
    auto& screen = panel.AddComponent<WinUI>();
    BuildWinStars(panel, screen);
    Caption(panel, "ScoreCaption", 60, eng::Marked("Score"));
    screen.Score = &Number(panel, "Score", 32);
    screen.Score->enabled = false;
    auto& countUp = panel.AddComponent<ScoreCountUp>();
    countUp.screen = &screen;
    countUp.shown = &Number(panel, "ScoreShown", 32);
    panel.AddComponent<ScoreBreakdown>().line = &Breakdown(panel, 6);
    // The number under it is the seconds; the line above the total shows what they earned.
    Caption(panel, "TimeBonusCaption", -26, eng::Marked("Seconds left"));
    screen.TimeBonus = &Number(panel, "TimeBonus", -54);
    Caption(panel, "BestCaption", -92, eng::Marked("Best"));
    screen.Best = &Number(panel, "Best", -122);
    LeaveButtons(panel, -200, 3);
    ui::FocusStart(panel, TimerButton(panel, "Next", RowSlot(2, 3, -200), sprites::BUTTON_NEXT, &Timer::Next).Object());
    ui::TextButton(panel, "Share", {0, WIN_SHARE_Y}, SHARE_BUTTON, sprites::BUTTON_WIDE, eng::Marked("Share"), [] {
        if (GameController* game = GameController::action) {
            game->onShareTouched();
        }
    });
    timer.WinUI = &Hidden(panel);
}

void BuildLosePanel(Timer& timer)
{
    eng::SceneObject& backdrop = ui::CanvasRoot("StarsUILose", END_BACKDROP_ORDER);
    Backdrop(backdrop);
    timer.StarsUILose = &Hidden(backdrop);

    eng::SceneObject& panel = ui::CanvasRoot("LoseUI", END_PANEL_ORDER);
    ui::Picture(panel, "Panel", {0, 0}, LOSE_PANEL, sprites::PANEL);
    auto& reason = panel.AddComponent<LoseReason>();
    reason.title = &Ribbon(panel, 184, LoseReason::OUT_OF_TIME);
    reason.detail = &ui::Label(panel, "Left", {0, LOSE_DETAIL_Y}, LINE, "", SMALL_FONT + 3, ui::GOLD);
    auto& screen = panel.AddComponent<LoseUI>();
    Caption(panel, "ScoreCaption", 100, eng::Marked("Score"));
    screen.Score = &Number(panel, "Score", 70);
    auto& breakdown = panel.AddComponent<ScoreBreakdown>();
    breakdown.win = false;
    breakdown.line = &Breakdown(panel, 42);
    Caption(panel, "BestCaption", 6, eng::Marked("Best"));
    screen.Best = &Number(panel, "Best", -24);
    // Another go is what a lost level asks for.
    ui::FocusStart(panel, LeaveButtons(panel, PANEL_BUTTON_ROW_Y, 2).Object());
    timer.LoseUI = &Hidden(panel);
}

void BuildNoMoveNotice(Timer& timer)
{
    eng::SceneObject& notice = ui::CanvasRoot("Nomove", NOTICE_ORDER);
    ui::Picture(notice, "Ribbon", {0, 0}, {360, 76}, sprites::RIBBON);
    ui::Label(notice, "Text", {0, 10}, {320, 34}, eng::Marked("No more moves"), BODY_FONT * 1.2f, ui::GOLD);
    ui::Label(notice, "Detail", {0, -16}, {320, 24}, eng::Marked("Shuffling the board..."), SMALL_FONT);
    timer.Nomove = &Hidden(notice);
}

eng::SceneObject& BuildStarInstruction(Timer& timer)
{
    eng::SceneObject& popup = Hidden(Panel("StarInstruction", NOTICE_ORDER, {420, 360}));
    Ribbon(popup, 150, eng::Marked("The star!"));
    ui::Picture(popup, "Star", {0, 62}, INSTRUCTION_STAR, sprites::STAR);
    Caption(popup, "Line1", -10, eng::Marked("Every layer is cleared."));
    ui::Label(popup, "Line2", {0, -40}, LINE, eng::Marked("Bring the star down to the"), BODY_FONT);
    ui::Label(popup, "Line3", {0, -66}, LINE, eng::Marked("bottom of its column to win!"), BODY_FONT);
    eng::SceneObject* blocker = timer.NoSelect;
    eng::Button& close = ui::TextButton(popup, "Close", {0, -130}, WIDE_BUTTON, sprites::BUTTON_WIDE, eng::Marked("Got it"),
                                        [&popup, blocker] { StarMove::closeInstruction(&popup, blocker); });
    ui::FocusStart(popup, close.Object());
    timer.StarInstruction = &popup;
    return popup;
}

void BuildFlyingStar(const PlayHudWiring& play, eng::SceneObject& instruction)
{
    eng::SceneObject& star = TheWorld().Create("FlyingStar");
    star.SetLocalPosition({0, FLYING_STAR_START_Y, FLYING_STAR_DEPTH});
    star.AddComponent<eng::SpriteRenderer>(sprites::STAR, FLYING_STAR_ORDER);
    auto fly = std::make_shared<eng::AnimationClip>();
    fly->name = StarMove::FLY_CLIP;
    fly->length = FLYING_STAR_TIME;
    fly->Curve("", eng::AnimProperty::ScaleX, {{0, FLYING_STAR_FROM}, {FLYING_STAR_TIME, FLYING_STAR_TO}});
    fly->Curve("", eng::AnimProperty::ScaleY, {{0, FLYING_STAR_FROM}, {FLYING_STAR_TIME, FLYING_STAR_TO}});
    fly->Curve("", eng::AnimProperty::RotationZ, {{0, 0}, {FLYING_STAR_TIME, FULL_TURN}});
    // The event sits on the clip's last moment, so the handover follows the full 1.7 seconds of
    // flight. StarMove is looked up when the event fires, which is why it can be added after the
    // clip.
    fly->Event(FLYING_STAR_TIME, [](eng::SceneObject& object) {
        if (auto* flying = object.GetComponent<StarMove>()) {
            flying->FinishAnim();
        }
    });
    star.AddComponent<eng::Animation>().AddClip(fly);
    auto& move = star.AddComponent<StarMove>();
    move.Instruction = &instruction;
    move.NoSelect = play.timer.NoSelect;
    // The spawner receives the star hidden and fully wired; its instruction popup and the touch
    // blocker are already set by then.
    play.spawner.StarEffect = &Hidden(star);
}

} // namespace

// Under the medallion, where a boss level shows the boss's health.
void BuildGoalStrip()
{
    eng::SceneObject& canvas = ui::CanvasRoot("GoalStrip", HUD_ORDER);
    eng::SceneObject& plate = ui::Picture(canvas, "Plate", GOAL_AT, GOAL_SIZE, sprites::SCORE_BACK, GOAL_PLATE).Object();
    auto& strip = canvas.AddComponent<GoalStrip>();
    strip.plate = &plate;
    // The label is narrower than the plate by the plate's height, 176 - 26 = 150, which keeps 13
    // units clear at each end.
    strip.text = &ui::Label(plate, "Goal", {0, 0}, {GOAL_SIZE.x - GOAL_SIZE.y, GOAL_SIZE.y}, "", GOAL_FONT, ui::GOLD);
    // Only the plate is hidden. GoalStrip sits on the canvas, which stays active, so the component
    // is not switched off along with the picture it controls.
    plate.SetActive(false);
}

// Over the board's upper half, under the panels.
void BuildPraise()
{
    eng::SceneObject& canvas = ui::CanvasRoot("Praise", HUD_ORDER);
    // Made before the word so it lies behind it, 3 units right and 4 down. Both labels must be
    // given the same text, or the shadow will not match.
    eng::Text& shadow = ui::Label(canvas, "Shadow", PRAISE_AT + PRAISE_SHADOW, PRAISE_SIZE, "", PRAISE_FONT,
        PRAISE_SHADOW_COLOUR);
    eng::Text& word = ui::Label(canvas, "Word", PRAISE_AT, PRAISE_SIZE, "", PRAISE_FONT, ui::GOLD);
    auto& praise = canvas.AddComponent<Praise>();
    praise.word = &word;
    praise.shadow = &shadow;
    // The labels are disabled rather than the canvas, which leaves the Praise component active to
    // turn them on.
    word.enabled = false;
    shadow.enabled = false;
}

void BuildPlayHud(const PlayHudWiring& play)
{
    eng::SceneObject& hud = ui::CanvasRoot("Hud", HUD_ORDER);
    BuildScoreRow(play, hud);
    BuildEnergyRow(play, hud);
    BuildClock(play.timer);
    BuildGoalStrip();
    BuildPraise();
    BuildPausePanel(play, hud);
    BuildWinPanel(play.timer);
    BuildLosePanel(play.timer);
    BuildNoMoveNotice(play.timer);
    // The popup is built first, as the argument, because the flying star keeps a pointer to it.
    BuildFlyingStar(play, BuildStarInstruction(play.timer));
}

} // namespace glimmerix
