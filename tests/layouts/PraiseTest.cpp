/*
 * Sets the effect spawner's combo count and countdown by hand and watches which word of praise
 * appears after the next frame. A word comes up when the count reaches its mark, shows for a fixed
 * time, and is not repeated until the combo has ended.
 */
#include "support/PlayFixture.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/World.hpp"
#include "layouts/Praise.hpp"
#include "rules/EffectSpawner.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

using namespace glimmerix;

namespace {

constexpr int FRAMES_PER_SECOND = 60;

TEST(PraiseTest, LongCascadesEarnRisingWordsOncePerComboAndEachFades)
{
    PlayFixture play{{.level = "5", .levelText = PlayFixture::FullBoard()}};
    play.OpenAndSettle();
    const Praise& praise = Required(eng::Engine::Current().GetWorld().FindByName("Praise")->GetComponent<Praise>());
    EffectSpawner& effects = *EffectSpawner::effect;

    effects.ComboCount = 2;
    // A countdown above zero keeps the combo running, so the following steps all belong to one
    // combo.
    effects.ComboCountdown = 10;
    play.Runner().Step();
    EXPECT_FALSE(praise.word->enabled);

    effects.ComboCount = 3;
    play.Runner().Step();
    EXPECT_TRUE(praise.word->enabled);
    EXPECT_EQ(praise.word->text, "Great!");
    // The cast cuts off any part of a frame, and the extra frame carries the test past the end of
    // the showing time.
    play.Runner().Step(static_cast<int>(Praise::SHOW_SECONDS * FRAMES_PER_SECOND) + 1);
    EXPECT_FALSE(praise.word->enabled);

    // Still the same combo: no second "Great!", and a jump past five says the higher word.
    effects.ComboCount = 4;
    play.Runner().Step();
    EXPECT_FALSE(praise.word->enabled);
    effects.ComboCount = 7;
    play.Runner().Step();
    EXPECT_EQ(praise.word->text, "Amazing!");

    // A new combo earns them again.
    effects.ComboCountdown = 0;
    play.Runner().Step(2);
    effects.ComboCount = 3;
    effects.ComboCountdown = 10;
    play.Runner().Step();
    EXPECT_EQ(praise.word->text, "Great!");
}

} // namespace
