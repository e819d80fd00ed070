/*
 * Draws one level button from its progress record and turns a touch on it into that level's popup.
 * Press and release share two flags with the camera: setstate holds between them, and movement,
 * cleared on press, cancels the choice if it has become true by release. Faces and stars come from
 * the loader's MapSprite table.
 */
#include "map/Map.hpp"

#include "engine/Collider2D.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/WorldText.hpp"
#include "map/CameraMovement.hpp"
#include "map/DataLoader.hpp"
#include "shell/SoundController.hpp"

#include <algorithm>

namespace glimmerix {

namespace {

eng::SpriteRenderer* PictureOf(const eng::SceneObject& button, int child)
{
    const eng::SceneObject* part = button.Child(child);
    return part ? part->GetComponent<eng::SpriteRenderer>() : nullptr;
}

// An empty sprite name switches the picture off. With no loader published, the picture keeps the
// sprite it already has.
void Show(eng::SpriteRenderer* picture, int sprite)
{
    if (!picture) {
        return;
    }
    if (DataLoader::Data) {
        picture->sprite = DataLoader::Data->MapSprite[static_cast<size_t>(sprite)];
    }
    picture->enabled = !picture->sprite.empty();
}

void Hide(eng::SpriteRenderer* picture)
{
    if (picture) {
        picture->sprite.clear();
        picture->enabled = false;
    }
}

} // namespace

void Map::SetMapInfo()
{
    if (!map) {
        return;
    }
    eng::SceneObject& button = Object();
    const eng::SceneObject* label = button.Child(NUMBER_CHILD);
    auto* number = label ? label->GetComponent<eng::WorldText>() : nullptr;
    auto* collider = button.GetComponent<eng::Collider2D>();
    if (map->Locked) {
        Show(PictureOf(button, FACE_CHILD), DataLoader::LOCKED_FACE);
        for (int k = 0; k < STAR_COUNT; ++k) {
            Hide(PictureOf(button, FIRST_STAR_CHILD + k));
        }
        // Without its collider a locked button should get no touches, so OnPointerUp needs no lock
        // check of its own.
        if (collider) {
            collider->enabled = false;
        }
        if (number) {
            number->enabled = false;
        }
        return;
    }
    // Clamped because the count picks star slots: 2 stars fill children 2 and 3 and leave child 4
    // empty.
    const int stars = std::clamp(map->Stars, 0, STAR_COUNT);
    Show(PictureOf(button, FACE_CHILD), stars == 0 ? DataLoader::OPEN_FACE : DataLoader::STARRED_FACE);
    for (int k = 0; k < STAR_COUNT; ++k) {
        Show(PictureOf(button, FIRST_STAR_CHILD + k), k < stars ? DataLoader::EARNED_STAR : DataLoader::EMPTY_STAR);
    }
}

void Map::SetFaceHeight(float height)
{
    if (eng::SceneObject* face = Object().Child(FACE_CHILD)) {
        face->SetLocalScale({FACE_SCALE, height, 1});
    }
}

void Map::OnPointerDown()
{
    CameraMovement::setstate = true;
    CameraMovement::movement = false;
    if (DataLoader::enableclick) {
        SetFaceHeight(PRESSED_FACE_HEIGHT);
    }
}

void Map::OnPointerUp()
{
    CameraMovement::setstate = false;
    // Done even when clicks are off, as they may have been turned off since the press and the face
    // would stay squeezed.
    SetFaceHeight(FACE_SCALE);
    if (DataLoader::enableclick && !CameraMovement::movement) {
        Choose();
    }
    CameraMovement::movement = false;
}

void Map::Choose()
{
    SoundController::PlayClick();
    const eng::Vec3 at = Object().WorldPosition();
    CameraMovement::RememberButton({Object().LocalPosition().x, at.y});
    CameraMovement* view = CameraMovement::mcamera;
    if (!view) {
        return;
    }
    if (view->StarPoint) {
        view->StarPoint->SetWorldPosition(at + eng::Vec3{0, DataLoader::MARKER_LIFT, MARKER_DEPTH});
    }
    view->PopUpShow(map);
}

} // namespace glimmerix
