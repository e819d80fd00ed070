#include "support/AppFixture.hpp"

#include "engine/Animation.hpp"
#include "engine/SceneObject.hpp"
#include "engine/WorldText.hpp"
#include "layouts/ButtonMarks.hpp"
#include "layouts/LockedTap.hpp"
#include "progress/CameraMovement.hpp"
#include "progress/Map.hpp"

#include <gtest/gtest.h>

namespace {

// A first visit: level 1 open and offered in its popup, level 2 locked.
void OpenMapAndClosePopup(AppFixture& app)
{
    app.OpenMap();
    app.Runner().StepSeconds(0.5);
    app.Tap(*CameraMovement::mcamera->PopUp->Find("Close"));
    app.Runner().StepSeconds(0.5);
    ASSERT_FALSE(CameraMovement::mcamera->isPopup);
}

TEST(LockedTapTest, ATapOnALockedLevelShakesItAndSoundsALockButOpensNothing)
{
    AppFixture app;
    OpenMapAndClosePopup(app);
    const eng::SceneObject& locked = *AppFixture::LevelButton(2);
    app.Audio().Clear();
    app.Tap(locked);
    EXPECT_TRUE(locked.GetComponent<eng::Animation>()->IsPlaying(LockedTap::SHAKE_CLIP));
    EXPECT_EQ(app.Audio().CountPlayed("lock_crash"), 1);
    EXPECT_EQ(app.Audio().CountPlayed("click"), 0);
    EXPECT_FALSE(CameraMovement::mcamera->isPopup);
}

TEST(LockedTapTest, AnOpenLevelStillOpensItsPopupWithoutAShake)
{
    AppFixture app;
    OpenMapAndClosePopup(app);
    const eng::SceneObject& open = *AppFixture::LevelButton(1);
    app.Tap(open);
    EXPECT_TRUE(CameraMovement::mcamera->isPopup);
    EXPECT_FALSE(open.GetComponent<eng::Animation>()->IsPlaying(LockedTap::SHAKE_CLIP));
}

const ButtonMarks& MarksOf(int level)
{
    return *AppFixture::LevelButton(level)->GetComponent<ButtonMarks>();
}

TEST(ButtonMarksTest, EveryThirdLevelIsMarkedAsABossAndLockedLevelsShowTheirNumberSmall)
{
    AppFixture app;
    app.OpenMap();
    app.Runner().Step();
    const auto marked = [](int level) { return MarksOf(level).boss->enabled; };
    EXPECT_FALSE(marked(1));
    EXPECT_FALSE(marked(2));
    EXPECT_TRUE(marked(3));
    EXPECT_TRUE(marked(6));
    EXPECT_FALSE(marked(7));
    EXPECT_TRUE(marked(720));
    EXPECT_FALSE(MarksOf(1).lockedNumber->enabled);
    ASSERT_TRUE(MarksOf(2).lockedNumber->enabled);
    EXPECT_EQ(MarksOf(2).lockedNumber->text, "2");
}

} // namespace
