#include "engine/SettingsStore.hpp"

#include "engine/Application.hpp"
#include "engine/Log.hpp"

#include <sqlite3.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr const char* MEMORY_DATABASE = ":memory:";
constexpr int SCHEMA_VERSION = 1;
// A second copy of the game may hold the file for a moment; wait rather than
// treat that as a broken file.
constexpr int BUSY_TIMEOUT_MS = 2000;
constexpr std::string_view CORRUPT_SUFFIX = ".corrupt-";
constexpr int MAX_ASIDE_NAMES = 100;
// SQLite's companions of a database file; a stale one beside a fresh file
// would be replayed into it, so they move aside together.
constexpr std::array<std::string_view, 3> SIDE_FILE_SUFFIXES = {"-wal", "-shm", "-journal"};

// WAL with synchronous=FULL syncs the log on every commit: a returned Set is
// on disk, at the cost of one fsync per write.
constexpr const char* DISK_PRAGMAS = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";
// `value` has no declared type on purpose: without an affinity SQLite keeps
// each value's own type, where e.g. NUMERIC would turn the text "12" into 12.
constexpr const char* CREATE_TABLE = "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value)";
constexpr const char* SELECT_VALUE = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* UPSERT_VALUE = "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* DELETE_VALUE = "DELETE FROM settings WHERE key = ?1";
constexpr const char* DELETE_ALL = "DELETE FROM settings";
constexpr const char* QUICK_CHECK = "PRAGMA quick_check";
constexpr const char* FULL_CHECK = "PRAGMA integrity_check";
constexpr const char* REBUILD_INDEXES = "REINDEX";
// Changes the file refused wait in a table in memory, attached beside it, so
// one transaction writes them all once it takes them again.
constexpr const char* ATTACH_PENDING = "ATTACH DATABASE ':memory:' AS pending; "
                                       "CREATE TABLE pending.settings(key TEXT PRIMARY KEY NOT NULL, value, "
                                       "deleted INTEGER NOT NULL)";
constexpr const char* SELECT_PENDING = "SELECT value, deleted FROM pending.settings WHERE key = ?1";
constexpr const char* UPSERT_PENDING = "INSERT INTO pending.settings(key, value, deleted) VALUES(?1, ?2, 0) "
                                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value, deleted = 0";
constexpr const char* DELETE_PENDING = "INSERT INTO pending.settings(key, value, deleted) VALUES(?1, NULL, 1) "
                                       "ON CONFLICT(key) DO UPDATE SET value = NULL, deleted = 1";
constexpr const char* SAVE_PENDING = "BEGIN IMMEDIATE; "
                                     "INSERT INTO main.settings(key, value) SELECT key, value FROM pending.settings "
                                     "WHERE deleted = 0 ON CONFLICT(key) DO UPDATE SET value = excluded.value; "
                                     "DELETE FROM main.settings WHERE key IN "
                                     "(SELECT key FROM pending.settings WHERE deleted = 1); "
                                     "DELETE FROM pending.settings; COMMIT";
constexpr const char* DELETE_ALL_PENDING = "DELETE FROM pending.settings";
constexpr const char* ROLLBACK = "ROLLBACK";
constexpr const char* SELECT_ALL = "SELECT key, value FROM settings";
constexpr const char* REPLACE_ALL_START = "BEGIN IMMEDIATE; DELETE FROM settings";
constexpr const char* COMMIT = "COMMIT";
// Every row the table still gives, read past its index; of a key held twice
// the later row wins, as the later write would have.
constexpr const char* ATTACH_DAMAGED = "ATTACH DATABASE ?1 AS damaged";
constexpr const char* COPY_READABLE_ROWS = "INSERT INTO main.settings(key, value) "
                                           "SELECT key, value FROM damaged.settings NOT INDEXED "
                                           "WHERE key IS NOT NULL ORDER BY rowid "
                                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* DETACH_DAMAGED = "DETACH DATABASE damaged";
// A read-only folder cannot hold the companion files a WAL database is read
// with; "immutable" reads the file as it stands, without them.
constexpr std::string_view URI_START = "file:";
constexpr std::string_view IMMUTABLE_URI_END = "?immutable=1";
// Reads with the companion files but never writes the file.
constexpr std::string_view READ_ONLY_URI_END = "?mode=ro";

