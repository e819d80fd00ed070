/*
 * Plays the board's clearing after a map level is won, driven by Update for as long as the game
 * state is WIN. The first such frame lists the jewels that still hold a bursting power; from then
 * on one running clock paces two loops, one firing the listed jewels and one sweeping the rows.
 * The sweep passes over powered jewels, which leaves them on show until their turn to fire.
 */
#include "layouts/WinFinale.hpp"

#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "engine/Animation.hpp"
#include "engine/AnimationClip.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "layouts/BoardTemplates.hpp"
#include "layouts/SpriteNames.hpp"
#include "play/GameController.hpp"
#include "play/PlayQueries.hpp"
#include "play/PowerKinds.hpp"
#include "rules/Timer.hpp"

#include <algorithm>
#include <array>
#include <memory>

namespace glimmerix {

namespace {

constexpr const char* BURST_CLIP = "Finale";
constexpr float BURST_FROM = 0.3f;
constexpr eng::Vec2 BLAST_SIZE{3.2f, 3.2f};
constexpr eng::Vec2 LIGHTNING_SIZE{BOARD_COLUMNS, 1.8f};
constexpr eng::Vec2 CLOCK_SIZE{1.4f, 1.4f};

struct Look {
    const char* sprite;
    eng::Vec2 size;
    float turn;
};

struct BurstPicture {
    const char* sprite;
    eng::Vec2 size;
};

// Indexed by PowerBurst, None first.
constexpr std::array<BurstPicture, 4> BURST_PICTURES = {{
    {nullptr, {}},
    {sprites::BLAST, BLAST_SIZE},
    {sprites::LIGHTNING, LIGHTNING_SIZE},
    {sprites::CLOCK, CLOCK_SIZE},
}};
// The count runs up to Clock, so the check covers the whole enum only while Clock is its last
// value.
static_assert(BURST_PICTURES.size() == static_cast<size_t>(PowerBurst::Clock) + 1, "a picture for every burst");

// Null stands both for a jewel with no power kind and for a kind that has no burst.
const PowerKind* BurstingKind(const JewelObj& jewel)
{
    const PowerKind* kind = PowerKinds::Of(jewel.jewel.JewelPower);
    return kind && kind->burst != PowerBurst::None ? kind : nullptr;
}

// A jewel whose power is gone by the time it fires bursts as a blast.
Look LookOf(const JewelObj& jewel)
{
    const PowerKind* kind = BurstingKind(jewel);
    const BurstPicture& picture = BURST_PICTURES[static_cast<size_t>(kind ? kind->burst : PowerBurst::Blast)];
    return {picture.sprite, picture.size, kind ? kind->turn : 0};
}

bool Powered(const JewelObj& jewel)
{
    return BurstingKind(jewel) != nullptr;
}

// The picture grows from 0.3 to full size while it fades over 0.7 seconds, and the Active curve
// switches the object off at the end.
std::shared_ptr<eng::AnimationClip> Burst()
{
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = BURST_CLIP;
    clip->length = WinFinale::BURST_SECONDS;
    const float end = WinFinale::BURST_SECONDS;
    clip->Curve("", eng::AnimProperty::ScaleX, {{0, BURST_FROM}, {end, 1}});
    clip->Curve("", eng::AnimProperty::ScaleY, {{0, BURST_FROM}, {end, 1}});
    clip->Curve("", eng::AnimProperty::SpriteAlpha, {{0, 1}, {end, 0}});
    clip->Curve("", eng::AnimProperty::Active, {{0, 1}, {end, 0}});
    return clip;
}

} // namespace

void WinFinale::Update()
{
    const GameController* game = GameController::action;
    if (!game || !MapMode() || game->GameState != Timer::WIN) {
        return;
    }
    if (!started) {
        Begin();
    }
    elapsed += eng::Time::DeltaTime();
    FirePowers();
    Sweep();
}

void WinFinale::FirePowers()
{
    const int count = leftover.Count();
    if (fired >= count) {
        return;
    }
    // Up to 8 jewels go 0.3 seconds apart; more share the 2.4 seconds, so 12 go 0.2 apart and the
    // last fires at 2.2. The return above keeps a count of zero out of this division.
    const float gap = std::min(LONGEST_GAP, FINALE_SECONDS / static_cast<float>(count));
    // A loop, so that a long frame catches up: with a gap of 0.3, jewels 0, 1 and 2 have fired by
    // 0.65 seconds.
    while (fired < count && elapsed >= gap * static_cast<float>(fired)) {
        if (JewelObj* jewel = leftover[fired].Get()) {
            Fire(*jewel);
        }
        ++fired;
    }
}

// The power jewels are the finale's own: they go when they fire.
void WinFinale::Sweep()
{
    const JewelSpawner* spawner = JewelSpawner::spawn;
    if (!spawner) {
        return;
    }
    const float rowGap = SWEEP_SECONDS / static_cast<float>(BOARD_ROWS - 1);
    const JewelObj* star = GameController::action ? GameController::action->JewelStar.Get() : nullptr;
    while (rowsCleared < BOARD_ROWS && elapsed >= rowGap * static_cast<float>(rowsCleared)) {
        const int y = BOARD_ROWS - 1 - rowsCleared;
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            JewelObj* jewel = spawner->JewelAt(x, y);
            // Power is read afresh here, so a listed jewel that has lost its power since goes with
            // its row.
            if (jewel && jewel != star && !Powered(*jewel)) {
                jewel->JewelDisable();
            }
        }
        ++rowsCleared;
    }
}

void WinFinale::Begin()
{
    // Set before the spawner check, so the list is gathered once; without a spawner it stays empty
    // and nothing fires.
    started = true;
    const JewelSpawner* spawner = JewelSpawner::spawn;
    if (!spawner) {
        return;
    }
    for (const auto& column : spawner->JewelGribScript) {
        for (JewelObj* jewel : column) {
            if (jewel && Powered(*jewel)) {
                leftover.Add(jewel);
            }
        }
    }
}

void WinFinale::Fire(JewelObj& jewel)
{
    const Look look = LookOf(jewel);
    eng::SceneObject& burst = TheWorld().Create("FinaleBurst", &Object());
    burst.SetLocalPosition({jewel.jewel.JewelPosition.x, jewel.jewel.JewelPosition.y, 0});
    burst.SetLocalRotation(look.turn);
    auto& picture = burst.AddComponent<eng::SpriteRenderer>(look.sprite, EFFECT_ORDER);
    picture.size = look.size;
    auto& animation = burst.AddComponent<eng::Animation>();
    animation.AddClip(Burst());
    animation.Play(BURST_CLIP);
    // Hides the picture alone: the jewel keeps its power, so the sweep still skips it.
    if (jewel.render) {
        jewel.render->enabled = false;
    }
}

} // namespace glimmerix
