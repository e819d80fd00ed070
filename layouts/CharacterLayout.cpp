// Builds the play screen's characters: the medallion, the four bosses (each with its halo, clips and
// BossIdentity), the friendly characters, the boss's health bar, the cracked glass of its attack and its
// introduction popup, wired into EffectSpawner and GameController. Called by BuildPlayScreen
// (PlayLayout.cpp).

#include "layouts/CharacterLayout.hpp"

#include "art/catalog/BossCatalog.hpp"
#include "art/catalog/SpriteCatalog.hpp"
#include "engine/Animation.hpp"
#include "engine/AnimationClip.hpp"
#include "engine/Button.hpp"
#include "engine/Image.hpp"
#include "engine/Messages.hpp"
#include "engine/Slider.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Text.hpp"
#include "engine/World.hpp"
#include "layouts/PlayHud.hpp"
#include "layouts/PlayOnEnable.hpp"
#include "layouts/PopupStyle.hpp"
#include "layouts/SpriteNames.hpp"
#include "layouts/UiBuild.hpp"
#include "play/GameController.hpp"
#include "play/PlayQueries.hpp"
#include "rules/BossIdentity.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/NormalPlayerProperties.hpp"

#include <array>
#include <memory>
#include <string>

namespace glimmerix {

namespace {

using eng::AnimProperty;
using eng::Vec2;
using popup::RIBBON_SIZE;
using popup::TITLE_FONT;
using popup::WIDE_BUTTON;

// The medallion fills the gap between the HUD's plates and reaches under
// their rounded corners, from just above the board's frame to past the top of
// the view, hiding the jewels that come in.
constexpr Vec2 MEDALLION_AT{0, 4.43f};
// Reaches 0.975 to either side of its centre and 1 above and below it, so about y 3.43 to 5.43.
constexpr Vec2 MEDALLION_SIZE{1.95f, 2.0f};
// Smaller z is nearer the viewer, so the characters stand in front of the medallion, which is at
// depth 0.
constexpr float CHARACTER_DEPTH = -2.0f;
constexpr float BOSS_SIZE = 1.1f;
constexpr float HALO_SIZE = 1.5f;
// Seconds for one full turn of the halo, which makes 30 degrees a second.
constexpr float HALO_TURN = 12.0f;
constexpr Vec2 FRIEND_AT{0.18f, 4.47f};
constexpr float FRIEND_SIZE = 1.0f;
constexpr Vec2 COMPANION_AT{-0.5f, 3.84f};
constexpr float COMPANION_SIZE = 0.5f;
constexpr float FRIEND_BOB = 0.05f;
constexpr float FRIEND_PERIOD = 1.4f;

// The health bar sits in the medallion under the boss (canvas units).
constexpr Vec2 HEALTH_BAR_AT{0, 287};
constexpr Vec2 HEALTH_BAR_SIZE{124, 18};
constexpr float HEALTH_FONT = 15;
constexpr int HEALTH_ORDER = 1;
// Over the board and under the HUD, so the clock and the score stay readable.
constexpr int CRACK_ORDER = HUD_ORDER - 1;
constexpr Vec2 SCREEN_SIZE{480, 800};

// BuildBoss hands these same names to BossIdentity, so a clip renamed here stays in step with what
// the boss asks for. The "Idle" in the curve paths is a node's name, not this constant.
constexpr const char* IDLE_CLIP = "Idle";
constexpr const char* HIT_CLIP = "Hit";
constexpr const char* ATTACK_CLIP = "Attack";
constexpr const char* DEFEAT_CLIP = "Defeat";
constexpr float DEFEAT_TIME = 1.2f;
constexpr const char* HALO_CLIP = "Turn";
constexpr float HIT_TIME = 0.4f;
// Scale at the peak of the attack: a body 1.1 across swells to about 1.49.
constexpr float ATTACK_LUNGE = 1.35f;
// Seconds from the peak of the lunge back to rest.
constexpr float ATTACK_RECOVER = 0.35f;

// Introduction.
constexpr Vec2 INFO_PANEL{420, 420};
constexpr Vec2 INFO_PICTURE{120, 120};
// 20 units narrower than the panel on either side.
constexpr Vec2 LINE{380, 30};
constexpr float NAME_FONT = 24;
constexpr float BODY_FONT = 19;

using art::BossEntry;
using art::BOSSES;
// BuildBoss indexes BOSSES with a counter that runs up to BOSS_KINDS, so a shorter catalogue would
// be read past its end and a longer one would leave bosses unbuilt.
static_assert(BOSSES.size() == EffectSpawner::BOSS_KINDS, "the play screen counts every boss of the catalogue");

// Makes a square sprite of the given side. A null parent is for objects that stand on their own,
// such as the halo; the caller sets the position if it needs one.
eng::SceneObject& Sprite(const char* name, eng::SceneObject* parent, const char* sprite, float size, int order)
{
    eng::SceneObject& object = TheWorld().Create(name, parent);
    object.AddComponent<eng::SpriteRenderer>(sprite, order).size = {size, size};
    return object;
}

// Makes a clip with no curves yet; the caller adds them and then gives the clip to an Animation.
// Layer 0 is used for movements that loop, layer 1 for those that play over them.
std::shared_ptr<eng::AnimationClip> Clip(const char* name, float length, bool loop, int layer)
{
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->layer = layer;
    return clip;
}

// Idle on the "Idle" node; the hit and the attack move the "Idle/Body" node
// on a layer of their own, so they play over the idle movement.
void AddBossClips(eng::Animation& animation, const BossEntry& look, float breakTime)
{
    // Each idle curve ends on the value it began with, so the loop has no jump. Width and height
    // change in opposite directions: with breathe at 0.03 the boss is 1.03 wide and 0.97 tall at
    // half the period.
    const float t = look.idlePeriod;
    auto idle = Clip(IDLE_CLIP, t, true, 0);
    idle->Curve("Idle", AnimProperty::PositionY, {{0, 0}, {t / 2, look.bob}, {t, 0}});
    idle->Curve("Idle", AnimProperty::RotationZ, {{0, -look.sway}, {t / 2, look.sway}, {t, -look.sway}});
    idle->Curve("Idle", AnimProperty::ScaleX, {{0, 1}, {t / 2, 1 + look.breathe}, {t, 1}});
    idle->Curve("Idle", AnimProperty::ScaleY, {{0, 1}, {t / 2, 1 - look.breathe}, {t, 1}});
    animation.AddClip(idle);

    // Every curve of the hit ends at its rest value, so the body is back in place after 0.4
    // seconds and only the idle movement remains. The fixed key times, the latest at 0.2, must
    // stay below HIT_TIME.
    auto hit = Clip(HIT_CLIP, HIT_TIME, false, 1);
    hit->Curve("Idle/Body", AnimProperty::RotationZ, {{0, 0}, {0.08f, -14}, {0.2f, 9}, {HIT_TIME, 0}});
    hit->Curve("Idle/Body", AnimProperty::ScaleX, {{0, 1}, {0.08f, 1.15f}, {HIT_TIME, 1}});
    hit->Curve("Idle/Body", AnimProperty::ScaleY, {{0, 1}, {0.08f, 0.85f}, {HIT_TIME, 1}});
    hit->Curve("Idle/Body", AnimProperty::SpriteAlpha, {{0, 1}, {0.06f, 0.55f}, {0.16f, 1}, {HIT_TIME, 1}});
    animation.AddClip(hit);

    // It draws back while it winds up, and lunges at the screen as the glass cracks.
    const float end = breakTime + ATTACK_RECOVER;
    // The keys scale with breakTime, so the lunge peaks exactly at that moment. With a breakTime
    // of 1, the body is drawn back at 0.8, largest at 1 and at rest again at 1.35.
    auto attack = Clip(ATTACK_CLIP, end, false, 1);
    attack->Curve("Idle/Body", AnimProperty::ScaleX, {{0, 1}, {breakTime * 0.8f, 0.88f}, {breakTime, ATTACK_LUNGE}, {end, 1}});
    attack->Curve("Idle/Body", AnimProperty::ScaleY, {{0, 1}, {breakTime * 0.8f, 0.9f}, {breakTime, ATTACK_LUNGE}, {end, 1}});
    attack->Curve("Idle/Body", AnimProperty::PositionY, {{0, 0}, {breakTime * 0.8f, 0.1f}, {breakTime, -0.2f}, {end, 0}});
    animation.AddClip(attack);

    // Beaten: it spins away small and faint, and stays so.
    auto defeat = Clip(DEFEAT_CLIP, DEFEAT_TIME, false, 1);
    // Two full turns in 1.2 seconds. Unlike the hit and the attack, the last keys are not the rest
    // values: the body ends at 0.6 of its size and 0.35 alpha.
    defeat->Curve("Idle/Body", AnimProperty::RotationZ, {{0, 0}, {DEFEAT_TIME, 720}});
    defeat->Curve("Idle/Body", AnimProperty::ScaleX, {{0, 1}, {0.15f, 1.2f}, {DEFEAT_TIME, 0.6f}});
    defeat->Curve("Idle/Body", AnimProperty::ScaleY, {{0, 1}, {0.15f, 1.2f}, {DEFEAT_TIME, 0.6f}});
    defeat->Curve("Idle/Body", AnimProperty::SpriteAlpha, {{0, 1}, {DEFEAT_TIME, 0.35f}});
    animation.AddClip(defeat);
}

// The halo is a root object of its own, not a child of the boss, so it doesn't inherit the boss's
// movement and switching the boss on doesn't show it. The boss reaches it through TopBackground.
eng::SceneObject& BuildHalo(const BossEntry& look)
{
    eng::SceneObject& halo = Sprite("BossHalo", nullptr, sprites::BOSS_HALO, HALO_SIZE, HALO_ORDER);
    halo.SetLocalPosition({EffectSpawner::BOSS_HIT_POINT.x, EffectSpawner::BOSS_HIT_POINT.y, CHARACTER_DEPTH});
    halo.GetComponent<eng::SpriteRenderer>()->color = look.halo;
    auto turn = Clip(HALO_CLIP, HALO_TURN, true, 0);
    // The empty path means the object that holds the Animation, here the halo itself. 0 and 360
    // degrees look the same, so the loop is seamless.
    turn->Curve("", AnimProperty::RotationZ, {{0, 0}, {HALO_TURN, 360}});
    halo.AddComponent<eng::Animation>().AddClip(turn);
    halo.GetComponent<eng::Animation>()->Play(HALO_CLIP);
    halo.SetActive(false);
    return halo;
}

// Builds one boss as three nested objects: the root holds the position, Animation and
// BossIdentity, "Idle" takes the idle movement and "Body" takes the hit, attack and defeat.
// Keeping them apart lets a hit add to the sway instead of replacing it. The index counts from 0
// and the object's name from 1, so index 0 makes "Boss1".
BossIdentity& BuildBoss(int index, eng::SceneObject& crackedGlass)
{
    const BossEntry& look = BOSSES[static_cast<size_t>(index)];
    const std::string name = "Boss" + std::to_string(index + 1);
    eng::SceneObject& root = TheWorld().Create(name.c_str());
    root.SetLocalPosition({EffectSpawner::BOSS_HIT_POINT.x, EffectSpawner::BOSS_HIT_POINT.y, CHARACTER_DEPTH});
    // This name and "Body" below are what the clips' curve paths look for under the root; renaming
    // either one means changing the paths in AddBossClips as well.
    eng::SceneObject& idle = TheWorld().Create("Idle", &root);
    Sprite("Body", &idle, look.sprite, BOSS_SIZE, CHARACTER_ORDER);
    auto& animation = root.AddComponent<eng::Animation>();
    auto& boss = root.AddComponent<BossIdentity>();
    // BossIdentity has to be added before this, since its BreakTime sets the attack's key times.
    // They are worked out once, so a BreakTime changed later would no longer match the lunge.
    AddBossClips(animation, look, boss.BreakTime);
    boss.animator = &animation;
    boss.idleAnimation = IDLE_CLIP;
    boss.hitAnimation = HIT_CLIP;
    boss.attackAnimation = ATTACK_CLIP;
    boss.defeatAnimation = DEFEAT_CLIP;
    boss.bossName = look.name;
    boss.portraitSprite = look.sprite;
    // All the bosses point to the same glass; none has one of its own.
    boss.CrackedGlass = &crackedGlass;
    boss.TopBackground = &BuildHalo(look);
    root.SetActive(false);
    return boss;
}

// The one part here that starts visible. It isn't square, so it sets its size itself instead of
// using Sprite.
void BuildMedallion()
{
    eng::SceneObject& medallion = TheWorld().Create("Medallion");
    medallion.SetLocalPosition({MEDALLION_AT.x, MEDALLION_AT.y, 0});
    medallion.AddComponent<eng::SpriteRenderer>(sprites::MEDALLION, MEDALLION_ORDER).size = MEDALLION_SIZE;
}

// Builds the animated friend under a parent object and a smaller companion without any clip.
// Friend, parent and companion are each switched off separately, so turning on the parent doesn't
// change the friend's own flag.
void BuildFriends(EffectSpawner& effects)
{
    eng::SceneObject& players = TheWorld().Create("NormalPlayersParent");
    eng::SceneObject& friendly = TheWorld().Create("Player1", &players);
    friendly.SetLocalPosition({FRIEND_AT.x, FRIEND_AT.y, CHARACTER_DEPTH});
    Sprite("Body", &friendly, sprites::FRIEND, FRIEND_SIZE, CHARACTER_ORDER);
    auto hop = Clip(IDLE_CLIP, FRIEND_PERIOD, true, 0);
    // Moves only the "Body" child, up 0.05 at 0.7 seconds and back at 1.4, so the position set on
    // the friend itself is left alone.
    hop->Curve("Body", AnimProperty::PositionY, {{0, 0}, {FRIEND_PERIOD / 2, FRIEND_BOB}, {FRIEND_PERIOD, 0}});
    friendly.AddComponent<eng::Animation>().AddClip(hop);
    friendly.GetComponent<eng::Animation>()->Play(IDLE_CLIP);
    // Drawn facing right; the set-up turns it towards the board's middle.
    auto& properties = friendly.AddComponent<NormalPlayerProperties>();
    properties.direction = NormalPlayerProperties::FaceDirection::Right;
    friendly.SetActive(false);
    players.SetActive(false);
    effects.NormalPlayersParent = &players;
    effects.p1Properties = &properties;

    eng::SceneObject& still = Sprite("staticNormal1", nullptr, sprites::COMPANION, COMPANION_SIZE, CHARACTER_ORDER);
    still.SetLocalPosition({COMPANION_AT.x, COMPANION_AT.y, CHARACTER_DEPTH});
    still.SetActive(false);
    effects.staticNormal1 = &still;
}

// Wires the bar to both sides: the game gets the slider and the number, the spawner gets the
// object that shows or hides them together, since the label is a child of the track.
void BuildHealthBar(EffectSpawner& effects, GameController& game)
{
    eng::SceneObject& canvas = ui::CanvasRoot("HealthBarCanvas", HEALTH_ORDER);
    eng::Image& track = ui::Picture(canvas, "HealthBar", HEALTH_BAR_AT, HEALTH_BAR_SIZE, sprites::HEALTH_BAR);
    auto& slider = track.Object().AddComponent<eng::Slider>();
    slider.fillSprite = art::BarFillSprite(sprites::HEALTH_BAR);
    slider.minValue = 0;
    // Copied from the game at build time; if bossHealth changes later, the slider's maximum has to
    // be set again.
    slider.maxValue = static_cast<float>(game.bossHealth);
    // The fill starts at the minimum, while the label below starts with the full bossHealth.
    slider.SetValue(0);
    game.healthSlider = &slider;
    game.healthBarText = &ui::Label(track.Object(), "HealthText", {0, 0}, HEALTH_BAR_SIZE,
        std::to_string(game.bossHealth), HEALTH_FONT);
    track.Object().SetActive(false);
    effects.sliderObject = &track.Object();
}

// Returns the glass, not its canvas. Both are switched off here, so showing the crack takes both
// being switched on.
eng::SceneObject& BuildCrackScreen()
{
    eng::SceneObject& canvas = ui::CanvasRoot("CrackScreen", CRACK_ORDER);
    eng::SceneObject& glass = ui::Picture(canvas, "CrackedGlass", {0, 0}, SCREEN_SIZE, sprites::CRACKED_GLASS).Object();
    glass.SetActive(false);
    canvas.SetActive(false);
    return glass;
}

// Builds the popup hidden and gives the spawner its root, picture and name; the other texts are
// the same for every boss.
void BuildIntroduction(EffectSpawner& effects)
{
    eng::SceneObject& popup = ui::CanvasRoot("BossLevelInfo", NOTICE_ORDER);
    ui::TouchSink(popup, "Dim");
    ui::Picture(popup, "Panel", {0, 0}, INFO_PANEL, sprites::PANEL);
    ui::Picture(popup, "Ribbon", {0, 176}, RIBBON_SIZE, sprites::RIBBON);
    ui::Label(popup, "Title", {0, 178}, RIBBON_SIZE, eng::Marked("Boss fight!"), TITLE_FONT, ui::GOLD);
    // The picture and the name start as the first boss's. The spawner keeps pointers to them, so
    // they can be changed to suit the boss of the level.
    effects.BossInfoPicture = &ui::Picture(popup, "Boss", {0, 78}, INFO_PICTURE, BOSSES[0].sprite);
    effects.BossInfoName = &ui::Label(popup, "Name", {0, 2}, LINE, BOSSES[0].name, NAME_FONT, ui::GOLD);
    ui::Label(popup, "Line1", {0, -38}, LINE, eng::Marked("Every jewel you clear hits the boss."), BODY_FONT);
    ui::Label(popup, "Line2", {0, -66}, LINE, eng::Marked("Bring its health down to 0"), BODY_FONT);
    ui::Label(popup, "Line3", {0, -92}, LINE, eng::Marked("before the clock runs out!"), BODY_FONT);
    // Looks the spawner up at the moment of the click instead of capturing the reference, so the
    // button holds nothing that could outlive it, and a click does nothing when there is no
    // spawner.
    eng::Button& fight = ui::TextButton(popup, "Close", {0, -156}, WIDE_BUTTON, sprites::BUTTON_WIDE, eng::Marked("Fight!"), [] {
        if (EffectSpawner::effect) {
            EffectSpawner::effect->HideBossLevelInfo();
        }
    });
    ui::FocusStart(popup, fight.Object());
    popup.SetActive(false);
    effects.BossLevelInfo = &popup;
}

} // namespace

// The glass comes first because every boss is given a pointer to it as it is built. Bosses[i]
// matches entry i of the catalogue, so the two keep the same order.
void BuildCharacters(EffectSpawner& effects, GameController& game)
{
    BuildMedallion();
    eng::SceneObject& glass = BuildCrackScreen();
    for (int i = 0; i < EffectSpawner::BOSS_KINDS; ++i) {
        effects.Bosses[static_cast<size_t>(i)] = &BuildBoss(i, glass);
    }
    BuildFriends(effects);
    BuildHealthBar(effects, game);
    BuildIntroduction(effects);
}

} // namespace glimmerix
