/*
 * Opens the settings database at a path and, when that fails, falls back step by step to a fresh
 * file, a copy in memory or an empty memory store, so that callers get a store in every case.
 * Reads go straight to the one connection; the setters and DeleteKey meet in Change, which writes
 * to the file or keeps the change aside when the file refuses it. Tick must be called regularly
 * for timed retries, while the next change and the destructor also try to save. The current store
 * and both listeners are process-wide, and nothing here locks them.
 */
#include "engine/SettingsStore.hpp"

#include "engine/Log.hpp"
#include "engine/SettingsFile.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace eng {

namespace {

namespace fs = std::filesystem;

fs::path BaseDataDir()
{
    // Tried in order: XDG_DATA_HOME, then HOME, then the temporary folder. An empty variable is
    // not an absolute path, so it counts as unset.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid by the XDG rules and would depend on cwd.
    if (xdg != nullptr && fs::path(xdg).is_absolute()) {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "share";
    }
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    Log::Warn("Settings: neither XDG_DATA_HOME nor HOME is an absolute path; using " + temp.string());
    return temp;
}

bool CreateFolder(const fs::path& dir)
{
    std::error_code ec;
    // The return value is also false for a folder that already exists, so only the error code
    // tells a failure.
    fs::create_directories(dir, ec);
    if (ec) {
        Log::Warn("Settings: cannot create folder " + dir.string() + ": " + ec.message());
        return false;
    }
    return true;
}

// A static inside the function is built on first use, so the slot works even when another file's
// static initialiser asks for it. The reference lets SetCurrent and Current replace the content.
std::unique_ptr<SettingsStore>& CurrentSlot()
{
    static std::unique_ptr<SettingsStore> current;
    return current;
}

std::function<void()>& WriteListener()
{
    static std::function<void()> listener;
    return listener;
}

std::function<void(SettingsStore::SaveProblem)>& ProblemListener()
{
    static std::function<void(SettingsStore::SaveProblem)> listener;
    return listener;
}

void TellWritten()
{
    // Calling an empty std::function throws, so a missing listener is tested for first.
    if (const std::function<void()>& listener = WriteListener()) {
        listener();
    }
}

} // namespace

// The members tell what kind of store this is. A non-empty `file` means the connection writes to
// disk; an empty one means memory. The factories set `readOnlyFile` afterwards when memory stands
// in for a file, so the two paths are not both filled. A null connection is allowed: reads then
// give defaults and changes do nothing.
SettingsStore::SettingsStore(std::unique_ptr<SettingsFile> opened, std::filesystem::path where)
    : connection(std::move(opened))
    , file(std::move(where))
{
}

SettingsStore::~SettingsStore()
{
    // One last try, told in the log only: nothing is left to show it.
    if (saveProblem == SaveProblem::DiskFull && IsReadOnly() && connection) {
        if (!Reopen()) {
            Log::Warn("Settings: the game ends without saving this run's settings to " + readOnlyFile.string()
                      + " (disk full)");
        }
        return;
    }
    if (!HasUnsaved()) {
        return;
    }
    if (connection->SavePending()) {
        Log::Warn("Settings: saved the changes kept in memory to " + file.string() + " as the game ends");
        TellWritten();
    } else {
        Log::Warn("Settings: the game ends with changes " + file.string()
                  + " could not take (the disk is still full or the file cannot be written); they are lost");
    }
}

std::unique_ptr<SettingsStore> SettingsStore::OpenMemory()
{
    auto connection = std::make_unique<SettingsFile>();
    if (auto problem = connection->Open(SettingsFile::MEMORY, false)) {
        Log::Warn("Settings: cannot create an in-memory store (" + problem->reason
                  + "); settings are not kept this run");
        // Leaves null rather than a half-opened database, since the other methods take a non-null
        // connection as a working one.
        connection.reset();
    }
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(connection), {}));
}

std::unique_ptr<SettingsStore> SettingsStore::Unsaved(const std::filesystem::path& file, SaveProblem why)
{
    std::unique_ptr<SettingsStore> store = OpenMemory();
    store->readOnlyFile = file;
    store->saveProblem = why;
    return store;
}

