/*
 * Keeps integers, floats and texts in one SQL table, either in a file or in memory. Opening
 * prepares a connection, registers the SQL function the raise statement needs, and creates the
 * table before a caller gets hold of it. Each read or change then runs one statement on that
 * connection and turns the step's result into an optional error. When a file stops taking writes,
 * a memory copy can stand in for it, and the keys changed meanwhile are later copied back entry by
 * entry in a single transaction.
 */
#include "engine/storage/internal/KeyValueTable.h"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <thread>
#include <type_traits>

#include "engine/storage/internal/SqliteStatement.h"

namespace engine {
namespace {

// The write transaction finds out now, not at the first Set, that another process holds the
// file or that it cannot be written.
constexpr const char* kCreate =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
    " value);"
    "COMMIT;";
// Kind is column 0 and value column 1; Read and CopyEntry fetch them by these positions. The
// connection finds a kept statement by the address of its text, not its characters, so these texts
// must stay at a fixed address for as long as connections live.
constexpr std::string_view kReadEntry = "SELECT kind, value FROM entries WHERE key = ?1";
constexpr std::string_view kContains = "SELECT 1 FROM entries WHERE key = ?1";
constexpr std::string_view kWrite =
    "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)";
// Kind 1 is an integer. A stored value that reads as a higher integer, or as none (a text, a
// real with a fraction, an integer beyond 32 bits), is kept: whichever process writes last, the
// value never goes down, and what the game cannot read is never written over. NULL reads as
// absent.
constexpr std::string_view kRaise =
    "INSERT INTO entries (key, kind, value) VALUES (?1, 1, ?2) ON CONFLICT (key) DO UPDATE"
    " SET kind = 1, value = excluded.value WHERE entries.value IS NULL OR"
    " stored_int(entries.value) < excluded.value";
constexpr std::string_view kErase = "DELETE FROM entries WHERE key = ?1";
constexpr std::string_view kEraseAll = "DELETE FROM entries";

// The variant's index picks the kind, so the array must follow the order of the alternatives: a
// float has index 1 and gives StoredKind::Float. The assertion catches a differing count, not a
// differing order.
template <class Value>
std::int64_t KindOf(const Value& value) {
    constexpr std::array kKindOfAlternative{StoredKind::Int, StoredKind::Float, StoredKind::Text};
    static_assert(kKindOfAlternative.size() == std::variant_size_v<Value>);
    return static_cast<std::int64_t>(kKindOfAlternative[value.index()]);
}

void BindValue(SqliteStatement& statement, int index, const StoredView& value) {
    std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            // SQLite has only 64-bit integers and doubles, so both numeric kinds are widened here;
            // neither widening changes the value.
            if constexpr (std::is_same_v<Held, std::string_view>)
                statement.Bind(index, held);
            else if constexpr (std::is_same_v<Held, float>)
                statement.Bind(index, static_cast<double>(held));
            else
                statement.Bind(index, static_cast<std::int64_t>(held));
        },
        value);
}

// A row or the end is success; anything else is the connection's last error.
std::optional<SqliteError> FailureOf(int stepResult, const SqliteConnection& connection) {
    // The connection remembers only its latest error, so this has to run before anything else is
    // done on the connection.
    if (stepResult == SQLITE_ROW || stepResult == SQLITE_DONE) return std::nullopt;
    return connection.LastError();
}

// Two copies of the game opening one file at the same moment can each hold a read lock that
// the other's first write has to wait out; SQLite then answers one of them "busy" at once
// rather than wait for ever. Opening comes before play, so it can afford to try again.
constexpr auto kOpenRetryTime = std::chrono::seconds(2);
constexpr auto kOpenRetryPause = std::chrono::milliseconds(20);

std::optional<SqliteError> CreateParentFolders(const std::string& path) {
    // A bare file name such as "store.sqlite" has an empty parent: nothing is made and `error`
    // stays clear. Folders that already exist are no error either.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    if (error) return SqliteError{SQLITE_CANTOPEN, "cannot make its folder: " + error.message()};
    return std::nullopt;
}

}  // namespace

