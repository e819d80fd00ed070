/*
 * Runs the start-up of the level map as one routine: it works out the button positions, reads the
 * progress, builds the buttons, then either settles on the map or glides the marker to a newly
 * reached level and shows its popup. One index means the same level in mappos, MyData and listmap.
 * The camera and its marker are reached through CameraMovement::mcamera; without them the popup
 * and marker steps are skipped. MyData has to be loaded before the buttons are built, because each
 * button is handed its record from it.
 */
#include "map/DataLoader.hpp"

#include "engine/Animation.hpp"
#include "engine/Engine.hpp"
#include "engine/Image.hpp"
#include "engine/PublishedInstance.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Time.hpp"
#include "engine/WorldText.hpp"
#include "map/CameraMovement.hpp"
#include "map/Map.hpp"
#include "progress/PlayerUtils.hpp"
#include "progress/StoredKeys.hpp"
#include "shell/PlayerSettings.hpp"
#include "shell/Shown.hpp"

namespace glimmerix {

namespace {

constexpr float NORMAL_TIME = 1;

eng::SceneObject* Marker()
{
    return CameraMovement::mcamera ? CameraMovement::mcamera->StarPoint : nullptr;
}

eng::SceneObject* MarkerPin()
{
    eng::SceneObject* marker = Marker();
    return marker ? marker->Child(0) : nullptr;
}

void StartMarkerIdle()
{
    eng::SceneObject* pin = MarkerPin();
    if (auto* animation = pin ? pin->GetComponent<eng::Animation>() : nullptr) {
        animation->enabled = true;
        animation->Play(DataLoader::STAR_POINT_CLIP);
    }
}

// Turns away PAST_LAST_LEVEL, which equals LEVEL_COUNT and has no button, so an accepted index can
// go straight into listmap and MyData.
bool IsArrival(int index)
{
    return index >= 0 && index < DataLoader::LEVEL_COUNT;
}

} // namespace

// Index 7 gives column 2 and row 1, hence x = -2 + 2 = 0 and y = 3 - 1.5 = 1.5.
eng::Vec2 DataLoader::ButtonPosition(int index)
{
    const int column = index % MAP_COLUMNS;
    const int row = index / MAP_COLUMNS;
    return {FIRST_X + COLUMN_STEP * static_cast<float>(column), FIRST_Y - ROW_STEP * static_cast<float>(row)};
}

void DataLoader::Awake()
{
    // Level buttons look up their sprites through Data, so it has to be set before insmap runs.
    eng::Publish(Data, *this);
}

void DataLoader::Start()
{
    eng::Time::SetScale(NORMAL_TIME);
    // Sized up front because insmap stores by index and does not append.
    listmap.assign(LEVEL_COUNT, nullptr);
    ProgressList::SeedFirstUse();
    StartRoutine(MapButtonDrawer());
}

void DataLoader::OnDestroy()
{
    eng::ForgetInstance(Data, *this);
}

void DataLoader::SetBar(float fill)
{
    if (processbar) {
        processbar->SetFillAmount(fill);
    }
}

eng::Routine DataLoader::MapButtonDrawer()
{
    enableclick = false;
    MapPosD();
    SetBar(POSITIONS_READY);
    co_await eng::WaitSeconds(LOADING_PAUSE);
    MyData = PlayerUtils().Load();
    SetBar(PROGRESS_READY);
    co_await eng::WaitSeconds(LOADING_PAUSE);
    BuildButtons();
    // Copied once, so the glide and the popup after it concern the same level even if the shared
    // index changes during the wait.
    const int arrival = CameraMovement::StarPointMoveIndex;
    if (!IsArrival(arrival)) {
        Settle();
        co_await eng::NextFrame{};
        co_return;
    }
    StarPointMove(arrival);
    // StarPointMove returns at once; waiting for the same glide time holds the popup back until
    // the marker's move is due to end.
    co_await eng::WaitSeconds(PlayerSettings::GlideTime(STARMOVE_TIME));
    Arrived(arrival);
    co_await eng::NextFrame{};
}

void DataLoader::BuildButtons()
{
    if (road) {
        eng::Engine::Current().GetWorld().Instantiate(road, mapParent);
    }
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        insmap(i, mappos[static_cast<size_t>(i)]);
    }
    SetBar(BAR_FULL);
    SetShown(LoadingParent, false);
    enableclick = true;
}

// No arrival from a won level: a player who has not won one yet is offered
// level 1 at once.
void DataLoader::Settle()
{
    CameraMovement* view = CameraMovement::mcamera;
    if (eng::SettingsStore::Current().GetInt(StoredKeys::LEVEL_COMPLETE, 0) == 0 && view) {
        view->PopUpShow(MyData.front());
    }
    // The dimming layer stays over the map while that popup is open.
    if (!(view && view->isPopup)) {
        SetShown(fade, false);
    }
    StartMarkerIdle();
}

void DataLoader::Arrived(int index)
{
    if (CameraMovement* view = CameraMovement::mcamera) {
        view->PopUpShow(MyData[static_cast<size_t>(index)]);
    }
    if (const eng::SceneObject* button = listmap[static_cast<size_t>(index)]) {
        CameraMovement::RememberButton(button->WorldPosition().XY());
    }
}

void DataLoader::MapPosD()
{
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        mappos[static_cast<size_t>(i)] = ButtonPosition(i);
    }
}

void DataLoader::insmap(int index, eng::Vec2 position)
{
    eng::World& world = eng::Engine::Current().GetWorld();
    tmp = &world.Instantiate(map, mapParent, {position.x, position.y, 0});
    listmap[static_cast<size_t>(index)] = tmp;
    std::string number = std::to_string(index + 1);
    if (eng::SceneObject* label = tmp->Child(Map::NUMBER_CHILD)) {
        if (auto* text = label->GetComponent<eng::WorldText>()) {
            text->text = number;
        }
    }
    tmp->SetName(std::move(number));
    if (auto* button = tmp->GetComponent<Map>()) {
        // The record has to be set first: SetMapInfo returns without drawing when it is null.
        button->map = MyData[static_cast<size_t>(index)];
        button->SetMapInfo();
    }
}

void DataLoader::StarPointMove(int index)
{
    // BuildButtons has just turned touches on; they go off again so that no level can be chosen
    // while the marker travels.
    enableclick = false;
    eng::SceneObject* marker = Marker();
    const eng::SceneObject* button = listmap[static_cast<size_t>(index)];
    if (!marker || !button) {
        return;
    }
    // For a button at (0, 1.5, 0) the target is (0, 2, -0.3). Both positions are local, so marker
    // and buttons need parents with matching frames.
    const eng::Vec3 target = button->LocalPosition() + eng::Vec3{0, MARKER_LIFT, GLIDE_DEPTH};
    eng::Animation::MoveStraight(*marker, marker->LocalPosition().XY(), target.XY(),
                                 PlayerSettings::GlideTime(STARMOVE_TIME), &target.z);
    StartRoutine(stopanimation());
}

eng::Routine DataLoader::stopanimation()
{
    if (eng::SceneObject* pin = MarkerPin()) {
        if (auto* animation = pin->GetComponent<eng::Animation>()) {
            animation->Stop();
        }
        // The pin goes back to its rest height, since the clip may have been stopped in mid-bob.
        pin->SetLocalPosition({0, MARKER_REST_Y, 0});
    }
    co_await eng::WaitSeconds(PlayerSettings::GlideTime(STARMOVE_TIME));
    StartMarkerIdle();
}

} // namespace glimmerix
