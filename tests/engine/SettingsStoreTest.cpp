/*
 * Checks a key and value store kept in a SQLite file: typed values, files that are damaged or
 * foreign, files that cannot be written, and a disk that runs full. The tests open a store, change
 * the file or its surroundings, open it again, and compare values, raw bytes and captured log
 * lines. Where a test reads or alters the settings file's raw bytes, the store that wrote it has
 * been closed first. The current store, the problem listener and the log's stderr switch are
 * shared by the whole process, so tests that change them put them back.
 */
#include "engine/SettingsStore.hpp"

#include "engine/Log.hpp"
#include "ScratchMount.hpp"
#include "TempDir.hpp"
#include "Unprivileged.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string, not
// an error.
std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// With a start of 0, rfind can match only at the beginning of the name. Subfolders are not
// entered, and the order of the result is not fixed, so callers count the files or search among
// them.
std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix)
{
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override { Log::SetStderr(false); }
    void TearDown() override { Log::SetStderr(true); }

    TempDir temp;
    // The "nested" folder is not made here: OpenFile has to make it, and tests that write the file
    // themselves first create it.
    fs::path file = temp.Path() / "nested" / "settings.db";
};

TEST_F(SettingsStoreTest, ValuesSurviveReopening)
{
    {
        auto store = SettingsStore::OpenFile(file);
        store->SetInt("level", 12);
        store->SetInt("negative", -7);
        store->SetFloat("volume", 0.25f);
        store->SetString("name", "Ada");
        store->SetString("empty", "");
    }
    // The block above closed the first store, so these values come from the file and not from its
    // memory.
    auto store = SettingsStore::OpenFile(file);
    EXPECT_EQ(store->File(), file);
    EXPECT_EQ(store->GetInt("level"), 12);
    EXPECT_EQ(store->GetInt("negative"), -7);
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_EQ(store->GetString("name"), "Ada");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
}

TEST_F(SettingsStoreTest, WriteIsCommittedWhenTheCallReturns)
{
    // Both stores are open at the same time, so the reader can see the value only if the write
    // reached the file before SetInt returned.
    auto writer = SettingsStore::OpenFile(file);
    auto reader = SettingsStore::OpenFile(file);
    writer->SetInt("coins", 500);
    EXPECT_EQ(reader->GetInt("coins"), 500);
}

// One write and what each typed getter should give afterwards. An empty optional means that the
// getter falls back to the default it was passed.
struct TypeCase {
    std::string name;
    std::function<void(SettingsStore&)> write;
    std::optional<int> asInt;
    std::optional<float> asFloat;
    std::optional<std::string> asString;
};

// Keeps test names readable in ctest's list.
void PrintTo(const TypeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsStoreTypeTest : public testing::TestWithParam<TypeCase> {
protected:
    void SetUp() override { Log::SetStderr(false); }
    void TearDown() override { Log::SetStderr(true); }
};

TEST_P(SettingsStoreTypeTest, OnlyTheWrittenTypeReadsBack)
{
    const TypeCase& c = GetParam();
    auto store = SettingsStore::OpenMemory();
    // The key starts with a float, so the integer and text cases also show that a new write
    // replaces the old type, and the NaN case has an old value to keep.
    store->SetFloat("k", 9.5f);
    c.write(*store);
    // No case writes -1 or "none", so a default that comes back cannot be mistaken for a stored
    // value.
    EXPECT_EQ(store->GetInt("k", -1), c.asInt.value_or(-1));
    EXPECT_EQ(store->GetFloat("k", -1.0f), c.asFloat.value_or(-1.0f));
    EXPECT_EQ(store->GetString("k", "none"), c.asString.value_or("none"));
}

// The text "12" must not read back as the integer 12. A NaN is refused on writing, so that case
// still expects the 9.5 written before it.
INSTANTIATE_TEST_SUITE_P(Types, SettingsStoreTypeTest,
    testing::Values(TypeCase{"Int", [](SettingsStore& s) { s.SetInt("k", 3); }, 3, {}, {}},
        TypeCase{"Float", [](SettingsStore& s) { s.SetFloat("k", 1.5f); }, {}, 1.5f, {}},
        TypeCase{"String", [](SettingsStore& s) { s.SetString("k", "x"); }, {}, {}, "x"},
        TypeCase{"NumericText", [](SettingsStore& s) { s.SetString("k", "12"); }, {}, {}, "12"},
        TypeCase{"NaNKeepsOldValue", [](SettingsStore& s) { s.SetFloat("k", std::nanf("")); }, {}, 9.5f, {}}),
    [](const testing::TestParamInfo<TypeCase>& testInfo) { return testInfo.param.name; });

TEST_F(SettingsStoreTest, KeysCanBeCheckedAndDeleted)
{
    auto store = SettingsStore::OpenMemory();
    store->SetInt("a", 1);
    store->SetString("b", "two");
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));

    store->DeleteKey("a");
    EXPECT_FALSE(store->HasKey("a"));
    // A deleted key answers like one that was never set: with the caller's default 5, not the old
    // 1.
    EXPECT_EQ(store->GetInt("a", 5), 5);
    EXPECT_TRUE(store->HasKey("b"));

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
}