// `problemReason` and `unusable` are written only when null is returned. The store gets an empty
// `file`, so Change works on the copy alone and keeps nothing aside for the disk.
std::unique_ptr<SettingsStore> SettingsStore::ReadCopy(const std::filesystem::path& file, SaveProblem why,
                                                       std::string& problemReason, bool& unusable)
{
    auto connection = std::make_unique<SettingsFile>();
    if (const std::optional<SettingsFile::Problem> copyProblem = connection->OpenCopy(file)) {
        problemReason = copyProblem->reason;
        unusable = copyProblem->unusable;
        return nullptr;
    }
    std::unique_ptr<SettingsStore> store(new SettingsStore(std::move(connection), {}));
    store->readOnlyFile = file;
    store->saveProblem = why;
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::OpenReadOnly(const std::filesystem::path& file, SaveProblem why)
{
    // A missing file is no failure here: the store starts empty and nothing is logged.
    if (!SettingsFile::Exists(file)) {
        return Unsaved(file, why);
    }
    std::string reason;
    bool unusable = false;
    if (auto store = ReadCopy(file, why, reason, unusable)) {
        return store;
    }
    Log::Warn("Settings: cannot read " + file.string() + " (" + reason
              + ") where it may not be written; left it untouched, settings are not saved this run");
    return Unsaved(file, why);
}

std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const std::filesystem::path& file)
{
    // A bare name such as "settings.db" has no parent path, and creating a folder with an empty
    // name would report an error.
    if (file.has_parent_path() && !CreateFolder(file.parent_path())) {
        return Unsaved(file, SaveProblem::Unwritable);
    }
    auto connection = std::make_unique<SettingsFile>();
    std::optional<SettingsFile::Problem> problem = connection->Open(file.string(), true);
    if (!problem) {
        return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(connection), file));
    }
    // Lets go of the failed connection before the file is renamed or read through another one.
    connection.reset();
    if (problem->unusable && SettingsFile::Exists(file)) {
        return SetAside(file, problem->reason, problem->rowsRead);
    }
    if (SettingsFile::Exists(file) && !SettingsFile::IsReadable(file)) {
        Log::Warn("Settings: " + SettingsFile::PermissionProblem(file)
                  + "; left it where it is (a permission problem, not damage), settings are not saved this run");
        return Unsaved(file, SaveProblem::Unwritable);
    }
    const bool newer = problem->kind == SaveProblem::NewerVersion;
    // Only a full disk is tried again during the run, by Retry through Reopen; the log text
    // follows that.
    const bool retried = problem->kind == SaveProblem::DiskFull;
    const std::string later = retried ? " until the disk has room again" : " this run";
    if (SettingsFile::Exists(file)) {
        std::string copyReason;
        bool unusable = false;
        if (auto store = ReadCopy(file, problem->kind, copyReason, unusable)) {
            Log::Warn("Settings: " + file.string() + (newer ? " was " : " cannot be written (") + problem->reason
                      + (newer ? "" : ")") + "; read its settings, changes are not saved" + later);
            return store;
        }
        // The copy can find damage that the first opening did not report. A newer version's file
        // is excluded, so it stays in place even when its copy fails.
        if (unusable && !newer) {
            return SetAside(file, copyReason);
        }
    }
    Log::Warn("Settings: cannot open " + file.string() + " (" + problem->reason
              + "); left it untouched, settings are not saved" + later);
    return Unsaved(file, problem->kind);
}

std::unique_ptr<SettingsStore> SettingsStore::SetAside(const std::filesystem::path& file, const std::string& reason,
                                                       bool rowsRead)
{
    // Has to come before the move: afterwards the same path names the fresh file, and the old rows
    // would be out of reach.
    const std::unique_ptr<SettingsFile> rows = rowsRead ? SettingsFile::ReadableRows(file) : nullptr;
    const std::optional<fs::path> aside = SettingsFile::MoveAside(file);
    if (!aside) {
        Log::Warn("Settings: " + file.string() + " is unusable (" + reason
                  + ") and cannot be moved aside; settings are not saved this run");
        return Unsaved(file, SaveProblem::Unwritable);
    }
    Log::Warn("Settings: " + file.string() + " is unusable (" + reason + "); moved it to " + aside->string()
              + " and started a fresh one");
    auto connection = std::make_unique<SettingsFile>();
    if (auto again = connection->Open(file.string(), true)) {
        Log::Warn("Settings: cannot start a fresh " + file.string() + " (" + again->reason
                  + "); settings are not saved this run");
        return Unsaved(file, again->kind);
    }
    // `rows` is null when salvage was not asked for or the rows did not read; the fresh store then
    // starts empty.
    if (rows && connection->ReplaceAllFrom(*rows)) {
        Log::Warn("Settings: copied every setting that still reads into the fresh " + file.string());
    }
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(connection), file));
}

