/*
 * Checks how level progress is seeded, saved, loaded and repaired, using an in-memory settings
 * store. Each fixture installs a new current store before the test body runs; the progress code
 * reaches it through that static pointer, while the tests inspect the same store through their
 * `store` reference. Progress is one comma-separated text under "DATA", with the marker "one"
 * beside it to tell a first start from a later one. Text that can't be read is replaced by
 * defaults and copied to "DATA.unreadable".
 */
#include "engine/Log.hpp"
#include "engine/SettingsStore.hpp"
#include "map/DataLoader.hpp"
#include "progress/PlayerUtils.hpp"
#include "progress/ProgressList.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace glimmerix;

namespace {

eng::SettingsStore& FreshStore()
{
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    return eng::SettingsStore::Current();
}

struct ProgressStore : ::testing::Test {
    // The current store is static, so it is cleared here to keep one test's progress from reaching
    // the next.
    ~ProgressStore() override { eng::SettingsStore::SetCurrent(nullptr); }
    eng::SettingsStore& store = FreshStore();
};

TEST_F(ProgressStore, FirstStartSeedsLevelOneOpenAndTheBackgroundTable)
{
    ProgressList::SeedFirstUse();
    EXPECT_EQ(store.GetInt("one"), 1);
    const auto list = PlayerUtils().Load();
    ASSERT_EQ(list.size(), 720u);
    EXPECT_FALSE(list[0]->Locked);
    struct Case {
        int level;
        int background;
    };
    for (const Case c : {Case{1, 0}, {24, 0}, {25, 3}, {46, 3}, {47, 1}, {49, 2}, {86, 0}, {102, 1}, {122, 2},
                         {141, 3}, {182, 2}, {224, 1}, {242, 0}, {280, 2}, {720, 2}}) {
        // Levels count from 1 and the list from 0, so level 25 is list[24].
        const Player& record = *list[static_cast<size_t>(c.level - 1)];
        EXPECT_EQ(record.Background, c.background) << "level " << c.level;
        EXPECT_EQ(record.Locked, c.level != 1) << "level " << c.level;
        EXPECT_EQ(record.Stars, 0);
        EXPECT_EQ(record.Level, c.level);
        EXPECT_EQ(record.Name, std::to_string(c.level));
    }
    const std::string stored = store.GetString("DATA");
    EXPECT_EQ(stored.substr(0, 12), "False,0,0,0,");
    // Level 1 takes 12 characters, each locked level before 25 takes 11.
    EXPECT_EQ(stored.substr(12 + 23 * 11, 11), "True,0,0,3,") << "level 25";
    EXPECT_EQ(stored.back(), ',');
}

TEST_F(ProgressStore, ASecondStartLeavesProgressAlone)
{
    ProgressList::SeedFirstUse();
    auto list = PlayerUtils().Load();
    list[0]->Stars = 3;
    // Level 2 is locked in the seeded table, so an open level 2 after the second start can only
    // come from the saved text.
    list[1]->Locked = false;
    PlayerUtils().Save(list);
    ProgressList::SeedFirstUse();
    const auto again = PlayerUtils().Load();
    EXPECT_EQ(again[0]->Stars, 3);
    EXPECT_FALSE(again[1]->Locked);
}

TEST_F(ProgressStore, SaveStringAndRoundTrip)
{
    Player record;
    record.Level = 5;
    record.Stars = 3;
    record.HightScore = 870;
    record.Background = 2;
    // The order is locked, stars, score, background. The level number 5 isn't written, so a
    // record's place in the text has to give its level.
    EXPECT_EQ(record.ToSaveString(), "False,3,870,2,");
    record.Locked = true;
    EXPECT_EQ(record.ToSaveString(), "True,3,870,2,");

    ProgressList::SeedFirstUse();
    auto list = PlayerUtils().Load();
    list[719]->Stars = 2;
    list[719]->HightScore = 123456;
    PlayerUtils().Save(list);
    EXPECT_EQ(PlayerUtils().Load()[719]->HightScore, 123456);
    EXPECT_FALSE(store.HasKey("DATA.unreadable"));
}

TEST_F(ProgressStore, BooleansReadWithoutRegardToCase)
{
    const std::string firstTwo = "true,1,10,0,FALSE,2,20,1,";
    const std::string defaultFirstTwo = "False,0,0,0,True,0,0,0,";
    // The default text without its first 23 characters (12 for level 1, 11 for level 2) still
    // holds levels 3 to 720, so the list stays complete.
    store.SetString("DATA", firstTwo + DataLoader::datadefaut().substr(defaultFirstTwo.size()));
    const auto list = PlayerUtils().Load();
    EXPECT_TRUE(list[0]->Locked);
    EXPECT_FALSE(list[1]->Locked);
    EXPECT_EQ(list[1]->HightScore, 20);
    EXPECT_FALSE(store.HasKey("DATA.unreadable"));
}

TEST_F(ProgressStore, UnreadableProgressKeepsWhatReadsAndSetsTheRestAside)
{
    eng::Log::SetStderr(false);
    eng::LogCapture capture;
    // Level 1 reads, level 2 has "x" where its stars belong, and level 3 breaks off after two of
    // its four fields.
    const std::string broken = "False,3,900,0,False,x,0,0,True,1";
    store.SetInt("one", 1);
    store.SetString("DATA", broken);
    const auto list = PlayerUtils().Load();
    // The switch is static and must be back on before the first ASSERT, which would leave the test
    // early.
    eng::Log::SetStderr(true);

    ASSERT_EQ(list.size(), 720u);
    EXPECT_EQ(list[0]->Stars, 3) << "readable records are kept";
    EXPECT_EQ(list[0]->HightScore, 900);
    EXPECT_FALSE(list[1]->Locked) << "level 1 has stars, so level 2 was opened";
    EXPECT_EQ(list[1]->Stars, 0) << "a broken record starts as on first use";
    EXPECT_TRUE(list[2]->Locked);
    EXPECT_EQ(list[24]->Background, 3);
    EXPECT_EQ(store.GetString("DATA.unreadable"), broken);
    EXPECT_EQ(capture.Count("unreadable level records"), 1);
}

struct DamagedValue {
    const char* name;
    // Writes the damaged value under "DATA"; a plain function pointer, so the lambdas given for it
    // can't capture anything.
    void (*write)(eng::SettingsStore&);
    const char* keptText;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamagedValue.
void PrintTo(const DamagedValue& c, std::ostream* os)
{
    *os << c.name;
}

class ProgressStoreDamagedValue : public testing::TestWithParam<DamagedValue> {
protected:
    ~ProgressStoreDamagedValue() override { eng::SettingsStore::SetCurrent(nullptr); }
    eng::SettingsStore& store = FreshStore();
};

// Not text, or empty text, is as unreadable as broken text: same recovery.
TEST_P(ProgressStoreDamagedValue, IsRecoveredLoggedAndKept)
{
    eng::Log::SetStderr(false);
    eng::LogCapture capture;
    store.SetInt("one", 1);
    // Written before seeding, to prove that SeedFirstUse leaves a present but damaged value for
    // Load to recover.
    GetParam().write(store);
    ProgressList::SeedFirstUse();
    const auto list = PlayerUtils().Load();
    eng::Log::SetStderr(true);

    ASSERT_EQ(list.size(), 720u);
    EXPECT_FALSE(list[0]->Locked);
    EXPECT_TRUE(list[1]->Locked);
    EXPECT_EQ(list[24]->Background, 3);
    EXPECT_EQ(capture.Count("720 unreadable level records"), 1);
    EXPECT_TRUE(store.HasKey("DATA.unreadable"));
    // The default "absent" tells a missing key from a kept text.
    EXPECT_EQ(store.GetString("DATA.unreadable", "absent"), GetParam().keptText);
}

INSTANTIATE_TEST_SUITE_P(Values, ProgressStoreDamagedValue,
    testing::Values(DamagedValue{"Empty", [](eng::SettingsStore& s) { s.SetString("DATA", ""); }, ""},
        DamagedValue{"Integer", [](eng::SettingsStore& s) { s.SetInt("DATA", 42); }, "42"},
        DamagedValue{"Float", [](eng::SettingsStore& s) { s.SetFloat("DATA", 1.5f); }, "1.5"}),
    [](const testing::TestParamInfo<DamagedValue>& testInfo) { return testInfo.param.name; });

TEST_F(ProgressStore, ABrokenFirstRecordStillLeavesLevelOneOpen)
{
    eng::Log::SetStderr(false);
    // "maybe" is no boolean, so level 1 falls back to its open default; it has no stars, so level
    // 2 stays locked.
    store.SetString("DATA", "maybe,0,0,0,");
    const auto list = PlayerUtils().Load();
    eng::Log::SetStderr(true);
    EXPECT_FALSE(list[0]->Locked);
    EXPECT_TRUE(list[1]->Locked);
}

TEST_F(ProgressStore, MarkerWithoutProgressSeedsAgain)
{
    eng::Log::SetStderr(false);
    eng::LogCapture capture;
    // With the marker set but no "DATA" at all, seeding itself must write the default table; Load
    // isn't needed for it.
    store.SetInt("one", 1);
    ProgressList::SeedFirstUse();
    eng::Log::SetStderr(true);
    EXPECT_EQ(store.GetString("DATA"), DataLoader::datadefaut());
    EXPECT_TRUE(capture.Contains("Stored progress is missing"));
}

} // namespace
