/*
 * Spawns the play screen's effects and carries the consequences of a cleared jewel. ScoreInc is
 * the main path: it works out the points, then in map mode adds them to the score, feeds the
 * energy bar and sends a hit to the boss or a star to its goal, while in classic mode it drives
 * the timer's score bar or level-up. Most effects go through SpawnUnder, which also schedules
 * their removal. Boss setup picks the current boss, which the hit and attack methods then animate;
 * flags keep attacks from overlapping each other or the introduction.
 */
#include "rules/EffectSpawner.hpp"

#include "board/GribManager.hpp"
#include "board/Ulti.hpp"
#include "engine/Animation.hpp"
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Messages.hpp"
#include "engine/PublishedInstance.hpp"
#include "engine/Ref.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/WorldText.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "play/PlayQueries.hpp"
#include "play/PowerKinds.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/BossIdentity.hpp"
#include "rules/NormalPlayerProperties.hpp"
#include "rules/Timer.hpp"
#include "shell/MusicController.hpp"
#include "shell/PlayerSettings.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundController.hpp"

#include <cmath>

#include <string>

namespace glimmerix {

namespace {

// The degrees of a radian as the effects have always turned them.
constexpr float DEGREES_PER_RADIAN = 57.2957763671875f;

// Labels are optional: a layout that leaves one unset simply shows nothing for it.
void SetText(eng::Text* label, std::string text)
{
    if (label) {
        label->text = std::move(text);
    }
}

// Where an object shows in the world; an element of the interface is taken
// from the canvas to the screen and back through the camera.
eng::Vec3 ShownAt(const eng::SceneObject& object)
{
    const eng::Camera* camera = eng::Camera::Main();
    // Objects outside a canvas already have a world position; without a camera there is nothing to
    // convert with, so the plain position is used.
    if (!eng::Canvas::Of(object) || !camera) {
        return object.WorldPosition();
    }
    return camera->ScreenToWorldPoint(eng::Canvas::CanvasToScreen(object.WorldPosition().XY()));
}

} // namespace

void EffectSpawner::Awake()
{
    eng::Publish(effect, *this);
    JewelCrashArray = {};
}

void EffectSpawner::Start()
{
    if (MusicController::Music) {
        MusicController::Music->BG_play();
    }
}

void EffectSpawner::OnDestroy()
{
    eng::ForgetInstance(effect, *this);
}

eng::SceneObject* EffectSpawner::SpawnFor(int index, eng::Vec3 worldPosition, float lifetime)
{
    return SpawnUnder(parent, index, worldPosition, lifetime);
}

// The returned pointer is good only until the lifetime runs out, so callers set the copy up at
// once and do not store it.
eng::SceneObject* EffectSpawner::SpawnUnder(eng::SceneObject* holder, int index, eng::Vec3 worldPosition, float lifetime)
{
    eng::SceneObject& copy = TheWorld().Instantiate(EffectPrefabs[static_cast<size_t>(index)], holder);
    copy.SetWorldPosition(worldPosition);
    // The copy can be gone before the delay ends, for instance with its holder. The reference lets
    // the delayed call notice that, where a raw pointer would dangle.
    eng::Ref<eng::SceneObject> made = copy;
    Invoke([made] {
        if (made) {
            TheWorld().Destroy(made.Get());
        }
    }, lifetime);
    return &copy;
}

// Unlike the timed effects, this copy gets no scheduled removal here, so it stays until something
// else destroys it.
eng::SceneObject* EffectSpawner::JewelCash(eng::Vec2 position)
{
    return &TheWorld().Instantiate(EffectPrefabs[JEWEL_CRASH_EFFECT], JewelCrashParent,
        {position.x, position.y, CRASH_DEPTH});
}

void EffectSpawner::boom(eng::Vec3 position)
{
    SpawnFor(BOOM_EFFECT, position, BOOM_TIME);
    if (SoundController::Sound) {
        SoundController::Sound->Boom();
    }
}

void EffectSpawner::Enchant(eng::SceneObject* object)
{
    if (object) {
        TheWorld().Instantiate(EffectPrefabs[ENCHANT_EFFECT], object);
    }
}

void EffectSpawner::FireArrow(eng::Vec3 position, bool c)
{
    eng::SceneObject* arrow = SpawnFor(FIRE_ARROW_EFFECT, {position.x, position.y, ARROW_DEPTH}, FILEARROW_TIME);
    if (c) {
        arrow->SetLocalRotation(COLUMN_TURN);
    }
}

// Does nothing when there is no grid, the coordinates lie off the board or the cell is empty, so
// callers need not check first.
void EffectSpawner::CellCrash(int index, int x, int y)
{
    const GribManager* grid = GribManager::cell;
    const eng::SceneObject* cell = grid && InsideBoard(x, y) ? grid->GribCell[x][y] : nullptr;
    if (cell) {
        SpawnFor(index, cell->WorldPosition(), ICECRASH_TIME);
    }
}

void EffectSpawner::IceCrash(int x, int y)
{
    CellCrash(ICE_CRASH_EFFECT, x, y);
}

void EffectSpawner::LockCrash(int x, int y)
{
    CellCrash(LOCK_CRASH_EFFECT, x, y);
}

void EffectSpawner::glass()
{
    // A flash of the whole board is left out with reduced motion.
    if (redglass && MapMode() && !PlayerSettings::ReducedMotion()) {
        redglass->enabled = true;
        redglass->Play(GLASS_CLIP);
    }
}

eng::SceneObject* EffectSpawner::MGE(eng::Vec3 pos, eng::Vec3 target)
{
    return MGE(pos, target, 0);
}

// The shot lives exactly as long as its flight, so it disappears as it arrives. The z argument is
// added to the usual depth to layer one kind of shot against another.
eng::SceneObject* EffectSpawner::MGE(eng::Vec3 pos, eng::Vec3 target, float z)
{
    eng::SceneObject* shot = SpawnFor(MGE_EFFECT, {pos.x, pos.y, MGE_DEPTH + z}, THUNDER_TIME);
    // For a target straight above, atan2 gives about 1.5708 radians, which becomes 90 degrees; a
    // target to the right gives 0.
    shot->SetLocalRotation(std::atan2(target.y - pos.y, target.x - pos.x) * DEGREES_PER_RADIAN);
    // The move runs in the parent's local space, so the world target has to be converted or a
    // moved or scaled parent would send the shot astray.
    const eng::Vec3 there = parent ? parent->InverseTransformPoint(target) : target;
    Ulti::MoveTo(*shot, there.XY(), THUNDER_TIME, shot->LocalPosition().z);
    if (SoundController::Sound) {
        SoundController::Sound->Gun();
    }
    return shot;
}

// The mark becomes a child of the object's first child, its visual, and so moves with it. An
// object without children gets no mark.
void EffectSpawner::Mark(int index, eng::SceneObject* object, float degrees)
{
    if (eng::SceneObject* visual = object ? object->Child(0) : nullptr) {
        TheWorld().Instantiate(EffectPrefabs[static_cast<size_t>(index)], visual).SetLocalRotation(degrees);
    }
}

void EffectSpawner::ThunderRow(eng::SceneObject* object, int power)
{
    const PowerKind* kind = PowerKinds::Of(power);
    Mark(THUNDER_ROW_EFFECT, object, kind ? kind->turn : 0);
}

void EffectSpawner::Clock(eng::SceneObject* object)
{
    Mark(CLOCK_EFFECT, object, 0);
}

void EffectSpawner::SetScore(int32_t score)
{
    SetText(Score, eng::TrFormat("Score : {0}", {std::to_string(score)}));
}

void EffectSpawner::SetLevel(int32_t lv)
{
    SetText(level, eng::TrFormat("Level {0}", {std::to_string(lv)}));
}

void EffectSpawner::SetBest(int32_t bestscore)
{
    SetText(best, std::to_string(bestscore));
}

// Restarts the full countdown rather than adding to it, so quick clears cannot pile up a longer
// combo window.
void EffectSpawner::ContinueCombo()
{
    ComboCountdown = REFRESH_COMBO_TIME;
}

// Runs for as long as its owner lets it, one step a frame. While the countdown is above zero the
// combo count is left alone; once it has run out the count is cleared every frame.
eng::Routine EffectSpawner::ComboTick()
{
    for (;;) {
        if (ComboCountdown > 0) {
            ComboCountdown -= eng::Time::DeltaTime();
        } else {
            ComboCount = 0;
        }
        co_await eng::NextFrame{};
    }
}

void EffectSpawner::ScoreInc(eng::Vec3 pos)
{
    // The first jewel of a combo earns the base points and each combo step adds the same again, so
    // a count of 2 gives three times JEWEL_POINTS.
    const int32_t points = JEWEL_POINTS * ComboCount + JEWEL_POINTS;
    if (MapMode()) {
        // Once play has stopped, jewels still cleared bring their effects but no longer change the
        // map score.
        if (Playing() && PLayerInfo::Info) {
            PLayerInfo::Info->Score += points;
        }
        BonusEffect();
        if (BossLevel()) {
            HitBoss(pos);
        } else {
            MiniStar(pos);
        }
    } else if (Timer* clock = Timer::timer) {
        // The goal grows with the level: at level 3 the bar fills until the score reaches three
        // times the base, and the next jewel after that asks for the level-up.
        if (CurrentScore() < PlayedLevel() * Timer::ClassicBaseScore) {
            clock->ScoreBarProcess(points);
        } else if (Playing()) {
            clock->ClassicLvUp();
        }
    }
    ScoreEff(points, pos);
    SetScore(CurrentScore());
}

// Two separate counts advance with each jewel: ThunderCount leads to the boss-level help and
// PowerCount to an extra power. They reset at their own limits, independently of each other.
void EffectSpawner::BonusEffect()
{
    ++ThunderCount;
    ++PowerCount;
    EnergyStack += ENERGY_PER_JEWEL;
    EnergyInc();
    if (ThunderCount >= ENERGY_JEWELS && BossLevel()) {
        // A full bar on a boss level releases the objective help.
        GameController::action->DestroyRandom();
        ThunderCount = 0;
        if (Energy) {
            Energy->SetFillAmount(0);
        }
        // Emptying the stack too makes a running fill routine stop at its next step; otherwise it
        // would go on pouring old energy into the bar just cleared.
        EnergyStack = 0;
    }
    if (PowerCount >= BONUS_POWER_JEWELS) {
        PowerCount = 0;
        if (GameController::action) {
            // This only raises a request; the power itself is not created here.
            GameController::action->isAddPower = true;
        }
    }
}

// One fill routine runs at a time. Energy from jewels cleared meanwhile lands in EnergyStack, and
// the running routine drains it, so the bar keeps an even speed.
void EffectSpawner::EnergyInc()
{
    if (!isEnergyInc) {
        StartRoutine(IEEnergyInc());
    }
}

// Moves one ENERGY_STEP a frame from the stack to the bar. A stack worth three steps raises the
// bar on three frames and ends the routine on the fourth.
eng::Routine EffectSpawner::IEEnergyInc()
{
    isEnergyInc = true;
    for (bool first = true;; first = false) {
        // A full bar empties at the step after it filled, never at a routine's first.
        if (!first && Energy && Energy->fillAmount == 1) {
            Energy->SetFillAmount(0);
        }
        if (EnergyStack <= 0) {
            break;
        }
        if (Energy) {
            Energy->SetFillAmount(Energy->fillAmount + ENERGY_STEP);
        }
        EnergyStack -= ENERGY_STEP;
        co_await eng::NextFrame{};
    }
    // The last step may take more than was left and push the stack below zero; clearing it keeps
    // that shortfall out of the next fill.
    EnergyStack = 0;
    isEnergyInc = false;
}

void EffectSpawner::ScoreEff(int32_t score, eng::Vec3 pos)
{
    eng::SceneObject* copy = SpawnFor(SCORE_EFFECT, {pos.x, pos.y, SCORE_DEPTH}, SCORESHOW_TIME);
    if (eng::SceneObject* label = copy->Child(0)) {
        if (auto* text = label->GetComponent<eng::WorldText>()) {
            text->text = std::to_string(score);
        }
    }
}

void EffectSpawner::MiniStar(eng::Vec3 pos)
{
    eng::SceneObject* star = SpawnUnder(StarParents, MINI_STAR_EFFECT, pos, MINI_STAR_LIFETIME);
    // With no destination wired, the star stays where it appeared until its lifetime ends.
    const eng::Vec3 destination = starsDestPos ? ShownAt(*starsDestPos) : pos;
    // Both ends of the flight are converted to the holder's space, as the move works in local
    // coordinates.
    const auto local = [star](eng::Vec3 world) {
        const eng::SceneObject* holder = star->Parent();
        return (holder ? holder->InverseTransformPoint(world) : world).XY();
    };
    Ulti::MoveTo(*star, local(pos), local(destination), MINI_STAR_FLIGHT, MINI_STAR_DEPTH);
}

// Numbers count from 1 and wrap around: 1 gives index 0, and BOSS_KINDS + 1 gives 0 again. The
// remainder in C++ keeps the sign, so number 0 yields -1, which is brought back to the last boss.
int EffectSpawner::BossIndex(int32_t number)
{
    const int32_t index = (number - 1) % BOSS_KINDS;
    return index < 0 ? index + BOSS_KINDS : index;
}

void EffectSpawner::CharacterSetup()
{
    if (BossLevel()) {
        SetUpBoss();
    } else {
        SetUpNormalCharacters();
    }
}

void EffectSpawner::SetUpBoss()
{
    GameController::action->isBossLevel = true;
    eng::SettingsStore& store = eng::SettingsStore::Current();
    const bool resumed = store.HasKey(StoredKeys::BOSS_NUMBER);
    if (resumed) {
        eng::Log::Write(RESUME_LOG);
        bossNumber = store.GetInt(StoredKeys::BOSS_NUMBER, bossNumber);
        // The stored number serves a single resume. Were it left in place, every later boss level
        // would count as resumed, repeat that boss and skip the introduction.
        store.DeleteKey(StoredKeys::BOSS_NUMBER);
    } else {
        eng::Log::Write(NOT_RESUME_LOG);
    }
    // The boss has to be chosen before the introduction opens, since that reads its name and
    // portrait.
    currentBossIdentity = Bosses[static_cast<size_t>(BossIndex(bossNumber))];
    if (!resumed) {
        ShowBossLevelInfo();
    }
    SetShown(staticNormal1, false);
    SetShown(sliderObject, true);
    SetShown(NormalPlayersParent, false);
    if (currentBossIdentity) {
        currentBossIdentity->ShowPlayer();
    }
}

void EffectSpawner::SetUpNormalCharacters()
{
    if (GameController::action) {
        GameController::action->isBossLevel = false;
    }
    SetShown(sliderObject, false);
    SetShown(NormalPlayersParent, true);
    if (p1Properties) {
        p1Properties->GetOriginalScale();
        p1Properties->ShowPlayer(static_cast<int32_t>(NormalPlayerProperties::FaceDirection::Left));
    }
    SetShown(staticNormal1, true);
}

// Stays up until HideBossLevelInfo undoes it. The isInfoShowing flag holds the boss's attacks back
// in the meantime.
void EffectSpawner::ShowBossLevelInfo()
{
    isInfoShowing = true;
    SetShown(NoSelect(), true);
    if (currentBossIdentity) {
        SetText(BossInfoName, std::string(eng::Tr(currentBossIdentity->bossName)));
        if (BossInfoPicture) {
            BossInfoPicture->sprite = currentBossIdentity->portraitSprite;
        }
    }
    SetShown(BossLevelInfo, true);
    // The held clock stays in sight over the introduction.
    if (Timer::timer) {
        Timer::timer->CanvasUp();
    }
}

void EffectSpawner::HideBossLevelInfo()
{
    isInfoShowing = false;
    SetShown(NoSelect(), false);
    SetShown(BossLevelInfo, false);
    if (Timer::timer) {
        Timer::timer->ResetCanvas();
    }
}

// The damage is not dealt at launch but by a delayed call, so several hits can be under way at the
// same time.
void EffectSpawner::HitBoss(eng::Vec3 startPos)
{
    eng::SceneObject* hit = SpawnFor(HIT_BOSS_EFFECT, startPos, HIT_LIFETIME);
    const eng::SceneObject* holder = hit->Parent();
    const auto local = [holder](eng::Vec3 world) {
        return (holder ? holder->InverseTransformPoint(world) : world).XY();
    };
    const eng::Vec3 target{BOSS_HIT_POINT.x, BOSS_HIT_POINT.y, 0};
    Ulti::MoveTo(*hit, local(startPos), local(target), HIT_FLIGHT, HIT_DEPTH);
    Invoke([this] { HideHitEffect(); }, HIT_DAMAGE_DELAY);
}

void EffectSpawner::HideHitEffect()
{
    GameController* controller = GameController::action;
    if (!controller) {
        return;
    }
    // ReduceHealth can turn isWin on, so its earlier value shows which hit won. That hit plays the
    // defeat; hits landing later find the win already set and leave the defeat clip undisturbed.
    const bool wonBefore = controller->isWin;
    controller->ReduceHealth(controller->reduceHealth);
    if (!currentBossIdentity) {
        return;
    }
    if (!controller->isWin) {
        currentBossIdentity->PlayHit();
    } else if (!wonBefore) {
        currentBossIdentity->PlayDefeat();
    }
}

void EffectSpawner::BossAttackAnimation()
{
    // One attack at a time: a hint that comes back while the glass is still
    // cracked waits for the next one. Nobody is attacked while reading the
    // boss's introduction.
    if (isGlassBreaking || isInfoShowing || !currentBossIdentity) {
        return;
    }
    currentBossIdentity->PlayAttack();
    StartRoutine(GlassBreak(currentBossIdentity->BreakTime));
}

// The flag stays set through both waits and blocks a new attack for breaktime plus CRACK_TIME.
// With the default wind-up of 0.6 seconds, the sound and the crack come 0.6 seconds after the
// attack begins.
eng::Routine EffectSpawner::GlassBreak(float breaktime)
{
    isGlassBreaking = true;
    co_await eng::WaitSeconds(breaktime);
    if (SoundController::Sound) {
        SoundController::Sound->GlassBreak();
    }
    // The boss is looked up again after each wait, because it may have changed while the routine
    // slept.
    if (currentBossIdentity) {
        currentBossIdentity->ShowCrackScreen();
    }
    co_await eng::WaitSeconds(CRACK_TIME);
    if (currentBossIdentity) {
        currentBossIdentity->HideCrackScreen();
    }
    isGlassBreaking = false;
}

void EffectSpawner::Thunder(eng::Vec3 position)
{
    // The shot leaves from the energy bar, in front of the colour-clear shots.
    MGE(Energy ? ShownAt(Energy->Object()) : position, position, THUNDER_DEPTH);
}

} // namespace glimmerix
