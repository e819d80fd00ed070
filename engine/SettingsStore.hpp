#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class SettingsFile;

// Player settings kept in a small SQLite file. Each value remembers its type:
// reading a key as another type than it was written with gives the default.
// Every Set/Delete is committed and synced to disk before it returns, so a
// crash or power cut right after a change keeps it.
//
// Opening never fails: a file that is not a usable settings database is
// renamed to <name>.corrupt-<time> (kept for inspection) and a fresh one is
// started. A file that can be read but not written (read-only, in a
// read-only folder, owned by another user) is read into memory, so its
// values show, and changes last until the game ends. A file that cannot be
// read for its permissions is no damage: it stays where it is, and the store
// lives in memory for this run, as it does when nothing else is possible.
// A file made by a newer version of the game is read the same way, never
// set aside. A write that fails (a full disk) is kept in memory, where
// reads find it, and is written with the next change or the next retry;
// the store says once that saving fails and once that it works again.
// Every failure is one log line; nothing throws.
class SettingsStore {
public:
    static constexpr std::string_view DEFAULT_FILE_NAME = "settings.db";
    // How often changes kept in memory are tried again, in real seconds.
    static constexpr float RETRY_SECONDS = 5;

    // Why changes do not reach the file, for the player's notice.
    // InUseElsewhere and StorageRefused come from the platform's own storage
    // around the file (another browser tab holds it; the browser refused it).
    enum class SaveProblem { None, Unwritable, ReadOnlyFolder, DiskFull, NewerVersion, InUseElsewhere, StorageRefused };

    // Never null.
    static std::unique_ptr<SettingsStore> OpenFile(const std::filesystem::path& file);
    static std::unique_ptr<SettingsStore> OpenMemory();
    // Reads the file without ever writing it or its folder, as for a file
    // that cannot be written (the folder is known to be read-only, or `why`).
    static std::unique_ptr<SettingsStore> OpenReadOnly(const std::filesystem::path& file,
                                                       SaveProblem why = SaveProblem::ReadOnlyFolder);
    // DefaultDataDir(appFolder) / DEFAULT_FILE_NAME.
    static std::unique_ptr<SettingsStore> OpenDefault(std::string_view appFolder);

    // $XDG_DATA_HOME/<appFolder>, else ~/.local/share/<appFolder>; created
    // when missing. Also home of the other files the game writes, like its log.
    static std::filesystem::path DefaultDataDir(std::string_view appFolder);

    // The store the game reads and writes. Until SetCurrent is called it is an
    // in-memory store, so code under test never touches the player's files.
    static SettingsStore& Current();
    // nullptr goes back to a fresh in-memory store on the next Current().
    static void SetCurrent(std::unique_ptr<SettingsStore> store);
    // Told after every change that reached the file, for platforms whose files
    // live in memory until copied to their own persistent storage (a browser).
    static void SetWriteListener(std::function<void()> listener);
    // Told when saving starts to fail during the run, with why, and when it
    // works again, with SaveProblem::None.
    static void SetProblemListener(std::function<void(SaveProblem)> listener);
    // Counts real time for the current store's retry of unsaved changes.
    static void Tick(float realSeconds);

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(std::string_view key, int def = 0);
    float GetFloat(std::string_view key, float def = 0);
    std::string GetString(std::string_view key, std::string_view def = "");
    // The value whatever type it was written with, as text (a number in
    // decimal, other bytes as they are); empty when the key is absent.
    std::string GetAsText(std::string_view key);

    void SetInt(std::string_view key, int value);
    // NaN is refused: SQLite would store it as an empty value.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Where the values live; empty for an in-memory store.
    const std::filesystem::path& File() const { return file; }

    // Whether the file this store was opened for cannot take changes, so
    // they are lost at the end of the run: the player should be told.
    bool IsReadOnly() const { return !readOnlyFile.empty(); }
    // That file; empty when changes are kept (or never meant to be).
    const std::filesystem::path& ReadOnlyFile() const { return readOnlyFile; }
    // Why changes are not reaching the file now; None when they are.
    SaveProblem Problem() const { return saveProblem; }

    // Writes the changes a failed write kept in memory; true when none is
    // left unsaved.
    bool SaveUnsaved();
    bool HasUnsaved() const;

    // "ok", or what SQLite's full check found wrong, in one line.
    std::string CheckIntegrity();

private:
    SettingsStore(std::unique_ptr<SettingsFile> opened, std::filesystem::path where);
    // An in-memory store standing in for a file that cannot be written.
    static std::unique_ptr<SettingsStore> Unsaved(const std::filesystem::path& file, SaveProblem why);
    // A store of the file's values in memory, for a file that cannot take
    // changes; null when the file cannot be read either.
    static std::unique_ptr<SettingsStore> ReadCopy(const std::filesystem::path& file, SaveProblem why,
                                                   std::string& problemReason, bool& unusable);
    // A write or (no value) a deletion; kept in memory when the file refuses it.
    template <typename Value>
    void Change(std::string_view key, const Value& value);
    void Told(SaveProblem now);
    void Retry(float realSeconds);
    // For a file that was full when opened: opens it again and writes
    // every value held in memory; true when that worked.
    bool Reopen();
    // Moves an unusable file aside and starts a fresh one in its place,
    // holding the rows the old one still gives when `rowsRead`.
    static std::unique_ptr<SettingsStore> SetAside(const std::filesystem::path& file, const std::string& reason,
                                                   bool rowsRead = false);

    std::unique_ptr<SettingsFile> connection;
    std::filesystem::path file;
    std::filesystem::path readOnlyFile;
    SaveProblem saveProblem = SaveProblem::None;
    float sinceRetry = 0;
};

} // namespace eng
