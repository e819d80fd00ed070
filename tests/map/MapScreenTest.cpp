/*
 * Drives the level map in a headless app: loading, button pictures, choosing a level, scrolling,
 * the back key, starting play, and the marker's glide after a win. A test builds the fixture,
 * writes any progress or last position to the store, and only then opens the map, which takes its
 * view and buttons from that data. OpenMap returns with loading finished, while Open leaves it
 * under way so that its stages can be checked. Results are read through CameraMovement::mcamera,
 * DataLoader and the store; DataLoader::enableclick is false during loading, a glide or an open
 * popup.
 */
#include "engine/Animation.hpp"
#include "engine/Camera.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Image.hpp"
#include "engine/ScrollView.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "engine/WorldText.hpp"
#include "map/CameraMovement.hpp"
#include "map/DataLoader.hpp"
#include "map/Map.hpp"
#include "play/PLayerInfo.hpp"
#include "progress/PlayerUtils.hpp"
#include "progress/ProgressList.hpp"
#include "progress/StoredKeys.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/MusicController.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundController.hpp"
#include "support/AppFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace glimmerix;

namespace {

constexpr float NEAR = 1e-4f;

eng::SettingsStore& Store()
{
    return eng::SettingsStore::Current();
}

// Progress as the win screen leaves it: `won` levels won with these stars
// and the next level open, the last won level recorded.
void StoreWins(const std::vector<int>& stars)
{
    // Seeding comes before Load so that there are records to change.
    ProgressList::SeedFirstUse();
    auto progress = PlayerUtils().Load();
    for (size_t i = 0; i < stars.size() && i < progress.size(); ++i) {
        progress[i]->Stars = stars[i];
        // Scores differ from level to level, starting at 1000 for level 1, so a score shown for
        // the wrong level stands out.
        progress[i]->HightScore = 1000 + static_cast<int>(i);
        // The last record has no successor to unlock, so winning every level must not reach past
        // the end.
        if (i + 1 < progress.size()) {
            progress[i + 1]->Locked = false;
        }
    }
    PlayerUtils().Save(progress);
    // The number of entries is also the number of the last won level, as levels count from 1. An
    // entry of zero stars still counts as a win.
    Store().SetInt(StoredKeys::LEVEL_COMPLETE, static_cast<int>(stars.size()));
}

eng::Vec3 CameraAt()
{
    return CameraMovement::mcamera->Object().WorldPosition();
}

eng::SceneObject& Marker()
{
    return *CameraMovement::mcamera->StarPoint;
}

bool PopupOpen()
{
    // The null check comes first, so this is false when there is no map camera. The panel's
    // visibility and the flag must both say open.
    return CameraMovement::mcamera && IsShown(CameraMovement::mcamera->PopUp) && CameraMovement::mcamera->isPopup;
}

std::string PopupText(int child)
{
    return Required(CameraMovement::mcamera->PopUp->Child(child)->GetComponent<eng::Text>()).text;
}

std::string PopupStar(int k)
{
    const eng::SceneObject* star = CameraMovement::mcamera->PopUp->Child(CameraMovement::FIRST_STAR_CHILD + k);
    return Required(star->GetComponent<eng::Image>()).sprite;
}

std::string Picture(const eng::SceneObject& button, int child)
{
    const auto& picture = Required(button.Child(child)->GetComponent<eng::SpriteRenderer>());
    // A disabled picture gives an empty string, which the tests can tell apart from a visible
    // "star_empty".
    return picture.enabled ? picture.sprite : std::string();
}

TEST(MapScreenTest, ButtonsStandInRowsOfFive)
{
    AppFixture app;
    app.OpenMap();
    struct Case {
        int level;
        eng::Vec2 at;
    };
    // Columns run from x = -2 to 2 and rows go down by 1.5 from y = 3. Level 720 has index 719, so
    // it is in column 4 and row 143, counted from 0: x = 2 and y = 3 - 143 * 1.5 = -211.5.
    for (const Case c : {Case{1, {-2, 3}}, Case{5, {2, 3}}, Case{6, {-2, 1.5f}}, Case{720, {2, -211.5f}}}) {
        const eng::SceneObject& button = *AppFixture::LevelButton(c.level);
        EXPECT_EQ(button.LocalPosition(), eng::Vec3(c.at.x, c.at.y, 0)) << c.level;
        EXPECT_EQ(button.Name(), std::to_string(c.level));
        EXPECT_EQ(Required(button.Child(Map::NUMBER_CHILD)->GetComponent<eng::WorldText>()).text,
                  std::to_string(c.level));
        EXPECT_EQ(button.Parent(), DataLoader::Data->mapParent);
    }
}

TEST(MapScreenTest, AFirstVisitCentresTheTopRowsAndOffersLevelOne)
{
    AppFixture app;
    app.Open(ButtonActionController::MAP_SCENE);
    EXPECT_NEAR(CameraAt().y, CameraMovement::TOP_ROWS_VIEW, NEAR);
    // Level 1's button is at (-2, 3), and the marker stands 0.5 above it.
    EXPECT_EQ(Marker().LocalPosition().XY(), (eng::Vec2{-2.0f, 3.5f}));
    EXPECT_FALSE(PopupOpen());
    // The bar shows 0.3 while the positions are ready, 0.5 with the progress, then the buttons.
    EXPECT_FLOAT_EQ(DataLoader::Data->processbar->fillAmount, DataLoader::POSITIONS_READY);
    // Each pause ends one loading stage. After the first, the progress is ready but clicks are
    // still refused; after the second, the loading screen is gone and the popup is open.
    app.Runner().StepSeconds(DataLoader::LOADING_PAUSE);
    EXPECT_FLOAT_EQ(DataLoader::Data->processbar->fillAmount, DataLoader::PROGRESS_READY);
    EXPECT_FALSE(DataLoader::enableclick);
    app.Runner().StepSeconds(DataLoader::LOADING_PAUSE);
    EXPECT_FALSE(IsShown(DataLoader::Data->LoadingParent));
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(CameraMovement::mcamera->map, DataLoader::MyData.front());
    EXPECT_EQ(PopupText(CameraMovement::LEVEL_CHILD), "01");
    EXPECT_EQ(Store().GetInt(DataLoader::KEY_FRISTTIME, 0), 1);
    // The dimming layer stays over the map while that popup is open.
    EXPECT_TRUE(IsShown(CameraMovement::mcamera->fade));
    EXPECT_FALSE(DataLoader::enableclick);
}

TEST(MapScreenTest, ViewsReopenAtTheLastChosenRowAndTheTopRowsShareOneView)
{
    struct Case {
        float stored;
        float view;
    };
    // A chosen row is stored as its buttons' y plus 0.5, so 3.5, 2 and 0.5 are the first three
    // rows and share one view. The fourth row, at -1.5, is stored as -1, and from there on the
    // view is the stored height itself.
    for (const Case c : {Case{3.5f, CameraMovement::TOP_ROWS_VIEW}, Case{3.0f, CameraMovement::TOP_ROWS_VIEW},
             Case{2.0f, CameraMovement::TOP_ROWS_VIEW}, Case{0.5f, CameraMovement::TOP_ROWS_VIEW}, Case{-1.0f, -1.0f},
             Case{-100.0f, -100.0f}}) {
        AppFixture app;
        Store().SetFloat(StoredKeys::LAST_POS, c.stored);
        Store().SetFloat(StoredKeys::LAST_POS_X, 1.0f);
        app.Open(ButtonActionController::MAP_SCENE);
        EXPECT_NEAR(CameraAt().y, c.view, NEAR) << c.stored;
        EXPECT_EQ(Marker().LocalPosition().XY(), (eng::Vec2{1.0f, c.stored})) << c.stored;
    }
}

TEST(MapScreenTest, ButtonsShowLocksAndStars)
{
    AppFixture app;
    // Level 1 is won with two stars and level 2 with none, which opens level 3 and leaves level 4
    // locked.
    StoreWins({2, 0});
    app.OpenMap();
    const eng::SceneObject& twoStars = *AppFixture::LevelButton(1);
    EXPECT_EQ(Picture(twoStars, Map::FACE_CHILD), "map_button_starred");
    EXPECT_EQ(Picture(twoStars, Map::FIRST_STAR_CHILD), "star_earned");
    EXPECT_EQ(Picture(twoStars, Map::FIRST_STAR_CHILD + 1), "star_earned");
    EXPECT_EQ(Picture(twoStars, Map::FIRST_STAR_CHILD + 2), "star_empty");

    const eng::SceneObject& open = *AppFixture::LevelButton(3);
    EXPECT_EQ(Picture(open, Map::FACE_CHILD), "map_button_open");
    EXPECT_EQ(Picture(open, Map::FIRST_STAR_CHILD), "star_empty");

    const eng::SceneObject& locked = *AppFixture::LevelButton(4);
    EXPECT_EQ(Picture(locked, Map::FACE_CHILD), "map_button_locked");
    EXPECT_EQ(Picture(locked, Map::FIRST_STAR_CHILD), "");
    EXPECT_FALSE(Required(locked.Child(Map::NUMBER_CHILD)->GetComponent<eng::WorldText>()).enabled);
    EXPECT_FALSE(Required(locked.GetComponent<eng::Collider2D>()).enabled);

    app.Tap(twoStars);
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(PopupStar(0), "star_earned");
    EXPECT_EQ(PopupStar(1), "star_earned");
    EXPECT_EQ(PopupStar(2), "star_empty");
    EXPECT_EQ(PopupText(CameraMovement::SCORE_CHILD), "1000");
    EXPECT_EQ(PopupText(CameraMovement::LEVEL_CHILD), "01");
}

TEST(MapScreenTest, ChoosingALevelRemembersItAndMovesTheMarker)
{
    AppFixture app;
    StoreWins({3, 3, 3, 3, 3, 3, 3});
    app.OpenMap();
    const eng::SceneObject& button = *AppFixture::LevelButton(7);
    // Forgets earlier sounds so that the count below covers this tap alone.
    app.Audio().Clear();
    app.Tap(button);
    ASSERT_TRUE(PopupOpen());
    // Records are indexed from 0, so level 7 is record 6.
    EXPECT_EQ(CameraMovement::mcamera->map, DataLoader::MyData[6]);
    EXPECT_EQ(app.Audio().CountPlayed("click"), 1);
    // Level 7 is the second button of the second row, at (-1, 1.5); the stored height is 1.5 + 0.5
    // = 2.
    EXPECT_FLOAT_EQ(Store().GetFloat(StoredKeys::LAST_POS, 0), 2.0f);
    EXPECT_FLOAT_EQ(Store().GetFloat(StoredKeys::LAST_POS_X, 0), -1.0f);
    EXPECT_EQ(Marker().WorldPosition(), button.WorldPosition() + eng::Vec3(0, 0.5f, -0.2f));
    EXPECT_FALSE(DataLoader::enableclick);
}

TEST(MapScreenTest, ClosingThePopupOverALevelButtonChoosesNothing)
{
    AppFixture app;
    StoreWins(std::vector<int>(10, 3));
    app.OpenMap();
    app.Tap(*AppFixture::LevelButton(1));
    ASSERT_TRUE(PopupOpen());
    app.Runner().StepSeconds(0.5);
    const eng::SceneObject& close = *CameraMovement::mcamera->PopUp->Find("Close");
    // The close button lies over level 5's button at the top of the map.
    const eng::Vec3 under = eng::Camera::Main()->ScreenToWorldPoint(app.ScreenPointOf(close));
    // The overlap is a precondition: if the layout moved the close button away from level 5's
    // button at (2, 3), the tap below would prove nothing, so the test stops here.
    ASSERT_NEAR(under.x, 2.0f, 0.3f);
    ASSERT_NEAR(under.y, 3.0f, 0.3f);
    app.Tap(close);
    EXPECT_FALSE(PopupOpen());
    // The stored x is still level 1's -2; a tap that went through to level 5 would have stored 2.
    EXPECT_FLOAT_EQ(Store().GetFloat(StoredKeys::LAST_POS_X, 0), -2.0f);
}

TEST(MapScreenTest, PressingDraggingAndReleasingScrollsInsteadOfChoosing)
{
    AppFixture app;
    StoreWins({3});
    app.OpenMap();
    const eng::SceneObject& button = *AppFixture::LevelButton(1);
    const eng::SceneObject& face = *button.Child(Map::FACE_CHILD);
    const float before = CameraAt().y;
    const eng::Vec2 from = app.ScreenPointOf(button);
    app.Runner().Drag(from, from + eng::Vec2{0, 200}, 10);
    app.Runner().Step(3);
    // Early in the gesture the pressed face is squashed to a height of 0.75; ten frames later it
    // must be back at 0.8, with no popup opened.
    EXPECT_EQ(face.LocalScale(), eng::Vec3(0.8f, 0.75f, 1));
    app.Runner().Step(10);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(face.LocalScale(), eng::Vec3(0.8f, 0.8f, 1));
    EXPECT_LT(CameraAt().y, before);
    EXPECT_FALSE(CameraMovement::movement);
    EXPECT_FALSE(CameraMovement::setstate);
    // The camera follows the list: height = -distance * (content y + 10365).
    EXPECT_NEAR(CameraAt().y, -CameraMovement::DEFAULT_DISTANCE * (CameraMovement::mcamera->ContentY() + 10365), NEAR);
}

TEST(MapScreenTest, TheMapGlidesOnAfterAFlickAndScrollsWithTheMouseWheel)
{
    AppFixture app;
    StoreWins({3});
    app.OpenMap();
    const eng::Vec2 centre{240, 400};
    app.Runner().Drag(centre, centre + eng::Vec2{0, 240}, 4);
    app.Runner().Step(6);
    const float released = CameraAt().y;
    app.Runner().Step(10);
    const float coasting = CameraAt().y;
    EXPECT_LT(coasting, released);
    // Five seconds let the glide run out. The exact comparison below then demands a real
    // standstill, not a slow creep.
    app.Runner().StepSeconds(5.0);
    const float rest = CameraAt().y;
    EXPECT_LT(rest, coasting);
    app.Runner().Step(10);
    EXPECT_EQ(CameraAt().y, rest);

    eng::InputFrame wheel;
    wheel.pointerPosition = centre;
    // The wheel turns only once the map is at rest, so any movement in the next frame comes from
    // the wheel.
    wheel.scrollWheel = 1;
    app.Runner().Queue(wheel);
    app.Runner().Step();
    EXPECT_GT(CameraAt().y, rest);
    EXPECT_FALSE(PopupOpen());
}

TEST(MapScreenTest, TheBackKeyClosesThePopupThenLeavesForHome)
{
    AppFixture app;
    app.OpenMap();
    // A new player's map opens with the popup up, which gives the first back press something to
    // close.
    ASSERT_TRUE(PopupOpen());
    app.Audio().Clear();
    app.Runner().PressBack();
    app.Runner().Step(2);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(DataLoader::enableclick);
    EXPECT_FALSE(IsShown(CameraMovement::mcamera->fade));
    EXPECT_EQ(app.Audio().CountPlayed("click"), 1);
    EXPECT_EQ(app.CurrentScreen(), ButtonActionController::MAP_SCENE);
    // With the popup gone, the same key now leaves the map.
    app.Runner().PressBack();
    app.Runner().Step(2);
    EXPECT_EQ(app.CurrentScreen(), ButtonActionController::HOME_SCENE);
}

TEST(MapScreenTest, ThePopupsPlayStartsThatVeryRecordOnTheNextFrame)
{
    AppFixture app;
    app.OpenMap();
    // Time is stopped beforehand to show that starting a level sets the scale back to 1; otherwise
    // play would begin frozen.
    eng::Time::SetScale(0);
    CameraMovement::mcamera->ArcadeScene();
    // The pointers are compared, so play must receive the map's own record and not a copy of it.
    EXPECT_EQ(PLayerInfo::MapPlayer, DataLoader::MyData.front());
    EXPECT_EQ(PLayerInfo::MODE, PLayerInfo::MAP_MODE);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
    // The change of screen is not immediate: the map is still current after one frame, and the
    // play screen follows after the second.
    app.Runner().Step();
    EXPECT_EQ(app.CurrentScreen(), ButtonActionController::MAP_SCENE);
    app.Runner().Step();
    EXPECT_EQ(app.CurrentScreen(), ButtonActionController::PLAY_SCENE);
}

// Shares the arrival on the map after a won level, where the marker is due to glide from level 12
// to level 13.
class ArrivalTest : public testing::Test {
protected:
    AppFixture app;
    // The frame in which the loading screen went away; the popup's delay is measured from it.
    uint64_t builtAt = 0;

