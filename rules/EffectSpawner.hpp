#pragma once

#include "board/BoardGrid.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/World.hpp"

#include <array>
#include <cstdint>

namespace eng {
class Animation;
class Image;
class Text;
}

namespace glimmerix {

class BossIdentity;
class NormalPlayerProperties;

// The play screen's effects factory and the owner of the score panel texts
// and the combo window.
class EffectSpawner : public eng::Behaviour {
public:
    // Tuning
    // Indices of EffectPrefabs.
    static constexpr int JEWEL_CRASH_EFFECT = 0;
    static constexpr int BOOM_EFFECT = 1;
    static constexpr int ENCHANT_EFFECT = 2;
    static constexpr int HIT_BOSS_EFFECT = 3;
    static constexpr int SCORE_EFFECT = 4;
    static constexpr int THUNDER_ROW_EFFECT = 5;
    static constexpr int FIRE_ARROW_EFFECT = 6;
    static constexpr int CLOCK_EFFECT = 7;
    static constexpr int ICE_CRASH_EFFECT = 9;
    static constexpr int LOCK_CRASH_EFFECT = 10;
    static constexpr int MGE_EFFECT = 11;
    static constexpr int MINI_STAR_EFFECT = 12;
    static constexpr int EFFECT_COUNT = 13;

    // Lifetimes in seconds.
    static constexpr float BOOM_TIME = 0.5f;
    static constexpr float ICECRASH_TIME = 0.5f;
    static constexpr float SCORESHOW_TIME = 0.5f;
    static constexpr float THUNDER_TIME = 0.4f;
    static constexpr float FILEARROW_TIME = 0.4f;

    // A jewel scores this many points, and this many more for every match
    // already counted in its combo.
    static constexpr int32_t JEWEL_POINTS = 10;
    // Map mode: 21 scored jewels fill the energy bar, moved in ten steps each.
    static constexpr int32_t ENERGY_JEWELS = 21;
    static constexpr float ENERGY_PER_JEWEL = 1.0f / ENERGY_JEWELS;
    static constexpr float ENERGY_STEP = 1.0f / (ENERGY_JEWELS * 10);
    // Every this many scored jewels a random jewel gets a row or column power.
    static constexpr int32_t BONUS_POWER_JEWELS = 32;
    static constexpr float MINI_STAR_FLIGHT = 1.0f;
    static constexpr float MINI_STAR_LIFETIME = 1.01f;
    static constexpr float MINI_STAR_DEPTH = -3.2f;
    // Floating points show in front of the jewels and their crash flashes.
    static constexpr float SCORE_DEPTH = -0.5f;
    static constexpr float THUNDER_DEPTH = -0.4f;

    static constexpr float CRASH_DEPTH = -0.2f;
    static constexpr float ARROW_DEPTH = -2.2f;
    static constexpr float MGE_DEPTH = -0.22f;
    static constexpr float COLUMN_TURN = 90.0f;
    // The red-glass flash's clip; it switches its player off when it ends.
    static constexpr const char* GLASS_CLIP = "RedGlass";

    // Boss levels: each scored jewel's hit flies to the boss, and its damage
    // lands a second after it set off.
    static constexpr float HIT_FLIGHT = 1.2f;
    static constexpr float HIT_LIFETIME = 1.2f;
    static constexpr float HIT_DEPTH = -2.2f;
    static constexpr double HIT_DAMAGE_DELAY = 1.0;
    // Where the boss stands, in the world.
    static constexpr eng::Vec2 BOSS_HIT_POINT{0, 4.418f};
    // The cracked glass stays this long.
    static constexpr double CRACK_TIME = 0.8;
    static constexpr int32_t DEFAULT_BOSS_NUMBER = 1;
    static constexpr int BOSS_KINDS = 4;
    static constexpr const char* RESUME_LOG = "Bossnumber From Resume";
    static constexpr const char* NOT_RESUME_LOG = "Bossnumber Fron NOT Resume";

    float REFRESH_COMBO_TIME = 2.0f;