constexpr int KEY_PARAM = 1;
constexpr int VALUE_PARAM = 2;
// SQLite's own type codes start at 1, so 0 is free to mean "any type".
constexpr int ANY_TYPE = 0;
// Extended result codes carry the primary code in their low byte.
constexpr int PRIMARY_CODE_MASK = 0xFF;

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Why a database could not be opened. An unusable file is set aside and
// replaced; an unavailable one (locked, disk full, ...) is left alone.
struct OpenProblem {
    bool unusable;
    std::string reason;
    SettingsStore::SaveProblem kind = SettingsStore::SaveProblem::Unwritable;
    // Damage that spares the table: its rows still read and go to the fresh file.
    bool rowsRead = false;
};

// Damage only: a file that cannot be opened for want of permissions is not
// broken and stays where it is.
bool IsUnusableCode(int code)
{
    switch (code & PRIMARY_CODE_MASK) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return true;
    default:
        return false;
    }
}

// SQLite says "disk I/O error" when a full disk stops it before it could
// write a page; the system's error tells that case apart.
bool IsDiskFull(sqlite3* db, int code)
{
    return (code & PRIMARY_CODE_MASK) == SQLITE_FULL || (db && sqlite3_system_errno(db) == ENOSPC);
}

OpenProblem ProblemFrom(sqlite3* db, int code)
{
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (IsDiskFull(db, code)) {
        return {false, "disk full: " + reason, SettingsStore::SaveProblem::DiskFull};
    }
    return {IsUnusableCode(code), std::move(reason)};
}

std::optional<OpenProblem> Exec(sqlite3* db, const char* sql)
{
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        return ProblemFrom(db, code);
    }
    return std::nullopt;
}

std::optional<OpenProblem> Prepare(sqlite3* db, const char* sql, Statement& out)
{
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    if (code != SQLITE_OK) {
        return ProblemFrom(db, code);
    }
    return std::nullopt;
}

std::optional<OpenProblem> QuerySingle(sqlite3* db, const char* sql, Statement& result)
{
    if (auto problem = Prepare(db, sql, result)) {
        return problem;
    }
    const int code = sqlite3_step(result.get());
    if (code != SQLITE_ROW) {
        return ProblemFrom(db, code);
    }
    return std::nullopt;
}

// SQLite's verdict on a damaged file spans lines; a log line may not.
std::string OneLine(std::string_view text)
{
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            line += "; ";
        } else {
            line += c;
        }
    }
    return line;
}

std::optional<OpenProblem> RunIntegrityCheck(sqlite3* db, const char* sql)
{
    Statement check;
    if (auto problem = QuerySingle(db, sql, check)) {
        return problem;
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict == nullptr || std::string_view(verdict) != "ok") {
        return OpenProblem{true, "damaged: " + OneLine(verdict ? verdict : "no verdict")};
    }
    return std::nullopt;
}

std::optional<OpenProblem> QueryInt(sqlite3* db, const char* sql, sqlite3_int64& value)
{
    Statement query;
    if (auto problem = QuerySingle(db, sql, query)) {
        return problem;
    }
    value = sqlite3_column_int64(query.get(), 0);
    return std::nullopt;
}

// Only looks, so a file that turns out not to be ours is set aside unchanged.
std::optional<OpenProblem> InspectSchema(sqlite3* db, bool& isEmpty)
{
    sqlite3_int64 version = 0;
    sqlite3_int64 tables = 0;
    if (auto problem = QueryInt(db, "PRAGMA user_version", version)) {
        return problem;
    }
    if (auto problem = QueryInt(db, "SELECT count(*) FROM sqlite_master", tables)) {
        return problem;
    }
    isEmpty = version == 0 && tables == 0;
    // An older game cannot know what a newer one keeps: it reads, never
    // changes, and never sets the file aside.
    if (version > SCHEMA_VERSION) {
        return OpenProblem{false,
                           "made by a newer version of " + std::string(Application::ProductName()) + " (schema version "
                               + std::to_string(version) + ")",
                           SettingsStore::SaveProblem::NewerVersion};
    }
    if (version != SCHEMA_VERSION && !isEmpty) {
        return OpenProblem{true, "not a settings file of this game (schema version "
                + std::to_string(version) + ")"};
    }
    return std::nullopt;
}

