/*
 * Ties the map screen's camera to its scroll list and runs the popup that shows a chosen level.
 * The stored position of the last button sets the list at the start, and the camera's height is
 * then worked out from the list, with the sound and music objects moved along to the same point.
 * Opening the popup freezes the map through a click flag shared with DataLoader, and closing it
 * lifts the freeze.
 */
#include "map/CameraMovement.hpp"

#include "engine/Animation.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/PublishedInstance.hpp"
#include "engine/ScrollView.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "map/DataLoader.hpp"
#include "progress/StoredKeys.hpp"
#include "services/AdController.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/MusicController.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundController.hpp"
#include "shell/TallScreen.hpp"

#include <algorithm>
#include <cstdio>

namespace glimmerix {

namespace {

// Null when either the child or the component is absent, so callers can skip that part of the
// popup.
template <class T>
T* ComponentOfChild(const eng::SceneObject& parent, int child)
{
    const eng::SceneObject* part = parent.Child(child);
    return part ? part->GetComponent<T>() : nullptr;
}

// "01", "12", "720".
std::string TwoDigits(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

void Follow(eng::Ref<eng::SceneObject>& player, eng::Vec3 at)
{
    if (eng::SceneObject* object = player.Get()) {
        object->SetWorldPosition(at);
    }
}

} // namespace

void CameraMovement::Awake()
{
    eng::Publish(mcamera, *this);
    TallScreen::Apply(Object().GetComponent<eng::Camera>());
}

void CameraMovement::OnDestroy()
{
    eng::ForgetInstance(mcamera, *this);
}

void CameraMovement::Start()
{
    eng::World& world = eng::Engine::Current().GetWorld();
    // Both objects are looked up before setLastpos, which already moves them to the camera.
    soundObject = world.FindByName(SOUND_OBJECT);
    MusicObject = world.FindByName(MUSIC_OBJECT);
    setLastpos();
    SetPoint();
    if (AdController* ads = AdController::WithPromo()) {
        ads->LoadPromdTopBanner();
        ads->HidePromoBanner();
    }
    PlayBGmusic();
}

void CameraMovement::Update()
{
    if (!eng::Input::BackPressed()) {
        return;
    }
    // Back closes an open popup first; it takes a second press to leave for the home screen.
    if (isPopup) {
        UnfreezeMap();
    } else if (ButtonActionController::Click) {
        ButtonActionController::Click->HomeScene();
    }
}

float CameraMovement::ContentTop() const
{
    return -CONTENT_OFFSET - TOP_ROWS_VIEW / distance;
}

float CameraMovement::ContentY() const
{
    // Without a list the content counts as unscrolled, which puts the camera at TOP_ROWS_VIEW.
    return (container ? container->ContentPosition() : 0) + ContentTop();
}

void CameraMovement::SetContentY(float y)
{
    if (container) {
        container->SetContentPosition(y - ContentTop());
    }
}

float CameraMovement::ScrollRange(float lowestView, float scrollDistance)
{
    // The list position at which the camera has come down to lowestView: position 0 shows
    // TOP_ROWS_VIEW, and each unit lowers the camera by scrollDistance. A drop of 30 at a distance
    // of 5 needs a range of 6.
    return (TOP_ROWS_VIEW - lowestView) / scrollDistance;
}

void CameraMovement::RememberButton(eng::Vec2 position)
{
    eng::SettingsStore& store = eng::SettingsStore::Current();
    store.SetFloat(StoredKeys::LAST_POS, position.y + DataLoader::MARKER_LIFT);
    store.SetFloat(StoredKeys::LAST_POS_X, position.x);
}

void CameraMovement::CameraPosUpdate()
{
    eng::SceneObject& camera = Object();
    eng::Vec3 at = camera.LocalPosition();
    // The inverse of the conversion in setLastpos: content at -CONTENT_OFFSET - lp / distance puts
    // the camera back at a height of lp.
    at.y = -distance * (ContentY() + CONTENT_OFFSET);
    camera.SetLocalPosition(at);
    if (setstate) {
        movement = true;
    }
    const eng::Vec3 eye = camera.WorldPosition();
    Follow(soundObject, eye);
    Follow(MusicObject, eye);
}

void CameraMovement::setLastpos()
{
    float lp = eng::SettingsStore::Current().GetFloat(StoredKeys::LAST_POS, StoredKeys::LAST_POS_DEFAULT);
    // Buttons in the top rows share one view. The match is exact, so a stored height that differs
    // even slightly from the listed ones is used as it is.
    if (std::find(TOP_ROWS_POSITIONS.begin(), TOP_ROWS_POSITIONS.end(), lp) != TOP_ROWS_POSITIONS.end()) {
        lp = TOP_ROWS_VIEW;
    }
    SetContentY(-CONTENT_OFFSET - lp / distance);
    CameraPosUpdate();
}

void CameraMovement::SetPoint()
{
    if (!StarPoint) {
        return;
    }
    eng::SettingsStore& store = eng::SettingsStore::Current();
    // Takes the stored height itself, not the shared top view, so the marker stays at its own
    // button.
    StarPoint->SetLocalPosition({store.GetFloat(StoredKeys::LAST_POS_X, StoredKeys::LAST_POS_X_DEFAULT),
        store.GetFloat(StoredKeys::LAST_POS, StoredKeys::LAST_POS_DEFAULT), StarPoint->WorldPosition().z});
}

void CameraMovement::PopUpShow(std::shared_ptr<Player> _map)
{
    if (!_map) {
        return;
    }
    // Set even when there is no PopUp object, so that Back can still lift the freeze made here.
    isPopup = true;
    FreezeMap();
    map = std::move(_map);
    if (!PopUp) {
        return;
    }
    for (int k = 0; k < STAR_COUNT; ++k) {
        if (auto* image = ComponentOfChild<eng::Image>(*PopUp, FIRST_STAR_CHILD + k)) {
            // With 2 stars, k of 0 and 1 get the earned picture and the remaining ones the missed
            // picture.
            image->sprite = star[static_cast<size_t>(k < map->Stars ? EARNED_STAR : MISSED_STAR)];
        }
    }
    if (auto* score = ComponentOfChild<eng::Text>(*PopUp, SCORE_CHILD)) {
        score->text = std::to_string(map->HightScore);
    }
    if (auto* level = ComponentOfChild<eng::Text>(*PopUp, LEVEL_CHILD)) {
        level->text = TwoDigits(map->Level);
    }
    if (auto* animation = PopUp->GetComponent<eng::Animation>()) {
        animation->enabled = true;
        if (animation->HasClip(POPUP_CLIP)) {
            animation->Play(POPUP_CLIP);
        }
    }
    // Shown last, once the stars, score and level are those of the new record.
    SetShown(PopUp, true);
}

void CameraMovement::FreezeMap()
{
    // Stays off until UnfreezeMap, the counterpart that must follow.
    DataLoader::enableclick = false;
    SetShown(fade, true);
}

void CameraMovement::UnfreezeMap()
{
    SoundController::PlayClick();
    SetShown(PopUp, false);
    isPopup = false;
    DataLoader::enableclick = true;
    SetShown(fade, false);
}

void CameraMovement::ArcadeScene()
{
    // The record outlives the popup, so this starts the level shown last and does nothing before
    // the first one.
    if (map && ButtonActionController::Click) {
        ButtonActionController::Click->ArcadeScene(map);
    }
}

void CameraMovement::PlayBGmusic()
{
    if (MusicObject && MusicController::Music) {
        MusicController::Music->PlayHomeMusic();
    }
}

} // namespace glimmerix
