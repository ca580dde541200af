#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/internal/SqliteConnection.h"

namespace engine {

// A value as the store keeps it; the alternative is its kind.
using StoredValue = std::variant<std::int32_t, float, std::string>;

// The table of a key-value store: (key TEXT PRIMARY KEY, kind INTEGER, value). Internal to the
// engine. Keys and values only ever travel as bound parameters. Each operation returns its
// failure, if any.
class KeyValueTable {
public:
    // The store file at `path` (its folders made if missing), with its table, ready to write;
    // nullptr and `failure` set when it cannot be used.
    static std::unique_ptr<KeyValueTable> OpenFile(const std::string& path, SqliteError& failure);
    static std::unique_ptr<KeyValueTable> InMemory();
    // A table in memory holding what this one holds now (empty if this one cannot be read).
    std::unique_ptr<KeyValueTable> CopyToMemory() const;
    // A table in memory holding what the store file at `path` holds, read without writing to
    // it; nullptr when the file cannot be read.
    static std::unique_ptr<KeyValueTable> CopyOfFile(const std::string& path);

    // Replaces `value` by the stored one when the key holds a value of the same kind.
    std::optional<SqliteError> Read(std::string_view key, StoredValue& value) const;
    std::optional<SqliteError> Contains(std::string_view key, bool& found) const;
    // Each change is committed on its own before it returns.
    std::optional<SqliteError> Write(std::string_view key, const StoredValue& value);
    std::optional<SqliteError> Erase(std::string_view key);
    std::optional<SqliteError> EraseAll();

private:
    explicit KeyValueTable(std::unique_ptr<SqliteConnection> connection)
        : connection_(std::move(connection)) {}
    std::optional<SqliteError> CreateIfMissing();

    std::unique_ptr<SqliteConnection> connection_;
};

}  // namespace engine