template <typename Value>
void SettingsStore::Change(std::string_view key, const Value& value)
{
    if (!connection) {
        return;
    }
    SettingsFile& c = *connection;
    // Once one change waits, later ones must wait too, to keep their order. If volume 3 waits and
    // 5 went straight to the file, the next save would put 3 back over it.
    if (c.Unsaved()) {
        if (auto kept = c.Write(true, key, value)) {
            Log::Warn("Settings: cannot keep " + Log::Quote(key) + " in memory: " + kept->reason);
        }
        SaveUnsaved();
        return;
    }
    const std::optional<SettingsFile::Problem> why = c.Write(false, key, value);
    if (!why) {
        TellWritten();
        return;
    }
    // The order matters: a memory store has no file to wait for, the place for waiting changes
    // must exist before the write, and a problem returned by that write means the change is lost.
    if (file.empty() || !(c.KeepsPending() || c.StartPending()) || c.Write(true, key, value)) {
        Log::Warn("Settings: cannot change " + Log::Quote(key) + ": " + why->reason);
        return;
    }
    c.MarkUnsaved();
    // Gives the file a full RETRY_SECONDS before the first timed attempt.
    sinceRetry = 0;
    Log::Warn("Settings: cannot save " + Log::Quote(key) + " to " + file.string() + " (" + why->reason
              + "); kept in memory and saved with the next change or within "
              + std::to_string(static_cast<int>(RETRY_SECONDS)) + " s once the file takes it");
    Told(why->kind);
}

bool SettingsStore::HasUnsaved() const
{
    return connection && connection->Unsaved();
}

// Called by Change as well as Retry, so each attempt, failed or not, restarts the wait. A failure
// leaves the changes waiting and `saveProblem` as it was.
bool SettingsStore::SaveUnsaved()
{
    if (!HasUnsaved()) {
        return true;
    }
    sinceRetry = 0;
    if (!connection->SavePending()) {
        return false;
    }
    Log::Warn("Settings: saved the changes kept in memory to " + file.string());
    TellWritten();
    Told(SaveProblem::None);
    return true;
}

bool SettingsStore::Reopen()
{
    auto reopened = std::make_unique<SettingsFile>();
    // Changes to the memory copy were not listed apart, so the whole set of values replaces what
    // the file holds. On failure the old connection stays, being the only holder of this run's
    // changes.
    if (reopened->Open(readOnlyFile.string(), true) || !reopened->ReplaceAllFrom(*connection)) {
        return false;
    }
    connection = std::move(reopened);
    // Emptying `readOnlyFile` ends IsReadOnly and with it these retries; from here on Change
    // writes to the file directly.
    file = std::exchange(readOnlyFile, {});
    Log::Warn("Settings: " + file.string() + " has room again; saved every setting of this run to it");
    TellWritten();
    Told(SaveProblem::None);
    return true;
}

void SettingsStore::Retry(float realSeconds)
{
    const bool fullAtStart = saveProblem == SaveProblem::DiskFull && IsReadOnly() && connection;
    if (!HasUnsaved() && !fullAtStart) {
        return;
    }
    sinceRetry += realSeconds;
    // With ticks of 2 s the sum goes 2, 4, 6: the third tick tries and resets to 0, dropping the
    // extra second.
    if (sinceRetry < RETRY_SECONDS) {
        return;
    }
    sinceRetry = 0;
    if (fullAtStart) {
        Reopen();
    } else {
        SaveUnsaved();
    }
}

