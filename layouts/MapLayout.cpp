// Builds the level map ("MapScene"): the shell's navigation object and audio players when missing; the
// camera with its CameraMovement and backdrop; the current-level marker, the scroll view, the bar of home
// and audio buttons, the dimming fade and the level popup; and the DataLoader, given the level-button
// template (MapButtonTemplate: face, number, stars, locked tap, marks) and the road, which it instantiates
// behind the loading overlay once the progress is read. Registered by Screens.cpp.

#include "layouts/MapLayout.hpp"

#include "art/catalog/MapRoad.hpp"
#include "engine/Animation.hpp"
#include "engine/AnimationClip.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Button.hpp"
#include "engine/Canvas.hpp"
#include "engine/DrawBounds.hpp"
#include "engine/Focusable.hpp"
#include "engine/Image.hpp"
#include "engine/Messages.hpp"
#include "engine/ScrollView.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Text.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"
#include "engine/WorldText.hpp"
#include "layouts/ButtonMarks.hpp"
#include "layouts/LockedTap.hpp"
#include "layouts/PopupGoal.hpp"
#include "layouts/ScreenEdge.hpp"
#include "layouts/ScreenParts.hpp"
#include "layouts/SharedObjects.hpp"
#include "layouts/SpriteNames.hpp"
#include "layouts/TouchShield.hpp"
#include "layouts/UiBuild.hpp"
#include "map/CameraMovement.hpp"
#include "map/DataLoader.hpp"
#include "map/Map.hpp"
#include "play/PlayQueries.hpp"
#include "progress/Player.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/SoundMusicButtonControll.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace glimmerix {

