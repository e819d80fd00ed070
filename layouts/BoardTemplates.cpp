// The board's templates: the cell (CellObj with its picture, overlay and layer clip) and the three jewels
// (plain, colour bomb, star: JewelObj with its collider, move player and a render child holding every jewel
// clip). BuildPlayScreen (PlayLayout.cpp) hands them to GribManager and JewelSpawner, which instantiate them
// as the board is built, refilled and given power jewels.

#include "layouts/BoardTemplates.hpp"

#include "board/CellObj.hpp"
#include "board/Jewel.hpp"
#include "board/JewelObj.hpp"
#include "engine/Animation.hpp"
#include "engine/AnimationClip.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Engine.hpp"
#include "engine/SpriteRenderer.hpp"
#include "layouts/SpriteNames.hpp"
#include "play/GameController.hpp"

#include <memory>
#include <vector>

namespace glimmerix {

namespace {

using eng::AnimProperty;
using ClipList = std::vector<std::shared_ptr<const eng::AnimationClip>>;

// Clips of one layer replace each other; clips of different layers overlap.
constexpr int SCALE_LAYER = 0;
constexpr int NUDGE_LAYER = 1;
constexpr int HINT_LAYER = 2;

constexpr float APPEAR_TIME = 0.3f;
constexpr float APPEAR_OVERSHOOT = 1.15f;
constexpr float LANDING_TIME = 0.3f;
constexpr float NUDGE_TIME = 0.25f;
constexpr float NUDGE_DISTANCE = 0.25f;
constexpr float HINT_PERIOD = 1.2f;
constexpr float HINT_TILT = 12.0f;
constexpr float HINT_HOP = 0.12f;
constexpr float CELL_CHANGE_TIME = 0.3f;
// The cell's picture changes at the deepest point of its squeeze.
constexpr float CELL_CHANGE_AT = 0.12f;
constexpr float CELL_SQUEEZE = 0.8f;

std::shared_ptr<eng::AnimationClip> NewClip(const char* name, float length, int layer, bool loop = false)
{
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->layer = layer;
    clip->loop = loop;
    return clip;
}

void Scale(eng::AnimationClip& clip, std::vector<eng::Keyframe> x, std::vector<eng::Keyframe> y)
{
    clip.Curve("", AnimProperty::ScaleX, std::move(x));
    clip.Curve("", AnimProperty::ScaleY, std::move(y));
}

std::shared_ptr<eng::AnimationClip> Nudge(const char* name, float dx, float dy)
{
    auto clip = NewClip(name, NUDGE_TIME, NUDGE_LAYER);
    const float out = NUDGE_TIME * 0.4f;
    clip->Curve("", AnimProperty::PositionX, {{0, 0}, {out, dx * NUDGE_DISTANCE}, {NUDGE_TIME, 0}});
    clip->Curve("", AnimProperty::PositionY, {{0, 0}, {out, dy * NUDGE_DISTANCE}, {NUDGE_TIME, 0}});
    return clip;
}

ClipList BuildJewelClips()
{
    auto enable = NewClip(JewelObj::CLIP_ENABLE, APPEAR_TIME, SCALE_LAYER);
    Scale(*enable, {{0, 0}, {APPEAR_TIME * 0.7f, APPEAR_OVERSHOOT}, {APPEAR_TIME, 1}},
        {{0, 0}, {APPEAR_TIME * 0.7f, APPEAR_OVERSHOOT}, {APPEAR_TIME, 1}});

    auto disable = NewClip(JewelObj::CLIP_DISABLE, APPEAR_TIME, SCALE_LAYER);
    Scale(*disable, {{0, 1}, {APPEAR_TIME * 0.3f, APPEAR_OVERSHOOT}, {APPEAR_TIME, 0}},
        {{0, 1}, {APPEAR_TIME * 0.3f, APPEAR_OVERSHOOT}, {APPEAR_TIME, 0}});

    // Squashed on touching down, a small rebound, then still.
    auto bounce = NewClip(JewelObj::CLIP_BOUNCE, LANDING_TIME, SCALE_LAYER);
    Scale(*bounce, {{0, 1}, {0.08f, 1.2f}, {0.18f, 0.94f}, {LANDING_TIME, 1}},
        {{0, 1}, {0.08f, 0.78f}, {0.18f, 1.06f}, {LANDING_TIME, 1}});
    bounce->Curve("", AnimProperty::PositionY, {{0, 0}, {0.08f, -0.11f}, {0.18f, 0.03f}, {LANDING_TIME, 0}});

    // A hop and a wiggle, then a rest; only position and tilt move, which
    // stopping the hint puts back.
    auto hint = NewClip(JewelObj::CLIP_SUGGESTION, HINT_PERIOD, HINT_LAYER, true);
    hint->Curve("", AnimProperty::RotationZ,
        {{0, 0}, {0.1f, HINT_TILT}, {0.2f, -HINT_TILT}, {0.3f, HINT_TILT * 0.6f}, {0.4f, -HINT_TILT * 0.6f},
            {0.5f, 0}, {HINT_PERIOD, 0}});
    hint->Curve("", AnimProperty::PositionY,
        {{0, 0}, {0.15f, HINT_HOP}, {0.3f, 0}, {0.42f, HINT_HOP * 0.5f}, {0.55f, 0}, {HINT_PERIOD, 0}});

    return {enable, disable, bounce, hint, Nudge(JewelObj::CLIP_MOVEBACK_UP, 0, 1),
        Nudge(JewelObj::CLIP_MOVEBACK_DOWN, 0, -1), Nudge(JewelObj::CLIP_MOVEBACK_LEFT, -1, 0),
        Nudge(JewelObj::CLIP_MOVEBACK_RIGHT, 1, 0)};
}

const ClipList& JewelClips()
{
    static const ClipList clips = BuildJewelClips();
    return clips;
}

std::shared_ptr<const eng::AnimationClip> CellChangeClip()
{
    static const std::shared_ptr<const eng::AnimationClip> clip = [] {
        auto change = NewClip(CellObj::CLIP_CHANGE_SPRITE, CELL_CHANGE_TIME, SCALE_LAYER);
        Scale(*change, {{0, 1}, {CELL_CHANGE_AT, CELL_SQUEEZE}, {CELL_CHANGE_TIME, 1}},
            {{0, 1}, {CELL_CHANGE_AT, CELL_SQUEEZE}, {CELL_CHANGE_TIME, 1}});
        change->Event(CELL_CHANGE_AT, [](eng::SceneObject& object) {
            if (auto* cell = object.GetComponent<CellObj>()) {
                cell->SetSpriteEvent();
            }
        });
        return change;
    }();
    return clip;
}

eng::SceneObject& Child(const char* name, eng::SceneObject& parent)
{
    return eng::Engine::Current().GetWorld().Create(name, &parent);
}

void BuildJewel(eng::SceneObject& root, const char* name, const char* picture, Jewel record)
{
    root.SetName(name);
    auto& behaviour = root.AddComponent<JewelObj>();
    behaviour.jewel = record;
    behaviour.collider = &root.AddComponent<eng::BoxCollider2D>(eng::Vec2{1, 1});
    // The jewel object's own player runs its straight moves.
    root.AddComponent<eng::Animation>();
    eng::SceneObject& render = Child("Render", root);
    behaviour.render = &render.AddComponent<eng::SpriteRenderer>(picture, JEWEL_ORDER);
    auto& animation = render.AddComponent<eng::Animation>();
    for (const auto& clip : JewelClips()) {
        animation.AddClip(clip);
    }
}

} // namespace

void CellTemplate(eng::SceneObject& root)
{
    root.SetName("Cell");
    auto& picture = root.AddComponent<eng::SpriteRenderer>(sprites::CELLS[0], CELL_ORDER);
    auto& animation = root.AddComponent<eng::Animation>();
    animation.AddClip(CellChangeClip());
    eng::SceneObject& overlay = Child("Effect", root);
    overlay.AddComponent<eng::SpriteRenderer>(sprites::CELLS[Cell::LOCK], OVERLAY_ORDER);
    overlay.SetActive(false);
    auto& cell = root.AddComponent<CellObj>();
    cell.render = &picture;
    cell.overlay = &overlay;
    cell.animation = &animation;
}

void JewelTemplate(eng::SceneObject& root)
{
    BuildJewel(root, "Jewel", sprites::JEWELS[0], Jewel{});
}

void ColorBombTemplate(eng::SceneObject& root)
{
    BuildJewel(root, "JewelColor", sprites::JEWEL_MULTICOLOR, Jewel{Jewel::MULTICOLOR, {}, GameController::MAGIC});
}

void StarTemplate(eng::SceneObject& root)
{
    BuildJewel(root, "JewelStar", sprites::STAR, Jewel{Jewel::STAR, {}, 0});
}

} // namespace glimmerix
