// The play screen's effect templates, indexed as EffectSpawner expects: crash holders, blast, power
// marks, clock, colour-bomb shot, floating score, mini star, boss hit, fire arrow, ice and lock breaks.
// BuildPlayScreen (PlayLayout.cpp) gives them to EffectSpawner, which instantiates them as effects happen.

#include "layouts/EffectTemplates.hpp"

#include "engine/Animation.hpp"
#include "engine/AnimationClip.hpp"
#include "engine/Engine.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/WorldText.hpp"
#include "layouts/BoardTemplates.hpp"
#include "layouts/CharacterLayout.hpp"
#include "layouts/PlayOnEnable.hpp"
#include "layouts/SpriteNames.hpp"
#include "rules/EffectSpawner.hpp"

#include <memory>

namespace glimmerix {

namespace {

using eng::AnimProperty;

// Clips are stored and started by this one name, here and through PlayOnEnable, so both sides must
// keep using it.
constexpr const char* PLAY_CLIP = "Play";
constexpr float CRASH_TIME = 0.35f;
constexpr float CRASH_SIZE = 1.5f;
constexpr float BLAST_SIZE = 3.2f;
constexpr float ARROW_LENGTH = 16.0f;
constexpr float ARROW_WIDTH = 0.8f;
constexpr float GLOW_SIZE = 1.45f;
constexpr float GLOW_PERIOD = 0.8f;
constexpr float BREAK_SIZE = 1.4f;
constexpr float CLOCK_SIZE = 0.45f;
// The clock mark sits in the jewel's top-right corner.
constexpr float CLOCK_CORNER = 0.3f;
constexpr eng::Vec2 SHOT_SIZE{0.9f, 0.3f};
// Floating points rise and swell a little while they last.
constexpr eng::Vec2 SCORE_PLATE{0.9f, 0.45f};
constexpr float SCORE_TEXT_HEIGHT = 0.3f;
constexpr float SCORE_RISE = 0.6f;
constexpr eng::Color SCORE_COLOUR{1, 0.95f, 0.6f, 1};
constexpr float MINI_STAR_SIZE = 0.45f;
constexpr float MINI_STAR_SPIN = 0.5f;
constexpr float FULL_TURN = 360;
constexpr float HIT_SPARK_SIZE = 0.6f;
constexpr eng::Color HIT_SPARK_COLOUR{1, 0.75f, 0.35f, 1};

// A picture that grows from `fromScale` to `toScale` while it fades out.
std::shared_ptr<eng::AnimationClip> Burst(float length, float fromScale, float toScale)
{
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = PLAY_CLIP;
    clip->length = length;
    // Both axes get the same keys, so the picture keeps its proportions. With equal scales, as for
    // the fire arrow, only the fade is seen.
    clip->Curve("", AnimProperty::ScaleX, {{0, fromScale}, {length, toScale}});
    clip->Curve("", AnimProperty::ScaleY, {{0, fromScale}, {length, toScale}});
    clip->Curve("", AnimProperty::SpriteAlpha, {{0, 1}, {length, 0}});
    return clip;
}

// Works on the object the template is given instead of making a new one, and returns the renderer
// so the caller can tint it.
eng::SpriteRenderer& Sprite(eng::SceneObject& root, const char* name, const char* sprite, eng::Vec2 size, int order)
{
    root.SetName(name);
    auto& picture = root.AddComponent<eng::SpriteRenderer>(sprite, order);
    picture.size = size;
    return picture;
}

// Returns an Animation that has no clips yet. OneShot and CrashHolder add a burst, while the clock
// mark and the shot leave it empty.
eng::Animation& Picture(eng::SceneObject& root, const char* name, const char* sprite, eng::Vec2 size, int order)
{
    Sprite(root, name, sprite, size, order);
    return root.AddComponent<eng::Animation>();
}

// Plays once as soon as it is made; the spawner removes it afterwards.
eng::Template OneShot(const char* name, const char* sprite, eng::Vec2 size, float length, float fromScale,
    float toScale)
{
    // Captured by value, because the template runs long after OneShot has returned. The name and
    // sprite are captured as bare pointers, so pass only string literals or constants that last as
    // long as the program. Each run builds its own clip.
    return [=](eng::SceneObject& root) {
        eng::Animation& animation = Picture(root, name, sprite, size, EFFECT_ORDER);
        animation.AddClip(Burst(length, fromScale, toScale));
        animation.Play(PLAY_CLIP);
    };
}

// Made before it is needed, unlike the OneShot effects: it does not play here but leaves that to
// PlayOnEnable. The burst takes the 1.5 wide picture from 0.75 to 1.8 in 0.35 seconds.
void CrashHolder(eng::SceneObject& root)
{
    eng::Animation& animation = Picture(root, "JewelCrash", sprites::CRASH, {CRASH_SIZE, CRASH_SIZE}, CRASH_ORDER);
    // Transparent until the burst sets the alpha; otherwise the crash picture would show on a
    // holder that has not played yet.
    root.GetComponent<eng::SpriteRenderer>()->color.a = 0;
    animation.AddClip(Burst(CRASH_TIME, 0.5f, 1.2f));
    root.AddComponent<PlayOnEnable>(PLAY_CLIP);
}

// A mark that breathes for as long as its jewel lives.
eng::SpriteRenderer& Pulsing(eng::SceneObject& root, const char* name, const char* sprite, float size, int order)
{
    // Uses Sprite and not Picture, because callers such as BossHit need the renderer back to
    // colour it.
    eng::SpriteRenderer& picture = Sprite(root, name, sprite, {size, size}, order);
    eng::Animation& animation = root.AddComponent<eng::Animation>();
    auto pulse = std::make_shared<eng::AnimationClip>();
    pulse->name = PLAY_CLIP;
    pulse->length = GLOW_PERIOD;
    pulse->loop = true;
    const float half = GLOW_PERIOD / 2;
    // From 0.9 up to 1.1 at 0.4 seconds and back to 0.9 at 0.8, so the loop joins without a jump.
    pulse->Curve("", AnimProperty::ScaleX, {{0, 0.9f}, {half, 1.1f}, {GLOW_PERIOD, 0.9f}});
    pulse->Curve("", AnimProperty::ScaleY, {{0, 0.9f}, {half, 1.1f}, {GLOW_PERIOD, 0.9f}});
    animation.AddClip(pulse);
    animation.Play(PLAY_CLIP);
    return picture;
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
    // The position is local, so the mark keeps to its corner as its parent jewel moves.
    root.SetLocalPosition({CLOCK_CORNER, CLOCK_CORNER, 0});
}

// Flown by the spawner; the object's own player runs the flight.
void Shot(eng::SceneObject& root)
{
    Picture(root, "MGE", sprites::SHOT, SHOT_SIZE, EFFECT_ORDER);
}

// The first child carries the text, as the spawner expects.
void FloatingScore(eng::SceneObject& root)
{
    root.SetName("ScoreEff");
    // This name is also the path in the curves below; renaming the child alone would leave them
    // without a target. Moving the child leaves the root free to be placed where the points were
    // won.
    eng::SceneObject& label = eng::Engine::Current().GetWorld().Create("Text", &root);
    label.AddComponent<eng::SpriteRenderer>(sprites::SCORE_BACK, EFFECT_ORDER).size = SCORE_PLATE;
    auto& text = label.AddComponent<eng::WorldText>();
    text.height = SCORE_TEXT_HEIGHT;
    text.color = SCORE_COLOUR;
    text.sortingOrder = EFFECT_ORDER;
    // Length and keys come from the spawner's own time for showing a score, so they change
    // together. If it were 1 second, the text would be largest at 0.3, start to fade at 0.6 and be
    // gone at 1.
    const float time = EffectSpawner::SCORESHOW_TIME;
    auto rise = std::make_shared<eng::AnimationClip>();
    rise->name = PLAY_CLIP;
    rise->length = time;
    rise->Curve("Text", AnimProperty::PositionY, {{0, 0}, {time, SCORE_RISE}});
    rise->Curve("Text", AnimProperty::ScaleX, {{0, 0.7f}, {time * 0.3f, 1.15f}, {time, 1}});
    rise->Curve("Text", AnimProperty::ScaleY, {{0, 0.7f}, {time * 0.3f, 1.15f}, {time, 1}});
    rise->Curve("Text", AnimProperty::SpriteAlpha, {{0, 1}, {time * 0.6f, 1}, {time, 0}});
    root.AddComponent<eng::Animation>().AddClip(rise);
    root.GetComponent<eng::Animation>()->Play(PLAY_CLIP);
}

// Flown to the energy bar by the spawner; its picture turns on the way.
void MiniStar(eng::SceneObject& root)
{
    root.SetName("MiniStar");
    // Left without clips for the flight. The spin runs on the child with an Animation of its own,
    // so turning the picture does not disturb the path of the root.
    root.AddComponent<eng::Animation>();
    eng::SceneObject& picture = eng::Engine::Current().GetWorld().Create("Picture", &root);
    picture.AddComponent<eng::SpriteRenderer>(sprites::MINI_STAR, EFFECT_ORDER).size = {MINI_STAR_SIZE, MINI_STAR_SIZE};
    auto spin = std::make_shared<eng::AnimationClip>();
    spin->name = PLAY_CLIP;
    spin->length = MINI_STAR_SPIN;
    spin->loop = true;
    // One turn in half a second, so two turns a second.
    spin->Curve("", AnimProperty::RotationZ, {{0, 0}, {MINI_STAR_SPIN, FULL_TURN}});
    picture.AddComponent<eng::Animation>().AddClip(spin);
    picture.GetComponent<eng::Animation>()->Play(PLAY_CLIP);
}

// Flown to the boss by the spawner: a bright spark over the boss's medallion.
void BossHit(eng::SceneObject& root)
{
    root.SetName("HitBoss");
    // Split like the mini star: the root's empty Animation is for the flight, and the child pulses
    // by itself.
    root.AddComponent<eng::Animation>();
    eng::SceneObject& spark = eng::Engine::Current().GetWorld().Create("Spark", &root);
    // BOSS_HIT_ORDER is one above CHARACTER_ORDER, which keeps the spark in front of the boss it
    // strikes.
    Pulsing(spark, "Spark", sprites::GLOW, HIT_SPARK_SIZE, BOSS_HIT_ORDER).color = HIT_SPARK_COLOUR;
}

} // namespace

// Each entry is a recipe and not an object: nothing is created until a template is run on a root.
// The slot numbers and most of the lengths come from EffectSpawner, so timing changes belong
// there.
std::array<eng::Template, EffectSpawner::EFFECT_COUNT> PlayEffectTemplates()
{
    // Slots not assigned below stay empty, so check a template before calling it.
    std::array<eng::Template, EffectSpawner::EFFECT_COUNT> templates{};
    templates[EffectSpawner::JEWEL_CRASH_EFFECT] = CrashHolder;
    // Grows from 0.96 to the full 3.2 across while it fades.
    templates[EffectSpawner::BOOM_EFFECT] =
        OneShot("Boom", sprites::BLAST, {BLAST_SIZE, BLAST_SIZE}, EffectSpawner::BOOM_TIME, 0.3f, 1.0f);
    templates[EffectSpawner::ENCHANT_EFFECT] = EnchantGlow;
    templates[EffectSpawner::THUNDER_ROW_EFFECT] = LightningMark;
    templates[EffectSpawner::CLOCK_EFFECT] = ClockMark;
    templates[EffectSpawner::MGE_EFFECT] = Shot;
    templates[EffectSpawner::SCORE_EFFECT] = FloatingScore;
    templates[EffectSpawner::MINI_STAR_EFFECT] = MiniStar;
    templates[EffectSpawner::HIT_BOSS_EFFECT] = BossHit;
    // Both scales are 1, so the arrow keeps its full length and only fades.
    templates[EffectSpawner::FIRE_ARROW_EFFECT] =
        OneShot("FireArrow", sprites::ARROW, {ARROW_LENGTH, ARROW_WIDTH}, EffectSpawner::FILEARROW_TIME, 1.0f, 1.0f);
    templates[EffectSpawner::ICE_CRASH_EFFECT] = OneShot(
        "IceCrash", sprites::ICE_BREAK, {BREAK_SIZE, BREAK_SIZE}, EffectSpawner::ICECRASH_TIME, 1.0f, 1.6f);
    // Shares ICECRASH_TIME with the ice, so changing that time alters both breaks. Each grows from
    // 1.4 to 2.24 across.
    templates[EffectSpawner::LOCK_CRASH_EFFECT] = OneShot(
        "LockCrash", sprites::LOCK_BREAK, {BREAK_SIZE, BREAK_SIZE}, EffectSpawner::ICECRASH_TIME, 1.0f, 1.6f);
    return templates;
}

} // namespace glimmerix
