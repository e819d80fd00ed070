// Builds the play screen ("PlayScene"): camera and background; the board's parents (cells, frame,
// jewels, crash holders, effects); the level's controllers on their objects (GameController with
// PLayerInfo, GribManager, JewelSpawner, Supporter, SpawnController, EffectSpawner, Timer) with their
// templates and sprite tables; the touch blocker, the selection marker, the keyboard cursor, the red glass,
// the lock waits and the win finale. It then hands the controllers to BuildPlayHud, BuildCharacters and
// BuildBoosters and adds the first-level popup, the introduction card and the broken-level notice. Called
// through Screens.cpp when the play screen loads, and by the tests' play fixture and the board benchmark.

#include "layouts/PlayLayout.hpp"

#include "board/BoardGrid.hpp"
#include "board/GribManager.hpp"
#include "board/JewelSpawner.hpp"
#include "board/SpawnController.hpp"
#include "board/Supporter.hpp"
#include "engine/Animation.hpp"
#include "engine/AnimationClip.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Button.hpp"
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/ClipArea.hpp"
#include "engine/Image.hpp"
#include "engine/Messages.hpp"
#include "engine/PixelGrid.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Text.hpp"
#include "engine/World.hpp"
#include "layouts/BoardCursor.hpp"
#include "layouts/BoardTemplates.hpp"
#include "layouts/BoosterLayout.hpp"
#include "layouts/CellMask.hpp"
#include "layouts/CharacterLayout.hpp"
#include "layouts/EffectTemplates.hpp"
#include "layouts/FrameTemplates.hpp"
#include "layouts/LastCells.hpp"
#include "layouts/LockWait.hpp"
#include "layouts/PlayHud.hpp"
#include "layouts/SpriteNames.hpp"
#include "layouts/UiBuild.hpp"
#include "layouts/WinFinale.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "play/PlayQueries.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/IntroCard.hpp"
#include "rules/Introductions.hpp"
#include "rules/Timer.hpp"
#include "shell/AutoStretchSprite.hpp"
#include "shell/SetBackground.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace glimmerix {

