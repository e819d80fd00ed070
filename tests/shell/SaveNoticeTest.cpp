/*
 * Checks what the player sees when the settings file can and cannot be written. Before each test
 * the fixture saves a full set of level records to a file in a temporary directory; the test then
 * changes the file's permissions if it needs to and opens an app on it. Permissions must change
 * before the app is made, because the app's constructor opens the store.
 */
#include "engine/Log.hpp"
#include "engine/SettingsStore.hpp"
#include "../engine/TempDir.hpp"
#include "../engine/Unprivileged.hpp"
#include "progress/DataLoader.hpp"
#include "progress/PlayerUtils.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Shown.hpp"
#include "shell/StoreNotice.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace glimmerix;

namespace {

namespace fs = std::filesystem;

// Level 5 won with three stars and a best of 870.
std::string ProgressWithLevelFive()
{
    std::vector<std::shared_ptr<Player>> list;
    for (int level = 1; level <= PlayerUtils::LEVEL_COUNT; ++level) {
        list.push_back(std::make_shared<Player>(PlayerUtils::DefaultRecord(level)));
    }
    // Records start at level 1, so index 4 is level 5.
    list[4]->Locked = false;
    list[4]->Stars = 3;
    list[4]->HightScore = 870;
    std::string text;
    for (const auto& record : list) {
        text += record->ToSaveString();
    }
    return text;
}

class SaveNoticeTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The notice keeps its state outside the fixture; without a reset, a showing in one test
        // would count in the next.
        StoreNotice::Reset();
        eng::Log::SetStderr(false);
        auto store = eng::SettingsStore::OpenFile(file);
        store->SetInt("one", 1);
        store->SetString("DATA", ProgressWithLevelFive());
    }
    void TearDown() override
    {
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        eng::Log::SetStderr(true);
    }

    static bool NoticeShown(AppFixture& app) { return IsShown(app.Find("SaveNotice")); }

    eng::TempDir temp;
    // Members are made in the order they are declared, and this one and the next need temp's path.
    eng::Unprivileged user{temp.Path()};
    fs::path file = temp.Path() / "settings.db";
};

// A read-only file used to give an empty store: level 5 showed "Best 0".
TEST_F(SaveNoticeTest, ReadOnlySettingsShowTheProgressAndTellThePlayerOnce)
{
    fs::permissions(file, fs::perms::owner_read);
    AppFixture app(AppOptions::KeptIn(file));
    app.Open(ButtonActionController::HOME_SCENE);
    EXPECT_TRUE(NoticeShown(app));

    app.OpenMap();
    ASSERT_EQ(DataLoader::MyData.size(), 720u);
    EXPECT_EQ(DataLoader::MyData[4]->HightScore, 870);
    EXPECT_EQ(DataLoader::MyData[4]->Stars, 3);

    // A second visit within the same app: the first one has used the notice up.
    app.Open(ButtonActionController::HOME_SCENE);
    EXPECT_FALSE(NoticeShown(app));
}

TEST_F(SaveNoticeTest, WritableSettingsShowNoNotice)
{
    AppFixture app(AppOptions::KeptIn(file));
    app.Open(ButtonActionController::HOME_SCENE);
    EXPECT_FALSE(NoticeShown(app));
}

} // namespace
