#pragma once

#include "engine/SettingsStore.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// Why a database could not be opened or changed. An unusable file is set
// aside and replaced; an unavailable one (locked, disk full, ...) is left
// alone.
struct SettingsFileProblem {
    bool unusable;
    std::string reason;
    SettingsStore::SaveProblem kind = SettingsStore::SaveProblem::Unwritable;
    // Damage that spares the table: its rows still read and go to the fresh file.
    bool rowsRead = false;
};

// The SQLite side of the settings store: one database (a file, a copy of one
// in memory, or memory alone) with its checks on opening, the values it
// holds by key, the changes it keeps aside while the file refuses them, and
// the moving aside of a file that is not usable. Knows nothing of when a
// store is read-only or who is told about failures: SettingsStore decides.
class SettingsFile {
public:
    using Problem = SettingsFileProblem;
    // What a change writes; nothing for a deletion.
    using Value = std::variant<std::monostate, std::int64_t, double, std::string_view>;

    static constexpr const char* MEMORY = ":memory:";

    SettingsFile();
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Fills the connection or says why it could not. A file on disk gets
    // the full integrity check, and an index alone out of step is rebuilt.
    std::optional<Problem> Open(const std::string& name, bool onDisk);
    // Reads a file that cannot be written into an in-memory database.
    std::optional<Problem> OpenCopy(const std::filesystem::path& original);
    // The rows of a file whose table reads but cannot be kept, in memory;
    // null when they do not read.
    static std::unique_ptr<SettingsFile> ReadableRows(const std::filesystem::path& file);

    // Typed reads: a value written with another type reads as absent.
    std::optional<int> ReadInt(std::string_view key);
    std::optional<float> ReadFloat(std::string_view key);
    std::optional<std::string> ReadText(std::string_view key);
    // Whatever the type, as text.
    std::optional<std::string> ReadAsText(std::string_view key);
    bool Holds(std::string_view key);

    // A write (or, for no value, a deletion) in the file, or with `toPending`
    // among the changes kept aside; the problem when it did not happen.
    std::optional<Problem> Write(bool toPending, std::string_view key, const Value& value);
    std::optional<Problem> RemoveAll();

    bool KeepsPending() const;
    bool StartPending();
    // Whether changes wait for the file.
    bool Unsaved() const { return unsaved; }
    void MarkUnsaved() { unsaved = true; }
    // Writes what waits in one transaction; false (and all still waiting)
    // when the file refuses it.
    bool SavePending();
    // Forgets what waits; false when it cannot.
    bool DropPending();
    // Replaces every value of this file with those of `source`.
    bool ReplaceAllFrom(const SettingsFile& source);

    // SQLite's full check; no problem when it finds none.
    std::optional<Problem> CheckIntegrity();

    // The file as the system sees it, before SQLite opens it.
    static bool Exists(const std::filesystem::path& path);
    static bool IsReadable(const std::filesystem::path& file);
    static std::string PermissionProblem(const std::filesystem::path& file);
    // Renames an unusable file and its companions to a free
    // <name>.corrupt-<time> name; that name, or none when it cannot.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

private:
    struct Handles;

    template <typename T, typename Reader>
    std::optional<T> Read(std::string_view key, int wantedType, Reader read);
    std::optional<Problem> PrepareStatements();

    std::unique_ptr<Handles> handles;
    bool unsaved = false;
};

} // namespace eng
