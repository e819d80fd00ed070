/*
 * Checks what the player is told, and what survives, when progress cannot be written: a read-only
 * file, a file from a newer version, a read-only folder and a full disk. The fixture writes a
 * settings file with known progress, then a test changes its state and opens an app on it. The
 * notices are remembered in static state, so StoreNotice::Reset must come before an app that is
 * expected to show one again. Progress is read back through DataLoader or PlayerUtils to show that
 * a failed write does not lose it.
 */
#include "../engine/ScratchMount.hpp"
#include "../engine/TempDir.hpp"
#include "../engine/Unprivileged.hpp"
#include "engine/Log.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "layouts/PlayerNotice.hpp"
#include "map/DataLoader.hpp"
#include "progress/PlayerUtils.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Shown.hpp"
#include "shell/StoreNotice.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

using namespace glimmerix;

namespace {

namespace fs = std::filesystem;

// Level 5 won with three stars and a best of 870.
std::string ProgressWithLevelFive()
{
    // Levels count from 1 and the list from 0, so level 5 is list[4]. The save strings are joined
    // in level order into one text, the form stored under DATA.
    std::vector<std::shared_ptr<Player>> list;
    for (int level = 1; level <= PlayerUtils::LEVEL_COUNT; ++level) {
        list.push_back(std::make_shared<Player>(PlayerUtils::DefaultRecord(level)));
    }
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
        // A notice told in an earlier test would otherwise keep this test's notice from showing.
        StoreNotice::Reset();
        eng::Log::SetStderr(false);
        // The store is local to SetUp, so it is let go before a test changes the file's mode or
        // opens it in an app.
        auto store = eng::SettingsStore::OpenFile(file);
        store->SetInt("one", 1);
        store->SetString("DATA", ProgressWithLevelFive());
    }
    void TearDown() override
    {
        // Replaces the whole mode, which undoes the read-only test's change. Log output is
        // process-wide, so it is switched back on for the tests that follow.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        eng::Log::SetStderr(true);
    }

    static bool NoticeShown(AppFixture& app) { return IsShown(app.Find("SaveNotice")); }

    // The order of these members matters: the other two are built from temp's path, and temp is
    // destroyed last. The read-only test relies on file modes being enforced, which they are not
    // for root.
    eng::TempDir temp;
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

    // Opening home a second time in the same app must stay quiet, as the player has already been
    // told.
    app.Open(ButtonActionController::HOME_SCENE);
    EXPECT_FALSE(NoticeShown(app));
}

TEST_F(SaveNoticeTest, WritableSettingsShowNoNotice)
{
    AppFixture app(AppOptions::KeptIn(file));
    app.Open(ButtonActionController::HOME_SCENE);
    EXPECT_FALSE(NoticeShown(app));
}

// Gives an empty text when the notice, its label or the text component is missing, so an absent
// notice fails the comparison instead of crashing the test.
std::string NoticeText(AppFixture& app)
{
    const eng::SceneObject* notice = app.Find("SaveNotice");
    const eng::SceneObject* label = notice ? notice->Find("Text") : nullptr;
    const eng::Text* text = label ? label->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : "";
}

// A newer version's file and a read-only folder say what they are, in words
// a player can act on.
TEST_F(SaveNoticeTest, TheNoticeSaysWhyProgressCannotBeSaved)
{
    {
        // Raises the version number SQLite keeps in the file, so the app meets a file newer than
        // it knows. The connection is closed before the app opens the file, and the block ends the
        // first app before the second is made.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "PRAGMA user_version = 2", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        AppFixture app(AppOptions::KeptIn(file));
        app.Open(ButtonActionController::HOME_SCENE);
        EXPECT_EQ(NoticeText(app), "Progress cannot be saved: made by a newer version of Glimmerix");
        app.OpenMap();
        EXPECT_EQ(DataLoader::MyData[4]->Stars, 3);
    }
    StoreNotice::Reset();
    AppFixture app;
    // Replaces the store the fixture came with, so it must follow the fixture and precede Open.
    // Nothing here sets the file's version back, yet the reason shown is now the folder.
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenReadOnly(file));
    app.Open(ButtonActionController::HOME_SCENE);
    EXPECT_EQ(NoticeText(app), "Progress cannot be saved: the data folder is read-only");
}

// The notice over every screen, title and message on one line.
std::string PlayerNoticeText(AppFixture& app)
{
    const eng::SceneObject* notice = app.Find(PlayerNotice::OBJECT);
    std::string said;
    for (const char* part : {"Panel/Title", "Panel/Message"}) {
        const eng::SceneObject* label = notice ? notice->Find(part) : nullptr;
        const eng::Text* text = label ? label->GetComponent<eng::Text>() : nullptr;
        // The separator is added only when something came before it, so a missing title leaves the
        // message alone and a missing notice gives an empty text.
        said += text ? (said.empty() ? "" : " / ") + text->text : "";
    }
    return said;
}

// The disk fills while the player plays: the win is kept, the player is told
// where they are, and the progress reaches the file once there is room.
TEST(SaveNotice, AFullDiskDuringPlayIsToldOnceAndTheProgressSavedLater)
{
    constexpr std::size_t DISK_BYTES = 1024 * 1024;
    StoreNotice::Reset();
    eng::Log::SetStderr(false);
    eng::TempDir temp;
    eng::ScratchMount disk(temp.Path() / "disk", DISK_BYTES);
    if (!disk.Mounted()) {
        // GTEST_SKIP returns from the test, so log output has to be restored before it.
        eng::Log::SetStderr(true);
        GTEST_SKIP() << disk.Why();
    }
    const fs::path file = temp.Path() / "disk" / "settings.db";
    const fs::path filler = temp.Path() / "disk" / "filler";
    std::string won;
    {
        AppFixture app(AppOptions::KeptIn(file));
        app.OpenMap();
        // Filled after the store is open, so it is a later write that fails and not the opening of
        // the file.
        disk.Fill(filler);
        DataLoader::MyData[4]->Stars = 3;
        PlayerUtils().Save(DataLoader::MyData);
        app.Runner().Step();
        EXPECT_EQ(PlayerNoticeText(app), "Progress cannot be saved / The disk is full");
        EXPECT_TRUE(app.Log().Contains("disk full"));
        EXPECT_EQ(PlayerUtils().Load()[4]->Stars, 3) << "kept in memory";
        won = eng::SettingsStore::Current().GetString("DATA");

        // Waits until the first notice has run out. The next failed save must then not raise
        // another, so an empty text here cannot be the first one hiding a repeat.
        app.Runner().StepSeconds(PlayerNotice::SHOW_SECONDS + 1);
        PlayerUtils().Save(DataLoader::MyData);
        app.Runner().Step();
        EXPECT_EQ(PlayerNoticeText(app), "") << "told once";

        // No save is called after room is made: the store's own retry has to write what it kept.
        fs::remove(filler);
        app.Runner().StepSeconds(eng::SettingsStore::RETRY_SECONDS);
        EXPECT_EQ(PlayerNoticeText(app), "Progress saved / Everything kept while it could not be saved");
        EXPECT_FALSE(eng::SettingsStore::Current().HasUnsaved());
    }
    // The app is closed by now, so this reads what really reached the file. Comparing inside
    // EXPECT_TRUE keeps the long save texts out of a failure message.
    EXPECT_TRUE(eng::SettingsStore::OpenFile(file)->GetString("DATA") == won);
    eng::Log::SetStderr(true);
}

} // namespace