namespace {

// World layers of the map, back to front.
constexpr int ROAD_ORDER = 0;
constexpr int FACE_ORDER = 1;
constexpr int STAR_ORDER = 2;
constexpr int NUMBER_ORDER = 3;
constexpr int MARKER_ORDER = 5;
// Canvas layers.
constexpr int SCROLL_ORDER = 0;
constexpr int BAR_ORDER = 1;
constexpr int FADE_ORDER = 2;
constexpr int POPUP_ORDER = 3;
constexpr int LOADING_ORDER = 6;

// A level button, in world units around its position.
constexpr eng::Vec2 BUTTON_HIT{0.92f, 1.2f};
constexpr float BUTTON_HIT_Y = -0.1f;
// Everything a button draws (its face shaken, the boss mark above, the stars
// below) lies within this far of its centre, with room to spare.
constexpr eng::Vec2 BUTTON_REACH{1, 1};
constexpr float FACE_Y = 0.08f;
constexpr float NUMBER_HEIGHT = 0.34f;
constexpr float STAR_SIZE = 0.3f;
constexpr float STARS_Y = -0.43f;
constexpr float MIDDLE_STAR_DROP = 0.05f;
constexpr float STAR_STEP = 0.28f;
// A locked button's own collider, just behind the button's: it only takes the
// presses the button's collider, off while the level is locked, does not.
constexpr float LOCKED_HIT_DEPTH = 0.01f;
constexpr float SHAKE_TIME = 0.36f;
constexpr float SHAKE_DISTANCE = 0.08f;
// Over the face of a boss level's button.
constexpr float BOSS_MARK_Y = 0.5f;
constexpr float BOSS_MARK_HEIGHT = 0.2f;
constexpr eng::Color BOSS_MARK_COLOUR{1, 0.35f, 0.3f, 1};
// Under a locked level's lock, where an open level shows its stars.
constexpr float LOCKED_NUMBER_Y = -0.42f;
constexpr float LOCKED_NUMBER_HEIGHT = 0.2f;
constexpr eng::Color LOCKED_NUMBER_COLOUR{0.85f, 0.85f, 0.95f, 0.8f};

// The road's pictures are drawn for the map's spacing, through the faces' middles.
static_assert(art::ROAD_COLUMNS == DataLoader::MAP_COLUMNS && art::ROAD_STEP == DataLoader::COLUMN_STEP &&
              art::ROAD_ROW_STEP == DataLoader::ROW_STEP);
constexpr int MAP_ROWS = DataLoader::LEVEL_COUNT / DataLoader::MAP_COLUMNS;
static_assert(MAP_ROWS * DataLoader::MAP_COLUMNS == DataLoader::LEVEL_COUNT);

// The marker: a pin bobbing over the current level's button.
constexpr eng::Vec2 PIN_SIZE{0.56f, 0.7f};
constexpr float PIN_PICTURE_Y = -0.37f;
constexpr float BOB_HEIGHT = 0.12f;
constexpr float BOB_TIME = 1.0f;

// The bar across the top of the screen, in canvas units.
constexpr float BAR_Y = 352;
constexpr eng::Vec2 BAR_BUTTON{66, 66};
constexpr float HOME_X = -196;
constexpr float MUSIC_X = 124;
constexpr float SOUND_X = 196;
constexpr eng::Vec2 RIBBON_SIZE{240, 48};
constexpr float RIBBON_X = -38;
constexpr float RIBBON_FONT = 22;
// World colliders take presses whatever interface lies over them, so the
// bar, and the dimming layer while it is shown, have colliders of their own
// in front of the buttons (the camera stands 10 units before them).
constexpr float BAR_SHIELD_Y = 4.55f;
constexpr eng::Vec2 BAR_SHIELD_SIZE{8, 0.95f};
constexpr eng::Vec2 FADE_SHIELD_SIZE{20, 20};
constexpr float SHIELD_DEPTH = 9;

// The popup.
constexpr eng::Vec2 POPUP_SIZE{400, 400};
constexpr float POPUP_STAR = 72;
constexpr float POPUP_STARS_Y = 62;
constexpr float POPUP_MIDDLE_STAR_RISE = 18;
constexpr float POPUP_STAR_STEP = 90;
constexpr float LEVEL_Y = 148;
constexpr float LEVEL_FONT = 36;
constexpr float CAPTION_FONT = 20;
constexpr float SCORE_FONT = 30;
constexpr eng::Vec2 POPUP_PLAY{224, 80};
constexpr float POPUP_PLAY_Y = -128;
constexpr eng::Vec2 POPUP_CLOSE{64, 64};
constexpr float POPUP_CLOSE_AT = 170;
// What every map level asks, between the best score and Play.
constexpr float GOAL_Y = -74;
constexpr float GOAL_FONT = 15;
constexpr float POP_TIME = 0.26f;
constexpr float POP_START = 0.6f;
constexpr float POP_OVERSHOOT = 1.06f;

constexpr float LOADING_TITLE_Y = 90;
constexpr float LOADING_BAR_Y = -262;
constexpr float VIEW_HEIGHT = 800;

eng::SpriteRenderer& WorldPicture(eng::SceneObject& parent, const char* name, const char* sprite, int order,
    eng::Vec3 at, eng::Vec2 size = {1, 1})
{
    eng::SceneObject& object = TheWorld().Create(name, &parent);
    object.SetLocalPosition(at);
    auto& picture = object.AddComponent<eng::SpriteRenderer>(sprite, order);
    picture.size = size;
    return picture;
}

std::shared_ptr<eng::AnimationClip> Clip(const char* name, float length, bool loop)
{
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

eng::SceneObject& BuildMarker(eng::SceneObject& parent)
{
    eng::SceneObject& marker = TheWorld().Create("StarPoint", &parent);
    // Its own player runs the glide.
    marker.AddComponent<eng::Animation>();
    eng::SceneObject& pin = TheWorld().Create("Pin", &marker);
    pin.SetLocalPosition({0, DataLoader::MARKER_REST_Y, 0});
    auto bob = Clip(DataLoader::STAR_POINT_CLIP, BOB_TIME, true);
    const float rest = DataLoader::MARKER_REST_Y;
    bob->Curve("", eng::AnimProperty::PositionY, {{0, rest}, {BOB_TIME / 2, rest + BOB_HEIGHT}, {BOB_TIME, rest}});
    pin.AddComponent<eng::Animation>().AddClip(bob);
    WorldPicture(pin, "Picture", sprites::MAP_MARKER, MARKER_ORDER, {0, PIN_PICTURE_Y, 0}, PIN_SIZE);
    return marker;
}

eng::ScrollView& BuildScroll(CameraMovement& view)
{
    eng::SceneObject& canvas = ui::CanvasRoot("ScrollCanvas", SCROLL_ORDER);
    eng::SceneObject& area = TheWorld().Create("Scroll", &canvas);
    area.AddComponent<eng::UiRect>(eng::Vec2{eng::Canvas::REFERENCE_WIDTH, VIEW_HEIGHT});
    auto& scroll = area.AddComponent<eng::ScrollView>();
    scroll.viewHeight = VIEW_HEIGHT;
    const float lowestView = DataLoader::ButtonPosition(DataLoader::LEVEL_COUNT - 1).y + DataLoader::MARKER_LIFT;
    scroll.contentHeight = VIEW_HEIGHT + CameraMovement::ScrollRange(lowestView, view.distance);
    CameraMovement* camera = &view;
    scroll.onValueChanged = [camera](float) { camera->CameraPosUpdate(); };
    return scroll;
}

// A collider that moves with the camera in front of the level buttons.
eng::BoxCollider2D& Shield(eng::SceneObject& cameraObject, const char* name, eng::Vec2 at, eng::Vec2 size)
{
    eng::SceneObject& shield = TheWorld().Create(name, &cameraObject);
    shield.SetLocalPosition({at.x, at.y, SHIELD_DEPTH});
    return shield.AddComponent<eng::BoxCollider2D>(size);
}

eng::Image& ToggleImage(const eng::Button& button)
{
    return *button.Object().GetComponent<eng::Image>();
}

// The bar keeps to the top of the screen, below the top banner while one shows.
void BuildBar(eng::SceneObject& cameraObject)
{
    eng::BoxCollider2D& shield = Shield(cameraObject, "BarShield", {0, BAR_SHIELD_Y}, BAR_SHIELD_SIZE);

    eng::SceneObject& bar = TheWorld().Create("Bar", &ui::CanvasRoot("BarCanvas", BAR_ORDER));
    auto& edge = bar.AddComponent<ScreenEdge>();
    edge.edge = ScreenEdge::Edge::Top;
    edge.worldTwin = &shield.Object();
    ui::TextButton(bar, "Home", {HOME_X, BAR_Y}, BAR_BUTTON, sprites::BUTTON_HOME, "", [] {
        if (ButtonActionController::Click) {
            ButtonActionController::Click->HomeScene();
        }
    });
    ui::Picture(bar, "Ribbon", {RIBBON_X, BAR_Y}, RIBBON_SIZE, sprites::RIBBON);
    ui::Label(bar, "Caption", {RIBBON_X, BAR_Y}, RIBBON_SIZE, eng::Marked("Levels"), RIBBON_FONT);

    auto& audio = TheWorld().Create("MapAudio").AddComponent<SoundMusicButtonControll>();
    SoundMusicButtonControll* toggles = &audio;
    audio.Music = &ToggleImage(ui::TextButton(bar, "Music", {MUSIC_X, BAR_Y}, BAR_BUTTON,
        sprites::TOGGLES[ButtonActionController::MUSIC_ON], "", [toggles] { toggles->BMusic(); }));
    audio.Sound = &ToggleImage(ui::TextButton(bar, "Sound", {SOUND_X, BAR_Y}, BAR_BUTTON,
        sprites::TOGGLES[ButtonActionController::SOUND_ON], "", [toggles] { toggles->BSound(); }));
}

// Children in the order the map camera reads them: panel, three stars, best
// score caption and value, level caption and number, play, close; then the goal.
eng::SceneObject& BuildPopup(CameraMovement& view)
{
    eng::SceneObject& canvas = ui::CanvasRoot("PopupCanvas", POPUP_ORDER);
    eng::SceneObject& popup = TheWorld().Create("PopUp", &canvas);
    ui::Picture(popup, "Panel", {0, 0}, POPUP_SIZE, sprites::PANEL);
    for (int k = 0; k < CameraMovement::STAR_COUNT; ++k) {
        const float x = POPUP_STAR_STEP * static_cast<float>(k - 1);
        const float rise = k == 1 ? POPUP_MIDDLE_STAR_RISE : 0;
        ui::Picture(popup, "Star", {x, POPUP_STARS_Y + rise}, {POPUP_STAR, POPUP_STAR}, sprites::STAR_EMPTY);
    }
    ui::Label(popup, "BestCaption", {0, -2}, {300, 30}, eng::Marked("Best score"), CAPTION_FONT);
    ui::Label(popup, "Best", {0, -38}, {300, 40}, "0", SCORE_FONT, ui::GOLD);
    ui::Label(popup, "LevelCaption", {-46, LEVEL_Y}, {100, 48}, eng::Marked("Level"), LEVEL_FONT, ui::GOLD).align =
        eng::TextAlign::Right;
    ui::Label(popup, "LevelNumber", {66, LEVEL_Y}, {100, 48}, "01", LEVEL_FONT, ui::GOLD).align = eng::TextAlign::Left;
    CameraMovement* camera = &view;
    eng::Button& play = ui::TextButton(popup, "Play", {0, POPUP_PLAY_Y}, POPUP_PLAY, sprites::BUTTON_WIDE, eng::Marked("Play"),
                                       [camera] { camera->ArcadeScene(); });
    ui::FocusStart(popup, play.Object());
    ui::TextButton(popup, "Close", {POPUP_CLOSE_AT, POPUP_CLOSE_AT}, POPUP_CLOSE, sprites::BUTTON_CLOSE, "",
        [camera] { camera->UnfreezeMap(); });
    popup.AddComponent<PopupGoal>().line =
        &ui::Label(popup, "Goal", {0, GOAL_Y}, {340, 24}, PopupGoal::CELLS_GOAL, GOAL_FONT);

    auto pop = Clip(CameraMovement::POPUP_CLIP, POP_TIME, false);
    const std::vector<eng::Keyframe> keys = {{0, POP_START}, {POP_TIME * 0.7f, POP_OVERSHOOT}, {POP_TIME, 1}};
    pop->Curve("", eng::AnimProperty::ScaleX, keys);
    pop->Curve("", eng::AnimProperty::ScaleY, keys);
    popup.AddComponent<eng::Animation>().AddClip(pop);
    popup.SetActive(false);
    return popup;
}

eng::SceneObject& BuildLoadingOverlay(DataLoader& loader)
{
    eng::SceneObject& overlay = ui::CanvasRoot("LoadingParent", LOADING_ORDER);
    ui::TouchSink(overlay, "Cover", screen::NIGHT);
    screen::Title(overlay, LOADING_TITLE_Y);
    loader.processbar = &screen::LoadingBar(overlay, LOADING_BAR_Y, eng::Marked("Opening the map..."));
    return overlay;
}

// After the button's own children, whose order the map relies on.
void AddLockedTap(eng::SceneObject& root)
{
    eng::SceneObject& hit = TheWorld().Create("LockedHit", &root);
    hit.SetLocalPosition({0, 0, LOCKED_HIT_DEPTH});
    hit.AddComponent<eng::BoxCollider2D>(BUTTON_HIT).offset = {0, BUTTON_HIT_Y};
    hit.AddComponent<LockedTap>();
    auto shake = Clip(LockedTap::SHAKE_CLIP, SHAKE_TIME, false);
    const float step = SHAKE_TIME / 6;
    shake->Curve("Face", eng::AnimProperty::PositionX,
        {{0, 0}, {step, SHAKE_DISTANCE}, {step * 2, -SHAKE_DISTANCE}, {step * 3, SHAKE_DISTANCE * 0.7f},
            {step * 4, -SHAKE_DISTANCE * 0.7f}, {step * 5, SHAKE_DISTANCE * 0.3f}, {SHAKE_TIME, 0}});
    root.AddComponent<eng::Animation>().AddClip(shake);
}

eng::WorldText& Mark(eng::SceneObject& root, const char* name, float y, float height, eng::Color colour)
{
    eng::SceneObject& object = TheWorld().Create(name, &root);
    object.SetLocalPosition({0, y, 0});
    auto& text = object.AddComponent<eng::WorldText>();
    text.height = height;
    text.color = colour;
    text.sortingOrder = NUMBER_ORDER;
    text.enabled = false;
    return text;
}

void AddButtonMarks(eng::SceneObject& root)
{
    auto& marks = root.AddComponent<ButtonMarks>();
    marks.boss = &Mark(root, "BossMark", BOSS_MARK_Y, BOSS_MARK_HEIGHT, BOSS_MARK_COLOUR);
    marks.boss->text = eng::Tr(ButtonMarks::BOSS_WORD);
    marks.lockedNumber = &Mark(root, "LockedNumber", LOCKED_NUMBER_Y, LOCKED_NUMBER_HEIGHT, LOCKED_NUMBER_COLOUR);
}

// The index of the highest open level, -1 if none is.
int Reach(const std::vector<std::shared_ptr<Player>>& levels)
{
    for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i) {
        const auto& level = levels[static_cast<size_t>(i)];
        if (level && !level->Locked) {
            return i;
        }
    }
    return -1;
}

// One trail a row and one bend down to the next, lit up to the highest open level.
void BuildRoad(eng::SceneObject& root)
{
    root.SetName("Road");
    const int reach = Reach(DataLoader::MyData);
    for (int row = 0; row < MAP_ROWS; ++row) {
        const int first = row * DataLoader::MAP_COLUMNS;
        const eng::Vec2 start = DataLoader::ButtonPosition(first);
        const float middle = start.x + art::TRAIL_LENGTH / 2;
        const float line = start.y + FACE_Y;
        const int walked = std::clamp(reach - first, 0, DataLoader::MAP_COLUMNS - 1);
        WorldPicture(root, "Trail", sprites::MAP_TRAILS[static_cast<size_t>(walked)], ROAD_ORDER, {middle, line, 0},
            {art::TRAIL_LENGTH, art::ROAD_HEIGHT});
        if (row + 1 < MAP_ROWS) {
            const bool bendWalked = reach >= first + DataLoader::MAP_COLUMNS;
            WorldPicture(root, "Bend", sprites::MAP_BENDS[bendWalked ? 1 : 0], ROAD_ORDER,
                {middle, line - art::ROAD_ROW_STEP / 2, 0}, {art::BEND_WIDTH, art::BEND_HEIGHT});
        }
    }
}

} // namespace