TEST_F(SettingsStoreTest, KeysAreStoredAsPlainData)
{
    // Keys with SQL text, quotes, wildcards and line breaks must all stay distinct. The explicit
    // length 8 keeps the zero byte and what follows it; next to the plain "nul" it shows that a
    // key is not cut at a zero byte.
    const std::vector<std::string> keys = {"x'); DROP TABLE settings; --", "quote\"d", "50%_off*", "",
        "line\nbreak", std::string("nul\0byte", 8), "nul"};
    auto store = SettingsStore::OpenFile(file);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        store->SetInt(keys[i], static_cast<int>(i));
    }
    // The new store is opened before the assignment lets the old one go, so for a moment both have
    // the file open.
    store = SettingsStore::OpenFile(file);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int>(i)) << keys[i];
    }
}

void WriteGarbage(const fs::path& file)
{
    // The length is given explicitly because the text starts with a zero byte, where a plain C
    // string would end. The -1 drops only the closing zero.
    static constexpr char HEADER[] = "\x00\xFFnot a database\x01\x02";
    std::ofstream(file, std::ios::binary) << std::string(HEADER, sizeof HEADER - 1) << std::string(4096, 'z');
}

// Makes a valid SQLite file with somebody else's table. It opens without an error, so only its
// contents can show that it holds no settings.
void WriteForeignDatabase(const fs::path& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);",
        nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

struct UnusableFileCase {
    std::string name;
    void (*write)(const fs::path&);
};

