#include "layouts/EffectTemplates.hpp"

#include "engine/Animation.hpp"
#include "engine/AnimationClip.hpp"
#include "engine/SpriteRenderer.hpp"
#include "layouts/BoardTemplates.hpp"
#include "layouts/PlayOnEnable.hpp"
#include "layouts/SpriteNames.hpp"
#include "rules/EffectSpawner.hpp"

#include <memory>

namespace {

using eng::AnimProperty;

constexpr const char* PLAY_CLIP = "Play";
constexpr float CRASH_TIME = 0.35f;
constexpr float CRASH_SIZE = 1.5f;
constexpr float BLAST_SIZE = 3.2f;
constexpr float ARROW_LENGTH = 16.0f;
constexpr float ARROW_WIDTH = 0.8f;
constexpr float GLOW_SIZE = 1.35f;
constexpr float GLOW_PERIOD = 0.8f;
constexpr float BREAK_SIZE = 1.4f;
constexpr float CLOCK_SIZE = 0.45f;
// The clock mark sits in the jewel's top-right corner.
constexpr float CLOCK_CORNER = 0.3f;
constexpr eng::Vec2 SHOT_SIZE{0.9f, 0.3f};

// A picture that grows from `fromScale` to `toScale` while it fades out.
std::shared_ptr<eng::AnimationClip> Burst(float length, float fromScale, float toScale)
{
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = PLAY_CLIP;
    clip->length = length;
    clip->Curve("", AnimProperty::ScaleX, {{0, fromScale}, {length, toScale}});
    clip->Curve("", AnimProperty::ScaleY, {{0, fromScale}, {length, toScale}});
    clip->Curve("", AnimProperty::SpriteAlpha, {{0, 1}, {length, 0}});
    return clip;
}

eng::Animation& Picture(eng::SceneObject& root, const char* name, const char* sprite, eng::Vec2 size, int order)
{
    root.SetName(name);
    auto& picture = root.AddComponent<eng::SpriteRenderer>(sprite, order);
    picture.size = size;
    return root.AddComponent<eng::Animation>();
}

// Plays once as soon as it is made; the spawner removes it afterwards.
eng::Template OneShot(const char* name, const char* sprite, eng::Vec2 size, float length, float fromScale,
    float toScale)
{
    return [=](eng::SceneObject& root) {
        eng::Animation& animation = Picture(root, name, sprite, size, EFFECT_ORDER);
        animation.AddClip(Burst(length, fromScale, toScale));
        animation.Play(PLAY_CLIP);
    };
}

void CrashHolder(eng::SceneObject& root)
{
    eng::Animation& animation = Picture(root, "JewelCrash", sprites::CRASH, {CRASH_SIZE, CRASH_SIZE}, CRASH_ORDER);
    root.GetComponent<eng::SpriteRenderer>()->color.a = 0;
    animation.AddClip(Burst(CRASH_TIME, 0.5f, 1.2f));
    root.AddComponent<PlayOnEnable>(PLAY_CLIP);
}

// A mark that breathes for as long as its jewel lives.
void Pulsing(eng::SceneObject& root, const char* name, const char* sprite, float size, int order)
{
    eng::Animation& animation = Picture(root, name, sprite, {size, size}, order);
    auto pulse = std::make_shared<eng::AnimationClip>();
    pulse->name = PLAY_CLIP;
    pulse->length = GLOW_PERIOD;
    pulse->loop = true;
    const float half = GLOW_PERIOD / 2;
    pulse->Curve("", AnimProperty::ScaleX, {{0, 0.9f}, {half, 1.1f}, {GLOW_PERIOD, 0.9f}});
    pulse->Curve("", AnimProperty::ScaleY, {{0, 0.9f}, {half, 1.1f}, {GLOW_PERIOD, 0.9f}});
    animation.AddClip(pulse);
    animation.Play(PLAY_CLIP);
}

void EnchantGlow(eng::SceneObject& root)
{
    Pulsing(root, "Enchant", sprites::GLOW, GLOW_SIZE, GLOW_ORDER);
}

void LightningMark(eng::SceneObject& root)
{
    Pulsing(root, "ThunderRow", sprites::LIGHTNING, 1.0f, OVERLAY_ORDER);
}

void ClockMark(eng::SceneObject& root)
{
    Picture(root, "Clock", sprites::CLOCK, {CLOCK_SIZE, CLOCK_SIZE}, OVERLAY_ORDER);
    root.SetLocalPosition({CLOCK_CORNER, CLOCK_CORNER, 0});
}

// Flown by the spawner; the object's own player runs the flight.
void Shot(eng::SceneObject& root)
{
    Picture(root, "MGE", sprites::SHOT, SHOT_SIZE, EFFECT_ORDER);
}

} // namespace

std::array<eng::Template, EffectSpawner::EFFECT_COUNT> PlayEffectTemplates()
{
    std::array<eng::Template, EffectSpawner::EFFECT_COUNT> templates{};
    templates[EffectSpawner::JEWEL_CRASH_EFFECT] = CrashHolder;
    templates[EffectSpawner::BOOM_EFFECT] =
        OneShot("Boom", sprites::BLAST, {BLAST_SIZE, BLAST_SIZE}, EffectSpawner::BOOM_TIME, 0.3f, 1.0f);
    templates[EffectSpawner::ENCHANT_EFFECT] = EnchantGlow;
    templates[EffectSpawner::THUNDER_ROW_EFFECT] = LightningMark;
    templates[EffectSpawner::CLOCK_EFFECT] = ClockMark;
    templates[EffectSpawner::MGE_EFFECT] = Shot;
    templates[EffectSpawner::FIRE_ARROW_EFFECT] =
        OneShot("FireArrow", sprites::ARROW, {ARROW_LENGTH, ARROW_WIDTH}, EffectSpawner::FILEARROW_TIME, 1.0f, 1.0f);
    templates[EffectSpawner::ICE_CRASH_EFFECT] = OneShot(
        "IceCrash", sprites::ICE_BREAK, {BREAK_SIZE, BREAK_SIZE}, EffectSpawner::ICECRASH_TIME, 1.0f, 1.6f);
    templates[EffectSpawner::LOCK_CRASH_EFFECT] = OneShot(
        "LockCrash", sprites::LOCK_BREAK, {BREAK_SIZE, BREAK_SIZE}, EffectSpawner::ICECRASH_TIME, 1.0f, 1.6f);
    return templates;
}
