#include "engine/SettingsFile.hpp"

#include "engine/Application.hpp"
#include "engine/Log.hpp"

#include <sqlite3.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

namespace eng {

namespace {

namespace fs = std::filesystem;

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

SettingsFileProblem ProblemFrom(sqlite3* db, int code)
{
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (IsDiskFull(db, code)) {
        return {false, "disk full: " + reason, SettingsStore::SaveProblem::DiskFull};
    }
    return {IsUnusableCode(code), std::move(reason)};
}

std::optional<SettingsFileProblem> Exec(sqlite3* db, const char* sql)
{
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        return ProblemFrom(db, code);
    }
    return std::nullopt;
}

std::optional<SettingsFileProblem> Prepare(sqlite3* db, const char* sql, Statement& out)
{
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    if (code != SQLITE_OK) {
        return ProblemFrom(db, code);
    }
    return std::nullopt;
}

std::optional<SettingsFileProblem> QuerySingle(sqlite3* db, const char* sql, Statement& result)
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

std::optional<SettingsFileProblem> RunIntegrityCheck(sqlite3* db, const char* sql)
{
    Statement check;
    if (auto problem = QuerySingle(db, sql, check)) {
        return problem;
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict == nullptr || std::string_view(verdict) != "ok") {
        return SettingsFileProblem{true, "damaged: " + OneLine(verdict ? verdict : "no verdict")};
    }
    return std::nullopt;
}

std::optional<SettingsFileProblem> QueryInt(sqlite3* db, const char* sql, sqlite3_int64& value)
{
    Statement query;
    if (auto problem = QuerySingle(db, sql, query)) {
        return problem;
    }
    value = sqlite3_column_int64(query.get(), 0);
    return std::nullopt;
}

// Only looks, so a file that turns out not to be ours is set aside unchanged.
std::optional<SettingsFileProblem> InspectSchema(sqlite3* db, bool& isEmpty)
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
        return SettingsFileProblem{false,
                           "made by a newer version of " + std::string(Application::ProductName()) + " (schema version "
                               + std::to_string(version) + ")",
                           SettingsStore::SaveProblem::NewerVersion};
    }
    if (version != SCHEMA_VERSION && !isEmpty) {
        return SettingsFileProblem{true, "not a settings file of this game (schema version "
                + std::to_string(version) + ")"};
    }
    return std::nullopt;
}

std::optional<SettingsFileProblem> CreateSchema(sqlite3* db)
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
std::optional<SettingsFileProblem> CheckFile(sqlite3* db)
{
    if (sqlite3_db_readonly(db, "main") == 1) {
        return SettingsFileProblem{false, "the file is read-only"};
    }
    std::optional<SettingsFileProblem> problem = RunIntegrityCheck(db, FULL_CHECK);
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

bool PathExists(const fs::path& path)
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
        if (!PathExists(candidate)) {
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
        if (PathExists(side)) {
            fs::rename(side, WithSuffix(aside, suffix), ec);
        }
        if (ec) {
            Log::Warn("Settings: cannot move " + side.string() + " aside: " + ec.message());
        }
    }
}

std::optional<std::string> TextOf(sqlite3_stmt* statement)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
}

// SQLITE_DONE when written.
template <typename Binder>
int Step(sqlite3_stmt* statement, std::string_view key, Binder bindValue)
{
    StatementUse use(statement);
    int code = BindText(statement, KEY_PARAM, key);
    code = code == SQLITE_OK ? bindValue(statement) : code;
    return code == SQLITE_OK ? sqlite3_step(statement) : code;
}

} // namespace

struct SettingsFile::Handles {
    DatabaseHandle db;
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;
    // Set once a write has failed: the changes waiting for the file.
    Statement selectPending;
    Statement upsertPending;
    Statement removePending;
};

SettingsFile::SettingsFile() : handles(std::make_unique<Handles>()) {}

SettingsFile::~SettingsFile() = default;

