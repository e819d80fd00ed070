// Builds the boosters under the board: the hint panel (BoosterInstruction) with its hand and arrows, the
// bar of three booster buttons (BoosterBar) wired to GameController, and the watch-ad popup
// (WatchAdBooster) wired to Timer. Called by BuildPlayScreen (PlayLayout.cpp).

#include "layouts/BoosterLayout.hpp"

#include "engine/Animation.hpp"
#include "engine/AnimationClip.hpp"
#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/Image.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "layouts/PlayHud.hpp"
#include "layouts/PopupStyle.hpp"
#include "layouts/SpriteNames.hpp"
#include "layouts/UiBuild.hpp"
#include "play/GameController.hpp"
#include "rules/BoosterBar.hpp"
#include "rules/BoosterInstruction.hpp"
#include "rules/Timer.hpp"
#include "rules/WatchAdBooster.hpp"
#include "shell/SoundController.hpp"

#include <memory>

namespace glimmerix {

namespace {

using eng::Vec2;
using popup::WIDE_BUTTON;

// The band between the board's frame and the bottom banner.
constexpr float BAR_Y = -306;
// Measured from centre to centre: the buttons stand at -112, 0 and 112, so 56-wide buttons have 56
// units between them.
constexpr float BUTTON_GAP = 112;
constexpr Vec2 BOOSTER_BUTTON{56, 56};
constexpr Vec2 ARMED_RING{78, 78};
// Offset from the button's centre, shared by the video sign and the ready badge, so the two would
// overlap if shown together.
constexpr Vec2 BADGE_AT{22, 20};
constexpr Vec2 VIDEO_BADGE{24, 24};
constexpr Vec2 COUNT_BADGE{32, 20};
constexpr float BADGE_FONT = 15;
constexpr const char* GIFT_COUNT = "\u00d71";

// The arrow stands over its button, pointing down at it, and bobs.
constexpr Vec2 ARROW_AT{0, 62};
// Centred at 62, the 48-tall arrow ends at 38, which is 10 units above the button's top edge at
// 28. The bob only lifts it further.
constexpr Vec2 ARROW_SIZE{36, 48};
constexpr float ARROW_BOB = 10;
constexpr float ARROW_BOB_TIME = 0.8f;
constexpr const char* BOB_CLIP = "Bob";

// The hint panel: a caption over the bottom of the board and a hand under
// the middle of the board, pointing up at a jewel.
constexpr Vec2 CAPTION_AT{0, -240};
constexpr Vec2 CAPTION_SIZE{440, 36};
constexpr float CAPTION_FONT = 17;
constexpr eng::Color CAPTION_BACK{0, 0, 0, 0.6f};
constexpr Vec2 HAND_AT{8, -70};
constexpr Vec2 HAND_SIZE{56, 68};
// A tap: the hand shrinks a little and comes back, twice a second.
constexpr float HAND_PULSE_TIME = 0.5f;
constexpr Vec2 HAND_PULSE_SCALE{0.8f, 0.8f};
constexpr int HINT_ORDER = HUD_ORDER + 2;

// The watch-ad popup.
constexpr Vec2 POPUP_PANEL{420, 400};
// The ribbon ends short of the close button in the panel's corner.
constexpr Vec2 RIBBON_SIZE{316, 60};
constexpr float HEADLINE_Y = 160;
constexpr float HEADLINE_FONT = 22;
constexpr Vec2 LOGO_AT{0, 74};
constexpr Vec2 LOGO_SIZE{104, 104};
constexpr Vec2 TIME_AT{0, -4};
constexpr float TIME_FONT = 34;
constexpr Vec2 DESCRIPTION_AT{0, -44};
constexpr Vec2 NO_VIDEO_AT{0, -78};
constexpr Vec2 LINE{380, 28};
constexpr float BODY_FONT = 18;
constexpr float NOTE_FONT = 17;
constexpr eng::Color NOTE_COLOUR{1, 0.6f, 0.5f, 1};
constexpr Vec2 WATCH_AT{0, -140};
constexpr Vec2 CLOSE_AT{196, 186};
constexpr float NAME_FONT = 28;
constexpr Vec2 CLOSE_BUTTON{56, 56};

// Looks the controller up at the moment of the click instead of holding a pointer from build time.
// With no controller the click still sounds but nothing else happens.
template <class Operation>
void OnController(Operation operation)
{
    SoundController::PlayClick();
    if (GameController* controller = GameController::action) {
        (controller->*operation)();
    }
}

// Hands the object back so that hiding can wrap the expression that stores or returns it.
eng::SceneObject& Hidden(eng::SceneObject& object)
{
    object.SetActive(false);
    return object;
}

void AddBob(eng::SceneObject& arrow)
{
    auto bob = std::make_shared<eng::AnimationClip>();
    bob->name = BOB_CLIP;
    bob->length = ARROW_BOB_TIME;
    bob->loop = true;
    // The curve holds whole positions, not offsets, so it is built on the arrow's resting height:
    // 62 at the start, 72 at 0.4 seconds and 62 again at 0.8. Equal ends let the loop repeat
    // without a jump.
    bob->Curve("", eng::AnimProperty::PositionY,
        {{0, ARROW_AT.y}, {ARROW_BOB_TIME / 2, ARROW_AT.y + ARROW_BOB}, {ARROW_BOB_TIME, ARROW_AT.y}});
    auto& animation = arrow.AddComponent<eng::Animation>();
    // The clip has to be added before Play asks for it by name.
    animation.AddClip(bob);
    // It advances only while the arrow shows.
    animation.Play(BOB_CLIP);
}

// A booster button: its picture, then its marks (child 0) and its hint arrow
// (child 1).
template <class Operation>
eng::SceneObject& BoosterButton(eng::SceneObject& bar, const char* name, float x, const char* sprite,
    Operation operation, BoosterBar::Marks& marks)
{
    // The ring belongs to the bar and not to the button, which keeps it out of the button's child
    // order. At 78 across it shows 11 units on every side of the 56-unit button.
    eng::SceneObject& ring = ui::Picture(bar, (std::string(name) + "Armed").c_str(), {x, BAR_Y}, ARMED_RING,
        sprites::GLOW, ui::GOLD).Object();
    marks.armed = &Hidden(ring);
    eng::SceneObject& button
        = ui::TextButton(bar, name, {x, BAR_Y}, BOOSTER_BUTTON, sprite, "", [operation] { OnController(operation); })
              .Object();
    // Created before the arrow, because child positions follow the order of creation. Changing
    // that order would swap the two indices given above.
    eng::SceneObject& badges = eng::Engine::Current().GetWorld().Create("Marks", &button);
    marks.video = &ui::Picture(badges, "Video", BADGE_AT, VIDEO_BADGE, sprites::BUTTON_PLAY).Object();
    eng::SceneObject& count = ui::Picture(badges, "Ready", BADGE_AT, COUNT_BADGE, sprites::SCORE_BACK).Object();
    // A child of the badge picture, so hiding the badge hides its text too.
    ui::Label(count, "Count", {0, 0}, COUNT_BADGE, GIFT_COUNT, BADGE_FONT, ui::GOLD);
    marks.ready = &Hidden(count);
    eng::SceneObject& arrow = ui::Picture(button, "Arrow", ARROW_AT, ARROW_SIZE, sprites::HINT_ARROW).Object();
    AddBob(arrow);
    Hidden(arrow);
    return button;
}

// Leaves the panel hidden and registered with the game, but without its two booster buttons, which
// do not exist yet. The component is returned so that BuildBar can fill them in.
BoosterInstruction& BuildHintPanel(GameController& game)
{
    eng::SceneObject& panel = ui::CanvasRoot("BoosterInstruction", HINT_ORDER);
    ui::Picture(panel, "CaptionBack", CAPTION_AT, CAPTION_SIZE, sprites::PLAIN, CAPTION_BACK);
    auto& hints = panel.AddComponent<BoosterInstruction>();
    hints.hintText = &ui::Label(panel, "Caption", CAPTION_AT, CAPTION_SIZE, "", CAPTION_FONT, ui::GOLD);
    hints.handImage = &ui::Picture(panel, "Hand", HAND_AT, HAND_SIZE, sprites::HAND);
    hints.time = HAND_PULSE_TIME;
    hints.scale = HAND_PULSE_SCALE;
    game.boosterInstruction = &hints;
    Hidden(panel);
    return hints;
}

// Stores each of the first two buttons in the game and again in the hints, so both refer to the
// same objects. Their marks go straight into the BoosterBar component, which must therefore be
// added before the buttons are built.
void BuildBar(GameController& game, BoosterInstruction& hints)
{
    eng::SceneObject& bar = ui::CanvasRoot("BoosterBar", HUD_ORDER);
    auto& look = bar.AddComponent<BoosterBar>();
    game.MultiColorBoosterButton = &BoosterButton(
        bar, "MultiColorBooster", -BUTTON_GAP, sprites::BOOSTER_MULTICOLOR, &GameController::EnableMultiColor,
        look.multiColor);
    game.RawDestroyBoosterButton = &BoosterButton(
        bar, "RawBooster", 0, sprites::BOOSTER_ROW, &GameController::EnableRawBooster, look.raw);
    // BoosterButton needs somewhere to write its marks, but these are dropped when the function
    // ends, so BoosterBar gets no pointer to this button's video sign, badge or ring.
    BoosterBar::Marks timeMarks;
    BoosterButton(bar, "ExtraTimeBooster", BUTTON_GAP, sprites::BOOSTER_TIME, &GameController::EnableExtraTimeBooster,
        timeMarks);
    // Extra time is always a video away: its play sign stays.
    hints.MultiColorBooster = game.MultiColorBoosterButton;
    hints.RawBooster = game.RawDestroyBoosterButton;
}

void BuildWatchAdPopup(Timer& timer)
{
    eng::SceneObject& popup = ui::CanvasRoot("WatchAdUI", NOTICE_ORDER);
    ui::TouchSink(popup, "Dim");
    ui::Picture(popup, "Panel", {0, 0}, POPUP_PANEL, sprites::PANEL);
    auto& offer = popup.AddComponent<WatchAdBooster>();
    ui::Picture(popup, "Ribbon", {0, HEADLINE_Y}, RIBBON_SIZE, sprites::RIBBON);
    offer.MainText = &ui::Label(popup, "MainText", {0, HEADLINE_Y + 2}, RIBBON_SIZE, "", HEADLINE_FONT, ui::GOLD);
    offer.boosterLogo = &ui::Picture(popup, "BoosterLogo", LOGO_AT, LOGO_SIZE, sprites::BOOSTER_TIME);
    offer.TimeText = &ui::Label(popup, "TimeText", TIME_AT, LINE, "", TIME_FONT, ui::GOLD);
    offer.NameText = &ui::Label(popup, "NameText", TIME_AT, LINE, "", NAME_FONT, ui::GOLD);
    offer.DescriptionText = &ui::Label(popup, "DescriptionText", DESCRIPTION_AT, LINE, "", BODY_FONT);
    offer.NoVideoText = &ui::Label(popup, "NoVideoText", NO_VIDEO_AT, LINE, "", NOTE_FONT, NOTE_COLOUR);
    offer.timeBooster = sprites::BOOSTER_TIME;
    offer.rawBooster = sprites::BOOSTER_ROW;
    offer.multicolorBooster = sprites::BOOSTER_MULTICOLOR;
    eng::Button& watch = ui::TextButton(popup, "Watch", WATCH_AT, WIDE_BUTTON, sprites::BUTTON_WIDE, eng::Marked("Watch"), [&offer] {
        SoundController::PlayClick();
        offer.StartPlayingAd();
    });
    ui::FocusStart(popup, watch.Object());
    ui::TextButton(popup, "Close", CLOSE_AT, CLOSE_BUTTON, sprites::BUTTON_CLOSE, "", [] {
        SoundController::PlayClick();
        if (Timer::timer) {
            Timer::timer->HideWatchVid();
        }
    });
    timer.watchAdUI = &Hidden(popup);
    timer.watchAdTimeText = offer.TimeText;
}

} // namespace

// The hint panel has to come before the bar, which writes its buttons into the panel's component.
// The popup depends on neither and only needs the timer.
void BuildBoosters(GameController& game, Timer& timer)
{
    BoosterInstruction& hints = BuildHintPanel(game);
    BuildBar(game, hints);
    BuildWatchAdPopup(timer);
}

} // namespace glimmerix