// Reports transitions only: DiskFull, DiskFull, None gives two calls. Problems known at opening
// are set directly by the factories and reach no listener, so callers read Problem() for those.
void SettingsStore::Told(SaveProblem now)
{
    if (now == saveProblem) {
        return;
    }
    // Set before the call, so a listener that asks Problem() sees the new state.
    saveProblem = now;
    if (const auto& listener = ProblemListener()) {
        listener(now);
    }
}

void SettingsStore::Tick(float realSeconds)
{
    // Looks at the slot rather than Current(), which would create a store just to tick it.
    if (const std::unique_ptr<SettingsStore>& current = CurrentSlot()) {
        current->Retry(realSeconds);
    }
}

void SettingsStore::SetProblemListener(std::function<void(SaveProblem)> listener)
{
    ProblemListener() = std::move(listener);
}

std::string SettingsStore::CheckIntegrity()
{
    if (!connection) {
        return "no database";
    }
    const std::optional<SettingsFile::Problem> problem = connection->CheckIntegrity();
    return problem ? problem->reason : "ok";
}

std::unique_ptr<SettingsStore> SettingsStore::OpenDefault(std::string_view appFolder)
{
    return OpenFile(DefaultDataDir(appFolder) / DEFAULT_FILE_NAME);
}

std::filesystem::path SettingsStore::DefaultDataDir(std::string_view appFolder)
{
    const fs::path dir = BaseDataDir() / appFolder;
    // The result can be ignored: OpenFile tries the folder again and falls back to memory if it
    // cannot be made.
    CreateFolder(dir);
    return dir;
}

SettingsStore& SettingsStore::Current()
{
    std::unique_ptr<SettingsStore>& current = CurrentSlot();
    if (!current) {
        current = OpenMemory();
    }
    return *current;
}

void SettingsStore::SetCurrent(std::unique_ptr<SettingsStore> store)
{
    // The new store is in the slot before the old one is destroyed, and the old destructor makes
    // its last attempt to save. References taken from Current() earlier are invalid afterwards.
    CurrentSlot() = std::move(store);
}

int SettingsStore::GetInt(std::string_view key, int def)
{
    return connection ? connection->ReadInt(key).value_or(def) : def;
}

float SettingsStore::GetFloat(std::string_view key, float def)
{
    return connection ? connection->ReadFloat(key).value_or(def) : def;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view def)
{
    return connection ? connection->ReadText(key).value_or(std::string(def)) : std::string(def);
}

std::string SettingsStore::GetAsText(std::string_view key)
{
    return connection ? connection->ReadAsText(key).value_or(std::string()) : std::string();
}

void SettingsStore::SetInt(std::string_view key, int value)
{
    Change(key, std::int64_t{value});
}

void SettingsStore::SetFloat(std::string_view key, float value)
{
    if (std::isnan(value)) {
        Log::Warn("Settings: refused to store NaN for " + Log::Quote(key));
        return;
    }
    // Widening to double is exact, so 0.1f is stored as about 0.1000000015, the float's true
    // value. Infinities pass the NaN test.
    Change(key, double{value});
}

void SettingsStore::SetString(std::string_view key, std::string_view value)
{
    Change(key, value);
}

bool SettingsStore::HasKey(std::string_view key)
{
    return connection && connection->Holds(key);
}

void SettingsStore::DeleteKey(std::string_view key)
{
    // A deletion takes the same path as a write, so it too can wait for the file and keeps its
    // place among other changes.
    Change(key, std::monostate{});
}

void SettingsStore::DeleteAll()
{
    if (!connection) {
        return;
    }
    if (auto problem = connection->RemoveAll()) {
        Log::Warn("Settings: cannot clear settings: " + problem->reason);
        return;
    }
    // Waiting changes are older than this clearing; left in place, the next retry would write them
    // back. When RemoveAll fails they are kept, and the clearing itself is not queued.
    if (connection->Unsaved() && connection->DropPending()) {
        Told(SaveProblem::None);
    }
    TellWritten();
}

void SettingsStore::SetWriteListener(std::function<void()> listener)
{
    WriteListener() = std::move(listener);
}

} // namespace eng