void PrintTo(const UnusableFileCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsStoreUnusableFileTest : public testing::TestWithParam<UnusableFileCase> {
protected:
    void SetUp() override { Log::SetStderr(false); }
    void TearDown() override { Log::SetStderr(true); }

    TempDir temp;
    fs::path file = temp.Path() / "settings.db";
};

TEST_P(SettingsStoreUnusableFileTest, IsKeptAsideAndReplacedByAFreshFile)
{
    GetParam().write(file);
    // Taken before the store opens the file, since afterwards a fresh file stands under this name.
    const std::string original = ReadBytes(file);
    ASSERT_FALSE(original.empty());

    LogCapture log;
    auto store = SettingsStore::OpenFile(file);

    const std::vector<fs::path> aside = FilesStartingWith(temp.Path(), "settings.db.corrupt-");
    ASSERT_EQ(aside.size(), 1U);
    // Compared as a bool: printing a database file on failure helps nobody.
    EXPECT_TRUE(ReadBytes(aside.front()) == original);
    ASSERT_EQ(log.Lines().size(), 1U);
    // The single report has to name the file set aside by its full path.
    EXPECT_NE(log.Lines().front().find(aside.front().string()), std::string::npos);

    // The fresh file must take a write and open again without trouble: the count of log lines is
    // still 1 at the end.
    store->SetString("fresh", "yes");
    store = SettingsStore::OpenFile(file);
    EXPECT_EQ(store->GetString("fresh"), "yes");
    EXPECT_EQ(log.Lines().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsStoreUnusableFileTest,
    testing::Values(UnusableFileCase{"Garbage", &WriteGarbage}, UnusableFileCase{"ForeignDatabase", &WriteForeignDatabase}),
    [](const testing::TestParamInfo<UnusableFileCase>& testInfo) { return testInfo.param.name; });

// A leftover log beside the fresh file would be replayed into it.
TEST_F(SettingsStoreTest, CompanionFilesMoveAsideWithTheUnusableFile)
{
    fs::create_directories(file.parent_path());
    WriteGarbage(file);
    // SQLite keeps its write-ahead log under the database's name with "-wal" added, so this file
    // looks like the log of the unusable one.
    const fs::path wal = file.string() + "-wal";
    std::ofstream(wal, std::ios::binary) << "leftover log";

    auto store = SettingsStore::OpenFile(file);

    const std::vector<fs::path> aside = FilesStartingWith(file.parent_path(), "settings.db.corrupt-");
    // The set-aside files share one prefix and come in no fixed order, so the log is found by its
    // ending.
    const auto asideWal = std::find_if(aside.begin(), aside.end(),
        [](const fs::path& p) { return p.string().ends_with("-wal"); });
    ASSERT_NE(asideWal, aside.end());
    EXPECT_EQ(ReadBytes(*asideWal), "leftover log");
    store->SetInt("fresh", 1);
    // A second store reads the value while the first is still open, which shows that the write
    // went into the fresh file.
    EXPECT_EQ(SettingsStore::OpenFile(file)->GetInt("fresh"), 1);
}

TEST_F(SettingsStoreTest, SecondUnusableFileGetsItsOwnAsideName)
{
    fs::create_directories(file.parent_path());
    WriteGarbage(file);
    // The returned store is dropped at the end of the statement, so the next garbage overwrites a
    // file that is no longer open.
    SettingsStore::OpenFile(file);
    WriteGarbage(file);
    SettingsStore::OpenFile(file);
    // Counting both shows that the second set-aside file did not replace the first, though it
    // followed right after it.
    EXPECT_EQ(FilesStartingWith(file.parent_path(), "settings.db.corrupt-").size(), 2U);
}

// The damaged-page report of SQLite spans lines; the log line may not.
TEST_F(SettingsStoreTest, DamagedPagesAreReportedInOneLine)
{
    {
        auto store = SettingsStore::OpenFile(file);
        // 500 values of 100 bytes are 50,000 bytes, more than twelve pages of 4096, so the file
        // surely has the pages the test needs.
        for (int i = 0; i < 500; ++i) {
            store->SetString("key" + std::to_string(i), std::string(100, 'v'));
        }
    }
    std::string bytes = ReadBytes(file);
    constexpr std::size_t PAGE = 4096;
    ASSERT_GT(bytes.size(), 4 * PAGE);
    // Overwrites the third page, bytes 8192 to 12287. The first page with the file header stays
    // whole, so the file is still recognised as a database and the damage lies further in.
    std::fill(bytes.begin() + 2 * PAGE, bytes.begin() + 3 * PAGE, '\x55');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    LogCapture log;
    SettingsStore::OpenFile(file);
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_NE(log.Lines().front().find("damaged"), std::string::npos) << log.Lines().front();
    EXPECT_EQ(log.Lines().front().find_first_of("\n\r"), std::string::npos);
}

// A key index that misses a row: the row cannot be found by its key and
// writing that key fails, though the table still holds it.
TEST_F(SettingsStoreTest, KeyIndexOutOfStepIsRebuiltWithNothingLost)
{
    // Each store here lives for one statement only, so its write is in the file's own bytes when
    // they are read on the next line.
    SettingsStore::OpenFile(file)->SetString("DATA", "False,3,870,2,");
    const std::string before = ReadBytes(file);
    SettingsStore::OpenFile(file)->SetInt("LevelComplete", 5);
    std::string bytes = ReadBytes(file);
    // Pages: 1 the schema, 2 the table, 3 its key index; the index is put back
    // as it was before the second key came.
    constexpr std::size_t PAGE = 4096;
    // An equal size means that the second key added no page, so a page number stands for the same
    // page in both copies.
    ASSERT_EQ(bytes.size(), before.size());
    // Now the table holds both keys while the index knows only the first, "DATA".
    std::copy(before.begin() + 2 * PAGE, before.begin() + 3 * PAGE, bytes.begin() + 2 * PAGE);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    LogCapture log;
    auto store = SettingsStore::OpenFile(file);

    // The repair happens in place: nothing may be set aside when the table itself is whole.
    EXPECT_TRUE(FilesStartingWith(file.parent_path(), "settings.db.corrupt-").empty());
    EXPECT_EQ(store->GetString("DATA"), "False,3,870,2,");
    EXPECT_EQ(store->GetInt("LevelComplete"), 5);
    // Writing the key that the index had missed is the step that fails while the index is out of
    // step.
    store->SetInt("LevelComplete", 6);
    EXPECT_EQ(store->GetInt("LevelComplete"), 6);
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_NE(log.Lines().front().find("rebuilt"), std::string::npos) << log.Lines().front();
    EXPECT_EQ(store->CheckIntegrity(), "ok");
}

// A write the stale index missed added the key a second time: the index can
// no longer be rebuilt, and the whole file was set aside with its progress.
TEST_F(SettingsStoreTest, AKeyHeldTwiceSetsTheFileAsideButKeepsEveryRow)
{
    // The other way round from the test before: "LevelComplete" comes first, so the older index
    // page lacks "DATA".
    SettingsStore::OpenFile(file)->SetInt("LevelComplete", 5);
    const std::string before = ReadBytes(file);
    SettingsStore::OpenFile(file)->SetString("DATA", "False,1,100,2,");
    std::string bytes = ReadBytes(file);
    constexpr std::size_t PAGE = 4096;
    ASSERT_EQ(bytes.size(), before.size());
    std::copy(before.begin() + 2 * PAGE, before.begin() + 3 * PAGE, bytes.begin() + 2 * PAGE);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Goes past the store with plain SQL. The stale index knows no "DATA", so the uniqueness check
    // lets a second row with that key into the table.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO settings VALUES('DATA', 'False,3,870,2,')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    LogCapture log;
    auto store = SettingsStore::OpenFile(file);
    EXPECT_FALSE(FilesStartingWith(file.parent_path(), "settings.db.corrupt-").empty());
    // Of the two rows, "False,1,100,2," and "False,3,870,2,", the one inserted last has to win.
    EXPECT_EQ(store->GetString("DATA"), "False,3,870,2,") << "the later write";
    EXPECT_EQ(store->GetInt("LevelComplete"), 5);
    EXPECT_EQ(store->CheckIntegrity(), "ok");
    EXPECT_TRUE(log.Contains("copied every setting that still reads")) << log.Lines().front();
}

// Read-only settings, a folder the game cannot write and files of other
// users: the values show, nothing is moved, the player is told.
class SettingsStorePermissionTest : public testing::Test {
protected:
    void SetUp() override
    {
        Log::SetStderr(false);
        {
            // The inner block closes the store, so the bytes read after it are those of a finished
            // file.
            auto store = SettingsStore::OpenFile(file);
            store->SetString("DATA", "False,3,870,2,");
        }
        original = ReadBytes(file);
    }
    void TearDown() override
    {
        // The folder comes first, because reaching the file inside needs rights on the folder.
        fs::permissions(folder, fs::perms::owner_all);
        if (fs::exists(file)) {
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        }
        Log::SetStderr(true);
    }

    // What a file that can be read but not written must give: its values show, a change holds for
    // this store only, and there is one log line. The caller makes the LogCapture beforehand, as
    // the opening itself writes that line.
    void ExpectReadOnlyWithItsValues(const LogCapture& log)
    {
        auto store = SettingsStore::OpenFile(file);
        EXPECT_TRUE(store->IsReadOnly());
        EXPECT_EQ(store->ReadOnlyFile(), file);
        EXPECT_EQ(store->GetString("DATA"), "False,3,870,2,");
        store->SetInt("LevelComplete", 5);
        EXPECT_EQ(store->GetInt("LevelComplete"), 5);
        ASSERT_EQ(log.Lines().size(), 1U);
        EXPECT_NE(log.Lines().front().find("cannot be written"), std::string::npos) << log.Lines().front();
        // Closing comes before the comparison, so a write made while closing would be noticed as
        // well.
        store.reset();
        ExpectFileUntouched();
    }

    void ExpectFileUntouched()
    {
        EXPECT_TRUE(FilesStartingWith(folder, "settings.db.corrupt-").empty());
        EXPECT_TRUE(ReadBytes(file) == original);
    }

    TempDir temp;
    // Permission bits do not hold root back, so these cases would show nothing with root's rights;
    // AsRoot runs a single step with them.
    Unprivileged user{temp.Path()};
    fs::path folder = temp.Path() / "data";
    fs::path file = folder / "settings.db";
    std::string original;
};

TEST_F(SettingsStorePermissionTest, ReadOnlyFileShowsItsValues)
{
    fs::permissions(file, fs::perms::owner_read);
    LogCapture log;
    ExpectReadOnlyWithItsValues(log);
}

TEST_F(SettingsStorePermissionTest, ReadOnlyFolderShowsItsValues)
{
    // The file's own bits still allow writing, but without write rights on the folder SQLite
    // cannot create its companion files beside it.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    LogCapture log;
    ExpectReadOnlyWithItsValues(log);
}

TEST_F(SettingsStorePermissionTest, AnotherUsersFileShowsItsValues)
{
    if (!user.StartedAsRoot()) {
        GTEST_SKIP() << "making a file of another user needs root; the read-only file case covers the same path";
    }
    user.AsRoot([this] {
        // The file now belongs to root and others may only read it, so the test's user can see the
        // values but not change them.
        ASSERT_EQ(chown(file.c_str(), 0, 0), 0);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    });
    LogCapture log;
    ExpectReadOnlyWithItsValues(log);
    // TearDown changes the file's permissions, which only its owner or root may do, so the file is
    // handed back first.
    user.AsRoot([this] { ASSERT_EQ(chown(file.c_str(), Unprivileged::NOBODY, Unprivileged::NOBODY), 0); });
}

// Moving it aside would leave the progress in the set-aside file once the
// permissions are fixed.
TEST_F(SettingsStorePermissionTest, UnreadableFileIsLeftWhereItIs)
{
    // The file is there but cannot even be read. That must not be taken for garbage, which would
    // be moved aside.
    fs::permissions(file, fs::perms::none);
    LogCapture log;
    {
        auto store = SettingsStore::OpenFile(file);
        EXPECT_TRUE(store->IsReadOnly());
        store->SetString("DATA", "True,0,0,0,");
    }
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_NE(log.Lines().front().find("permission"), std::string::npos) << log.Lines().front();
    EXPECT_NE(log.Lines().front().find("left it where it is"), std::string::npos) << log.Lines().front();

    // The rights come back before the comparison; without them ReadBytes would return an empty
    // string.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ExpectFileUntouched();
    auto store = SettingsStore::OpenFile(file);
    EXPECT_FALSE(store->IsReadOnly());
    EXPECT_EQ(store->GetString("DATA"), "False,3,870,2,");
}

TEST_F(SettingsStorePermissionTest, WritableFileIsNotReadOnly)
{
    auto store = SettingsStore::OpenFile(file);
    EXPECT_FALSE(store->IsReadOnly());
    EXPECT_EQ(store->CheckIntegrity(), "ok");
    EXPECT_FALSE(SettingsStore::OpenMemory()->IsReadOnly());
}

// After a downgrade, or with a home folder two versions share, the newer
// file holds all the progress: it is read, never changed or set aside.
TEST_F(SettingsStoreTest, AFileOfANewerVersionIsReadAndNeverSetAside)
{
    SettingsStore::OpenFile(file)->SetString("DATA", "False,3,870,2,");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // user_version is a number that SQLite keeps in the file for the application's use. A plain
    // connection raises it to 2, which the store takes for a newer layout.
    sqlite3_exec(db, "PRAGMA user_version = 2", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string original = ReadBytes(file);

    LogCapture log;
    {
        auto store = SettingsStore::OpenFile(file);
        EXPECT_TRUE(store->IsReadOnly());
        EXPECT_EQ(store->Problem(), SettingsStore::SaveProblem::NewerVersion);
        EXPECT_EQ(store->GetString("DATA"), "False,3,870,2,");
        // The change can be read back from this store, but the byte comparison below shows that it
        // does not reach the file.
        store->SetInt("LevelComplete", 5);
        EXPECT_EQ(store->GetInt("LevelComplete"), 5);
    }
    EXPECT_TRUE(FilesStartingWith(file.parent_path(), "settings.db.corrupt-").empty());
    EXPECT_TRUE(ReadBytes(file) == original);
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_NE(log.Lines().front().find("made by a newer version of"), std::string::npos) << log.Lines().front();
}

// A small file system of its own, which a filler file fills to the last byte.
class SettingsStoreFullDiskTest : public testing::Test {
protected:
    static constexpr std::size_t DISK_BYTES = 1024 * 1024;
    // A quarter of the disk: it fits while there is room, but not once the filler has taken the
    // rest.
    static constexpr std::size_t BIG_VALUE = 256 * 1024;

    void SetUp() override
    {
        if (!disk.Mounted()) {
            // A skip in SetUp leaves out the test body, but TearDown still runs, so it has to cope
            // with nothing having been set up.
            GTEST_SKIP() << disk.Why();
        }
        Log::SetStderr(false);
        // The listener holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is gone.
        SettingsStore::SetProblemListener([this](SettingsStore::SaveProblem now) { told.push_back(now); });
        SettingsStore::OpenFile(file)->SetString("DATA", "old");
    }
    void TearDown() override
    {
        // The current store is let go first, while its disk is still mounted and the listener can
        // still be told of a last failed save.
        SettingsStore::SetCurrent(nullptr);
        SettingsStore::SetProblemListener(nullptr);
        Log::SetStderr(true);
    }
    void Fill() { disk.Fill(filler); }
    void MakeRoom() { fs::remove(filler); }
    // Passes a whole retry period in one call, without real waiting. Tick names no store, so the
    // tests that use it make theirs the current one first.
    static void WaitForRetry() { SettingsStore::Tick(SettingsStore::RETRY_SECONDS); }
    // Reads through a store of its own, so the answer comes from the disk and not from what the
    // tested store holds in memory.
    std::string ValueInTheFile(std::string_view key) { return SettingsStore::OpenFile(file)->GetString(key); }

    TempDir temp;
    // Declared after temp and so destroyed before it: the disk is unmounted before the temporary
    // folder goes.
    ScratchMount disk{temp.Path() / "disk", DISK_BYTES};
    fs::path file = temp.Path() / "disk" / "settings.db";
    fs::path filler = temp.Path() / "disk" / "filler";
    std::vector<SettingsStore::SaveProblem> told;
    const std::string big = std::string(BIG_VALUE, 'w');
};

// 40 won levels were celebrated and lost without a word when the log could
// not grow.
TEST_F(SettingsStoreFullDiskTest, ChangesWaitInMemoryAndAreSavedOnceThereIsRoom)
{
    SettingsStore::SetCurrent(SettingsStore::OpenFile(file));
    SettingsStore& store = SettingsStore::Current();
    // The disk fills up only after the store has opened, so the opening succeeds and the later
    // writes are what fails.
    Fill();
    LogCapture log;
    // An overwrite, a new key and a deletion all wait at once, yet the trouble is logged a single
    // time.
    store.SetString("DATA", big);
    store.SetInt("LevelComplete", 5);
    store.DeleteKey("BN");
    EXPECT_EQ(store.Problem(), SettingsStore::SaveProblem::DiskFull);
    EXPECT_TRUE(store.HasUnsaved());
    EXPECT_EQ(store.GetString("DATA"), big);
    EXPECT_EQ(store.GetInt("LevelComplete"), 5);
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_NE(log.Lines().front().find("disk full"), std::string::npos) << log.Lines().front();

    WaitForRetry();
    EXPECT_TRUE(store.HasUnsaved()) << "still full";
    EXPECT_EQ(log.Lines().size(), 1U) << "a retry that fails again says nothing more";

    MakeRoom();
    // The failed retry started a new waiting period. Half of it must not trigger a save; the
    // second half completes it and does.
    SettingsStore::Tick(SettingsStore::RETRY_SECONDS / 2);
    EXPECT_TRUE(store.HasUnsaved()) << "not yet due";
    SettingsStore::Tick(SettingsStore::RETRY_SECONDS / 2);
    EXPECT_FALSE(store.HasUnsaved());
    EXPECT_EQ(store.Problem(), SettingsStore::SaveProblem::None);
    // The listener hears of changes of state only: once when the trouble starts and once when it
    // ends, not for the retry that failed in between.
    EXPECT_EQ(told, (std::vector{SettingsStore::SaveProblem::DiskFull, SettingsStore::SaveProblem::None}));
    EXPECT_EQ(ValueInTheFile("DATA"), big);
    EXPECT_EQ(SettingsStore::OpenFile(file)->GetInt("LevelComplete"), 5);
}

TEST_F(SettingsStoreFullDiskTest, TheNextChangeSavesWhatWaitsAndTheEndTriesOnceMore)
{
    auto store = SettingsStore::OpenFile(file);
    Fill();
    store->SetString("DATA", big);
    MakeRoom();
    // No Tick is needed here: the next change takes the waiting value to the disk along with its
    // own.
    store->SetInt("LevelComplete", 6);
    EXPECT_FALSE(store->HasUnsaved());
    EXPECT_EQ(ValueInTheFile("DATA"), big);

    Fill();
    store->SetString("DATA", big + "2");
    MakeRoom();
    LogCapture log;
    // Closing the store is the last chance to save. There is room again, so the waiting value
    // reaches the file and the one log line reports it.
    store.reset();
    EXPECT_EQ(ValueInTheFile("DATA"), big + "2");
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_NE(log.Lines().front().find("as the game ends"), std::string::npos) << log.Lines().front();

    store = SettingsStore::OpenFile(file);
    Fill();
    store->SetString("DATA", big + "3");
    // Drops the line about the failed write, so the count below covers only what closing the store
    // reports. The disk is still full, so that last try fails too.
    log.Clear();
    store.reset();
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_NE(log.Lines().front().find("they are lost"), std::string::npos) << log.Lines().front();
}

// SQLite says only "disk I/O error" when the disk is full before the file opens.
TEST_F(SettingsStoreFullDiskTest, AFileOpenedOnAFullDiskIsReadAndWrittenWhole)
{
    // Unlike the tests above, the disk is full before the store opens, so the opening itself meets
    // the problem and the store starts out read-only.
    Fill();
    LogCapture log;
    SettingsStore::SetCurrent(SettingsStore::OpenFile(file));
    SettingsStore& store = SettingsStore::Current();
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_NE(log.Lines().front().find("disk full"), std::string::npos) << log.Lines().front();
    EXPECT_EQ(store.Problem(), SettingsStore::SaveProblem::DiskFull);
    EXPECT_EQ(store.GetString("DATA"), "old");
    store.SetInt("LevelComplete", 7);

    WaitForRetry();
    EXPECT_TRUE(store.IsReadOnly()) << "still full";
    MakeRoom();
    WaitForRetry();
    // The reference taken at the start is still in use here, so the store has to become writable
    // in place and not be replaced by another object.
    EXPECT_FALSE(store.IsReadOnly());
    EXPECT_EQ(store.Problem(), SettingsStore::SaveProblem::None);
    EXPECT_EQ(store.File(), file);
    // The late save adds the waiting "LevelComplete" and must keep the "DATA" that was in the file
    // all along.
    EXPECT_EQ(ValueInTheFile("DATA"), "old");
    EXPECT_EQ(SettingsStore::OpenFile(file)->GetInt("LevelComplete"), 7);
    store.SetInt("LevelComplete", 8);
    EXPECT_EQ(SettingsStore::OpenFile(file)->GetInt("LevelComplete"), 8);
}

// A disk remounted read-only, a read-only share: nothing of the folder is written.
TEST_F(SettingsStoreFullDiskTest, AReadOnlyMountIsReadWithoutATouch)
{
    // The store from SetUp is already closed; a file still open for writing would make the remount
    // fail. The kernel may also refuse a remount where it allowed the mount, hence the skip.
    if (!disk.RemountReadOnly()) {
        GTEST_SKIP() << "cannot remount the small file system read-only";
    }
    auto store = SettingsStore::OpenReadOnly(file);
    EXPECT_EQ(store->Problem(), SettingsStore::SaveProblem::ReadOnlyFolder);
    EXPECT_EQ(store->GetString("DATA"), "old");
    store->SetString("DATA", "new");
    EXPECT_EQ(store->GetString("DATA"), "new");
    // A file that does not exist cannot be created here either, so the store answers with the
    // caller's default.
    EXPECT_EQ(SettingsStore::OpenReadOnly(temp.Path() / "disk" / "missing.db")->GetString("DATA", "none"), "none");
}

TEST_F(SettingsStoreTest, CurrentIsInMemoryUntilSet)
{
    SettingsStore::SetCurrent(nullptr);
    EXPECT_TRUE(SettingsStore::Current().File().empty());
    SettingsStore::SetCurrent(SettingsStore::OpenFile(file));
    EXPECT_EQ(SettingsStore::Current().File(), file);
    // The current store outlives a single test, so it is put back before the temporary folder
    // goes.
    SettingsStore::SetCurrent(nullptr);
}

// Restores one environment variable when the test is done with it.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so it has to outlive this object; the callers pass
    // literals. The value is copied, because a later setenv may invalidate what getenv returned.
    explicit ScopedEnv(const char* variable) : name(variable)
    {
        if (const char* value = std::getenv(variable)) {
            saved = value;
        }
    }
    ~ScopedEnv()
    {
        if (saved) {
            setenv(name, saved->c_str(), 1);
        } else {
            // A variable that was not set before is removed again, since an empty value is not the
            // same as none.
            unsetenv(name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name;
    std::optional<std::string> saved;
};

TEST_F(SettingsStoreTest, DefaultDataDirFollowsXdgThenHome)
{
    // Both variables are saved before the first setenv, and the destructors restore them however
    // the test ends.
    ScopedEnv xdg("XDG_DATA_HOME");
    ScopedEnv home("HOME");
    const fs::path xdgDir = temp.Path() / "xdg";
    const fs::path homeDir = temp.Path() / "home";
    // HOME points into the temporary folder, so the fallback below creates nothing in the real
    // home folder.
    setenv("HOME", homeDir.c_str(), 1);

    setenv("XDG_DATA_HOME", xdgDir.c_str(), 1);
    EXPECT_EQ(SettingsStore::DefaultDataDir("glimmerix"), xdgDir / "glimmerix");
    // The call does more than name the folder: it also creates it, with its missing parents.
    EXPECT_TRUE(fs::is_directory(xdgDir / "glimmerix"));

    // The XDG rules accept only absolute paths, so "relative/dir" has to be passed over in favour
    // of the folder under HOME.
    for (const char* ignored : {"", "relative/dir"}) {
        setenv("XDG_DATA_HOME", ignored, 1);
        EXPECT_EQ(SettingsStore::DefaultDataDir("glimmerix"), homeDir / ".local" / "share" / "glimmerix") << ignored;
    }
    EXPECT_TRUE(fs::is_directory(homeDir / ".local" / "share" / "glimmerix"));
}

} // namespace
} // namespace eng