namespace {

constexpr float CAMERA_DEPTH = -10;
constexpr eng::Color CAMERA_BACKGROUND{0.05f, 0.04f, 0.1f, 1};
// The same 3 to 5 shape as the 480 by 800 interface, so one world unit matches 80 layout units.
constexpr float VIEW_WIDTH = 6;
constexpr float VIEW_HEIGHT = 10;
constexpr int BACKGROUND_ORDER = -10;
// In front of every jewel, so a touch on the board finds the blocker first.
constexpr float BLOCKER_DEPTH = -1;
// Added once to the whole width and height, so the area reaches a quarter of a cell past the board
// on each side.
constexpr float BLOCKER_MARGIN = 0.5f;
// The selection marker frames the chosen cell in front of its jewel and of
// the ice and lock over it, and breathes.
constexpr float SELECTOR_SIZE = 1.0f;
constexpr int SELECTOR_ORDER = OVERLAY_ORDER + 1;
constexpr const char* SELECTOR_CLIP = "Selected";
constexpr float SELECTOR_BEAT = 0.7f;
constexpr float SELECTOR_SWELL = 1.08f;
constexpr eng::Color RED_GLASS{1, 0.15f, 0.1f, 0};
constexpr float RED_GLASS_PEAK = 0.22f;
constexpr float RED_GLASS_TIME = 0.3f;

constexpr float TITLE_FONT = 34;
constexpr float BODY_FONT = 20;
constexpr eng::Vec2 POPUP_SIZE{420, 340};
constexpr eng::Vec2 WIDE_BUTTON{200, 72};
// An introduction card's picture: a few cells of the pattern it brings.
constexpr float CARD_CELL = 22;
constexpr eng::Vec2 CARD_PICTURE_CENTRE{0, 30};
constexpr eng::Vec2 SCREEN_SIZE{480, 800};

// Plain pointers to objects made through TheWorld(); the struct owns nothing. Everything in it
// except the board itself is a child of the board.
struct BoardParents {
    eng::SceneObject* board;
    eng::SceneObject* cells;
    eng::SceneObject* frame;
    eng::SceneObject* jewels;
    eng::SceneObject* crashes;
    eng::SceneObject* effects;
};

// The controllers the rest of the screen is wired to.
struct Controllers {
    GameController* game;
    PLayerInfo* info;
    EffectSpawner* effects;
    Timer* timer;
    JewelSpawner* spawner;
};

eng::SceneObject& Node(const char* name, eng::SceneObject* parent = nullptr)
{
    return TheWorld().Create(name, parent);
}

eng::SceneObject& BuildCamera()
{
    eng::SceneObject& camera = Node("Main Camera");
    camera.SetLocalPosition({0, 0, CAMERA_DEPTH});
    camera.AddComponent<eng::Camera>().background = CAMERA_BACKGROUND;
    return camera;
}

// It goes where the camera looks, which a tall screen moves down.
void BuildBackground(eng::SceneObject& camera)
{
    eng::SceneObject& background = Node("Background", &camera);
    auto& picture = background.AddComponent<eng::SpriteRenderer>(sprites::BACKGROUNDS[0], BACKGROUND_ORDER);
    picture.size = {VIEW_WIDTH, VIEW_HEIGHT};
    background.AddComponent<SetBackground>().Background.assign(sprites::BACKGROUNDS.begin(), sprites::BACKGROUNDS.end());
    background.AddComponent<AutoStretchSprite>();
}

// What is drawn under the object shows only over the board's cells.
void Masked(eng::SceneObject& object)
{
    object.AddComponent<eng::ClipArea>();
    object.AddComponent<CellMask>();
}

BoardParents BuildBoard()
{
    eng::SceneObject& board = Node("Board");
    board.SetLocalPosition({BOARD_ORIGIN_X, BOARD_ORIGIN_Y, 0});
    board.SetLocalScale({BOARD_SCALE, BOARD_SCALE, 1});
    // Whole-pixel cells at every window size, so every tile, jewel and frame
    // piece is blitted as drawn.
    board.AddComponent<eng::PixelGrid>().centre = {BOARD_MIDDLE_X, BOARD_MIDDLE_Y};
    eng::SceneObject& cells = Node("Cells", &board);
    eng::SceneObject& frame = Node("Border", &board);
    eng::SceneObject& jewels = Node("Jewels", &board);
    Masked(jewels);
    return {&board, &cells, &frame, &jewels, &Node("JewelCrash", &board), &Node("Effects", &board)};
}

template <class T>
T& Controller(const char* name)
{
    return Node(name).AddComponent<T>();
}

// Creates the controllers and fills in what they need from the board's parents. Only those that
// later builders use are returned; the grid, the supporter and the drop controller are wired here
// and go no further than this function.
Controllers BuildControllers(const BoardParents& board)
{
    Controllers made{};
    eng::SceneObject& gameObject = Node("GameController");
    made.game = &gameObject.AddComponent<GameController>();
    made.info = &gameObject.AddComponent<PLayerInfo>();

    auto& grid = Controller<GribManager>("GribManager");
    grid.GribParent = board.cells;
    // The template function itself is stored, not its result, so GribManager can make a cell
    // whenever it needs one. The jewel, colour bomb and star templates below work the same way.
    grid.CellPrefab = CellTemplate;
    grid.CellSprite.assign(sprites::CELLS.begin(), sprites::CELLS.end());
    grid.BorderParent = board.frame;
    grid.border = FrameEdgeTemplates();
    grid.corner = FrameCornerTemplates();

    auto& spawner = Controller<JewelSpawner>("JewelSpawner");
    spawner.JewelParent = board.jewels;
    spawner.JewelObject = JewelTemplate;
    spawner.JewelColor = ColorBombTemplate;
    spawner.Star = StarTemplate;
    spawner.JewelSprite.assign(sprites::JEWELS.begin(), sprites::JEWELS.end());
    made.spawner = &spawner;

    Controller<Supporter>("Supporter");
    auto& drop = Controller<SpawnController>("SpawnController");
    // Off until a destruction arms it: a cycle before the board exists would find no tables.
    drop.SetEnabled(false);
    // The component starts disabled, so the game keeps this pointer in order to reach it.
    made.game->drop = &drop;

    made.effects = &Controller<EffectSpawner>("EffectSpawner");
    made.effects->parent = board.effects;
    made.effects->JewelCrashParent = board.crashes;
    made.effects->EffectPrefabs = PlayEffectTemplates();

    made.timer = &Controller<Timer>("Timer");
    return made;
}

void BuildTouchBlocker(const BoardParents& board, Timer& timer)
{
    eng::SceneObject& blocker = Node("NoSelect", board.board);
    // Half of the last column and row is the board's centre. Dividing by 2.0f matters when the
    // last index is odd: 7 gives 3.5, where integer division would give 3 and shift the collider
    // by half a cell.
    blocker.SetLocalPosition({BOARD_RIGHT_COLUMN / 2.0f, BOARD_TOP_ROW / 2.0f, BLOCKER_DEPTH});
    blocker.AddComponent<eng::BoxCollider2D>(
        eng::Vec2{BOARD_COLUMNS + BLOCKER_MARGIN, BOARD_ROWS + BLOCKER_MARGIN});
    // The blocker is left active here, unlike the selector. The star popup and the flying star
    // copy this pointer as they are built, so it has to be set before BuildPlayHud runs.
    timer.NoSelect = &blocker;
}

void BuildSelector(const BoardParents& board, GameController& game)
{
    eng::SceneObject& marker = Node("Selector", board.board);
    marker.AddComponent<eng::SpriteRenderer>(sprites::SELECTION, SELECTOR_ORDER).size = {SELECTOR_SIZE, SELECTOR_SIZE};
    auto beat = std::make_shared<eng::AnimationClip>();
    beat->name = SELECTOR_CLIP;
    beat->length = SELECTOR_BEAT;
    beat->loop = true;
    // Swells to 1.08 at 0.35 seconds and is back at 1 by 0.7. The first and last keys are equal so
    // the loop has no jump, and both axes share them so the marker stays square.
    const std::vector<eng::Keyframe> breath{{0, 1}, {SELECTOR_BEAT / 2, SELECTOR_SWELL}, {SELECTOR_BEAT, 1}};
    beat->Curve("", eng::AnimProperty::ScaleX, breath);
    beat->Curve("", eng::AnimProperty::ScaleY, breath);
    auto& animation = marker.AddComponent<eng::Animation>();
    animation.AddClip(beat);
    animation.Play(SELECTOR_CLIP);
    marker.SetActive(false);
    game.Selector = &marker;
}

void BuildBoardCursor()
{
    eng::SceneObject& node = Node("BoardCursor");
    auto& ring = node.AddComponent<eng::SpriteRenderer>(sprites::KEY_CURSOR, EFFECT_ORDER);
    // Only the ring's renderer is off; the node stays active so that BoardCursor can run and show
    // the ring itself.
    ring.enabled = false;
    node.AddComponent<BoardCursor>().ring = &ring;
}

void BuildLockWaits(const BoardParents& board)
{
    Node("LockWaits", board.board).AddComponent<LockWait>();
}

void BuildLastCells(const BoardParents& board)
{
    Node("LastCells", board.board).AddComponent<LastCells>();
}

void BuildWinFinale(const BoardParents& board, Timer& timer)
{
    timer.boardFinale = true;
    Node("WinFinale", board.board).AddComponent<WinFinale>();
}

// A red flash over the board's cells that switches its player off at the end.
void BuildRedGlass(const BoardParents& board, EffectSpawner& effects)
{
    // The clip area goes on a parent so that it trims the glass beneath it. The glass is a plain
    // rectangle slightly larger than the board, and without the mask it would also tint holes and
    // the margin.
    eng::SceneObject& mask = Node("RedGlassMask", board.board);
    Masked(mask);
    eng::SceneObject& glass = Node("RedGlass", &mask);
    glass.SetLocalPosition({BOARD_RIGHT_COLUMN / 2.0f, BOARD_TOP_ROW / 2.0f, 0});
    auto& picture = glass.AddComponent<eng::SpriteRenderer>(sprites::PLAIN, EFFECT_ORDER);
    picture.size = {BOARD_COLUMNS + BLOCKER_MARGIN, BOARD_ROWS + BLOCKER_MARGIN};
    picture.color = RED_GLASS;
    auto flash = std::make_shared<eng::AnimationClip>();
    flash->name = EffectSpawner::GLASS_CLIP;
    flash->length = RED_GLASS_TIME;
    // Rises to 0.22 at 0.09 seconds, then fades more slowly to nothing at 0.3. It begins and ends
    // at zero, so the glass is invisible between flashes.
    flash->Curve("", eng::AnimProperty::SpriteAlpha,
        {{0, 0}, {RED_GLASS_TIME * 0.3f, RED_GLASS_PEAK}, {RED_GLASS_TIME, 0}});
    flash->Curve("", eng::AnimProperty::AnimationEnabled, {{0, 1}, {RED_GLASS_TIME, 0}});
    auto& animation = glass.AddComponent<eng::Animation>();
    animation.AddClip(flash);
    // Starts off, or the board would flash as soon as the screen opens. The effects hold the
    // Animation rather than the object, since enabling that component is what plays the flash.
    animation.enabled = false;
    effects.redglass = &animation;
}

// Unlike the HUD's Panel(), the dimming here has no button, so it does not take presses itself.
// The canvas is already hidden when returned, and callers add their texts to it afterwards.
eng::SceneObject& HiddenPanel(const char* name, int order, float height)
{
    eng::SceneObject& canvas = ui::CanvasRoot(name, order);
    ui::Picture(canvas, "Dim", {0, 0}, SCREEN_SIZE, sprites::PLAIN, ui::DIM);
    ui::Picture(canvas, "Panel", {0, 0}, {POPUP_SIZE.x, height}, sprites::PANEL);
    canvas.SetActive(false);
    return canvas;
}

using GoalLines = std::pair<std::string, std::string>;

// The map's levels are won by their cells and the star; a classic game by its target score.
GoalLines GoalOfTheMode()
{
    if (!ClassicMode()) {
        return {eng::Marked("Clear the bright cells, then"), eng::Marked("bring the star to the bottom.")};
    }
    const int32_t level = PLayerInfo::MapPlayer ? PLayerInfo::MapPlayer->Level : 1;
    return {eng::TrFormat("Score {0} points", {std::to_string(level * Timer::ClassicBaseScore)}),
            eng::Marked("before the clock runs out.")};
}

void BuildFirstLevelPopup(GameController& game)
{
    eng::SceneObject& popup = HiddenPanel("FirstLevelPopup", NOTICE_ORDER, POPUP_SIZE.y);
    ui::Label(popup, "Title", {0, 120}, {380, 50}, eng::Marked("How to play"), TITLE_FONT, ui::GOLD);
    ui::Label(popup, "Line1", {0, 60}, {380, 30}, eng::Marked("Swap two neighbouring jewels"), BODY_FONT);
    ui::Label(popup, "Line2", {0, 32}, {380, 30}, eng::Marked("to line up three of a kind."), BODY_FONT);
    const GoalLines goal = GoalOfTheMode();
    ui::Label(popup, "Line3", {0, -4}, {380, 30}, goal.first, BODY_FONT);
    ui::Label(popup, "Line4", {0, -32}, {380, 30}, goal.second, BODY_FONT);
    eng::Button& close = ui::TextButton(popup, "Close", {0, -110}, WIDE_BUTTON, sprites::BUTTON_WIDE, eng::Marked("Play"), [] {
        if (GameController::action) {
            GameController::action->HideFirstLevelPopup();
        }
    });
    ui::FocusStart(popup, close.Object());
    game.FirstLevelPopup = &popup;
}

void BuildIntroCard(GameController& game)
{
    eng::SceneObject& panel = HiddenPanel("IntroCard", NOTICE_ORDER, POPUP_SIZE.y);
    auto& card = panel.AddComponent<IntroCard>();
    card.title = &ui::Label(panel, "Title", {0, 120}, {380, 50}, "", TITLE_FONT, ui::GOLD);
    for (int row = 0; row < Introductions::PICTURE_ROWS; ++row) {
        for (int column = 0; column < Introductions::PICTURE_COLUMNS; ++column) {
            const eng::Vec2 at{
                CARD_PICTURE_CENTRE.x + CARD_CELL * static_cast<float>(column - Introductions::PICTURE_COLUMNS / 2),
                CARD_PICTURE_CENTRE.y + CARD_CELL * static_cast<float>(Introductions::PICTURE_ROWS / 2 - row)};
            card.cells.push_back(&ui::Picture(panel, "Cell", at, {CARD_CELL, CARD_CELL}, sprites::PLAIN));
            card.overlays.push_back(&ui::Picture(panel, "Overlay", at, {CARD_CELL, CARD_CELL}, sprites::PLAIN));
        }
    }
    card.line = &ui::Label(panel, "Line", {0, -45}, {400, 30}, "", BODY_FONT);
    card.pictures.assign(sprites::CELLS.begin(), sprites::CELLS.end());
    eng::Button& close = ui::TextButton(panel, "Close", {0, -110}, WIDE_BUTTON, sprites::BUTTON_WIDE, eng::Marked("Play"), [] {
        if (GameController::action) {
            GameController::action->HideIntroCard();
        }
    });
    ui::FocusStart(panel, close.Object());
    game.introCard = &card;
}

void BuildBrokenLevelNotice(GameController& game)
{
    eng::SceneObject& notice = HiddenPanel("BrokenLevelNotice", NOTICE_ORDER, 220);
    game.BrokenLevelText = &ui::Label(notice, "Title", {0, 40}, {380, 50}, "", BODY_FONT * 1.2f, ui::GOLD);
    ui::Label(notice, "Detail", {0, -20}, {380, 30}, eng::Marked("Please pick another one for now."), BODY_FONT);
    game.BrokenLevelNotice = &notice;
}

} // namespace

void BuildPlayScreen()
{
    // On a tall screen the HUD, the board and the boosters keep together
    // against the top, the room left (and the bottom banner) below.
    eng::Canvas::SetAnchor(eng::Canvas::Anchor::Top);
    BuildBackground(BuildCamera());
    const BoardParents board = BuildBoard();
    const Controllers play = BuildControllers(board);
    BuildTouchBlocker(board, *play.timer);
    BuildSelector(board, *play.game);
    BuildBoardCursor();
    BuildRedGlass(board, *play.effects);
    BuildLockWaits(board);
    BuildWinFinale(board, *play.timer);
    BuildLastCells(board);
    BuildPlayHud({*play.game, *play.info, *play.effects, *play.timer, *play.spawner});
    BuildCharacters(*play.effects, *play.game);
    BuildBoosters(*play.game, *play.timer);
    BuildFirstLevelPopup(*play.game);
    BuildIntroCard(*play.game);
    BuildBrokenLevelNotice(*play.game);
}

} // namespace glimmerix
