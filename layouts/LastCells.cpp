/*
 * Points bobbing arrows at the last few layered cells of a map level. Each Update compares the
 * game's count of cells left with the count last handled, and only a change leads on to a scan of
 * the board that places or hides the arrows. The arrows are made once, before the first scan, and
 * reused from then on.
 */
#include "layouts/LastCells.hpp"

#include "board/Cell.hpp"
#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "engine/Animation.hpp"
#include "engine/AnimationClip.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/World.hpp"
#include "layouts/BoardTemplates.hpp"
#include "layouts/SpriteNames.hpp"
#include "play/GameController.hpp"
#include "play/PlayQueries.hpp"

#include <memory>

namespace glimmerix {

namespace {

constexpr const char* BOB_CLIP = "Bob";
constexpr eng::Vec2 ARROW_SIZE{0.36f, 0.48f};
// The bright cells' own colour, unlike the gold of the boosters' hint arrows.
constexpr eng::Color ARROW_TINT{0.55f, 1, 0.95f, 1};

} // namespace

void LastCells::Build()
{
    auto bob = std::make_shared<eng::AnimationClip>();
    bob->name = BOB_CLIP;
    bob->length = BOB_SECONDS;
    bob->loop = true;
    // The curve moves the child picture, not the arrow itself, so the bobbing never fights the
    // position Mark sets.
    bob->Curve("Picture", eng::AnimProperty::PositionY, {{0, 0}, {BOB_SECONDS / 2, BOB_HEIGHT}, {BOB_SECONDS, 0}});
    for (eng::SceneObject*& arrow : arrows) {
        arrow = &TheWorld().Create("LastCell", &Object());
        eng::SceneObject& picture = TheWorld().Create("Picture", arrow);
        auto& look = picture.AddComponent<eng::SpriteRenderer>(sprites::HINT_ARROW, EFFECT_ORDER);
        look.size = ARROW_SIZE;
        look.color = ARROW_TINT;
        auto& animation = arrow->AddComponent<eng::Animation>();
        animation.AddClip(bob);
        animation.Play(BOB_CLIP);
        arrow->SetActive(false);
    }
}

void LastCells::Update()
{
    const GameController* game = GameController::action;
    if (!game || !MapMode() || game->isBossLevel || game->CellNotEmpty == markedFor) {
        return;
    }
    if (!arrows[0]) {
        Build();
    }
    markedFor = game->CellNotEmpty;
    Mark();
}

// Needs the arrows built, as it uses them unchecked. A count of 2 places up to two arrows and
// hides the rest; a count of 0 or 4 skips the scan, so all are hidden.
void LastCells::Mark()
{
    size_t used = 0;
    const GribManager* grid = GribManager::cell;
    if (grid && markedFor > 0 && markedFor <= MARKED_AT_MOST) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            for (int y = 0; y < BOARD_ROWS && used < arrows.size(); ++y) {
                const CellObj* cell = grid->CellAt(x, y);
                if (cell && cell->cell.CellType > Cell::PLAIN) {
                    arrows[used]->SetLocalPosition({static_cast<float>(x), static_cast<float>(y) + ARROW_RISE, 0});
                    arrows[used++]->SetActive(true);
                }
            }
        }
    }
    for (size_t k = used; k < arrows.size(); ++k) {
        arrows[k]->SetActive(false);
    }
}

// Before Build the pointers are null and count as not shown.
int LastCells::Marked() const
{
    int shown = 0;
    for (const eng::SceneObject* arrow : arrows) {
        shown += arrow && arrow->ActiveSelf() ? 1 : 0;
    }
    return shown;
}

} // namespace glimmerix