// Every table is built through here, so stored_int is known to its connection before kRaise is
// first prepared; without it that statement would not compile.
KeyValueTable::KeyValueTable(std::unique_ptr<SqliteConnection> connection)
    : connection_(std::move(connection)) {
    RegisterStoredInt(connection_->Handle());
}

std::unique_ptr<KeyValueTable> KeyValueTable::OpenFile(const std::string& path,
                                                       SqliteError& failure,
                                                       LockPatience patience) {
    // Short and Retrying both let SQLite wait within an attempt; only Retrying also repeats the
    // attempt.
    const bool waitForLocks = patience != LockPatience::None;
    const auto giveUp = std::chrono::steady_clock::now() + kOpenRetryTime;
    for (;;) {
        std::unique_ptr<KeyValueTable> table = TryOpenFile(path, failure, waitForLocks);
        // The deadline is checked after an attempt, so at least one is made and the last may run
        // past the two seconds. Errors other than a lock end the loop at once, as waiting would
        // not cure them. After a success `failure` may still hold the busy error of an earlier
        // round, so callers go by the pointer.
        if (table || !failure.IsBusy() || patience != LockPatience::Retrying ||
            std::chrono::steady_clock::now() >= giveUp)
            return table;
        std::this_thread::sleep_for(kOpenRetryPause);
    }
}

std::unique_ptr<KeyValueTable> KeyValueTable::TryOpenFile(const std::string& path,
                                                          SqliteError& failure, bool waitForLocks) {
    if (auto problem = CreateParentFolders(path)) {
        failure = *problem;
        return nullptr;
    }
    std::unique_ptr<SqliteConnection> connection =
        SqliteConnection::OpenFile(path, failure, waitForLocks);
    if (!connection) return nullptr;
    std::unique_ptr<KeyValueTable> table(new KeyValueTable(std::move(connection)));
    // Returning here destroys the table and closes its connection, which also ends a transaction
    // left open by a failure after BEGIN.
    if (auto problem = table->CreateIfMissing()) {
        failure = *problem;
        return nullptr;
    }
    return table;
}

std::unique_ptr<KeyValueTable> KeyValueTable::InMemory() {
    std::unique_ptr<KeyValueTable> table(new KeyValueTable(SqliteConnection::OpenMemory()));
    table->CreateIfMissing();
    return table;
}

std::unique_ptr<KeyValueTable> KeyValueTable::CopyToMemory() const {
    std::unique_ptr<KeyValueTable> table(new KeyValueTable(connection_->CopyToMemory()));
    // When nothing could be copied the memory database is empty; this gives it the table that
    // later statements expect.
    table->CreateIfMissing();
    return table;
}

std::unique_ptr<KeyValueTable> KeyValueTable::CopyOfFile(const std::string& path) {
    std::unique_ptr<SqliteConnection> copy = SqliteConnection::ReadFileIntoMemory(path);
    if (!copy) return nullptr;
    std::unique_ptr<KeyValueTable> table(new KeyValueTable(std::move(copy)));
    table->CreateIfMissing();
    return table;
}

// `value` comes in holding the fallback, and its alternative names the kind wanted. An absent key
// leaves it as it was. A value of an unsuitable kind is reported through `unreadable`, not as a
// failure.
std::optional<SqliteError> KeyValueTable::Read(std::string_view key, StoredValue& value,
                                               std::optional<std::string>& unreadable) const {
    SqliteStatement statement(*connection_, kReadEntry);
    statement.Bind(1, key);
    const int result = statement.Step();
    if (result == SQLITE_ROW &&
        !TakeStored(statement.ColumnInt(0), statement.ColumnValue(1), value))
        unreadable = DescribeStored(statement.ColumnInt(0), statement.ColumnValue(1));
    return FailureOf(result, *connection_);
}