void MapButtonTemplate(eng::SceneObject& root)
{
    root.SetName("Map");
    root.AddComponent<eng::BoxCollider2D>(BUTTON_HIT).offset = {0, BUTTON_HIT_Y};
    root.AddComponent<eng::Focusable>();
    root.AddComponent<Map>();
    root.AddComponent<eng::DrawBounds>(eng::Vec2{-BUTTON_REACH.x, -BUTTON_REACH.y}, BUTTON_REACH);
    WorldPicture(root, "Face", sprites::MAP_PICTURES[DataLoader::OPEN_FACE], FACE_ORDER, {0, FACE_Y, 0})
        .Object()
        .SetLocalScale({Map::FACE_SCALE, Map::FACE_SCALE, 1});
    eng::SceneObject& number = TheWorld().Create("Number", &root);
    number.SetLocalPosition({0, FACE_Y, 0});
    auto& text = number.AddComponent<eng::WorldText>();
    text.height = NUMBER_HEIGHT;
    text.sortingOrder = NUMBER_ORDER;
    for (int k = 0; k < Map::STAR_COUNT; ++k) {
        const float drop = k == 1 ? MIDDLE_STAR_DROP : 0;
        WorldPicture(root, "Star", sprites::STAR_EMPTY, STAR_ORDER,
            {STAR_STEP * static_cast<float>(k - 1), STARS_Y - drop, 0}, {STAR_SIZE, STAR_SIZE});
    }
    AddLockedTap(root);
    AddButtonMarks(root);
}