std::optional<OpenProblem> CreateSchema(sqlite3* db)
{
    const std::string create = std::string("BEGIN; ") + CREATE_TABLE
        + "; PRAGMA user_version = " + std::to_string(SCHEMA_VERSION) + "; COMMIT;";
    return Exec(db, create.c_str());
}

// Whether every finding of the full check is about an index: the table then
// still holds every row, and rebuilding the index from it loses nothing.
bool OnlyIndexesDamaged(sqlite3* db)
{
    Statement check;
    if (Prepare(db, FULL_CHECK, check)) {
        return false;
    }
    int findings = 0;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(check.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (text == nullptr || std::string_view(text).find(" index ") == std::string_view::npos) {
            return false;
        }
        ++findings;
    }
    return code == SQLITE_DONE && findings > 0;
}

// The quick check does not compare an index with its table, and a key index
// out of step with the table fails every later write of that key; so the file
// gets the full check, and a damaged index alone is rebuilt rather than the
// player's settings set aside.
std::optional<OpenProblem> CheckFile(sqlite3* db)
{
    if (sqlite3_db_readonly(db, "main") == 1) {
        return OpenProblem{false, "the file is read-only"};
    }
    std::optional<OpenProblem> problem = RunIntegrityCheck(db, FULL_CHECK);
    if (!problem || !OnlyIndexesDamaged(db)) {
        return problem;
    }
    // A key the table holds twice keeps the key index from being rebuilt.
    if (auto failed = Exec(db, REBUILD_INDEXES)) {
        problem->reason += "; the index cannot be rebuilt: " + failed->reason;
        problem->rowsRead = true;
        return problem;
    }
    Log::Warn("Settings: " + std::string(sqlite3_db_filename(db, "main")) + " had an index out of step with its"
        + " settings (" + problem->reason + "); rebuilt it, no setting lost");
    return RunIntegrityCheck(db, FULL_CHECK);
}

// The URI that opens the file with `query`; characters that mean something
// in a URI are escaped.
std::string FileUri(const fs::path& file, std::string_view query)
{
    std::string uri(URI_START);
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            std::array<char, 4> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "%%%02X", static_cast<unsigned char>(c));
            uri += escaped.data();
        } else {
            uri += c;
        }
    }
    return uri + std::string(query);
}

bool IsReadable(const fs::path& file)
{
    // The effective user is the one whose rights count when the file is opened.
    return faccessat(AT_FDCWD, file.c_str(), R_OK, AT_EACCESS) == 0;
}

std::string PermissionProblem(const fs::path& file)
{
    return std::string("cannot read ") + file.string() + ": " + std::strerror(errno);
}

void SetCheckpointOnClose(sqlite3* db, bool on)
{
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

// Resets the statement once a call is done with it, so no read stays open
// and no key stays bound.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* used) : statement(used) {}
    ~StatementUse()
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement;
};