std::optional<SqliteError> KeyValueTable::Contains(std::string_view key, bool& found) const {
    SqliteStatement statement(*connection_, kContains);
    statement.Bind(1, key);
    const int result = statement.Step();
    // Also false when the step failed, so the returned error has to be looked at first.
    found = result == SQLITE_ROW;
    return FailureOf(result, *connection_);
}

std::optional<SqliteError> KeyValueTable::Write(std::string_view key, const StoredView& value) {
    SqliteStatement statement(*connection_, kWrite);
    statement.Bind(1, key).Bind(2, KindOf(value));
    BindValue(statement, 3, value);
    return FailureOf(statement.Step(), *connection_);
}

// Leaving the stored value alone counts as success too: raising to 7 turns a 5 into 7 but keeps a
// 9, with no error in either case. Callers read the key again to learn which value stands.
std::optional<SqliteError> KeyValueTable::Raise(std::string_view key, std::int32_t value) {
    SqliteStatement statement(*connection_, kRaise);
    statement.Bind(1, key).Bind(2, static_cast<std::int64_t>(value));
    return FailureOf(statement.Step(), *connection_);
}

std::optional<SqliteError> KeyValueTable::WriteBack(const KeyValueTable& from,
                                                    const PendingChanges& changes) {
    if (auto failure = connection_->Execute("BEGIN IMMEDIATE")) return failure;
    std::optional<SqliteError> failure;
    // Must come before the keys: noting an erase-all drops the keys noted earlier, so those listed
    // now were changed after it and would be lost the other way round.
    if (changes.erasedAll) failure = EraseAll();
    for (auto it = changes.keys.begin(); !failure && it != changes.keys.end(); ++it)
        failure = CopyEntry(from, it->first, it->second == PendingChanges::Change::Raised);
    if (!failure) failure = connection_->Execute("COMMIT");
    // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail. The
    // rollback's own result is dropped so that the caller gets the first failure.
    if (failure) connection_->Execute("ROLLBACK");
    return failure;
}

void KeyValueTable::WaitForLocks(bool wait) {
    connection_->WaitForLocks(wait);
}

std::optional<SqliteError> KeyValueTable::CopyEntry(const KeyValueTable& from, std::string_view key,
                                                    bool raised) {
    SqliteStatement entry(*from.connection_, kReadEntry);
    entry.Bind(1, key);
    const int result = entry.Step();
    // The key was deleted after it was noted, so the deletion is what gets carried over.
    if (result == SQLITE_DONE) return Erase(key);
    if (result != SQLITE_ROW) return from.connection_->LastError();
    const bool integer = entry.ColumnInt(0) == static_cast<std::int64_t>(StoredKind::Int);
    // kRaise always writes kind 1, so a raised key whose entry is of another kind is written whole
    // instead.
    SqliteStatement statement(*connection_, raised && integer ? kRaise : kWrite);
    statement.Bind(1, key);
    // Columns count from 0 and parameters from 1: the value, column 1, goes to ?2 of kRaise but to
    // ?3 of kWrite, where ?2 takes the kind. `entry` must still stand on its row here.
    if (raised && integer)
        statement.BindColumnOf(2, entry, 1);
    else
        statement.BindColumnOf(2, entry, 0).BindColumnOf(3, entry, 1);
    return FailureOf(statement.Step(), *connection_);
}

std::optional<SqliteError> KeyValueTable::Erase(std::string_view key) {
    SqliteStatement statement(*connection_, kErase);
    statement.Bind(1, key);
    return FailureOf(statement.Step(), *connection_);
}

std::optional<SqliteError> KeyValueTable::EraseAll() {
    SqliteStatement statement(*connection_, kEraseAll);
    return FailureOf(statement.Step(), *connection_);
}

std::optional<SqliteError> KeyValueTable::CreateIfMissing() {
    return connection_->Execute(kCreate);
}

}  // namespace engine