void BuildMapScreen()
{
    BuildNavigation();
    BuildAudioPlayers();
    BuildAdController();
    eng::SceneObject& cameraObject = screen::Camera();
    auto& view = cameraObject.AddComponent<CameraMovement>();
    screen::Backdrop(sprites::BACKGROUNDS[0], &cameraObject);

    eng::SceneObject& mapParent = TheWorld().Create("MapParent");
    view.StarPoint = &BuildMarker(mapParent);
    view.star = {sprites::STAR_EARNED, sprites::STAR_EMPTY};
    view.container = &BuildScroll(view);
    BuildBar(cameraObject);

    eng::SceneObject& fade = ui::TouchSink(ui::CanvasRoot("FadeCanvas", FADE_ORDER), "Fade");
    fade.AddComponent<TouchShield>().shield = &Shield(cameraObject, "FadeShield", {0, 0}, FADE_SHIELD_SIZE);
    view.fade = &fade;
    view.PopUp = &BuildPopup(view);

    auto& loader = TheWorld().Create("DataLoader").AddComponent<DataLoader>();
    loader.map = MapButtonTemplate;
    loader.road = BuildRoad;
    loader.mapParent = &mapParent;
    loader.fade = &fade;
    std::copy(sprites::MAP_PICTURES.begin(), sprites::MAP_PICTURES.end(), loader.MapSprite.begin());
    loader.LoadingParent = &BuildLoadingOverlay(loader);
}

} // namespace glimmerix