// An empty string_view may carry a null pointer, which SQLite would bind as
// NULL instead of as empty text.
int BindText(sqlite3_stmt* statement, int param, std::string_view text)
{
    static constexpr char EMPTY[] = "";
    return sqlite3_bind_text64(statement, param, text.empty() ? EMPTY : text.data(),
        text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string TimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return std::string(text.data(), length);
}

bool Exists(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path WithSuffix(fs::path path, std::string_view suffix)
{
    path += suffix;
    return path;
}

std::optional<fs::path> FreeAsideName(const fs::path& file)
{
    const fs::path base = WithSuffix(file, std::string(CORRUPT_SUFFIX) + TimeStamp());
    for (int n = 1; n <= MAX_ASIDE_NAMES; ++n) {
        const fs::path candidate = n == 1 ? base : WithSuffix(base, "-" + std::to_string(n));
        if (!Exists(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

void MoveSideFiles(const fs::path& file, const fs::path& aside)
{
    for (std::string_view suffix : SIDE_FILE_SUFFIXES) {
        const fs::path side = WithSuffix(file, suffix);
        std::error_code ec;
        if (Exists(side)) {
            fs::rename(side, WithSuffix(aside, suffix), ec);
        }
        if (ec) {
            Log::Warn("Settings: cannot move " + side.string() + " aside: " + ec.message());
        }
    }
}

std::optional<fs::path> MoveAside(const fs::path& file)
{
    const std::optional<fs::path> aside = FreeAsideName(file);
    std::error_code ec;
    if (aside) {
        fs::rename(file, *aside, ec);
    }
    if (!aside || ec) {
        return std::nullopt;
    }
    MoveSideFiles(file, *aside);
    return aside;
}

fs::path BaseDataDir()
{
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
    fs::create_directories(dir, ec);
    if (ec) {
        Log::Warn("Settings: cannot create folder " + dir.string() + ": " + ec.message());
        return false;
    }
    return true;
}

std::optional<std::string> ReadText(sqlite3_stmt* statement)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
}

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
    if (const std::function<void()>& listener = WriteListener()) {
        listener();
    }
}

// The rows of a file whose table reads but cannot be kept, in memory.
DatabaseHandle ReadableRows(const fs::path& file)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(MEMORY_DATABASE, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr);
    DatabaseHandle rows(raw);
    Statement attach;
    const std::string uri = FileUri(file, READ_ONLY_URI_END);
    if (!raw || Exec(raw, CREATE_TABLE) || Prepare(raw, ATTACH_DAMAGED, attach)
        || BindText(attach.get(), KEY_PARAM, uri) != SQLITE_OK || sqlite3_step(attach.get()) != SQLITE_DONE) {
        return nullptr;
    }
    const bool copied = !Exec(raw, COPY_READABLE_ROWS);
    Exec(raw, DETACH_DAMAGED);
    return copied ? std::move(rows) : nullptr;
}

} // namespace

struct SettingsStore::Connection {
    DatabaseHandle db;
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;
    // Set once a write has failed: the changes waiting for the file.
    Statement selectPending;
    Statement upsertPending;
    Statement removePending;
    bool unsaved = false;

    // Fills the connection or says why it could not.
    std::optional<OpenProblem> Open(const std::string& name, bool onDisk);
    // Reads a file that cannot be written into an in-memory database.
    std::optional<OpenProblem> OpenCopy(const fs::path& original);
    std::optional<OpenProblem> PrepareStatements();
    bool KeepsPending() const { return upsertPending != nullptr; }
    bool StartPending();
    // Writes what waits in one transaction; false (and all still waiting) when the file refuses it.
    bool SavePending();
    // Replaces every value of this file with those of `source`.
    bool ReplaceAllFrom(sqlite3* source);

    template <typename T, typename Reader>
    T Read(std::string_view key, int wantedType, T def, Reader read);
    // SQLITE_DONE when written.
    template <typename Binder>
    int Write(sqlite3_stmt* statement, std::string_view key, Binder bindValue);
};

std::optional<OpenProblem> SettingsStore::Connection::Open(const std::string& name, bool onDisk)
{
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    if (code != SQLITE_OK) {
        return ProblemFrom(raw, code);
    }
    sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
    // Until the file is known to be ours, closing must not checkpoint a
    // leftover log into it or delete that log: it is kept aside as found.
    SetCheckpointOnClose(raw, false);
    bool isEmpty = false;
    if (auto problem = onDisk ? CheckFile(raw) : std::nullopt) {
        return problem;
    }
    if (auto problem = InspectSchema(raw, isEmpty)) {
        return problem;
    }
    if (auto problem = isEmpty ? CreateSchema(raw) : std::nullopt) {
        return problem;
    }
    if (auto problem = PrepareStatements()) {
        return problem;
    }
    SetCheckpointOnClose(raw, true);
    return onDisk ? Exec(raw, DISK_PRAGMAS) : std::nullopt;
}

std::optional<OpenProblem> SettingsStore::Connection::OpenCopy(const fs::path& original)
{
    DatabaseHandle source;
    std::optional<OpenProblem> problem;
    for (const std::string& name : {original.string(), FileUri(original, IMMUTABLE_URI_END)}) {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        source.reset(raw);
        problem = code == SQLITE_OK ? RunIntegrityCheck(raw, QUICK_CHECK) : ProblemFrom(raw, code);
        if (!problem || problem->unusable) {
            break;
        }
    }
    bool isEmpty = false;
    std::optional<OpenProblem> schema = problem ? problem : InspectSchema(source.get(), isEmpty);
    if (schema && schema->kind != SaveProblem::NewerVersion) {
        return schema;
    }
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(MEMORY_DATABASE, &raw, SQLITE_OPEN_READWRITE, nullptr);
    db.reset(raw);
    if (code != SQLITE_OK) {
        return ProblemFrom(raw, code);
    }
    sqlite3_backup* backup = sqlite3_backup_init(raw, "main", source.get(), "main");
    if (backup == nullptr) {
        return ProblemFrom(raw, sqlite3_errcode(raw));
    }
    sqlite3_backup_step(backup, -1);
    if (const int done = sqlite3_backup_finish(backup); done != SQLITE_OK) {
        return ProblemFrom(raw, done);
    }
    if (auto created = isEmpty ? CreateSchema(raw) : std::nullopt) {
        return created;
    }
    return PrepareStatements();
}

std::optional<OpenProblem> SettingsStore::Connection::PrepareStatements()
{
    const std::array<std::pair<const char*, Statement Connection::*>, 4> statements = {{
        {SELECT_VALUE, &Connection::select},
        {UPSERT_VALUE, &Connection::upsert},
        {DELETE_VALUE, &Connection::remove},
        {DELETE_ALL, &Connection::removeAll},
    }};
    for (const auto& [sql, member] : statements) {
        if (auto problem = Prepare(db.get(), sql, this->*member)) {
            // A plain SQL error on one of our statements means the tables are not ours.
            const bool mismatch = sqlite3_errcode(db.get()) == SQLITE_ERROR;
            return OpenProblem{problem->unusable || mismatch, "unexpected tables: " + problem->reason};
        }
    }
    return std::nullopt;
}

bool SettingsStore::Connection::StartPending()
{
    return !Exec(db.get(), ATTACH_PENDING) && !Prepare(db.get(), SELECT_PENDING, selectPending)
           && !Prepare(db.get(), UPSERT_PENDING, upsertPending) && !Prepare(db.get(), DELETE_PENDING, removePending);
}

bool SettingsStore::Connection::SavePending()
{
    if (Exec(db.get(), SAVE_PENDING)) {
        Exec(db.get(), ROLLBACK);
        return false;
    }
    unsaved = false;
    return true;
}

bool SettingsStore::Connection::ReplaceAllFrom(sqlite3* source)
{
    Statement rows;
    if (Prepare(source, SELECT_ALL, rows) || Exec(db.get(), REPLACE_ALL_START)) {
        return false;
    }
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        sqlite3_value* value = sqlite3_column_value(rows.get(), 1);
        if (Write(upsert.get(), key ? key : "",
                  [value](sqlite3_stmt* st) { return sqlite3_bind_value(st, VALUE_PARAM, value); })
            != SQLITE_DONE) {
            break;
        }
    }
    if (code != SQLITE_DONE || Exec(db.get(), COMMIT)) {
        Exec(db.get(), ROLLBACK);
        return false;
    }
    return true;
}

template <typename T, typename Reader>
T SettingsStore::Connection::Read(std::string_view key, int wantedType, T def, Reader read)
{
    if (unsaved) {
        StatementUse use(selectPending.get());
        if (BindText(selectPending.get(), KEY_PARAM, key) == SQLITE_OK
            && sqlite3_step(selectPending.get()) == SQLITE_ROW) {
            if (sqlite3_column_int(selectPending.get(), 1) != 0) {
                return def;
            }
            const bool typeMatches =
                wantedType == ANY_TYPE || sqlite3_column_type(selectPending.get(), 0) == wantedType;
            return typeMatches ? read(selectPending.get()).value_or(def) : def;
        }
    }
    StatementUse use(select.get());
    int code = BindText(select.get(), KEY_PARAM, key);
    code = code == SQLITE_OK ? sqlite3_step(select.get()) : code;
    if (code == SQLITE_ROW) {
        const bool typeMatches = wantedType == ANY_TYPE || sqlite3_column_type(select.get(), 0) == wantedType;
        return typeMatches ? read(select.get()).value_or(def) : def;
    }
    if (code != SQLITE_DONE) {
        Log::Warn("Settings: cannot read " + Log::Quote(key) + ": " + sqlite3_errmsg(db.get()));
    }
    return def;
}

template <typename Binder>
int SettingsStore::Connection::Write(sqlite3_stmt* statement, std::string_view key, Binder bindValue)
{
    StatementUse use(statement);
    int code = BindText(statement, KEY_PARAM, key);
    code = code == SQLITE_OK ? bindValue(statement) : code;
    return code == SQLITE_OK ? sqlite3_step(statement) : code;
}

SettingsStore::SettingsStore(std::unique_ptr<Connection> opened, std::filesystem::path where)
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
    auto connection = std::make_unique<Connection>();
    if (auto problem = connection->Open(MEMORY_DATABASE, false)) {
        Log::Warn("Settings: cannot create an in-memory store (" + problem->reason
            + "); settings are not kept this run");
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

std::unique_ptr<SettingsStore> SettingsStore::ReadCopy(const std::filesystem::path& file, SaveProblem why,
                                                       std::string& problemReason, bool& unusable)
{
    auto connection = std::make_unique<Connection>();
    if (const std::optional<OpenProblem> copyProblem = connection->OpenCopy(file)) {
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
    if (!Exists(file)) {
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
    if (file.has_parent_path() && !CreateFolder(file.parent_path())) {
        return Unsaved(file, SaveProblem::Unwritable);
    }
    auto connection = std::make_unique<Connection>();
    std::optional<OpenProblem> problem = connection->Open(file.string(), true);
    if (!problem) {
        return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(connection), file));
    }
    connection.reset();
    if (problem->unusable && Exists(file)) {
        return SetAside(file, problem->reason, problem->rowsRead);
    }
    if (Exists(file) && !IsReadable(file)) {
        Log::Warn("Settings: " + PermissionProblem(file)
            + "; left it where it is (a permission problem, not damage), settings are not saved this run");
        return Unsaved(file, SaveProblem::Unwritable);
    }
    const bool newer = problem->kind == SaveProblem::NewerVersion;
    const bool retried = problem->kind == SaveProblem::DiskFull;
    const std::string later = retried ? " until the disk has room again" : " this run";
    if (Exists(file)) {
        std::string copyReason;
        bool unusable = false;
        if (auto store = ReadCopy(file, problem->kind, copyReason, unusable)) {
            Log::Warn("Settings: " + file.string() + (newer ? " was " : " cannot be written (") + problem->reason
                       + (newer ? "" : ")") + "; read its settings, changes are not saved" + later);
            return store;
        }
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
    const DatabaseHandle rows = rowsRead ? ReadableRows(file) : nullptr;
    const std::optional<fs::path> aside = MoveAside(file);
    if (!aside) {
        Log::Warn("Settings: " + file.string() + " is unusable (" + reason
            + ") and cannot be moved aside; settings are not saved this run");
        return Unsaved(file, SaveProblem::Unwritable);
    }
    Log::Warn("Settings: " + file.string() + " is unusable (" + reason + "); moved it to " + aside->string()
        + " and started a fresh one");
    auto connection = std::make_unique<Connection>();
    if (auto again = connection->Open(file.string(), true)) {
        Log::Warn("Settings: cannot start a fresh " + file.string() + " (" + again->reason
            + "); settings are not saved this run");
        return Unsaved(file, again->kind);
    }
    if (rows && connection->ReplaceAllFrom(rows.get())) {
        Log::Warn("Settings: copied every setting that still reads into the fresh " + file.string());
    }
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(connection), file));
}

template <typename Binder>
void SettingsStore::Change(bool removal, std::string_view key, Binder bindValue)
{
    if (!connection) {
        return;
    }
    Connection& c = *connection;
    if (c.unsaved) {
        if (c.Write(removal ? c.removePending.get() : c.upsertPending.get(), key, bindValue) != SQLITE_DONE) {
            Log::Warn("Settings: cannot keep " + Log::Quote(key) + " in memory: " + sqlite3_errmsg(c.db.get()));
        }
        SaveUnsaved();
        return;
    }
    const int code = c.Write(removal ? c.remove.get() : c.upsert.get(), key, bindValue);
    if (code == SQLITE_DONE) {
        TellWritten();
        return;
    }
    const OpenProblem why = ProblemFrom(c.db.get(), code);
    if (file.empty() || !(c.KeepsPending() || c.StartPending())
        || c.Write(removal ? c.removePending.get() : c.upsertPending.get(), key, bindValue) != SQLITE_DONE) {
        Log::Warn("Settings: cannot change " + Log::Quote(key) + ": " + why.reason);
        return;
    }
    c.unsaved = true;
    sinceRetry = 0;
    Log::Warn("Settings: cannot save " + Log::Quote(key) + " to " + file.string() + " (" + why.reason
               + "); kept in memory and saved with the next change or within "
               + std::to_string(static_cast<int>(RETRY_SECONDS)) + " s once the file takes it");
    Told(why.kind);
}

bool SettingsStore::HasUnsaved() const
{
    return connection && connection->unsaved;
}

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
    auto reopened = std::make_unique<Connection>();
    if (reopened->Open(readOnlyFile.string(), true) || !reopened->ReplaceAllFrom(connection->db.get())) {
        return false;
    }
    connection = std::move(reopened);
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

void SettingsStore::Told(SaveProblem now)
{
    if (now == saveProblem) {
        return;
    }
    saveProblem = now;
    if (const auto& listener = ProblemListener()) {
        listener(now);
    }
}

void SettingsStore::Tick(float realSeconds)
{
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
    const std::optional<OpenProblem> problem = RunIntegrityCheck(connection->db.get(), FULL_CHECK);
    return problem ? problem->reason : "ok";
}

std::unique_ptr<SettingsStore> SettingsStore::OpenDefault(std::string_view appFolder)
{
    return OpenFile(DefaultDataDir(appFolder) / DEFAULT_FILE_NAME);
}

std::filesystem::path SettingsStore::DefaultDataDir(std::string_view appFolder)
{
    const fs::path dir = BaseDataDir() / appFolder;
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
    CurrentSlot() = std::move(store);
}

int SettingsStore::GetInt(std::string_view key, int def)
{
    if (!connection) {
        return def;
    }
    return connection->Read(key, SQLITE_INTEGER, def, [](sqlite3_stmt* s) -> std::optional<int> {
        const sqlite3_int64 value = sqlite3_column_int64(s, 0);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(value);
    });
}

float SettingsStore::GetFloat(std::string_view key, float def)
{
    if (!connection) {
        return def;
    }
    return connection->Read(key, SQLITE_FLOAT, def, [](sqlite3_stmt* s) -> std::optional<float> {
        const double value = sqlite3_column_double(s, 0);
        // Converting a double beyond float's range is undefined.
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return static_cast<float>(value);
    });
}

std::string SettingsStore::GetString(std::string_view key, std::string_view def)
{
    if (!connection) {
        return std::string(def);
    }
    return connection->Read(key, SQLITE_TEXT, std::string(def), ReadText);
}

std::string SettingsStore::GetAsText(std::string_view key)
{
    if (!connection) {
        return {};
    }
    return connection->Read(key, ANY_TYPE, std::string(), ReadText);
}

void SettingsStore::SetInt(std::string_view key, int value)
{
    Change(false, key, [value](sqlite3_stmt* st) { return sqlite3_bind_int64(st, VALUE_PARAM, value); });
}

void SettingsStore::SetFloat(std::string_view key, float value)
{
    if (std::isnan(value)) {
        Log::Warn("Settings: refused to store NaN for " + Log::Quote(key));
        return;
    }
    Change(false, key, [value](sqlite3_stmt* st) { return sqlite3_bind_double(st, VALUE_PARAM, value); });
}

void SettingsStore::SetString(std::string_view key, std::string_view value)
{
    Change(false, key, [value](sqlite3_stmt* st) { return BindText(st, VALUE_PARAM, value); });
}

bool SettingsStore::HasKey(std::string_view key)
{
    if (!connection) {
        return false;
    }
    return connection->Read(key, ANY_TYPE, false, [](sqlite3_stmt*) { return std::optional<bool>(true); });
}

void SettingsStore::DeleteKey(std::string_view key)
{
    Change(true, key, [](sqlite3_stmt*) { return SQLITE_OK; });
}

void SettingsStore::DeleteAll()
{
    if (!connection) {
        return;
    }
    StatementUse use(connection->removeAll.get());
    if (sqlite3_step(connection->removeAll.get()) != SQLITE_DONE) {
        Log::Warn(std::string("Settings: cannot clear settings: ") + sqlite3_errmsg(connection->db.get()));
        return;
    }
    if (connection->unsaved && !Exec(connection->db.get(), DELETE_ALL_PENDING)) {
        connection->unsaved = false;
        Told(SaveProblem::None);
    }
    TellWritten();
}

void SettingsStore::SetWriteListener(std::function<void()> listener)
{
    WriteListener() = std::move(listener);
}

} // namespace eng
