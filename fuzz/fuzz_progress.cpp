// The progress loader on "DATA" in every damaged form: text of any bytes, an
// empty value, a number. It always gives 720 records, keeps the recovery rules
// of the README's "Stored progress" and reads back what it would save.
#include "engine/SettingsStore.hpp"
#include "fuzz/FuzzChecks.hpp"
#include "progress/PlayerUtils.hpp"
#include "progress/StoredKeys.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

// The first byte picks how the value is stored.
enum class Form { Text, Integer, Float, Count };

void Store(eng::SettingsStore& store, Form form, std::string_view bytes)
{
    switch (form) {
    case Form::Integer: {
        int32_t value = 0;
        // At most four bytes are used. Shorter input leaves the other bytes zero, and no bytes at
        // all store 0.
        std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
        store.SetInt(StoredKeys::DATA, value);
        break;
    }
    case Form::Float: {
        float value = 0;
        // The bytes are taken as they are, so infinities and NaN are stored as well.
        std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
        store.SetFloat(StoredKeys::DATA, value);
        break;
    }
    default:
        store.SetString(StoredKeys::DATA, bytes);
    }
}

// Runs before the other checks, which take the first record and index the list without testing its
// size.
void CheckRecords(const std::vector<std::shared_ptr<Player>>& list)
{
    fuzz::Require(list.size() == static_cast<size_t>(PlayerUtils::LEVEL_COUNT), "the progress has 720 records");
    for (size_t i = 0; i < list.size(); ++i) {
        fuzz::Require(list[i]->Level == static_cast<int32_t>(i + 1) && list[i]->Name == std::to_string(i + 1),
            "record i is level i + 1, named by its number");
    }
}

void CheckRecovery(eng::SettingsStore& store, const std::string& before, const std::vector<std::shared_ptr<Player>>& list,
    int logLines)
{
    fuzz::Require(!list.front()->Locked, "level 1 stays open");
    // Starts at the second record because each one is compared with the one before. A level after
    // one without stars may be open or locked.
    for (size_t i = 1; i < list.size(); ++i) {
        fuzz::Require(list[i - 1]->Stars <= 0 || !list[i]->Locked, "a level after one with stars stays open");
    }
    fuzz::Require(store.GetString(StoredKeys::DATA_UNREADABLE, "absent") == before,
        "the unreadable text is copied to DATA.unreadable");
    fuzz::Require(logLines == 1, "one log line says how many records could not be read");
}

void CheckRoundTrip(eng::SettingsStore& store, const std::vector<std::shared_ptr<Player>>& list)
{
    // Saves to and loads from the current store, then compares the records in their saved text
    // form.
    PlayerUtils().Save(list);
    const std::vector<std::shared_ptr<Player>> again = PlayerUtils().Load();
    for (size_t i = 0; i < list.size(); ++i) {
        fuzz::Require(again[i]->ToSaveString() == list[i]->ToSaveString(), "saved progress loads the same");
    }
    fuzz::Require(!store.HasKey(StoredKeys::DATA_UNREADABLE), "progress the game wrote is readable");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    fuzz::QuietLog();
    // A new store in memory for each input, so nothing carries over from the run before.
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    eng::SettingsStore& store = eng::SettingsStore::Current();
    // The remainder keeps the form below Count: a first byte of 4 gives 1, an integer.
    const auto form = static_cast<Form>(data[0] % static_cast<uint8_t>(Form::Count));
    Store(store, form, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    // Read before the load and the later save can change it; CheckRecovery compares the copy with
    // this text.
    const std::string before = store.GetAsText(StoredKeys::DATA);

    std::vector<std::shared_ptr<Player>> list;
    int logLines = 0;
    {
        // The block limits the count to the lines of this load, and the number is copied out
        // before the check goes away.
        const fuzz::LogLinesCheck log;
        list = PlayerUtils().Load();
        logLines = log.Lines();
    }
    CheckRecords(list);
    if (store.HasKey(StoredKeys::DATA_UNREADABLE)) {
        CheckRecovery(store, before, list, logLines);
        // Removed so that the last test in CheckRoundTrip sees only a copy made by the second
        // load.
        store.DeleteKey(StoredKeys::DATA_UNREADABLE);
    } else {
        fuzz::Require(logLines == 0, "readable progress loads without a log line");
    }
    CheckRoundTrip(store, list);
    // The reference `store` must not be used after this.
    eng::SettingsStore::SetCurrent(nullptr);
    return 0;
}
