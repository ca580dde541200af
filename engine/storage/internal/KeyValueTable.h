#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/internal/PendingChanges.h"
#include "engine/storage/internal/SqliteConnection.h"
#include "engine/storage/internal/StoredValueReading.h"

namespace engine {

// A value to write, its text not copied; the alternatives in the same order.
using StoredView = std::variant<std::int32_t, float, std::string_view>;

// How long opening a store file waits out another process's lock: not at all (while the game
// runs), one short wait (at exit), or trying again for a while (at start, when two copies of
// the game may open the file together).
enum class LockPatience { None, Short, Retrying };

// The table of a key-value store: (key TEXT PRIMARY KEY, kind INTEGER, value). Internal to the
// engine. Keys and values only ever travel as bound parameters. Each operation returns its
// failure, if any.
class KeyValueTable {
public:
    // The store file at `path` (its folders made if missing), with its table, ready to write;
    // nullptr and `failure` set when it cannot be used.
    static std::unique_ptr<KeyValueTable> OpenFile(const std::string& path, SqliteError& failure,
                                                   LockPatience patience);
    static std::unique_ptr<KeyValueTable> InMemory();
    // A table in memory holding what this one holds now (empty if this one cannot be read).
    std::unique_ptr<KeyValueTable> CopyToMemory() const;
    // A table in memory holding what the store file at `path` holds, read without writing to
    // it; nullptr when the file cannot be read.
    static std::unique_ptr<KeyValueTable> CopyOfFile(const std::string& path);

    // Replaces `value` by the stored one when the key holds one that `value`'s kind takes (see
    // TakeStored); sets `unreadable` to a description of one that it does not take.
    std::optional<SqliteError> Read(std::string_view key, StoredValue& value,
                                    std::optional<std::string>& unreadable) const;
    std::optional<SqliteError> Contains(std::string_view key, bool& found) const;
    // Each change is committed on its own before it returns.
    std::optional<SqliteError> Write(std::string_view key, const StoredView& value);
    // Stores the integer unless the key holds a higher one or one that Read cannot take for an
    // integer; one statement, so two processes raising the same key end with the higher value.
    std::optional<SqliteError> Raise(std::string_view key, std::int32_t value);
    std::optional<SqliteError> Erase(std::string_view key);
    std::optional<SqliteError> EraseAll();

    // Applies the changes made to `from` in one transaction: each key gets the entry `from`
    // holds for it now (raised keys are raised, absent ones erased); nothing on failure.
    std::optional<SqliteError> WriteBack(const KeyValueTable& from, const PendingChanges& changes);
    void WaitForLocks(bool wait);

private:
    explicit KeyValueTable(std::unique_ptr<SqliteConnection> connection);
    static std::unique_ptr<KeyValueTable> TryOpenFile(const std::string& path, SqliteError& failure,
                                                      bool waitForLocks);
    std::optional<SqliteError> CreateIfMissing();
    std::optional<SqliteError> CopyEntry(const KeyValueTable& from, std::string_view key,
                                         bool raised);

    std::unique_ptr<SqliteConnection> connection_;
};

}  // namespace engine