    // Level 12 won and chosen on the map before; the win's next-level action
    // asks for a glide to level 13's button.
    void ArriveAfterLevel12()
    {
        StoreWins(std::vector<int>(12, 2));
        // Both indexes count from 0: 11 is the button of level 12, and 12 is that of level 13.
        // They are set before the map opens because the marker sets off as soon as the buttons
        // appear.
        CameraMovement::RememberButton(DataLoader::ButtonPosition(11));
        CameraMovement::StarPointMoveIndex = 12;
        app.Open(ButtonActionController::MAP_SCENE);
        // Stops in the very frame that loading ends, so that the frame counts in the tests start
        // with the glide.
        app.Runner().StepUntil([] { return !IsShown(DataLoader::Data->LoadingParent); }, AppFixture::LOADING_FRAMES_LIMIT);
        builtAt = AppFixture::Frame();
    }
};

TEST_F(ArrivalTest, TheMarkerGlidesToTheNextLevelAndItsPopupOpensASecondLater)
{
    ArriveAfterLevel12();
    const eng::SceneObject& next = *AppFixture::LevelButton(13);
    // Levels 12 and 13 are neighbours in the third row, at (-1, 0) and (0, 0). The marker
    // therefore keeps its height of 0.5 and only its x changes, from -1 to 0.
    const eng::Vec3 target = next.LocalPosition() + eng::Vec3(0, 0.5f, -0.3f);
    // It sets off from the chosen level in the frame the buttons appear.
    EXPECT_NEAR(Marker().LocalPosition().x, -1.0f, 0.02f);
    EXPECT_FLOAT_EQ(Marker().LocalPosition().y, 0.5f);
    EXPECT_FALSE(DataLoader::enableclick);
    app.Runner().Step(30);
    const eng::Vec3 half = Marker().LocalPosition();
    // After 30 of 60 frames the marker is halfway, at x = -0.5. The tolerance of 0.02 is just over
    // one frame's travel, 1/60.
    EXPECT_NEAR(half.x, -0.5f, 0.02f);
    EXPECT_EQ(half.z, target.z);
    // This makes 59 frames in all, one short of the second, so the popup must still be closed; the
    // next frame opens it.
    app.Runner().Step(29);
    EXPECT_FALSE(PopupOpen()) << AppFixture::Frame() - builtAt;
    app.Runner().Step();
    EXPECT_EQ(AppFixture::Frame() - builtAt, 60u);
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(CameraMovement::mcamera->map, DataLoader::MyData[12]);
    EXPECT_EQ(PopupText(CameraMovement::LEVEL_CHILD), "13");
    EXPECT_EQ(Marker().LocalPosition(), target);
    // Landing stores the new level's position just as a tap on its button does, so the map reopens
    // there.
    EXPECT_FLOAT_EQ(Store().GetFloat(StoredKeys::LAST_POS, 0), next.WorldPosition().y + 0.5f);
    EXPECT_FLOAT_EQ(Store().GetFloat(StoredKeys::LAST_POS_X, 0), next.WorldPosition().x);
}

TEST_F(ArrivalTest, TheMarkerBobsAgainOnceItHasLanded)
{
    ArriveAfterLevel12();
    // The marker's child does the bobbing. It is held at its rest height while the marker glides,
    // and its clip starts again once the glide time is over.
    const eng::SceneObject& pin = *Marker().Child(0);
    EXPECT_EQ(pin.LocalPosition(), eng::Vec3(0, DataLoader::MARKER_REST_Y, 0));
    EXPECT_FALSE(Required(pin.GetComponent<eng::Animation>()).IsPlaying(DataLoader::STAR_POINT_CLIP));
    app.Runner().StepSeconds(DataLoader::STARMOVE_TIME);
    EXPECT_TRUE(Required(pin.GetComponent<eng::Animation>()).IsPlaying(DataLoader::STAR_POINT_CLIP));
}

TEST(MapScreenTest, NoGlideWithoutANextLevel)
{
    for (int index : {CameraMovement::NO_MOVE, CameraMovement::PAST_LAST_LEVEL}) {
        AppFixture app;
        // All 720 levels are won, so there is no further level to glide to.
        StoreWins(std::vector<int>(720, 1));
        CameraMovement::StarPointMoveIndex = index;
        app.OpenMap();
        const eng::Vec3 before = Marker().LocalPosition();
        // Two seconds is twice the length of a glide, enough to reveal one that starts late.
        app.Runner().StepSeconds(2.0);
        EXPECT_EQ(Marker().LocalPosition(), before) << index;
        EXPECT_FALSE(PopupOpen()) << index;
        EXPECT_TRUE(DataLoader::enableclick) << index;
        EXPECT_FALSE(IsShown(CameraMovement::mcamera->fade)) << index;
        EXPECT_TRUE(Required(Marker().Child(0)->GetComponent<eng::Animation>()).IsPlaying(DataLoader::STAR_POINT_CLIP));
    }
}

TEST(MapScreenTest, ScrollingCarriesTheAudioPlayersWithTheCamera)
{
    AppFixture app;
    app.OpenMap();
    // No frame is stepped after the scroll, so the audio players must move within this call and
    // not one frame behind the camera.
    CameraMovement::mcamera->SetContentY(CameraMovement::mcamera->ContentY() + 1000);
    EXPECT_EQ(app.Sound().Object().WorldPosition(), CameraAt());
    EXPECT_EQ(app.Music().Object().WorldPosition(), CameraAt());
}

} // namespace