std::optional<SettingsFile::Problem> SettingsFile::Open(const std::string& name, bool onDisk)
{
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    handles->db.reset(raw);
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

std::optional<SettingsFile::Problem> SettingsFile::OpenCopy(const fs::path& original)
{
    DatabaseHandle source;
    std::optional<SettingsFile::Problem> problem;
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
    std::optional<SettingsFile::Problem> schema = problem ? problem : InspectSchema(source.get(), isEmpty);
    if (schema && schema->kind != SettingsStore::SaveProblem::NewerVersion) {
        return schema;
    }
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(MEMORY, &raw, SQLITE_OPEN_READWRITE, nullptr);
    handles->db.reset(raw);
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

std::unique_ptr<SettingsFile> SettingsFile::ReadableRows(const fs::path& file)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(MEMORY, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr);
    auto rows = std::make_unique<SettingsFile>();
    rows->handles->db.reset(raw);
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

std::optional<SettingsFile::Problem> SettingsFile::PrepareStatements()
{
    const std::array<std::pair<const char*, Statement Handles::*>, 4> statements = {{
        {SELECT_VALUE, &Handles::select},
        {UPSERT_VALUE, &Handles::upsert},
        {DELETE_VALUE, &Handles::remove},
        {DELETE_ALL, &Handles::removeAll},
    }};
    for (const auto& [sql, member] : statements) {
        if (auto problem = Prepare(handles->db.get(), sql, handles.get()->*member)) {
            // A plain SQL error on one of our statements means the tables are not ours.
            const bool mismatch = sqlite3_errcode(handles->db.get()) == SQLITE_ERROR;
            return SettingsFile::Problem{problem->unusable || mismatch, "unexpected tables: " + problem->reason};
        }
    }
    return std::nullopt;
}

bool SettingsFile::KeepsPending() const
{
    return handles->upsertPending != nullptr;
}

bool SettingsFile::StartPending()
{
    sqlite3* db = handles->db.get();
    return !Exec(db, ATTACH_PENDING) && !Prepare(db, SELECT_PENDING, handles->selectPending)
           && !Prepare(db, UPSERT_PENDING, handles->upsertPending) && !Prepare(db, DELETE_PENDING, handles->removePending);
}

bool SettingsFile::SavePending()
{
    if (Exec(handles->db.get(), SAVE_PENDING)) {
        Exec(handles->db.get(), ROLLBACK);
        return false;
    }
    unsaved = false;
    return true;
}

bool SettingsFile::DropPending()
{
    if (Exec(handles->db.get(), DELETE_ALL_PENDING)) {
        return false;
    }
    unsaved = false;
    return true;
}

bool SettingsFile::ReplaceAllFrom(const SettingsFile& source)
{
    Statement rows;
    if (Prepare(source.handles->db.get(), SELECT_ALL, rows) || Exec(handles->db.get(), REPLACE_ALL_START)) {
        return false;
    }
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        sqlite3_value* value = sqlite3_column_value(rows.get(), 1);
        if (Step(handles->upsert.get(), key ? key : "",
                [value](sqlite3_stmt* st) { return sqlite3_bind_value(st, VALUE_PARAM, value); })
            != SQLITE_DONE) {
            break;
        }
    }
    if (code != SQLITE_DONE || Exec(handles->db.get(), COMMIT)) {
        Exec(handles->db.get(), ROLLBACK);
        return false;
    }
    return true;
}

template <typename T, typename Reader>
std::optional<T> SettingsFile::Read(std::string_view key, int wantedType, Reader read)
{
    if (unsaved) {
        StatementUse use(handles->selectPending.get());
        if (BindText(handles->selectPending.get(), KEY_PARAM, key) == SQLITE_OK
            && sqlite3_step(handles->selectPending.get()) == SQLITE_ROW) {
            if (sqlite3_column_int(handles->selectPending.get(), 1) != 0) {
                return std::nullopt;
            }
            const bool typeMatches =
                wantedType == ANY_TYPE || sqlite3_column_type(handles->selectPending.get(), 0) == wantedType;
            return typeMatches ? read(handles->selectPending.get()) : std::nullopt;
        }
    }
    StatementUse use(handles->select.get());
    int code = BindText(handles->select.get(), KEY_PARAM, key);
    code = code == SQLITE_OK ? sqlite3_step(handles->select.get()) : code;
    if (code == SQLITE_ROW) {
        const bool typeMatches = wantedType == ANY_TYPE || sqlite3_column_type(handles->select.get(), 0) == wantedType;
        return typeMatches ? read(handles->select.get()) : std::nullopt;
    }
    if (code != SQLITE_DONE) {
        Log::Warn("Settings: cannot read " + Log::Quote(key) + ": " + sqlite3_errmsg(handles->db.get()));
    }
    return std::nullopt;
}

std::optional<int> SettingsFile::ReadInt(std::string_view key)
{
    return Read<int>(key, SQLITE_INTEGER, [](sqlite3_stmt* s) -> std::optional<int> {
        const sqlite3_int64 value = sqlite3_column_int64(s, 0);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(value);
    });
}

std::optional<float> SettingsFile::ReadFloat(std::string_view key)
{
    return Read<float>(key, SQLITE_FLOAT, [](sqlite3_stmt* s) -> std::optional<float> {
        const double value = sqlite3_column_double(s, 0);
        // Converting a double beyond float's range is undefined.
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return static_cast<float>(value);
    });
}

std::optional<std::string> SettingsFile::ReadText(std::string_view key)
{
    return Read<std::string>(key, SQLITE_TEXT, TextOf);
}

std::optional<std::string> SettingsFile::ReadAsText(std::string_view key)
{
    return Read<std::string>(key, ANY_TYPE, TextOf);
}

bool SettingsFile::Holds(std::string_view key)
{
    return Read<bool>(key, ANY_TYPE, [](sqlite3_stmt*) { return std::optional<bool>(true); }).has_value();
}

std::optional<SettingsFile::Problem> SettingsFile::Write(bool toPending, std::string_view key, const Value& value)
{
    const bool removal = std::holds_alternative<std::monostate>(value);
    Handles& h = *handles;
    sqlite3_stmt* statement = toPending ? (removal ? h.removePending.get() : h.upsertPending.get())
                                        : (removal ? h.remove.get() : h.upsert.get());
    const int code = Step(statement, key, [&value](sqlite3_stmt* st) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            return sqlite3_bind_int64(st, VALUE_PARAM, *number);
        }
        if (const auto* real = std::get_if<double>(&value)) {
            return sqlite3_bind_double(st, VALUE_PARAM, *real);
        }
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            return BindText(st, VALUE_PARAM, *text);
        }
        return SQLITE_OK;
    });
    if (code == SQLITE_DONE) {
        return std::nullopt;
    }
    return ProblemFrom(h.db.get(), code);
}

std::optional<SettingsFile::Problem> SettingsFile::RemoveAll()
{
    StatementUse use(handles->removeAll.get());
    const int code = sqlite3_step(handles->removeAll.get());
    if (code != SQLITE_DONE) {
        return ProblemFrom(handles->db.get(), code);
    }
    return std::nullopt;
}

std::optional<SettingsFile::Problem> SettingsFile::CheckIntegrity()
{
    return RunIntegrityCheck(handles->db.get(), FULL_CHECK);
}

bool SettingsFile::Exists(const fs::path& path)
{
    return PathExists(path);
}

bool SettingsFile::IsReadable(const fs::path& file)
{
    // The effective user is the one whose rights count when the file is opened.
    return faccessat(AT_FDCWD, file.c_str(), R_OK, AT_EACCESS) == 0;
}

std::string SettingsFile::PermissionProblem(const fs::path& file)
{
    return std::string("cannot read ") + file.string() + ": " + std::strerror(errno);
}

std::optional<fs::path> SettingsFile::MoveAside(const fs::path& file)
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

} // namespace eng