    // Wired by the layout
    eng::SceneObject* parent = nullptr;
    std::array<eng::Template, EFFECT_COUNT> EffectPrefabs{};
    eng::Animation* redglass = nullptr;
    eng::SceneObject* JewelCrashParent = nullptr;
    eng::Text* level = nullptr;
    eng::Text* best = nullptr;
    eng::Text* Score = nullptr;
    // The bosses the layout offers; the boss number picks one in turn.
    std::array<BossIdentity*, BOSS_KINDS> Bosses{};
    // The health bar's screen object.
    eng::SceneObject* sliderObject = nullptr;
    eng::SceneObject* staticNormal1 = nullptr;
    eng::SceneObject* NormalPlayersParent = nullptr;
    NormalPlayerProperties* p1Properties = nullptr;
    // The boss introduction, with the boss's name and picture.
    eng::SceneObject* BossLevelInfo = nullptr;
    eng::Text* BossInfoName = nullptr;
    eng::Image* BossInfoPicture = nullptr;
    eng::SceneObject* StarParents = nullptr;
    // What the mini-stars fly to; an element of the HUD is followed to where
    // it shows in the world.
    eng::SceneObject* starsDestPos = nullptr;
    eng::Image* Energy = nullptr;

    // State
    static inline EffectSpawner* effect = nullptr;
    BoardGrid<eng::SceneObject*> JewelCrashArray{};
    // An information popup holds the clock while it is open.
    bool isInfoShowing = false;
    int32_t ComboCount = 0;
    float ComboCountdown = 0;
    int32_t bossNumber = DEFAULT_BOSS_NUMBER;
    BossIdentity* currentBossIdentity = nullptr;
    int32_t ThunderCount = 0;
    int32_t PowerCount = 0;
    float EnergyStack = 0;
    bool isEnergyInc = false;

    // Operations
    void Awake() override;
    // The play screen's music starts with it.
    void Start() override;
    void OnDestroy() override;

    // The crash holder of a board position, kept by the caller.
    eng::SceneObject* JewelCash(eng::Vec2 position);
    void boom(eng::Vec3 position);
    void Enchant(eng::SceneObject* object);
    void FireArrow(eng::Vec3 position, bool c);
    void IceCrash(int x, int y);
    void LockCrash(int x, int y);
    // The red flash over the board after a match (map mode only).
    void glass();
    // A shot from pos to target, pointing at it (world positions).
    eng::SceneObject* MGE(eng::Vec3 pos, eng::Vec3 target);
    // The same, z further along the depth.
    eng::SceneObject* MGE(eng::Vec3 pos, eng::Vec3 target, float z);
    // A shot from the energy bar to a world position (the objective help).
    void Thunder(eng::Vec3 position);
    // The mark of a row or column power on a jewel object.
    void ThunderRow(eng::SceneObject* object, int power);
    // The mark of the time power on a jewel object.
    void Clock(eng::SceneObject* object);

    void SetScore(int32_t score);
    void SetLevel(int32_t lv);
    void SetBest(int32_t bestscore);
    void ContinueCombo();
    // Runs once per frame for the life of the screen.
    eng::Routine ComboTick();
    // A destroyed jewel at this world position scores.
    void ScoreInc(eng::Vec3 pos);
    void BonusEffect();
    void EnergyInc();
    // The points floating at a world position.
    void ScoreEff(int32_t score, eng::Vec3 pos);
    void MiniStar(eng::Vec3 pos);

    // Once per play screen, after the level file is read: the boss and its
    // health bar, or the friendly characters.
    void CharacterSetup();
    void ShowBossLevelInfo();
    void HideBossLevelInfo();
    // A scored jewel at this world position hits the boss.
    void HitBoss(eng::Vec3 startPos);
    void HideHitEffect();
    // The boss's screen-crack attack, breaktime seconds after it starts.
    eng::Routine GlassBreak(float breaktime);
    // The hint on a boss level: the boss attacks the dawdling player.
    void BossAttackAnimation();
    // The boss the boss number stands for: ((number - 1) mod 4) + 1.
    static int BossIndex(int32_t number);

private:
    eng::SceneObject* SpawnFor(int index, eng::Vec3 worldPosition, float lifetime);
    eng::SceneObject* SpawnUnder(eng::SceneObject* holder, int index, eng::Vec3 worldPosition, float lifetime);
    eng::Routine IEEnergyInc();
    void CellCrash(int index, int x, int y);
    void Mark(int index, eng::SceneObject* object, float degrees);
    void SetUpBoss();
    void SetUpNormalCharacters();

    // State
    bool isGlassBreaking = false;
};

} // namespace glimmerix
